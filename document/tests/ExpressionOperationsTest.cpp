// The operations that put named expressions, formula annotations and
// equations on the drawing, and that set the values of equation constraints.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "document/core/tqDocParts.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/expressions/tqExpressionDependencies.h"
#include "document/items/expressions/tqExpressionResults.h"
#include "document/items/tqParametricCurve.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ExpressionTestSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/engine/SymGPolarFunction.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{
std::set<wxString> VariableNames(const SymScalar& expression)
{
    std::set<wxString> names;
    for (const SymScalar& variable : ExpressionVariables(SymExpression(expression)))
        names.insert(VariableText(variable));
    return names;
}

wxString Subscripted(const wchar_t* base, const wchar_t* index)
{
    return wxString(ZRName::FromParts(base, index).Text());
}

std::set<wxString> Coefficients(const wchar_t* letters, const wchar_t* index)
{
    std::set<wxString> names{"X", "Y"};
    for (const wchar_t* letter = letters; *letter != 0; ++letter)
        names.insert(Subscripted(std::wstring(1, *letter).c_str(), index));
    return names;
}

class ExpressionOperations : public EditOperations
{
protected:
    // A named expression of the text, placed at the origin.
    std::shared_ptr<tqExpression> Named(const wchar_t* name, const wchar_t* text)
    {
        tqResultDisplayOptions options;
        options.SetRequestedName(ZRName::FromText(name));
        return document->AddExpression(0, 0, Layout(text), 0, nullptr, &options, false).lock();
    }

    tqItemPtr Circle()
    {
        const tqItemPtr a = Point(0, 0);
        const tqItemPtr b = Point(2, 0);
        return document->AddCircle(a, b).lock();
    }

    tqValueObjectPtr Value(const std::wstring& text) { return tqValueObjectPtr(Parsed(text), 0); }

    // A new Cartesian function graph of the expression in x.
    tqItemPtr Function(const std::wstring& text)
    {
        const SymScalar x(L"X", ZRReal(0));
        return document->AddFunction(x, ScalarIn(Parsed(text)), x, 0, ZRReal(0), ZRReal(0)).lock();
    }

    TextLayoutScope layouts;
};

TEST_F(ExpressionOperations, EachAddExpressionMakesANewNamedItem)
{
    const auto first = document->AddExpression(1, 2, Layout(L"x+1"), 0, nullptr, nullptr, false).lock();
    const auto second = document->AddExpression(1, 2, Layout(L"x+1"), 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->GetResultName().empty());
    EXPECT_NE(first->GetResultName(), second->GetResultName());
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Expression", "Add Expression"}));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ExpressionOperations, AnExpressionWithAKnownResultShowsItAtOnce)
{
    tqResultDisplayOptions options;
    options.SetRequestedName(ZRName::FromText(L"q"));
    const SymExpression exact = Parsed(L"7/2");
    const auto expression = document->AddExpression(0, 0, Layout(L"7/2"), 0, &exact, &options, false).lock();
    ASSERT_TRUE(expression);
    EXPECT_EQ(expression->GetResultName(), "q");
    const tqResult result = expression->GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.GetExpression().GetExpression(0).Print(15), exact.Print(15));
}

TEST_F(ExpressionOperations, DegreesAreReadAsRadians)
{
    const auto expression =
        document->AddExpression(0, 0, Layout(L"sin(a)"), 0, nullptr, nullptr, true).lock();
    ASSERT_TRUE(expression);
    const SymScalar plain = ScalarIn(Parsed(L"sin(a)"));
    EXPECT_EQ(expression->GetDefinition().Print(15), plain.DegreeTrigsToRadianTrigs().AsString(15));
}

TEST_F(ExpressionOperations, AnAnnotationExpressionIsAddedInItsOwnStep)
{
    const auto annotation = document->AddAnnotationExpression(3, 4, Layout(L"a=b")).lock();
    ASSERT_TRUE(annotation);
    EXPECT_EQ(annotation->GetLabelText(), "a=b");
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Annotation Expression"}));
}

TEST_F(ExpressionOperations, CoefficientNamesMoveOnWhenTaken)
{
    const SymScalar conic = document->BuildEquationTemplate(3);
    EXPECT_TRUE(IsEquationExpression(SymExpression(conic)));
    EXPECT_EQ(VariableNames(conic), Coefficients(L"abcdef", L"0"));
    // Built again before use: the same names.
    EXPECT_EQ(VariableNames(document->BuildEquationTemplate(3)), Coefficients(L"abcdef", L"0"));
    document->GetEngine()->SetVariables({SymScalar(ZRName::FromParts(L"a", L"0"), ZRReal(1))});
    EXPECT_EQ(VariableNames(document->BuildEquationTemplate(3)), Coefficients(L"abcdef", L"1"));
    EXPECT_EQ(VariableNames(document->BuildEquationTemplate(1)), Coefficients(L"def", L"0"));
    EXPECT_TRUE(document->BuildEquationTemplate(4).IsZero());
}

