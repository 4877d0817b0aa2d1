#include "geometry/symedges/AddedVariableInExpressionNotifier.h"
#include "geometry/symedges/StoreAddedVariablesNotifier.h"
#include "geometry/symedges/SymLineEquation.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/NotifierTestSupport.h"
#include "geometry/tests/SolverTestSupport.h"
#include "geometry/tests/SymEdgeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
gpoint* NamedPoint(RefCountPtr& holder, const wchar_t* name, double x, double y)
{
    gpoint* point = MakePoint(holder, x, y);
    point->set_name(ZRName::FromText(name));
    return point;
}

// A pass with two free points P and Q: P's coordinates (u0, v0), then the
// direction and the distance from P to Q.
struct TwoFreePoints
{
    TwoFreePoints()
    {
        p = NamedPoint(hold_p, L"P", 1, 2);
        q = NamedPoint(hold_q, L"Q", 4, 6);
        store.AddCoordinates(p, SymVector(u0, v0));
        store.AddDirection(p, q, theta0);
        store.AddDistance(p, q, r0);
    }

    RefCountPtr hold_p;
    RefCountPtr hold_q;
    gpoint* p;
    gpoint* q;
    const SymScalar u0 = Variable(L"u[0]", 1);
    const SymScalar v0 = Variable(L"v[0]", 2);
    const SymScalar theta0 = Variable(L"theta[0]", 0.9);
    const SymScalar r0 = Variable(L"r[0]", 5);
    StoreAddedVariablesNotifier store;
};

// The events are stored as symbolic edges in arrival order.
TEST(StoreAddedVariablesNotifierTest, StoresEventsInOrder)
{
    TwoFreePoints pass;
    std::vector<int32_t> kinds;
    for (gobject* event : pass.store.Events().all())
        kinds.push_back(event->kind_code());
    EXPECT_EQ(kinds, (std::vector<int32_t>{81, 125, 41}));
}

// Only what depends on a watched variable is sent: watching u0 brings the
// coordinates of P and nothing else.
TEST(StoreAddedVariablesNotifierTest, ReplaySendsRelevantEvents)
{
    TwoFreePoints pass;
    RecordingNotifier receiver;
    receiver.Watched().Insert(pass.u0);
    pass.store.Replay(receiver);
    EXPECT_EQ(receiver.events, (std::vector<std::wstring>{L"coordinates:P"}));
}

// A replay leaves the events stored: twice sends twice; after Clear
// nothing is sent.
TEST(StoreAddedVariablesNotifierTest, ReplayRepeatsUntilCleared)
{
    TwoFreePoints pass;
    RefCountPtr hold_t;
    gpoint* t = NamedPoint(hold_t, L"T", 0, 0);
    pass.store.AddRadius(t, Variable(L"rho", 2));
    pass.store.AddAnimation(t, pass.q, Variable(L"s", 0.5));
    AllRelevantRecorder receiver;
    pass.store.Replay(receiver);
    const std::vector<std::wstring> once{L"coordinates:P", L"direction:P", L"distance:P", L"radius:T",
                                         L"animation:T"};
    EXPECT_EQ(receiver.events, once);
    pass.store.Replay(receiver);
    EXPECT_EQ(receiver.events.size(), 2 * once.size());
    receiver.events.clear();
    pass.store.Clear();
    pass.store.Replay(receiver);
    EXPECT_TRUE(receiver.events.empty());
}

// A stored event holds the objects it names: it can be replayed after the
// caller let them go.
TEST(StoreAddedVariablesNotifierTest, EventsKeepTheirObjects)
{
    StoreAddedVariablesNotifier store;
    {
        RefCountPtr hold_a;
        RefCountPtr hold_b;
        store.AddDistance(NamedPoint(hold_a, L"A", 0, 0), NamedPoint(hold_b, L"B", 1, 0), Variable(L"d", 1));
    }
    AllRelevantRecorder receiver;
    store.Replay(receiver);
    EXPECT_EQ(receiver.events, (std::vector<std::wstring>{L"distance:A"}));
}

struct LineEventCase
{
    const wchar_t* name;
    // Makes the object, held by the handle.
    std::function<gobject*(RefCountPtr&)> make;
    bool stored;
};

// A line equation is stored for a line (with its exact line) and dropped
// for anything else.
class LineEquationEventTest : public ::testing::TestWithParam<LineEventCase>
{
};

