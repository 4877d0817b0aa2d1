#include "algebra/nodes/RValue.h"
#include "algebra/scalar/AngleScalar.h"
#include "algebra/scalar/FlaggedSymScalar.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCentralTransform.h"
#include "geometry/engine/SymGCongruence3.h"
#include "geometry/engine/SymGCongruence4.h"
#include "geometry/engine/SymGDraggableParametricCurve.h"
#include "geometry/engine/SymGFunction.h"
#include "geometry/engine/SymGPolarFunction.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symedges/EquationVariables.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymCircleEquation.h"
#include "geometry/symedges/SymCoordinates.h"
#include "geometry/symedges/SymCount.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymEllipseEquation.h"
#include "geometry/symedges/SymFunctionEquation.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/symedges/SymLineEquation.h"
#include "geometry/symedges/SymParametricEquations.h"
#include "geometry/symedges/SymRadius.h"
#include "geometry/symedges/SymTangency.h"
#include "geometry/symedges/SymVectorDifference.h"
#include "geometry/values/SymCircle.h"

#include <numbers>

// Constraints entering the graph through the facade: how each value is
// prepared, which edge carries it, and the queries and setters around them.

namespace
{
constexpr double TwoPi = 2 * std::numbers::pi;

// The sign class of an expression node: distances and radii are never
// negative, angles are read with a non-negative sine as well.
void SetSignClass(const SymScalar& value, int32_t code)
{
    if (value.Node())
        value.Node()->SetSignCode(code);
}

// An angle or direction value in radians; a single variable is kept to one
// turn so that the variable solver never leaves [0, 2 pi].
SymScalar PreparedAngle(SymScalar value, bool degrees)
{
    if (degrees)
        value = DegreesToRadians(value);
    if (HasType(value, VariableTypeCode))
        value.SetVariableRange(ZRReal(0), ZRReal(TwoPi));
    return value;
}

bool IsCurveKind(int32_t kind)
{
    return kind == graph_kind::gellipse || (kind >= 17 && kind <= graph_kind::gcentral_conic);
}

constexpr int32_t LocusKind = 22;
constexpr int32_t CurveIncidenceCode = 124;

// The kinds whose value SetConstraintValue replaces.
bool HasSettableValue(int32_t kind)
{
    return kind == graph_kind::gdistance || kind == graph_kind::gangle || kind == graph_kind::gdirection ||
           kind == graph_kind::gradius || kind == graph_kind::ganimation ||
           kind == graph_kind::gproportionalpoint;
}

constexpr int32_t FunctionGraphKind = 18;
constexpr int32_t PolarFunctionKind = 19;

// The expression with the variable of the typed name replaced, its node
// resolved.
SymScalar Renamed(const SymScalar& expression, const wchar_t* name, const SymScalar& replacement)
{
    SymScalar renamed = expression.Substitute(SymScalar(name, ZRReal(0)), replacement, 0);
    renamed.ResolveNode();
    return renamed;
}

// The placeholder curves are written in: the parameter T.
SymScalar ParameterPlaceholder()
{
    return SymScalar(L"T", ZRReal(0));
}

RefCountPtr IfAdded(const RefCountPtr& h, bool added)
{
    return added ? h : RefCountPtr();
}

// The handle of an operation with an added flag when it added its edge.
template <class Operation> RefCountPtr IfNew(Operation add)
{
    bool added = false;
    const RefCountPtr h = add(added);
    return IfAdded(h, added);
}
} // namespace

edge* EngineFacade::FindEdge(int32_t ce, const gobject* a, const gobject* b) const
{
    return engine.find_equal_edge(a, b, ce);
}

bool EngineFacade::HasNoEdge(int32_t ce, const RefCountPtr& a, const RefCountPtr& b) const
{
    const gobject* first = LiveObject(a);
    const gobject* second = LiveObject(b);
    return first && second && !FindEdge(ce, first, second);
}

bool EngineFacade::HasNoEdge(int32_t ce, const RefCountPtr& object) const
{
    const gobject* live = LiveObject(object);
    return live && !FindEdge(ce, live, nullptr);
}

RefCountPtr EngineFacade::AddValueEdge(gobject* edge_object, bool& added, bool refresh_first,
                                       const std::function<void(gobject&)>& before_adding)
{
    // The handle owns the edge from here on, added or not.
    const RefCountPtr h(edge_object);
    if (refresh_first && bindings_stale)
        RefreshVariableValues();
    BindValues(*edge_object);
    variables_changed = true;
    UpdateVariables(false);
    EndDragPhase();
    if (before_adding)
        before_adding(*edge_object);
    added = engine.add_object_if_new(edge_object, true);
    variables_changed = true;
    return h;
}