TEST_F(ExpressionOperations, LineTemplateFollowsTheLineStyle)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    tqDisplayProperties* line = MutableCategoryDefaultEntry(DC_LINE);
    ASSERT_NE(line, nullptr);
    line->SetLineEquationStyle(1);
    const SymScalar slopeIntercept = document->BuildEquationTemplate(2);
    line->SetLineEquationStyle(0);
    const SymScalar homogeneous = document->BuildEquationTemplate(2);

    EXPECT_EQ(VariableNames(slopeIntercept), Coefficients(L"mb", L"0"));
    const SymScalar m0(ZRName::FromParts(L"m", L"0"), ZRReal(0));
    const SymScalar b0(ZRName::FromParts(L"b", L"0"), ZRReal(0));
    const SymScalar x(L"X", ZRReal(0));
    const SymScalar y(L"Y", ZRReal(0));
    EXPECT_EQ(slopeIntercept.AsString(15), MakeEquation(y, m0 * x + b0).AsString(15));
    EXPECT_EQ(VariableNames(homogeneous), Coefficients(L"ABC", L"0"));
}

TEST_F(ExpressionOperations, ASecondImplicitEquationConstraintReturnsTheFirst)
{
    const tqItemPtr circle = Circle();
    ASSERT_TRUE(circle);
    const tqValueObjectPtr equation(SymExpression(document->BuildEquationTemplate(1)), 0);
    const auto first = document->AddEquationConstraint(circle, 1, equation).lock();
    ASSERT_TRUE(first);
    const size_t entries = Entries().size();
    const auto second = document->AddEquationConstraint(circle, 1, Value(L"X^2+Y^2-9=0")).lock();
    EXPECT_EQ(second, first);
    EXPECT_EQ(Entries().size(), entries);
    // Only the implicit form is imposed; a plain point is no curve.
    EXPECT_TRUE(document->AddEquationConstraint(circle, 0, equation).expired());
    EXPECT_TRUE(document->AddEquationConstraint(Point(5, 5), 1, equation).expired());
}

TEST_F(ExpressionOperations, AnEquationMeasureIsFoundAgain)
{
    const tqItemPtr circle = Circle();
    const auto measure = document->AddEquationMeasure(circle, 1, 0, nullptr, nullptr, 0, false).lock();
    ASSERT_TRUE(measure);
    EXPECT_EQ(document->AddEquationMeasure(circle, 1, 0, nullptr, nullptr, 0, false).lock(), measure);
    const auto parametric = document->AddEquationMeasure(circle, 0, 0, nullptr, nullptr, 0, false).lock();
    ASSERT_TRUE(parametric);
    EXPECT_NE(parametric, measure);
    // Asked for as a constraint, the measure of the same equation is found.
    EXPECT_EQ(document->AddEquationConstraint(circle, 1, Value(L"X^2+Y^2-4=0")).lock(), measure);
}

TEST_F(ExpressionOperations, FunctionEquationConstraintStoresTheFunctionVariable)
{
    const tqItemPtr function = Function(L"X");
    const auto constraint = document->AddFunctionEquationConstraint(function, Value(L"x^2"), 0).lock();
    ASSERT_TRUE(constraint);
    EXPECT_EQ(constraint->GetValueText(), wxString(Parsed(L"X^2").Print(15)));
    EXPECT_EQ(constraint->GetEquationLeftSide(), "Y");
    tqItemWeakPtr found;
    EXPECT_TRUE(document->FindConstraintForFunction(function, found));
    EXPECT_EQ(found.lock(), std::static_pointer_cast<tqItem>(constraint));
    EXPECT_FALSE(document->FindConstraintForFunction(Function(L"X+2"), found));
    EXPECT_TRUE(found.expired());
    // A value of the wrong type makes nothing.
    EXPECT_TRUE(document->AddFunctionEquationConstraint(function, Value(L"(1, 2)"), 0).expired());
}

