#pragma once

#include "document/items/quantities/tqQuantity.h"
#include "document/items/quantities/tqQuantityRoles.h"
#include "geometry/solver/graph_kind.h"

// The distance between two items, the quantity every other quantity item
// follows. Its items hang on their two parents and are placed beside them
// by the behaviour chosen from the parents' classes: two points, a point
// and a line (either order) or two lines; none for anything else.
class tqDistance : public tqQuantity
{
public:
    tqDistance(const tqItemWeakPtr& first, const tqItemWeakPtr& second);

    // Adds decimal digits and the hide-symbol flag.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    wxString GetTypeName() const override;

    // End 0 or 1 of the measured span as the two-point behaviour gives it;
    // (0, 0) without one.
    virtual s_point GetEndPoint(int index) const;
    // Both parents are alive with engine objects, and these are a and b in
    // either order.
    virtual bool JoinsObjects(const RefCountPtr& a, const RefCountPtr& b) const;

protected:
    // The engine objects of both parents; false when either parent is gone
    // or has none.
    bool GetParentObjects(RefCountPtr& first, RefCountPtr& second) const;
};

// A distance imposed on the figure through a distance edge.
class tqDistanceConstraint : public tqQuantityConstraint<tqDistance, graph_kind::gdistance>
{
public:
    tqDistanceConstraint(const RefCountPtr& edge, const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                         const tqValueObjectPtr& value);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // Not between two lines: no measure takes the distance of two lines as
    // the constraint keeps it.
    bool CanConvertToMeasurement() const override;
    // The edge is a distance between two lines, segments or vectors.
    bool IsBetweenLinearObjects() const;
};

// A distance derived from the figure: the exact distance between the
// parents' engine objects; in real mode the length between the end points.
class tqDistanceMeasure : public tqQuantityMeasure<tqDistance>
{
public:
    explicit tqDistanceMeasure(const tqQuantityMeasureRecord& record);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    ZRReal GetNumericValue() const override;

protected:
    bool MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value) override;
};

// A distance dimension with a label typed by the user.
class tqDistanceAnnotation : public tqQuantityAnnotation<tqDistance>
{
public:
    tqDistanceAnnotation(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                         const RefCountPtr& labelObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
};