RefCountPtr EngineFacade::AddDistanceConstraint(const RefCountPtr& a, const RefCountPtr& b, SymScalar value,
                                                bool& added)
{
    added = false;
    gobject* first = LiveObject(a);
    gobject* second = LiveObject(b);
    if (!first || !second)
        return RefCountPtr();
    SetSignClass(value, SignNonNegative);
    auto* distance = new SymDistance(first, second, value, true);
    const RefCountPtr h = AddValueEdge(distance, added, true);
    if (first->kind_code() == graph_kind::gpoint && second->kind_code() == graph_kind::gpoint)
        SetSignClass(distance->Value(), SignNonNegative);
    return h;
}

RefCountPtr EngineFacade::AddAngleConstraint(const RefCountPtr& a, const RefCountPtr& b, SymScalar value,
                                             bool& added, int32_t sign_a, int32_t sign_b, bool degrees)
{
    added = false;
    gobject* first = LiveObject(a);
    gobject* second = LiveObject(b);
    if (!first || !second)
        return RefCountPtr();
    SetSignClass(value, SignStronglyNonNegative);
    value = PreparedAngle(value, degrees);
    auto* angle = new SymAngle(first, second, FlaggedSymScalar(value, 0), sign_a, sign_b);
    SetSignClass(angle->Value(), SignStronglyNonNegative);
    return AddValueEdge(angle, added, false);
}

RefCountPtr EngineFacade::AddRadiusConstraint(const RefCountPtr& circle, SymScalar value, bool& added)
{
    added = false;
    gobject* object = LiveObject(circle);
    if (!object)
        return RefCountPtr();
    SetSignClass(value, SignNonNegative);
    return AddValueEdge(new SymRadius(object, value), added, true);
}

RefCountPtr EngineFacade::AddDirectionConstraint(const RefCountPtr& line, SymScalar value, bool& added,
                                                 bool degrees)
{
    added = false;
    gobject* object = LiveObject(line);
    if (!object)
        return RefCountPtr();
    value = PreparedAngle(value, degrees);
    return AddValueEdge(new SymDirection(object, FlaggedSymScalar(value, 0), false), added, true);
}

RefCountPtr EngineFacade::AddSlopeConstraint(const RefCountPtr& line, const SymScalar& slope, bool& added)
{
    added = false;
    gobject* object = LiveObject(line);
    if (!object)
        return RefCountPtr();
    const s_vector direction = s_vector(ZRReal(1), slope.Value()).unit();
    return AddValueEdge(new SymDirection(object, slope, direction), added, true);
}

RefCountPtr EngineFacade::AddCoordinatesConstraint(const RefCountPtr& point, const SymScalar& x,
                                                   const SymScalar& y, bool& added)
{
    added = false;
    gobject* object = LiveObject(point);
    if (!object)
        return RefCountPtr();
    // The point takes the coordinates' numbers before the solver sees it.
    return AddValueEdge(new SymCoordinates(object, SymVector(x, y)), added, true,
                        [](gobject& edge_object) { edge_object.refresh_numeric_value(); });
}

RefCountPtr EngineFacade::AddVectorDifferenceConstraint(const RefCountPtr& a, const RefCountPtr& b,
                                                        const SymScalar& x, const SymScalar& y, bool& added)
{
    added = false;
    gobject* first = LiveObject(a);
    gobject* second = LiveObject(b);
    if (!first || !second)
        return RefCountPtr();
    return AddValueEdge(new SymVectorDifference(first, second, SymVector(x, y)), added, true);
}

RefCountPtr EngineFacade::AddCountConstraint(const RefCountPtr& object, const SymScalar& value, bool& added)
{
    added = false;
    gobject* counted = LiveObject(object);
    if (!counted)
        return RefCountPtr();
    // The caller learns whether the graph took the edge: a second count on
    // the same object is refused like every other duplicate.
    return AddValueEdge(new SymCount(counted, value), added, true);
}

SymScalar EngineFacade::SubstitutePlaceholders(const SymScalar& equation,
                                               const EquationVariables& placeholders)
{
    SymScalar substituted = equation.Substitute(SymScalar(L"x", ZRReal(0)), placeholders.X(), 0)
                                .Substitute(SymScalar(L"y", ZRReal(0)), placeholders.Y(), 0);
    substituted.ResolveNode();
    return substituted;
}

