// The engine's list of its objects by name: name look-ups are answered from
// it, so it must follow every way an object enters the graph, is renamed or
// leaves it.

#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobjectLookupMap.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SolverTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
ZRName Name(const wchar_t* text)
{
    return ZRName::FromText(text);
}

const gobjectLookupMap& Names(facade_figure& figure)
{
    return figure.facade.Engine().names();
}

// A figure of many points, A, B, ... named by the facade.
class ObjectNames : public ::testing::Test
{
protected:
    static constexpr int PointCount = 1000;

    ObjectNames()
    {
        for (int i = 0; i < PointCount; ++i)
            points.push_back(figure.AddPoint(i, 0));
    }

    std::wstring NameOf(int i) const { return as_gobject(points[static_cast<size_t>(i)])->name_text(); }

    facade_figure figure;
    std::vector<RefCountPtr> points;
};
} // namespace

TEST_F(ObjectNames, EveryNamedPointIsListedUnderItsName)
{
    EXPECT_EQ(Names(figure).size(), static_cast<size_t>(PointCount));
    for (int i : {0, 1, 499, PointCount - 1})
    {
        EXPECT_EQ(Names(figure).find(Name(NameOf(i).c_str())), as_gobject(points[static_cast<size_t>(i)]))
            << i;
        EXPECT_TRUE(figure.facade.NameInUse(Name(NameOf(i).c_str()))) << i;
    }
    EXPECT_FALSE(figure.facade.NameInUse(Name(L"nobody")));
}

// The answer comes from the list and not from a walk over the objects: a
// name given behind the engine's back is not seen, while the name the
// engine was told of still counts.
TEST_F(ObjectNames, LookUpsAreAnsweredFromTheList)
{
    gobject* point = as_gobject(points[10]);
    const std::wstring listed = NameOf(10);
    point->set_name(Name(L"unlisted"));
    EXPECT_FALSE(figure.facade.NameInUse(Name(L"unlisted")));
    EXPECT_EQ(Names(figure).find(Name(listed.c_str())), point);
}

TEST_F(ObjectNames, ARenamedPointIsListedUnderItsNewNameOnly)
{
    const std::wstring old = NameOf(3);
    ASSERT_TRUE(figure.facade.RenameObject(points[3], Name(L"P_1")));
    EXPECT_EQ(Names(figure).find(Name(L"P_1")), as_gobject(points[3]));
    EXPECT_TRUE(figure.facade.NameInUse(Name(L"P_1")));
    EXPECT_EQ(Names(figure).find(Name(old.c_str())), nullptr);
    EXPECT_EQ(Names(figure).size(), static_cast<size_t>(PointCount));
}

TEST_F(ObjectNames, ARemovedPointLeavesTheListWhenPurged)
{
    const std::wstring name = NameOf(7);
    ASSERT_TRUE(figure.facade.RemoveObject(points[7], nullptr, false));
    EXPECT_FALSE(figure.facade.NameInUse(Name(name.c_str())));
    EXPECT_EQ(Names(figure).size(), static_cast<size_t>(PointCount - 1));
}

// Two points share a name after a forced rename: the list holds one of
// them, and when that one goes the other takes its place.
TEST_F(ObjectNames, AnotherHolderOfTheNameTakesTheEntryOver)
{
    const std::wstring shared = NameOf(5);
    ASSERT_TRUE(figure.facade.RenameObject(points[6], Name(shared.c_str())));
    ASSERT_TRUE(figure.facade.RemoveObject(points[5], nullptr, false));
    EXPECT_EQ(Names(figure).find(Name(shared.c_str())), as_gobject(points[6]));
    ASSERT_TRUE(figure.facade.RenameObject(points[6], Name(L"Z_9")));
    EXPECT_EQ(Names(figure).find(Name(shared.c_str())), nullptr);
}

namespace
{
struct SharedNameCase
{
    const char* what;
    // The points given the name of point 5 besides it.
    std::vector<int> sharing;
    // The points removed, point 5 among them or not.
    std::vector<int> removed;
};

class ObjectNamesShared : public ObjectNames, public ::testing::WithParamInterface<SharedNameCase>
{
};
} // namespace

