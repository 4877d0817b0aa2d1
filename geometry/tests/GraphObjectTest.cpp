#include "geometry/solver/gob_list.h"
#include "geometry/solver/offer_queue.h"
#include "geometry/tests/SolverTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(GraphObject, StartsDefinedWithTwoFreeDegreesRegisteredAndUnlocked)
{
    RefCountPtr handle(new gobject);
    const gobject& object = *as_gobject(handle);
    EXPECT_EQ(object.flags(), 0x0009);
    EXPECT_EQ(object.status(), 0x8044);
    EXPECT_EQ(object.locks(), 0);
    EXPECT_EQ(object.state(), 2);
    EXPECT_EQ(object.index(), -1);
    EXPECT_EQ(object.pending_weight(), 0);
    EXPECT_EQ(object.dof(), 2);
    EXPECT_FALSE(object.is_derived());
}

TEST(GraphObject, EdgeRemovesOneDegreeAndKnowsItsOtherEnd)
{
    RefCountPtr a(new stub_vertex(L"A")), b(new stub_vertex(L"B"));
    RefCountPtr link(new edge(as_gobject(a), as_gobject(b)));
    auto* joined = static_cast<edge*>(as_gobject(link));
    EXPECT_EQ(joined->dof(), 1);
    EXPECT_TRUE(joined->is_edge());
    EXPECT_EQ(joined->OtherEnd(as_gobject(a)), as_gobject(b));
    EXPECT_EQ(joined->OtherEnd(as_gobject(b)), as_gobject(a));
}

struct weight_case
{
    const char* what;
    uint16_t locks;
    int32_t expected;
};

class ResetWeight : public ::testing::TestWithParam<weight_case>
{
};

TEST_P(ResetWeight, SumsIncidentEdgesAndTheLock)
{
    RefCountPtr a(new stub_vertex(L"A")), b(new stub_vertex(L"B")), c(new stub_vertex(L"C"));
    RefCountPtr one(new stub_edge(as_gobject(a), as_gobject(b), 41, 25, 1));
    RefCountPtr two(new stub_edge(as_gobject(a), as_gobject(c), 41, 25, 2));
    as_gobject(one)->attach();
    as_gobject(two)->attach();
    gobject* object = as_gobject(a);
    object->set_lock(GetParam().locks);
    object->set_flag(gobject::DoneFlag | gobject::QueuedFlag | gobject::FormulaMark | gobject::RelaxedFlag
                     | gobject::RelaxableFlag);
    object->reset();
    EXPECT_EQ(object->pending_weight(), GetParam().expected);
    EXPECT_EQ(object->flags(), 0x0009 | gobject::RelaxableFlag);
    as_gobject(one)->on_removed();
    as_gobject(two)->on_removed();
}

INSTANTIATE_TEST_SUITE_P(Cases, ResetWeight,
                         ::testing::Values(weight_case{"unlocked", 0, 3},
                                           weight_case{"drawn_position_lock", gobject::DrawnPositionLock, 5},
                                           weight_case{"hard_fix", gobject::HardFixLock, 5},
                                           weight_case{"lockable_only", gobject::LockableLock, 3}),
                         [](const auto& info) { return std::string(info.param.what); });

struct sign_case
{
    int32_t weight;
    int32_t sign;
};

class WeightSign : public ::testing::TestWithParam<sign_case>
{
};

