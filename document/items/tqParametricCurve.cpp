#include "document/items/tqParametricCurve.h"

#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "numeric/SymScalarFunction.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGAbstractLocus.h"
#include "geometry/engine/SymGPolarFunction.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"

#include <wx/intl.h>

namespace
{
// The components with every occurrence of the plain variable replaced by a
// scalar of its name carrying the value.
void Substitute(SymScalar& x, SymScalar& y, const SymScalar& variable, ZRReal value)
{
    const SymScalar valued(static_cast<const RVVariable*>(variable.Node())->GetName(), value);
    x = x.SubstitutedExpression(variable, valued, 0).Object()->ToScalar();
    y = y.SubstitutedExpression(variable, valued, 0).Object()->ToScalar();
}

const SymGAbstractLocus* AsLocus(const RefCountPtr& handle)
{
    return dynamic_cast<const SymGAbstractLocus*>(gobject_ptr_as_locus_or_envelope(handle));
}

// The expression with every variable of the parameter's name made the
// parameter's own node. The sampling sets the parameter node's value, and
// the expressions the engine hands out hold copies of the figure's nodes.
SymScalar OnParameter(const SymScalar& expression, const SymScalar& parameter)
{
    if (expression.Node() == nullptr || parameter.Node() == nullptr)
        return expression;
    return expression.SubstitutedExpression(parameter, parameter, 0).Object()->ToScalar();
}

bool ContainsVariable(const SymScalar& expression, const SymScalar& variable)
{
    OrderedSymScalarList variables;
    expression.CollectVariables(variables);
    return variables.Contains(variable);
}
} // namespace

void tqParametricCurve::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqParametricCurve::GetTypeName() const
{
    return wxGetTranslation("parametric curve");
}

bool tqParametricCurve::GetPosition(s_point& out) const
{
    auto* self = const_cast<tqParametricCurve*>(this);
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    if (!GetComponents(x, y, parameter))
        return false;
    ZRReal px = x.EvaluateAt(parameter, start);
    ZRReal py = y.EvaluateAt(parameter, start);
    if (!px.IsFinite() || !py.IsFinite())
        InsideDefinedPart(x, y, parameter, px, py);
    self->position = s_point(px, py);
    self->positionValid = true;
    out = position;
    return true;
}

std::unique_ptr<Graph> tqParametricCurve::CreateGraph() const
{
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    GetComponents(x, y, parameter);
    SymScalarFunction fx(x, parameter);
    SymScalarFunction fy(y, parameter);
    ZRReal ax{start}, bx{end}, ay{start}, by{end};
    if (parameter.Node() != nullptr)
    {
        tqFunctionSearch::DefinedPart(fx, start, end, ax, bx);
        tqFunctionSearch::DefinedPart(fy, start, end, ay, by);
    }
    return std::make_unique<ParametricGraph>(std::make_unique<SymScalarFunction>(x, parameter),
                                             std::make_unique<SymScalarFunction>(y, parameter),
                                             ax > ay ? ax : ay, bx < by ? bx : by);
}

std::unique_ptr<Graph> tqParametricCurve::BuildValueGraph(const SymScalar& x, const SymScalar& y,
                                                          const SymScalar& parameter,
                                                          const SymScalar& variable, ZRReal value) const
{
    if (!tqFunctionSearch::IsPlainVariable(variable))
        return nullptr;
    SymScalar sx = x;
    SymScalar sy = y;
    Substitute(sx, sy, variable, value);
    return std::make_unique<ParametricGraph>(std::make_unique<SymScalarFunction>(sx, parameter),
                                             std::make_unique<SymScalarFunction>(sy, parameter), start, end);
}

std::unique_ptr<Graph> tqParametricCurve::CreateGraphForValue(const SymScalar& variable, ZRReal value) const
{
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    GetComponents(x, y, parameter);
    return BuildValueGraph(x, y, parameter, variable, value);
}

void tqPolarFunction::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqPolarFunction::GetTypeName() const
{
    return wxGetTranslation("polar function");
}

