#pragma once

#include "geometry/mechanics/ForceObject.h"

// A force along the line joining two points. Its work is f d with d the
// distance between the points: a positive magnitude pushes them apart. The
// plain class exerts no force.
class TwoPointForce : public ForceObject
{
public:
    static constexpr int32_t KindCode = 110;

    TwoPointForce(gobject* first, gobject* second) : ForceObject(first), second(second) {}
    int32_t kind_code() const override { return KindCode; }
    gobject* second_object() const { return as_gobject(second); }

    SymScalar generalized_force(const SymScalar& variable, const MechanicsContext& context) override;
    ZRReal work_numeric(const MechanicsContext& context) override;
    void capture_geometry() override;
    void capture_geometry_numeric() override;
    void substitute_in_geometry(const SymScalar& old, const SymScalar& replacement) override;
    bool propagate_delete_mark() override;
    bool force_on(const MechanicsContext& context, gobject* point, gobject* body, SymVector& out) override;
    bool force_on_numeric(const MechanicsContext& context, gobject* point, gobject* body,
                          s_vector& out) override;

    // The signed magnitude, exact and numeric.
    virtual SymScalar force(const MechanicsContext& context);
    virtual ZRReal force_numeric(const MechanicsContext& context);

    const SymScalar& CapturedDistance() const { return distance; }
    const ZRReal& CapturedNumericDistance() const { return numericDistance; }

protected:
    // The end other than the point, when the point is one end and the body
    // does not carry that other end; else null.
    gobject* ExternalOtherEnd(gobject* point, gobject* body) const;

    RefCountPtr second;
    SymScalar distance{0};
    ZRReal numericDistance{0};
};