bool EngineFacade::ReadLine(const SymScalar& equation, SymLine& line) const
{
    const EquationVariables placeholders(formula_context.get());
    return placeholders.LineFromEquation(SubstitutePlaceholders(equation, placeholders), line);
}

bool EngineFacade::ReadCircle(const SymScalar& equation, SymCircle& circle) const
{
    const EquationVariables placeholders(formula_context.get());
    return placeholders.CircleFromEquation(SubstitutePlaceholders(equation, placeholders), circle);
}

bool EngineFacade::ReadConic(const SymScalar& equation, SymEllipse& conic) const
{
    const EquationVariables placeholders(formula_context.get());
    return placeholders.ConicFromEquation(SubstitutePlaceholders(equation, placeholders), conic);
}

bool EngineFacade::IsLineEquation(const SymScalar& equation) const
{
    SymLine line;
    return ReadLine(equation, line);
}

bool EngineFacade::IsCircleEquation(const SymScalar& equation) const
{
    SymCircle circle{SymVector(), SymScalar()};
    return ReadCircle(equation, circle);
}

bool EngineFacade::IsConicEquation(const SymScalar& equation) const
{
    SymEllipse conic = SymEllipse::ConstructEmpty(formula_context.get());
    return ReadConic(equation, conic);
}

RefCountPtr EngineFacade::AddLineEquationConstraint(const RefCountPtr& line, const SymScalar& equation,
                                                    bool& added, bool axis)
{
    added = false;
    gobject* object = LiveObject(line);
    SymLine read;
    if (!object || object->kind_code() != graph_kind::gline || !ReadLine(equation, read))
        return RefCountPtr();
    return AddValueEdge(new SymLineEquation(object, read, equation, axis), added, true,
                        [](gobject& edge_object) { edge_object.refresh_numeric_value(); });
}

RefCountPtr EngineFacade::AddCircleEquationConstraint(const RefCountPtr& circle, const SymScalar& equation,
                                                      bool& added)
{
    added = false;
    gobject* object = LiveObject(circle);
    SymCircle read{SymVector(), SymScalar()};
    const int32_t kind = object ? object->kind_code() : 0;
    if ((kind != graph_kind::gcircle && kind != graph_kind::gbasic_circle) || !ReadCircle(equation, read))
        return RefCountPtr();
    return AddValueEdge(new SymCircleEquation(object, read, equation), added, true);
}

RefCountPtr EngineFacade::AddConicEquationConstraint(const RefCountPtr& conic, const SymScalar& equation,
                                                     bool& added)
{
    added = false;
    gobject* object = LiveObject(conic);
    SymEllipse read = SymEllipse::ConstructEmpty(formula_context.get());
    const int32_t kind = object ? object->kind_code() : 0;
    if ((kind != graph_kind::gellipse && kind != graph_kind::gcentral_conic) || !ReadConic(equation, read))
        return RefCountPtr();
    return AddValueEdge(new SymEllipseEquation(object, read, equation), added, true);
}

RefCountPtr EngineFacade::AddFunctionEquationConstraint(const RefCountPtr& curve, const SymScalar& expression,
                                                        const SymScalar& variable, bool& added)
{
    added = false;
    gobject* object = LiveObject(curve);
    if (!object)
        return RefCountPtr();
    SymScalar definition = expression;
    definition.ResolveNode();
    definition.Reevaluate();
    SymScalar own_variable = variable;
    // A function graph is written in x, a polar function in t; the curve
    // takes the expression at once, so that it is drawn by it even before
    // the figure is resolved.
    if (object->kind_code() == FunctionGraphKind)
    {
        const EquationVariables placeholders(formula_context.get());
        definition = Renamed(definition, L"x", placeholders.X());
        own_variable = Renamed(own_variable, L"x", placeholders.X());
        Variables().ConsolidateNames(definition);
        Variables().ConsolidateNames(own_variable);
        if (auto* function = dynamic_cast<SymGFunction*>(object))
        {
            function->SetExpressionAndVariable(own_variable, definition);
            function->ZeroParametersToOne();
        }
    }
    else if (object->kind_code() == PolarFunctionKind)
    {
        definition = Renamed(definition, L"t", ParameterPlaceholder());
        own_variable = Renamed(own_variable, L"t", ParameterPlaceholder());
        Variables().ConsolidateNames(definition);
        Variables().ConsolidateNames(own_variable);
        if (auto* polar = dynamic_cast<SymGPolarFunction*>(object))
        {
            polar->SetExpression(definition, own_variable, polar->InDegrees());
            polar->ZeroParametersToOne();
        }
    }
    return AddValueEdge(new SymFunctionEquation(object, definition, own_variable), added, true);
}

