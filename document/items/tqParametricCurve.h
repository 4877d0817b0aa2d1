#pragma once

#include "algebra/scalar/SymScalar.h"
#include "document/items/tqFunction.h"

class EngineFacade;
class gobject;
class tqDoc;

// A curve (x(t), y(t)) over its parameter domain.
class tqParametricCurve : public tqFunction
{
public:
    using tqFunction::tqFunction;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // The curve point at start, or just inside the defined part when the
    // curve is undefined there.
    bool GetPosition(s_point& out) const override;
    wxString GetTypeName() const override;
    std::unique_ptr<Graph> CreateGraph() const override;
    std::unique_ptr<Graph> CreateGraphForValue(const SymScalar& variable, ZRReal value) const override;
    int GetFunctionType() const override { return 2; }

protected:
    // A parametric graph of the components over [start, end], x first.
    std::unique_ptr<Graph> BuildValueGraph(const SymScalar& x, const SymScalar& y, const SymScalar& parameter,
                                           const SymScalar& variable, ZRReal value) const;
};

// A curve r = f(theta), drawn as a parametric curve.
class tqPolarFunction : public tqParametricCurve
{
public:
    using tqParametricCurve::tqParametricCurve;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // The curve point at the middle of the domain; when it is undefined
    // there, the point nearest the view centre.
    bool GetPosition(s_point& out) const override;
    wxString GetTypeName() const override;
    int GetFunctionType() const override { return 1; }

    // The radius as an expression in theta; false unless the engine object
    // is a polar function.
    bool GetRadiusExpression(SymScalar& out) const;
};

// The path of a point, line or circle (an envelope for the last two) while
// a parameter of the figure runs through its range. The path's
// expressions are taken from the engine at each recalculation.
class tqLocus : public tqParametricCurve
{
public:
    using tqParametricCurve::tqParametricCurve;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // A locus that does not move is not shown.
    bool IsShown(int viewFlag, bool force) const override;
    bool SetEngineObject(const RefCountPtr& handle) override;
    // A locus has no position of its own.
    bool GetPosition(s_point& out) const override;
    wxString GetTypeName() const override;
    std::unique_ptr<Graph> CreateGraph() const override;
    std::unique_ptr<Graph> CreateGraphForValue(const SymScalar& variable, ZRReal value) const override;
    int GetFunctionType() const override { return 3; }
    // Takes the path's expressions in the parameter from the engine.
    void UpdateFromEngine(EngineFacade& facade) override;

    SymScalar GetXExpression() const { return xExpression; }
    SymScalar GetYExpression() const { return yExpression; }
    // The engine locus's or envelope's parameter; false for other objects.
    bool GetParameter(SymScalar& out) const;
    // The engine object whose motion is traced; empty for other objects.
    RefCountPtr GetDriverObject() const;
    // The locus traces the object over the parameter (canonically equal) on
    // the branch.
    bool Matches(const RefCountPtr& driver, const SymScalar& parameter, int position) const;
    bool IsDegenerate() const { return degenerate; }
    int GetCircleEnvelopePosition() const { return circleEnvelopePosition; }
    // -1 none, 0 "positive", 1 "negative".
    void SetCircleEnvelopePosition(int position) { circleEnvelopePosition = position; }

private:
    bool degenerate = false;
    SymScalar xExpression;
    SymScalar yExpression;
    int circleEnvelopePosition = -1;
};

// Whether a locus can trace the object: a point, a straight object or a
// circle.
bool IsLocusTraceable(const RefCountPtr& engineObject);

// Hears from the engine of every curve whose domain changed and copies the
// new domain into the curve's function item.
class CurveDomainUpdatedNotificationHandler
{
public:
    explicit CurveDomainUpdatedNotificationHandler(tqDoc* document) : document(document) {}
    void operator()(gobject& curve) const;

private:
    tqDoc* document;
};
