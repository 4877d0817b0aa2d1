#pragma once

#include "document/items/quantities/tqQuantity.h"
#include "document/items/quantities/tqQuantityRoles.h"
#include "geometry/solver/graph_kind.h"

class tqPoint;

// The coordinates (x, y) of a point, one quantity with a point as its value.
// Its items hang on the point and keep their label at an offset from it.
class tqCoordinate : public tqQuantity
{
public:
    explicit tqCoordinate(const tqItemWeakPtr& point);

    // Adds decimal digits; keeps no line properties.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    wxString GetTypeName() const override;

    // The parent when it is a point; empty otherwise.
    std::shared_ptr<tqPoint> GetPointParent() const;
    // Empty when the point is gone.
    RefCountPtr GetPointEngineObject() const;
    // The point is alive and its engine object is the given one.
    bool JoinsPoint(const RefCountPtr& point) const;
    // The point's drawn size, which the label keeps clear of; 0 without it.
    ZRReal GetPointSize() const;
};

// Coordinates imposed on a point through a coordinates edge.
class tqCoordinateConstraint : public tqQuantityConstraint<tqCoordinate, graph_kind::gcoordinates>
{
public:
    tqCoordinateConstraint(const RefCountPtr& edge, const tqItemWeakPtr& point,
                           const tqValueObjectPtr& value);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
};

// The exact coordinates of a point; in real mode its position as drawn.
class tqCoordinateMeasure : public tqQuantityMeasure<tqCoordinate>
{
public:
    explicit tqCoordinateMeasure(const tqQuantityMeasureRecord& record);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // Real mode: the point's position as a complete exact point, stopped
    // when the point is gone; symbolic mode as every measure.
    tqResult GetResult() override;

protected:
    bool MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value) override;
};

// A coordinates label typed by the user.
class tqCoordinateAnnotation : public tqQuantityAnnotation<tqCoordinate>
{
public:
    tqCoordinateAnnotation(const tqItemWeakPtr& point, const RefCountPtr& labelObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
};
