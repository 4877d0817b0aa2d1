#include "geometry/values/ConstructionFormulas.h"

#include "algebra/names/NameSpaces.h"
#include "algebra/nodes/RVVariable.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymCoordinates.h"
#include "geometry/symedges/SymDirectionBetweenPoints.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SolverTestSupport.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The value the node computes now: a bound variable answers its binding.
double NodeValue(const SymScalar& value)
{
    return SymScalar(value.Node()).Value().Value();
}

// A line equation, which counts as an equation constraint unless it only
// fixes its line.
class line_equation_stub : public stub_edge
{
public:
    line_equation_stub(gobject* line, bool fixes) : stub_edge(line, nullptr, 82, 42), fixes(fixes) {}
    bool fixes_line() const override { return fixes; }

private:
    bool fixes;
};

class ConstructionFormulasTest : public ::testing::Test
{
protected:
    // A registered point with an exact value, drawn at (x, y).
    gobject* AddPoint(double x, double y)
    {
        auto* point = new SymGPoint(nullptr, Point(x, y));
        engine.add_object(point);
        return point;
    }

    SymPoint ExactPointOf(gobject* point) { return SymBasicGeomObj::FromGobject(point)->GetPoint(); }

    NameSpaceArray names{4};
    constraint_engine engine;
    ConstructionFormulas formulas{&names, &engine};
};
} // namespace

struct naming_case
{
    const char* name;
    std::function<SymScalar()> value;
    const wchar_t* expected; // null: the value comes back unnamed
};

class MakeIntermediateTest : public ::testing::TestWithParam<naming_case>
{
};

TEST_P(MakeIntermediateTest, NamesAllButExactZeroAndOne)
{
    NameSpaceArray names(4);
    ConstructionFormulas formulas(&names);
    const SymScalar value = GetParam().value();
    const SymScalar result = formulas.MakeIntermediate(value, 0);
    if (!GetParam().expected)
    {
        EXPECT_TRUE(SameExpression(result, value));
        EXPECT_FALSE(formulas.Changed());
        return;
    }
    EXPECT_EQ(NameOf(result), GetParam().expected);
    EXPECT_TRUE(SameExpression(result.Node()->Operand2(), value));
    EXPECT_DOUBLE_EQ(ValueOf(result), ValueOf(value));
    EXPECT_TRUE(formulas.Changed());
}

