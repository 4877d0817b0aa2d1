#include "geometry/symconstructions/SymLineConstructions.h"

#include "algebra/names/NameSpaces.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct SlopeCase
{
    const char* what;
    double slope;
    s_line drawn; // the line as drawn before the construction runs
};

class SlopeLineTest : public ::testing::TestWithParam<SlopeCase>
{
protected:
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
};
} // namespace

TEST_P(SlopeLineTest, NormalIsTheTurnedSlopeVectorAndThePositionANewConstant)
{
    const SlopeCase& c = GetParam();
    RefCountPtr line(new SymGLine(&library, SymLine::ConstructFromCoefficients(
                                                Number(c.drawn.normal.x.Value()), Number(c.drawn.normal.y.Value()),
                                                Number(c.drawn.constant.Value()), false)));
    auto* target = static_cast<SymGLine*>(as_gobject(line));
    const double m = c.slope;
    RefCountPtr direction(new SymDirection(target, Number(m), s_vector(1, m).unit()));
    SymConstructLDir construction(&library, target, static_cast<edge*>(as_gobject(direction)));
    construction.evaluate();

    const double s = construction.direction_sign();
    ASSERT_TRUE(s == 1 || s == -1);
    const SymLine exact = target->GetLine();
    EXPECT_NEAR(ValueOf(exact.CoefficientX()), -m * s, 1e-12);
    EXPECT_NEAR(ValueOf(exact.CoefficientY()), s, 1e-12);
    const double c1 = target->get_line().constant.Value();
    EXPECT_NEAR(ValueOf(exact.Constant()), std::sqrt(1 + m * m) * c1, 1e-12);
    EXPECT_TRUE(exact.Constant().Node()->IsVariable());
    // The exact line is the numeric one, with the same sense.
    const s_line numeric = exact.ToNumeric();
    EXPECT_NEAR(numeric.normal.x.Value(), target->get_line().normal.x.Value(), 1e-12);
    EXPECT_NEAR(numeric.normal.y.Value(), target->get_line().normal.y.Value(), 1e-12);
    EXPECT_NEAR(numeric.constant.Value(), c1, 1e-12);
    EXPECT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
}

INSTANTIATE_TEST_SUITE_P(
    Slopes, SlopeLineTest,
    ::testing::Values(SlopeCase{"rising_with", 2, s_line(-2, 1, 3)}, SlopeCase{"rising_against", 2, s_line(2, -1, 3)},
                      SlopeCase{"falling", -0.5, s_line(0.5, 1, -4)}, SlopeCase{"flat", 0, s_line(0, -1, 2)}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct ParallelCase
{
    const char* what;
    bool incidence;   // else a distance of 2
    s_line drawn;     // the target as drawn
    double expected_b; // the exact line is 0x + b y + c = 0
    double expected_c;
};

class ParallelLineTest : public ::testing::TestWithParam<ParallelCase>
{
};
} // namespace

TEST_P(ParallelLineTest, BaseLineMovedToTheTargetsSideWithItsSense)
{
    const ParallelCase& c = GetParam();
    // The base line y = 1 with normal (0, 1).
    RefCountPtr base(new SymGLine(nullptr, SymLine(SymVector(Number(0), Number(1)), Number(-1))));
    RefCountPtr line(new SymGLine(nullptr, SymLine::ConstructFromCoefficients(
                                               Number(c.drawn.normal.x.Value()), Number(c.drawn.normal.y.Value()),
                                               Number(c.drawn.constant.Value()), false)));
    gobject* target = as_gobject(line);
    RefCountPtr constraint(c.incidence ? static_cast<gobject*>(new SymIncidence(target, as_gobject(base)))
                                       : new SymDistance(target, as_gobject(base), Number(2), true));
    SymConstructLParallelD construction(nullptr, target, static_cast<edge*>(as_gobject(constraint)));
    construction.evaluate();
    const SymLine exact = static_cast<SymGLine*>(target)->GetLine();
    EXPECT_NEAR(ValueOf(exact.CoefficientX()), 0, 1e-12);
    EXPECT_NEAR(ValueOf(exact.CoefficientY()), c.expected_b, 1e-12);
    EXPECT_NEAR(ValueOf(exact.Constant()), c.expected_c, 1e-12);
    EXPECT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ParallelLineTest,
    ::testing::Values(ParallelCase{"on_base_same_sense", true, s_line(0, 1, -1), 1, -1},
                      ParallelCase{"on_base_reversed", true, s_line(0, -1, 1), -1, 1},
                      ParallelCase{"above_same_sense", false, s_line(0, 1, -3), 1, -3},
                      ParallelCase{"below_reversed", false, s_line(0, -1, -1), -1, -1}),
    [](const auto& info) { return std::string(info.param.what); });
