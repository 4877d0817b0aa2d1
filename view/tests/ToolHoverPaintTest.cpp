// A pointer move of a drawing tool repaints only what its hover changed:
// the highlights of the items it takes and lets go, the tool's preview and
// the field of the status bar that reads out the pointer. After every move
// the canvas and the bar must show what a paint of the whole of each shows.

#include "algebra/tests/CaseName.h"
#include "document/items/tqLabel.h"
#include "document/undo/tqDocUndo.h"
#include "render/context/bzShapeSet.h"
#include "view/tests/SelectToolFixture.h"

#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
enum class Path
{
    // From empty canvas onto the small point P, a pixel about on it, and
    // off again.
    OverASmallPoint,
    // Along the ring of the large circle about C in steps of a few pixels,
    // inside and outside the ring in turn, then off it.
    AlongABigCircle,
    // Into the name label of P from beside it, across it and out on its
    // far side.
    IntoAndOutOfALabel,
    // Across the canvas's corner where the read-out's coordinates change
    // sign and length, over the segment from P, and out of the canvas.
    AcrossTheReadOutsChanges
};

struct HoverCase
{
    const char* what;
    Path path;
};

void PrintTo(const HoverCase& c, std::ostream* out)
{
    *out << c.what;
}

class ToolHoverPaint : public SelectToolFixture, public testing::WithParamInterface<HoverCase>
{
protected:
    void SetUp() override
    {
        SelectToolFixture::SetUp();
        tqDocUndo step(&Doc(), "Build");
        step.unchanged = false;
        point = Doc().AddPoint(Model(wxPoint(150, 140)), ZRReal(0)).lock();
        const tqItemPtr end = Doc().AddPoint(Model(wxPoint(330, 260)), ZRReal(0)).lock();
        centre = Doc().AddPoint(Model(wxPoint(260, 420)), ZRReal(0)).lock();
        through = Doc().AddPoint(Model(wxPoint(260 + Radius, 420)), ZRReal(0)).lock();
        Doc().AddLineSegment(point, end);
        Doc().AddCircle(centre, through);
        // Items that do not follow the pointer cross the ring and lie
        // under the label, so that a repaint there draws others too.
        const tqItemPtr far = Doc().AddPoint(Model(wxPoint(40, 300)), ZRReal(0)).lock();
        Doc().AddLineSegment(far, through);
        Doc().AddCircle(far, point);
        view->PaintNow();
        Settle();
    }

    wxPoint PixelOf(const tqItemPtr& item) { return Zoom().ModelToDevicePixel(PositionOf(item)); }

    // The box of the label of P as its shapes record it.
    wxRect LabelBox()
    {
        for (const tqItemPtr& label : ItemsOf<tqLabel>())
            if (const bzShapeSet* shapes = view->GetShapeCache().FindItemShapes(label))
            {
                const wxRect box = shapes->GetBounds();
                const wxPoint at = PixelOf(point);
                if (std::abs(box.x - at.x) < 60 && std::abs(box.y - at.y) < 60)
                    return box;
            }
        return wxRect();
    }

    std::vector<wxPoint> PathOf(Path path)
    {
        std::vector<wxPoint> moves;
        switch (path)
        {
        case Path::OverASmallPoint:
        {
            const wxPoint at = PixelOf(point);
            for (const wxPoint& offset : {wxPoint(-40, 30), wxPoint(-8, 6), wxPoint(-3, 2), wxPoint(0, 0),
                                          wxPoint(1, 1), wxPoint(4, -3), wxPoint(12, -10), wxPoint(50, -40)})
                moves.push_back(at + offset);
            break;
        }
        case Path::AlongABigCircle:
        {
            const wxPoint at = PixelOf(centre);
            for (int step = 0; step <= 14; ++step)
            {
                const double turn = 3.6 + 0.06 * step;
                const double radius = Radius + (step % 3 == 0 ? 0 : step % 3 == 1 ? 2 : -2);
                moves.push_back(at + wxPoint(static_cast<int>(std::lround(radius * std::cos(turn))),
                                             static_cast<int>(std::lround(radius * std::sin(turn)))));
            }
            moves.push_back(at + wxPoint(0, -Radius / 2));
            break;
        }
        case Path::IntoAndOutOfALabel:
        {
            const wxRect box = LabelBox();
            EXPECT_FALSE(box.IsEmpty()) << "P shows no label";
            const int y = box.y + box.height / 2;
            for (int x = box.x - 12; x <= box.GetRight() + 12; x += 4)
                moves.emplace_back(x, y);
            moves.emplace_back(box.GetRight() + 12, box.y - 20);
            break;
        }
        case Path::AcrossTheReadOutsChanges:
        {
            const wxPoint origin = Zoom().ModelToDevicePixel(s_point(0, 0));
            const wxSize size = view->GetCanvas()->GetClientSize();
            const wxPoint corner(std::clamp(origin.x, 20, size.x - 20), std::clamp(origin.y, 20, size.y - 20));
            for (const wxPoint& offset : {wxPoint(-6, -6), wxPoint(0, 0), wxPoint(6, 6), wxPoint(60, 50)})
                moves.push_back(corner + offset);
            const wxPoint from = PixelOf(point);
            for (int step = 0; step <= 4; ++step)
                moves.push_back(from + wxPoint(18 * step, 12 * step));
            moves.emplace_back(size.x + 30, size.y / 2);
            break;
        }
        }
        return moves;
    }

    wxImage Canvas() { return CaptureWindow(view->GetCanvas()); }
    wxImage Bar() { return CaptureWindow(host.frame->GetStatusBar()); }

    static constexpr int Radius = 230;
    tqItemPtr point;
    tqItemPtr centre;
    tqItemPtr through;
};

TEST_P(ToolHoverPaint, ShowsAfterEveryMoveWhatAFullRepaintShows)
{
    Install<tqDrawView::DrawLineMode>();
    const std::vector<wxPoint> moves = PathOf(GetParam().path);
    ASSERT_FALSE(moves.empty());
    bool hovered = false;
    bool tookPoint = false;
    for (size_t index = 0; index < moves.size(); ++index)
    {
        MoveTo(moves[index]);
        hovered = hovered || !Doc().GetSelectedItems().empty();
        tookPoint = tookPoint || point->IsSelected();
        const wxImage canvas = Canvas();
        const wxImage bar = Bar();
        view->PaintNow();
        host.frame->GetStatusBar()->Refresh();
        Settle();
        const wxImage fullCanvas = Canvas();
        const wxImage fullBar = Bar();
        ASSERT_EQ(canvas.GetSize(), fullCanvas.GetSize());
        ASSERT_EQ(bar.GetSize(), fullBar.GetSize());
        EXPECT_EQ(CountDifferingInFigure(canvas, fullCanvas), 0) << "the canvas after move " << index;
        EXPECT_EQ(CountDiffering(bar, fullBar, [](int, int) { return true; }), 0) << "the bar after move " << index;
    }
    // A path that took nothing would show nothing of a hover's repaint.
    EXPECT_TRUE(hovered || GetParam().path == Path::AcrossTheReadOutsChanges);
    EXPECT_TRUE(tookPoint || GetParam().path != Path::OverASmallPoint) << "the pointer never took P";
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolHoverPaint,
                         testing::Values(HoverCase{"over a small point", Path::OverASmallPoint},
                                         HoverCase{"along a big circle", Path::AlongABigCircle},
                                         HoverCase{"into and out of a label", Path::IntoAndOutOfALabel},
                                         HoverCase{"across the read out's changes", Path::AcrossTheReadOutsChanges}),
    DescribedCaseName());
} // namespace