bool tqPolarFunction::GetPosition(s_point& out) const
{
    auto* self = const_cast<tqPolarFunction*>(this);
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    if (!GetComponents(x, y, parameter))
        return false;
    const ZRReal t = ZRReal(0.5) * (start + end);
    const ZRReal px = x.EvaluateAt(parameter, t);
    const ZRReal py = y.EvaluateAt(parameter, t);
    if (!px.IsIndeterminate() && !py.IsIndeterminate())
    {
        self->position = s_point(px, py);
        self->positionValid = true;
        out = position;
        return true;
    }
    self->FindClosestPoint(out);
    return positionValid;
}

bool tqPolarFunction::GetRadiusExpression(SymScalar& out) const
{
    const auto* polar = dynamic_cast<const SymGPolarFunction*>(gobject_ptr_as_gpolar_function(engineObject));
    if (polar == nullptr)
        return false;
    out = polar->CurrentDefiningExpression();
    return true;
}

void tqLocus::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqLocus::GetTypeName() const
{
    return wxGetTranslation("locus");
}

bool tqLocus::IsShown(int viewFlag, bool force) const
{
    return !degenerate && tqParametricCurve::IsShown(viewFlag, force);
}

bool tqLocus::SetEngineObject(const RefCountPtr& handle)
{
    engineObject = handle;
    return true;
}

bool tqLocus::GetPosition(s_point&) const
{
    return false;
}

std::unique_ptr<Graph> tqLocus::CreateGraph() const
{
    SymScalar parameter;
    GetParameter(parameter);
    return std::make_unique<ParametricGraph>(std::make_unique<SymScalarFunction>(xExpression, parameter),
                                             std::make_unique<SymScalarFunction>(yExpression, parameter),
                                             start, end);
}

std::unique_ptr<Graph> tqLocus::CreateGraphForValue(const SymScalar& variable, ZRReal value) const
{
    SymScalar parameter;
    GetParameter(parameter);
    return BuildValueGraph(xExpression, yExpression, parameter, variable, value);
}

bool tqLocus::GetParameter(SymScalar& out) const
{
    const SymGAbstractLocus* locus = AsLocus(engineObject);
    if (locus == nullptr)
        return false;
    out = locus->ParameterVariable();
    return true;
}

RefCountPtr tqLocus::GetDriverObject() const
{
    const SymGAbstractLocus* locus = AsLocus(engineObject);
    return locus != nullptr && locus->Traced() != nullptr ? RefCountPtr(locus->Traced()) : RefCountPtr();
}

bool tqLocus::Matches(const RefCountPtr& driver, const SymScalar& parameter, int position) const
{
    SymScalar own;
    if (!GetParameter(own) || own.Node() == nullptr || parameter.Node() == nullptr)
        return false;
    const RefCountPtr traced = GetDriverObject();
    return traced && traced.Get() == driver.Get() && AreCanonicallyEqual(own, parameter) &&
           circleEnvelopePosition == position;
}

void tqLocus::UpdateFromEngine(EngineFacade& facade)
{
    SymScalar x;
    SymScalar y;
    if (!facade.ParametricEquationsOf(engineObject, x, y, false))
        return;
    degenerate = false;
    SymScalar parameter;
    if (!GetParameter(parameter))
    {
        xExpression = x;
        yExpression = y;
        return;
    }
    xExpression = OnParameter(x, parameter);
    yExpression = OnParameter(y, parameter);
    if (!ContainsVariable(x, parameter) && !ContainsVariable(y, parameter))
        degenerate = true;
}

bool IsLocusTraceable(const RefCountPtr& engineObject)
{
    return gobject_ptr_as_gpoint(engineObject) != nullptr || gobject_ptr_as_linear(engineObject) != nullptr ||
           gobject_ptr_as_gcircle(engineObject) != nullptr;
}

void CurveDomainUpdatedNotificationHandler::operator()(gobject& curve) const
{
    if (document == nullptr)
        return;
    const tqItemPtr item = document->FindItemForGObject(RefCountPtr(&curve), false).lock();
    auto* function = dynamic_cast<tqFunction*>(item.get());
    const auto* engineCurve = dynamic_cast<const SymGAbstractParametricCurve*>(&curve);
    if (function != nullptr && engineCurve != nullptr)
        function->SetDomain(engineCurve->LowerEnd(), engineCurve->UpperEnd());
}
