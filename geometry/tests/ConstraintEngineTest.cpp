#include "geometry/constructions/construction_list.h"
#include "geometry/solver/EdgeReplacer.h"
#include "geometry/solver/engine_listeners.h"
#include "geometry/tests/SolverTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A graph whose objects the test creates and the engine registers.
class EngineTest : public ::testing::Test
{
protected:
    stub_vertex* add_vertex(const wchar_t* name, int32_t kind = 6, int32_t ce = 14)
    {
        auto* object = new stub_vertex(name, kind, ce, &log);
        engine.add_object(object);
        return object;
    }

    stub_vertex* add_lockable(const wchar_t* name)
    {
        stub_vertex* object = add_vertex(name);
        object->set_lock(gobject::LockableLock);
        return object;
    }

    stub_edge* add_edge(gobject* first, gobject* second, int32_t kind = 41, int32_t ce = 25)
    {
        auto* link = new stub_edge(first, second, kind, ce);
        engine.add_object(link);
        return link;
    }

    std::vector<std::wstring> object_names() const
    {
        std::vector<std::wstring> names;
        for (gobject* object : engine.objects().live())
            names.push_back(object->name_text());
        return names;
    }

    event_log log;
    constraint_engine engine;
};

class counting_replacer : public EdgeReplacer
{
public:
    explicit counting_replacer(stub_vertex* unblocked, int32_t* calls) : unblocked(unblocked), calls(calls) {}
    bool replace(constraint_engine&) override
    {
        ++*calls;
        unblocked->rule.constructible = [](const gobject&) { return true; };
        return true;
    }

private:
    stub_vertex* unblocked;
    int32_t* calls;
};

class recording_placement : public placement_listener
{
public:
    explicit recording_placement(int32_t* count) : count(count) {}
    void figure_placed(const transform&) override { ++*count; }

private:
    int32_t* count;
};
}

TEST_F(EngineTest, EmptyGraphSolvesWithAnEmptyPlan)
{
    EXPECT_EQ(engine.update(), 0);
    EXPECT_EQ(engine.plan().Count(), 0);
    EXPECT_FALSE(engine.is_dirty());
}

TEST_F(EngineTest, TwoLockedPointsAndADistanceUnlockInListOrder)
{
    stub_vertex* a = add_lockable(L"A");
    stub_vertex* b = add_lockable(L"B");
    add_edge(a, b);
    EXPECT_EQ(engine.update(), 0);
    EXPECT_EQ(plan_targets(engine), (std::vector<std::wstring>{L"B", L"A"}));
    EXPECT_EQ(log, (event_log{L"B", L"A"}));
    EXPECT_FALSE(a->has_lock(gobject::DrawnPositionLock));
    EXPECT_FALSE(b->has_lock(gobject::DrawnPositionLock));
}

TEST_F(EngineTest, QueueTakesTheFrontRequestThenAscendingCeType)
{
    add_vertex(L"P", 6, 14);
    add_vertex(L"C", 5, 12);
    add_vertex(L"F", 6, 14)->rule.queue_at_front = true;
    EXPECT_EQ(engine.update(), 0);
    // The plan is built by prepending, so it lists the last taken first.
    EXPECT_EQ(plan_targets(engine), (std::vector<std::wstring>{L"P", L"C", L"F"}));
}

TEST_F(EngineTest, UnsolvableGraphKeepsThePreviousPlanAndEvaluatesNothing)
{
    stub_vertex* v = add_vertex(L"V");
    ASSERT_EQ(engine.update(), 0);
    const construction_list* previous = &engine.plan();
    ASSERT_EQ(log.size(), 1u);
    v->rule.constructible = [](const gobject&) { return false; };
    engine.set_dirty();
    EXPECT_EQ(engine.update(), 1);
    EXPECT_EQ(engine.unsolved(), 1);
    EXPECT_EQ(&engine.plan(), previous);
    EXPECT_EQ(plan_targets(engine), (std::vector<std::wstring>{L"V"}));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EngineTest, SolvedPlanIsEvaluatedAgainWithoutReplanning)
{
    stub_vertex* v = add_vertex(L"V");
    engine.update();
    const int32_t builds = v->builds;
    EXPECT_EQ(engine.update(), 0);
    EXPECT_EQ(v->builds, builds);
    EXPECT_EQ(log, (event_log{L"V", L"V"}));
}

