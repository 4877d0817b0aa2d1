#pragma once

#include "algebra/scalar/SymScalar.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPointProportional.h"
#include "document/properties/CategoryDefaults.h"
#include "geometry/values/SymVector.h"

// The hidden items through which the select mode shows the free parameters
// a measurement's result depends on (tqSystemVariableHandler). They are
// never added to a document; each reports the display category of system
// variables. The quantities hold the engine's variable expression and answer
// it as a complete result; they take no visits, so no document walk or
// writer ever meets them.

// The segment between two points whose direction is a system variable; not
// added to the engine.
class tqSystemVariableLine : public tqLineSegment
{
public:
    using tqLineSegment::tqLineSegment;
    int GetCategory() const override { return DC_SYSTEM_VARIABLES; }
};

// The coordinates of a free point.
class tqSystemVariableCoordinate : public tqCoordinate
{
public:
    tqSystemVariableCoordinate(const tqItemWeakPtr& point, const SymVector& value);

    void Accept(tqItemVisitor&, const tqItemWeakPtr&) override {}
    int GetCategory() const override { return DC_SYSTEM_VARIABLES; }
    tqResult GetResult() override;

private:
    SymVector value;
};

// The distance between two points.
class tqSystemVariableDistance : public tqDistance
{
public:
    tqSystemVariableDistance(const tqItemWeakPtr& first, const tqItemWeakPtr& second, const SymScalar& value);

    void Accept(tqItemVisitor&, const tqItemWeakPtr&) override {}
    int GetCategory() const override { return DC_SYSTEM_VARIABLES; }
    tqResult GetResult() override;

private:
    SymScalar value;
};

// The radius of a circle.
class tqSystemVariableCircleRadius : public tqCircleRadius
{
public:
    tqSystemVariableCircleRadius(const tqItemWeakPtr& circle, const SymScalar& value);

    void Accept(tqItemVisitor&, const tqItemWeakPtr&) override {}
    int GetCategory() const override { return DC_SYSTEM_VARIABLES; }
    tqResult GetResult() override;

private:
    SymScalar value;
};

// The direction of the line from one point to another, an angle.
class tqSystemVariableDirection : public tqDirection
{
public:
    tqSystemVariableDirection(const tqItemWeakPtr& line, const SymScalar& value);

    void Accept(tqItemVisitor&, const tqItemWeakPtr&) override {}
    int GetCategory() const override { return DC_SYSTEM_VARIABLES; }
    tqResult GetResult() override;
    void SetRawSelection(bool on) override { tqItem::SetSelected(on); }
    bool GetRawSelection() const override { return tqItem::IsSelected(); }

private:
    SymScalar value;
};

// The position of a point along a curve, on an animation edge that is not
// added to the engine.
class tqSystemVariablePointProportional : public tqPointProportional
{
public:
    using tqPointProportional::tqPointProportional;
    int GetCategory() const override { return DC_SYSTEM_VARIABLES; }
};
