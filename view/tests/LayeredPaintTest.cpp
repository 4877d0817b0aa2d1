// A drag of the selection repaints only what the drag may change, over a
// kept picture of the rest: the canvas the user sees in the middle of a drag
// is, pixel for pixel, the canvas a repaint of the whole figure gives, after
// drags, undos, zooms and changes of the selection. Driven by the real
// pointer; the zoom goes through the view's transform, as the zoom commands
// (not installed in these tests) do.

#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "view/tests/SelectToolFixture.h"

#include <wx/cmdproc.h>

#include <string>

namespace
{
struct LayerCase
{
    const char* name;
    // The figure: "grid" points joined by segments and circles; "chain"
    // the same with a distance constraint between the dragged point and
    // its neighbour, so that the solver moves the neighbour too; "labels"
    // with the points' names shown.
    const char* figure;
    // What is dragged: the point in the middle, or the segment from it to
    // its right neighbour.
    bool dragSegment;
};

class LayeredPaint : public SelectToolFixture, public testing::WithParamInterface<LayerCase>
{
protected:
    void BuildFigure()
    {
        const std::string figure = GetParam().figure;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
            {
                tqItemPtr point = PointAt(wxPoint(80 + column * 110, 80 + row * 110));
                if (figure != "labels")
                    HideName(Doc(), point);
                points.push_back(point);
            }
        for (size_t i = 0; i + 1 < points.size(); ++i)
            segments.push_back(Doc().AddLineSegment(points[i], points[i + 1]).lock());
        for (size_t i = 0; i + 4 < points.size(); i += 2)
            Doc().AddCircle(points[i], points[i + 4]);
        if (figure == "chain")
            Doc().AddDistanceConstraint(points[5], points[6], tqValueObjectPtr(std::wstring(L"3"), 0));
        Doc().DeselectAll();
        view->PaintNow();
        Settle();
    }

    wxPoint Pixel(const tqItemPtr& point) { return Zoom().ModelToDevicePixel(PositionOf(point)); }

    // Where the drag grabs: the middle point, or the middle of its segment.
    wxPoint Grab()
    {
        const wxPoint point = Pixel(points[5]);
        if (!GetParam().dragSegment)
            return point;
        const wxPoint next = Pixel(points[6]);
        return wxPoint((point.x + next.x) / 2, (point.y + next.y) / 2);
    }

    // The canvas on the screen, then after a repaint of the whole figure:
    // both must be the same.
    void ExpectSameAsWholeRepaint(const char* when)
    {
        const wxImage shown = CaptureWindow(view->GetCanvas());
        view->OnUpdate(nullptr, nullptr);
        view->PaintNow();
        const wxImage whole = CaptureWindow(view->GetCanvas());
        ASSERT_TRUE(shown.IsOk() && whole.IsOk());
        EXPECT_EQ(CountDiffering(shown, whole), 0) << when;
    }

    // Presses on the grab place and moves in steps with the button held,
    // comparing the canvas in the middle of the drag, then releases.
    void DragAndCompare(const wxPoint& by, const char* when)
    {
        const wxPoint from = Grab();
        const int before = view->GetCanvas()->GetUpperLayerPaints();
        Press(from);
        for (int step = 1; step <= 3; ++step)
            MoveTo(from + wxPoint(by.x * step / 3, by.y * step / 3));
        EXPECT_GT(view->GetCanvas()->GetUpperLayerPaints(), before) << when << ": the drag painted in layers";
        ExpectSameAsWholeRepaint(when);
        // The first step after a whole repaint draws the kept layer anew.
        MoveTo(from + by + wxPoint(7, 5));
        MoveTo(from + by + wxPoint(9, 11));
        ExpectSameAsWholeRepaint(when);
        Release();
    }

    std::vector<tqItemPtr> points;
    std::vector<tqItemPtr> segments;
};
} // namespace

TEST_P(LayeredPaint, ShowsTheWholeFiguresPixelsThroughDragsUndosZoomsAndSelections)
{
    BuildFigure();
    DragAndCompare(wxPoint(30, 20), "the first drag");
    const wxPoint moved = Pixel(points[5]);
    EXPECT_NE(moved, wxPoint(80 + 110, 80 + 110)) << "the drag moved the point";

    ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
    Settle();
    EXPECT_NE(Pixel(points[5]), moved) << "undo put the point back";
    DragAndCompare(wxPoint(-25, 35), "a drag after an undo");

    Zoom().Zoom(1.25);
    Settle();
    DragAndCompare(wxPoint(20, -30), "a drag after a zoom");

    // Another item selected as well: both move, and the highlight of the
    // selection is drawn with them.
    simulator.KeyDown(WXK_SHIFT);
    Settle();
    Click(Pixel(points[0]));
    simulator.KeyUp(WXK_SHIFT);
    Settle();
    DragAndCompare(wxPoint(15, 25), "a drag of a larger selection");

    // A click on an empty place below the first segment lets it all go.
    const wxPoint first = Pixel(points[0]);
    const wxPoint second = Pixel(points[1]);
    Click(wxPoint((first.x + second.x) / 2, (first.y + second.y) / 2 + 30));
    EXPECT_TRUE(Doc().GetSelectedItems().empty());
    DragAndCompare(wxPoint(-20, -15), "a drag after the selection was let go");
}

INSTANTIATE_TEST_SUITE_P(Cases, LayeredPaint,
                         testing::Values(LayerCase{"point", "grid", false}, LayerCase{"segment", "grid", true},
                                         LayerCase{"constrained", "chain", false},
                                         LayerCase{"named", "labels", false}),
                         [](const testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });
