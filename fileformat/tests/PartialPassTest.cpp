// An edit evaluates again only the steps of the plan that it changed, and
// the figure it leaves is the figure a full evaluation leaves: after every
// step of a figure built one edit at a time, and after every undo and redo,
// the written text, the point names and the exact values of the measures
// are those of the same figure built with every evaluation a full one.

#include "fileformat/tests/EditedFigures.h"

#include "algebra/expr/SymExpression.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/items/tqText.h"
#include "document/results/tqItemSymbolicResult.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/solver/constraint_engine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
constraint_engine& EngineOf(tqDoc& document)
{
    return document.GetEngine()->Engine();
}

tqItemPtr Measure(tqDoc& document, const tqItemPtr& first, const tqItemPtr& second)
{
    return document.AddDistanceMeasure(first, second, 0, nullptr, nullptr, false).lock();
}

// Free points one at a time, each taking its place at the end of the plan,
// with a measure whose exact value reads their variables.
void FreePointsWithAMeasure(Steps& step)
{
    std::vector<tqItemPtr> points;
    step([&] { points.push_back(step.Point(0, 0)); });
    step([&] { points.push_back(step.Point(3, 1)); });
    step([&] { Measure(step.document, points[0], points[1]); });
    for (const auto& [x, y] : {std::pair{-2.0, 4.0}, std::pair{5.5, -1.25}, std::pair{1.0, 7.0}})
        step([&] { points.push_back(step.Point(x, y)); });
    step([&] { Measure(step.document, points[1], points[4]); });
    // On the first point: a point there takes coordinates of its own.
    step([&] { points.push_back(step.Point(0, 0)); });
    step([&] { Measure(step.document, points[5], points[3]); });
}

// A chain of points and segments, then edits that leave the geometry as it
// was and edits that add to its end.
void ChainWithATextBox(Steps& step)
{
    std::vector<tqItemPtr> points;
    std::vector<tqItemPtr> segments;
    for (int i = 0; i < 4; ++i)
    {
        step([&] { points.push_back(step.Point(i * 1.5, (i % 2) * 2.0 - 0.5)); });
        if (i > 0)
            step([&] { segments.push_back(step.document.AddLineSegment(points[i - 1], points[i]).lock()); });
    }
    // Its exact value reads the names of the segment's line.
    step([&] { Measure(step.document, points[0], segments[1]); });
    step([&] { Measure(step.document, points[0], points[3]); });
    step([&] { step.document.AddTextBox(wxRect2DDouble(10, 20, 80, 30))->SetText(L"chain"); });
    step([&] { step.document.AddLineSegment(points[0], points[2]); });
    step([&] { points.push_back(step.Point(-3, -3)); });
    step([&] { Measure(step.document, points[4], points[1]); });
    step([&] { step.document.AddLineSegment(points[3], points[4]); });
}

// A chain of points and segments built as the point and segment tools
// build it, each operation its own step, with measures that read the names
// of the points' and the segments' exact values, and a segment closing the
// chain.
void ChainBuiltStepByStep(Steps& step)
{
    std::vector<tqItemPtr> points;
    std::vector<tqItemPtr> segments;
    const std::pair<double, double> corners[] = {{0, 0}, {2.5, 0.5}, {3.25, 3}, {0.75, 4.5}, {-2, 2.25}, {-1.5, -1}};
    for (int i = 0; i < 6; ++i)
    {
        step([&] { points.push_back(step.Point(corners[i].first, corners[i].second)); });
        if (i > 0)
            step([&] { segments.push_back(step.document.AddLineSegment(points[i - 1], points[i]).lock()); });
        if (i == 2)
            step([&] { Measure(step.document, points[0], segments[1]); });
    }
    step([&] { Measure(step.document, points[5], segments[0]); });
    step([&] { step.document.AddLineSegment(points[5], points[0]); });
    step([&] { points.push_back(step.Point(-4, 2)); });
    step([&] { step.document.AddLineSegment(points[6], points[3]); });
}

// A chain with a distance constraint between two of its points: the
// figure is no longer one a partial evaluation vouches for, while points and
// segments are still added to it.
void ChainWithAConstraint(Steps& step)
{
    std::vector<tqItemPtr> points;
    for (int i = 0; i < 4; ++i)
    {
        step([&] { points.push_back(step.Point(i * 2.0, (i % 2) * 1.5)); });
        if (i > 0)
            step([&] { step.document.AddLineSegment(points[i - 1], points[i]); });
    }
    step([&] { step.document.AddDistanceConstraint(points[0], points[2], Value(L"5")); });
    step([&] { points.push_back(step.Point(1, -3)); });
    step([&] { step.document.AddLineSegment(points[3], points[4]); });
    step([&] { Measure(step.document, points[4], points[1]); });
}

// Objects of kinds no partial evaluation vouches for, among free points and
// segments: a circle, a midpoint, a distance constraint, an intersection.
void MixedFigure(Steps& step)
{
    std::vector<tqItemPtr> points;
    step(
        [&]
        {
            points.push_back(step.Point(0, 0));
            points.push_back(step.Point(4, 0));
            points.push_back(step.Point(1, 3));
        });
    tqItemPtr base;
    tqItemPtr side;
    step([&] { base = step.document.AddLineSegment(points[0], points[1]).lock(); });
    step([&] { side = step.document.AddLineSegment(points[1], points[2]).lock(); });
    step([&] { step.document.AddCircle(points[0], points[2]); });
    step([&] { points.push_back(step.Point(6, 6)); });
    step([&] { step.document.AddMidpoint(points[0], points[3]); });
    step([&] { step.document.AddDistanceConstraint(points[1], points[3], Value(L"5")); });
    step([&] { points.push_back(step.Point(-1, 2)); });
    step([&] { step.document.AddLineSegment(points[2], points[4]); });
    step([&] { Measure(step.document, points[2], points[3]); });
    step([&] { points.push_back(step.Point(2, -2)); });
}

// The variable a set to a new value, as the Variables pane sets it.
void SetA(tqDoc& document, double value)
{
    tqVariable* a = document.GetVariables().GetVariableRef(L"a");
    ASSERT_NE(a, nullptr);
    a->SetValue(SymScalar(ZRReal(value)));
    document.GetVariables().UpdateVariable(L"a");
}

// Pairs of free points joined by segments, one more pair held at the
// distance of the variable a, the graph of a x^2, a measure of the
// distance from the first point to the held pair's second, and a plot and
// a table of it over a; then new values of
// a, each a step of its own. The pairs in front of the held pair stay
// where they are; the rest of the plan is evaluated again.
void HeldPairGraphAndBoxesOfAVariable(Steps& step)
{
    step(
        [&]
        {
            tqVariable a(ZRName::FromText(L"a"), SymScalar(ZRReal(2)), false);
            a.SetBounds(ZRReal(0), ZRReal(10));
            step.document.GetVariables().Variables().insert_or_assign(L"a", a);
            step.document.ApplyVariablesAndFunctions();
        });
    std::vector<tqItemPtr> points;
    step(
        [&]
        {
            for (int i = 0; i < 8; ++i)
                points.push_back(step.Point(i % 2 == 0 ? 0 : 1, i));
            for (size_t i = 0; i + 1 < points.size(); i += 2)
                step.document.AddLineSegment(points[i], points[i + 1]);
        });
    tqItemPtr measure;
    step(
        [&]
        {
            points.push_back(step.Point(4, 0));
            points.push_back(step.Point(6, 0));
            step.document.AddLineSegment(points[8], points[9]);
            step.document.AddDistanceConstraint(points[8], points[9], Value(L"a"));
        });
    step(
        [&]
        {
            const SymScalar x(std::wstring(L"x"), ZRReal(0));
            const SymScalar a(std::wstring(L"a"), ZRReal(2));
            step.document.AddFunction(x, a * x * x, x, 0, ZRReal(-3), ZRReal(3));
        });
    step([&] { measure = Measure(step.document, points[0], points[9]); });
    step(
        [&]
        {
            const auto* named = dynamic_cast<const tqItemSymbolicResult*>(measure.get());
            ASSERT_NE(named, nullptr);
            tqResult result;
            ASSERT_TRUE(step.document.FindMeasurementResult(named->GetResultName(), result));
            tqVariable a;
            ASSERT_TRUE(step.document.GetVariables().GetVariable(L"a", a));
            auto plot = std::make_shared<tqPlotData>();
            plot->SetVariable(a);
            plot->AddResult(result);
            step.document.AddPlotBox(wxRect2DDouble(10, 10, 200, 100), plot);
            auto table = std::make_shared<tqTableData>();
            table->SetVariable(a);
            table->AddResult(result);
            step.document.AddTableBox(wxRect2DDouble(10, 150, 200, 100), table);
        });
    for (const double value : {2.5, 1.0, 3.25, 0.5})
        step([&] { SetA(step.document, value); });
    step([&] { points.push_back(step.Point(-2, -2)); });
    step([&] { SetA(step.document, 4); });
}

std::vector<FigureCase> Figures()
{
    std::vector<FigureCase> figures = {
        {"FreePointsWithAMeasure", FreePointsWithAMeasure},
        {"ChainWithATextBox", ChainWithATextBox},
        {"MixedFigure", MixedFigure},
        {"ChainBuiltStepByStep", ChainBuiltStepByStep},
        {"ChainWithAConstraint", ChainWithAConstraint},
        {"HeldPairGraphAndBoxesOfAVariable", HeldPairGraphAndBoxesOfAVariable},
    };
    // Relations, transformations, curves, expressions, mechanics.
    const std::vector<FigureCase>& edited = EditedFigures();
    figures.insert(figures.end(), edited.begin(), edited.end());
    return figures;
}

class PartialPass : public ::testing::TestWithParam<FigureCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

// The figure is built twice, the second time with every evaluation a full
// one: each step leaves the same text, point names and exact values in
// both, and undoing and redoing the steps of the first brings back the
// states of the second.
TEST_P(PartialPass, EveryStateIsTheStateOfFullEvaluations)
{
    TestDocument full;
    // The engine lives as long as the figure is not cleared, which building
    // it never does.
    EngineOf(*full).set_partial_passes(false);
    Steps expected(*full);
    GetParam().build(expected);
    TestDocument partial;
    Steps steps(*partial);
    GetParam().build(steps);
    ASSERT_EQ(steps.texts.size(), expected.texts.size());
    for (size_t state = 0; state < expected.texts.size(); ++state)
    {
        SCOPED_TRACE("after step " + std::to_string(state));
        EXPECT_EQ(FirstDifference(expected.texts[state], steps.texts[state]), L"");
        EXPECT_EQ(steps.names[state], expected.names[state]);
        EXPECT_EQ(steps.measures[state], expected.measures[state]);
    }

    wxCommandProcessor* history = partial->GetCommandProcessor();
    const auto expectState = [&](size_t state)
    {
        EXPECT_EQ(FirstDifference(expected.texts[state], SettledText(*partial)), L"");
        EXPECT_EQ(PointNames(*partial), expected.names[state]);
        EXPECT_EQ(MeasureValues(*partial), expected.measures[state]);
    };
    for (size_t state = expected.texts.size() - 1; state > 0; --state)
    {
        SCOPED_TRACE("undone to state " + std::to_string(state - 1));
        ASSERT_TRUE(history->Undo());
        expectState(state - 1);
    }
    for (size_t state = 1; state < expected.texts.size(); ++state)
    {
        SCOPED_TRACE("redone to state " + std::to_string(state));
        ASSERT_TRUE(history->Redo());
        expectState(state);
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, PartialPass, ::testing::ValuesIn(Figures()),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

// A free point added to a figure of free points is the only step evaluated,
// and an edit that leaves the geometry alone evaluates nothing; with partial
// evaluations off every step is evaluated again.
TEST(PartialPassSteps, AnEditEvaluatesOnlyWhatItAdded)
{
    InstallDocumentStorage();
    for (const bool partialPasses : {true, false})
    {
        SCOPED_TRACE(partialPasses ? "partial" : "full");
        TestDocument document;
        EngineOf(*document).set_partial_passes(partialPasses);
        Steps step(*document);
        for (int i = 0; i < 5; ++i)
            step([&] { step.Point(i, 2 * i - 3); });
        const constraint_engine& engine = EngineOf(*document);
        ASSERT_EQ(engine.plan().Count(), 5);
        int64_t before = engine.evaluated_steps();
        step([&] { step.Point(-4, 1); });
        if (partialPasses)
            EXPECT_EQ(engine.evaluated_steps() - before, 1);
        else
            EXPECT_GE(engine.evaluated_steps() - before, 6);
        before = engine.evaluated_steps();
        step([&] { step.document.AddTextBox(wxRect2DDouble(0, 0, 50, 20))->SetText(L"note"); });
        if (partialPasses)
            EXPECT_EQ(engine.evaluated_steps() - before, 0);
        else
            EXPECT_GE(engine.evaluated_steps() - before, 6);
    }
}

const gobject* EngineObjectOf(const tqItemPtr& item)
{
    return dynamic_cast<const gobject*>(item->GetEngineObject().Get());
}

std::wstring LineConstantOf(const tqItemPtr& segment)
{
    const auto* line = dynamic_cast<const SymGSegment*>(EngineObjectOf(segment));
    return line != nullptr ? SymExpression(line->GetLine().Constant()).Print(17) : std::wstring(L"no segment");
}

// The plan of a chain lists its objects in the order they were made, so a
// point added to the chain comes after every segment: the whole evaluation
// then leaves the names of the segments' lines as they were, and a partial
// one evaluates only the new point, or only a new segment, and nothing when
// the point is taken back.
TEST(PartialPassSteps, AChainIsPlannedInTheOrderItWasMade)
{
    InstallDocumentStorage();
    for (const bool partialPasses : {false, true})
    {
        SCOPED_TRACE(partialPasses ? "partial" : "full");
        TestDocument document;
        EngineOf(*document).set_partial_passes(partialPasses);
        Steps step(*document);
        std::vector<tqItemPtr> made;
        tqItemPtr previous;
        for (int i = 0; i < 5; ++i)
        {
            tqItemPtr point;
            step([&] { point = step.Point(i, (i % 3) - 1.0); });
            made.push_back(point);
            if (previous)
                step([&] { made.push_back(step.document.AddLineSegment(previous, point).lock()); });
            previous = point;
        }
        const constraint_engine& engine = EngineOf(*document);
        std::vector<const gobject*> expected;
        for (const tqItemPtr& item : made)
            expected.push_back(EngineObjectOf(item));
        const std::vector<gobject*> targets = engine.plan().targets();
        EXPECT_EQ(std::vector<const gobject*>(targets.begin(), targets.end()), expected);

        std::vector<std::wstring> constants;
        for (size_t i = 2; i < made.size(); i += 2)
            constants.push_back(LineConstantOf(made[i]));
        const auto expectConstants = [&]
        {
            for (size_t i = 2, j = 0; i < made.size(); i += 2, ++j)
                EXPECT_EQ(LineConstantOf(made[i]), constants[j]) << "segment " << j;
        };
        // Added, taken back, and added again.
        tqItemPtr added;
        for (int round = 0; round < 2; ++round)
        {
            int64_t before = engine.evaluated_steps();
            step([&] { added = step.Point(-3, 4); });
            if (partialPasses)
                EXPECT_EQ(engine.evaluated_steps() - before, 1);
            ASSERT_EQ(engine.plan().targets().back(), EngineObjectOf(added));
            expectConstants();
            if (round > 0)
                break;
            before = engine.evaluated_steps();
            ASSERT_TRUE(document->GetCommandProcessor()->Undo());
            Resolve(*document);
            ASSERT_EQ(&EngineOf(*document), &engine) << "the point was taken away, not the figure restored";
            if (partialPasses)
                EXPECT_EQ(engine.evaluated_steps() - before, 0);
            EXPECT_EQ(engine.plan().Count(), static_cast<int32_t>(made.size()));
            expectConstants();
        }
        const int64_t before = engine.evaluated_steps();
        tqItemPtr joined;
        step([&] { joined = step.document.AddLineSegment(previous, added).lock(); });
        if (partialPasses)
            EXPECT_EQ(engine.evaluated_steps() - before, 1);
        EXPECT_EQ(engine.plan().targets().back(), EngineObjectOf(joined));
        expectConstants();
    }
}
} // namespace
