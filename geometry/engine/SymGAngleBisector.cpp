#include "geometry/engine/SymGAngleBisector.h"

#include "geometry/engine/SymGLine.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symconstructions/SymTransformConstructions.h"

void SymGAngleBisector::accept(gobjectVisitor& visitor)
{
    visitor.visit_angle_bisector(*this);
}

// The members are the lines A, B and the bisector L. A missing line is the
// mirror image of the other one in L.
std::unique_ptr<construction> SymGAngleBisector::construction_for(int32_t peeled)
{
    switch (peeled)
    {
    case 2:
        return std::make_unique<SymConstructAngleBisectorMidLine>(Context(), member(0), member(1), first_sign(),
                                                                  second_sign(), member(2));
    case 1:
        return std::make_unique<SymConstructReflection>(Context(), member(0), member(2), member(1));
    default:
        return std::make_unique<SymConstructReflection>(Context(), member(1), member(2), member(0));
    }
}

gline* SymGAngleBisector::new_bisector_line(const s_line& line)
{
    return SymGLine::FromNumericLine(Context(), line);
}
