// A figure of free points and segments plans only the objects an edit made
// and puts their steps after the plan in force: after every step of a
// figure built one edit at a time, and after every undo and redo, the plan
// (its steps' kinds, targets and order), the objects' values, flags, locks
// and weights, the point names, the exact values and the written text are
// those of the same figure planned whole at every update. Figures with
// constraints plan whole and must give the same as well.

#include "fileformat/tests/EditedFigures.h"

#include "geometry/constructions/construct_l_two_edges.h"
#include "geometry/constructions/construction.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/solver/constraint_engine.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{
constraint_engine& EngineOf(tqDoc& document)
{
    return document.GetEngine()->Engine();
}

std::wstring NameOf(const gobject* object)
{
    return object != nullptr ? object->name().Text() : L"?";
}

// The plan and every registered object as the solve and the evaluation left
// them, written so that two documents built alike compare equal.
std::wstring EngineState(tqDoc& document)
{
    constraint_engine& engine = EngineOf(document);
    std::wostringstream out;
    out.precision(17);
    for (const construction* step : engine.plan().steps())
    {
        const gobject* target = step->target();
        out << L"step " << typeid(*step).name() << L' ' << NameOf(target) << L' ' << target->kind_code();
        if (const auto* line = dynamic_cast<const construct_l_d_d*>(step))
            out << L" orientation " << line->orientation_sign() << L' ' << NameOf(line->first_given()) << L' '
                << NameOf(line->second_given());
        out << L" defined " << step->defined << L" unmet " << step->unmet << L'\n';
    }
    for (const gobject* object : engine.objects().all())
    {
        const s_point point = object->get_point();
        const s_line line = object->get_line();
        out << L"object " << object->kind_code() << L' ' << NameOf(object) << L" flags " << object->flags()
            << L" locks " << object->locks() << L" weight " << object->pending_weight() << L" state "
            << object->state() << L" point " << point.x.Value() << L' ' << point.y.Value() << L" line "
            << line.normal.x.Value() << L' ' << line.normal.y.Value() << L' ' << line.constant.Value()
            << L'\n';
    }
    out << L"unsolved " << engine.unsolved() << L" undetermined " << document.GetEngine()->HasUndeterminedObjects()
        << L'\n';
    return out.str();
}

tqItemPtr Measure(tqDoc& document, const tqItemPtr& first, const tqItemPtr& second)
{
    return document.AddDistanceMeasure(first, second, 0, nullptr, nullptr, false).lock();
}

// The edit steps of one figure, each one committed step of the history; the
// engine's state after each is kept besides the texts, and whether its
// update grew the plan.
class GrowthSteps : public Steps
{
public:
    explicit GrowthSteps(tqDoc& document) : Steps(document) { engines.push_back(EngineState(document)); }

    void operator()(const std::function<void()>& operation)
    {
        Commit(operation);
        grown += EngineOf(document).last_plan_was_grown() ? 1 : 0;
        Keep();
        engines.push_back(EngineState(document));
    }

    tqItemPtr Segment(const tqItemPtr& first, const tqItemPtr& second)
    {
        return document.AddLineSegment(first, second).lock();
    }

    std::vector<std::wstring> engines;
    int grown = 0;
};

struct GrowthCase
{
    const char* name;
    void (*build)(GrowthSteps&);
    // Whether some update of the figure must grow the plan, and some undo
    // shrink it.
    bool grows;
    bool shrinks;
};

void Chain(GrowthSteps& step)
{
    std::vector<tqItemPtr> points;
    for (int i = 0; i < 8; ++i)
    {
        step([&] { points.push_back(step.Point(i * std::cos(0.3 * i), i * std::sin(0.3 * i))); });
        if (i > 0)
            step([&] { step.Segment(points[i - 1], points[i]); });
    }
}

// Segments from one hub to points made before, then a ring between the old
// points: every new segment ends at points already planned.
void Fan(GrowthSteps& step)
{
    std::vector<tqItemPtr> points;
    step([&] { points.push_back(step.Point(0, 0)); });
    for (int i = 0; i < 5; ++i)
        step([&] { points.push_back(step.Point(3 * std::cos(i * 1.2), 3 * std::sin(i * 1.2))); });
    for (int i = 1; i < 6; ++i)
        step([&] { step.Segment(points[0], points[i]); });
    for (int i = 1; i < 5; ++i)
        step([&] { step.Segment(points[i + 1], points[i]); });
    step([&] { step.Segment(points[1], points[5]); });
}

// Points and segments made several at a time in one step, with a segment
// between two points of the same step, and measures that read the names.
void Batches(GrowthSteps& step)
{
    std::vector<tqItemPtr> points;
    step(
        [&]
        {
            points.push_back(step.Point(0, 0));
            points.push_back(step.Point(2, 1));
            step.Segment(points[0], points[1]);
        });
    step([&] { Measure(step.document, points[0], points[1]); });
    step(
        [&]
        {
            points.push_back(step.Point(-1, 3));
            points.push_back(step.Point(4, 4));
            step.Segment(points[2], points[3]);
            step.Segment(points[1], points[3]);
        });
    step([&] { points.push_back(step.Point(0, 0)); });
    step([&] { step.Segment(points[4], points[2]); });
    step([&] { Measure(step.document, points[4], points[3]); });
}

// A distance constraint, then points and segments added to the figure: it
// is planned whole from the constraint on.
void ChainWithAConstraint(GrowthSteps& step)
{
    std::vector<tqItemPtr> points;
    for (int i = 0; i < 4; ++i)
    {
        step([&] { points.push_back(step.Point(i * 2.0, (i % 2) * 1.5)); });
        if (i > 0)
            step([&] { step.Segment(points[i - 1], points[i]); });
    }
    step([&] { step.document.AddDistanceConstraint(points[0], points[2], Value(L"5")); });
    step([&] { points.push_back(step.Point(1, -3)); });
    step([&] { step.Segment(points[3], points[4]); });
}

