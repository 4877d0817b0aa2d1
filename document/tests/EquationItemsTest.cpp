// Equation items: the shown equation of measures and constraints in both
// forms, the reading of equation edges, function-equation constraints and
// the consolidation of a typed definition's variables.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalarList.h"
#include "document/core/tqDocPointServices.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/tqAttachedItemBehavior.h"
#include "document/items/tqParametricCurve.h"
#include "document/tests/QuantityTestSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/values/SymVector.h"

#include <gtest/gtest.h>

namespace
{
// The function item of the kind over a function engine object.
template <class Function> std::shared_ptr<Function> ItemOver(const RefCountPtr& engineObject)
{
    return std::make_shared<Function>(engineObject, ZRReal(0), ZRReal(0));
}

std::wstring ShownText(tqEquation& equation)
{
    equation.RefreshEquation();
    return equation.GetShownResult().GetExpression().GetExpression(0).Print(15);
}

class EquationItems : public ::testing::Test, public QuantityFigure
{
protected:
    EquationItems()
    {
        centre = AddPoint(0, 0);
        through = AddPoint(2, 0);
        circle = AddCircle(centre, through);
    }

    tqEquationMeasureRecord MeasureRecord(int form, const SymExpression& exact)
    {
        tqEquationMeasureRecord record;
        record.manager = document->GetResultManager();
        record.handler = document->GetBackgroundHandler();
        record.parent = circle;
        record.form = form;
        record.exact = exact;
        return record;
    }

    // The circle's equation edge, made from the typed equation.
    RefCountPtr CircleEquationEdge(const std::wstring& equation)
    {
        bool added = false;
        const RefCountPtr edge =
            facade.AddCircleEquationConstraint(circle->GetEngineObject(), ScalarIn(Parsed(equation)), added);
        EXPECT_TRUE(added);
        return edge;
    }

