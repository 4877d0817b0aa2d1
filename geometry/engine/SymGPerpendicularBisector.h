#pragma once

#include "geometry/engine/SymGeomObj.h"
#include "geometry/solver/gbisector.h"

// The perpendicular bisector relation of the exact figure: once two of its
// points and line are known it computes the third exactly.
class SymGPerpendicularBisector : public gperpendicular_bisector, public SymGeomObj
{
public:
    // The line may be null: adding the relation then creates it.
    SymGPerpendicularBisector(SymGeometryFormulas* context, gobject* first_point, gobject* second_point,
                              gobject* bisector)
        : gperpendicular_bisector(first_point, second_point, bisector), SymGeomObj(context)
    {
    }

    void accept(gobjectVisitor& visitor) override;

protected:
    std::unique_ptr<construction> construction_for(int32_t peeled) override;
    // An exact line with the numeric bisector's coefficients as numbers.
    gline* new_bisector_line(const s_line& line) override;
};