// A point put on a segment: the solve falls back to lifting its lock.
void PointOnASegment(GrowthSteps& step)
{
    std::vector<tqItemPtr> points;
    tqItemPtr segment;
    step([&] { points.push_back(step.Point(0, 0)); });
    step([&] { points.push_back(step.Point(4, 2)); });
    step([&] { segment = step.Segment(points[0], points[1]); });
    step([&] { points.push_back(step.Point(2, 3)); });
    step([&] { step.document.AddIncidence(points[2], segment); });
    step([&] { points.push_back(step.Point(-2, 1)); });
    step([&] { step.Segment(points[3], points[0]); });
}

// A circle and a midpoint among free points and segments.
void Mixed(GrowthSteps& step)
{
    std::vector<tqItemPtr> points;
    step([&] { points.push_back(step.Point(0, 0)); });
    step([&] { points.push_back(step.Point(4, 0)); });
    step([&] { step.Segment(points[0], points[1]); });
    step([&] { step.document.AddCircle(points[0], points[1]); });
    step([&] { points.push_back(step.Point(1, 3)); });
    step([&] { step.Segment(points[1], points[2]); });
    step([&] { step.document.AddMidpoint(points[0], points[2]); });
    step([&] { points.push_back(step.Point(-1, 2)); });
}

// Points of a chain moved between the steps that grow it, by a scaling
// and by a drag: the plan kept must be evaluated again where they moved.
void MovedPoints(GrowthSteps& step)
{
    std::vector<tqItemPtr> points;
    for (int i = 0; i < 4; ++i)
    {
        step([&] { points.push_back(step.Point(i * 1.5, (i % 2) * 2.0)); });
        if (i > 0)
            step([&] { step.Segment(points[i - 1], points[i]); });
    }
    const auto select = [&](const tqItemPtr& point)
    {
        step.document.SetItemsSelected({point}, true, true);
        step.document.SelectionChanged();
    };
    const auto unselect = [&]
    {
        step.document.SetItemsSelected({}, false, true);
        step.document.SelectionChanged();
    };
    step(
        [&]
        {
            select(points[1]);
            step.document.ScaleSelection(2);
            unselect();
        });
    step([&] { points.push_back(step.Point(-2, 1)); });
    step([&] { step.Segment(points[4], points[1]); });
    step(
        [&]
        {
            select(points[2]);
            const s_point from = points[2]->Position();
            const s_point to(from.x + ZRReal(1), from.y - ZRReal(0.5));
            step.document.DragSelection(from, to, from, to);
            step.document.DragSelectedItems();
            unselect();
        });
    step([&] { points.push_back(step.Point(5, -1)); });
    step([&] { step.Segment(points[5], points[2]); });
}

const GrowthCase Cases[] = {
    {"Chain", Chain, true, true},
    {"Fan", Fan, true, true},
    {"Batches", Batches, true, true},
    {"ChainWithAConstraint", ChainWithAConstraint, true, false},
    {"PointOnASegment", PointOnASegment, true, false},
    {"Mixed", Mixed, true, false},
    {"MovedPoints", MovedPoints, true, true},
};

class PlanGrowth : public ::testing::TestWithParam<GrowthCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

TEST_P(PlanGrowth, EveryStateIsTheStateOfWholePlans)
{
    TestDocument whole;
    EngineOf(*whole).set_plan_growth(false);
    GrowthSteps expected(*whole);
    GetParam().build(expected);
    EXPECT_EQ(expected.grown, 0);
    TestDocument grown;
    GrowthSteps steps(*grown);
    GetParam().build(steps);
    if (GetParam().grows)
        EXPECT_GT(steps.grown, 0);
    ASSERT_EQ(steps.texts.size(), expected.texts.size());
    for (size_t state = 0; state < expected.texts.size(); ++state)
    {
        SCOPED_TRACE("after step " + std::to_string(state));
        EXPECT_EQ(steps.engines[state], expected.engines[state]);
        EXPECT_EQ(FirstDifference(expected.texts[state], steps.texts[state]), L"");
        EXPECT_EQ(steps.names[state], expected.names[state]);
        EXPECT_EQ(steps.measures[state], expected.measures[state]);
    }

    // Undo and redo go through both in step: each state of one is the
    // state of the other.
    wxCommandProcessor* history = grown->GetCommandProcessor();
    wxCommandProcessor* wholeHistory = whole->GetCommandProcessor();
    const auto expectSameState = [&]
    {
        EXPECT_EQ(FirstDifference(SettledText(*whole), SettledText(*grown)), L"");
        EXPECT_EQ(EngineState(*grown), EngineState(*whole));
        EXPECT_EQ(PointNames(*grown), PointNames(*whole));
        EXPECT_EQ(MeasureValues(*grown), MeasureValues(*whole));
    };
    int shrunk = 0;
    for (size_t state = expected.texts.size() - 1; state > 0; --state)
    {
        SCOPED_TRACE("undone to state " + std::to_string(state - 1));
        ASSERT_TRUE(history->Undo());
        shrunk += EngineOf(*grown).last_plan_was_grown() ? 1 : 0;
        ASSERT_TRUE(wholeHistory->Undo());
        expectSameState();
    }
    if (GetParam().shrinks)
        EXPECT_GT(shrunk, 0);
    for (size_t state = 1; state < expected.texts.size(); ++state)
    {
        SCOPED_TRACE("redone to state " + std::to_string(state));
        ASSERT_TRUE(history->Redo());
        ASSERT_TRUE(wholeHistory->Redo());
        expectSameState();
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, PlanGrowth, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });
} // namespace
