#include "geometry/engine/SymGFunction.h"

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalarList.h"
#include "geometry/engine/SymGDilatation.h"
#include "geometry/engine/SymGDraggableParametricCurve.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGPolarFunction.h"
#include "geometry/engine/SymGRotation.h"
#include "geometry/solver/ganimation.h"
#include "geometry/symconstructions/SymConstructCurveTangent.h"
#include "geometry/symconstructions/SymConstructPOnCurve.h"
#include "geometry/tests/CurveTestSupport.h"
#include "numeric/ZRFunction.h"

#include <cmath>

namespace
{
class FunctionTest : public CurveTest
{
protected:
    SymGFunction* Graph(const SymScalar& f, double lower, double upper)
    {
        auto* graph = new SymGFunction(&library, f, x, ZRReal(lower), ZRReal(upper));
        graph->set_flag(gobject::DefinedFlag);
        engine.add_object(graph);
        return graph;
    }

    const SymScalar x = Variable(L"x", 0);
    const SymScalar a = Variable(L"a", 1);
    const SymScalar b = Variable(L"b", 0);
};
} // namespace

TEST_F(FunctionTest, DraggingThroughATargetSolvesTheParameter)
{
    // f = a x with a = 1, dragged to (2, 4): residual 2a - 4, F(1) = -2,
    // D = 2, so the bracket is [1, 2.5] and the root a = 2.
    SymGFunction* graph = Graph(a * x, -5, 5);
    ASSERT_EQ(graph->ParameterCount(), 1);
    int status = -7;
    EXPECT_NEAR(graph->Solve(0, ZRReal(1), ZRReal(2), ZRReal(4), status).Value(), 2, 1e-3);
    EXPECT_EQ(status, kSearchFound);
    status = -7;
    const ZRReal dragged = graph->Drag(0, ZRReal(1), ZRReal(1), ZRReal(1), ZRReal(2), ZRReal(4), status);
    EXPECT_NEAR(dragged.Value(), 2, 1e-3);
    EXPECT_EQ(status, kSearchFound);
    graph->SetValueAt(0, dragged);
    EXPECT_NEAR(graph->ValueAt(0).Value(), 2, 1e-3);
}

TEST_F(FunctionTest, AParameterThatDoesNotMoveTheCurveLeavesTheDragWhereItWas)
{
    // a (x - 2) + x^2 at x = 2 is 4 for every a: the target (2, 9) is out
    // of reach, the slope is 0 and the search on [-1, 1] finds nothing.
    SymGFunction* graph = Graph(a * (x - SymScalar(2)) + x * x, -5, 5);
    ASSERT_EQ(graph->ParameterCount(), 1);
    int status = -7;
    EXPECT_DOUBLE_EQ(graph->Drag(0, ZRReal(3), ZRReal(0), ZRReal(0), ZRReal(2), ZRReal(9), status).Value(), 3);
    EXPECT_EQ(status, kSearchFailed);
}

TEST_F(FunctionTest, ChoosesTheParameterThatMovesTheCurveMost)
{
    SymGFunction* graph = Graph(a * x + b, -5, 5);
    ASSERT_EQ(graph->ParameterCount(), 2);
    const int ia = graph->IndexOf(a);
    const int ib = graph->IndexOf(b);
    ASSERT_GE(ia, 0);
    ASSERT_GE(ib, 0);
    SymScalarList none;
    EXPECT_EQ(graph->ChooseParameter(ZRReal(3), none), ia) << "|d/da| = 3 beats |d/db| = 1";
    EXPECT_EQ(graph->ChooseParameter(ZRReal(0.5), none), ib);
    SymScalarList withoutA;
    withoutA.AppendCopy(a);
    EXPECT_EQ(graph->ChooseParameter(ZRReal(3), withoutA), ib);
    SymScalarList both;
    both.AppendCopy(a);
    both.AppendCopy(b);
    EXPECT_EQ(graph->ChooseParameter(ZRReal(3), both), 0);
    EXPECT_EQ(graph->IndexOf(x), -1);
}

TEST_F(FunctionTest, NewParametersAtZeroBecomeOneAndOutOfRangeIndicesAreHarmless)
{
    SymGFunction* graph = Graph(a * x + b, -5, 5);
    graph->ZeroParametersToOne();
    EXPECT_DOUBLE_EQ(graph->ValueAt(graph->IndexOf(b)).Value(), 1);
    EXPECT_DOUBLE_EQ(graph->ValueAt(graph->IndexOf(a)).Value(), 1);
    EXPECT_DOUBLE_EQ(graph->ValueAt(7).Value(), 0);
    graph->SetValueAt(-1, ZRReal(5));
    EXPECT_EQ(SymDraggableCurve::FromGobject(graph), graph);
}

