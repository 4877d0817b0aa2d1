#pragma once

#include "geometry/engine/SymGBasicLine.h"
#include "geometry/solver/gvector.h"

class SymTransform;

// A vector of the figure inside the engine: a vector vertex from a tail to
// a head point. Its exact value stays 0x + 0y + 0 until its construction
// runs.
class SymGVector : public gvector, public SymGBasicLine
{
public:
    SymGVector(SymGeometryFormulas* context, gobject* tail, gobject* head);

    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    void accept(gobjectVisitor& visitor) override;
    gsegment* create_from_points(gobject* tail, gobject* head) const override;
    edge* create_incidence(gobject* end_point) override;

    // (A + t B) - t A for the exact tail A and head B.
    SymPoint PointAt(const SymScalar& t) const override;
    void apply_sym_transform(const SymTransform& map);
    void assign_value(const SymGVector& other);
    // Head minus tail, exactly.
    SymVector EndDifference() const;
    bool EvaluateAtVariable(const SymScalar& variable, const ZRReal& value, s_point& tail, s_point& head) const;
};
