#include "geometry/solver/engine_listeners.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gpoint.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/SolverTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class name_recorder : public deletion_listener
{
public:
    void object_deleted(const ZRName& name) override { names.push_back(name.Text()); }
    std::vector<std::wstring> names;
};

// A segment S defined by the points P and Q, which hang on it by two edges;
// P is also constrained to a point R that survives.
class DeletionTest : public ::testing::Test
{
protected:
    DeletionTest()
    {
        for (stub_vertex* object : {p, q, r, s})
            engine.add_object(object);
        s->parts = {p, q};
        engine.add_object(sp);
        engine.add_object(sq);
        engine.add_object(pr);
        sp->set_name(ZRName::FromText(L"SP"));
        sq->set_name(ZRName::FromText(L"SQ"));
        pr->set_name(ZRName::FromText(L"PR"));
        engine.set_deletion_listener(&recorder);
    }

    std::vector<std::wstring> live_names() const
    {
        std::vector<std::wstring> names;
        for (gobject* object : engine.objects().live())
            names.push_back(object->name_text());
        return names;
    }

    constraint_engine engine;
    name_recorder recorder;
    stub_vertex* p = new stub_vertex(L"P");
    stub_vertex* q = new stub_vertex(L"Q");
    stub_vertex* r = new stub_vertex(L"R");
    stub_vertex* s = new stub_vertex(L"S", 11, 11);
    stub_edge* sp = new stub_edge(s, p, 67, 28);
    stub_edge* sq = new stub_edge(s, q, 67, 28);
    stub_edge* pr = new stub_edge(p, r);
};
}

TEST_F(DeletionTest, EdgesFollowADeletedEndpointAndOthersSurvive)
{
    engine.delete_object(r);
    EXPECT_EQ(live_names(), (std::vector<std::wstring>{L"P", L"Q", L"S", L"SP", L"SQ"}));
    EXPECT_TRUE(pr->is_deleted());
    EXPECT_EQ(engine.objects().Count(), 7);
    EXPECT_TRUE(engine.is_dirty());
}

TEST_F(DeletionTest, OrphansGoUnlessASurvivingEdgeStillNeedsThem)
{
    engine.delete_object(s);
    EXPECT_EQ(live_names(), (std::vector<std::wstring>{L"P", L"R", L"PR"}));
    EXPECT_FALSE(p->has_flag(gobject::OrphanMark));
    EXPECT_TRUE(q->is_deleted());
}

TEST_F(DeletionTest, PurgeTellsTheListenerAndDetachesEdges)
{
    engine.delete_object(s);
    EXPECT_TRUE(engine.purge_deleted());
    std::sort(recorder.names.begin(), recorder.names.end());
    EXPECT_EQ(recorder.names, (std::vector<std::wstring>{L"Q", L"S", L"SP", L"SQ"}));
    EXPECT_EQ(engine.objects().Count(), 3);
    ASSERT_EQ(p->live_edges().size(), 1u);
    EXPECT_EQ(p->live_edges().front(), pr);
    EXPECT_FALSE(engine.purge_deleted());
}

TEST_F(DeletionTest, DeletedObjectsAreSkippedBySolving)
{
    engine.delete_object(s);
    EXPECT_EQ(engine.update(), 0);
    for (int32_t i = 0; i < engine.plan().Count(); ++i)
        EXPECT_FALSE(engine.plan().at(i)->target()->is_deleted());
}

// PR taken out of the solve for a while: the walks pass it by as they pass
// a deleted edge, but a purge keeps it, and meanwhile it still holds P.
TEST_F(DeletionTest, ADisabledEdgeSurvivesAPurgeAndTakesPartAgain)
{
    pr->set_state(gobject::DisabledState);
    EXPECT_EQ(live_names(), (std::vector<std::wstring>{L"P", L"Q", L"R", L"S", L"SP", L"SQ"}));
    EXPECT_EQ(p->find_edge_to(r), nullptr);
    engine.delete_object(s);
    EXPECT_TRUE(engine.purge_deleted());
    std::sort(recorder.names.begin(), recorder.names.end());
    EXPECT_EQ(recorder.names, (std::vector<std::wstring>{L"Q", L"S", L"SP", L"SQ"}));
    EXPECT_TRUE(pr->is_disabled());
    EXPECT_TRUE(engine.objects().contains(pr));

    pr->set_state(gobject::RegisteredState);
    EXPECT_EQ(live_names(), (std::vector<std::wstring>{L"P", L"R", L"PR"}));
    ASSERT_EQ(p->live_edges().size(), 1u);
    EXPECT_EQ(p->live_edges().front(), pr);
}

