// A triangle with its labels in the test host frame, zoomed and scaled from
// the real keyboard and the wheel, fitted, and shown over the grid and axes.

#include "document/items/tqLabel.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointAttachment.h"
#include "document/properties/CategoryDefaults.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/cmdproc.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <cmath>

namespace
{
constexpr double root2 = 1.4142135623730951;

bool IsWhite(const wxImage& image, const wxPoint& p)
{
    return image.GetRed(p.x, p.y) > 240 && image.GetGreen(p.x, p.y) > 240 && image.GetBlue(p.x, p.y) > 240;
}

bool HasColour(const wxImage& image, int x, int y, const wxColour& colour)
{
    return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
           image.GetBlue(x, y) == colour.Blue();
}

class ZoomEndToEnd : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        tqDisplayProperties::SetVisibleDefault(true, 12);
        tqDrawView::SetZoomByDefault(false);
        OpenDocument();
        Doc().GetPageSetup().SetPaperSize(wxSize(210, 297));
        view->PaintNow();
        Settle();
        for (const s_point p : {s_point(-2, -1), s_point(2, -1), s_point(0, 2)})
            points.push_back(Doc().AddPoint(p, ZRReal(0)).lock());
        for (size_t i = 0; i < points.size(); ++i)
        {
            auto label = std::make_shared<tqLabel>();
            label->SetParent(points[i], 0);
            auto placement = std::make_shared<tqPointAttachment>();
            placement->SetOffset(s_vector(0.2, 0.2));
            label->SetBehavior(placement);
            Doc().AddItem(label);
            labels.push_back(label);
            Doc().AddLineSegment(points[i], points[(i + 1) % points.size()]);
        }
        view->PaintNow();
        Settle();
        Doc().Modify(false);
        steps = Commands();
    }
    void TearDown() override
    {
        tqDrawView::SetZoomByDefault(true);
        FreeDefaultTable();
    }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }
    size_t Commands() { return Doc().GetCommandProcessor()->GetCommands().GetCount(); }
    wxString LastStep()
    {
        const wxList& commands = Doc().GetCommandProcessor()->GetCommands();
        return commands.empty() ? wxString() : static_cast<const wxCommand*>(commands.GetLast()->GetData())->GetName();
    }
    void Press(int key, int modifiers) { PressOnCanvas(*view, key, modifiers); }
    // '+' as typed on a US layout: the '=' key with Shift.
    void PressPlus(int modifiers) { Press('+', modifiers | wxMOD_SHIFT); }
    wxPoint Pixel(const tqItemPtr& point) { return Zoom().ModelToDevicePixel(point->Position()); }
    // Where the label stands from its point, in pixels, as last painted.
    wxPoint LabelOffset(size_t i)
    {
        bzShapeSet shapes;
        EXPECT_TRUE(view->GetShapeCache().GetItemShapes(labels[i], shapes));
        return shapes.GetBounds().GetTopLeft() - Pixel(points[i]);
    }
    int PaperLeft()
    {
        wxRect paper;
        wxRect margin;
        EXPECT_TRUE(view->GetPageRects(paper, margin));
        return paper.x;
    }

    std::vector<tqItemPtr> points;
    std::vector<std::shared_ptr<tqLabel>> labels;
    size_t steps = 0;
};
} // namespace