INSTANTIATE_TEST_SUITE_P(
    Values, MakeIntermediateTest,
    ::testing::Values(naming_case{"zero", [] { return SymScalar(0); }, nullptr},
                      naming_case{"one", [] { return SymScalar(1); }, nullptr},
                      // One but for rounding counts as one; a small
                      // difference from one is kept under a name.
                      naming_case{"one_but_for_rounding", [] { return Number(1 + 4e-16); }, nullptr},
                      naming_case{"near_one", [] { return Number(1 + 1e-9); }, L"\u03C6[0]"},
                      naming_case{"variable_bound_to_zero",
                                  [] {
                                      SymScalar x = Variable(L"x", 3);
                                      x.BindZero();
                                      return x;
                                  },
                                  nullptr},
                      naming_case{"two", [] { return SymScalar(2); }, L"\u03C6[0]"},
                      naming_case{"variable", [] { return Variable(L"x", 3); }, L"\u03C6[0]"},
                      naming_case{"variable_plus_one", [] { return Variable(L"x", 3) + SymScalar(1); },
                                  L"\u03C6[0]"},
                      // A variable bound to 1 still stands for something that
                      // may change.
                      naming_case{"variable_bound_to_one",
                                  [] {
                                      SymScalar x = Variable(L"x", 1);
                                      x.Node()->Bind(SymScalar(1));
                                      return x;
                                  },
                                  L"\u03C6[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

struct family_case
{
    const char* name;
    std::function<SymScalar(ConstructionFormulas&)> make;
    const wchar_t* first;
    const wchar_t* second;
};

class NameFamilyTest : public ::testing::TestWithParam<family_case>
{
};

TEST_P(NameFamilyTest, EachKindOfQuantityHasItsLetter)
{
    NameSpaceArray names(4);
    ConstructionFormulas formulas(&names);
    EXPECT_EQ(NameOf(GetParam().make(formulas)), GetParam().first);
    EXPECT_EQ(NameOf(GetParam().make(formulas)), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Families, NameFamilyTest,
    ::testing::Values(
        family_case{"distance_intermediate", [](auto& f) { return f.MakeIntermediateAlt(SymScalar(2), 0); },
                    L"d[0]", L"d[1]"},
        family_case{"angle_intermediate", [](auto& f) { return f.MakeIntermediateAngle(SymScalar(2), 0); },
                    L"\u03B8[0]", L"\u03B8[1]"},
        family_case{"parameter", [](auto& f) { return f.NewParameterVariable(2); }, L"\u03C6[0]",
                    L"\u03C6[1]"},
        family_case{"abscissa", [](auto& f) { return f.NewAbscissaVariable(2); }, L"x", L"\u03BE"},
        family_case{"distance", [](auto& f) { return f.NewDistanceVariable(2); }, L"d[0]", L"d[1]"},
        family_case{"radius", [](auto& f) { return f.NewRadiusVariable(2); }, L"r[0]", L"r[1]"},
        family_case{"angle", [](auto& f) { return f.NewAngleVariable(2); }, L"\u03B8[0]", L"\u03B8[1]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConstructionFormulas, NamesBothComponentsOfAVectorWhateverTheirValues)
{
    ConstructionFormulas formulas(nullptr);
    const SymVector named = formulas.MakeIntermediateVector(SymVector(SymScalar(0), SymScalar(1)), 0);
    EXPECT_EQ(NameOf(named.X()), L"u[0]");
    EXPECT_EQ(NameOf(named.Y()), L"v[0]");
    EXPECT_DOUBLE_EQ(ValueOf(named.Y()), 1);
}

TEST(ConstructionFormulas, ARadiusVariableIsKnownNotToBeNegative)
{
    ConstructionFormulas formulas(nullptr);
    EXPECT_EQ(formulas.NewRadiusVariable(2).Node()->StoredSignCode(), SignNonNegative);
    EXPECT_EQ(formulas.NewDistanceVariable(2).Node()->StoredSignCode(), SignUnknown);
}

TEST(ConstructionFormulas, TheFirstAngleVariableIsTheReferenceAngle)
{
    ConstructionFormulas formulas(nullptr);
    EXPECT_FALSE(formulas.HasReferenceAngle());
    const SymScalar first = formulas.NewAngleVariable(1);
    formulas.NewAngleVariable(2);
    SymScalar reference;
    ASSERT_TRUE(formulas.GetReferenceAngle(reference));
    EXPECT_TRUE(SameExpression(reference, first));
}

TEST(ConstructionFormulas, AFreeLineIsAUnitPolarNormalAndAConstant)
{
    ConstructionFormulas formulas(nullptr);
    const SymLine line = formulas.FreeLineValue(s_line(0, 2, -4));
    const SymVector normal = line.CoefficientVector();
    ASSERT_EQ(normal.Representation().Kind(), PolarVectorKind);
    EXPECT_TRUE(normal.Length().IsOne());
    EXPECT_EQ(NameOf(normal.Angle()), L"\u03B8[0]");
    EXPECT_NEAR(ValueOf(normal.Angle()), M_PI / 2, 1e-12);
    EXPECT_EQ(NameOf(line.Constant()), L"c[0]");
    EXPECT_NEAR(ValueOf(line.Constant()), -2, 1e-12);
}

TEST(ConstructionFormulas, AFreeLineWithADownwardNormalKeepsItsAngleInOneTurn)
{
    ConstructionFormulas formulas(nullptr);
    const SymLine line = formulas.FreeLineValue(s_line(0, -1, 3));
    EXPECT_NEAR(ValueOf(line.CoefficientVector().Angle()), 3 * M_PI / 2, 1e-12);
}

TEST(ConstructionFormulas, AFreeConicIsSixParameterVariables)
{
    ConstructionFormulas record(nullptr);
    SymGeometryFormulas library(&record);
    const s_ellipse circle = s_ellipse::from_coefficients(1, 1, 0, 0, 0, -4);
    const SymEllipse conic = record.NewConicVariables(circle, &library);
    EXPECT_EQ(NameOf(conic.Coefficient1()), L"\u03C6[0]");
    EXPECT_EQ(NameOf(conic.Coefficient6()), L"\u03C6[5]");
    EXPECT_NEAR(ValueOf(conic.Coefficient6()), -4, 1e-12);
}

TEST_F(ConstructionFormulasTest, FreePointsAreTheReferencePointAndPolarOffsetsFromIt)
{
    gobject* first = AddPoint(1, 2);
    gobject* second = AddPoint(4, 6);
    gobject* third = AddPoint(1, 5);

    const SymPoint a = formulas.FreePointValue(first);
    EXPECT_EQ(NameOf(a.X()), L"u[0]");
    EXPECT_EQ(NameOf(a.Y()), L"v[0]");
    ExpectPoint(a, 1, 2);

    const SymPoint b = formulas.FreePointValue(second);
    ExpectPoint(b, 4, 6);
    EXPECT_TRUE(b.X().Contains(Variable(L"d[0]", 0), false));
    EXPECT_TRUE(b.Y().Contains(Variable(L"\u03B8[0]", 0), false));
    EXPECT_TRUE(b.X().Contains(a.X(), false));

    const SymPoint c = formulas.FreePointValue(third);
    ExpectPoint(c, 1, 5);
    EXPECT_TRUE(c.X().Contains(Variable(L"d[1]", 0), false));
    EXPECT_TRUE(c.X().Contains(Variable(L"\u03B8[1]", 0), false));

    // Each point holds its value and the mark of a formula-made value.
    ExpectPoint(ExactPointOf(third), 1, 5);
    EXPECT_TRUE(third->has_flag(gobject::FormulaMark));
    SymScalar reference;
    ASSERT_TRUE(formulas.GetReferenceAngle(reference));
    EXPECT_EQ(NameOf(reference), L"\u03B8[0]");
}

TEST_F(ConstructionFormulasTest, AFreePointOnTheReferencePointGetsItsOwnCoordinates)
{
    formulas.FreePointValue(AddPoint(1, 2));
    const SymPoint twin = formulas.FreePointValue(AddPoint(1, 2));
    EXPECT_EQ(NameOf(twin.X()), L"u[1]");
    EXPECT_EQ(NameOf(twin.Y()), L"v[1]");
    ExpectPoint(twin, 1, 2);
    // The reference point stays the first one.
    const SymPoint next = formulas.FreePointValue(AddPoint(4, 6));
    EXPECT_TRUE(next.X().Contains(Variable(L"u[0]", 0), false));
}

TEST_F(ConstructionFormulasTest, AResetHandsOutTheSameNamesAgain)
{
    formulas.FreePointValue(AddPoint(1, 2));
    formulas.FreePointValue(AddPoint(4, 6));
    formulas.Reset();
    EXPECT_FALSE(formulas.HasReferencePoint());
    EXPECT_FALSE(formulas.HasReferenceAngle());
    const SymPoint again = formulas.FreePointValue(AddPoint(5, 5));
    EXPECT_EQ(NameOf(again.X()), L"u[0]");
    EXPECT_EQ(NameOf(formulas.NewDistanceVariable(1)), L"d[0]");
    EXPECT_EQ(NameOf(formulas.MakeIntermediate(SymScalar(2), 0)), L"\u03C6[0]");
}

TEST_F(ConstructionFormulasTest, APointOnALineRunsAlongItFromTheReferenceFoot)
{
    formulas.FreePointValue(AddPoint(1, 1));
    const SymLine xAxis = SymLine::ConstructFromCoefficients(SymScalar(0), SymScalar(1), SymScalar(0), false);
    const SymPoint on = formulas.PointOnLineValue(xAxis, s_point(5, 0));
    ExpectPoint(on, 5, 0);
    EXPECT_TRUE(on.X().Contains(Variable(L"d[0]", 0), false));
}

TEST_F(ConstructionFormulasTest, APointOnALineBeforeAnyReferenceIsAProjectedFreePoint)
{
    const SymLine line = SymLine::ConstructFromCoefficients(SymScalar(1), SymScalar(1), SymScalar(-2), false);
    const SymPoint on = formulas.PointOnLineValue(line, s_point(2, 0));
    ExpectPoint(on, 2, 0);
    EXPECT_TRUE(on.X().Contains(Variable(L"u[0]", 0), false));
    EXPECT_FALSE(formulas.HasReferencePoint());
}

TEST_F(ConstructionFormulasTest, TheFootFromTheReferencePointNamesOnlyANonUnitNormal)
{
    formulas.FreePointValue(AddPoint(3, 4));
    const SymLine unit = SymLine::ConstructFromCoefficients(SymScalar(0), SymScalar(1), SymScalar(0), false);
    const SymPoint onUnit = formulas.FootFromReferencePoint(unit);
    ExpectPoint(onUnit, 3, 0);
    EXPECT_FALSE(onUnit.X().ContainsType(IntermediateVariableTypeCode));

    const SymLine scaled = SymLine::ConstructFromCoefficients(SymScalar(0), SymScalar(2), SymScalar(0), false);
    const SymPoint foot = formulas.FootFromReferencePoint(scaled);
    ExpectPoint(foot, 3, 0);
    EXPECT_TRUE(foot.X().ContainsType(IntermediateVariableTypeCode));
}

TEST_F(ConstructionFormulasTest, AssigningReferencesFixesTheReferencePointAndTurn)
{
    const SymPoint a = formulas.FreePointValue(AddPoint(1, 2));
    const SymPoint b = formulas.FreePointValue(AddPoint(2, 7));
    SymScalar angle;
    ASSERT_TRUE(formulas.GetReferenceAngle(angle));
    formulas.AssignReferences();
    EXPECT_DOUBLE_EQ(NodeValue(a.X()), 0);
    EXPECT_DOUBLE_EQ(NodeValue(a.Y()), 0);
    EXPECT_NEAR(NodeValue(angle), M_PI / 2, 1e-12);
    formulas.ClearCurrentAssignments();
    EXPECT_DOUBLE_EQ(NodeValue(a.X()), 1);
    EXPECT_DOUBLE_EQ(NodeValue(a.Y()), 2);
    ExpectPoint(b, 2, 7);
}

TEST_F(ConstructionFormulasTest, AnEquationConstraintLeavesTheReferencePointFree)
{
    gobject* line = AddPoint(0, 0);
    formulas.FreePointValue(AddPoint(1, 2));
    SymVector point;
    EXPECT_TRUE(formulas.GetReferencePoint(point));
    engine.add_object(new line_equation_stub(line, false));
    EXPECT_EQ(formulas.CountEquationConstraints(), 1);
    EXPECT_FALSE(formulas.GetReferencePoint(point));
}

TEST_F(ConstructionFormulasTest, ALineFixedByItsEquationCountsTheConstraintsOnIt)
{
    gobject* line = AddPoint(0, 0);
    gobject* p = AddPoint(1, 2);
    gobject* q = AddPoint(3, 2);
    engine.add_object(new line_equation_stub(line, true));
    EXPECT_EQ(formulas.CountEquationConstraints(), 0);
    EXPECT_FALSE(formulas.HasConstraintOnEquationLine());

    engine.add_object(new stub_edge(p, line, graph_kind::gincidence, 25));
    engine.add_object(new stub_edge(p, q, graph_kind::gdistance, 25));
    EXPECT_EQ(formulas.CountEquationConstraints(), 1);
    EXPECT_TRUE(formulas.HasConstraintOnEquationLine());

    engine.add_object(new stub_edge(q, line, graph_kind::gangle, 26));
    engine.add_object(new stub_edge(p, nullptr, graph_kind::gdirection, 27));
    EXPECT_EQ(formulas.CountDirectionConstraints(), 2);
}

TEST_F(ConstructionFormulasTest, ADirectionConstraintKeepsTheReferenceAngleFree)
{
    gobject* p = AddPoint(0, 0);
    formulas.NewAngleVariable(1);
    SymScalar angle;
    EXPECT_TRUE(formulas.GetReferenceAngle(angle));
    engine.add_object(new stub_edge(p, nullptr, graph_kind::gdirection, 27));
    EXPECT_FALSE(formulas.GetReferenceAngle(angle));
}

TEST(ConstructionFormulas, OnlyAnExpressionWithOneAngleVariableSetsTheReferenceAngle)
{
    ConstructionFormulas formulas(nullptr);
    const SymScalar first = formulas.NewAngleVariable(1);
    const SymScalar second = formulas.NewAngleVariable(2);
    EXPECT_FALSE(formulas.FindUniqueAngleIn(first + second));
    EXPECT_FALSE(formulas.FindUniqueAngleIn(Variable(L"x", 1)));
    ASSERT_TRUE(formulas.FindUniqueAngleIn(second * SymScalar(2)));
    SymScalar reference;
    ASSERT_TRUE(formulas.GetReferenceAngle(reference));
    EXPECT_TRUE(SameExpression(reference, second));

    formulas.SetReferenceAngleFrom(first + second);
    EXPECT_FALSE(formulas.HasReferenceAngle());
    // Only the first angle variable of a pass becomes the reference angle by
    // itself.
    formulas.NewAngleVariable(3);
    EXPECT_FALSE(formulas.HasReferenceAngle());
}

struct unique_angle_case
{
    const char* name;
    // Built from the pass's two angle variables and a plain variable x.
    std::function<SymScalar(ConstructionFormulas&, const SymScalar&, const SymScalar&, const SymScalar&)> expression;
    int expected; // 0 or 1: the angle variable found; -1: none
};

class UniqueAngleTest : public ::testing::TestWithParam<unique_angle_case>
{
};

TEST_P(UniqueAngleTest, FindsTheOneAngleVariableWhereverItSits)
{
    NameSpaceArray names(4);
    ConstructionFormulas formulas(&names);
    const SymScalar angles[] = {formulas.NewAngleVariable(1), formulas.NewAngleVariable(2)};
    const SymScalar expression = GetParam().expression(formulas, angles[0], angles[1], Variable(L"x", 3));
    const int expected = GetParam().expected;
    ASSERT_EQ(formulas.FindUniqueAngleIn(expression), expected >= 0);
    if (expected < 0)
        return;
    SymScalar reference;
    ASSERT_TRUE(formulas.GetReferenceAngle(reference));
    EXPECT_TRUE(SameExpression(reference, angles[expected]));
}

INSTANTIATE_TEST_SUITE_P(
    ConstructionFormulas, UniqueAngleTest,
    ::testing::Values(
        unique_angle_case{"NoAngle", [](auto&, auto&, auto&, auto& x) { return x * SymScalar(2); }, -1},
        unique_angle_case{"TheSecond", [](auto&, auto&, auto& b, auto& x) { return b + x; }, 1},
        unique_angle_case{"BothAngles", [](auto&, auto& a, auto& b, auto&) { return a * b; }, -1},
        unique_angle_case{"TheFirstTwice", [](auto&, auto& a, auto&, auto& x) { return a * a + a * x; }, 0},
        unique_angle_case{"InsideAnIntermediateDefinition",
                          [](auto& f, auto& a, auto&, auto& x) { return f.MakeIntermediate(a * x, 0) + x; }, 0},
        unique_angle_case{"OneInsideAndOneOutside",
                          [](auto& f, auto& a, auto& b, auto&) { return f.MakeIntermediate(a * SymScalar(3), 0) + b; },
                          -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A line equation whose fixing of its line the test changes.
class switchable_line_equation : public stub_edge
{
public:
    explicit switchable_line_equation(gobject* line) : stub_edge(line, nullptr, graph_kind::gline_equation, 42) {}
    bool fixes_line() const override { return fixes; }
    bool fixes = false;
};

struct graph_change_case
{
    const char* name;
    // Changes the figure of FigureForCounts after its counts were taken.
    std::function<void(constraint_engine&, switchable_line_equation&, edge& direction)> change;
    int32_t equations;
    int32_t directions;
};

class ConstraintCountTest : public ConstructionFormulasTest,
                            public ::testing::WithParamInterface<graph_change_case>
{
};

// A line with an equation that does not fix it (one equation constraint),
// a point incident with the line (counted only while the equation fixes the
// line) and a direction constraint; every change after a first count shows
// in the next.
TEST_P(ConstraintCountTest, TheCountsFollowEveryChangeOfTheFigure)
{
    gobject* line = AddPoint(0, 0);
    gobject* point = AddPoint(1, 1);
    auto* equation = new switchable_line_equation(line);
    engine.add_object(equation);
    engine.add_object(new stub_edge(point, line, graph_kind::gincidence, 25));
    auto* direction = new stub_edge(point, nullptr, graph_kind::gdirection, 27);
    engine.add_object(direction);
    ASSERT_EQ(formulas.CountEquationConstraints(), 1);
    ASSERT_EQ(formulas.CountDirectionConstraints(), 1);

    GetParam().change(engine, *equation, *direction);
    EXPECT_EQ(formulas.CountEquationConstraints(), GetParam().equations);
    EXPECT_EQ(formulas.CountDirectionConstraints(), GetParam().directions);
    EXPECT_EQ(formulas.HasConstraintOnEquationLine(), equation->fixes && equation->is_live());
}

INSTANTIATE_TEST_SUITE_P(
    ConstructionFormulas, ConstraintCountTest,
    ::testing::Values(
        graph_change_case{"Nothing", [](auto&, auto&, auto&) {}, 1, 1},
        graph_change_case{"EquationDisabled",
                          [](auto&, auto& equation, auto&) { equation.set_state(gobject::DisabledState); }, 0, 1},
        graph_change_case{"EquationDisabledAndEnabledAgain",
                          [](auto&, auto& equation, auto&) {
                              equation.set_state(gobject::DisabledState);
                              equation.set_state(gobject::RegisteredState);
                          },
                          1, 1},
        graph_change_case{"EquationDeleted",
                          [](auto&, auto& equation, auto&) { equation.set_state(gobject::DeletedState); }, 0, 1},
        // The incidence on the fixed line counts instead of the equation.
        graph_change_case{"EquationNowFixesItsLine", [](auto&, auto& equation, auto&) { equation.fixes = true; }, 1,
                          1},
        graph_change_case{"DirectionDeletedAndPurged",
                          [](auto& engine, auto&, auto& direction) {
                              engine.delete_object(&direction);
                              engine.purge_deleted();
                          },
                          1, 0},
        graph_change_case{"SecondEquationAdded",
                          [](auto& engine, auto&, auto&) {
                              gobject* other = new SymGPoint(nullptr, Point(5, 5));
                              engine.add_object(other);
                              engine.add_object(new switchable_line_equation(other));
                          },
                          2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConstructionFormulasTest, ARecordedConstraintIsFoundFromEitherEnd)
{
    gobject* a = AddPoint(0, 0);
    gobject* b = AddPoint(3, 4);
    gobject* c = AddPoint(5, 5);
    RefCountPtr recorded(new gdistance(a, b, 5));
    formulas.AddRelaxedConstraint(static_cast<edge*>(as_gobject(recorded)));
    EXPECT_TRUE(formulas.Changed());

    const gdistance reversed(b, a, 0);
    EXPECT_EQ(formulas.FindRecorded(reversed), as_gobject(recorded));
    const gdistance elsewhere(a, c, 0);
    EXPECT_EQ(formulas.FindRecorded(elsewhere), nullptr);
    const stub_edge otherType(a, b, graph_kind::gangle, 26);
    EXPECT_EQ(formulas.FindRecorded(otherType), nullptr);

    formulas.Reset();
    EXPECT_EQ(formulas.FindRecorded(reversed), nullptr);
}

TEST_F(ConstructionFormulasTest, FreePointsRecordTheirCoordinatesDistanceAndDirection)
{
    gobject* first = AddPoint(0, 0);
    gobject* second = AddPoint(3, 4);
    formulas.FreePointValue(first);
    formulas.FreePointValue(second);

    auto* coordinates = dynamic_cast<SymCoordinates*>(formulas.FindCoordinates(first));
    ASSERT_NE(coordinates, nullptr);
    EXPECT_EQ(NameOf(coordinates->Vector().X()), L"u[0]");
    // The distance is found from either end.
    auto* distance = dynamic_cast<SymDistance*>(formulas.FindDistance(second, first));
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(NameOf(distance->ScalarValue()), L"d[0]");
    EXPECT_DOUBLE_EQ(ValueOf(distance->ScalarValue()), 5);
    auto* direction = dynamic_cast<SymDirectionBetweenPoints*>(formulas.FindAngleBetween(first, second));
    ASSERT_NE(direction, nullptr);
    EXPECT_EQ(NameOf(direction->ScalarValue()), L"\u03B8[0]");
    EXPECT_EQ(formulas.FindCoordinates(second), nullptr);
}

TEST_F(ConstructionFormulasTest, TheEngineIsSearchedBeforeTheRecords)
{
    gobject* first = AddPoint(0, 0);
    gobject* second = AddPoint(3, 4);
    formulas.RecordDistance(first, second, SymScalar(5));
    auto* registered = new SymDistance(second, first, SymScalar(5), true);
    engine.add_object(registered);
    EXPECT_EQ(formulas.FindDistance(first, second), registered);
}

struct probe_case
{
    const char* name;
    int32_t firstKind;
    int32_t secondKind;
    int32_t probedCe; // the ce type of the record that the search finds
};

class AngleProbeTest : public ::testing::TestWithParam<probe_case>
{
};

// A direction between points is sought as soon as one end is a point or
// circle; between two lines an angle is.
TEST_P(AngleProbeTest, SeeksTheKindThatFitsTheEnds)
{
    const probe_case& c = GetParam();
    ConstructionFormulas formulas(nullptr);
    RefCountPtr a(new stub_vertex(L"a", c.firstKind, 0));
    RefCountPtr b(new stub_vertex(L"b", c.secondKind, 0));
    RefCountPtr angle(new SymAngle(as_gobject(a), as_gobject(b), FlaggedSymScalar(SymScalar(1), 0)));
    RefCountPtr direction(new SymDirectionBetweenPoints(as_gobject(a), as_gobject(b), SymScalar(1)));
    formulas.AddRelaxedConstraint(static_cast<edge*>(as_gobject(angle)));
    formulas.AddRelaxedConstraint(static_cast<edge*>(as_gobject(direction)));
    const edge* found = formulas.FindAngleBetween(as_gobject(b), as_gobject(a));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ce_type(), c.probedCe);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AngleProbeTest,
    ::testing::Values(
        probe_case{"point_and_line", graph_kind::gpoint, graph_kind::gline, graph_ce_type::direction_between_points},
        probe_case{"line_and_circle", graph_kind::gline, graph_kind::gcircle, graph_ce_type::direction_between_points},
        probe_case{"two_lines", graph_kind::gline, graph_kind::gline, graph_ce_type::gangle}),
    [](const auto& info) { return std::string(info.param.name); });

struct value_case
{
    const char* name;
    std::function<edge*(gobject*, gobject*)> make;
    double expected;
};

class ConstraintValueTest : public ::testing::TestWithParam<value_case>
{
};

TEST_P(ConstraintValueTest, ReadsDistancesAnglesAndDirectionsOnly)
{
    RefCountPtr a(new stub_vertex(L"a", graph_kind::gpoint, 14));
    RefCountPtr b(new stub_vertex(L"b", graph_kind::gpoint, 14));
    RefCountPtr constraint(GetParam().make(as_gobject(a), as_gobject(b)));
    EXPECT_DOUBLE_EQ(ValueOf(ConstructionFormulas::ConstraintValue(*static_cast<edge*>(as_gobject(constraint)))),
                     GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ConstraintValueTest,
    ::testing::Values(
        value_case{"exact_distance", [](gobject* a, gobject* b) { return new SymDistance(a, b, SymScalar(7), true); }, 7},
        value_case{"direction_between_points",
                   [](gobject* a, gobject* b) { return new SymDirectionBetweenPoints(a, b, SymScalar(2)); }, 2},
        value_case{"numeric_distance", [](gobject* a, gobject* b) { return new gdistance(a, b, 4); }, 4},
        value_case{"incidence",
                   [](gobject* a, gobject* b) { return new stub_edge(a, b, graph_kind::gincidence, 25); }, 0},
        value_case{"tangency",
                   [](gobject* a, gobject* b) {
                       auto* tangency = new stub_edge(a, b, graph_kind::gtangency, 25);
                       tangency->set_value(3);
                       return tangency;
                   },
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConstructionFormulasTest, FreePointsTellTheNotifierWhatTheirVariablesStandFor)
{
    formulas.FreePointValue(AddPoint(0, 0));
    formulas.FreePointValue(AddPoint(3, 4));
    std::vector<int32_t> kinds;
    for (gobject* event : formulas.Notifier().Events().live())
        kinds.push_back(event->kind_code());
    const std::vector<int32_t> expected = {graph_kind::gcoordinates, graph_kind::direction_between_points,
                                           graph_kind::gdistance};
    EXPECT_EQ(kinds, expected);
    formulas.Reset();
    EXPECT_TRUE(formulas.Notifier().Events().live().empty());
}

TEST_F(ConstructionFormulasTest, AnEquationAddedAfterAssigningStillLetsTheReferencesGo)
{
    const SymPoint a = formulas.FreePointValue(AddPoint(1, 2));
    formulas.AssignReferences();
    ASSERT_DOUBLE_EQ(NodeValue(a.X()), 0);
    engine.add_object(new line_equation_stub(AddPoint(0, 0), false));
    formulas.ClearCurrentAssignments();
    EXPECT_DOUBLE_EQ(NodeValue(a.X()), 1);
    EXPECT_DOUBLE_EQ(NodeValue(a.Y()), 2);
}

struct intersection_case
{
    const char* name;
    // Indices into the figure's objects: the two asked about and the
    // meeting point expected, -1 for none.
    int first;
    int second;
    int expected;
};

// Objects 0, 1 and 2 stand for intersected curves; 3 is recorded where 0
// and 1 meet, 4 where 1 and 2 meet.
class IntersectionFigure : public ConstructionFormulasTest
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            objects.push_back(AddPoint(i, 0));
        formulas.RecordIntersection(objects[0], objects[1], objects[3]);
        formulas.RecordIntersection(objects[1], objects[2], objects[4]);
    }

    gobject* Expected(int index) const { return index < 0 ? nullptr : objects[static_cast<size_t>(index)]; }

    std::vector<gobject*> objects;
};

class IntersectionRecordTest : public IntersectionFigure,
                               public ::testing::WithParamInterface<intersection_case>
{
};

TEST_P(IntersectionRecordTest, FindsTheMeetingPointOfEitherOrder)
{
    const intersection_case& c = GetParam();
    EXPECT_TRUE(formulas.Changed());
    EXPECT_EQ(formulas.FindIntersection(objects[static_cast<size_t>(c.first)],
                                        objects[static_cast<size_t>(c.second)]),
              Expected(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, IntersectionRecordTest,
    ::testing::Values(intersection_case{"as_recorded", 0, 1, 3}, intersection_case{"reversed", 1, 0, 3},
                      intersection_case{"second_record_reversed", 2, 1, 4},
                      intersection_case{"never_intersected", 0, 2, -1},
                      intersection_case{"meeting_point_is_no_intersected_object", 0, 3, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntersectionFigure, AReplacementTakesTheOldObjectsPlaceInEveryRecord)
{
    gobject* line = AddPoint(9, 0);
    gobject* point = AddPoint(9, 9);
    formulas.ReplaceInIntersections(objects[1], line);
    EXPECT_EQ(formulas.FindIntersection(objects[0], objects[1]), nullptr);
    EXPECT_EQ(formulas.FindIntersection(line, objects[0]), objects[3]);
    EXPECT_EQ(formulas.FindIntersection(objects[2], line), objects[4]);

    formulas.ReplaceInIntersections(objects[3], point);
    EXPECT_EQ(formulas.FindIntersection(objects[0], line), point);
}

TEST_F(IntersectionFigure, OnlyIntersectionsAreReplacedAndAResetDropsThem)
{
    formulas.RecordDistance(objects[0], objects[1], SymScalar(1));
    gobject* line = AddPoint(9, 0);
    formulas.ReplaceInIntersections(objects[0], line);
    EXPECT_NE(formulas.FindDistance(objects[0], objects[1]), nullptr);
    EXPECT_EQ(formulas.FindDistance(line, objects[1]), nullptr);

    formulas.Reset();
    EXPECT_EQ(formulas.FindIntersection(line, objects[1]), nullptr);
}

TEST_F(ConstructionFormulasTest, AnIntersectionRecordKeepsItsObjectsAndStaysOutOfTheEngine)
{
    gobject* first = AddPoint(0, 0);
    RefCountPtr second(new SymGPoint(nullptr, Point(1, 0)));
    RefCountPtr meeting(new SymGPoint(nullptr, Point(2, 0)));
    gobject* secondObject = as_gobject(second);
    gobject* meetingObject = as_gobject(meeting);
    formulas.RecordIntersection(first, secondObject, meetingObject);
    // The record's own handles keep both alive once the test lets go.
    second = RefCountPtr();
    meeting = RefCountPtr();
    EXPECT_EQ(formulas.FindIntersection(secondObject, first), meetingObject);
    EXPECT_EQ(engine.find_equal_edge(first, secondObject, graph_ce_type::gintersection), nullptr);
}