TEST_P(LineEquationEventTest, OnlyLinesAreStored)
{
    const LineEventCase& c = GetParam();
    RefCountPtr hold;
    gobject* object = c.make(hold);
    StoreAddedVariablesNotifier store;
    const SymScalar equation = Variable(L"k", 1);
    store.AddLineEquation(object, equation);
    ASSERT_EQ(store.Events().Count(), c.stored ? 1 : 0);
    if (!c.stored)
        return;
    const auto* stored = static_cast<const SymLineEquation*>(store.Events().first_object());
    EXPECT_EQ(stored->kind_code(), 82);
    EXPECT_TRUE(SameExpression(stored->Equation(), equation));
    EXPECT_FALSE(stored->fixes_line());
    EXPECT_TRUE(SameExpression(stored->Line().Constant(), SymScalar(-10)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineEquationEventTest,
    ::testing::Values(LineEventCase{L"line",
                                    [](RefCountPtr& h) -> gobject* {
                                        return Held(h, new exact_given_line(SymLine(
                                                           SymVector(SymScalar(3), SymScalar(4)), SymScalar(-10))));
                                    },
                                    true},
                      LineEventCase{L"circle",
                                    [](RefCountPtr& h) -> gobject* {
                                        return Held(h, new stub_vertex(L"c", graph_kind::gcircle,
                                                                       graph_ce_type::gcircle));
                                    },
                                    false},
                      LineEventCase{L"numeric line",
                                    [](RefCountPtr& h) -> gobject* { return Held(h, new given_line(0, 1, 0)); },
                                    false}),
    [](const ::testing::TestParamInfo<LineEventCase>& info) {
        std::string name;
        for (const wchar_t* c = info.param.name; *c; ++c)
            if (*c != L' ')
                name += static_cast<char>(*c);
        return name;
    });

struct RelevanceCase
{
    // The value, from u0, v0 (values 1 and 2).
    std::function<SymScalar(const SymScalar&, const SymScalar&)> value;
    bool watch_u0;
    bool expected;
};

// A value is relevant when it depends on a watched variable.
class RelevanceTest : public ::testing::TestWithParam<RelevanceCase>
{
};

TEST_P(RelevanceTest, DependsOnAWatchedVariable)
{
    const RelevanceCase& c = GetParam();
    const SymScalar u0 = Variable(L"u[0]", 1);
    const SymScalar v0 = Variable(L"v[0]", 2);
    AddedVariableInExpressionNotifier notifier;
    notifier.Watched().Insert(c.watch_u0 ? u0 : Variable(L"w", 3));
    EXPECT_EQ(notifier.IsRelevant(c.value(u0, v0)), c.expected);
}

SymScalar TwiceUPlusOne(const SymScalar& u, const SymScalar&)
{
    return SymScalar(2) * u + SymScalar(1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelevanceTest,
    ::testing::Values(RelevanceCase{TwiceUPlusOne, true, true}, RelevanceCase{TwiceUPlusOne, false, false},
                      RelevanceCase{[](const SymScalar&, const SymScalar&) { return SymScalar(7); }, true, false},
                      RelevanceCase{[](const SymScalar& u, const SymScalar&) { return u; }, true, true},
                      RelevanceCase{[](const SymScalar&, const SymScalar& v) { return v; }, true, false},
                      RelevanceCase{[](const SymScalar& u, const SymScalar& v) { return v * v + u; }, true, true}));

// Coordinates are relevant when x is, or else when y is.
TEST(AddedVariableNotifierTest, CoordinatesByEitherComponent)
{
    RefCountPtr hold_p;
    gpoint* p = NamedPoint(hold_p, L"P", 0, 0);
    const SymScalar v0 = Variable(L"v[0]", 2);
    RecordingNotifier receiver;
    receiver.Watched().Insert(v0);
    receiver.NotifyCoordinates(p, SymVector(SymScalar(1), v0));
    receiver.NotifyCoordinates(p, SymVector(SymScalar(1), SymScalar(2)));
    receiver.NotifyDirection(p, p, v0);
    receiver.NotifyDirection(p, p, SymScalar(1));
    EXPECT_EQ(receiver.events, (std::vector<std::wstring>{L"coordinates:P", L"direction:P"}));
}
} // namespace
