#pragma once

#include "document/items/quantities/tqQuantity.h"
#include "document/items/quantities/tqQuantityRoles.h"
#include "geometry/solver/graph_kind.h"

// The radius of a circle. Its items hang on the circle and are placed in the
// circle's frame, so that the label scales and turns with it; a new label
// starts at the middle of the drawn radius.
class tqCircleRadius : public tqQuantity
{
public:
    explicit tqCircleRadius(const tqItemWeakPtr& circle);

    // Adds decimal digits and the hide-symbol flag.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    wxString GetTypeName() const override;
    // First at the circle's radius point, then halved onto the middle of the
    // radius. The circle's anchor lies opposite the radius point, on the
    // side where no radius is drawn, so it is not used here.
    void PlaceAttached() override;

    // End 0 (the centre) or 1 (the radius point) of the drawn radius; (0, 0)
    // when the behaviour cannot give it.
    s_point GetRadiusPoint(int index) const;
    // The circle is alive and its engine object is the given one.
    bool JoinsCircle(const RefCountPtr& circle) const;

protected:
    // Empty when the circle is gone.
    RefCountPtr GetCircleEngineObject() const;
};

// A radius imposed on a circle through a radius edge.
class tqCircleRadiusConstraint : public tqQuantityConstraint<tqCircleRadius, graph_kind::gradius>
{
public:
    tqCircleRadiusConstraint(const RefCountPtr& edge, const tqItemWeakPtr& circle,
                             const tqValueObjectPtr& value);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
};

// The exact radius of a circle; in real mode the length of the drawn radius.
class tqCircleRadiusMeasure : public tqQuantityMeasure<tqCircleRadius>
{
public:
    explicit tqCircleRadiusMeasure(const tqQuantityMeasureRecord& record);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    ZRReal GetNumericValue() const override;

protected:
    bool MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value) override;
};

// A radius label typed by the user.
class tqCircleRadiusAnnotation : public tqQuantityAnnotation<tqCircleRadius>
{
public:
    tqCircleRadiusAnnotation(const tqItemWeakPtr& circle, const RefCountPtr& labelObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
};
