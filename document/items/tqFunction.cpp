#include "document/items/tqFunction.h"

#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalarList.h"
#include "document/items/EngineObjectQueries.h"
#include "numeric/SymScalarFunction.h"
#include "document/items/tqDrawServices.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/values/DistanceFromParametricCurveFunction.h"
#include "numeric/MinFinder.h"

#include <wx/intl.h>

namespace
{
const SymGAbstractParametricCurve* AsCurve(const RefCountPtr& handle)
{
    return dynamic_cast<const SymGAbstractParametricCurve*>(gobject_ptr_as_curve(handle));
}
} // namespace

ZRReal tqFunctionSearch::Step(ZRReal lo, ZRReal hi)
{
    return ZRReal(0.0005) * (hi - lo);
}

void tqFunctionSearch::DefinedPart(ZRFunction& g, ZRReal lo, ZRReal hi, ZRReal& a, ZRReal& b)
{
    a = lo;
    b = hi;
    if (!g.Evaluate(lo).IsIndeterminate() && !g.Evaluate(hi).IsIndeterminate())
        return;
    const ZRRealPair part = g.DefinedSubinterval(ZRRealPair(lo, hi), Step(lo, hi));
    a = part.first;
    b = part.second;
}

ZRReal tqFunctionSearch::ValueWithFallBack(const SymScalar& e, const SymScalar& parameter, ZRReal t, ZRReal h)
{
    ZRReal value = e.EvaluateAt(parameter, t);
    if (value.IsIndeterminate())
        value = e.EvaluateAt(parameter, t + h);
    if (value.IsIndeterminate())
        value = e.EvaluateAt(parameter, t - h);
    return value;
}

bool tqFunctionSearch::IsPlainVariable(const SymScalar& variable)
{
    return variable.Node() != nullptr && variable.Node()->TypeCode() == VariableTypeCode &&
           dynamic_cast<const RVVariable*>(variable.Node()) != nullptr;
}

tqFunction::tqFunction(const RefCountPtr& engineObject, ZRReal start, ZRReal end)
    : start(start), end(end), engineObject(engineObject)
{
}

void tqFunction::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqFunction::IsShown(int viewFlag, bool force) const
{
    if (IsCacheValid() && GetCachedPolyline().empty())
        return false;
    return tqLineCacheItem::IsShown(viewFlag, force);
}

bool tqFunction::GetAnchor(s_point& anchor) const
{
    if (!IsAnchorSet())
        return false;
    anchor = GetStoredAnchor();
    return true;
}

wxString tqFunction::GetTypeName() const
{
    return wxGetTranslation("function");
}

bool tqFunction::GetXExpression(SymScalar& out) const
{
    return ReadCurve(out, &SymGAbstractParametricCurve::XExpression);
}

bool tqFunction::GetYExpression(SymScalar& out) const
{
    return ReadCurve(out, &SymGAbstractParametricCurve::YExpression);
}

bool tqFunction::GetParameter(SymScalar& out) const
{
    return ReadCurve(out, &SymGAbstractParametricCurve::ParameterVariable);
}

bool tqFunction::ReadCurve(SymScalar& out, SymScalar (SymGAbstractParametricCurve::*read)() const) const
{
    const SymGAbstractParametricCurve* curve = AsCurve(engineObject);
    if (curve == nullptr)
        return false;
    out = (curve->*read)();
    return true;
}

bool tqFunction::GetComponents(SymScalar& x, SymScalar& y, SymScalar& parameter) const
{
    return GetXExpression(x) && GetYExpression(y) && GetParameter(parameter);
}

bool tqFunction::UsesUserFunction() const
{
    SymScalar x;
    SymScalar y;
    if (!GetXExpression(x) || !GetYExpression(y))
        return false;
    return x.ContainsType(FunctionApplicationTypeCode) || y.ContainsType(FunctionApplicationTypeCode);
}

std::unique_ptr<Graph> tqFunction::CreateGraph() const
{
    SymScalar y;
    SymScalar parameter;
    GetYExpression(y);
    GetParameter(parameter);
    return std::make_unique<SimpleGraph>(std::make_unique<SymScalarFunction>(y, parameter));
}

