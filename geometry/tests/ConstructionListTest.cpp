#include "geometry/constructions/construction_list.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/tests/SolverTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A plan over three objects in a chain: B reads A, C reads B.
class ChainPlan : public ::testing::Test
{
protected:
    ChainPlan()
    {
        plan.prepend(new stub_construction(c(), {b()}, stub_rule(), &log));
        plan.prepend(new stub_construction(b(), {a()}, stub_rule(), &log));
        plan.prepend(new stub_construction(a(), {}, stub_rule(), &log));
    }

    gobject* a() const { return as_gobject(handles[0]); }
    gobject* b() const { return as_gobject(handles[1]); }
    gobject* c() const { return as_gobject(handles[2]); }

    RefCountPtr handles[3] = {RefCountPtr(new stub_vertex(L"A")), RefCountPtr(new stub_vertex(L"B")),
                              RefCountPtr(new stub_vertex(L"C"))};
    event_log log;
    construction_list plan;
};
}

TEST(ConstructionList, EmptyPlanEvaluatesNothingAndAnswersFalse)
{
    construction_list plan;
    plan.reset_all();
    plan.evaluate_all();
    EXPECT_FALSE(plan.any_flagged());
    EXPECT_FALSE(plan.any_newly_defined());
}

TEST_F(ChainPlan, EvaluatesFrontToBack)
{
    plan.evaluate_all();
    EXPECT_EQ(log, (event_log{L"A", L"B", L"C"}));
    EXPECT_TRUE(c()->is_defined());
}

TEST_F(ChainPlan, UndefinednessPropagatesDownThePlanInOnePass)
{
    construction_list failing;
    stub_rule fails;
    fails.evaluates = false;
    failing.prepend(new stub_construction(c(), {b()}, stub_rule(), &log));
    failing.prepend(new stub_construction(b(), {a()}, stub_rule(), &log));
    failing.prepend(new stub_construction(a(), {}, fails, &log));
    failing.evaluate_all();
    EXPECT_EQ(log, (event_log{L"A"}));
    for (gobject* object : {a(), b(), c()})
    {
        EXPECT_FALSE(object->is_defined());
        EXPECT_FALSE(object->is_evaluated());
    }
    EXPECT_FALSE(failing.at(2)->defined);
}

TEST_F(ChainPlan, NotReadyKeepsThePreviousDefinedByteAsWasDefined)
{
    a()->clear_flag(gobject::DefinedFlag);
    construction* second = plan.at(1);
    second->evaluate_step();
    EXPECT_FALSE(second->defined);
    EXPECT_TRUE(second->was_defined);
    second->evaluate_step();
    EXPECT_FALSE(second->was_defined);
}

TEST_F(ChainPlan, NewlyDefinedOnlyInThePassThatDefinesAgain)
{
    a()->clear_flag(gobject::DefinedFlag);
    plan.at(1)->evaluate_step();
    plan.at(1)->evaluate_step();
    plan.evaluate_all();
    EXPECT_TRUE(plan.any_newly_defined());
    plan.evaluate_all();
    EXPECT_FALSE(plan.any_newly_defined());
}

TEST_F(ChainPlan, ResetClearsFlagged)
{
    plan.at(2)->flagged = true;
    EXPECT_TRUE(plan.any_flagged());
    plan.reset_all();
    EXPECT_FALSE(plan.any_flagged());
}

TEST(NullConstruction, LeavesTwoFreeDegreesAndMarksItsTargetEvaluated)
{
    RefCountPtr point(new stub_vertex(L"P"));
    gobject* target = as_gobject(point);
    target->set_dof(0);
    target->clear_flag(gobject::DefinedFlag);
    target->clear_status(gobject::EvaluatedStatus);
    construction_list plan;
    plan.prepend(new null_construction(target));
    plan.after_plan_all();
    EXPECT_EQ(target->dof(), 2);
    plan.reset_all();
    EXPECT_TRUE(target->is_defined());
    EXPECT_TRUE(target->is_evaluated());
    EXPECT_EQ(plan.at(0)->free_dof(), 2);
    EXPECT_EQ(plan.at(0)->target(), target);
}
