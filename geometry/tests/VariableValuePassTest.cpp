#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/tests/ExactValueProbes.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <cwchar>
#include <string>
#include <vector>

// A new value of a variable evaluates again only the steps of the plan from
// the first one that may read a variable on, the steps of free points,
// segments and incidences in front of it kept. Over a table of figures and
// values, each figure is built twice, one of them with every pass whole:
// the two give every object the same place, the resolutions the same
// answers, and the exact values the same texts.
namespace
{
struct ValueCase
{
    const char* what;
    // Builds the figure around the variable a, whose value is 2.
    std::function<void(facade_figure&, const SymScalar& a)> build;
    // Whether the plan keeps some steps in front: a figure whose plan
    // begins with a reader of the variable is evaluated whole.
    bool keeps;
    // Whether most steps behind the first reader lay their part of the
    // record back: at most this share of the steps a whole pass evaluates
    // is evaluated (1 when nothing is laid back).
    double share = 1;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.what;
}

class VariableValuePass : public ::testing::TestWithParam<ValueCase>
{
};

// Pairs of free points joined by segments, six of them.
std::vector<RefCountPtr> Pairs(facade_figure& f)
{
    std::vector<RefCountPtr> points;
    for (int i = 0; i < 12; ++i)
        points.push_back(f.AddPoint(i % 2 == 0 ? 0 : 1, i));
    for (size_t i = 0; i + 1 < points.size(); i += 2)
        f.facade.CreateSegment(points[i], points[i + 1], false);
    return points;
}

// The pairs, the newest pair held at the distance a, as the outside
// benchmark's figure.
void HeldPair(facade_figure& f, const SymScalar& a)
{
    std::vector<RefCountPtr> points = Pairs(f);
    const RefCountPtr p = f.AddPoint(4, 0);
    const RefCountPtr q = f.AddPoint(6, 0);
    f.facade.CreateSegment(p, q, false);
    bool added = false;
    f.facade.AddDistanceConstraint(p, q, a, added);
}

// The pairs, one of the first pair's held at a: its step may come early.
void FirstPairHeld(facade_figure& f, const SymScalar& a)
{
    std::vector<RefCountPtr> points = Pairs(f);
    bool added = false;
    f.facade.AddDistanceConstraint(points[0], points[1], a, added);
}

// A triangle with two sides a and 3, beside the pairs.
void Triangle(facade_figure& f, const SymScalar& a)
{
    Pairs(f);
    const RefCountPtr p = f.AddPoint(5, 0);
    const RefCountPtr q = f.AddPoint(8, 0);
    const RefCountPtr r = f.AddPoint(6, 3);
    bool added = false;
    f.facade.AddDistanceConstraint(p, q, a, added);
    f.facade.AddDistanceConstraint(q, r, Number(3), added);
    f.facade.CreateSegment(p, q, false);
    f.facade.CreateSegment(q, r, false);
    f.facade.CreateSegment(r, p, false);
}

// The graph of a x^2 beside the held pair.
void FunctionGraph(facade_figure& f, const SymScalar& a)
{
    HeldPair(f, a);
    f.facade.CreateFunction(Parsed(L"a*x^2"), Parsed(L"x"));
}

// Pairs on either side of the held pair: the pairs behind it read nothing
// it places.
void PairHeldAmongPairs(facade_figure& f, const SymScalar& a)
{
    HeldPair(f, a);
    Pairs(f);
    Pairs(f);
}

// Behind the held pair, a segment from one of its points and a point on
// the held pair's segment: both read what the variable moves.
void ReadersBehindHeldPair(facade_figure& f, const SymScalar& a)
{
    Pairs(f);
    const RefCountPtr p = f.AddPoint(4, 0);
    const RefCountPtr q = f.AddPoint(6, 0);
    const RefCountPtr pq = f.facade.CreateSegment(p, q, false);
    bool added = false;
    f.facade.AddDistanceConstraint(p, q, a, added);
    Pairs(f);
    const RefCountPtr far = f.AddPoint(9, 9);
    f.facade.CreateSegment(q, far, false);
    const RefCountPtr on = f.AddPoint(5, 0.5);
    f.facade.AddIncidence(on, pq, added);
    Pairs(f);
}

// A circle of radius a about a free point, a point on it.
void CircleOfRadius(facade_figure& f, const SymScalar& a)
{
    Pairs(f);
    const RefCountPtr centre = f.AddPoint(3, 3);
    const RefCountPtr on = f.AddPoint(5, 3);
    bool added = false;
    f.facade.AddDistanceConstraint(centre, on, a, added);
    f.facade.CreateCircle(centre, on, false);
}
} // namespace

