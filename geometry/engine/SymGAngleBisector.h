#pragma once

#include "geometry/engine/SymGeomObj.h"
#include "geometry/solver/gbisector.h"

// The angle bisector relation of the exact figure: the bisector of two lines
// that the two signs choose, computed exactly once two of the three lines
// are known.
class SymGAngleBisector : public gangle_bisector, public SymGeomObj
{
public:
    // The bisector may be null: adding the relation then creates it. Each
    // sign is +1 or -1.
    SymGAngleBisector(SymGeometryFormulas* context, gobject* first_line, gobject* second_line, gobject* bisector,
                      int32_t first_sign, int32_t second_sign)
        : gangle_bisector(first_line, second_line, bisector, first_sign, second_sign), SymGeomObj(context)
    {
    }

    void accept(gobjectVisitor& visitor) override;

protected:
    std::unique_ptr<construction> construction_for(int32_t peeled) override;
    // An exact line with the numeric bisector's coefficients as numbers.
    gline* new_bisector_line(const s_line& line) override;
};