TEST_F(DeletionTest, ADisabledEdgeFollowsADeletedEndpoint)
{
    pr->set_state(gobject::DisabledState);
    engine.delete_object(r);
    EXPECT_TRUE(pr->is_deleted());
    EXPECT_TRUE(engine.purge_deleted());
    EXPECT_FALSE(engine.objects().contains(pr));
    EXPECT_FALSE(engine.objects().contains(r));
}

TEST_F(DeletionTest, DeleteSelectedAnswersWhetherAnythingWasTagged)
{
    EXPECT_FALSE(engine.delete_selected());
    r->set_status(gobject::SelectedStatus);
    EXPECT_TRUE(engine.delete_selected());
    EXPECT_TRUE(r->is_deleted());
    EXPECT_TRUE(pr->is_deleted());
}

TEST_F(DeletionTest, DeletingASegmentAnswersTheCongruenceThatFollowsIt)
{
    auto* congruence = new stub_vertex(L"K", 43, 3);
    congruence->segments[0] = s;
    congruence->segments[1] = s;
    congruence->depends_on = {s};
    engine.add_object(congruence);
    engine.add_object(new stub_edge(congruence, s, 67, 28));
    EXPECT_EQ(engine.delete_object(s), congruence);
    EXPECT_EQ(engine.delete_object(r), nullptr);
}

namespace
{
// A circle about C through P, with P also tied to a point R that survives.
class CircleDeletionTest : public ::testing::Test
{
protected:
    CircleDeletionTest()
    {
        for (gobject* object : {c, p, r})
            engine.add_object(object);
        engine.add_object(circle);
        engine.add_object(pr);
    }

    constraint_engine engine;
    gpoint* c = new gpoint(s_point(0, 0));
    gpoint* p = new gpoint(s_point(1, 0));
    gpoint* r = new gpoint(s_point(2, 0));
    gcircle* circle = new gcircle(c, p);
    stub_edge* pr = new stub_edge(p, r);
};
} // namespace

TEST_F(CircleDeletionTest, TheCircleFollowsItsCentre)
{
    engine.delete_object(c);
    EXPECT_TRUE(circle->is_deleted());
    EXPECT_FALSE(p->is_deleted());
    EXPECT_FALSE(r->is_deleted());
}

TEST_F(CircleDeletionTest, TheCircleFollowsItsCircumferencePoint)
{
    engine.delete_object(p);
    EXPECT_TRUE(circle->is_deleted());
}

TEST_F(CircleDeletionTest, ADeletedCircleTakesThePointsNothingElseNeeds)
{
    engine.delete_object(circle);
    EXPECT_TRUE(c->is_deleted());
    EXPECT_FALSE(p->is_deleted());
    EXPECT_FALSE(r->is_deleted());
}

namespace
{
// The exact circle about C through P, with a segment from C to Q, made and
// removed through the facade as the document does.
struct FacadeRemovalCase
{
    const char* what;
    bool centre_removed;
};

class FacadeCircleRemoval : public ::testing::TestWithParam<FacadeRemovalCase>
{
protected:
    bool registered(const RefCountPtr& h) const { return figure.facade.IndexOfObject(h) >= 0; }

    facade_figure figure;
    RefCountPtr c = figure.AddPoint(0, 0);
    RefCountPtr p = figure.AddPoint(1, 0);
    RefCountPtr q = figure.AddPoint(2, 0);
    RefCountPtr circle = figure.facade.CreateCircle(c, p, true);
    RefCountPtr segment = figure.facade.CreateSegment(c, q, true);
};
} // namespace

TEST_P(FacadeCircleRemoval, TheCircleGoesWithEitherOfItsPoints)
{
    const FacadeRemovalCase& removal = GetParam();
    ASSERT_TRUE(registered(circle));
    ASSERT_TRUE(figure.facade.RemoveObject(removal.centre_removed ? c : p, nullptr, true));
    EXPECT_FALSE(registered(circle));
    EXPECT_EQ(registered(segment), !removal.centre_removed);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
}

INSTANTIATE_TEST_SUITE_P(Cases, FacadeCircleRemoval,
                         ::testing::Values(FacadeRemovalCase{"centre", true},
                                           FacadeRemovalCase{"circumference_point", false}),
                         [](const auto& info) { return std::string(info.param.what); });