TEST_P(WeightSign, IsPositiveOnlyFromZeroToFour)
{
    RefCountPtr handle(new gobject);
    as_gobject(handle)->set_pending_weight(GetParam().weight);
    EXPECT_EQ(as_gobject(handle)->weight_sign(), GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeightSign,
                         ::testing::Values(sign_case{-1, -1}, sign_case{0, 1}, sign_case{4, 1}, sign_case{5, -1}));

TEST(SortedByCeTypeList, KeepsAscendingCeTypeWithNewestFirstAmongEquals)
{
    sorted_by_ce_type_gob_list list;
    RefCountPtr first(new stub_vertex(L"first", 41, 25));
    RefCountPtr line(new stub_vertex(L"line", 7, 11));
    RefCountPtr second(new stub_vertex(L"second", 41, 25));
    RefCountPtr point(new stub_vertex(L"point", 6, 14));
    for (const RefCountPtr* handle : {&first, &line, &second, &point})
        list.append(as_gobject(*handle));
    std::vector<std::wstring> order;
    for (gobject* object : list.all())
        order.push_back(object->name_text());
    EXPECT_EQ(order, (std::vector<std::wstring>{L"line", L"point", L"second", L"first"}));
}

// The list kept in ce type order answers every mix of appends, prepends
// (which may break the order), removals and taken heads with the order a
// walk from the head gives: each new object just before the first object of
// a type at least its own.
struct SortedListRun
{
    const char* what;
    // a<ce>: append, p<ce>: prepend, t: take the head, r: remove the oldest
    // object still held.
    std::vector<std::string> steps;
};

class SortedByCeTypeSteps : public ::testing::TestWithParam<SortedListRun>
{
};

TEST_P(SortedByCeTypeSteps, MatchesTheWalkFromTheHead)
{
    sorted_by_ce_type_gob_list list;
    std::vector<gobject*> model;
    std::vector<RefCountPtr> made;
    for (const std::string& step : GetParam().steps)
    {
        if (step[0] == 'a' || step[0] == 'p')
        {
            const int32_t ce = std::stoi(step.substr(1));
            made.emplace_back(new stub_vertex(std::to_wstring(made.size()).c_str(), 6, ce));
            gobject* object = as_gobject(made.back());
            if (step[0] == 'p')
            {
                list.prepend(object);
                model.insert(model.begin(), object);
                continue;
            }
            list.append(object);
            const auto spot = std::find_if(model.begin(), model.end(),
                                           [ce](const gobject* held) { return held->ce_type() >= ce; });
            model.insert(spot, object);
        }
        else if (step[0] == 't')
        {
            RefCountPtr taken;
            ASSERT_EQ(list.pop_first(taken), !model.empty());
            if (!model.empty())
            {
                EXPECT_EQ(as_gobject(taken), model.front());
                model.erase(model.begin());
            }
        }
        else
        {
            for (const RefCountPtr& handle : made)
                if (const auto held = std::find(model.begin(), model.end(), as_gobject(handle)); held != model.end())
                {
                    EXPECT_TRUE(list.remove(as_gobject(handle)));
                    model.erase(held);
                    break;
                }
        }
        ASSERT_EQ(list.all(), model) << "after " << step;
    }
}

std::vector<std::string> SortedListMix(int count)
{
    // A fixed pseudo-random mix, mostly appends of a handful of types.
    std::vector<std::string> steps;
    uint32_t state = 12345;
    for (int i = 0; i < count; ++i)
    {
        state = state * 1103515245u + 12345u;
        const uint32_t pick = (state >> 16) % 20;
        const std::string ce = std::to_string((state >> 8) % 6 * 7);
        if (pick < 12)
            steps.push_back("a" + ce);
        else if (pick < 14)
            steps.push_back("p" + ce);
        else if (pick < 18)
            steps.push_back("t");
        else
            steps.push_back("r");
    }
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SortedByCeTypeSteps,
    ::testing::Values(SortedListRun{"AppendsOnly", {"a14", "a7", "a14", "a21", "a0", "a7", "a21", "a14"}},
                      SortedListRun{"TakesBetweenAppends", {"a14", "a7", "t", "a7", "a21", "t", "a0", "t", "t", "t"}},
                      SortedListRun{"PrependKeepingTheOrder", {"a14", "a21", "p7", "p7", "a7", "a0", "p0", "a14"}},
                      SortedListRun{"PrependBreakingTheOrder", {"a7", "a14", "p21", "a14", "a7", "t", "a14", "a0"}},
                      SortedListRun{"RemovalsInside", {"a7", "a14", "a21", "r", "a14", "r", "a7", "a21", "a0"}},
                      SortedListRun{"EmptiedAndRefilled", {"a7", "t", "t", "a14", "p21", "t", "t", "a7", "a7"}},
                      SortedListRun{"LongMix", SortedListMix(400)}),
    [](const ::testing::TestParamInfo<SortedListRun>& info) { return std::string(info.param.what); });

// Moving an object takes it out and puts it back at the position, the
// others keeping their order: to the head, inside, to the tail and past it.
TEST(GraphObjectList, MovesAnObjectToAPosition)
{
    struct Case
    {
        const wchar_t* moved;
        int32_t position;
        std::vector<std::wstring> order;
    };
    const Case cases[] = {
        {L"c", 0, {L"c", L"a", L"b", L"d"}},  {L"a", 2, {L"b", L"c", L"a", L"d"}},
        {L"b", 3, {L"a", L"c", L"d", L"b"}},  {L"d", 1, {L"a", L"d", L"b", L"c"}},
        {L"a", 99, {L"b", L"c", L"d", L"a"}}, {L"b", 1, {L"a", L"b", L"c", L"d"}},
    };
    for (const Case& c : cases)
    {
        gob_list list;
        std::vector<RefCountPtr> objects;
        for (const wchar_t* name : {L"a", L"b", L"c", L"d"})
        {
            objects.emplace_back(new stub_vertex(name));
            list.append(as_gobject(objects.back()));
        }
        const gobject* moved = nullptr;
        for (gobject* object : list.all())
            if (object->name_text() == c.moved)
                moved = object;
        ASSERT_TRUE(list.move_to(moved, c.position));
        std::vector<std::wstring> order;
        for (gobject* object : list.all())
            order.push_back(object->name_text());
        EXPECT_EQ(order, c.order) << c.moved << " to " << c.position;
        EXPECT_EQ(list.Count(), 4);
    }
    gob_list empty;
    RefCountPtr absent(new stub_vertex(L"x"));
    EXPECT_FALSE(empty.move_to(as_gobject(absent), 0));
}

TEST(GraphObject, IncidentEdgesAreAttachedInCeTypeOrderAndDetached)
{
    RefCountPtr a(new stub_vertex(L"A")), b(new stub_vertex(L"B"));
    RefCountPtr later(new stub_edge(as_gobject(a), as_gobject(b), 50, 26));
    RefCountPtr earlier(new stub_edge(as_gobject(a), as_gobject(b), 39, 25));
    as_gobject(later)->attach();
    as_gobject(earlier)->attach();
    const std::vector<edge*> edges = as_gobject(a)->live_edges();
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0], as_gobject(earlier));
    EXPECT_TRUE(as_gobject(b)->is_joined_by(39, as_gobject(a)));
    EXPECT_EQ(as_gobject(a)->find_edge_of_kind_to(50, as_gobject(b)), as_gobject(later));
    as_gobject(later)->on_removed();
    as_gobject(earlier)->on_removed();
    EXPECT_TRUE(as_gobject(a)->live_edges().empty());
    EXPECT_TRUE(as_gobject(b)->live_edges().empty());
}