bool tqFunction::GetCacheInputs(tqLineCacheInputs& out) const
{
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    if (GetFunctionType() == 3 || !GetComponents(x, y, parameter) || UsesUserFunction())
        return false;
    out.nodes.insert(out.nodes.end(), {x.Node(), y.Node(), parameter.Node()});
    ZRReal lo{0};
    ZRReal hi{0};
    GetDomain(lo, hi);
    ZRReal pageLo{0};
    ZRReal pageHi{0};
    tqSharedViewValues::GetPageInterval(pageLo, pageHi);
    const s_point centre = tqSharedViewValues::GetViewCentre();
    out.values.insert(out.values.end(), {double(GetFunctionType()), start.Value(), end.Value(), lo.Value(),
                                         hi.Value(), pageLo.Value(), pageHi.Value(), centre.x.Value(),
                                         centre.y.Value()});
    // Sampling moves the parameter's value; it is no input.
    const auto* parameterVariable = dynamic_cast<const RVVariable*>(parameter.Node());
    SymScalarList variables;
    x.CollectVariablesDeep(variables, 1);
    y.CollectVariablesDeep(variables, 1);
    SymScalarListIterator walk(variables);
    for (SymScalar* variable = walk.FirstScalar(); variable != nullptr; variable = walk.NextScalar())
    {
        const RValue* node = variable->Node();
        const auto* named = dynamic_cast<const RVVariable*>(node);
        if (node == nullptr ||
            (parameterVariable != nullptr && named != nullptr && parameterVariable->IsSameVariable(*named)))
            continue;
        out.nodes.push_back(node);
        out.values.push_back(node->Evaluate().Value());
    }
    return true;
}

void tqFunction::GetDomain(ZRReal& lo, ZRReal& hi) const
{
    if (start != end)
    {
        lo = start;
        hi = end;
        return;
    }
    tqSharedViewValues::GetDefaultDomain(lo, hi);
}

bool tqFunction::PointAt(ZRReal t, s_point& out) const
{
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    if (!GetComponents(x, y, parameter))
        return false;
    out = s_point(x.EvaluateAt(parameter, t), y.EvaluateAt(parameter, t));
    return true;
}

void tqFunction::InsideDefinedPart(const SymScalar& x, const SymScalar& y, const SymScalar& parameter,
                                   ZRReal& px, ZRReal& py) const
{
    ZRReal lo{0};
    ZRReal hi{0};
    GetDomain(lo, hi);
    SymScalarFunction fx(x, parameter);
    SymScalarFunction fy(y, parameter);
    ZRReal ax{0};
    ZRReal bx{0};
    ZRReal ay{0};
    ZRReal by{0};
    tqFunctionSearch::DefinedPart(fx, lo, hi, ax, bx);
    tqFunctionSearch::DefinedPart(fy, lo, hi, ay, by);
    const ZRReal t = (ax > ay ? ax : ay) + tqFunctionSearch::Step(lo, hi);
    px = x.EvaluateAt(parameter, t);
    py = y.EvaluateAt(parameter, t);
}

bool tqFunction::BoundaryPoint(ZRReal lo, ZRReal hi, ZRFunction& g, s_point& out) const
{
    const ZRReal h = tqFunctionSearch::Step(lo, hi);
    ZRReal a{0};
    ZRReal b{0};
    tqFunctionSearch::DefinedPart(g, lo, hi, a, b);
    if (g.Evaluate(lo).IsIndeterminate() && g.Evaluate(hi).IsIndeterminate())
    {
        const SymGAbstractParametricCurve* curve = AsCurve(engineObject);
        if (curve == nullptr)
            return false;
        out = curve->nearest_point(s_point(0, 0));
        return !out.x.IsIndeterminate() && !out.y.IsIndeterminate();
    }
    if (a != lo)
        return PointAt(a + h, out);
    if (b != hi)
        return PointAt(b - h, out);
    return false;
}

void tqFunction::FindClosestPoint(s_point& out)
{
    ZRReal lo{0};
    ZRReal hi{0};
    GetDomain(lo, hi);
    const ZRReal h = tqFunctionSearch::Step(lo, hi);
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    if (!GetComponents(x, y, parameter))
    {
        positionValid = false;
        return;
    }
    DistanceFromParametricCurveFunction distance(SymPoint(x, y), parameter,
                                                 tqSharedViewValues::GetViewCentre());

    s_point boundary(0, 0);
    positionValid = BoundaryPoint(lo, hi, distance, boundary);
    if (positionValid)
    {
        position = boundary;
        out = boundary;
        return;
    }

    ZRReal t{0};
    ZRReal value{0};
    GoldenSectionMinFinder finder(distance, lo, hi, -1, h);
    int verdict = finder.FindMin(t, value);
    if (verdict != kSearchFound)
    {
        ZRReal pageLo{0};
        ZRReal pageHi{0};
        tqSharedViewValues::GetPageInterval(pageLo, pageHi);
        GoldenSectionMinFinder again(distance, pageLo, pageHi, -1, h);
        verdict = again.FindMin(t, value);
    }
    if (verdict != kSearchFound)
        return;
    out = s_point(tqFunctionSearch::ValueWithFallBack(x, parameter, t, h),
                  tqFunctionSearch::ValueWithFallBack(y, parameter, t, h));
    position = s_point(x.EvaluateAt(parameter, t), y.EvaluateAt(parameter, t));
    positionValid = true;
}

