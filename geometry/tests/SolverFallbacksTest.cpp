#include "geometry/solver/graph_kind.h"
#include "geometry/tests/SolverTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// One vertex V with relaxable edges to neighbours; the test decides which
// sets of dropped edges make V constructible.
class RelaxationTest : public ::testing::Test
{
protected:
    stub_edge* add_relaxable(int32_t hardness)
    {
        // A neighbour waits for V, so that only V is relaxed.
        auto* neighbour = new stub_vertex(L"N");
        neighbour->rule.constructible = [this](const gobject&) { return v->is_done(); };
        engine.add_object(neighbour, true);
        auto* link = new stub_edge(v, neighbour);
        link->set_flag(gobject::RelaxableFlag);
        link->set_hardness(hardness);
        engine.add_object(link);
        return link;
    }

    // The hardnesses of the relaxable edges V is asked about without.
    std::vector<int32_t> dropped() const
    {
        std::vector<int32_t> hardnesses;
        for (edge* incident : v->live_edges())
            if (incident->is_done() && incident->has_flag(gobject::RelaxableFlag))
                hardnesses.push_back(incident->hardness());
        std::sort(hardnesses.begin(), hardnesses.end());
        return hardnesses;
    }

    // V becomes constructible exactly when the given sets are dropped; every
    // question without building is recorded.
    void constructible_when(std::vector<std::vector<int32_t>> sets)
    {
        v->rule.constructible = [this, sets](const gobject&) {
            const std::vector<int32_t> now = dropped();
            if (!now.empty())
                asked.push_back(now);
            return std::find(sets.begin(), sets.end(), now) != sets.end();
        };
    }

    constraint_engine engine;
    stub_vertex* v = [this] {
        auto* created = new stub_vertex(L"V");
        engine.add_object(created);
        return created;
    }();
    std::vector<std::vector<int32_t>> asked;
};
}

