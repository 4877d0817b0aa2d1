#include "geometry/symconstructions/SymLineConstructions.h"

#include "algebra/names/NameSpaces.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/solver/gdistance.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/GraphBuilder.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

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
    RefCountPtr line(
        new SymGLine(&library, SymLine::ConstructFromCoefficients(Number(c.drawn.normal.x.Value()),
                                                                  Number(c.drawn.normal.y.Value()),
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
    // The free offset is a distance variable.
    EXPECT_EQ(NameOf(exact.Constant()).substr(0, 1), L"d");
    // The exact line is the numeric one, with the same sense.
    const s_line numeric = exact.ToNumeric();
    EXPECT_NEAR(numeric.normal.x.Value(), target->get_line().normal.x.Value(), 1e-12);
    EXPECT_NEAR(numeric.normal.y.Value(), target->get_line().normal.y.Value(), 1e-12);
    EXPECT_NEAR(numeric.constant.Value(), c1, 1e-12);
    EXPECT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
}

INSTANTIATE_TEST_SUITE_P(Slopes, SlopeLineTest,
                         ::testing::Values(SlopeCase{"rising_with", 2, s_line(-2, 1, 3)},
                                           SlopeCase{"rising_against", 2, s_line(2, -1, 3)},
                                           SlopeCase{"falling", -0.5, s_line(0.5, 1, -4)},
                                           SlopeCase{"flat", 0, s_line(0, -1, 2)}),
                         [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct ParallelCase
{
    const char* what;
    bool incidence;    // else a distance of 2
    s_line drawn;      // the target as drawn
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
    RefCountPtr line(
        new SymGLine(nullptr, SymLine::ConstructFromCoefficients(Number(c.drawn.normal.x.Value()),
                                                                 Number(c.drawn.normal.y.Value()),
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

INSTANTIATE_TEST_SUITE_P(Sides, ParallelLineTest,
                         ::testing::Values(ParallelCase{"on_base_same_sense", true, s_line(0, 1, -1), 1, -1},
                                           ParallelCase{"on_base_reversed", true, s_line(0, -1, 1), -1, 1},
                                           ParallelCase{"above_same_sense", false, s_line(0, 1, -3), 1, -3},
                                           ParallelCase{"below_reversed", false, s_line(0, -1, -1), -1, -1}),
                         [](const auto& info) { return std::string(info.param.what); });

namespace
{
// The exact line, scaled to a unit normal, is the numeric line the
// construction stored, with the same sense.
void ExpectSameLine(const SymLine& exact, const s_line& numeric)
{
    s_line e = exact.ToNumeric();
    e.normalize();
    s_line n = numeric;
    n.normalize();
    EXPECT_NEAR(e.normal.x.Value(), n.normal.x.Value(), 1e-9);
    EXPECT_NEAR(e.normal.y.Value(), n.normal.y.Value(), 1e-9);
    EXPECT_NEAR(e.constant.Value(), n.constant.Value(), 1e-9);
}

RefCountPtr DrawnLine(SymGeometryFormulas* library, const s_line& drawn)
{
    return RefCountPtr(
        new SymGLine(library, SymLine::ConstructFromCoefficients(Number(drawn.normal.x.Value()),
                                                                 Number(drawn.normal.y.Value()),
                                                                 Number(drawn.constant.Value()), false)));
}

enum class Given
{
    PointOnLine,     // an incidence with the point (2, 1)
    PointAtDistance, // a distance of 3 from the point (2, 1)
    LineAtDistance   // a distance of 2 from the line y = 1
};

struct SingleConstraintCase
{
    const char* what;
    Given given;
    s_line drawn;
    double offset; // the signed distance of the given point from the exact line
};

class SingleConstraintLineTest : public ::testing::TestWithParam<SingleConstraintCase>
{
protected:
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
};
} // namespace

TEST_P(SingleConstraintLineTest, MatchesTheNumericLineWithAFreeDirectionAboutAPoint)
{
    const SingleConstraintCase& c = GetParam();
    RefCountPtr line = DrawnLine(&library, c.drawn);
    gobject* target = as_gobject(line);
    const bool fromPoint = c.given != Given::LineAtDistance;
    RefCountPtr given(fromPoint
                          ? static_cast<gobject*>(new SymGPoint(&library, Point(2, 1)))
                          : new SymGLine(&library, SymLine(SymVector(Number(0), Number(1)), Number(-1))));
    RefCountPtr constraint(c.given == Given::PointOnLine
                               ? static_cast<gobject*>(new SymIncidence(target, as_gobject(given)))
                               : new SymDistance(target, as_gobject(given), Number(fromPoint ? 3 : 2), true));
    SymConstructLD construction(&library, target, static_cast<edge*>(as_gobject(constraint)));
    construction.evaluate();

    ASSERT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
    const SymLine exact = static_cast<SymGLine*>(target)->GetLine();
    ExpectSameLine(exact, target->get_line());
    if (!fromPoint)
        return;
    // The direction is a new angle variable holding the numeric normal's
    // angle in [0, 2 pi); the normal has the exact length 1.
    const SymScalar angle = exact.CoefficientVector().Angle();
    EXPECT_TRUE(angle.Node()->IsVariable());
    EXPECT_NEAR(ValueOf(angle), target->get_line().normal.angle().Value(), 1e-12);
    EXPECT_GE(ValueOf(angle), 0);
    EXPECT_LT(ValueOf(angle), 2 * std::numbers::pi);
    EXPECT_NEAR(ValueOf(Dot(exact.CoefficientVector(), Point(2, 1)) + exact.Constant()), c.offset, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, SingleConstraintLineTest,
    ::testing::Values(
        SingleConstraintCase{"through_point", Given::PointOnLine, s_line(1, 1, -3), 0},
        SingleConstraintCase{"through_point_falling_normal", Given::PointOnLine, s_line(0, -1, 1), 0},
        SingleConstraintCase{"point_on_negative_side", Given::PointAtDistance, s_line(0, 1, -5), -3},
        SingleConstraintCase{"point_on_positive_side", Given::PointAtDistance, s_line(1, 0, 0), 3},
        SingleConstraintCase{"from_line_above", Given::LineAtDistance, s_line(0, 1, -4), 0},
        SingleConstraintCase{"from_line_below_reversed", Given::LineAtDistance, s_line(0, -1, -2), 0}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct AngleCase
{
    const char* what;
    double angle;   // radians
    bool baseFirst; // the angle runs from the base line to the target
    s_line drawn;
};

class AngleLineTest : public ::testing::TestWithParam<AngleCase>
{
protected:
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
    // y = 1 with a normal of length 2, so that a lost scale shows.
    RefCountPtr base{new SymGLine(&library, SymLine(SymVector(Number(0), Number(2)), Number(-2)))};

    RefCountPtr AngleTo(gobject* target) const
    {
        const FlaggedSymScalar value(Number(GetParam().angle), 0);
        return RefCountPtr(GetParam().baseFirst ? new SymAngle(as_gobject(base), target, value)
                                                : new SymAngle(target, as_gobject(base), value));
    }
};
} // namespace

TEST_P(AngleLineTest, FreePositionTurnsTheBaseNormalAndNamesTheConstant)
{
    RefCountPtr line = DrawnLine(&library, GetParam().drawn);
    gobject* target = as_gobject(line);
    RefCountPtr angle = AngleTo(target);
    SymConstructLA construction(&library, target, static_cast<edge*>(as_gobject(angle)));
    construction.reset();
    construction.evaluate();

    ASSERT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
    const SymLine exact = static_cast<SymGLine*>(target)->GetLine();
    ExpectSameLine(exact, target->get_line());
    EXPECT_NEAR(ValueOf(exact.CoefficientVector().Length()), 2, 1e-12);
    EXPECT_TRUE(exact.Constant().Node()->IsVariable());
    EXPECT_EQ(NameOf(exact.Constant()).substr(0, 1), L"d");
}

TEST_P(AngleLineTest, ThroughAPointOrAtADistanceFromIt)
{
    for (const bool through : {true, false})
    {
        SCOPED_TRACE(through ? "incidence" : "distance 3");
        RefCountPtr line = DrawnLine(&library, GetParam().drawn);
        gobject* target = as_gobject(line);
        RefCountPtr point(new SymGPoint(&library, Point(2, 3)));
        RefCountPtr angle = AngleTo(target);
        RefCountPtr distance(through ? static_cast<gobject*>(new SymIncidence(target, as_gobject(point)))
                                     : new SymDistance(target, as_gobject(point), Number(3), true));
        SymConstructLAD construction(&library, target, static_cast<edge*>(as_gobject(angle)),
                                     static_cast<edge*>(as_gobject(distance)));
        construction.evaluate();

        ASSERT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
        const SymLine exact = static_cast<SymGLine*>(target)->GetLine();
        ExpectSameLine(exact, target->get_line());
        const double offset = ValueOf(Dot(exact.CoefficientVector(), Point(2, 3)) + exact.Constant()) /
                              ValueOf(exact.CoefficientVector().Length());
        EXPECT_NEAR(std::fabs(offset), through ? 0 : 3, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, AngleLineTest,
    ::testing::Values(AngleCase{"quarter_from_base", std::numbers::pi / 4, true, s_line(1, -1, 0.5)},
                      AngleCase{"quarter_to_base", std::numbers::pi / 4, false, s_line(1, -1, 0.5)},
                      AngleCase{"quarter_from_base_other_sense", std::numbers::pi / 4, true,
                                s_line(-1, -1, 4)},
                      AngleCase{"right_angle", std::numbers::pi / 2, true, s_line(1, 0, -1)},
                      AngleCase{"steep_to_base", std::numbers::pi / 3, false, s_line(-1, 0.5, 2)}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct DirectionDistanceCase
{
    const char* what;
    double slope;
    bool through; // else a distance of 3 from the point (2, 1)
    s_line drawn;
};

class DirectionDistanceLineTest : public ::testing::TestWithParam<DirectionDistanceCase>
{
protected:
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
};
} // namespace

TEST_P(DirectionDistanceLineTest, UnitNormalOfTheSignedDirectionPlacedFromThePoint)
{
    const DirectionDistanceCase& c = GetParam();
    RefCountPtr line = DrawnLine(&library, c.drawn);
    gobject* target = as_gobject(line);
    RefCountPtr point(new SymGPoint(&library, Point(2, 1)));
    RefCountPtr direction(new SymDirection(target, Number(c.slope), s_vector(1, c.slope).unit()));
    RefCountPtr distance(c.through ? static_cast<gobject*>(new SymIncidence(target, as_gobject(point)))
                                   : new SymDistance(target, as_gobject(point), Number(3), true));
    SymConstructLDirD construction(&library, target, static_cast<edge*>(as_gobject(direction)),
                                   static_cast<edge*>(as_gobject(distance)));
    construction.evaluate();

    ASSERT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
    const SymLine exact = static_cast<SymGLine*>(target)->GetLine();
    ExpectSameLine(exact, target->get_line());
    EXPECT_NEAR(ValueOf(exact.CoefficientVector().Length()), 1, 1e-12);
    const double offset = ValueOf(Dot(exact.CoefficientVector(), Point(2, 1)) + exact.Constant());
    EXPECT_NEAR(std::fabs(offset), c.through ? 0 : 3, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, DirectionDistanceLineTest,
    ::testing::Values(DirectionDistanceCase{"through_rising", 2, true, s_line(-2, 1, 3)},
                      DirectionDistanceCase{"through_rising_against", 2, true, s_line(2, -1, -3)},
                      DirectionDistanceCase{"above_flat", 0, false, s_line(0, 1, -5)},
                      DirectionDistanceCase{"below_flat_against", 0, false, s_line(0, -1, -3)},
                      DirectionDistanceCase{"falling_far", -0.5, false, s_line(0.5, 1, -9)}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct FarEndCase
{
    const char* what;
    double angle;
    bool baseFirst;
    s_line drawn; // through the end point (0, 0)
};

class FarEndDistanceTest : public ::testing::TestWithParam<FarEndCase>
{
protected:
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
};
} // namespace

TEST_P(FarEndDistanceTest, OtherEndOfTheSegmentKeepsItsSignedDistance)
{
    const FarEndCase& c = GetParam();
    RefCountPtr a(new SymGPoint(&library, Point(0, 0)));
    RefCountPtr b(new SymGPoint(&library, Point(4, 0)));
    as_gobject(b)->set_flag(gobject::SymbolicPassFlag);
    RefCountPtr segment(new SymGSegment(&library, as_gobject(a), as_gobject(b)));
    formulas.RecordDistance(as_gobject(a), as_gobject(b), SymScalar(4));
    RefCountPtr line = DrawnLine(&library, c.drawn);
    gobject* target = as_gobject(line);
    const FlaggedSymScalar value(Number(c.angle), 0);
    RefCountPtr angle(c.baseFirst ? new SymAngle(as_gobject(segment), target, value)
                                  : new SymAngle(target, as_gobject(segment), value));
    RefCountPtr through(new SymIncidence(target, as_gobject(a)));
    SymConstructLAD construction(&library, target, static_cast<edge*>(as_gobject(angle)),
                                 static_cast<edge*>(as_gobject(through)));
    construction.evaluate();

    ASSERT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
    const edge* recorded = formulas.FindDistance(as_gobject(b), target);
    ASSERT_NE(recorded, nullptr);
    const double s = ValueOf(ConstructionFormulas::ConstraintValue(*recorded));
    EXPECT_NEAR(std::fabs(s), 4 * std::sin(c.angle), 1e-9);
    const s_line& numeric = target->get_line();
    const double side = (numeric.normal.x * ZRReal(4) + numeric.constant).Value();
    EXPECT_GT(s * side, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, FarEndDistanceTest,
    ::testing::Values(FarEndCase{"far_end_positive", std::numbers::pi / 4, true, s_line(-1, 1, 0)},
                      FarEndCase{"far_end_negative", std::numbers::pi / 4, true, s_line(1, -1, 0)},
                      FarEndCase{"steep_to_segment", std::numbers::pi / 3, false, s_line(-1, 0.5, 0)}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
// Lines from two distance-type constraints, in one small exact figure.
class TwoConstraintLineTest : public ::testing::Test
{
protected:
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
    GraphBuilder graph;

    SymGPoint* point(double x, double y) { return graph.hold(new SymGPoint(&library, Point(x, y))); }
    SymGLine* line(const s_line& drawn)
    {
        return graph.hold(new SymGLine(&library, SymLine(SymVector(Number(drawn.normal.x.Value()),
                                                                   Number(drawn.normal.y.Value())),
                                                         Number(drawn.constant.Value()))));
    }
    // Evaluates the line from its two constraints, with the choices made
    // from the drawing.
    void Construct(SymGLine* target, edge* first, edge* second)
    {
        SymConstructLDD construction(&library, target, first, second);
        construction.reset();
        construction.evaluate();
    }
};

void ExpectCoefficients(const SymLine& line, double a, double b, double c)
{
    EXPECT_NEAR(ValueOf(line.CoefficientX()), a, 1e-12);
    EXPECT_NEAR(ValueOf(line.CoefficientY()), b, 1e-12);
    EXPECT_NEAR(ValueOf(line.Constant()), c, 1e-12);
}

struct ThroughPointsCase
{
    const char* what;
    s_line drawn;
    bool known_line; // a line through both points already has its exact value
    double a, b, c;
};

class LineThroughTwoPointsTest : public TwoConstraintLineTest,
                                 public ::testing::WithParamInterface<ThroughPointsCase>
{
};
} // namespace

// Through (0, 1) and (2, 3): the normal is the turned difference, taken in
// the drawn sense; a known line through both is taken instead, negated when
// its normal points the other way.
TEST_P(LineThroughTwoPointsTest, OrientedLikeTheDrawing)
{
    const ThroughPointsCase& c = GetParam();
    SymGPoint* p = point(0, 1);
    SymGPoint* q = point(2, 3);
    SymGLine* known = line(s_line(1, -1, 1));
    if (c.known_line)
    {
        graph.link(new SymIncidence(known, p));
        graph.link(new SymIncidence(q, known));
        known->set_flag(gobject::SymbolicPassFlag);
    }
    SymGLine* target = line(c.drawn);
    Construct(target, graph.link(new SymIncidence(target, p)), graph.link(new SymIncidence(q, target)));
    ASSERT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
    ExpectCoefficients(target->GetLine(), c.a, c.b, c.c);
    if (c.known_line && c.a == 1)
        EXPECT_TRUE(SameExpression(target->GetLine().Constant(), known->GetLine().Constant()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineThroughTwoPointsTest,
    ::testing::Values(ThroughPointsCase{"along", s_line(-1, 1, -1), false, -2, 2, -2},
                      ThroughPointsCase{"against", s_line(1, -1, 1), false, 2, -2, 2},
                      ThroughPointsCase{"known_line_same_sense", s_line(1, -1, 1), true, 1, -1, 1},
                      ThroughPointsCase{"known_line_negated", s_line(-1, 1, -1), true, -1, 1, -1}),
    [](const auto& info) { return std::string(info.param.what); });

// A recorded distance of the points gives the unit normal: the turned
// difference divided by it; a recorded direction gives the normal from its
// angle.
TEST_F(TwoConstraintLineTest, RecordedDistanceOrDirectionGivesAUnitNormal)
{
    for (const bool by_direction : {false, true})
    {
        formulas.Reset();
        SymGPoint* p = point(0, 0);
        SymGPoint* q = point(3, 4);
        if (by_direction)
            formulas.RecordDirection(p, q, Number(std::atan2(4.0, 3.0)));
        else
            formulas.RecordDistance(p, q, Number(5));
        SymGLine* target = line(s_line(-4, 3, 0));
        Construct(target, graph.link(new SymIncidence(target, p)), graph.link(new SymIncidence(q, target)));
        ExpectCoefficients(target->GetLine(), -0.8, 0.6, 0);
    }
}

namespace
{
struct TangentCase
{
    const char* what;
    s_line drawn;
    bool recorded_direction; // from the centre to the point of contact
    double a, b, c;
};

class TangentAtAPointTest : public TwoConstraintLineTest, public ::testing::WithParamInterface<TangentCase>
{
};
} // namespace

// The tangent of the circle about (0, 0) of radius 2 at (0, 2): the normal
// runs along the radius, away from the centre unless the drawn line has
// the centre on its positive side.
TEST_P(TangentAtAPointTest, NormalAlongTheRadius)
{
    const TangentCase& c = GetParam();
    SymGPoint* centre = point(0, 0);
    auto* circle = graph.hold(new SymGCircle(&library, centre, point(2, 0)));
    SymGPoint* contact = point(0, 2);
    graph.link(new SymIncidence(contact, circle));
    if (c.recorded_direction)
        formulas.RecordDirection(centre, contact, SymScalarDivide(SymScalar::Pi(), SymScalar(2)));
    SymGLine* target = line(c.drawn);
    Construct(target, graph.link(new SymIncidence(target, contact)), graph.link(new gtangency(target, circle)));
    ASSERT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
    ExpectCoefficients(target->GetLine(), c.a, c.b, c.c);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TangentAtAPointTest,
    ::testing::Values(TangentCase{"centre_on_negative_side", s_line(0, 1, -2), false, 0, 2, -4},
                      TangentCase{"centre_on_positive_side", s_line(0, -1, 2), false, 0, -2, 4},
                      TangentCase{"recorded_direction", s_line(0, 1, -2), true, 0, 1, -2},
                      TangentCase{"recorded_direction_reversed", s_line(0, -1, 2), true, 0, -1, 2}),
    [](const auto& info) { return std::string(info.param.what); });

// Given objects that are no points or circles give no exact line.
TEST_F(TwoConstraintLineTest, LineNeighbourIsNotCircleLike)
{
    SymGLine* other = line(s_line(0, 1, 0));
    SymGLine* target = line(s_line(0, 1, -1));
    SymConstructLDD construction(&library, target, graph.link(new SymIncidence(target, point(0, 1))),
                                 graph.link(new SymIncidence(target, other)));
    SymLine out(SymVector(Number(5), Number(6)), Number(7));
    EXPECT_EQ(construction.ComputeLine(out), SymConstructLDD::NotCircleLike);
    ExpectCoefficients(out, 5, 6, 7);
}

// A line whose exact value cannot be built is left undetermined, and is not
// marked as exactly evaluated with the value of an earlier pass.
TEST_F(TwoConstraintLineTest, NoExactLineLeavesTheLineUndetermined)
{
    gpoint* numeric_only = graph.hold(new gpoint(s_point(2, 3)));
    SymGLine* target = line(s_line(-1, 1, -1));
    Construct(target, graph.link(new SymIncidence(target, point(0, 1))),
              graph.link(new SymIncidence(numeric_only, target)));
    EXPECT_FALSE(target->has_flag(gobject::DefinedFlag));
    EXPECT_FALSE(target->has_flag(gobject::SymbolicPassFlag));
}

namespace
{
struct CommonTangentCase
{
    const char* what;
    s_line drawn;      // near the wanted tangent, in the wanted sense
    bool circle_first; // the tangencies name the circle before the line
};

class CommonTangentTest : public TwoConstraintLineTest,
                          public ::testing::WithParamInterface<CommonTangentCase>
{
};
} // namespace

// The circles of radius 1 about (0, 0) and (4, 0): the exact line is the
// numeric tangent the drawing picks, outer or inner, in the drawn sense,
// and each centre lies at distance 1 from it.
TEST_P(CommonTangentTest, ExactLineIsTheDrawnTangent)
{
    const CommonTangentCase& c = GetParam();
    auto* left = graph.hold(new SymGCircle(&library, point(0, 0), point(1, 0)));
    auto* right = graph.hold(new SymGCircle(&library, point(4, 0), point(5, 0)));
    SymGLine* target = line(c.drawn);
    auto touch = [&](gobject* circle) -> edge*
    { return graph.link(c.circle_first ? new gtangency(circle, target) : new gtangency(target, circle)); };
    Construct(target, touch(left), touch(right));
    ASSERT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
    const SymLine exact = target->GetLine();
    ExpectSameLine(exact, target->get_line());
    EXPECT_NEAR(ValueOf(Dot(exact.CoefficientVector(), exact.CoefficientVector())), 1, 1e-12);
    for (const double x : {0.0, 4.0})
        EXPECT_NEAR(std::fabs(ValueOf(exact.CoefficientX() * Number(x) + exact.Constant())), 1, 1e-12);
    s_line drawn = c.drawn;
    drawn.normalize();
    EXPECT_GT(ValueOf(exact.CoefficientX()) * drawn.normal.x.Value() +
                  ValueOf(exact.CoefficientY()) * drawn.normal.y.Value(),
              0.9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommonTangentTest,
    ::testing::Values(CommonTangentCase{"outer_above", s_line(0, 1, -1), false},
                      CommonTangentCase{"outer_below", s_line(0, -1, -1), false},
                      CommonTangentCase{"outer_above_reversed", s_line(0, -1, 1), true},
                      CommonTangentCase{"inner_rising", s_line(-0.5, std::sqrt(3.0) / 2, 1), false},
                      CommonTangentCase{"inner_falling", s_line(0.5, std::sqrt(3.0) / 2, -1), true},
                      CommonTangentCase{"inner_rising_reversed", s_line(0.5, -std::sqrt(3.0) / 2, -1),
                                        false}),
    [](const auto& info) { return std::string(info.param.what); });

// Circles about one centre give no exact tangent, and the out value is
// left as it was.
TEST_F(TwoConstraintLineTest, ConcentricCirclesGiveNoCommonTangent)
{
    SymGPoint* centre = point(0, 0);
    auto* inner = graph.hold(new SymGCircle(&library, centre, point(1, 0)));
    auto* outer = graph.hold(new SymGCircle(&library, centre, point(2, 0)));
    SymGLine* target = line(s_line(0, 1, -1));
    SymConstructLDD construction(&library, target, graph.link(new gtangency(target, inner)),
                                 graph.link(new gtangency(target, outer)));
    construction.reset();
    SymLine out(SymVector(Number(5), Number(6)), Number(7));
    EXPECT_EQ(construction.ComputeLine(out), SymConstructLDD::NoCommonTangent);
    ExpectCoefficients(out, 5, 6, 7);
}
