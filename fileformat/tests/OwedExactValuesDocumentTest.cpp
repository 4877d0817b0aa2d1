// A figure whose drawing alone places it as its exact values do is solved
// for the drawing alone when it is restored from a snapshot or opened; its
// exact values are made when something asks for them. Each
// figure is built twice, once with every solve making them at once: after
// the build, a restore, an open of the written text, an edit and its undo,
// both show the same places to the last bit, write the same text, and the
// queries and measures give the same exact values.

#include "fileformat/tests/EditedFigures.h"

#include "document/items/bzAngleQuadrant.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/tests/ExactValueProbes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// While it lasts, the facades made take their exact values at once.
class ExactValuesAtOnce
{
public:
    ExactValuesAtOnce() { EngineFacade::SetExactValuesOnDemandInDocuments(false); }
    ~ExactValuesAtOnce() { EngineFacade::SetExactValuesOnDemandInDocuments(true); }
    ExactValuesAtOnce(const ExactValuesAtOnce&) = delete;
    ExactValuesAtOnce& operator=(const ExactValuesAtOnce&) = delete;
};

tqItemPtr Measure(tqDoc& document, const tqItemPtr& first, const tqItemPtr& second)
{
    return document.AddDistanceMeasure(first, second, 0, nullptr, nullptr, false).lock();
}

std::vector<tqItemPtr> Chain(Steps& step, int count)
{
    std::vector<tqItemPtr> made;
    tqItemPtr previous;
    for (int i = 0; i < count; ++i)
    {
        tqItemPtr point;
        step([&] { point = step.Point(1.25 * i, (i % 2) * 1.5 - 0.25); });
        made.push_back(point);
        if (previous)
            step([&] { made.push_back(step.document.AddLineSegment(previous, point).lock()); });
        previous = point;
    }
    return made;
}

void PointsAndSegments(Steps& step)
{
    Chain(step, 6);
}

void WithAMeasurement(Steps& step)
{
    const std::vector<tqItemPtr> chain = Chain(step, 4);
    step([&] { Measure(step.document, chain[0], chain[6]); });
    step([&] { Measure(step.document, chain[2], chain[3]); });
}

void WithAnIncidence(Steps& step)
{
    const std::vector<tqItemPtr> chain = Chain(step, 3);
    tqItemPtr line;
    step([&] { line = step.document.AddLineInfinite(s_line(ZRReal(0.5), ZRReal(1), ZRReal(-2)), {}).lock(); });
    tqItemPtr rider;
    step([&] { rider = step.Point(0.75, 1.6); });
    step([&] { step.document.AddIncidence(rider, line); });
    tqItemPtr onSide;
    step([&] { onSide = step.Point(0.6, 0.5); });
    step([&] { step.document.AddIncidence(onSide, chain[1]); });
}

void CirclesAndAnIntersection(Steps& step)
{
    std::vector<tqItemPtr> points;
    step(
        [&]
        {
            for (const auto& [x, y] :
                 {std::pair{0.0, 0.0}, std::pair{2.0, 0.5}, std::pair{3.0, 0.0}, std::pair{1.0, 2.5}})
                points.push_back(step.Point(x, y));
        });
    tqItemPtr first;
    tqItemPtr second;
    step([&] { first = step.document.AddCircle(points[0], points[1]).lock(); });
    step([&] { second = step.document.AddCircle(points[2], points[3]).lock(); });
    step([&] { step.document.AddIntersection(first, second); });
}

void DistanceAndAngle(Steps& step)
{
    const std::vector<tqItemPtr> chain = Chain(step, 4);
    step([&] { step.document.AddDistanceConstraint(chain[0], chain[2], Value(L"2")); });
    step([&] { step.document.AddAngleConstraint(bzAngleQuadrant(true, true), chain[3], chain[5], Value(L"pi/3")); });
}

std::vector<FigureCase> Figures()
{
    std::vector<FigureCase> figures = {
        {"PointsAndSegments", PointsAndSegments},
        {"WithAMeasurement", WithAMeasurement},
        {"WithAnIncidence", WithAnIncidence},
        {"CirclesAndAnIntersection", CirclesAndAnIntersection},
        {"DistanceAndAngle", DistanceAndAngle},
    };
    // Among them figures whose drawing reads exact values: transformations,
    // curves, polygons, mechanics.
    const std::vector<FigureCase>& edited = EditedFigures();
    figures.insert(figures.end(), edited.begin(), edited.end());
    return figures;
}

void RestoreFromSnapshot(tqDoc& document)
{
    tqDocXmlCommand command(&document, "step");
    tqDocIO::WriteSnapshot(document, command);
    document.ClearContents();
    ASSERT_TRUE(tqDocIO::RestoreSnapshot(document, command));
}