TEST_F(EngineTest, AddObjectIfNewRefusesEqualEdgesInEitherOrder)
{
    stub_vertex* a = add_vertex(L"A");
    stub_vertex* b = add_vertex(L"B");
    EXPECT_TRUE(engine.add_object_if_new(new stub_edge(a, b)));
    RefCountPtr reversed(new stub_edge(b, a));
    EXPECT_FALSE(engine.add_object_if_new(as_gobject(reversed)));
    EXPECT_TRUE(engine.add_object_if_new(new stub_edge(b, a, 50, 26)));
    RefCountPtr invalid(new stub_edge(a, b, 39, 24));
    static_cast<stub_edge*>(as_gobject(invalid))->valid = false;
    EXPECT_FALSE(engine.add_object_if_new(as_gobject(invalid)));
    EXPECT_FALSE(engine.add_object_if_new(nullptr));
    EXPECT_EQ(engine.objects().Count(), 4);
}

TEST_F(EngineTest, LocksGoToLockablePointsOnlyAndHardFixesAlwaysWeigh)
{
    stub_vertex* free_point = add_lockable(L"A");
    stub_vertex* fixed = add_lockable(L"H");
    fixed->set_lock(gobject::HardFixLock);
    stub_vertex* plain = add_vertex(L"P");
    engine.apply_locks(true);
    engine.reset(false);
    EXPECT_TRUE(free_point->has_lock(gobject::DrawnPositionLock));
    EXPECT_EQ(free_point->pending_weight(), 2);
    EXPECT_FALSE(fixed->has_lock(gobject::DrawnPositionLock));
    EXPECT_EQ(fixed->pending_weight(), 2);
    EXPECT_FALSE(plain->has_lock(gobject::DrawnPositionLock));
    EXPECT_EQ(plain->pending_weight(), 0);
    // The hard-fixed point is offered at once, the locked one only by unlocking.
    fixed->rule.constructible = [](const gobject&) { return true; };
    EXPECT_EQ(engine.update(), 0);
    EXPECT_EQ(plan_targets(engine).front(), L"A");
    EXPECT_TRUE(fixed->has_lock(gobject::HardFixLock));
}