TEST_F(ExpressionOperations, SettingALineEquationOnACircleChangesNothing)
{
    const tqItemPtr circle = Circle();
    const auto constraint = std::dynamic_pointer_cast<tqEquationConstraint>(
        document->AddEquationConstraint(circle, 1, Value(L"X^2+Y^2-4=0")).lock());
    ASSERT_TRUE(constraint);
    const RefCountPtr edge = constraint->GetEngineObject();
    const size_t entries = Entries().size();
    EXPECT_FALSE(document->SetEquationConstraintValue(constraint, Value(L"X+Y=1"), false));
    EXPECT_EQ(constraint->GetEngineObject().Get(), edge.Get());
    EXPECT_EQ(Entries().size(), entries);
    // The same equation again changes nothing either: as shown, or typed
    // however it is spaced or its terms ordered.
    std::vector<tqValueObjectPtr> same{constraint->GetResult().GetExpression()};
    for (const wchar_t* text : {L"X^2+Y^2-4=0", L"X^2 + Y^2 - 4 = 0", L"Y^2+X^2-4=0", L"-4+X^2+Y^2=0"})
        same.push_back(Value(text));
    for (const tqValueObjectPtr& value : same)
    {
        SCOPED_TRACE(value.GetExpression(0).Print(15));
        EXPECT_FALSE(document->SetEquationConstraintValue(constraint, value, false));
        EXPECT_EQ(constraint->GetEngineObject().Get(), edge.Get());
        EXPECT_EQ(Entries().size(), entries);
    }
}

TEST_F(ExpressionOperations, ANewCircleEquationReplacesTheConstraint)
{
    const tqItemPtr circle = Circle();
    const auto constraint = std::dynamic_pointer_cast<tqEquationConstraint>(
        document->AddEquationConstraint(circle, 1, Value(L"X^2+Y^2-4=0")).lock());
    ASSERT_TRUE(constraint);
    const RefCountPtr old = constraint->GetEngineObject();
    EXPECT_TRUE(document->SetEquationConstraintValue(constraint, Value(L"X^2+Y^2-9=0"), false));
    EXPECT_NE(constraint->GetEngineObject().Get(), old.Get());
    EXPECT_EQ(document->FindItemForGObject(constraint->GetEngineObject(), false).lock(),
              std::static_pointer_cast<tqItem>(constraint));
    EXPECT_TRUE(document->FindItemForGObject(old, false).expired());
    EXPECT_EQ(Entries().back(), "Set Equation Constraint Value");
}

TEST_F(ExpressionOperations, ANewFunctionDefinitionReplacesTheConstraint)
{
    const tqItemPtr function = Function(L"X");
    const auto constraint = document->AddFunctionEquationConstraint(function, Value(L"x^2"), 0).lock();
    ASSERT_TRUE(constraint);
    const RefCountPtr old = constraint->GetEngineObject();
    EXPECT_FALSE(document->SetFunctionEquationConstraintValue(constraint, Value(L"(1, 2)"), 0, false));
    EXPECT_EQ(constraint->GetEngineObject().Get(), old.Get());
    EXPECT_TRUE(document->SetFunctionEquationConstraintValue(constraint, Value(L"x^3"), 0, false));
    EXPECT_NE(constraint->GetEngineObject().Get(), old.Get());
    EXPECT_EQ(Entries().back(), "Set Function Equation Constraint Value");
}

// Typing a function's definition again, as shown (in X or T) or as first
// typed (in x or t), changes nothing and records no step.
struct SameDefinitionCase
{
    const char* what;
    int kind;
    const wchar_t* curve;
    const wchar_t* typed;
    std::vector<const wchar_t*> again;
};

class FunctionDefinitionTypedAgain : public ExpressionOperations,
                                     public ::testing::WithParamInterface<SameDefinitionCase>
{
};

