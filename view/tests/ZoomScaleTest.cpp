// Zooming changes how large the paper looks; scaling the geometry changes
// how large the figure is on the paper, as one edit step.

#include "document/items/tqLabel.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointAttachment.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/cmdproc.h>
#include <wx/xrc/xmlres.h>

#include <cmath>

namespace
{
constexpr double root2 = 1.4142135623730951;

class Zooming : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        tqDrawView::SetZoomByDefault(true);
        OpenDocument();
        Doc().GetPageSetup().SetPaperSize(wxSize(210, 297));
        view->PaintNow();
        Settle();
        Doc().Modify(false);
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }
    void TearDown() override
    {
        tqDrawView::SetZoomByDefault(true);
        FreeDefaultTable();
    }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }
    // The steps since the figure was first shown.
    size_t Steps() { return Doc().GetCommandProcessor()->GetCommands().GetCount() - stepsBefore; }
    size_t stepsBefore = 0;
    wxString LastStep()
    {
        const wxList& commands = Doc().GetCommandProcessor()->GetCommands();
        return commands.empty() ? wxString() : static_cast<const wxCommand*>(commands.GetLast()->GetData())->GetName();
    }
    tqItemPtr PointAt(int x, int y)
    {
        return Doc().AddPoint(Zoom().DevicePixelToModel(wxPoint(x, y)), ZRReal(0)).lock();
    }
    // A point at the page point, given relative to the centre of the window.
    // A point without its name, whose fixed size in pixels would keep a
    // fit from being exact.
    tqItemPtr PointAtPage(double dx, double dy)
    {
        const s_point centre = Zoom().GetWindowCentreInPage();
        const tqItemPtr point =
            Doc().AddPoint(Zoom().PageToModel(s_point(centre.x.Value() + dx, centre.y.Value() + dy)), ZRReal(0))
                .lock();
        HideName(Doc(), point);
        return point;
    }
    std::shared_ptr<tqLabel> LabelOf(const tqItemPtr& point, const s_vector& offset)
    {
        auto label = std::make_shared<tqLabel>();
        label->SetParent(point, 0);
        auto placement = std::make_shared<tqPointAttachment>();
        placement->SetOffset(offset);
        label->SetBehavior(placement);
        Doc().AddItem(label);
        return label;
    }
    static s_vector OffsetOf(const tqLabel& label)
    {
        return std::dynamic_pointer_cast<tqPointAttachment>(label.GetBehavior())->GetOffset();
    }
    void Run(const char* command)
    {
        wxCommandEvent event(wxEVT_MENU, XRCID(command));
        if (wxString(command).StartsWith("VIEW_BUTTON"))
            view->OnZoomButton(event);
        else
            view->OnZoomCommand(event);
    }
    double PaperWidth()
    {
        wxRect paper;
        wxRect margin;
        EXPECT_TRUE(view->GetPageRects(paper, margin));
        return paper.width;
    }
};

bool Near(const s_point& a, const s_point& b, double tolerance)
{
    return std::abs((a.x - b.x).Value()) < tolerance && std::abs((a.y - b.y).Value()) < tolerance;
}
} // namespace

TEST_F(Zooming, ZoomInThenOutReturnsScaleAndCentre)
{
    // The scroll bars take their room, and so fix the canvas centre, first.
    view->UpdateScrollbars();
    Settle();
    const double scale = Zoom().GetSizeScale().Value();
    const s_point centre = Zoom().GetWindowCentreInPage();
    view->ZoomIn();
    EXPECT_NEAR(Zoom().GetSizeScale().Value(), scale * root2, 1e-9);
    EXPECT_TRUE(Doc().IsModified()) << "the view state is saved with the document";
    EXPECT_EQ(Steps(), 0u) << "zooming is no edit";
    view->ZoomOut();
    EXPECT_EQ(Zoom().GetSizeScale().Value(), scale);
    EXPECT_TRUE(Near(Zoom().GetWindowCentreInPage(), centre, 1e-9));
}

struct ButtonCase
{
    const char* what;
    int modifiers;
    bool zoomByDefault;
    bool scales;
};

std::ostream& operator<<(std::ostream& out, const ButtonCase& c)
{
    return out << c.what;
}

