#include "geometry/engine/SymGPerpendicularBisector.h"

#include "geometry/engine/SymGLine.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symconstructions/SymTransformConstructions.h"

void SymGPerpendicularBisector::accept(gobjectVisitor& visitor)
{
    visitor.visit_perpendicular_bisector(*this);
}

// The members are P, Q and the line L. A missing point is the mirror image
// of the other one in L.
std::unique_ptr<construction> SymGPerpendicularBisector::construction_for(int32_t peeled)
{
    switch (peeled)
    {
    case 2:
        return std::make_unique<SymConstructPerpendicularBisector>(Context(), member(0), member(1), member(2));
    case 1:
        return std::make_unique<SymConstructReflection>(Context(), member(0), member(2), member(1));
    default:
        return std::make_unique<SymConstructReflection>(Context(), member(1), member(2), member(0));
    }
}

gline* SymGPerpendicularBisector::new_bisector_line(const s_line& line)
{
    return SymGLine::FromNumericLine(Context(), line);
}
