#pragma once

// Orders relaxable edges by ascending hardness, so that the softest
// constraint is dropped first. The elements are counted handles to edges, as
// a gob_list holds them; the answers are those of ZRList::Sort.
struct EdgeHardnessComparison
{
    int operator()(void* first, void* second) const;
};