// A point and a segment from it to the figure's first point, one step.
void AddPointAndSegment(tqDoc& document)
{
    const std::vector<std::shared_ptr<tqPoint>> points = AllItemsOf<tqPoint>(document);
    tqDocUndo step(&document, "step");
    const tqItemPtr added = document.AddPoint(s_point(ZRReal(-2.5), ZRReal(3.75)), ZRReal(0)).lock();
    if (!points.empty())
        document.AddLineSegment(added, points.front());
    step.unchanged = false;
}

class OwedExactValuesDocument : public ::testing::TestWithParam<FigureCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }

    // The places first, as the view reads them right after the operation,
    // then the written text, then the exact values.
    static void ExpectSame(tqDoc& onDemand, tqDoc& atOnce, const std::string& where)
    {
        SCOPED_TRACE(where);
        EXPECT_EQ(PlacesOf(*onDemand.GetEngine()), PlacesOf(*atOnce.GetEngine()));
        std::wstring expected;
        {
            ExactValuesAtOnce scope;
            expected = SettledText(atOnce);
        }
        EXPECT_EQ(FirstDifference(expected, SettledText(onDemand)), L"");
        EXPECT_EQ(MeasureValues(onDemand), MeasureValues(atOnce));
        EXPECT_EQ(ExactValuesOf(*onDemand.GetEngine()), ExactValuesOf(*atOnce.GetEngine()));
    }
};

TEST_P(OwedExactValuesDocument, RestoreOpenAndEditGiveTheValuesMadeAtOnce)
{
    TestDocument onDemand;
    {
        Steps steps(*onDemand);
        GetParam().build(steps);
    }
    TestDocument atOnce;
    {
        ExactValuesAtOnce scope;
        Steps steps(*atOnce);
        GetParam().build(steps);
    }
    ExpectSame(*onDemand, *atOnce, "built");

    RestoreFromSnapshot(*onDemand);
    {
        ExactValuesAtOnce scope;
        RestoreFromSnapshot(*atOnce);
    }
    ExpectSame(*onDemand, *atOnce, "restored");

    TestDocument openedOnDemand;
    ASSERT_TRUE(ReadDocumentText(*openedOnDemand, WrittenDocument(*onDemand)));
    TestDocument openedAtOnce;
    {
        ExactValuesAtOnce scope;
        ASSERT_TRUE(ReadDocumentText(*openedAtOnce, WrittenDocument(*atOnce)));
    }
    ExpectSame(*openedOnDemand, *openedAtOnce, "opened");

    AddPointAndSegment(*openedOnDemand);
    {
        ExactValuesAtOnce scope;
        AddPointAndSegment(*openedAtOnce);
    }
    ExpectSame(*openedOnDemand, *openedAtOnce, "edited");

    ASSERT_TRUE(openedOnDemand->GetCommandProcessor()->Undo());
    {
        ExactValuesAtOnce scope;
        ASSERT_TRUE(openedAtOnce->GetCommandProcessor()->Undo());
    }
    ExpectSame(*openedOnDemand, *openedAtOnce, "undone");
}

INSTANTIATE_TEST_SUITE_P(Figures, OwedExactValuesDocument, ::testing::ValuesIn(Figures()),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

// A restored or opened figure of points and segments owes its exact values
// until something asks; the first query makes them.
TEST(OwedExactValuesDocumentSteps, ARestoredOrOpenedChainOwesItsExactValues)
{
    InstallDocumentStorage();
    TestDocument document;
    {
        Steps steps(*document);
        Chain(steps, 5);
    }
    RestoreFromSnapshot(*document);
    EXPECT_TRUE(document->GetEngine()->ExactValuesPending());
    ExactValuesOf(*document->GetEngine());
    EXPECT_FALSE(document->GetEngine()->ExactValuesPending());

    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, WrittenDocument(*document)));
    EXPECT_TRUE(opened->GetEngine()->ExactValuesPending());
    // An edit makes them first, and its solve evaluates only what it added.
    const int64_t before = opened->GetEngine()->Engine().evaluated_steps();
    const int32_t steps = opened->GetEngine()->Engine().plan().Count();
    {
        tqDocUndo step(opened.Get(), "step");
        opened->AddPoint(s_point(ZRReal(4), ZRReal(-1)), ZRReal(0));
        step.unchanged = false;
    }
    EXPECT_FALSE(opened->GetEngine()->ExactValuesPending());
    EXPECT_EQ(opened->GetEngine()->Engine().evaluated_steps() - before, steps + 1);
}
} // namespace