TEST_P(FunctionDefinitionTypedAgain, RecordsNothing)
{
    const SameDefinitionCase& c = GetParam();
    const SymScalar own(c.kind == 1 ? L"T" : L"X", ZRReal(0));
    const tqItemPtr function =
        document->AddFunction(own, ScalarIn(Parsed(c.curve)), own, c.kind, ZRReal(0), ZRReal(6)).lock();
    ASSERT_TRUE(function);
    const auto constraint = document->AddFunctionEquationConstraint(function, Value(c.typed), c.kind).lock();
    ASSERT_TRUE(constraint);
    const RefCountPtr edge = constraint->GetEngineObject();
    const size_t entries = Entries().size();
    std::vector<tqValueObjectPtr> same{constraint->GetResult().GetExpression()};
    for (const wchar_t* text : c.again)
        same.push_back(Value(text));
    for (const tqValueObjectPtr& value : same)
    {
        SCOPED_TRACE(value.GetExpression(0).Print(15));
        EXPECT_FALSE(document->SetFunctionEquationConstraintValue(constraint, value, c.kind, false));
        EXPECT_EQ(constraint->GetEngineObject().Get(), edge.Get());
        EXPECT_EQ(Entries().size(), entries);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FunctionDefinitionTypedAgain,
    ::testing::Values(SameDefinitionCase{"Cartesian", 0, L"X", L"x^2+1", {L"x^2+1", L"X^2+1", L"1+x^2"}},
                      SameDefinitionCase{"polar", 1, L"1", L"1+cos(t)", {L"1+cos(t)", L"cos(T)+1"}}),
    [](const ::testing::TestParamInfo<SameDefinitionCase>& info) { return std::string(info.param.what); });

TEST_F(ExpressionOperations, TheCurvePartsShareOneNodePerName)
{
    // Each part is parsed on its own and names K, which the document does
    // not know: the curve must still be one K and one T throughout.
    const auto curve = std::dynamic_pointer_cast<tqFunction>(
        document
            ->AddFunction(ScalarIn(Parsed(L"cos(T)*K")), ScalarIn(Parsed(L"sin(T)*K")),
                          ScalarIn(Parsed(L"T")), 2, ZRReal(0), ZRReal(3))
            .lock());
    ASSERT_TRUE(curve);
    const auto* drawn =
        dynamic_cast<const SymGAbstractParametricCurve*>(gobject_ptr_object(curve->GetEngineObject()));
    ASSERT_NE(drawn, nullptr);
    OrderedSymScalarList names;
    drawn->XExpression().CollectVariablesExcept(names, drawn->ParameterVariable());
    SymScalar k;
    ASSERT_TRUE(names.PopFront(k));
    SymScalar(k).SetValue(ZRReal(2));
    const s_point start = drawn->numeric_point_at(ZRReal(0));
    const s_point quarter = drawn->numeric_point_at(ZRReal(M_PI / 2));
    EXPECT_NEAR(start.x.Value(), 2, 1e-9);
    EXPECT_NEAR(start.y.Value(), 0, 1e-9);
    EXPECT_NEAR(quarter.x.Value(), 0, 1e-9);
    EXPECT_NEAR(quarter.y.Value(), 2, 1e-9);
}
} // namespace

namespace
{
TEST_F(ExpressionOperations, ExpressionsFunctionsAndEquationsEndToEnd)
{
    // Added out of order: the recalculation orders them.
    const auto c = Named(L"c", L"b*a");
    const auto b = Named(L"b", L"a+1");
    const auto a = Named(L"a", L"2");
    ASSERT_TRUE(a && b && c);
    const auto shown = document->AddAnnotationExpression(5, 5, Layout(L"c")).lock();
    ASSERT_TRUE(shown);
    const tqItemPtr function = Function(L"X^2");
    ASSERT_TRUE(document->AddFunctionEquationConstraint(function, Value(L"x^2"), 0).lock());
    const auto measure = std::dynamic_pointer_cast<tqEquationMeasure>(
        document->AddEquationMeasure(Circle(), 1, 0, nullptr, nullptr, 0, false).lock());
    ASSERT_TRUE(measure);

    tqExpression::DependencyGraph graph;
    graph.Build(document.Get());
    std::vector<std::weak_ptr<tqExpression>> order;
    graph.GetEvaluationOrder(order);
    std::vector<wxString> names;
    for (const auto& expression : order)
        if (const auto held = expression.lock())
            names.push_back(held->GetResultName());
    EXPECT_EQ(names, (std::vector<wxString>{"a", "b", "c"}));

    document->UpdateSymbolicResults(true);
    EXPECT_EQ(ExpressionFigure::InputText(*c), L"6");
    EXPECT_TRUE(measure->SymbolicResult().Evaluation().HasInput());

    ASSERT_TRUE(document->SetItemAnnotation(a, Layout(L"3"), true));
    document->UpdateSymbolicResults(true);
    EXPECT_EQ(ExpressionFigure::InputText(*b), L"4");
    EXPECT_EQ(ExpressionFigure::InputText(*c), L"12");
    for (const auto& expression : {a, b, c})
        EXPECT_FALSE(expression->IsCircularReference());
}
} // namespace

namespace
{
TEST_F(ExpressionOperations, RemovingAFunctionEquationConstraintRemovesItsFunction)
{
    const tqItemPtr function = Function(L"X");
    const auto constraint = document->AddFunctionEquationConstraint(function, Value(L"x^2"), 0).lock();
    ASSERT_TRUE(constraint);
    const tqItemPtr other = Function(L"X+1");
    Select({constraint});
    document->RemoveSelectedItems();
    EXPECT_FALSE(document->GetItemSet()->FindShared(*function));
    EXPECT_FALSE(document->GetItemSet()->FindShared(*constraint));
    EXPECT_TRUE(document->GetItemSet()->FindShared(*other));
}
} // namespace