RefCountPtr EngineFacade::AddParametricEquationsConstraint(const RefCountPtr& curve, const SymScalar& x,
                                                           const SymScalar& y, const SymScalar& parameter,
                                                           bool& added)
{
    added = false;
    gobject* object = LiveObject(curve);
    if (!object)
        return RefCountPtr();
    const SymScalar t = ParameterPlaceholder();
    SymScalar own_parameter = Renamed(parameter, L"t", t);
    SymScalar own_x = Renamed(x, L"t", t);
    SymScalar own_y = Renamed(y, L"t", t);
    VariableEngine& names = Variables();
    names.ConsolidateNames(own_parameter);
    names.ConsolidateNames(own_x);
    names.ConsolidateNames(own_y);
    own_x.ResolveNode();
    own_y.ResolveNode();
    if (auto* drawn = dynamic_cast<SymGDraggableParametricCurve*>(object))
    {
        drawn->SetCurve(own_x, own_y, own_parameter);
        drawn->ZeroParametersToOne();
    }
    return AddValueEdge(new SymParametricEquations(object, own_x, own_y, own_parameter), added, true);
}

RefCountPtr EngineFacade::AddPerpendicularConstraint(const RefCountPtr& first, const RefCountPtr& second,
                                                     bool& added)
{
    added = false;
    gobject* a = LiveObject(first);
    gobject* b = LiveObject(second);
    if (!a || !b)
        return RefCountPtr();
    const SymScalar right = SymScalarDivide(SymScalar::Pi(), SymScalar(2));
    const RefCountPtr h(new SymAngle(a, b, FlaggedSymScalar(right, 0)));
    EndDragPhase();
    added = engine.add_object_if_new(as_gobject(h), true);
    return h;
}

RefCountPtr EngineFacade::AddParallelConstraint(const RefCountPtr& first, const RefCountPtr& second,
                                                bool& added)
{
    added = false;
    gobject* a = LiveObject(first);
    gobject* b = LiveObject(second);
    if (!a || !b)
        return RefCountPtr();
    const RefCountPtr h(new SymAngle(a, b, FlaggedSymScalar(SymScalar(0), 0)));
    EndDragPhase();
    added = engine.add_object_if_new(as_gobject(h), true);
    return h;
}

RefCountPtr EngineFacade::AddIncidence(const RefCountPtr& point, const RefCountPtr& object, bool& added)
{
    EndDragPhase();
    added = false;
    gobject* p = LiveObject(point);
    gobject* carrier = LiveObject(object);
    if (!p || !carrier || p == carrier || carries_point(*carrier, p))
        return RefCountPtr();
    const int32_t kind = carrier->kind_code();
    if (kind == graph_kind::gpoint)
    {
        if (p->kind_code() == graph_kind::gpoint)
            return RefCountPtr();
        return AddIncidence(object, point, added);
    }
    if (kind == LocusKind && carrier->is_joined_by(graph_kind::gdependency, p))
        return RefCountPtr();
    const bool curve = IsCurveKind(kind);
    const RefCountPtr h(curve ? static_cast<gobject*>(new gon_curve(p, carrier, CurveIncidenceCode))
                              : new SymIncidence(p, carrier));
    added = engine.add_object_if_new(as_gobject(h), true);
    if (added && !curve)
        engine.place_by_incidence(static_cast<edge*>(as_gobject(h)));
    return h;
}

RefCountPtr EngineFacade::AddTangency(const RefCountPtr& a, const RefCountPtr& b, bool& added)
{
    EndDragPhase();
    added = false;
    gobject* first = LiveObject(a);
    gobject* second = LiveObject(b);
    if (!first || !second)
        return RefCountPtr();
    const int32_t kind = second->kind_code();
    const bool conic = kind == graph_kind::gellipse || kind == graph_kind::gcentral_conic;
    const RefCountPtr h(conic ? static_cast<gobject*>(new gellipse_tangency(first, second))
                              : new SymTangency(first, second));
    added = engine.add_object_if_new(as_gobject(h), true);
    return h;
}