    tqItemPtr centre, through, circle;
};

TEST_F(EquationItems, ImplicitMeasureShowsItsResultAsAnEquation)
{
    tqEquationMeasure plain(MeasureRecord(tqEquation::ImplicitForm, Parsed(L"x^2+y^2-4")));
    EXPECT_EQ(ShownText(plain), Parsed(L"x^2+y^2-4=0").Print(15));
    tqEquationMeasure equation(MeasureRecord(tqEquation::ImplicitForm, Parsed(L"x^2+y^2=4")));
    EXPECT_EQ(ShownText(equation), Parsed(L"x^2+y^2=4").Print(15));
    EXPECT_TRUE(plain.CanConvertToConstraint());
    EXPECT_FALSE(plain.IsDirty());
}

TEST_F(EquationItems, ParametricMeasureShowsXAndYEquations)
{
    tqEquationMeasure measure(MeasureRecord(tqEquation::ParametricForm, Parsed(L"(2+cos(s), sin(s))")));
    measure.RefreshEquation();
    SymScalar x;
    SymScalar y;
    ASSERT_TRUE(SplitPointExpression(measure.GetShownResult().GetExpression().GetExpression(0), x, y));
    EXPECT_EQ(x.AsString(15), ScalarIn(Parsed(L"X=2+cos(s)")).AsString(15));
    EXPECT_EQ(y.AsString(15), ScalarIn(Parsed(L"Y=sin(s)")).AsString(15));
    EXPECT_FALSE(measure.CanConvertToConstraint());

    // A component that is an equation already stays as it is.
    const SymScalar u1 = ScalarIn(Parsed(L"u=1"));
    tqEquationMeasure half(
        MeasureRecord(tqEquation::ParametricForm, SymExpression(SymVector(u1, SymScalar(2)))));
    half.RefreshEquation();
    ASSERT_TRUE(SplitPointExpression(half.GetShownResult().GetExpression().GetExpression(0), x, y));
    EXPECT_EQ(x.AsString(15), ScalarIn(Parsed(L"u=1")).AsString(15));
    EXPECT_EQ(y.AsString(15), ScalarIn(Parsed(L"Y=2")).AsString(15));
}

TEST_F(EquationItems, MeasureWithoutAValueShowsAnUnknownEquation)
{
    tqEquationMeasure measure(MeasureRecord(tqEquation::ImplicitForm, SymExpression()));
    EXPECT_EQ(ShownText(measure), MakeEquation(SymScalar(L"?", ZRReal(0)), SymScalar(0)).AsString(15));
    EXPECT_EQ(measure.GetResultAt(1).state, ResultStopped);
}

TEST_F(EquationItems, ImplicitMeasureOfACircleIsDerivedByTheEngine)
{
    tqEquationMeasure measure(MeasureRecord(tqEquation::ImplicitForm, SymExpression()));
    ASSERT_TRUE(measure.NeedsSymbolicUpdate());
    EXPECT_TRUE(measure.UpdateSymbolicResult(facade));
    const SymExpression input = measure.SymbolicResult().Evaluation().GetInput().GetExpression(0);
    ASSERT_FALSE(input.IsEmpty());
    EXPECT_TRUE(IsEquationExpression(input)) << Printed(input);
}

TEST_F(EquationItems, ConstraintReadsTheCircleEquationEdge)
{
    EXPECT_EQ(ClassifyCurveObject(circle), 1);
    const RefCountPtr edge = CircleEquationEdge(L"X^2+Y^2-4=0");
    tqEquationConstraint implicit(edge, circle, tqEquation::ImplicitForm, tqValueObjectPtr());
    EXPECT_EQ(implicit.GetEngineObject().Get(), edge.Get());
    EXPECT_TRUE(IsEquationExpression(implicit.GetResult().GetExpression().GetExpression(0)));
    EXPECT_TRUE(implicit.CanConvertToMeasurement());
    EXPECT_EQ(implicit.GetConstraintKind(), 2);

    tqEquationConstraint parametric(edge, circle, tqEquation::ParametricForm, tqValueObjectPtr());
    SymScalar x;
    SymScalar y;
    ASSERT_TRUE(SplitPointExpression(parametric.GetResult().GetExpression().GetExpression(0), x, y));
    EXPECT_NE(x.AsString(15).find(L"\u03b8"), std::wstring::npos) << x.AsString(15);
}

TEST_F(EquationItems, AnEngineObjectOfTheWrongKindChangesNothing)
{
    const RefCountPtr edge = CircleEquationEdge(L"X^2+Y^2-4=0");
    tqEquationConstraint constraint(edge, circle, tqEquation::ImplicitForm, tqValueObjectPtr());
    constraint.RefreshEquation();
    const std::wstring before = constraint.GetResult().GetExpression().GetExpression(0).Print(15);
    const RefCountPtr wrongKinds[] = {circle->GetEngineObject(), centre->GetEngineObject(), RefCountPtr()};
    for (const RefCountPtr& wrong : wrongKinds)
    {
        EXPECT_FALSE(constraint.SetEngineObject(wrong));
        EXPECT_EQ(constraint.GetEngineObject().Get(), edge.Get());
        EXPECT_EQ(constraint.GetResult().GetExpression().GetExpression(0).Print(15), before);
        EXPECT_FALSE(constraint.IsDirty());
    }

    const RefCountPtr function = facade.CreateFunction(ScalarIn(Parsed(L"x^2")), SymScalar(L"x", ZRReal(0)));
    const auto graph = ItemOver<tqCartesianFunction>(function);
    bool added = false;
    const RefCountPtr functionEdge = facade.AddFunctionEquationConstraint(function, ScalarIn(Parsed(L"x^2")),
                                                                          SymScalar(L"x", ZRReal(0)), added);
    ASSERT_TRUE(added);
    tqCartesianFunctionEquationConstraint cartesian(functionEdge, graph, tqValueObjectPtr(), 1);
    const std::wstring value = cartesian.GetValueText().ToStdWstring();
    EXPECT_FALSE(cartesian.SetEngineObject(edge));
    EXPECT_EQ(cartesian.GetEngineObject().Get(), functionEdge.Get());
    EXPECT_EQ(cartesian.GetValueText().ToStdWstring(), value);
}

TEST_F(EquationItems, PolarConstraintShowsRadiusEquation)
{
    const SymScalar angle(L"t", ZRReal(0));
    const RefCountPtr polar =
        facade.CreatePolarFunction(ScalarIn(Parsed(L"2*cos(t)")), angle, ZRReal(0), ZRReal(0));
    ASSERT_TRUE(polar);
    const auto graph = ItemOver<tqPolarFunction>(polar);
    bool added = false;
    const RefCountPtr edge =
        facade.AddFunctionEquationConstraint(polar, ScalarIn(Parsed(L"2*cos(t)")), angle, added);
    ASSERT_TRUE(added);
    const tqValueObjectPtr value(Parsed(L"2*cos(\u03b8)"), 0);
    tqPolarFunctionEquationConstraint constraint(edge, graph, value, tqEquation::ImplicitForm);
    EXPECT_EQ(ShownText(constraint), Parsed(L"r=2*cos(\u03b8)").Print(15));
    EXPECT_EQ(constraint.GetFunctionKind(), 1);
    EXPECT_FALSE(constraint.CanConvertToMeasurement());
    EXPECT_FALSE(constraint.CanConvertToConstraint());

    tqPolarFunctionEquationConstraint equation(edge, graph, tqValueObjectPtr(Parsed(L"r=1"), 0),
                                               tqEquation::ImplicitForm);
    EXPECT_EQ(ShownText(equation), Parsed(L"r=1").Print(15));
}

TEST_F(EquationItems, CartesianConstraintShowsYEquationAndLosesItsFunction)
{
    const SymScalar x(L"x", ZRReal(0));
    const RefCountPtr function = facade.CreateFunction(ScalarIn(Parsed(L"x^2")), x);
    auto graph = ItemOver<tqCartesianFunction>(function);
    bool added = false;
    const RefCountPtr edge =
        facade.AddFunctionEquationConstraint(function, ScalarIn(Parsed(L"x^2")), x, added);
    ASSERT_TRUE(added);
    tqCartesianFunctionEquationConstraint constraint(edge, graph, tqValueObjectPtr(Parsed(L"X^2"), 0),
                                                     tqEquation::ImplicitForm);
    EXPECT_EQ(ShownText(constraint), Parsed(L"Y=X^2").Print(15));
    EXPECT_EQ(constraint.GetFunctionKind(), 0);
    graph.reset();
    EXPECT_EQ(constraint.GetFunctionKind(), tqFunctionEquationConstraint::NoFunction);
}

TEST_F(EquationItems, ParametricConstraintShowsXAndYEquations)
{
    const SymScalar t(L"t", ZRReal(0));
    const RefCountPtr curve = facade.CreateParametricCurve(
        ScalarIn(Parsed(L"cos(t)")), ScalarIn(Parsed(L"sin(2*t)")), t, ZRReal(0), ZRReal(1));
    ASSERT_TRUE(curve);
    const auto graph = ItemOver<tqParametricCurve>(curve);
    bool added = false;
    const RefCountPtr edge = facade.AddParametricEquationsConstraint(curve, ScalarIn(Parsed(L"cos(t)")),
                                                                     ScalarIn(Parsed(L"sin(2*t)")), t, added);
    ASSERT_TRUE(added);
    tqParametricFunctionEquationConstraint constraint(edge, graph, tqValueObjectPtr(),
                                                      tqEquation::ParametricForm);
    constraint.RefreshEquation();
    SymScalar x;
    SymScalar y;
    ASSERT_TRUE(SplitPointExpression(constraint.GetShownResult().GetExpression().GetExpression(0), x, y));
    EXPECT_EQ(x.AsString(15), ScalarIn(Parsed(L"X=cos(T)")).AsString(15));
    EXPECT_EQ(y.AsString(15), ScalarIn(Parsed(L"Y=sin(2*T)")).AsString(15));
    EXPECT_EQ(constraint.GetEquationLeftSide(), "");
    EXPECT_EQ(constraint.GetFunctionKind(), 2);
}

TEST_F(EquationItems, ShownResultAtAnyIndexIsTheShownEquationOfAMeasureOnly)
{
    tqEquationMeasure measure(MeasureRecord(tqEquation::ImplicitForm, Parsed(L"x^2+y^2-4")));
    measure.RefreshEquation();
    for (const int index : {0, 1, 7})
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(measure.GetShownResultAt(index).GetExpression().GetExpression(0).Print(15),
                  Parsed(L"x^2+y^2-4=0").Print(15));
    }
    EXPECT_TRUE(measure.GetResultAt(1).GetExpression().GetExpression(0).IsEmpty());