// The solver's queue yields the objects asking for the front first, the
// latest of them first, then ascending ce type and, within one ce type,
// ascending rank whatever the order they came in; without ranks, the latest
// of a ce type first.
struct OfferQueueRun
{
    const char* what;
    // Whether the object asks for the front, its ce type and its rank
    // (none when negative).
    struct push
    {
        bool front;
        int32_t ce;
        int32_t rank;
    };
    std::vector<push> pushes;
    // The pushes' positions in the order the queue yields them.
    std::vector<size_t> expected;
};

class OfferQueueOrder : public ::testing::TestWithParam<OfferQueueRun>
{
};

TEST_P(OfferQueueOrder, YieldsFrontThenCeTypeThenRank)
{
    offer_queue queue;
    std::vector<RefCountPtr> made;
    for (const OfferQueueRun::push& step : GetParam().pushes)
    {
        made.emplace_back(new stub_vertex(std::to_wstring(made.size()).c_str(), 6, step.ce));
        if (step.rank < 0)
            queue.push(as_gobject(made.back()), step.front);
        else
            queue.push(as_gobject(made.back()), step.front, step.rank);
    }
    std::vector<size_t> order;
    while (!queue.empty())
    {
        const int64_t rank = queue.first_rank();
        RefCountPtr taken;
        ASSERT_TRUE(queue.pop(taken));
        const auto at = std::find_if(made.begin(), made.end(),
                                     [&](const RefCountPtr& held) { return as_gobject(held) == as_gobject(taken); });
        ASSERT_NE(at, made.end());
        order.push_back(static_cast<size_t>(at - made.begin()));
        if (GetParam().pushes[order.back()].rank >= 0)
            EXPECT_EQ(rank, GetParam().pushes[order.back()].rank);
    }
    EXPECT_EQ(order, GetParam().expected);
    RefCountPtr none;
    EXPECT_FALSE(queue.pop(none));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, OfferQueueOrder,
    ::testing::Values(
        OfferQueueRun{"RanksWithinOneType", {{false, 11, 6}, {false, 11, 2}, {false, 11, 10}}, {1, 0, 2}},
        OfferQueueRun{"TypesBeforeRanks", {{false, 14, 0}, {false, 12, 9}, {false, 14, 3}, {false, 12, 1}}, {3, 1, 0, 2}},
        OfferQueueRun{"FrontLatestFirst", {{false, 0, 0}, {true, 20, 5}, {false, 7, 1}, {true, 30, 4}}, {3, 1, 0, 2}},
        OfferQueueRun{"EqualKeysInArrivalOrder", {{false, 11, 4}, {false, 11, 4}, {false, 11, 2}}, {2, 0, 1}},
        OfferQueueRun{"UnrankedLatestFirst", {{false, 14, -1}, {false, 12, -1}, {false, 14, -1}, {true, 3, -1}},
                      {3, 1, 2, 0}}),
    [](const ::testing::TestParamInfo<OfferQueueRun>& info) { return std::string(info.param.what); });

