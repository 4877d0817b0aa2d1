// Equations of curves: the constraint and measure of a circle's, line's or
// conic's equation, function-equation constraints, and new values for both
// kinds of constraint.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocPointServices.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/core/tqSelectionType.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/tqFunction.h"
#include "document/operations/tqDocConstraintStep.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/properties/CategoryDefaults.h"
#include "document/search/tqDocEquationSearch.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymCircleEquation.h"
#include "geometry/symedges/SymEllipseEquation.h"
#include "geometry/symedges/SymFunctionEquation.h"
#include "geometry/symedges/SymLineEquation.h"
#include "geometry/symedges/SymParametricEquations.h"
#include "geometry/values/SymVector.h"

#include <algorithm>
#include <initializer_list>
#include <wx/intl.h>

namespace
{
constexpr int PlainTextDigits = 15;

// Curve classes.
constexpr int CircleClass = 1;
constexpr int LineClass = 2;
constexpr int ConicClass = 3;
constexpr int FunctionClass = 4;

// Selection codes of one item.
constexpr int32_t OneStraightObject = 3;
constexpr int32_t OneCircle = 4;
constexpr int32_t OneConic = 5;
constexpr int32_t OneLocus = 6;
constexpr int32_t OneFunction = 9;

// Name generators of the coefficient arrays.
constexpr int32_t LineNames = 6;
constexpr int32_t CircleNames = 7;
constexpr int32_t ConicNames = 8;
constexpr int32_t SlopeInterceptNames = 10;

const SymScalar* ScalarOf(const SymExpression& expression)
{
    const SymExpressionObject* object = expression.Object();
    if (object == nullptr || object->TypeCode() != ScalarExpressionKind)
        return nullptr;
    return static_cast<const SymScalar*>(object);
}

SymScalar Variable(const wchar_t* name, int value = 0)
{
    return SymScalar(std::wstring(name), ZRReal(value));
}

SymScalar Coefficient(const ZRName& name, int value)
{
    return SymScalar(name, ZRReal(value));
}

SymScalar Squared(const SymScalar& x)
{
    return pow(x, SymScalar(2));
}

// Every occurrence of the variable named from written as the variable to.
SymScalar Renamed(const SymScalar& expression, const wchar_t* from, const wchar_t* to)
{
    return expression.Substitute(Variable(from), Variable(to), 0);
}

// The engine's equation constraint of the class on the curve: null, with
// accepted false, when the equation does not describe such a curve.
RefCountPtr ConstrainEquation(EngineFacade& facade, int curveClass, const RefCountPtr& curve,
                              const SymScalar& equation, bool& accepted)
{
    accepted = false;
    switch (curveClass)
    {
    case CircleClass:
        return facade.AddCircleEquationConstraint(curve, equation, accepted);
    case LineClass:
        return facade.AddLineEquationConstraint(curve, equation, accepted, false);
    case ConicClass:
        return facade.AddConicEquationConstraint(curve, equation, accepted);
    default:
        return RefCountPtr();
    }
}

bool DescribesClass(const EngineFacade& facade, int curveClass, const SymScalar& equation)
{
    switch (curveClass)
    {
    case CircleClass:
        return facade.IsCircleEquation(equation);
    case LineClass:
        return facade.IsLineEquation(equation);
    case ConicClass:
        return facade.IsConicEquation(equation);
    default:
        return false;
    }
}

// The text of the equation in the engine's performed form, which orders
// sums and products the same way however they were typed.
std::wstring Performed(const SymScalar& equation)
{
    return SymExpression(equation).Object()->PerformedExpression().Print(PlainTextDigits);
}

// A typed function definition is the stored one: both in the performed
// form, the function's own variable that the shown value writes (X or T)
// read as the engine's (x or t).
bool SameDefinition(const SymScalar& typed, const SymScalar& stored, const wchar_t* own, const wchar_t* engine)
{
    return Performed(Renamed(typed, own, engine)) == Performed(Renamed(stored, own, engine));
}

// The equation an equation edge was made with; empty for other objects.
SymScalar EdgeEquation(const gobject& edge)
{
    switch (edge.kind_code())
    {
    case graph_kind::gline_equation:
        return static_cast<const SymLineEquation&>(edge).Equation();
    case graph_kind::gcircle_equation:
        return static_cast<const SymCircleEquation&>(edge).Equation();
    case graph_kind::gellipse_equation:
        return static_cast<const SymEllipseEquation&>(edge).Equation();
    default:
        return SymScalar();
    }
}

// The curve an equation edge constrains.
RefCountPtr EdgeCurve(const gobject& edge)
{
    gobject* first = edge.is_edge() ? static_cast<const ::edge&>(edge).first() : nullptr;
    return first != nullptr ? RefCountPtr(first) : RefCountPtr();
}

// Replaces the item's engine edge by a new one that make builds, keeping
// the old edge until the new one is accepted. The old edge leaves the
// engine without its item hearing of it; a new edge the engine refuses
// brings the old one back through restore. True when the item stands on
// the new edge.
template <class Make, class Restore>
bool ReplaceEdge(tqDoc& document, const tqItemPtr& item, const RefCountPtr& old, Make make, Restore restore)
{
    EngineFacade& facade = *document.GetEngine();
    // Made beside the old edge the new one is refused as a duplicate, but
    // it shows whether the engine can build it at all.
    bool accepted = false;
    const RefCountPtr trial = make(accepted);
    const gobject* trialObject = gobject_ptr_object(trial);
    if (trialObject == nullptr || !trialObject->is_valid())
    {
        // Making an edge may already have given the curve the new
        // definition (a function graph takes it at once): the old one is
        // given back the same way, its duplicate edge refused.
        if (trial && accepted)
            facade.RemoveObject(trial, nullptr, true);
        const RefCountPtr again = restore(accepted);
        if (again && accepted)
            facade.RemoveObject(again, nullptr, true);
        return false;
    }
    if (accepted)
    {
        // Not a duplicate after all: the old edge goes, the new one stays.
        facade.RemoveObject(old, nullptr, true);
        return document.GetItemSet()->ReplaceEngineObject(item, trial);
    }
    facade.RemoveObject(old, nullptr, true);
    const RefCountPtr made = make(accepted);
    if (made && accepted && document.GetItemSet()->ReplaceEngineObject(item, made))
        return true;
    if (made && accepted)
        facade.RemoveObject(made, nullptr, true);
    const RefCountPtr back = restore(accepted);
    if (back && accepted)
        document.GetItemSet()->ReplaceEngineObject(item, back);
    return false;
}

// Whether an equation item in the form is to be made for the curve: the
// curve, alone, is of one of the selection codes and stands on an engine
// object (given back), and no equation item of the form is on it yet. An
// existing one is shown and given back.
bool FindCurveEquation(tqDoc& document, const tqItemWeakPtr& curve, int form,
                       std::initializer_list<int32_t> codes, RefCountPtr& object, tqItemWeakPtr& found)
{
    const tqSelectionType type = FindSelectionTypeOfItem(curve);
    if (std::none_of(codes.begin(), codes.end(), [&](int32_t code) { return type.Contains(code); }))
        return false;
    const tqItemPtr held = curve.lock();
    object = held ? held->GetEngineObject() : RefCountPtr();
    if (!object || document.GetItemSet() == nullptr)
        return false;
    tqDoc::FindEquivalentEquationVisitor search(object, form);
    document.VisitItems(search, tqDoc::PriorityOrder);
    found = search.GetFound();
    if (found.expired())
        return true;
    document.SetItemHidden(found, false);
    return false;
}
// The end of a value change: a change asks for new results, flags the
// document and records the step; with refresh the views are updated.
bool FinishValueChange(tqDoc& document, tqDocUndo& step, bool changed, bool refresh)
{
    if (changed)
        document.RequestSymbolicRefresh();
    if (refresh)
        document.UpdateAllViews();
    if (changed)
    {
        document.Modify(true);
        step.unchanged = false;
    }
    return changed;
}
} // namespace

