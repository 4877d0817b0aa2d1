#pragma once

// The stage of the region tools' tests: a view whose point tool is current,
// the region tools pushed over it as their commands push them, and a
// triangle to copy and export.

#include "document/items/tqLineSegment.h"
#include "export/tests/Consumers.h"
#include "export/tests/clipboard/XclipReadBack.h"
#include "view/core/ModeFactory.h"
#include "view/modes/tqPointLineModes.h"
#include "view/modes/tqRegionModes.h"
#include "view/tests/DrawingToolFixture.h"
#include "view/tests/RegionImageDecoders.h"

#include <wx/clipbrd.h>

#include <algorithm>
#include <cmath>
#include <vector>

// A copy tool whose action only keeps the rectangles it is handed, and
// whether the overlay was off meanwhile.
class RecordingCopyMarquee : public tqCopyMarqueeMode
{
public:
    using tqCopyMarqueeMode::tqCopyMarqueeMode;
    void ExportRegion(const wxRect& rect) override
    {
        rects.push_back(rect);
        overlayShownDuringAction = overlayShownDuringAction || drawOverlay;
    }
    std::vector<wxRect> rects;
    bool overlayShownDuringAction = false;
};

// The pixels darker than mid grey inside the rectangle of the image.
// A table case's name for GoogleTest.
template <class Case> std::string RegionCaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.what;
}

inline int RegionDarkPixels(const wxImage& image, const wxRect& rect)
{
    int dark = 0;
    const wxRect inside = rect.Intersect(wxRect(image.GetSize()));
    for (int y = inside.y; y < inside.GetBottom() + 1; ++y)
        for (int x = inside.x; x < inside.GetRight() + 1; ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128)
                ++dark;
    return dark;
}

// A view with the point tool current, over which the region tools are
// pushed and driven with the real pointer; files go to a private folder.
class RegionTool : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        ASSERT_TRUE(folder.Made());
        XclipEmptyClipboard();
        Install<tqDrawView::DrawPointMode>();
    }
    void TearDown() override
    {
        XclipEmptyClipboard();
        DrawingToolFixture::TearDown();
    }

    RecordingCopyMarquee* PushRecording()
    {
        auto tool = std::make_shared<RecordingCopyMarquee>(view);
        view->PushMode(tool);
        Settle();
        installed.push_back(tool);
        return tool.get();
    }

    void ClickClick(const wxPoint& first, const wxPoint& second)
    {
        Click(first);
        for (int step = 1; step <= 4; ++step)
            MoveTo(first + wxPoint((second.x - first.x) * step / 4, (second.y - first.y) * step / 4));
        Click(second);
    }

    // The previous tool is current again, shows its status and has added
    // nothing for the clicks of the region.
    void ExpectPointToolBack()
    {
        EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
        EXPECT_EQ(host.GetStatusField(1), "Drawing Points");
        EXPECT_TRUE(ItemsOf<tqPoint>().empty());
        EXPECT_EQ(Steps().size(), 0u);
    }

    // The export tool of the kind, made as its command makes it after the
    // dialogs, pushed over the current tool.
    tqDrawView::ModePtr PushExportTool(int kind, const ModeFactory::RegionRequest& request)
    {
        tqDrawView::ModePtr tool = ModeFactory::MakeRegionMode(kind, view, request);
        if (tool)
            view->PushMode(tool);
        Settle();
        return tool;
    }

    tqItemPtr NamelessPointAt(const wxPoint& pixel)
    {
        tqItemPtr point = PointAt(pixel);
        HideName(Doc(), point);
        return point;
    }
    // The triangle's corners in canvas pixels.
    static std::vector<wxPoint> TriangleCorners() { return {{150, 250}, {350, 250}, {250, 100}}; }
    void Triangle()
    {
        const std::vector<wxPoint> corners = TriangleCorners();
        const tqItemPtr a = NamelessPointAt(corners[0]);
        const tqItemPtr b = NamelessPointAt(corners[1]);
        const tqItemPtr c = NamelessPointAt(corners[2]);
        Doc().AddLineSegment(a, b);
        Doc().AddLineSegment(b, c);
        Doc().AddLineSegment(c, a);
        Doc().UpdateAllViews();
        view->PaintNow();
        Settle();
        // The figure is the test's, not a step of the tools under test.
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }
    // The picture of the region has the canvas's pixels there (drawn afresh,
    // its smoothed edges may differ a little) and none of the crosshairs,
    // which would lie along its last row and column.
    static void ExpectCanvasPixelsWithoutCrosshairs(const wxImage& picture, const wxImage& canvas,
                                                    const wxRect& region)
    {
        ASSERT_EQ(picture.GetSize(), region.GetSize());
        const wxImage expected = canvas.GetSubImage(region);
        EXPECT_LT(RegionDifferingPixels(picture, expected, 80), region.width * region.height / 50);
        const wxRect lastRow(0, region.height - 1, region.width, 1);
        const wxRect lastColumn(region.width - 1, 0, 1, region.height);
        EXPECT_LE(RegionDarkPixels(picture, lastRow), RegionDarkPixels(expected, lastRow) + 3);
        EXPECT_LE(RegionDarkPixels(picture, lastColumn), RegionDarkPixels(expected, lastColumn) + 3);
    }

    // The distance of the canvas position from the nearest side.
    static double DistanceToTriangle(double x, double y)
    {
        const std::vector<wxPoint> c = TriangleCorners();
        double best = 1e300;
        for (size_t i = 0; i < c.size(); ++i)
        {
            const wxPoint& p = c[i];
            const wxPoint& q = c[(i + 1) % c.size()];
            const double dx = q.x - p.x, dy = q.y - p.y;
            const double t = std::clamp(((x - p.x) * dx + (y - p.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            best = std::min(best, std::hypot(x - (p.x + t * dx), y - (p.y + t * dy)));
        }
        return best;
    }

    consumers::Folder folder;
};