namespace
{
// The parameter range of a function's engine curve.
std::pair<double, double> CurveRange(const tqItemPtr& function)
{
    const auto* curve =
        dynamic_cast<const SymGAbstractParametricCurve*>(gobject_ptr_object(function->GetEngineObject()));
    if (curve == nullptr)
        return {-1, -1};
    return {curve->LowerEnd().Value(), curve->UpperEnd().Value()};
}

TEST_F(ExpressionOperations, ACartesianFunctionHasADomainOnlyBetweenDifferentEnds)
{
    const SymScalar x(L"X", ZRReal(0));
    const tqItemPtr whole =
        document->AddFunction(x, ScalarIn(Parsed(L"X^2")), x, 0, ZRReal(0), ZRReal(0)).lock();
    const tqItemPtr part =
        document->AddFunction(x, ScalarIn(Parsed(L"X^2")), x, 0, ZRReal(0), ZRReal(0.5)).lock();
    ASSERT_TRUE(whole && part);
    EXPECT_NE(whole, part);
    // Equal ends stand for no domain: the graph spans the visible range.
    EXPECT_EQ(CurveRange(whole), (std::pair<double, double>{0, 0}));
    EXPECT_EQ(CurveRange(part), (std::pair<double, double>{0, 0.5}));
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Function", "Add Function"}));
    EXPECT_TRUE(document->AddFunction(x, x, x, 3, ZRReal(0), ZRReal(1)).expired());
}

TEST_F(ExpressionOperations, APolarFunctionTakesTheAngleModeOfTheDocument)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    const SymScalar t(L"T", ZRReal(0));
    const auto polarIn = [&]
    {
        const tqItemPtr item =
            document->AddFunction(t, ScalarIn(Parsed(L"1+cos(T)")), t, 1, ZRReal(0), ZRReal(1)).lock();
        const auto* polar =
            item ? dynamic_cast<const SymGPolarFunction*>(gobject_ptr_object(item->GetEngineObject()))
                 : nullptr;
        return polar != nullptr && polar->InDegrees();
    };
    EXPECT_FALSE(polarIn());
    SetCurrentAngleMode(1);
    EXPECT_TRUE(polarIn());
    SetCurrentAngleMode(0);
}

TEST_F(ExpressionOperations, AParametricCurveIsMadeOverItsParameter)
{
    const SymScalar t(L"T", ZRReal(0));
    const auto curve = std::dynamic_pointer_cast<tqFunction>(document
                                                                 ->AddFunction(ScalarIn(Parsed(L"cos(T)")),
                                                                               ScalarIn(Parsed(L"sin(T)")), t,
                                                                               2, ZRReal(0), ZRReal(3))
                                                                 .lock());
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->GetFunctionType(), 2);
    EXPECT_EQ(CurveRange(curve), (std::pair<double, double>{0, 3}));
}
} // namespace

namespace
{
// A cycle keeps the values its expressions had through any number of
// recalculations, and once an edit breaks it they are evaluated again.
TEST_F(ExpressionOperations, ACycleKeepsItsValuesUntilItIsBroken)
{
    const auto p = Named(L"p", L"2");
    const auto q = Named(L"q", L"p+1");
    ASSERT_TRUE(p && q);
    document->UpdateSymbolicResults(true);
    ASSERT_EQ(ExpressionFigure::InputText(*q), L"3");

    ASSERT_TRUE(document->SetItemAnnotation(p, Layout(L"q+1"), true));
    for (int recalculation = 0; recalculation < 3; ++recalculation)
    {
        SCOPED_TRACE("recalculation " + std::to_string(recalculation));
        document->UpdateSymbolicResults(true);
        EXPECT_TRUE(p->IsCircularReference());
        EXPECT_TRUE(q->IsCircularReference());
        EXPECT_EQ(ExpressionFigure::InputText(*p), L"2");
        EXPECT_EQ(ExpressionFigure::InputText(*q), L"3");
    }

    ASSERT_TRUE(document->SetItemAnnotation(q, Layout(L"5"), true));
    document->UpdateSymbolicResults(true);
    EXPECT_FALSE(p->IsCircularReference());
    EXPECT_FALSE(q->IsCircularReference());
    EXPECT_EQ(ExpressionFigure::InputText(*q), L"5");
    EXPECT_EQ(ExpressionFigure::InputText(*p), L"6");
}
} // namespace
