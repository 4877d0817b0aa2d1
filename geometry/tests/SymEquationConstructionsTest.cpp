#include "geometry/symconstructions/SymConicEquationConstruction.h"
#include "geometry/symconstructions/SymLineConstructions.h"
#include "geometry/symedges/SymEllipseEquation.h"
#include "geometry/symedges/SymLineEquation.h"
#include "geometry/tests/ConicTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace
{
constexpr double Tolerance = 1e-9;

// A conic determined by the equation x^2/9 + y^2/4 = 1 (or its negation)
// whose numeric step gives the conic with its first axis at the angle.
struct ConicEquationCase
{
    const char* what;
    double numericAngle;
    double sign;
};

class ConicFromEquation : public ::testing::TestWithParam<ConicEquationCase>
{
};
} // namespace

// The exact conic turns its axes to those of the numeric step, and the drawn
// conic then is exactly its numeric form.
TEST_P(ConicFromEquation, AgreesWithTheDrawnConic)
{
    const ConicEquationCase& c = GetParam();
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 3, 2));
    const s_ellipse numeric = f.Ellipse(0, 0, 3, 2, c.numericAngle).ToNumeric();
    const SymScalar k = Number(c.sign);
    const SymEllipse given = SymEllipse::ConstructFromParts(
        &f.library, Number(c.sign / 9), Number(c.sign / 4), SymScalar(0), SymScalar(0), SymScalar(0), -k);
    auto* equation = f.Link(new SymEllipseEquation(conic, given, SymScalar()));
    equation->set_ellipse(numeric);
    SymConstructConicEquation step(&f.library, conic, equation);
    GraphBuilder::run(step);
    ASSERT_TRUE(conic->is_defined());
    EXPECT_TRUE(conic->is_evaluated());
    EXPECT_TRUE(conic->has_flag(gobject::SymbolicPassFlag));
    const s_ellipse exact = conic->Value().ToNumeric();
    const s_ellipse now = conic->get_conic();
    EXPECT_NEAR(now.axisPoint.x.Value(), exact.axisPoint.x.Value(), Tolerance);
    EXPECT_NEAR(now.axisPoint.y.Value(), exact.axisPoint.y.Value(), Tolerance);
    EXPECT_NEAR(now.a1.Value(), exact.a1.Value(), Tolerance);
    EXPECT_NEAR(now.a6.Value(), exact.a6.Value(), Tolerance);
    const s_vector before = s_vector_sub(numeric.axisPoint, numeric.centre);
    const s_vector after = s_vector_sub(exact.axisPoint, exact.centre);
    EXPECT_GT(s_vector_dot(before, after).Value(), 0);
    EXPECT_NEAR(ConicValue(conic->Value(), 3, 0), 0, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConicFromEquation,
                         ::testing::Values(ConicEquationCase{"to_the_right", 0, 1},
                                           ConicEquationCase{"to_the_left", std::numbers::pi, 1},
                                           ConicEquationCase{"negated_to_the_left", std::numbers::pi, -1}),
                         [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct LineEquationCase
{
    const char* what;
    double drawnA, drawnB;
    double sign;
};

class LineFromEquation : public ::testing::TestWithParam<LineEquationCase>
{
};
} // namespace

// A line drawn against the equation's normal gets the equation negated:
// the same line, the other orientation.
TEST_P(LineFromEquation, KeepsTheDrawnOrientation)
{
    const LineEquationCase& c = GetParam();
    ConicFigure f;
    SymGLine* line = f.AddLine(c.drawnA, c.drawnB, 0);
    const SymLine given(SymVector(SymScalar(1), SymScalar(2)), SymScalar(-3));
    edge* equation = f.Link(new SymLineEquation(line, given, SymScalar(), true));
    SymConstructLEquation step(&f.library, line, equation);
    GraphBuilder::run(step);
    const SymLine exact = ExactLine(line);
    EXPECT_NEAR(ValueOf(exact.CoefficientX()), c.sign * 1, Tolerance);
    EXPECT_NEAR(ValueOf(exact.CoefficientY()), c.sign * 2, Tolerance);
    EXPECT_NEAR(ValueOf(exact.Constant()), c.sign * -3, Tolerance);
    EXPECT_TRUE(line->has_flag(gobject::SymbolicPassFlag));
}

INSTANTIATE_TEST_SUITE_P(Cases, LineFromEquation,
                         ::testing::Values(LineEquationCase{"along", 1, 1, 1},
                                           LineEquationCase{"reversed", -1, -1, -1}),
                         [](const auto& info) { return std::string(info.param.what); });