// After a purge, a name a removed object held goes to the first object in
// the list that still bears it, or nobody; every other name keeps its
// holder.
TEST_P(ObjectNamesShared, TheFirstSurvivorInTheListTakesTheName)
{
    const SharedNameCase& c = GetParam();
    const std::wstring shared = NameOf(5);
    for (int i : c.sharing)
        ASSERT_TRUE(figure.facade.RenameObject(points[static_cast<size_t>(i)], Name(shared.c_str())));
    for (int i : c.removed)
        ASSERT_TRUE(figure.facade.RemoveObject(points[static_cast<size_t>(i)], nullptr, false));
    gobject* first = nullptr;
    for (gobject* object : figure.facade.Engine().objects().all())
        if (!first && object->is_live() && object->name_text() == shared)
            first = object;
    EXPECT_EQ(Names(figure).find(Name(shared.c_str())), first);
    for (int i : {0, 4, 7, 500, PointCount - 1})
        if (std::find(c.removed.begin(), c.removed.end(), i) == c.removed.end() &&
            std::find(c.sharing.begin(), c.sharing.end(), i) == c.sharing.end())
            EXPECT_EQ(Names(figure).find(Name(NameOf(i).c_str())), as_gobject(points[static_cast<size_t>(i)])) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectNamesShared,
                         ::testing::Values(SharedNameCase{"OneSurvivorAfter", {6}, {5}},
                                           SharedNameCase{"OneSurvivorBefore", {3}, {5}},
                                           SharedNameCase{"TwoSurvivors", {3, 8}, {5}},
                                           SharedNameCase{"HolderAndOneSurvivorGo", {6}, {5, 6}},
                                           SharedNameCase{"ASurvivorGoesFirst", {6, 8}, {8, 5}},
                                           SharedNameCase{"TheHolderStays", {6}, {6}},
                                           SharedNameCase{"AnotherPointGoes", {}, {9}}),
                         [](const ::testing::TestParamInfo<SharedNameCase>& info)
                         { return std::string(info.param.what); });

namespace
{
// What happens to the names list when objects leave the graph in other
// ways than by a purge.
struct LeavingCase
{
    const char* what;
    // Adds an object named "X_1" and makes it leave again.
    void (*leave)(constraint_engine& engine, gobject* object);
    // Whether the figure's point stays.
    bool others_stay;
};

class ObjectNamesLeaving : public ::testing::TestWithParam<LeavingCase>
{
};
} // namespace

TEST_P(ObjectNamesLeaving, TheNameIsFreeAgain)
{
    facade_figure figure;
    const RefCountPtr kept = figure.AddPoint(0, 0);
    auto* object = new stub_vertex(L"X_1");
    const RefCountPtr held(object);
    GetParam().leave(figure.facade.Engine(), object);
    EXPECT_FALSE(figure.facade.NameInUse(Name(L"X_1")));
    EXPECT_EQ(Names(figure).find(as_gobject(kept)->name()) == as_gobject(kept), GetParam().others_stay);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectNamesLeaving,
                         ::testing::Values(LeavingCase{"added_during_a_drag",
                                                       [](constraint_engine& engine, gobject* object)
                                                       {
                                                           engine.save_graph();
                                                           engine.add_object(object);
                                                           engine.restore_graph();
                                                       },
                                                       true},
                                           LeavingCase{"derived_and_reset",
                                                       [](constraint_engine& engine, gobject* object)
                                                       {
                                                           object->set_derived(true);
                                                           engine.add_object(object);
                                                           engine.reset(false);
                                                       },
                                                       true},
                                           LeavingCase{"cleared",
                                                       [](constraint_engine& engine, gobject* object)
                                                       {
                                                           engine.add_object(object);
                                                           engine.clear();
                                                       },
                                                       false}),
                         [](const auto& info) { return std::string(info.param.what); });