RefCountPtr EngineFacade::AddCongruence(const RefCountPtr& first_segment, const RefCountPtr& second_segment)
{
    EndDragPhase();
    auto* first = dynamic_cast<gsegment*>(LiveObject(first_segment));
    auto* second = dynamic_cast<gsegment*>(LiveObject(second_segment));
    if (!first || !second || first == second)
        return RefCountPtr();
    gobject* apex = first->common_end_point(*second);
    const RefCountPtr h(
        apex ? static_cast<gobject*>(new SymGCongruence3(formula_context.get(), first, second, apex))
             : new SymGCongruence4(formula_context.get(), first, second));
    const bool added = engine.add_object_if_new(as_gobject(h), true);
    if (added)
        engine.number_congruence_classes();
    return IfAdded(h, added);
}

RefCountPtr EngineFacade::AddDistanceConstraintIfNew(const RefCountPtr& a, const RefCountPtr& b,
                                                     const SymScalar& value)
{
    return IfNew([&](bool& added) { return AddDistanceConstraint(a, b, value, added); });
}

RefCountPtr EngineFacade::AddAngleConstraintIfNew(const RefCountPtr& a, const RefCountPtr& b,
                                                  const SymScalar& value, int32_t sign_a, int32_t sign_b,
                                                  bool degrees)
{
    return IfNew([&](bool& added)
                 { return AddAngleConstraint(a, b, value, added, sign_a, sign_b, degrees); });
}

RefCountPtr EngineFacade::AddRadiusConstraintIfNew(const RefCountPtr& circle, const SymScalar& value)
{
    return IfNew([&](bool& added) { return AddRadiusConstraint(circle, value, added); });
}

RefCountPtr EngineFacade::AddDirectionConstraintIfNew(const RefCountPtr& line, const SymScalar& value,
                                                      bool degrees)
{
    return IfNew([&](bool& added) { return AddDirectionConstraint(line, value, added, degrees); });
}

RefCountPtr EngineFacade::AddSlopeConstraintIfNew(const RefCountPtr& line, const SymScalar& slope)
{
    return IfNew([&](bool& added) { return AddSlopeConstraint(line, slope, added); });
}

RefCountPtr EngineFacade::AddCoordinatesConstraintIfNew(const RefCountPtr& point, const SymScalar& x,
                                                        const SymScalar& y)
{
    return IfNew([&](bool& added) { return AddCoordinatesConstraint(point, x, y, added); });
}

RefCountPtr EngineFacade::AddVectorDifferenceConstraintIfNew(const RefCountPtr& a, const RefCountPtr& b,
                                                             const SymScalar& x, const SymScalar& y)
{
    return IfNew([&](bool& added) { return AddVectorDifferenceConstraint(a, b, x, y, added); });
}

RefCountPtr EngineFacade::AddIncidenceIfNew(const RefCountPtr& point, const RefCountPtr& object)
{
    return IfNew([&](bool& added) { return AddIncidence(point, object, added); });
}

RefCountPtr EngineFacade::AddTangencyIfNew(const RefCountPtr& a, const RefCountPtr& b)
{
    return IfNew([&](bool& added) { return AddTangency(a, b, added); });
}

bool EngineFacade::CanAddDistanceLikeConstraint(const RefCountPtr& a, const RefCountPtr& b) const
{
    return HasNoEdge(graph_ce_type::gdistance, a, b);
}

bool EngineFacade::CanAddAngleConstraint(const RefCountPtr& a, const RefCountPtr& b) const
{
    return HasNoEdge(graph_ce_type::gangle, a, b);
}

bool EngineFacade::CanAddRadiusConstraint(const RefCountPtr& object) const
{
    return HasNoEdge(graph_ce_type::gradius, object);
}

bool EngineFacade::CanAddDirectionConstraint(const RefCountPtr& object) const
{
    return HasNoEdge(graph_ce_type::gdirection, object);
}

bool EngineFacade::CanAddVectorDifferenceConstraint(const RefCountPtr& a, const RefCountPtr& b) const
{
    return HasNoEdge(graph_ce_type::gvector_difference, a, b);
}

bool EngineFacade::CanAddCoordinatesConstraint(const RefCountPtr& object) const
{
    return HasNoEdge(graph_ce_type::gcoordinates, object);
}