TEST_F(EngineTest, SaveAndRestoreAroundADragDropWhatTheDragAdded)
{
    stub_vertex* a = add_lockable(L"A");
    stub_vertex* b = add_lockable(L"B");
    ASSERT_EQ(engine.update(), 0);
    const construction_list* before = &engine.plan();

    ASSERT_TRUE(engine.save_graph());
    EXPECT_FALSE(engine.save_graph());
    EXPECT_EQ(engine.plan().Count(), 0);
    add_edge(a, b);
    add_vertex(L"C");
    engine.reinsert_object(a);
    EXPECT_EQ(engine.update(), 0);
    EXPECT_EQ(object_names(), (std::vector<std::wstring>{L"B", L"", L"C", L"A"}));

    ASSERT_TRUE(engine.restore_graph());
    EXPECT_FALSE(engine.restore_graph());
    EXPECT_EQ(object_names(), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(&engine.plan(), before);
    EXPECT_EQ(engine.unsolved(), 0);
    EXPECT_TRUE(a->live_edges().empty());
    EXPECT_TRUE(b->live_edges().empty());
}

// A drag that purges an object and adds another: the restore gives back
// the saved objects in their order and under their names, and forgets the
// new one and its name.
TEST_F(EngineTest, RestoreBringsBackWhatTheDragPurgedAndDropsWhatItAdded)
{
    add_vertex(L"A");
    stub_vertex* b = add_vertex(L"B");
    stub_vertex* c = add_vertex(L"C");
    ASSERT_EQ(engine.update(), 0);

    ASSERT_TRUE(engine.save_graph());
    engine.delete_object(b);
    ASSERT_TRUE(engine.purge_deleted());
    add_vertex(L"D");
    engine.reinsert_object(c);
    ASSERT_EQ(object_names(), (std::vector<std::wstring>{L"A", L"D", L"C"}));
    ASSERT_EQ(engine.names().find(ZRName::FromText(L"B")), nullptr);

    ASSERT_TRUE(engine.restore_graph());
    std::vector<std::wstring> restored;
    for (gobject* object : engine.objects().all())
        restored.push_back(object->name_text());
    EXPECT_EQ(restored, (std::vector<std::wstring>{L"A", L"B", L"C"}));
    EXPECT_EQ(engine.names().find(ZRName::FromText(L"B")), b);
    EXPECT_EQ(engine.names().find(ZRName::FromText(L"D")), nullptr);
}

TEST_F(EngineTest, StuckHookRewritesThroughTheReplacer)
{
    stub_vertex* v = add_vertex(L"V");
    v->rule.constructible = [](const gobject&) { return false; };
    int32_t calls = 0;
    engine.set_replacer(std::make_unique<counting_replacer>(v, &calls));
    EXPECT_EQ(engine.update(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(plan_targets(engine), (std::vector<std::wstring>{L"V"}));
}

TEST_F(EngineTest, DerivedObjectsLeaveAtEveryReset)
{
    stub_vertex* a = add_vertex(L"A");
    stub_vertex* b = add_vertex(L"B");
    stub_edge* derived = add_edge(a, b);
    derived->set_derived(true);
    engine.reset(false);
    EXPECT_EQ(engine.objects().Count(), 2);
    EXPECT_TRUE(a->live_edges().empty());
}

TEST_F(EngineTest, FirstDimensionScalesAboutTheSingleAnchorAndLaterOnesDoNot)
{
    int32_t placements = 0;
    engine.set_placement_listener(std::make_unique<recording_placement>(&placements));
    stub_vertex* anchor = add_vertex(L"H");
    anchor->set_lock(gobject::HardFixLock);
    anchor->position = s_point(1, 1);
    stub_vertex* p = add_vertex(L"P");
    p->position = s_point(3, 1);

    RefCountPtr first(new stub_edge(anchor, p));
    auto* distance = static_cast<stub_edge*>(as_gobject(first));
    distance->numeric = true;
    distance->set_value(4);
    distance->measured = 2;
    engine.add_object(distance);
    EXPECT_DOUBLE_EQ(p->position.x.Value(), 5);
    EXPECT_DOUBLE_EQ(anchor->position.x.Value(), 1);
    EXPECT_EQ(placements, 1);
    EXPECT_EQ(engine.dimension_count(), 1);

    auto* second = new stub_edge(p, anchor, 53, 31);
    second->numeric = true;
    second->set_value(3);
    second->measured = 1;
    engine.add_object(second);
    EXPECT_DOUBLE_EQ(p->position.x.Value(), 5);
    EXPECT_EQ(placements, 1);
}

TEST_F(EngineTest, ChangedValueOfTheOnlyDimensionRescalesAboutTheOriginWithoutPoints)
{
    stub_vertex* line = add_vertex(L"L", 7, 11);
    line->position = s_point(2, 0);
    stub_vertex* other = add_vertex(L"M", 7, 11);
    auto* distance = add_edge(line, other);
    distance->numeric = true;
    distance->set_value(6);
    distance->measured = 2;
    engine.place_for(distance, false);
    EXPECT_DOUBLE_EQ(line->position.x.Value(), 6);
    EXPECT_EQ(engine.placed(), 1);
}

TEST_F(EngineTest, CongruenceClassesFollowChainsAndAreNumberedDensely)
{
    std::vector<stub_vertex*> segments;
    for (const wchar_t* name : {L"s1", L"s2", L"s3", L"s4", L"s5", L"s6"})
        segments.push_back(add_vertex(name, 11, 11));
    for (const auto& [i, j] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{3, 4}})
    {
        auto* congruence = new stub_vertex(L"k", 43, 3);
        congruence->segments[0] = segments[static_cast<size_t>(i)];
        congruence->segments[1] = segments[static_cast<size_t>(j)];
        engine.add_object(congruence);
    }
    std::vector<int32_t> classes;
    for (stub_vertex* segment : segments)
        classes.push_back(segment->congruence_class());
    EXPECT_EQ(classes, (std::vector<int32_t>{1, 1, 1, 2, 2, 0}));
}
