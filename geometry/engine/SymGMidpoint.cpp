#include "geometry/engine/SymGMidpoint.h"

#include "geometry/engine/gobjectVisitor.h"
#include "geometry/symconstructions/SymPointConstructions.h"

void SymGMidpoint::accept(gobjectVisitor& visitor)
{
    visitor.visit_midpoint(*this);
}

// The members are P, Q and M; the peeled one is computed from the others.
std::unique_ptr<construction> SymGMidpoint::construction_for(int32_t peeled)
{
    switch (peeled)
    {
    case 2:
        return std::make_unique<SymConstructMidpoint>(Context(), member(0), member(1), member(2), 1);
    case 1:
        return std::make_unique<SymConstructMidpoint>(Context(), member(2), member(0), member(1), 0);
    default:
        return std::make_unique<SymConstructMidpoint>(Context(), member(2), member(1), member(0), 0);
    }
}