// The questions the solver asks of a vertex's incident edges in place give
// what a walk of the listed live edges gives: the first match in list order,
// deleted and disabled edges passed over, done edges counted as live.
struct IncidentQueryCase
{
    const char* what;
    // Each edge from A: to B (else C), its kind and ce type, and its state.
    struct link
    {
        bool to_b;
        int32_t kind;
        int32_t ce;
        bool done;
        uint16_t state;
    };
    std::vector<link> links;
};

class IncidentQueries : public ::testing::TestWithParam<IncidentQueryCase>
{
};

TEST_P(IncidentQueries, MatchTheListOfLiveEdges)
{
    RefCountPtr a(new stub_vertex(L"A")), b(new stub_vertex(L"B")), c(new stub_vertex(L"C"));
    std::vector<RefCountPtr> edges;
    for (const IncidentQueryCase::link& made : GetParam().links)
    {
        edges.emplace_back(new stub_edge(as_gobject(a), as_gobject(made.to_b ? b : c), made.kind, made.ce));
        gobject* joined = as_gobject(edges.back());
        joined->attach();
        if (made.done)
            joined->set_flag(gobject::DoneFlag);
        joined->set_state(made.state);
    }
    const gobject* object = as_gobject(a);
    const std::vector<edge*> live = object->live_edges();
    EXPECT_EQ(object->has_pending_edge(), !object->pending_edges().empty());
    for (const gobject* other : {as_gobject(b), as_gobject(c), as_gobject(a)})
    {
        edge* expected = nullptr;
        for (edge* incident : live)
            if (incident->OtherEnd(object) == other)
            {
                expected = incident;
                break;
            }
        EXPECT_EQ(object->find_edge_to(other), expected);
        for (int32_t kind : {41, 42, 43})
        {
            edge* of_kind = nullptr;
            for (edge* incident : live)
                if (incident->kind_code() == kind && incident->OtherEnd(object) == other)
                {
                    of_kind = incident;
                    break;
                }
            EXPECT_EQ(object->find_edge_of_kind_to(kind, other), of_kind) << kind;
            EXPECT_EQ(object->is_joined_by(kind, other), of_kind != nullptr) << kind;
        }
    }
    size_t counted = 0;
    EXPECT_FALSE(object->any_live_edge(
        [&counted, &live](const edge& incident)
        {
            EXPECT_LT(counted, live.size());
            if (counted < live.size())
            {
                EXPECT_EQ(&incident, live[counted]);
            }
            ++counted;
            return false;
        }));
    EXPECT_EQ(counted, live.size());
    for (const RefCountPtr& held : edges)
        as_gobject(held)->on_removed();
}

constexpr uint16_t Registered = gobject::RegisteredState;
constexpr uint16_t Deleted = gobject::DeletedState;
constexpr uint16_t Disabled = gobject::DisabledState;

INSTANTIATE_TEST_SUITE_P(
    Cases, IncidentQueries,
    ::testing::Values(
        IncidentQueryCase{"NoEdges", {}},
        IncidentQueryCase{"OnePendingEdge", {{true, 41, 25, false, Registered}}},
        IncidentQueryCase{"OnlyDoneEdges", {{true, 41, 25, true, Registered}, {false, 42, 26, true, Registered}}},
        IncidentQueryCase{"PendingBehindDone", {{true, 41, 25, true, Registered}, {false, 42, 26, false, Registered}}},
        IncidentQueryCase{"PendingOnlyOnDeleted", {{true, 41, 25, true, Registered}, {true, 42, 24, false, Deleted}}},
        IncidentQueryCase{"PendingOnlyOnDisabled", {{false, 41, 25, false, Disabled}, {true, 41, 26, true, Registered}}},
        IncidentQueryCase{"TwoToOneEndFirstInCeOrder",
                          {{true, 42, 27, false, Registered}, {true, 41, 25, false, Registered}}},
        IncidentQueryCase{"SameKindNewestFirst", {{true, 41, 25, false, Registered}, {true, 41, 25, true, Registered}}},
        IncidentQueryCase{"DeletedMatchPassedOver",
                          {{true, 43, 20, false, Deleted}, {true, 43, 30, true, Registered}, {false, 43, 10, false, Registered}}}),
    [](const ::testing::TestParamInfo<IncidentQueryCase>& info) { return std::string(info.param.what); });