TEST_F(ZoomEndToEnd, KeysWheelAndFitZoomAndScaleTheTriangle)
{
    tqCanvas* canvas = view->GetCanvas();
    const wxSize client = view->GetCanvasClientSize();
    const wxPoint centre(client.x / 2, client.y / 2);
    const wxPoint apex = Pixel(points[2]);

    // Control + '+' zooms: the triangle grows about the canvas centre.
    PressPlus(wxMOD_CONTROL);
    const wxPoint zoomed = Pixel(points[2]);
    EXPECT_NEAR(zoomed.y - centre.y, (apex.y - centre.y) * root2, 2);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Commands(), steps) << "zooming is no edit";
    EXPECT_FALSE(IsWhite(CaptureWindow(canvas), zoomed)) << "the apex is drawn where it moved to";

    // Alt + '+' scales the geometry against the unmoved paper.
    const int paperLeft = PaperLeft();
    std::vector<wxPoint> offsets;
    for (size_t i = 0; i < labels.size(); ++i)
        offsets.push_back(LabelOffset(i));
    PressPlus(wxMOD_ALT);
    view->PaintNow();
    const wxImage scaled = CaptureWindow(canvas);
    EXPECT_EQ(PaperLeft(), paperLeft);
    EXPECT_FALSE(IsWhite(scaled, wxPoint(paperLeft, centre.y + 5)) && IsWhite(scaled, wxPoint(paperLeft, centre.y + 9)))
        << "the page outline keeps its pixels";
    EXPECT_EQ(LastStep(), "Scale Geometry Up");
    for (size_t i = 0; i < labels.size(); ++i)
    {
        const wxPoint now = LabelOffset(i);
        EXPECT_NEAR(now.x, offsets[i].x, 1);
        EXPECT_NEAR(now.y, offsets[i].y, 1);
    }

    // The wheel towards the user with Alt scales down. The simulator turns
    // no wheel, so the event is posted, with Alt held for real.
    {
        HeldModifiers held(wxMOD_ALT);
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = -120;
        wheel.m_wheelDelta = 120;
        wheel.m_altDown = true;
        canvas->GetEventHandler()->ProcessEvent(wheel);
    }
    EXPECT_EQ(LastStep(), "Scale Geometry Down");

    // Zoom to fit: the enlarged extent of the figure as last painted spans
    // the canvas in one direction.
    view->PaintNow();
    wxRealRect extent = view->GetFigurePageExtent();
    extent.ScaleAboutCentre(tqDrawView::FitMargin);
    wxCommandEvent fit(wxEVT_MENU, XRCID("VIEW_ZOOM_FIT"));
    view->OnZoomCommand(fit);
    const wxRect device = Zoom().PageRectToDeviceRect(extent);
    const wxSize now = view->GetCanvasClientSize();
    // The fit works from the extent's size in whole pixels, and the span of
    // the rectangle counts both its edge pixels.
    const bool spansWidth = std::abs(device.width - now.x) <= 2;
    const bool spansHeight = std::abs(device.height - now.y) <= 2;
    EXPECT_TRUE(spansWidth || spansHeight) << device.width << " x " << device.height << " in " << now.x << " x " << now.y;
    EXPECT_TRUE(wxRect(-10, -10, now.x + 20, now.y + 20).Contains(device));
}

namespace
{
// A zoom or scale key as the user presses it, and by how much it changes
// the view's zoom and the geometry's scale.
struct KeyCase
{
    const char* what;
    int key;
    int modifiers;
    double zoomFactor;
    double scaleFactor;
    // The undo step it records, empty for none.
    const char* step;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << c.what;
}

class ZoomKeysEndToEnd : public ZoomEndToEnd, public testing::WithParamInterface<KeyCase>
{
};
} // namespace

TEST_P(ZoomKeysEndToEnd, ZoomTheViewOrScaleTheGeometry)
{
    const KeyCase& c = GetParam();
    const double zoom = view->GetZoomFactor().Value();
    const double scale = view->GetScale().Value();
    const wxPoint apex = Pixel(points[2]);

    Press(c.key, c.modifiers);

    EXPECT_NEAR(view->GetZoomFactor().Value() / zoom, c.zoomFactor, 1e-9);
    EXPECT_NEAR(view->GetScale().Value() / scale, c.scaleFactor, 1e-9);
    if (*c.step)
    {
        EXPECT_EQ(Commands(), steps + 1);
        EXPECT_EQ(LastStep(), c.step);
    }
    else
        EXPECT_EQ(Commands(), steps) << "zooming is no edit";
    // The apex moves away from the canvas centre or towards it, and is drawn
    // where it went.
    const wxSize client = view->GetCanvasClientSize();
    const wxPoint centre(client.x / 2, client.y / 2);
    const wxPoint now = Pixel(points[2]);
    EXPECT_NEAR(now.y - centre.y, (apex.y - centre.y) * c.zoomFactor * c.scaleFactor, 2);
    EXPECT_FALSE(IsWhite(CaptureWindow(view->GetCanvas()), now));
}

