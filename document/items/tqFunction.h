#pragma once

#include "document/items/tqLineCacheItem.h"

class SymGAbstractParametricCurve;
class SymScalar;

// The common base of the curves the engine defines by expressions in one
// parameter: graphs y = f(x), polar functions, parametric curves and loci.
// It keeps the parameter domain, a cached position on the curve (where the
// label sits) and the engine's curve object, and it searches the curve for
// the point nearest the view centre and for a graph's extremum. Every
// expression is read from the engine object when needed.
class tqFunction : public tqLineCacheItem
{
public:
    tqFunction(const RefCountPtr& engineObject, ZRReal start, ZRReal end);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 18; }
    int GetKind() const override { return 6; }
    // Not shown while the cache is valid and holds nothing to draw.
    bool IsShown(int viewFlag, bool force) const override;
    RefCountPtr GetEngineObject() const override { return engineObject; }
    // The stored anchor when one is set; no fall-back to the position.
    bool GetAnchor(s_point& anchor) const override;
    wxString GetTypeName() const override;
    // The graph of the y component over the parameter.
    std::unique_ptr<Graph> CreateGraph() const override;
    // The component nodes, the domain, the view's range and the values of
    // the variables the components read; none for loci, which the engine
    // derives anew, and for components applying user functions, whose
    // definitions may change.
    bool GetCacheInputs(tqLineCacheInputs& out) const override;

    void InvalidatePosition() { positionValid = false; }
    // 0 cartesian function, 1 polar function, 2 parametric curve, 3 locus.
    virtual int GetFunctionType() const = 0;
    // The point of the curve nearest the view centre, written into out when
    // found; the cached position follows and positionValid tells whether
    // one was found.
    virtual void FindClosestPoint(s_point& out);
    // The lowest (minimum) or highest point of the graph over [lo, hi];
    // only graphs y = f(x) search.
    virtual bool FindExtremum(s_point& out, ZRReal lo, ZRReal hi, bool minimum);
    // The own domain when start and end differ, else the default domain.
    virtual void GetDomain(ZRReal& lo, ZRReal& hi) const;

    // The engine curve's x component, y component and parameter; false,
    // the target untouched, without a curve.
    bool GetXExpression(SymScalar& out) const;
    bool GetYExpression(SymScalar& out) const;
    bool GetParameter(SymScalar& out) const;
    // A component applies a user function.
    bool UsesUserFunction() const;

    ZRReal GetStart() const { return start; }
    ZRReal GetEnd() const { return end; }
    void SetDomain(ZRReal lo, ZRReal hi)
    {
        start = lo;
        end = hi;
    }
    bool IsPositionValid() const { return positionValid; }
    // Takes the position as the cached one, as a file gives it.
    void SetPosition(const s_point& at)
    {
        position = at;
        positionValid = true;
    }
    s_point GetCachedPosition() const { return position; }
    void SetPositionLocked(bool locked) { positionLocked = locked; }
    bool IsPositionLocked() const { return positionLocked; }
    bool IsTransform() const { return transform; }
    void SetTransform(bool value) { transform = value; }
    // Set by the function's equation constraint around a placement of its
    // label, to the placement's flag and then to its negation.
    bool GetLabelPlacement() const { return labelPlacement; }
    void SetLabelPlacement(bool flag) { labelPlacement = flag; }

protected:
    // One expression of the engine curve; false without a curve.
    bool ReadCurve(SymScalar& out, SymScalar (SymGAbstractParametricCurve::*read)() const) const;
    // The boundary short-cut of both searches: where g is undefined at an
    // end of [lo, hi], the point just inside its defined part (or, undefined
    // at both ends, the engine curve's point nearest the origin); false when
    // g is defined at both ends and the caller must search.
    bool BoundaryPoint(ZRReal lo, ZRReal hi, ZRFunction& g, s_point& out) const;
    // The curve point at t from the current components; false without them.
    bool PointAt(ZRReal t, s_point& out) const;
    // All three components; false when one cannot be read.
    bool GetComponents(SymScalar& x, SymScalar& y, SymScalar& parameter) const;
    // The curve point just inside the common defined part of both
    // components over the domain: at its start plus the step.
    void InsideDefinedPart(const SymScalar& x, const SymScalar& y, const SymScalar& parameter, ZRReal& px,
                           ZRReal& py) const;

    // A graph function copies the engine's domain when its graph is built.
    mutable ZRReal start;
    mutable ZRReal end;
    bool positionValid = false;
    s_point position{0, 0};
    bool positionLocked = false;
    RefCountPtr engineObject;
    bool transform = false;
    bool labelPlacement = false;
};

// The graph y = f(x) of a function.
class tqCartesianFunction : public tqFunction
{
public:
    using tqFunction::tqFunction;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    bool GetPosition(s_point& out) const override;
    wxString GetTypeName() const override;
    std::unique_ptr<Graph> CreateGraph() const override;
    std::unique_ptr<Graph> CreateGraphForValue(const SymScalar& variable, ZRReal value) const override;
    int GetFunctionType() const override { return 0; }
    bool FindExtremum(s_point& out, ZRReal lo, ZRReal hi, bool minimum) override;

private:
    std::unique_ptr<Graph> BuildGraph(const SymScalar& x, const SymScalar& y,
                                      const SymScalar& parameter) const;
};

// Search helpers shared by the function items.
namespace tqFunctionSearch
{
// 0.0005 times the length of [lo, hi].
ZRReal Step(ZRReal lo, ZRReal hi);
// The sub-interval of [lo, hi] on which g is defined; [lo, hi] itself when
// g is defined at both ends.
void DefinedPart(ZRFunction& g, ZRReal lo, ZRReal hi, ZRReal& a, ZRReal& b);
// The expression at t, else at t + h, else at t - h.
ZRReal ValueWithFallBack(const SymScalar& e, const SymScalar& parameter, ZRReal t, ZRReal h);
// Whether the expression is a plain variable node.
bool IsPlainVariable(const SymScalar& variable);
} // namespace tqFunctionSearch