SymScalar tqDoc::BuildEquationTemplate(int curveClass)
{
    EngineFacade* facade = GetEngine();
    if (curveClass < CircleClass || curveClass > ConicClass)
        return SymScalar();
    const SymScalar x = Variable(L"X");
    const SymScalar y = Variable(L"Y");
    std::vector<ZRName> names;
    if (curveClass == ConicClass)
    {
        if (!facade->NextNameArray(ConicNames, names) || names.size() < 6)
            return SymScalar();
        const SymScalar a = Coefficient(names[0], 1);
        const SymScalar b = Coefficient(names[1], 1);
        const SymScalar c = Coefficient(names[2], 0);
        const SymScalar d = Coefficient(names[3], 0);
        const SymScalar e = Coefficient(names[4], 0);
        const SymScalar f = Coefficient(names[5], -1);
        const SymScalar left =
            ((((a * Squared(x) + ((SymScalar(2) * c) * x) * y) + b * Squared(y)) + (SymScalar(2) * d) * x) +
             (SymScalar(2) * e) * y) +
            f;
        return MakeEquation(left, SymScalar(0));
    }
    if (curveClass == CircleClass)
    {
        if (!facade->NextNameArray(CircleNames, names) || names.size() < 3)
            return SymScalar();
        const SymScalar d = Coefficient(names[0], 0);
        const SymScalar e = Coefficient(names[1], 0);
        const SymScalar f = Coefficient(names[2], 0);
        const SymScalar left = (((Squared(x) + Squared(y)) + d * x) + e * y) + f;
        return MakeEquation(left, SymScalar(0));
    }
    const tqDisplayProperties* lineDefaults = CategoryDefaultEntry(DC_LINE);
    const int style = lineDefaults != nullptr ? lineDefaults->GetLineEquationStyle(DC_LINE) : 0;
    if (style == 1)
    {
        if (!facade->NextNameArray(SlopeInterceptNames, names) || names.size() < 2)
            return SymScalar();
        const SymScalar m = Coefficient(names[0], 0);
        const SymScalar b = Coefficient(names[1], 0);
        return MakeEquation(y, m * x + b);
    }
    if (!facade->NextNameArray(LineNames, names) || names.size() < 3)
        return SymScalar();
    const SymScalar a = Coefficient(names[0], 0);
    const SymScalar b = Coefficient(names[1], 0);
    const SymScalar c = Coefficient(names[2], 0);
    return MakeEquation((a * x + b * y) + c, SymScalar(0));
}

