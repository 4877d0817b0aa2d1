#include "document/items/equations/tqFunctionEquation.h"

#include "algebra/expr/LookupMaps.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalar.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqFunction.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqFunctionEquationMeasureAttachment.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymFunctionEquation.h"
#include "geometry/symedges/SymParametricEquations.h"
#include "geometry/values/SymVector.h"

#include <wx/intl.h>

namespace
{
constexpr int PlainTextDigits = 15;
} // namespace

tqFunctionEquationConstraint::tqFunctionEquationConstraint(const tqItemWeakPtr& parent, int form)
    : tqFunctionEquation(parent, form)
{
}

void tqFunctionEquationConstraint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqFunctionEquationConstraint::SetEngineObject(const RefCountPtr& handle)
{
    if (!handle || !TakeEdge(handle))
        return false;
    engineObject = handle;
    dirty = true;
    return true;
}

void tqFunctionEquationConstraint::TakeValue(const tqValueObjectPtr& given)
{
    if (given.HasValue())
        value = given;
}

wxString tqFunctionEquationConstraint::GetTypeName() const
{
    return wxGetTranslation("function equation");
}

tqResult tqFunctionEquationConstraint::GetResult()
{
    return tqResult(value, ResultComplete);
}

void tqFunctionEquationConstraint::RefreshEquation()
{
    const tqResult result = GetResult();
    if (!dirty && result.state == shownResult.state)
        return;
    SymExpression shown;
    if (form == ImplicitForm)
    {
        const SymExpression raw = result.GetExpression().GetExpression(0);
        if (IsEquationExpression(raw))
            shown = raw;
        else
        {
            const SymExpressionObject* object = raw.Object();
            const SymScalar right = object != nullptr && object->TypeCode() == ScalarExpressionKind
                                        ? object->ToScalar()
                                        : SymScalar(std::wstring(L"?"), ZRReal(0));
            shown = SymExpression(
                MakeEquation(SymScalar(GetEquationLeftSide().ToStdWstring(), ZRReal(1)), right));
        }
    }
    SetShownResult(result, shown);
}

void tqFunctionEquationConstraint::SetAttachPoint(const s_point& point, int which)
{
    const auto function = std::dynamic_pointer_cast<tqFunction>(GetParent(0).lock());
    if (!function)
        return;
    function->SetLabelPlacement(which != 0);
    tqEquation::SetAttachPoint(point, which);
    function->SetLabelPlacement(which == 0);
}

int tqFunctionEquationConstraint::GetFunctionKind() const
{
    const tqItemPtr parent = GetParent(0).lock();
    const auto* function = dynamic_cast<const tqFunction*>(parent.get());
    if (function == nullptr)
        return NoFunction;
    // A locus is traced as a parametric curve, and its constraint is made
    // and read back as one.
    return dynamic_cast<const tqLocus*>(function) != nullptr ? 2 : function->GetFunctionType();
}

wxString tqFunctionEquationConstraint::GetValueText() const
{
    return wxString(value.GetExpression(0).Print(PlainTextDigits));
}

tqCartesianFunctionEquationConstraint::tqCartesianFunctionEquationConstraint(const RefCountPtr& engineObject,
                                                                             const tqItemWeakPtr& function,
                                                                             const tqValueObjectPtr& value,
                                                                             int form)
    : tqFunctionEquationConstraint(function, form)
{
    SetEngineObject(engineObject);
    TakeValue(value);
}

wxString tqCartesianFunctionEquationConstraint::GetEquationLeftSide() const
{
    return wxGetTranslation("Y");
}

bool tqCartesianFunctionEquationConstraint::TakeEdge(const RefCountPtr& handle)
{
    const gobject* object = gobject_ptr_object(handle);
    if (object == nullptr || object->kind_code() != graph_kind::function_equation)
        return false;
    value = tqValueObjectPtr(SymExpression(static_cast<const SymFunctionEquation*>(object)->Definition()), 0);
    return true;
}

tqPolarFunctionEquationConstraint::tqPolarFunctionEquationConstraint(const RefCountPtr& engineObject,
                                                                     const tqItemWeakPtr& function,
                                                                     const tqValueObjectPtr& value, int form)
    : tqFunctionEquationConstraint(function, form)
{
    SetEngineObject(engineObject);
    TakeValue(value);
}

wxString tqPolarFunctionEquationConstraint::GetEquationLeftSide() const
{
    return wxGetTranslation("r");
}

bool tqPolarFunctionEquationConstraint::TakeEdge(const RefCountPtr& handle)
{
    const gobject* object = gobject_ptr_object(handle);
    if (object == nullptr || object->kind_code() != graph_kind::function_equation)
        return false;
    value = tqValueObjectPtr(SymExpression(static_cast<const SymFunctionEquation*>(object)->Definition()), 0);
    return true;
}

tqParametricFunctionEquationConstraint::tqParametricFunctionEquationConstraint(
    const RefCountPtr& engineObject, const tqItemWeakPtr& function, const tqValueObjectPtr& value, int form)
    : tqFunctionEquationConstraint(function, form)
{
    SetEngineObject(engineObject);
    TakeValue(value);
}

bool tqParametricFunctionEquationConstraint::TakeEdge(const RefCountPtr& handle)
{
    const gobject* object = gobject_ptr_object(handle);
    if (object == nullptr || object->kind_code() != graph_kind::parametric_equations)
        return false;
    const auto* edge = static_cast<const SymParametricEquations*>(object);
    value = tqValueObjectPtr(SymExpression(SymVector(edge->X(), edge->Y())), 0);
    return true;
}

tqFunctionEquationMeasure::tqFunctionEquationMeasure(const tqEquationMeasureRecord& record)
    : tqEquationMeasure(record)
{
    SetBehavior(std::make_shared<tqFunctionEquationMeasureAttachment>());
}

SymScalar ConsolidateVariables(const SymScalar& expression, const SymScalar& variable)
{
    SymScalarLookupMap map;
    map.Insert(variable);
    SymScalar walked = expression;
    VariableConsolidationFunctional(map).Walk(walked);
    return walked;
}
