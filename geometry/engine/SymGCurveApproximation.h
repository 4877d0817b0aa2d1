#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/engine/SymCountedObject.h"
#include "geometry/engine/SymGeomObj.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/values/SymPoint.h"

#include <vector>

class EngineFacade;
class SegmentFunction;
class SymGPolarFunction;

// A curve approximation of the exact figure: points on a curve at the exact
// parameters t0 + k h. The number of points n is an exact scalar that may
// hold variables; then only the points 0 .. last are drawn, and the part
// between the last explicit point and the end point is measured by formula.
// Index -1 names the end point of an open approximation (point n); a closed
// one ends at point 0. In exact mode lengths and areas are the curve's own
// and the point of index k lies at the parameter k itself.
class SymGCurveApproximation : public gcurve_approximation, public SymGeomObj, public SymCountedObject
{
public:
    // The integer count is the floor of n's value; point 0 alone is explicit
    // and point 1 is the highest one made so far; t0 and h start at 0.
    SymGCurveApproximation(SymGeometryFormulas* context, gobject* curve, const SymScalar& n, bool closed,
                           bool exact);
    SymGCurveApproximation(SymGeometryFormulas* context, gobject* curve, const SymScalar& n, bool closed,
                           int32_t created, int32_t last, bool end_removed, bool exact);

    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    bool is_valid_index(int32_t i) const override;
    // A deleted approximation takes its points with it, and with them the
    // steps between them.
    bool propagate_delete_mark_from_edges() override;
    bool is_remainder_pair(int32_t i, int32_t j) const override;
    // The value of the exact length of the first step.
    ZRReal numeric_step_length() const;

    // Points.
    // The exact index of a point index: a negative one counts from the end.
    SymScalar ExactIndex(int32_t i) const;
    // The curve point at parameter k in exact mode, else at t0 + k h.
    SymPoint PointAtIndex(const SymScalar& k) const;
    // The point object bound with the index, or null.
    gobject* FindPoint(int32_t i) const;
    // Entry i is the point of index i up to the highest one made; an open
    // approximation has one more entry, its end point.
    std::vector<gobject*> PointTable() const;
    // With a symbolic n: the points of the lowest and highest index, and
    // whether their indices have opposite signs (the remainder's ends).
    bool OuterPoints(gobject*& lowest, gobject*& highest) const;
    // The approximation of which a and b are the outer points; null when
    // there is none.
    static SymGCurveApproximation* FindOuterPair(gobject* a, gobject* b);
    // The exact point of a curve object at parameter t: through the exact
    // curve interface for the conics, function graphs, polar functions,
    // loci, envelopes and parametric curves (kinds 2, 18, 19, 22 to 27),
    // else through the stored exact value (circles, lines, segments); (0, 0)
    // for an object with neither.
    static SymPoint ExactCurvePoint(gobject* curve, const SymScalar& t);

    // Lengths and areas between the points of two indices (a and b the point
    // objects there).
    SymScalar LengthBetween(int32_t i, int32_t j) const;
    SymScalar AreaBetween(gobject* a, gobject* b, int32_t i, int32_t j) const;
    // The pending sum of the function over the steps from index i to j.
    SymScalar SumOverSteps(const SegmentFunction& f, int32_t i, int32_t j) const;
    // The arc length and the area term of the curve itself.
    SymScalar ExactLength(int32_t i, int32_t j) const;
    SymScalar ExactArea(gobject* a, gobject* b, int32_t i, int32_t j) const;

    // The parameters the constructions set.
    void SetStart(const SymScalar& t0);
    void SetStep(const SymScalar& h);
    // The parameter of point 1 is known: the step becomes t1 - t0.
    void SetEndBound(const SymScalar& t1);
    const SymScalar& Start() const { return t0; }
    const SymScalar& Step() const { return h; }
    bool HasEndBound() const { return end_bound_set; }
    // The end bound when it is set, else t0 + h.
    SymScalar EndParameter() const;

    // Counting.
    int32_t ExplicitPointCount() const override { return last + 1; }
    SymScalar CountExpression() const override { return n; }
    void SetCountFromValue(const ZRReal& value) override;
    void SetCount(const SymScalar& count) override;
    void AdjustToCount(EngineFacade& facade) override;

    const SymScalar& Count() const { return n; }
    bool HasFixedCount() const;
    bool IsExactMode() const { return is_arc(); }
    int32_t LastIndex() const { return last; }
    int32_t Created() const { return created; }
    bool EndRemoved() const { return end_removed; }
    // The index of the end point: 0 closed, -1 open.
    int32_t EndIndex() const { return is_closed() ? 0 : -1; }

private:
    // The steps from the last explicit point round to point 0 of a closed
    // approximation, which its removed closing step stands for; taken from
    // point 0 towards the last point, an oriented term changes sign.
    SymScalar ClosingSteps(const SegmentFunction& f, int32_t i, int32_t j) const;
    SymScalar Sum(const SymScalar& term, const SymScalar& k, const SymScalar& low, const SymScalar& high) const;
    SymScalar NewIndexVariable() const;
    // The point of the approximated curve at the exact parameter.
    SymPoint CurvePointAt(const SymScalar& t) const { return ExactCurvePoint(curve(), t); }
    SymScalar CircleArcLength() const;
    SymScalar CircleArcArea(gobject* a, gobject* b) const;
    // The polar curve approximated, or null.
    const SymGPolarFunction* PolarCurve() const;
    // The radius expression with the curve's angle variable replaced by s.
    static SymScalar PolarRadius(const SymGPolarFunction& polar, const SymScalar& s);
    // The term times pi / 180 for a curve whose angle is in degrees.
    static SymScalar PolarTurnScaled(const SymGPolarFunction& polar, const SymScalar& term);
    // The integral of sqrt(r^2 + r'^2) over the range.
    SymScalar PolarArcLength(const SymGPolarFunction& polar) const;
    // Minus the integral of r^2 / 2 over the range, with the straight terms
    // of the radii from a to the origin and from the origin to b.
    SymScalar PolarArcArea(const SymGPolarFunction& polar, gobject* a, gobject* b) const;
    void AddEndSegment(EngineFacade& facade);
    void RemoveEndSegment(EngineFacade& facade);
    void RemovePointsBeyondLast(EngineFacade& facade);
    void ExtendPoints(EngineFacade& facade, int32_t to);

    SymScalar n;
    SymScalar t0{0};
    SymScalar h{0};
    SymScalar t1{0};
    bool end_removed = false;
    bool end_bound_set = false;
    int32_t first = 0;
    int32_t last = 0;
    int32_t created = 1;
};