constexpr int Ctrl = wxMOD_CONTROL;
constexpr int Alt = wxMOD_ALT;
constexpr int Shift = wxMOD_SHIFT;
INSTANTIATE_TEST_SUITE_P(
    Keys, ZoomKeysEndToEnd,
    testing::Values(KeyCase{"Ctrl + '+' typed with Shift", '+', Ctrl | Shift, root2, 1, ""},
                    KeyCase{"Ctrl + '+'", '+', Ctrl, root2, 1, ""},
                    KeyCase{"Ctrl + '='", '=', Ctrl, root2, 1, ""},
                    KeyCase{"Ctrl + keypad '+'", WXK_NUMPAD_ADD, Ctrl, root2, 1, ""},
                    KeyCase{"Ctrl + '-'", '-', Ctrl, 1 / root2, 1, ""},
                    KeyCase{"Ctrl + keypad '-'", WXK_NUMPAD_SUBTRACT, Ctrl, 1 / root2, 1, ""},
                    KeyCase{"Alt + '+' typed with Shift", '+', Alt | Shift, 1, root2, "Scale Geometry Up"},
                    KeyCase{"Alt + '+'", '+', Alt, 1, root2, "Scale Geometry Up"},
                    KeyCase{"Alt + '='", '=', Alt, 1, root2, "Scale Geometry Up"},
                    KeyCase{"Alt + keypad '+'", WXK_NUMPAD_ADD, Alt, 1, root2, "Scale Geometry Up"},
                    KeyCase{"Alt + '-'", '-', Alt, 1, 1 / root2, "Scale Geometry Down"},
                    KeyCase{"Alt + keypad '-'", WXK_NUMPAD_SUBTRACT, Alt, 1, 1 / root2,
                            "Scale Geometry Down"}));

TEST_F(ZoomEndToEnd, GridAxesAndScrollBarsOnScreen)
{
    tqCanvas* canvas = view->GetCanvas();
    wxCommandEvent command;
    // Grid colours of their own, to tell the lines apart.
    tqDisplayProperties::SetLineColourDefault(wxColour(0, 0, 200), 9);
    tqDisplayProperties::SetLineColourDefault(wxColour(0, 200, 0), 10);
    tqDisplayProperties::SetAxisSubdivisionsDefault(999, 10);
    view->GetAxisProperties().SetVisible(false);
    view->OnViewGrid(command);
    view->OnViewAxes(command);
    Doc().EnsureHorizontalAxis();
    Doc().EnsureVerticalAxis();
    view->SyncAxesFlag();
    view->PaintNow();
    const wxImage image = CaptureWindow(canvas);

    // The vertical grid lines crossing a band of rows away from the x axis;
    // a column counts when any row of the band has the colour, since the
    // lines may be dashed.
    const tqDisplayProperties defaults;
    const wxPoint origin = Zoom().ModelToDevicePixel(s_point(0, 0));
    int major = 0;
    int minor = 0;
    for (int x = 0; x < view->GetCanvasClientSize().x; ++x)
    {
        bool majorColumn = false;
        bool minorColumn = false;
        for (int y = origin.y - 60; y < origin.y - 50; ++y)
        {
            majorColumn = majorColumn || HasColour(image, x, y, defaults.GetLinePen(9).GetColour());
            minorColumn = minorColumn || HasColour(image, x, y, defaults.GetLinePen(10).GetColour());
        }
        major += majorColumn ? 1 : 0;
        minor += minorColumn ? 1 : 0;
    }
    EXPECT_GT(major, 0) << "major lines in the major grid colour";
    EXPECT_GT(minor, 0) << "minor lines in the minor grid colour";

    // Labels below the x axis, between its ticks.
    int ink = 0;
    for (int y = origin.y + 4; y < origin.y + 20; ++y)
        for (int x = 0; x < view->GetCanvasClientSize().x; ++x)
            ink += std::abs(x - origin.x) > 10 && !HasColour(image, x, y, *wxWHITE) &&
                           !HasColour(image, x, y, defaults.GetLinePen(9).GetColour()) &&
                           !HasColour(image, x, y, defaults.GetLinePen(10).GetColour())
                       ? 1
                       : 0;
    EXPECT_GT(ink, 20);

    // Showing or hiding a bar changes the client area, and the size event
    // updates the bars again.
    for (int i = 0; i < 2; ++i)
    {
        Settle();
        view->UpdateScrollbars();
    }
    const wxSize client = view->GetCanvasClientSize();
    EXPECT_NEAR(canvas->GetScrollThumb(wxHORIZONTAL), std::abs(Zoom().DeviceOffsetToPage(client).x.Value()), 1);
    const s_point left = Zoom().DevicePixelToPage(wxPoint(0, 0));
    EXPECT_GE(canvas->GetScrollRange(wxHORIZONTAL), 210) << "the paper lies in the scroll area";
    EXPECT_GE(canvas->GetScrollPos(wxHORIZONTAL), 0);
    EXPECT_LE(left.x.Value() - canvas->GetScrollPos(wxHORIZONTAL), 0.0 + 1) << "position counts from the area's left";
}
