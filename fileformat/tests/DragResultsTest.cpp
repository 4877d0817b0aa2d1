// What a figure shows after its points were dragged: the drag steps place
// the drawing, and the exact values may follow later, so the results, the
// written text and the history must come out as those of the figure solved
// whole at the place the drag left it.

#include "document/core/tqDoc.h"
#include "document/items/quantities/tqDistance.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tests/EditedFigures.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
s_point At(double x, double y)
{
    return s_point(ZRReal(x), ZRReal(y));
}

// A triangle whose first side is held at length 3, with the exact distance
// of its second and third corners measured; the third corner starts at
// (0, 2) + offset.
struct MeasuredTriangle
{
    MeasuredTriangle(tqDoc& document, double dx, double dy)
    {
        corners = {document.AddPoint(At(0, 0), ZRReal(0)).lock(), document.AddPoint(At(3, 0), ZRReal(0)).lock(),
                   document.AddPoint(At(dx, 2 + dy), ZRReal(0)).lock()};
        for (size_t i = 0; i < 3; ++i)
            document.AddLineSegment(corners[i], corners[(i + 1) % 3]);
        document.AddDistanceConstraint(corners[0], corners[1], Value(L"3"));
        measure = std::dynamic_pointer_cast<tqDistanceMeasure>(
            document.AddDistanceMeasure(corners[1], corners[2], 0, nullptr, nullptr, false).lock());
    }

    std::vector<tqItemPtr> corners;
    std::shared_ptr<tqDistanceMeasure> measure;
};

// What the figure shows of its measure and what it writes.
struct Shown
{
    std::wstring formula;
    double value = 0;
    std::wstring text;
};

Shown ShownBy(tqDoc& document, tqDistanceMeasure& measure)
{
    Shown shown;
    shown.formula = measure.GetResult().ValueOrInputExpression().Print(15);
    shown.value = measure.GetNumericValue().Value();
    shown.text = WrittenDocument(document);
    return shown;
}

void ExpectSame(const Shown& actual, const Shown& expected)
{
    EXPECT_EQ(actual.formula, expected.formula);
    EXPECT_NEAR(actual.value, expected.value, 1e-12);
    EXPECT_EQ(actual.text, expected.text);
}

// The pointer's moves of one drag of the third corner, each a step.
struct DragCase
{
    const char* what;
    std::vector<std::pair<double, double>> moves;
    // Whether the drag ends as the pointer's does; the arrow keys' steps
    // have no end.
    bool ended;
};

class DraggedFigure : public testing::TestWithParam<DragCase>
{
protected:
    DraggedFigure() { InstallDocumentStorage(); }
};

TEST_P(DraggedFigure, ShowsWhatTheFigureSolvedWholeThereShows)
{
    const DragCase& c = GetParam();
    double dx = 0;
    double dy = 0;
    for (const auto& [x, y] : c.moves)
    {
        dx += x;
        dy += y;
    }

    TestDocument fresh;
    MeasuredTriangle solved(*fresh, dx, dy);
    ASSERT_TRUE(solved.measure);
    Resolve(*fresh);
    const Shown expected = ShownBy(*fresh, *solved.measure);

    TestDocument dragged;
    MeasuredTriangle figure(*dragged, 0, 0);
    ASSERT_TRUE(figure.measure);
    Resolve(*dragged);
    dragged->ClearUndoHistory();
    const Shown before = ShownBy(*dragged, *figure.measure);
    dragged->SetItemsSelected({figure.corners[2]}, true, true);
    dragged->SelectionChanged();
    {
        tqDocUndo drag(dragged.Get(), "Drag");
        s_point from = figure.corners[2]->Position();
        for (const auto& [x, y] : c.moves)
        {
            const s_point to(from.x + ZRReal(x), from.y + ZRReal(y));
            dragged->DragSelection(from, to, from, to);
            from = to;
        }
        if (c.ended)
            dragged->DragSelectedItems();
        drag.unchanged = false;
    }
    dragged->SetItemsSelected({}, false, true);
    dragged->SelectionChanged();
    // The results the drag left, once their evaluations ended, before
    // anything solves the figure again.
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();
    EXPECT_NEAR(figure.measure->GetNumericValue().Value(), expected.value, 1e-12) << c.what;
    Resolve(*dragged);
    const Shown after = ShownBy(*dragged, *figure.measure);
    ExpectSame(after, expected);

    // Undo brings back the figure before the drag, redo the dragged one.
    wxCommandProcessor& history = *dragged->GetCommandProcessor();
    ASSERT_TRUE(history.Undo());
    Resolve(*dragged);
    ASSERT_EQ(AllItemsOf<tqDistanceMeasure>(*dragged).size(), 1u);
    ExpectSame(ShownBy(*dragged, *AllItemsOf<tqDistanceMeasure>(*dragged)[0]), before);
    ASSERT_TRUE(history.Redo());
    Resolve(*dragged);
    ASSERT_EQ(AllItemsOf<tqDistanceMeasure>(*dragged).size(), 1u);
    ExpectSame(ShownBy(*dragged, *AllItemsOf<tqDistanceMeasure>(*dragged)[0]), expected);
}

INSTANTIATE_TEST_SUITE_P(Drags, DraggedFigure,
                         testing::Values(DragCase{"one step", {{1, 0.5}}, true},
                                         DragCase{"steps there and back", {{0.5, 0.25}, {0.75, -0.5}, {-0.25, 0.75}}, true},
                                         DragCase{"steps without an end", {{0.5, 0.25}, {0.25, 0.5}}, false},
                                         DragCase{"across the held side", {{0.5, -1}, {0.5, -2}}, true}));
} // namespace