TEST_P(VariableValuePass, GivesWhatAWholePassGives)
{
    facade_figure fast;
    facade_figure whole;
    const SymScalar a = Variable(L"a", 2);
    whole.facade.SetVariables({a});
    fast.facade.SetVariables({a});
    GetParam().build(fast, a);
    GetParam().build(whole, a);
    whole.facade.Engine().set_partial_passes(false);
    ASSERT_EQ(fast.facade.ResolveConstraints(false), EngineFacade::Solved) << GetParam().what;
    ASSERT_EQ(whole.facade.ResolveConstraints(false), EngineFacade::Solved) << GetParam().what;
    ASSERT_EQ(PlacesOf(fast.facade), PlacesOf(whole.facade)) << GetParam().what;
    int64_t fewer = 0;
    int64_t fastSteps = 0;
    int64_t wholeSteps = 0;
    for (const double value : {2.5, 1.0, 3.25, 2.5, 0.75})
    {
        const std::string where = std::string(GetParam().what) + ", a = " + std::to_string(value);
        const int64_t fastBefore = fast.facade.Engine().evaluated_steps();
        const int64_t wholeBefore = whole.facade.Engine().evaluated_steps();
        fast.facade.SetVariables({Variable(L"a", value)});
        whole.facade.SetVariables({Variable(L"a", value)});
        fastSteps += fast.facade.Engine().evaluated_steps() - fastBefore;
        wholeSteps += whole.facade.Engine().evaluated_steps() - wholeBefore;
        fewer += (whole.facade.Engine().evaluated_steps() - wholeBefore) -
                 (fast.facade.Engine().evaluated_steps() - fastBefore);
        EXPECT_EQ(fast.facade.Engine().unsolved(), whole.facade.Engine().unsolved()) << where;
        EXPECT_EQ(PlacesOf(fast.facade), PlacesOf(whole.facade)) << where;
        EXPECT_EQ(ExactValuesOf(fast.facade), ExactValuesOf(whole.facade)) << where;
        // An edit solves the figure whole: the two stay alike.
        EXPECT_EQ(fast.facade.ResolveConstraints(false), whole.facade.ResolveConstraints(false)) << where;
        EXPECT_EQ(PlacesOf(fast.facade), PlacesOf(whole.facade)) << where << ", solved again";
    }
    if (GetParam().keeps)
        EXPECT_GT(fewer, 0) << GetParam().what;
    EXPECT_LE(static_cast<double>(fastSteps), GetParam().share * static_cast<double>(wholeSteps))
        << GetParam().what << ": " << fastSteps << " of " << wholeSteps << " steps evaluated";
    EXPECT_EQ(ExactValuesOf(fast.facade), ExactValuesOf(whole.facade)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Figures, VariableValuePass,
                         ::testing::Values(ValueCase{"a held pair", HeldPair, true},
                                           ValueCase{"the first pair held", FirstPairHeld, false},
                                           ValueCase{"a triangle", Triangle, true},
                                           ValueCase{"a function graph", FunctionGraph, true},
                                           ValueCase{"a circle of radius a", CircleOfRadius, true},
                                           ValueCase{"a pair held among pairs", PairHeldAmongPairs, true, 0.5},
                                           ValueCase{"readers behind a held pair", ReadersBehindHeldPair, true,
                                                     0.5}));

// A value typed into a constraint: the solve makes the plan again and,
// where it is the last pass's, goes on from that pass as after a new value
// of a variable. A twin that evaluates every plan whole gives the same
// places, answers and exact texts, also when a number leaves the figure
// unsolved and the next one solves it again, and when a number replaces a
// variable or a variable a number.
namespace
{
struct NumberCase
{
    const char* what;
    // Builds the figure; returns the constraint whose value is typed.
    std::function<RefCountPtr(facade_figure&)> build;
    std::vector<const wchar_t*> values;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.what;
}

class NumberTypedIntoAConstraint : public ::testing::TestWithParam<NumberCase>
{
};

RefCountPtr HeldAmongPairs(facade_figure& f)
{
    Pairs(f);
    const RefCountPtr p = f.AddPoint(4, 0);
    const RefCountPtr q = f.AddPoint(6, 0);
    f.facade.CreateSegment(p, q, false);
    bool added = false;
    const RefCountPtr held = f.facade.AddDistanceConstraint(p, q, Number(2), added);
    Pairs(f);
    return held;
}

// The pair held at the variable a among the pairs.
RefCountPtr HeldAtAAmongPairs(facade_figure& f)
{
    f.facade.SetVariables({Variable(L"a", 2)});
    Pairs(f);
    const RefCountPtr p = f.AddPoint(4, 0);
    const RefCountPtr q = f.AddPoint(6, 0);
    f.facade.CreateSegment(p, q, false);
    bool added = false;
    const RefCountPtr held = f.facade.AddDistanceConstraint(p, q, Variable(L"a", 2), added);
    Pairs(f);
    return held;
}

// A point at two distances from a held pair: a distance too short leaves it
// nowhere.
RefCountPtr PointAtTwoDistances(facade_figure& f)
{
    Pairs(f);
    const RefCountPtr p = f.AddPoint(0, 20);
    const RefCountPtr q = f.AddPoint(4, 20);
    const RefCountPtr r = f.AddPoint(2, 22);
    bool added = false;
    f.facade.AddDistanceConstraint(p, q, Number(4), added);
    f.facade.AddDistanceConstraint(q, r, Number(3), added);
    const RefCountPtr typed = f.facade.AddDistanceConstraint(p, r, Number(3), added);
    f.facade.CreateSegment(p, r, false);
    Pairs(f);
    return typed;
}
} // namespace

TEST_P(NumberTypedIntoAConstraint, GivesWhatAWholePassGives)
{
    facade_figure fast;
    facade_figure whole;
    const RefCountPtr fastTyped = GetParam().build(fast);
    const RefCountPtr wholeTyped = GetParam().build(whole);
    whole.facade.Engine().set_partial_passes(false);
    ASSERT_EQ(fast.facade.ResolveConstraints(false), EngineFacade::Solved) << GetParam().what;
    ASSERT_EQ(whole.facade.ResolveConstraints(false), EngineFacade::Solved) << GetParam().what;
    int64_t fewer = 0;
    for (const wchar_t* value : GetParam().values)
    {
        const std::string where = std::string(GetParam().what) + ", " + std::string(value, value + std::wcslen(value));
        const int64_t fastBefore = fast.facade.Engine().evaluated_steps();
        const int64_t wholeBefore = whole.facade.Engine().evaluated_steps();
        ASSERT_TRUE(fast.facade.SetConstraintValue(fastTyped, Parsed(value))) << where;
        ASSERT_TRUE(whole.facade.SetConstraintValue(wholeTyped, Parsed(value))) << where;
        const int32_t fastResult = fast.facade.ResolveConstraints(false);
        EXPECT_EQ(fastResult, whole.facade.ResolveConstraints(false)) << where;
        fewer += (whole.facade.Engine().evaluated_steps() - wholeBefore) -
                 (fast.facade.Engine().evaluated_steps() - fastBefore);
        EXPECT_EQ(fast.facade.Engine().unsolved(), whole.facade.Engine().unsolved()) << where;
        EXPECT_EQ(PlacesOf(fast.facade), PlacesOf(whole.facade)) << where;
        EXPECT_EQ(ExactValuesOf(fast.facade), ExactValuesOf(whole.facade)) << where;
    }
    EXPECT_GT(fewer, 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, NumberTypedIntoAConstraint,
    ::testing::Values(NumberCase{"a pair held among pairs", HeldAmongPairs, {L"2.5", L"1", L"3.25", L"1"}},
                      NumberCase{"a point at two distances", PointAtTwoDistances,
                                 {L"2.5", L"0.5", L"3.5", L"2", L"2.5"}},
                      NumberCase{"a pair held at a among pairs", HeldAtAAmongPairs, {L"1.5", L"3", L"2*a", L"a"}}));
