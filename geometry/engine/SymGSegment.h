#pragma once

#include "geometry/engine/SymGBasicLine.h"
#include "geometry/solver/gsegment.h"

class SymTransform;

// A segment of the figure inside the engine: a segment vertex between two
// exact points, which stores the exact line through them.
class SymGSegment : public gsegment, public SymGBasicLine
{
public:
    // The exact line through the exact end points (made when first read
    // when the end points are at floating-point constants).
    SymGSegment(SymGeometryFormulas* context, gobject* first_end_point, gobject* second_end_point);

    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    void accept(gobjectVisitor& visitor) override;
    gsegment* create_from_points(gobject* first_end_point, gobject* second_end_point) const override;
    edge* create_incidence(gobject* end_point) override;

    // (A + t B) - t A for the exact end points A and B: A at 0, B at 1.
    SymPoint PointAt(const SymScalar& t) const override;
    void apply_sym_transform(const SymTransform& map);
    void assign_value(const SymGSegment& other);
    // B - A of the exact end points: the exact value of a vector.
    SymVector EndDifference() const;
    // Both end points for another value of one variable; false when a
    // coordinate is not finite there.
    bool EvaluateAtVariable(const SymScalar& variable, const ZRReal& value, s_point& first, s_point& second) const;

    // The same operations for any segment or vector whose end points are
    // exact points; the vector class shares them.
    static SymPoint ExactPointAt(const gsegment& segment, const SymScalar& t);
    static SymVector ExactEndDifference(const gsegment& segment);
    static bool EvaluateEndsAtVariable(const gsegment& segment, const SymScalar& variable, const ZRReal& value,
                                       s_point& first, s_point& second);
    // The exact point of an end point vertex; (0, 0) for a vertex without one.
    static SymPoint ExactPointOf(gobject* point);
    // A point vertex's exact point for another value of one variable; false
    // when a coordinate is not finite there.
    static bool EvaluatePointAtVariable(gobject* point, const SymScalar& variable, const ZRReal& value,
                                        s_point& out);
};