    // A constraint shows what GetResultAt answers: nothing at any index.
    tqEquationConstraint constraint(CircleEquationEdge(L"X^2+Y^2-4=0"), circle, tqEquation::ImplicitForm,
                                    tqValueObjectPtr());
    constraint.RefreshEquation();
    EXPECT_TRUE(constraint.GetShownResultAt(0).GetExpression().GetExpression(0).IsEmpty());
    EXPECT_EQ(constraint.GetShownResultAt(0).state, constraint.GetResultAt(0).state);
}

TEST_F(EquationItems, ARealImplicitMeasureOfAParametricCurveIsImplicitized)
{
    const SymScalar t(L"t", ZRReal(0));
    const RefCountPtr curve = facade.CreateParametricCurve(
        ScalarIn(Parsed(L"2*cos(t)")), ScalarIn(Parsed(L"2*sin(t)")), t, ZRReal(0), ZRReal(1));
    ASSERT_TRUE(curve);
    const tqItemPtr graph = document->AddItem(ItemOver<tqParametricCurve>(curve));
    tqEquationMeasureRecord record = MeasureRecord(tqEquation::ImplicitForm, SymExpression());
    record.parent = graph;
    record.valueMode = 1;
    tqEquationMeasure measure(record);
    measure.UpdateRealResult(facade);
    const SymExpression result = measure.GetResult().GetExpression().GetExpression(0);
    ASSERT_FALSE(result.IsEmpty());
    const std::wstring text = result.Print(15);
    EXPECT_EQ(text.find(L"implicitize"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"X"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"Y"), std::wstring::npos) << text;
    EXPECT_EQ(text.find(L"t"), std::wstring::npos) << text;
}

