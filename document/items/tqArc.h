#pragma once

#include "document/items/tqLineCacheItem.h"

#include <functional>

// The item of an arc of a circle, conic or other curve between two points.
// Its engine object is a curve approximation that follows the carrier
// between the two end points; the item refers to the carrier and the two
// end point items weakly, so removing any of them leaves the arc without a
// graph rather than keeping them alive.
class tqArc : public tqLineCacheItem
{
public:
    tqArc(const RefCountPtr& engineObject, const tqItemWeakPtr& curve, const tqItemWeakPtr& point1,
          const tqItemWeakPtr& point2);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 1; }
    int GetKind() const override { return 5; }
    // All properties but arrow placement and arrowhead style.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    RefCountPtr GetEngineObject() const override { return engineObject; }
    wxString GetTypeName() const override { return "arc"; }
    // The parametric graph of the arc over the end points' parameters.
    std::unique_ptr<Graph> CreateGraph() const override;
    // The same with a plain variable given a value; none for any other
    // expression.
    std::unique_ptr<Graph> CreateGraphForValue(const SymScalar& variable, ZRReal value) const override;

    bool GetPoint1Coordinates(s_point& out) const;
    bool GetPoint2Coordinates(s_point& out) const;
    tqItemWeakPtr GetCurve() const { return curve; }
    tqItemWeakPtr GetPoint1() const { return point1; }
    tqItemWeakPtr GetPoint2() const { return point2; }

private:
    // The end points' parameters on the carrier, in drawing order; none
    // when a piece is missing.
    bool GetParameterRange(ZRReal& t0, ZRReal& t1) const;
    // The graph of the arc's exact point at the parameter variable, each
    // coordinate rewritten by the function given.
    std::unique_ptr<Graph> BuildGraph(const SymScalar& parameter,
                                      const std::function<SymScalar(const SymScalar&)>& rewrite) const;

    RefCountPtr engineObject;
    tqItemWeakPtr curve;
    tqItemWeakPtr point1;
    tqItemWeakPtr point2;
};
