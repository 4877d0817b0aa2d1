#pragma once

#include "geometry/engine/SymGBasicLine.h"
#include "geometry/solver/gline.h"

class SymTransform;
class SymScalar;

// An infinite line of the figure inside the engine: a line vertex, whose
// numeric line the solver and the drawing use, with its exact equation.
class SymGLine : public gline, public SymGBasicLine
{
public:
    // The numeric line is the cached value of the exact one.
    SymGLine(SymGeometryFormulas* context, const SymLine& line);
    // A line whose exact coefficients are the numeric line's three numbers.
    static SymGLine* FromNumericLine(SymGeometryFormulas* context, const s_line& line);

    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    void accept(gobjectVisitor& visitor) override;

    // The point of the exact line at parameter t.
    SymPoint PointAt(const SymScalar& t) const override;
    // Maps the exact line and, with it, the numeric one.
    void apply_sym_transform(const SymTransform& map);
    // Takes the other line's numeric and exact value.
    void assign_value(const SymGLine& other);
    // The image already registered under the transformation, else a new line
    // at the exact image, registered with image edges and reported to the
    // listener.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    // A new line with the same formula context and a copy of the exact line.
    RefCountPtr clone() const;
    // The line while it is dragged: numeric value and the values of the
    // exact line's free variables.
    void MoveTo(const s_line& line);
    // The numeric line for another value of one variable; false when a
    // coefficient is not finite there.
    bool EvaluateAtVariable(const SymScalar& variable, const ZRReal& value, s_line& out) const;
};
