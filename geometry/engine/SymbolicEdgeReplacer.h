#pragma once

#include "geometry/solver/EdgeReplacer.h"

// The replacer of the main engine of a figure: asked when the peeling is
// stuck, it rewrites a constraint edge into an equivalent one the peeling can
// use. It knows no rewriting yet, so it leaves the graph as it is and the
// solve goes on to its later fallbacks.
class SymbolicEdgeReplacer : public EdgeReplacer
{
public:
    bool replace(constraint_engine& engine) override;
};
