// A pan drag moves a picture of the figure drawn at its first step instead
// of drawing the figure at every step. The picture is drawn for a drawing
// region fixed on the page for the drag (the window where the drag began and
// half the window beyond each side), not for the window: circles crossing
// the region's edge are drawn as arcs for that edge, lines cut there, curves
// without a domain sampled across it. The antialiased pixels of a stroke
// also depend on the size of the bitmap it is drawn into. So the comparison
// during the drag is with the whole region drawn afresh, at the view's
// present place, into a bitmap of the region's size (the region as the
// canvas reports it in the window's pixels now), of which the window's part
// is taken: it must give exactly the pixels the canvas shows, which holds
// only when the picture moved by exactly the pan, shows the figure as it is
// and was drawn for that region. After the release the canvas must show
// exactly what an ordinary repaint of the canvas shows.

#include "document/items/tqCircle.h"
#include "document/items/tqFunction.h"
#include "document/tests/ResultTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "render/context/bzDC.h"
#include "view/tests/SelectToolFixture.h"

#include <gtest/gtest.h>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace
{
enum class Act
{
    // The pan tool's drag with the left button, in four motions.
    PanWithTool,
    // A drag with the right button in the select tool, Control held: the
    // view's pan (without Control it moves the geometry).
    PanWithRightButton,
    // The select tool drags the first point: an undoable change.
    DragPoint,
    ZoomIn,
    Undo,
    ShowGrid
};

struct Gesture
{
    Act act;
    wxPoint offset;
};

struct PanCase
{
    const char* what;
    std::vector<Gesture> gestures;
};

void PrintTo(const PanCase& c, std::ostream* out)
{
    *out << c.what;
}

class PanPaintBase : public SelectToolFixture
{
protected:
    void SetUp() override
    {
        SelectToolFixture::SetUp();
        BuildFigure();
    }

    // Points inside and near the window's edges, a segment and circles that
    // cross the edges, a selected circle (its highlight drawn under it) and
    // the graph of a function with no domain of its own, which is sampled
    // across the drawing region.
    void BuildFigure()
    {
        const wxSize client = view->GetCanvas()->GetClientSize();
        tqDocUndo step(&Doc(), "Build");
        step.unchanged = false;
        for (const wxPoint& at : {wxPoint(150, 140), wxPoint(client.x - 30, 90), wxPoint(client.x / 2, client.y / 2),
                                  wxPoint(40, client.y - 20), wxPoint(client.x / 2 + 60, client.y / 2 + 10)})
            points.push_back(Doc().AddPoint(Model(at), ZRReal(0)).lock());
        Doc().AddLineSegment(points[0], points[1]);
        Doc().AddLineSegment(points[1], points[3]);
        Doc().AddCircle(points[2], points[3]);
        Doc().AddCircle(points[0], points[4]);
        const tqItemPtr small = Doc().AddCircle(points[4], points[2]).lock();
        const SymScalar x(L"X", ZRReal(0));
        Doc().AddFunction(x, ScalarIn(Parsed(L"sin(X)")), x, 0, ZRReal(0), ZRReal(0));
        ASSERT_TRUE(small);
        Doc().DeselectAll();
        small->SetSelected(true);
        Doc().SelectionChanged();
        view->PaintNow();
        Settle();
    }

    wxPoint PixelOf(const tqItemPtr& point) { return Zoom().ModelToDevicePixel(PositionOf(point)); }

    // Where the first few differing pixels lie, for the failure's message.
    std::string FirstDiffering(const wxImage& shown, const wxImage& expected)
    {
        std::string where;
        int found = 0;
        for (int y = 0; y < std::min(shown.GetHeight(), expected.GetHeight()) - ScrollBarBand && found < 8; ++y)
            for (int x = 0; x < std::min(shown.GetWidth(), expected.GetWidth()) - ScrollBarBand && found < 8; ++x)
                if (shown.GetRed(x, y) != expected.GetRed(x, y) || shown.GetGreen(x, y) != expected.GetGreen(x, y) ||
                    shown.GetBlue(x, y) != expected.GetBlue(x, y))
                {
                    where += " (" + std::to_string(x) + "," + std::to_string(y) + ": " +
                             std::to_string(shown.GetRed(x, y)) + " vs " + std::to_string(expected.GetRed(x, y)) + ")";
                    ++found;
                }
        return where;
    }

    // The whole figure drawn afresh for the region, all of it, at the
    // view's present place; the window's part of it, with the current
    // mode's overlay laid over it as the canvas lays it.
    wxImage DrawnForRegion(const wxRect& region)
    {
        tqCanvas* canvas = view->GetCanvas();
        const double scale = canvas->GetContentScaleFactor();
        wxBitmap whole;
        whole.CreateWithDIPSize(region.GetSize(), scale);
        {
            wxMemoryDC memory(whole);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            wxGCDC smooth(memory);
            EXPECT_TRUE(view->DrawFigureInRegion(*canvas->MakeDrawingContext(&smooth, true, true), region));
        }
        const wxSize client = canvas->GetClientSize();
        wxBitmap window;
        window.CreateWithDIPSize(client, scale);
        {
            wxMemoryDC memory(window);
            wxMemoryDC source(whole);
            memory.Blit(0, 0, client.x, client.y, &source, -region.x, -region.y);
            wxGCDC smooth(memory);
            const std::shared_ptr<bzDC> overlay = canvas->MakeDrawingContext(&smooth, true, true);
            overlay->visibleRect = wxRect(wxPoint(0, 0), client);
            view->DrawOverlay(*overlay);
        }
        return window.ConvertToImage();
    }

    void ExpectAsDrawnForItsRegion(const char* when)
    {
        const wxImage shown = CaptureWindow(view->GetCanvas());
        const std::optional<wxRect> region = view->GetCanvas()->GetPanDrawingRegion();
        ASSERT_TRUE(region) << when << ": the canvas keeps no picture of the figure";
        // The region holds the window with room to spare on every side.
        const wxRect window(wxPoint(0, 0), view->GetCanvas()->GetClientSize());
        EXPECT_TRUE(region->Contains(window)) << when;
        const wxImage expected = DrawnForRegion(*region);
        ASSERT_GT(shown.GetWidth(), 0);
        EXPECT_EQ(CountDifferingInFigure(shown, expected), 0) << when << "; first at " << FirstDiffering(shown, expected);
        if (HasFailure())
        {
            shown.SaveFile("pan-shown.png", wxBITMAP_TYPE_PNG);
            expected.SaveFile("pan-expected.png", wxBITMAP_TYPE_PNG);
        }
    }

    void ExpectAsFullyRepainted(const char* when)
    {
        const wxImage shown = CaptureWindow(view->GetCanvas());
        EXPECT_FALSE(view->GetCanvas()->GetPanDrawingRegion()) << when << ": a pan's picture outlived its drag";
        view->PaintNow();
        Settle();
        const wxImage full = CaptureWindow(view->GetCanvas());
        ASSERT_EQ(shown.GetSize(), full.GetSize());
        EXPECT_EQ(CountDifferingInFigure(shown, full), 0) << when;
    }

    // From the middle of the canvas by the offset in four motions, each
    // compared while the button is held; the figure must have moved by the
    // offset with the view.
    void Pan(const wxPoint& offset, bool rightButton)
    {
        if (!rightButton)
            Run("VIEW_PAN_MODE");
        const wxSize client = view->GetCanvas()->GetClientSize();
        // The pointer stays inside the canvas: the drag runs across its middle.
        const wxPoint from(client.x / 2 - offset.x / 2, client.y / 2 - offset.y / 2);
        const wxPoint before = PixelOf(points[2]);
        OutwaitDoubleClick();
        MoveTo(from);
        std::optional<HeldModifiers> control;
        if (rightButton)
            control.emplace(wxMOD_CONTROL);
        MouseDown(rightButton ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT);
        // The pan begins at the first motion: the view follows the pointer
        // from there.
        const wxPoint first = from + wxPoint(offset.x / 4, offset.y / 4);
        MoveTo(first);
        for (int step = 2; step <= 4; ++step)
        {
            MoveTo(from + wxPoint(offset.x * step / 4, offset.y * step / 4));
            ExpectAsDrawnForItsRegion("while panning");
        }
        const wxPoint moved = PixelOf(points[2]) - before;
        const wxPoint travelled = from + wxPoint(offset.x, offset.y) - first;
        EXPECT_EQ(moved, travelled) << "the view did not follow the pointer";
        MouseUp(rightButton ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT);
        control.reset();
        Settle();
        ExpectAsFullyRepainted("after the pan's release");
        if (!rightButton)
            view->InstallSelectMode();
        Settle();
    }

    void DragPoint(const wxPoint& offset)
    {
        const wxPoint from = PixelOf(points[0]);
        OutwaitDoubleClick();
        Press(from);
        for (int step = 1; step <= 4; ++step)
            MoveTo(from + wxPoint(offset.x * step / 4, offset.y * step / 4));
        Release();
        ASSERT_NE(PixelOf(points[0]), from);
    }

    void Perform(const Gesture& gesture)
    {
        switch (gesture.act)
        {
        case Act::PanWithTool: Pan(gesture.offset, false); break;
        case Act::PanWithRightButton: Pan(gesture.offset, true); break;
        case Act::DragPoint: DragPoint(gesture.offset); break;
        case Act::ZoomIn: Run("VIEW_ZOOM_IN"); break;
        case Act::Undo:
            ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
            Settle();
            break;
        case Act::ShowGrid: Run("VIEW_GRID"); break;
        }
    }

    std::vector<tqItemPtr> points;
};

class PanPaint : public PanPaintBase, public ::testing::WithParamInterface<PanCase>
{
};

TEST_P(PanPaint, ShowsTheFigureDrawnForTheDragsRegion)
{
    for (const Gesture& gesture : GetParam().gestures)
    {
        Perform(gesture);
        if (HasFatalFailure())
            return;
    }
    ExpectAsFullyRepainted("at the end");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanPaint,
    ::testing::Values(
        PanCase{"pans in every direction with the tool",
                {{Act::PanWithTool, {60, 40}},
                 {Act::PanWithTool, {-90, 20}},
                 {Act::PanWithTool, {10, -70}},
                 {Act::PanWithTool, {-30, -30}}}},
        // Past half the window the picture is drawn again around the window.
        PanCase{"pans beyond the picture", {{Act::PanWithTool, {-360, 40}}, {Act::PanWithTool, {20, 260}}}},
        PanCase{"pans with the right button", {{Act::PanWithRightButton, {-50, 35}}}},
        PanCase{"pans after a zoom", {{Act::ZoomIn, {}}, {Act::PanWithTool, {45, -25}}}},
        PanCase{"pans around an undo",
                {{Act::DragPoint, {40, 30}}, {Act::PanWithTool, {-35, 50}}, {Act::Undo, {}},
                 {Act::PanWithTool, {25, -15}}}},
        PanCase{"pans over the grid", {{Act::ShowGrid, {}}, {Act::PanWithTool, {37, 23}}}}),
    [](const ::testing::TestParamInfo<PanCase>& info)
    {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });
} // namespace