namespace
{
// The objects of a list as a walk from the head finds them.
std::vector<gobject*> Walked(const gob_list& list)
{
    std::vector<gobject*> objects;
    list.visit_all([&objects](gobject* object) { objects.push_back(object); });
    return objects;
}

struct KeptAllCase
{
    const char* what;
    // Changes the list of six objects, a to f; the objects stay alive.
    void (*change)(gob_list& list, const std::vector<RefCountPtr>& objects);
};

class KeptSnapshotOfAll : public ::testing::TestWithParam<KeptAllCase>
{
};
} // namespace

// The engine's list keeps the snapshot all() gives until it changes: after
// every kind of change, taken once before the change and again after, the
// snapshot is the walk's.
TEST_P(KeptSnapshotOfAll, IsTheWalkAfterEveryChange)
{
    std::vector<RefCountPtr> objects;
    for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h"})
        objects.emplace_back(new stub_vertex(name));
    for (bool indexed : {false, true})
    {
        gob_list list(indexed);
        for (size_t i = 0; i < 6; ++i)
            list.append(as_gobject(objects[i]));
        ASSERT_EQ(list.all(), Walked(list));
        GetParam().change(list, objects);
        EXPECT_EQ(list.all(), Walked(list)) << (indexed ? "indexed" : "plain");
        EXPECT_EQ(list.all(), Walked(list)) << (indexed ? "indexed" : "plain");
        list.append(as_gobject(objects[7]));
        EXPECT_EQ(list.all(), Walked(list)) << (indexed ? "indexed" : "plain");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptSnapshotOfAll,
    ::testing::Values(
        KeptAllCase{"Nothing", [](gob_list&, const std::vector<RefCountPtr>&) {}},
        KeptAllCase{"Appended", [](gob_list& list, const std::vector<RefCountPtr>& objects)
                    { list.append(as_gobject(objects[6])); }},
        KeptAllCase{"Prepended", [](gob_list& list, const std::vector<RefCountPtr>& objects)
                    { list.prepend(as_gobject(objects[6])); }},
        KeptAllCase{"AppendedTwiceAndPrepended",
                    [](gob_list& list, const std::vector<RefCountPtr>& objects)
                    {
                        list.append(as_gobject(objects[6]));
                        list.prepend(as_gobject(objects[7]));
                        list.append(as_gobject(objects[0]));
                    }},
        KeptAllCase{"Removed", [](gob_list& list, const std::vector<RefCountPtr>& objects)
                    { list.remove(as_gobject(objects[2])); }},
        KeptAllCase{"Moved", [](gob_list& list, const std::vector<RefCountPtr>& objects)
                    { list.move_to(as_gobject(objects[4]), 1); }},
        KeptAllCase{"Reordered",
                    [](gob_list& list, const std::vector<RefCountPtr>& objects)
                    {
                        std::vector<gobject*> order;
                        for (size_t i = 6; i-- > 0;)
                            order.push_back(as_gobject(objects[i]));
                        list.reorder_live(order);
                    }},
        KeptAllCase{"CutBack", [](gob_list& list, const std::vector<RefCountPtr>&) { list.keep_first(3); }},
        KeptAllCase{"HeadTaken", [](gob_list& list, const std::vector<RefCountPtr>&)
                    {
                        RefCountPtr taken;
                        list.pop_first(taken);
                    }},
        KeptAllCase{"Swapped",
                    [](gob_list& list, const std::vector<RefCountPtr>& objects)
                    {
                        gob_list other;
                        other.append(as_gobject(objects[7]));
                        list.swap_objects(other);
                    }},
        KeptAllCase{"Copied",
                    [](gob_list& list, const std::vector<RefCountPtr>& objects)
                    {
                        gob_list other;
                        other.append(as_gobject(objects[5]));
                        other.append(as_gobject(objects[1]));
                        list.copy_from(other);
                    }},
        KeptAllCase{"Cleared", [](gob_list& list, const std::vector<RefCountPtr>&) { list.clear_objects(); }}),
    [](const ::testing::TestParamInfo<KeptAllCase>& info) { return std::string(info.param.what); });