TEST_F(FunctionTest, ImageUnderADilatationIsAGraphAgain)
{
    // y = x^2 under the dilatation by 2 about (1, 0): y = 2 ((x + 1)/2)^2.
    SymGFunction* parabola = Graph(x * x, 0, 2);
    auto* dilatation = new SymGDilatation(&library, Point(1, 0), SymScalar(2));
    engine.add_object(dilatation);
    auto* image = dynamic_cast<SymGFunction*>(parabola->make_image(engine, dilatation, nullptr));
    ASSERT_NE(image, nullptr);
    for (double at : {-3.0, 0.0, 1.5, 4.0})
        EXPECT_NEAR(At(image->DefiningExpression(), x, at), 2 * std::pow((at + 1) / 2, 2), 1e-12) << at;
    EXPECT_DOUBLE_EQ(image->LowerEnd().Value(), -1);
    EXPECT_DOUBLE_EQ(image->UpperEnd().Value(), 3);
}

TEST_F(FunctionTest, ExactImageEvaluationsTakeTheInverseForThePreImage)
{
    SymGFunction* parabola = Graph(x * x, 0, 2);
    SymGFunction* determined = Graph(SymScalar(0), 0, 0);
    parabola->EvaluateTranslationImage(*determined, SymVector(SymScalar(1), SymScalar(2)), true);
    EXPECT_NEAR(At(determined->DefiningExpression(), x, 0), 1 - 2, 1e-12) << "(x + 1)^2 - 2";
    EXPECT_DOUBLE_EQ(determined->LowerEnd().Value(), -1);
    parabola->EvaluateDilatationImage(*determined, SymVector(SymScalar(1), SymScalar(0)), SymScalar(2), true);
    // The dilatation by 1/2 about (1, 0): (1/2) (2x - 1)^2.
    EXPECT_NEAR(At(determined->DefiningExpression(), x, 2), 4.5, 1e-12);
    EXPECT_DOUBLE_EQ(determined->LowerEnd().Value(), 0.5);
    EXPECT_DOUBLE_EQ(determined->UpperEnd().Value(), 1.5);
}

TEST_F(FunctionTest, AnEmptyRangedGraphRotatedIsADraggableCurveOverMinusTenToTen)
{
    SymGFunction* line = Graph(x, 0, 0);
    auto* rotation = new SymGRotation(&library, Point(0, 0), SymScalar::Pi());
    rotation->update_exact_transform();
    engine.add_object(rotation);
    auto* image = dynamic_cast<SymGDraggableParametricCurve*>(line->make_image(engine, rotation, nullptr));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->kind_code(), 26);
    EXPECT_DOUBLE_EQ(image->LowerEnd().Value(), -10);
    EXPECT_DOUBLE_EQ(image->UpperEnd().Value(), 10);
    EXPECT_NEAR(At(image->XExpression(), image->ParameterVariable(), 2), -2, 1e-12);
}

TEST_F(FunctionTest, ImplicitEquationIsYEqualsF)
{
    SymGFunction* graph = Graph(a * x * x, -1, 1);
    SymScalar equation;
    ASSERT_TRUE(graph->GetImplicitEquation(equation, false));
    EXPECT_EQ(equation.Node()->TypeCode(), EqualTypeCode);
    EXPECT_EQ(NameOf(equation.Node()->Operand1()), L"Y");
    EXPECT_FALSE(equation.Contains(a, false));
    ASSERT_TRUE(graph->GetImplicitEquation(equation, true));
    EXPECT_TRUE(equation.Contains(a, false));
}

TEST_F(FunctionTest, NearestPointIsTheVerticalProjection)
{
    SymGFunction* graph = Graph(x * x, -5, 5);
    ZRReal parameter(0);
    const s_point foot = graph->numeric_nearest_point(s_point(1.5, 7), parameter);
    EXPECT_DOUBLE_EQ(parameter.Value(), 1.5);
    EXPECT_DOUBLE_EQ(foot.y.Value(), 2.25);
}