bool EngineFacade::CanAddEquationConstraint(const RefCountPtr& object) const
{
    return HasNoEdge(graph_ce_type::gline_equation, object);
}

bool EngineFacade::CanAddDistanceConstraint(const RefCountPtr& a, const RefCountPtr& b) const
{
    gobject* first = LiveObject(a);
    gobject* second = LiveObject(b);
    if (!first || !second)
        return false;
    const RefCountPtr trial(new SymDistance(first, second, SymScalar(0), true));
    return engine.can_add(as_gobject(trial));
}

bool EngineFacade::SetConstraintValue(const RefCountPtr& h, SymScalar value)
{
    gobject* object = LiveObject(h);
    auto* valued = dynamic_cast<QuantitativeSymEdge*>(object);
    if (!valued || !HasSettableValue(object->kind_code()))
        return false;
    EnsureExactValues();
    int32_t sign_class = SignUnknown;
    const int32_t kind = object->kind_code();
    if (kind == graph_kind::gdistance)
    {
        const auto* ends = static_cast<edge*>(object);
        if (ends->first()->kind_code() == graph_kind::gpoint && ends->second() &&
            ends->second()->kind_code() == graph_kind::gpoint)
            sign_class = SignNonNegative;
    }
    else if (kind == graph_kind::gangle)
        sign_class = SignStronglyNonNegative;
    // The next solve makes the plan again, and may go on from the last pass
    // where that plan is the pass's: the steps in front of the first one
    // that reads a value read no constraint's.
    if (kind != graph_kind::ganimation && kind != graph_kind::gproportionalpoint)
        numbers_typed = true;
    SetSignClass(value, sign_class);
    valued->SetValue(value);
    if (HoldsConstant(value))
    {
        valued->SetNumericValue(value.Value());
        SetSignClass(valued->Value(), sign_class);
    }
    object->refresh_numeric_value();
    // The points running along a path and the proportional points hold their
    // values in the document's variables: their binding follows the value.
    if (kind == graph_kind::ganimation || kind == graph_kind::gproportionalpoint)
        BindValues(*object);
    FlagValuesChanged();
    return true;
}

bool EngineFacade::SetVectorConstraintValue(const RefCountPtr& h, const SymVector& value)
{
    gobject* object = LiveObject(h);
    auto* vector_edge = dynamic_cast<VectorSymEdge*>(object);
    const int32_t kind = object ? object->kind_code() : 0;
    if (!vector_edge || (kind != graph_kind::gvector_difference && kind != graph_kind::gcoordinates))
        return false;
    EnsureExactValues();
    // A constant component is the new number at once; a component with
    // variables keeps the drawn number until the variables are solved.
    std::vector<ZRReal> numbers{vector_edge->NumericComponent(0), vector_edge->NumericComponent(1)};
    for (int32_t i = 0; i < 2; ++i)
    {
        const SymScalar component = value.Component(i);
        vector_edge->SetComponent(i, component);
        if (HoldsConstant(component))
            numbers[static_cast<size_t>(i)] = component.Value();
    }
    vector_edge->SetNumericValues(numbers);
    object->refresh_numeric_value();
    // The points running along a path and the proportional points hold their
    // values in the document's variables: their binding follows the value.
    if (kind == graph_kind::ganimation || kind == graph_kind::gproportionalpoint)
        BindValues(*object);
    FlagValuesChanged();
    return true;
}

bool EngineFacade::SetTransformationAmount(const RefCountPtr& h, const SymScalar& value)
{
    gobject* object = LiveObject(h);
    auto* transform = dynamic_cast<SymGCentralTransform*>(object);
    const int32_t kind = object ? object->kind_code() : 0;
    if (!transform || (kind != graph_kind::grotation && kind != graph_kind::gdilatation))
        return false;
    EnsureExactValues();
    const ZRReal drawn = transform->NumericValue();
    // The binding of the old amount goes first, so that its variables no
    // longer pull the transformation back.
    transform->SetValue(SymScalar(0));
    BindValues(*object);
    UpdateVariables(true);
    transform->SetValue(value);
    transform->SetNumericValue(HoldsConstant(value) ? value.Value() : drawn);
    transform->update_exact_transform();
    BindValues(*object);
    // A new amount in variables starts where the drawing stands.
    if (transform->HasExpressionVertex())
        transform->PushInitialValue(Variables(), drawn);
    variables_changed = true;
    UpdateVariables(false);
    ResolveConstraints(false);
    return true;
}