bool tqFunction::FindExtremum(s_point&, ZRReal, ZRReal, bool)
{
    return false;
}

void tqCartesianFunction::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqCartesianFunction::GetTypeName() const
{
    return wxGetTranslation("cartesian function");
}

bool tqCartesianFunction::FindExtremum(s_point& out, ZRReal lo, ZRReal hi, bool minimum)
{
    SymScalar parameter;
    SymScalar y;
    if (!GetParameter(parameter) || !GetYExpression(y))
        return false;
    SymScalarFunction g(y, parameter);
    if (BoundaryPoint(lo, hi, g, out))
        return true;
    // The finder lets the interval's ends compete by their plain values, so
    // a highest point is searched as the lowest point of -y.
    SymScalarFunction searched(minimum ? y : -y, parameter);
    GoldenSectionMinFinder finder(searched, lo, hi, -1, tqFunctionSearch::Step(lo, hi));
    ZRReal x{0};
    ZRReal value{0};
    if (finder.FindMin(x, value) != kSearchFound)
        return false;
    out = s_point(x, minimum ? value : value.Negated());
    return true;
}

bool tqCartesianFunction::GetPosition(s_point& out) const
{
    auto* self = const_cast<tqCartesianFunction*>(this);
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    if (start == end)
    {
        // While the graph changes, the position keeps its x.
        ZRReal lo{0};
        ZRReal hi{0};
        GetDomain(lo, hi);
        const ZRReal h = tqFunctionSearch::Step(lo, hi);
        if (positionValid && GetYExpression(y) && GetParameter(parameter))
        {
            const ZRReal value = y.EvaluateAt(parameter, position.x);
            if (value.IsFinite())
                self->position =
                    s_point(position.x, tqFunctionSearch::ValueWithFallBack(y, parameter, position.x, h));
            else
                self->positionValid = false;
        }
        if (!positionValid)
            self->FindClosestPoint(out);
        else
            out = position;
        return positionValid;
    }
    if (positionLocked)
    {
        if (positionValid)
            out = position;
        return positionValid;
    }
    if (!GetComponents(x, y, parameter))
        return false;
    ZRReal px = x.EvaluateAt(parameter, start);
    ZRReal py = y.EvaluateAt(parameter, start);
    if (start < position.x && position.x < end)
    {
        px = position.x;
        py = y.EvaluateAt(parameter, position.x);
    }
    if (!px.IsFinite() || !py.IsFinite())
        InsideDefinedPart(x, y, parameter, px, py);
    self->position = s_point(px, py);
    self->positionValid = true;
    out = position;
    return true;
}

std::unique_ptr<Graph> tqCartesianFunction::BuildGraph(const SymScalar& x, const SymScalar& y,
                                                       const SymScalar& parameter) const
{
    if (start != end)
    {
        if (const SymGAbstractParametricCurve* curve = AsCurve(engineObject);
            curve != nullptr && curve->kind_code() == graph_kind::function_graph)
        {
            start = curve->LowerEnd();
            end = curve->UpperEnd();
        }
        return std::make_unique<FunctionAsParametricGraph>(std::make_unique<SymScalarFunction>(x, parameter),
                                                           std::make_unique<SymScalarFunction>(y, parameter),
                                                           start, end);
    }
    return std::make_unique<SimpleGraph>(std::make_unique<SymScalarFunction>(y, parameter));
}

std::unique_ptr<Graph> tqCartesianFunction::CreateGraph() const
{
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    GetComponents(x, y, parameter);
    return BuildGraph(x, y, parameter);
}

std::unique_ptr<Graph> tqCartesianFunction::CreateGraphForValue(const SymScalar& variable, ZRReal value) const
{
    if (!tqFunctionSearch::IsPlainVariable(variable))
        return nullptr;
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    GetComponents(x, y, parameter);
    const SymScalar valued(static_cast<const RVVariable*>(variable.Node())->GetName(), value);
    y = y.SubstitutedExpression(variable, valued, 0).Object()->ToScalar();
    if (start != end)
        x = x.SubstitutedExpression(variable, valued, 0).Object()->ToScalar();
    return BuildGraph(x, y, parameter);
}