TEST_F(RelaxationTest, TriesTheSoftestEdgeFirst)
{
    add_relaxable(5);
    add_relaxable(1);
    add_relaxable(3);
    constructible_when({{1, 3, 5}, {5}});
    engine.reset(false);
    asked.clear();
    ASSERT_EQ(engine.try_relax(v, false, false), v);
    // The first question drops them all; then one at a time, softest first.
    EXPECT_EQ(asked.front(), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(std::vector(asked.begin() + 1, asked.begin() + 4),
              (std::vector<std::vector<int32_t>>{{1}, {3}, {5}}));
}

TEST_F(RelaxationTest, DropsTheTwoSoftestWhenTwoAreNeeded)
{
    stub_edge* hard = add_relaxable(5);
    stub_edge* soft = add_relaxable(1);
    stub_edge* middle = add_relaxable(3);
    constructible_when({{1, 3, 5}, {1, 3}, {1, 5}, {3, 5}});
    EXPECT_EQ(engine.update(), 0);
    EXPECT_TRUE(soft->has_flag(gobject::RelaxedFlag));
    EXPECT_TRUE(middle->has_flag(gobject::RelaxedFlag));
    EXPECT_FALSE(hard->has_flag(gobject::RelaxedFlag));
}

TEST_F(RelaxationTest, FailedAttemptLeavesWeightLockAndEdgesAsFound)
{
    add_relaxable(1);
    add_relaxable(2);
    constructible_when({});
    v->set_lock(gobject::DrawnPositionLock);
    engine.reset(false);
    const int32_t weight = v->pending_weight();
    EXPECT_EQ(engine.try_relax(v, true, true), nullptr);
    EXPECT_EQ(v->pending_weight(), weight);
    EXPECT_TRUE(v->has_lock(gobject::DrawnPositionLock));
    EXPECT_TRUE(dropped().empty());
}

TEST_F(RelaxationTest, ConstructionWithFreeDegreesNeedsAPassThatAllowsThem)
{
    add_relaxable(1);
    constructible_when({{1}});
    v->rule.free_dof = 1;
    engine.reset(false);
    EXPECT_EQ(engine.try_relax(v, false, false), nullptr);
    EXPECT_EQ(engine.try_relax(v, false, true), v);
}

TEST_F(RelaxationTest, SearchStopsAfterTheTrialCap)
{
    for (int32_t hardness = 0; hardness < 20; ++hardness)
        add_relaxable(hardness);
    std::vector<int32_t> all(20);
    for (int32_t i = 0; i < 20; ++i)
        all[static_cast<size_t>(i)] = i;
    constructible_when({all});
    engine.reset(false);
    const int32_t before = v->checks;
    EXPECT_EQ(engine.try_relax(v, false, false), nullptr);
    EXPECT_LE(v->checks - before, constraint_engine::MaxRelaxationTrials);
}

TEST(UnlockStep, NeverLiftsAHardFix)
{
    constraint_engine engine;
    auto* fixed = new stub_vertex(L"H");
    fixed->set_lock(gobject::HardFixLock | gobject::DrawnPositionLock);
    fixed->rule.constructible = [](const gobject&) { return false; };
    engine.add_object(fixed);
    engine.reset(false);
    EXPECT_EQ(engine.unlock_step(), nullptr);
    EXPECT_TRUE(fixed->has_lock(gobject::DrawnPositionLock));
    EXPECT_EQ(engine.update(), 1);
}

TEST(UnlockStep, OffersAnEarlierObjectAgainAtEveryStall)
{
    constraint_engine engine;
    auto* a = new stub_vertex(L"A");
    auto* b = new stub_vertex(L"B");
    auto* c = new stub_vertex(L"C");
    for (stub_vertex* object : {a, b, c})
    {
        object->set_lock(gobject::LockableLock | gobject::DrawnPositionLock);
        engine.add_object(object);
    }
    // A becomes constructible once B is placed: the stall after B offers A
    // again before C, which comes after it in the objects list.
    a->rule.constructible = [b](const gobject&) { return b->is_done(); };
    ASSERT_EQ(engine.update(), 0);
    std::vector<std::wstring> taken;
    for (int32_t i = engine.plan().Count() - 1; i >= 0; --i)
        taken.push_back(engine.plan().at(i)->target()->name_text());
    EXPECT_EQ(taken, (std::vector<std::wstring>{L"B", L"A", L"C"}));
}

TEST(UnlockStep, PrefersTangencyPointsAndUnforcedTrials)
{
    constraint_engine engine;
    auto* plain = new stub_vertex(L"P");
    auto* touching = new stub_vertex(L"T");
    auto* first = new stub_vertex(L"C1", 5, 12);
    auto* second = new stub_vertex(L"C2", 5, 12);
    for (stub_vertex* object : {plain, touching, first, second})
    {
        engine.add_object(object);
        object->set_lock(gobject::DrawnPositionLock);
    }
    engine.add_object(new stub_edge(touching, first, 39, 25));
    engine.add_object(new stub_edge(touching, second, 39, 25));
    engine.add_object(new stub_edge(first, second, 40, 25));
    for (stub_vertex* object : {plain, touching})
        object->rule.constructible = [](const gobject&) { return true; };
    engine.reset(false);
    EXPECT_EQ(engine.unlock_step(), touching);
    EXPECT_FALSE(touching->has_lock(gobject::DrawnPositionLock));

    touching->set_lock(gobject::DrawnPositionLock);
    touching->rule.trial = false;
    engine.reset(false);
    EXPECT_EQ(engine.unlock_step(), plain);
    EXPECT_TRUE(touching->has_lock(gobject::DrawnPositionLock));
}

TEST(ManagersStep, RefusedEverywhereLeavesLockAndWeight)
{
    constraint_engine engine;
    auto* manager = new stub_manager;
    engine.add_manager(manager);
    auto* v = new stub_vertex(L"V");
    v->set_lock(gobject::DrawnPositionLock);
    engine.add_object(v);
    engine.reset(false);
    EXPECT_EQ(manager->resets, 1);
    const int32_t weight = v->pending_weight();
    EXPECT_FALSE(engine.managers_step());
    EXPECT_EQ(v->pending_weight(), weight);
    EXPECT_TRUE(v->has_lock(gobject::DrawnPositionLock));
    EXPECT_EQ(manager->commits, 0);
}

TEST(ManagersStep, AcceptedVertexIsCommittedAndAFailedConstructionUndone)
{
    constraint_engine engine;
    auto* manager = new stub_manager;
    manager->accept = [](gobject*) { return true; };
    engine.add_manager(manager);
    auto* v = new stub_vertex(L"V");
    v->rule.constructible = [](const gobject&) { return false; };
    engine.add_object(v);
    engine.reset(false);
    EXPECT_EQ(engine.try_managers(v, false), nullptr);
    EXPECT_EQ(manager->undos, 1);
    v->rule.constructible = [](const gobject&) { return true; };
    EXPECT_EQ(engine.try_managers(v, false), v);
    EXPECT_EQ(manager->commits, 1);
}

namespace
{
struct TangencyPointCase
{
    const char* what;
    // Whether the point's two edges lead to one object, and whether the two
    // far ends touch.
    bool same_far_end;
    bool touching;
    bool expected;
};

class TangencyPoint : public ::testing::TestWithParam<TangencyPointCase>
{
};

TEST_P(TangencyPoint, IsAPointOnTwoTouchingCurves)
{
    const TangencyPointCase& c = GetParam();
    constraint_engine engine;
    auto* point = new stub_vertex(L"T");
    auto* first = new stub_vertex(L"C1", 5, 12);
    auto* second = new stub_vertex(L"C2", 5, 12);
    for (stub_vertex* object : {point, first, second})
        engine.add_object(object);
    engine.add_object(new stub_edge(point, first, 39, 25));
    engine.add_object(new stub_edge(point, c.same_far_end ? first : second, 39, 25));
    if (c.touching)
        engine.add_object(new stub_edge(first, second, 40, 25));
    EXPECT_EQ(engine.is_tangency_point(point), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TangencyPoint,
                         ::testing::Values(TangencyPointCase{"on two touching curves", false, true, true},
                                           TangencyPointCase{"on two curves apart", false, false, false},
                                           TangencyPointCase{"twice on one curve", true, true, false}));
}

// Planned in the order of making, a chain of points held at their drawn
// positions and segments through them lists each point and segment in the
// order they were made, the way the figure's objects are added, newest
// first; planned in the queue's order, every point comes before every
// segment.
TEST(MakingOrder, AChainIsPlannedAsItWasMade)
{
    for (const bool making : {true, false})
    {
        SCOPED_TRACE(making ? "making order" : "queue order");
        constraint_engine engine;
        engine.set_making_order(making);
        std::vector<stub_vertex*> points;
        std::vector<std::wstring> made;
        for (int i = 0; i < 4; ++i)
        {
            const std::wstring name = L"P" + std::to_wstring(i);
            auto* point = new stub_vertex(name.c_str());
            point->set_lock(gobject::LockableLock | gobject::DrawnPositionLock);
            engine.add_object(point, true);
            made.push_back(name);
            if (!points.empty())
            {
                const std::wstring line_name = L"L" + std::to_wstring(i);
                auto* line = new stub_vertex(line_name.c_str(), 11);
                engine.add_object(line, true);
                engine.add_object(new stub_edge(points.back(), line, graph_kind::gincidence), true);
                engine.add_object(new stub_edge(point, line, graph_kind::gincidence), true);
                made.push_back(line_name);
            }
            points.push_back(point);
        }
        ASSERT_EQ(engine.update(), 0);
        std::vector<std::wstring> planned;
        for (int32_t i = 0; i < engine.plan().Count(); ++i)
            planned.push_back(engine.plan().at(i)->target()->name_text());
        if (making)
            EXPECT_EQ(planned, made);
        else
            EXPECT_EQ(planned, (std::vector<std::wstring>{L"P0", L"P1", L"P2", L"P3", L"L3", L"L2", L"L1"}));
    }
}
