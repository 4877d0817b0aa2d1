#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/vertex.h"

#include <cstdint>

// The objects of a rewriting rule's pattern graph. A pattern is never solved:
// only the kinds of its objects and how its edges join them matter, so its
// objects are bare stand-ins that answer a kind code and a ce type.

// A pattern vertex standing for a graph object of its kind.
class pattern_vertex : public vertex
{
public:
    pattern_vertex(int32_t kind, int32_t ce) : kind(kind), ce(ce) {}

    int32_t kind_code() const override { return kind; }
    int32_t ce_type() const override { return ce; }

private:
    int32_t kind;
    int32_t ce;
};

// A pattern edge standing for a graph edge of its kind between the graph
// objects bound to its two ends.
class pattern_link : public edge
{
public:
    pattern_link(gobject* first, gobject* second, int32_t kind) : edge(first, second), kind(kind) {}

    int32_t kind_code() const override { return kind; }

private:
    int32_t kind;
};
