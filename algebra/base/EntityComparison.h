#pragma once

// A three-way comparison of two list elements, as ZRList::Sort orders them: 0
// when they are equal, 1 when the first comes after the second, 2 when it
// comes before. The elements are the list's untyped pointers; each
// comparison knows what they point to.
class EntityComparison
{
public:
    virtual ~EntityComparison() = default;

    virtual int Compare(void* first, void* second) const = 0;
};