tqItemWeakPtr tqDoc::AddEquationConstraint(const tqItemWeakPtr& curve, int form,
                                           const tqValueObjectPtr& value)
{
    RefCountPtr object;
    tqItemWeakPtr found;
    if (!FindCurveEquation(*this, curve, form, {OneCircle, OneStraightObject, OneConic}, object, found))
        return found;
    ConstraintStep step(this, wxGetTranslation("Add Equation Constraint"));
    const SymExpression typed = value.GetExpression(0);
    const SymScalar* equation = ScalarOf(typed);
    if (form != tqEquation::ImplicitForm || equation == nullptr)
        return {};
    bool accepted = false;
    const RefCountPtr constraint =
        ConstrainEquation(*GetEngine(), ClassifyCurveObject(curve), object, *equation, accepted);
    if (!constraint || !accepted)
        return {};
    auto item = std::make_shared<tqEquationConstraint>(constraint, curve, tqEquation::ImplicitForm, value);
    GetItemSet()->Insert(item);
    Modify(true);
    step.SetItem(item);
    return item;
}

tqItemWeakPtr tqDoc::AddEquationMeasure(const tqItemWeakPtr& curve, int form, int valueMode,
                                        const SymExpression* exact, const tqResultDisplayOptions* options,
                                        int styleUsed, bool evaluate)
{
    RefCountPtr object;
    tqItemWeakPtr found;
    if (!FindCurveEquation(*this, curve, form,
                           {OneConic, OneFunction, OneStraightObject, OneCircle, OneLocus}, object, found))
        return found;
    tqDocUndo step(this, wxGetTranslation("Add Equation Measure"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    tqEquationMeasureRecord record;
    record.manager = GetResultManager();
    record.handler = GetBackgroundHandler();
    if (options != nullptr)
        record.options = *options;
    record.parent = curve;
    record.form = form;
    record.valueMode = valueMode;
    if (exact != nullptr)
        record.exact = *exact;
    record.styleUsed = styleUsed;
    std::shared_ptr<tqEquationMeasure> item;
    const int curveClass = ClassifyCurveObject(curve);
    if (curveClass == FunctionClass)
        item = std::make_shared<tqFunctionEquationMeasure>(record);
    else if (curveClass >= CircleClass && curveClass <= ConicClass)
        item = std::make_shared<tqEquationMeasure>(record);
    if (!item)
        return {};
    if (evaluate)
        item->SetRestartRequested(true);
    GetItemSet()->Insert(item);
    Modify(true);
    step.unchanged = false;
    guard.Succeeded();
    return item;
}

std::weak_ptr<tqFunctionEquationConstraint>
tqDoc::AddFunctionEquationConstraint(const tqItemWeakPtr& function, const tqValueObjectPtr& value, int kind)
{
    const tqItemPtr held = function.lock();
    const RefCountPtr object = held ? held->GetEngineObject() : RefCountPtr();
    if (dynamic_cast<tqFunction*>(held.get()) == nullptr || !object ||
        ClassifyCurveObject(function) != FunctionClass || GetItemSet() == nullptr)
        return {};
    ConstraintStep step(this, wxGetTranslation("Add Function Equation Constraint"));
    const SymExpression typed = value.GetExpression(0);
    EngineFacade& facade = *GetEngine();
    bool accepted = false;
    std::shared_ptr<tqFunctionEquationConstraint> item;
    if (kind == 2)
    {
        SymScalar x;
        SymScalar y;
        if (!SplitPointExpression(typed, x, y))
            return {};
        const RefCountPtr constraint =
            facade.AddParametricEquationsConstraint(object, x, y, Variable(L"t"), accepted);
        if (!constraint || !accepted)
            return {};
        const tqValueObjectPtr stored(
            SymExpression(SymVector(Renamed(x, L"t", L"T"), Renamed(y, L"t", L"T"))), 0);
        item = std::make_shared<tqParametricFunctionEquationConstraint>(constraint, function, stored,
                                                                        tqEquation::ParametricForm);
    }
    else if (kind == 0 || kind == 1)
    {
        const SymScalar* definition = ScalarOf(typed);
        if (definition == nullptr)
            return {};
        const wchar_t* typedVariable = kind == 0 ? L"x" : L"t";
        const wchar_t* ownVariable = kind == 0 ? L"X" : L"T";
        const RefCountPtr constraint =
            facade.AddFunctionEquationConstraint(object, *definition, Variable(typedVariable), accepted);
        if (!constraint || !accepted)
            return {};
        const tqValueObjectPtr stored(SymExpression(Renamed(*definition, typedVariable, ownVariable)), 0);
        if (kind == 0)
            item = std::make_shared<tqCartesianFunctionEquationConstraint>(constraint, function, stored,
                                                                           tqEquation::ImplicitForm);
        else
            item = std::make_shared<tqPolarFunctionEquationConstraint>(constraint, function, stored,
                                                                       tqEquation::ImplicitForm);
    }
    if (!item)
        return {};
    GetItemSet()->Insert(item);
    Modify(true);
    step.SetItem(item);
    return item;
}

bool tqDoc::SetEquationConstraintValue(const tqItemWeakPtr& target, const tqValueObjectPtr& value,
                                       bool refresh)
{
    tqDocUndo step(this, wxGetTranslation("Set Equation Constraint Value"));
    const tqItemPtr held = target.lock();
    auto* item = dynamic_cast<tqEquationConstraint*>(held.get());
    const int curveClass = item != nullptr ? ClassifyCurveObject(item->GetParent(0)) : 0;
    const RefCountPtr old = item != nullptr ? item->GetEngineObject() : RefCountPtr();
    const gobject* oldEdge = gobject_ptr_object(old);
    const SymExpression typed = value.GetExpression(0);
    const SymScalar* equation = ScalarOf(typed);
    if (GetItemSet() == nullptr || !GetItemSet()->FindShared(*held) ||
        item->GetForm() != tqEquation::ImplicitForm || curveClass < CircleClass || curveClass > ConicClass ||
        oldEdge == nullptr || equation == nullptr)
        return false;
    // The shown value is the engine's performed form of the equation, which
    // orders terms its own way: the typed text is compared in that form.
    if (Performed(*equation) == Performed(EdgeEquation(*oldEdge)))
        return false;
    EngineFacade& facade = *GetEngine();
    const RefCountPtr curve = EdgeCurve(*oldEdge);
    bool changed = false;
    if (DescribesClass(facade, curveClass, *equation) && curve)
    {
        tqDocUpdateBatch batch(this);
        const SymScalar oldEquation = EdgeEquation(*oldEdge);
        changed = ReplaceEdge(
            *this, held, old,
            [&](bool& accepted) { return ConstrainEquation(facade, curveClass, curve, *equation, accepted); },
            [&](bool& accepted)
            { return ConstrainEquation(facade, curveClass, curve, oldEquation, accepted); });
    }
    return FinishValueChange(*this, step, changed, refresh);
}

bool tqDoc::SetFunctionEquationConstraintValue(const tqItemWeakPtr& target, const tqValueObjectPtr& value,
                                               int kind, bool refresh)
{
    tqDocUndo step(this, wxGetTranslation("Set Function Equation Constraint Value"));
    const tqItemPtr held = target.lock();
    auto* item = dynamic_cast<tqFunctionEquationConstraint*>(held.get());
    const RefCountPtr old = item != nullptr ? item->GetEngineObject() : RefCountPtr();
    const gobject* oldEdge = gobject_ptr_object(old);
    if (GetItemSet() == nullptr || !held || !GetItemSet()->FindShared(*held) || oldEdge == nullptr)
        return false;
    EngineFacade& facade = *GetEngine();
    const RefCountPtr curve = EdgeCurve(*oldEdge);
    const SymExpression typed = value.GetExpression(0);
    bool changed = false;
    if (kind == 2)
    {
        SymScalar x;
        SymScalar y;
        if (oldEdge->kind_code() != graph_kind::parametric_equations || !SplitPointExpression(typed, x, y) ||
            !curve)
            return false;
        const auto* edge = static_cast<const SymParametricEquations*>(oldEdge);
        if (SameDefinition(x, edge->X(), L"T", L"t") && SameDefinition(y, edge->Y(), L"T", L"t"))
            return false;
        tqDocUpdateBatch batch(this);
        facade.ConsolidateNames(x);
        facade.ConsolidateNames(y);
        const SymScalar oldX = edge->X();
        const SymScalar oldY = edge->Y();
        const SymScalar parameter = edge->ThirdExpression();
        changed = ReplaceEdge(
            *this, held, old,
            [&](bool& accepted)
            { return facade.AddParametricEquationsConstraint(curve, x, y, parameter, accepted); },
            [&](bool& accepted)
            { return facade.AddParametricEquationsConstraint(curve, oldX, oldY, parameter, accepted); });
    }
    else
    {
        const SymScalar* typedScalar = ScalarOf(typed);
        if (oldEdge->kind_code() != graph_kind::function_equation || typedScalar == nullptr || !curve)
            return false;
        const auto* edge = static_cast<const SymFunctionEquation*>(oldEdge);
        if (SameDefinition(*typedScalar, edge->Definition(), kind == 1 ? L"T" : L"X", kind == 1 ? L"t" : L"x"))
            return false;
        tqDocUpdateBatch batch(this);
        const SymScalar variable = edge->SecondExpression();
        SymScalar definition = *typedScalar;
        facade.ConsolidateNames(definition);
        definition = ConsolidateVariables(definition, variable);
        const SymScalar oldDefinition = edge->Definition();
        changed = ReplaceEdge(
            *this, held, old,
            [&](bool& accepted)
            { return facade.AddFunctionEquationConstraint(curve, definition, variable, accepted); },
            [&](bool& accepted)
            { return facade.AddFunctionEquationConstraint(curve, oldDefinition, variable, accepted); });
    }
    return FinishValueChange(*this, step, changed, refresh);
}