TEST_F(FunctionTest, APointOnTheGraphGetsAFreshParameterAndItsTangent)
{
    // A point on y = x^2 at 1.5 is (phi, phi^2), and the tangent there is
    // 2 phi (X - phi) - (Y - phi^2) = 0, perhaps negated.
    SymGFunction* parabola = Graph(x * x, -5, 5);
    SymGPoint* point = PlaceOn(parabola, 1.5, 2);

    const SymPoint exact = point->GetPoint();
    const SymScalar phi = exact.X();
    EXPECT_EQ(NameOf(phi), NameOf(point->CurveParameter()));
    EXPECT_FALSE(NameOf(phi).empty());
    EXPECT_DOUBLE_EQ(ValueOf(phi), 1.5);
    EXPECT_TRUE(exact.Y().Contains(phi, false));
    EXPECT_DOUBLE_EQ(ValueOf(exact.Y()), 2.25);
    EXPECT_DOUBLE_EQ(point->get_point().y.Value(), 2.25);
    EXPECT_TRUE(point->has_flag(gobject::SymbolicPassFlag));

    auto* tangent = new SymGLine(&library, SymLine());
    engine.add_object(tangent);
    SymConstructCurveTangent touch(&library, parabola, point, tangent);
    touch.reset();
    touch.evaluate();
    const SymLine line = tangent->GetLine();
    const double sign = ValueOf(line.CoefficientY()) < 0 ? 1 : -1;
    EXPECT_TRUE(line.CoefficientX().Contains(phi, false));
    EXPECT_NEAR(sign * ValueOf(line.CoefficientX()), 3, 1e-12);
    EXPECT_NEAR(sign * ValueOf(line.CoefficientY()), -1, 1e-12);
    // 2 phi (X - phi) - (Y - phi^2) at X = Y = 0 is -phi^2.
    EXPECT_NEAR(sign * ValueOf(line.Constant()), -2.25, 1e-12);
    // Oriented like the drawn line, which has a unit normal.
    const s_line drawn = tangent->get_line();
    EXPECT_GT(s_vector_dot(drawn.normal, line.ToNumeric().normal).Value(), 0);
    EXPECT_NEAR(std::hypot(drawn.normal.x.Value(), drawn.normal.y.Value()), 1, 1e-12);
}

TEST_F(FunctionTest, TwoPointsOnCurvesInOnePassGetConsecutiveNames)
{
    SymGFunction* parabola = Graph(x * x, -5, 5);
    std::vector<std::wstring> seen;
    for (double at : {0.5, 1.0})
        seen.push_back(NameOf(PlaceOn(parabola, at, 0)->CurveParameter()));
    NameSpaceArray otherNames{4};
    ConstructionFormulas fresh(&otherNames);
    EXPECT_EQ(seen[0], NameOf(fresh.NewParameterVariable(ZRReal(0))));
    EXPECT_EQ(seen[1], NameOf(fresh.NewParameterVariable(ZRReal(0))));
}

TEST_F(FunctionTest, ACurveWithoutAValueLeavesThePointItsNumericPlaceOnly)
{
    SymGFunction* parabola = Graph(x * x, -5, 5);
    parabola->clear_flag(gobject::DefinedFlag);
    SymGPoint* point = PlaceOn(parabola, 2, 1);
    EXPECT_DOUBLE_EQ(point->get_point().y.Value(), 4);
    EXPECT_FALSE(point->has_flag(gobject::SymbolicPassFlag));
    EXPECT_TRUE(SameExpression(point->GetPoint().Y(), SymScalar(ZRReal(1))));
}

TEST_F(FunctionTest, DraggableParametricCurveSolvesByNewtonAndReportsIt)
{
    const SymScalar t = Variable(L"t", 0);
    auto* curve = new SymGDraggableParametricCurve(&library, t, a * t, t, ZRReal(-5), ZRReal(5));
    engine.add_object(curve);
    ASSERT_EQ(curve->ParameterCount(), 1);
    int status = -7;
    EXPECT_NEAR(curve->Solve(0, ZRReal(1), ZRReal(2), ZRReal(4), status).Value(), 2, 1e-6);
    EXPECT_EQ(status, kSearchFound);
    status = -7;
    EXPECT_NEAR(curve->Drag(0, ZRReal(1), ZRReal(1), ZRReal(1), ZRReal(2), ZRReal(4), status).Value(), 2, 1e-6);
    EXPECT_EQ(status, kSearchFound);
    SymScalarList none;
    EXPECT_EQ(curve->ChooseParameter(ZRReal(1), none), 0);
}

TEST_F(FunctionTest, PolarFunctionInDegreesTurnsItsAngleIntoRadians)
{
    const SymScalar phi = Variable(L"p", 0);
    auto* polar = new SymGPolarFunction(&library, a, phi, ZRReal(0), ZRReal(360), true);
    engine.add_object(polar);
    EXPECT_EQ(polar->kind_code(), 19);
    EXPECT_NEAR(At(polar->XExpression(), phi, 90), 0, 1e-12);
    EXPECT_NEAR(At(polar->YExpression(), phi, 90), 1, 1e-12);
    ASSERT_EQ(polar->ParameterCount(), 1);
    // Dragging the circle of radius a through (0, 3) makes a = 3.
    int status = -7;
    EXPECT_NEAR(polar->Solve(0, ZRReal(1), ZRReal(0), ZRReal(3), status).Value(), 3, 1e-3);
    EXPECT_EQ(status, kSearchFound);
}