// Records what the item's function flag was while the label was placed.
class PlacementRecorder : public tqAttachedItemBehavior
{
public:
    explicit PlacementRecorder(std::shared_ptr<tqFunction> function) : function(std::move(function)) {}
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override
    {
        return std::make_shared<PlacementRecorder>(*this);
    }
    s_point GetAttachPoint(const tqAttachedItem&, int) override { return placed; }
    void SetAttachPoint(const tqAttachedItem&, const s_point& point, int which) override
    {
        ++calls;
        placed = point;
        placedWith = which;
        flagWhilePlacing = function->GetLabelPlacement();
    }

    std::shared_ptr<tqFunction> function;
    int calls = 0;
    s_point placed{0, 0};
    int placedWith = -1;
    bool flagWhilePlacing = false;
};

TEST_F(EquationItems, PlacingAFunctionEquationLabelSetsTheFunctionFlagAroundIt)
{
    const SymScalar x(L"x", ZRReal(0));
    const RefCountPtr function = facade.CreateFunction(ScalarIn(Parsed(L"x^2")), x);
    bool added = false;
    const RefCountPtr edge =
        facade.AddFunctionEquationConstraint(function, ScalarIn(Parsed(L"x^2")), x, added);
    ASSERT_TRUE(added);
    struct Case
    {
        int which;
        bool flagWhilePlacing;
        bool flagAfter;
    };
    for (const Case& c : {Case{1, true, false}, Case{0, false, true}})
    {
        SCOPED_TRACE(c.which);
        auto graph = ItemOver<tqCartesianFunction>(function);
        graph->SetLabelPlacement(!c.flagWhilePlacing);
        tqCartesianFunctionEquationConstraint constraint(edge, graph, tqValueObjectPtr(), 1);
        const auto recorder = std::make_shared<PlacementRecorder>(graph);
        constraint.SetBehavior(recorder);
        constraint.SetAttachPoint(s_point(ZRReal(3), ZRReal(-1)), c.which);
        EXPECT_EQ(recorder->calls, 1);
        EXPECT_EQ(recorder->placedWith, c.which);
        EXPECT_EQ(recorder->placed.x.Value(), 3);
        EXPECT_EQ(recorder->flagWhilePlacing, c.flagWhilePlacing);
        EXPECT_EQ(graph->GetLabelPlacement(), c.flagAfter);
    }

    // Without its function the constraint does not place its label.
    auto graph = ItemOver<tqCartesianFunction>(function);
    tqCartesianFunctionEquationConstraint orphan(edge, graph, tqValueObjectPtr(), 1);
    const auto recorder = std::make_shared<PlacementRecorder>(graph);
    orphan.SetBehavior(recorder);
    orphan.ClearParents();
    orphan.SetAttachPoint(s_point(ZRReal(3), ZRReal(-1)), 1);
    EXPECT_EQ(recorder->calls, 0);
    EXPECT_FALSE(graph->GetLabelPlacement());
}

TEST(ConsolidateVariables, MakesEqualNamesOneNode)
{
    const SymScalar x(L"x", ZRReal(0));
    const SymScalar consolidated = ConsolidateVariables(ScalarIn(Parsed(L"x^2+x+y*y")), x);
    SymScalarList variables;
    consolidated.CollectVariablesDeep(variables, 0);
    // One node per name: the given x and a single y.
    int xs = 0;
    int ys = 0;
    SymScalar variable;
    while (variables.PopFront(variable))
    {
        if (variable.AsString(15) == L"x")
        {
            ++xs;
            EXPECT_EQ(variable.Node(), x.Node());
        }
        else if (variable.AsString(15) == L"y")
            ++ys;
    }
    EXPECT_EQ(xs, 1);
    EXPECT_EQ(ys, 1);
}

TEST(ClassifyCurveObject, GoneOrPlainItemsAreOfNoClass)
{
    EXPECT_EQ(ClassifyCurveObject(tqItemWeakPtr()), 0);
    EXPECT_EQ(ClassifyCurveObject(std::make_shared<TestItem>()), 0);
}
} // namespace