class ZoomButtons : public Zooming, public testing::WithParamInterface<ButtonCase>
{
};

TEST_P(ZoomButtons, ZoomOrScaleByTheModifiers)
{
    const ButtonCase& c = GetParam();
    PointAt(200, 200);
    tqDrawView::SetZoomByDefault(c.zoomByDefault);
    const double modelScale = Zoom().GetModelScale();
    const double sizeScale = Zoom().GetSizeScale().Value();
    {
        HeldModifiers held(c.modifiers);
        Run("VIEW_BUTTON_ZOOM_IN");
    }
    if (c.scales)
    {
        EXPECT_NEAR(Zoom().GetModelScale(), modelScale * root2, 1e-9);
        EXPECT_NEAR(Zoom().GetSizeScale().Value(), sizeScale, 1e-12) << "the paper keeps its size on the screen";
        EXPECT_EQ(Steps(), 1u);
        EXPECT_EQ(LastStep(), "Scale Geometry Up");
    }
    else
    {
        EXPECT_NEAR(Zoom().GetModelScale(), modelScale, 1e-12);
        EXPECT_NEAR(Zoom().GetSizeScale().Value(), sizeScale * root2, 1e-9);
        EXPECT_EQ(Steps(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomButtons,
                         testing::Values(ButtonCase{"Alt scales", wxMOD_ALT, false, true},
                                         ButtonCase{"Control zooms", wxMOD_CONTROL, true, false},
                                         ButtonCase{"Control zooms without the default", wxMOD_CONTROL, false, false},
                                         ButtonCase{"no key scales by default", wxMOD_NONE, true, true},
                                         ButtonCase{"no key zooms without it", wxMOD_NONE, false, false}));

TEST_F(Zooming, ScaleUpThenUndoRestoresScaleAndLabelOffsets)
{
    std::shared_ptr<tqLabel> label;
    {
        tqDocUndo step(&Doc(), "Add Point");
        label = LabelOf(PointAt(200, 200), s_vector(0.5, 0.25));
        step.unchanged = false;
    }
    const double modelScale = Zoom().GetModelScale();
    view->ScaleGeometry(true);
    EXPECT_NEAR(OffsetOf(*label).x.Value(), 0.5 / root2, 1e-9) << "the label keeps its distance on the page";
    EXPECT_NEAR(Zoom().GetModelScale(), modelScale * root2, 1e-9);
    ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
    EXPECT_NEAR(Zoom().GetModelScale(), modelScale, 1e-9);
    std::shared_ptr<tqLabel> restored;
    for (const auto& item : AllItemsOf<tqLabel>(Doc()))
        restored = item;
    ASSERT_TRUE(restored);
    EXPECT_NEAR(OffsetOf(*restored).x.Value(), 0.5, 1e-9);
    EXPECT_NEAR(OffsetOf(*restored).y.Value(), 0.25, 1e-9);
}

class ScaleCentre : public Zooming, public testing::WithParamInterface<bool>
{
};

TEST_P(ScaleCentre, KeepsTheModelPointUnderTheCanvasCentre)
{
    const wxSize client = view->GetCanvasClientSize();
    const wxPoint centre(client.x / 2, client.y / 2);
    const s_point model = Zoom().DevicePixelToModel(centre);
    view->ScaleGeometry(GetParam());
    EXPECT_EQ(Zoom().ModelToDevicePixel(model), centre);
}

INSTANTIATE_TEST_SUITE_P(UpAndDown, ScaleCentre, testing::Bool());

TEST_F(Zooming, ZoomToFitLeavesASmallFigureAlone)
{
    PointAtPage(0, 0);
    PointAtPage(10, 10);
    const double scale = Zoom().GetSizeScale().Value();
    Run("VIEW_ZOOM_FIT");
    EXPECT_DOUBLE_EQ(Zoom().GetSizeScale().Value(), scale);
}

TEST_F(Zooming, ZoomToFitFitsTheWidthOfAWideFigure)
{
    PointAtPage(-10, 0);
    PointAtPage(10, 5);
    Run("VIEW_ZOOM_FIT");
    wxRealRect figure = view->GetFigurePageExtent();
    figure.ScaleAboutCentre(tqDrawView::FitMargin);
    const wxSize device = Zoom().PageVectorToDevicePixels(s_vector(figure.width, figure.height));
    const wxSize client = view->GetCanvasClientSize();
    EXPECT_NEAR(device.x, client.x, 2) << "the smaller ratio, the width's, decides";
    EXPECT_LT(device.y, client.y);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(Zooming, AFitThatWouldMakeThePaperTooWideIsUndone)
{
    view->UpdateScrollbars();
    Settle();
    const double scale = Zoom().GetSizeScale().Value();
    const s_point centre = Zoom().GetWindowCentreInPage();
    EXPECT_FALSE(view->ZoomToPageRect(wxRealRect(centre.x.Value(), centre.y.Value(), 0.5, 0.5)));
    EXPECT_NEAR(Zoom().GetSizeScale().Value(), scale, 1e-9);
    EXPECT_TRUE(Near(Zoom().GetWindowCentreInPage(), centre, 1e-6));
}

TEST_F(Zooming, ZoomingStopsAtThePaperWidthLimits)
{
    Zoom().Zoom((tqDrawView::LargestPageWidth + 100.0) / PaperWidth());
    ASSERT_GE(PaperWidth(), tqDrawView::LargestPageWidth);
    double scale = Zoom().GetSizeScale().Value();
    view->ZoomIn();
    EXPECT_EQ(Zoom().GetSizeScale().Value(), scale);
    view->ZoomOut();
    EXPECT_LT(Zoom().GetSizeScale().Value(), scale) << "zooming out is still allowed";

    Zoom().Zoom(1.5 / PaperWidth());
    ASSERT_LE(PaperWidth(), tqDrawView::SmallestPageWidth);
    scale = Zoom().GetSizeScale().Value();
    view->ZoomOut();
    EXPECT_EQ(Zoom().GetSizeScale().Value(), scale);
}

struct ScaleLimitCase
{
    const char* what;
    double modelScale;
    bool up;
};

std::ostream& operator<<(std::ostream& out, const ScaleLimitCase& c)
{
    return out << c.what;
}

class ScaleLimits : public Zooming, public testing::WithParamInterface<ScaleLimitCase>
{
};

TEST_P(ScaleLimits, RefuseWithoutAStep)
{
    const ScaleLimitCase& c = GetParam();
    ASSERT_TRUE(Zoom().SetModelScale(c.modelScale));
    view->ScaleGeometry(c.up);
    EXPECT_EQ(Zoom().GetModelScale(), c.modelScale);
    EXPECT_EQ(Steps(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleLimits,
                         testing::Values(ScaleLimitCase{"up at the largest scale", tqDrawView::LargestModelScale, true},
                                         ScaleLimitCase{"down at the smallest", tqDrawView::SmallestModelScale,
                                                        false}));

TEST_F(Zooming, ScaleToPageFillsTheMarginsAndZoomsToThePage)
{
    Doc().GetPageSetup().SetMarginTopLeft(wxPoint(20, 20));
    Doc().GetPageSetup().SetMarginBottomRight(wxPoint(20, 20));
    PointAtPage(0, 0);
    PointAtPage(30, 10);
    Run("GEOMETRY_SCALE_PAGE");
    EXPECT_EQ(LastStep(), "Scale Geometry To Page");
    const wxRealRect margins = view->GetMarginPageRect();
    const wxRealRect figure = view->GetFigurePageExtent();
    // The figure is measured in whole pixels.
    const double pixel = 1 / Zoom().PageVectorToDevicePixels(s_vector(1, 1)).x * 2 + 0.5;
    EXPECT_NEAR(figure.width, margins.width, pixel) << "without the fit margin";
    EXPECT_NEAR(figure.x + figure.width / 2, margins.x + margins.width / 2, pixel);
    wxRealRect page = margins;
    page.ScaleAboutCentre(tqDrawView::FitMargin);
    const wxSize device = Zoom().PageVectorToDevicePixels(s_vector(page.width, page.height));
    const wxSize client = view->GetCanvasClientSize();
    EXPECT_TRUE(std::abs(device.x - client.x) <= 2 || std::abs(device.y - client.y) <= 2) << "zoomed to the page";
}

TEST_F(Zooming, ScaleToPageRefusesAScaleBeyondTheLargest)
{
    ASSERT_TRUE(Zoom().SetModelScale(tqDrawView::LargestModelScale / 2));
    PointAtPage(0, 0);
    PointAtPage(5, 5);
    view->ScaleGeometryToPage();
    EXPECT_EQ(Zoom().GetModelScale(), tqDrawView::LargestModelScale / 2);
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(Zooming, TheWheelTowardsTheUserWithAltScalesDown)
{
    const double modelScale = Zoom().GetModelScale();
    tqDrawView::SetZoomByDefault(false);
    {
        HeldModifiers held(wxMOD_ALT);
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = -120;
        wheel.m_wheelDelta = 120;
        wheel.m_altDown = true;
        view->GetCanvas()->GetEventHandler()->ProcessEvent(wheel);
    }
    EXPECT_NEAR(Zoom().GetModelScale(), modelScale / root2, 1e-9);
    EXPECT_EQ(LastStep(), "Scale Geometry Down");
}

TEST_F(Zooming, ScrollBarsMatchTheVisiblePage)
{
    PointAt(100, 100);
    view->UpdateScrollbars();
    // Showing the bars may narrow the canvas.
    Settle();
    tqCanvas* canvas = view->GetCanvas();
    const wxSize client = view->GetCanvasClientSize();
    view->UpdateScrollbars();
    EXPECT_EQ(canvas->GetScrollThumb(wxHORIZONTAL),
              static_cast<int>(std::abs(Zoom().DeviceOffsetToPage(client).x.Value())));
    EXPECT_GE(canvas->GetScrollRange(wxHORIZONTAL), canvas->GetScrollThumb(wxHORIZONTAL));
    const int position = canvas->GetScrollPos(wxHORIZONTAL);
    // Scrolling to where the bar already stands leaves the view alone.
    const s_vector origin = Zoom().GetOrigin();
    wxScrollWinEvent scroll(wxEVT_SCROLLWIN_THUMBRELEASE, position, wxHORIZONTAL);
    scroll.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(scroll);
    EXPECT_NEAR(Zoom().GetOrigin().x.Value(), origin.x.Value(), 1e-9);
}

TEST_F(Zooming, AModelTransformationLeavesTheFigureWhereItWas)
{
    const tqItemPtr point = PointAt(250, 150);
    const auto label = LabelOf(point, s_vector(0.5, 0.5));
    const std::weak_ptr<tqLineAxis> xAxis = Doc().EnsureHorizontalAxis();
    const std::weak_ptr<tqLineAxis> yAxis = Doc().EnsureVerticalAxis();
    ASSERT_TRUE(xAxis.lock() && yAxis.lock());
    const s_point pointPage = Zoom().ModelToPage(point->Position());
    // The engine doubles the whole model, the axes with it.
    const transform doubling = transform::make_uniform_scaling(ZRReal(2));
    dynamic_cast<gbasic_geomobj*>(point->GetEngineObject().Get())->apply_transform(doubling);
    std::vector<s_line> axisLines;
    for (const auto& axis : {xAxis.lock(), yAxis.lock()})
        if (axis)
        {
            auto* line = dynamic_cast<gbasic_geomobj*>(axis->GetEngineObject().Get());
            axisLines.push_back(line->get_line());
            line->apply_transform(doubling);
        }
    tqTransformEvent event(tqEVT_DOC_TRANSFORM, wxID_ANY,
                           std::make_shared<const tqTransformEventData>(
                               tqTransformEventData{ZRReal(2), s_vector(0, 0), doubling}));
    view->ProcessEvent(event);
    EXPECT_TRUE(Near(Zoom().ModelToPage(point->Position()), pointPage, 1e-9));
    EXPECT_NEAR(OffsetOf(*label).x.Value(), 1.0, 1e-9) << "the label's model offset doubles with the model";
    size_t index = 0;
    for (const auto& axis : {xAxis.lock(), yAxis.lock()})
        if (axis)
        {
            const s_line now = dynamic_cast<gobject*>(axis->GetEngineObject().Get())->get_line();
            const s_point before = axisLines[index++].point_nearest_origin();
            EXPECT_TRUE(Near(now.point_nearest_origin(), before, 1e-9)) << "the axes stay";
        }
}
