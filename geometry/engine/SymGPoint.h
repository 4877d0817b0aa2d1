#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/engine/SymGCirc.h"
#include "geometry/solver/gpoint.h"
#include "numeric/s_vector.h"

class SymTransform;

// A point of the figure inside the engine: a point vertex, whose numeric
// position the solver, the drag code and the drawing use, with the exact
// coordinates whose cached values are that same position.
class SymGPoint : public gpoint, public SymGCirc
{
public:
    // The numeric position is the cached value of the exact point.
    SymGPoint(SymGeometryFormulas* context, const SymPoint& position);

    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    void accept(gobjectVisitor& visitor) override;

    // The point itself, whatever the parameter.
    SymPoint PointAt(const SymScalar& t) const override;
    // Maps the exact point and, with it, the numeric position.
    void Transform(const SymTransform& map) override;
    void apply_sym_transform(const SymTransform& map);

    // The position before the last transform or assignment.
    s_point saved_position() const { return previous().point(); }
    // The numeric coordinates become the cached values of the exact ones; a
    // coordinate that is a variable takes the value.
    void on_value_changed() override;
    // Drags the point: the numeric position moves by d, and so do the values
    // of the exact coordinates, except a variable that is held; the
    // expressions themselves stay.
    void translate(const s_vector& d);
    // Takes the other point's numeric and exact value.
    void assign_value(const SymGPoint& other);

    // A new point with the same formula context and a copy of the exact
    // point; it has no name and no edges.
    RefCountPtr clone() const;
    // Hard-fixed with coordinates free of variables.
    bool is_fixed() const;
    // The numeric point for another value of one variable; false when a
    // coordinate is not finite there.
    bool EvaluateAtVariable(const SymScalar& variable, const ZRReal& value, s_point& out) const;
};
