#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"
#include "render/transform/tqZoom.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr double pi = std::numbers::pi;

// Remembers the flags of every notification.
class FlagRecorder : public tqZoom::Handler
{
public:
    void OnZoomChanged(int flags) override { received.push_back(flags); }
    std::vector<int> received;
};

class Zoom : public testing::Test
{
protected:
    void SetUp() override { zoom.AddHandler(listener); }

    s_point Point(double x, double y) { return s_point(ZRReal(x), ZRReal(y)); }

    tqZoom zoom;
    std::shared_ptr<FlagRecorder> listener = std::make_shared<FlagRecorder>();
};

TEST_F(Zoom, StartsAtTwelvePointSevenPageUnitsPerModelUnit)
{
    const s_point page = zoom.ModelToPage(Point(1, 1));
    EXPECT_DOUBLE_EQ(page.x.Value(), 12.7);
    EXPECT_DOUBLE_EQ(page.y.Value(), -12.7);
    EXPECT_DOUBLE_EQ(zoom.GetSizeScale().Value(), 1.0);
    EXPECT_DOUBLE_EQ(zoom.GetModelScale(), 12.7);
    EXPECT_FALSE(zoom.IsPhysical());
    const s_point back = zoom.PageToModel(page);
    EXPECT_DOUBLE_EQ(back.x.Value(), 1.0);
}

TEST_F(Zoom, DeviceResolutionKeepsSizeScaleAndZoomChangesIt)
{
    zoom.SetDeviceResolution(600, 600);
    EXPECT_TRUE(zoom.IsPhysical());
    EXPECT_DOUBLE_EQ(zoom.GetSizeScale().Value(), 1.0);
    EXPECT_EQ(zoom.PageVectorToDevicePixels(s_vector(ZRReal(25.4), ZRReal(0.0))), wxSize(600, 0));
    zoom.Zoom(2);
    EXPECT_DOUBLE_EQ(zoom.GetSizeScale().Value(), 2.0);
    EXPECT_EQ(listener->received, (std::vector<int>{7, 2}));
}

TEST_F(Zoom, SetupForDCGivesScreenMillimetres)
{
    RenderTestCanvas canvas;
    zoom.SetupForDC(canvas.MemoryDC());
    const wxSize ppi = canvas.MemoryDC().GetPPI();
    EXPECT_NEAR(zoom.GetSizeScale().Value(), 96.0 / ppi.y, 1e-12);
    const s_vector device = zoom.ModelVectorToDevice(zoom.PageVectorToModel(s_vector(ZRReal(25.4), ZRReal(0.0))));
    EXPECT_NEAR(device.x.Value(), 96.0, 1e-9);
    EXPECT_EQ(listener->received, (std::vector<int>{7, 2}));
}

TEST_F(Zoom, ScaleDoublesModelScaleAroundTheModelOrigin)
{
    zoom.Pan(s_vector(ZRReal(30.0), ZRReal(-12.0)));
    zoom.PanModel(s_vector(ZRReal(5.0), ZRReal(7.0)));
    const s_point originBefore = zoom.GetModelOriginInPage();
    listener->received.clear();
    zoom.Scale(2);
    EXPECT_DOUBLE_EQ(zoom.GetModelScale(), 25.4);
    EXPECT_NEAR(zoom.GetModelOriginInPage().x.Value(), originBefore.x.Value(), 1e-9);
    EXPECT_NEAR(zoom.GetModelOriginInPage().y.Value(), originBefore.y.Value(), 1e-9);
    EXPECT_EQ(listener->received, std::vector<int>{5});
}

TEST_F(Zoom, SetViewNotifiesOnceAndSetOriginTwice)
{
    zoom.SetView(ZRReal(3.0), s_vector(ZRReal(4.0), ZRReal(5.0)));
    EXPECT_EQ(listener->received, std::vector<int>{3});
    EXPECT_NEAR(zoom.GetSizeScale().Value(), 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(zoom.GetOrigin().x.Value(), 4.0);
    EXPECT_DOUBLE_EQ(zoom.GetOrigin().y.Value(), 5.0);
    listener->received.clear();
    zoom.SetOrigin(s_vector(ZRReal(1.0), ZRReal(1.0)));
    EXPECT_EQ(listener->received, (std::vector<int>{1, 1}));
    {
        tqZoom::ChangeBatch batch(&zoom, 0);
        zoom.SetOriginX(2.0);
        zoom.Zoom(2.0);
    }
    EXPECT_EQ(listener->received, (std::vector<int>{1, 1, 3}));
    EXPECT_DOUBLE_EQ(zoom.GetOrigin().y.Value(), 1.0);
}

struct ModelScaleCase
{
    double scale;
    bool accepted;
};

class ModelScale : public Zoom, public testing::WithParamInterface<ModelScaleCase>
{
};

TEST_P(ModelScale, TinyScalesAreRefused)
{
    EXPECT_EQ(zoom.SetModelScale(GetParam().scale), GetParam().accepted);
    EXPECT_EQ(listener->received.empty(), !GetParam().accepted);
    EXPECT_DOUBLE_EQ(zoom.GetModelScale(), GetParam().accepted ? std::abs(GetParam().scale) : 12.7);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelScale,
                         testing::Values(ModelScaleCase{0.0, false}, ModelScaleCase{1e-7, false},
                                         ModelScaleCase{2e-6, true}, ModelScaleCase{3.0, true}));

TEST_F(Zoom, DevicePixelsRoundAndClamp)
{
    ASSERT_TRUE(zoom.SetModelScale(1.0));
    EXPECT_EQ(zoom.ModelToDevicePixel(Point(2.5, 2.5)), wxPoint(3, -3));
    const s_point device = zoom.ModelToDevice(Point(2.5, 2.5));
    EXPECT_EQ(device.x.Value(), 3.0);
    EXPECT_EQ(device.y.Value(), -2.0);
    EXPECT_EQ(zoom.ModelToDevicePixel(Point(3e9, -3e9)), wxPoint(INT_MAX, INT_MAX));
    EXPECT_EQ(zoom.ModelVectorToDevicePixels(s_vector(ZRReal(-3e9), ZRReal(0.4))), wxSize(INT_MIN, 0));
    EXPECT_EQ(zoom.ModelLengthToPixels(ZRReal(1e12)), INT_MAX);
    EXPECT_EQ(zoom.ModelLengthToPixels(ZRReal(7.9)), 7);
    EXPECT_DOUBLE_EQ(zoom.PixelsToModelLength(7).Value(), 7.0);
}

TEST_F(Zoom, RegionsAndRectanglesWithoutWindow)
{
    ASSERT_TRUE(zoom.SetModelScale(1.0));
    zoom.SetVisibleDeviceRect(wxRect(0, 0, 800, 600));
    const s_region visible = zoom.GetVisibleRegion();
    EXPECT_EQ(visible.xmax.Value(), 799.0);
    EXPECT_EQ(visible.ymin.Value(), -599.0);
    EXPECT_EQ(zoom.GetDeviceRect(), wxRect(0, 0, 800, 600));
    EXPECT_EQ(zoom.PageRectToDeviceRect(wxRealRect(1, 2, 3, 4)), wxRect(1, 2, 4, 5));
    const s_region pick = zoom.PickRegionAround(Point(10, 10), 3);
    EXPECT_EQ(pick.xmin.Value(), 7.0);
    EXPECT_EQ(pick.ymax.Value(), 13.0);
    zoom.CentreOn(Point(1000, 0));
    EXPECT_EQ(zoom.ModelToDevicePixel(Point(1000, 0)), wxPoint(400, 300));
}

TEST_F(Zoom, DeadListenerIsNeverCalled)
{
    auto doomed = std::make_shared<FlagRecorder>();
    zoom.AddHandler(doomed);
    FlagRecorder* raw = doomed.get();
    zoom.Pan(s_vector(ZRReal(1.0), ZRReal(0.0)));
    EXPECT_EQ(raw->received, std::vector<int>{1});
    doomed.reset();
    // Under AddressSanitizer a call through the freed listener would be reported.
    zoom.Pan(s_vector(ZRReal(1.0), ZRReal(0.0)));
    zoom.AddHandler(nullptr);
    zoom.Pan(s_vector(ZRReal(1.0), ZRReal(0.0)));
    EXPECT_EQ(listener->received, (std::vector<int>{1, 1, 1}));
}

TEST_F(Zoom, CopiesShareListeners)
{
    tqZoom copy = zoom;
    copy.Reset();
    EXPECT_EQ(listener->received, std::vector<int>{7});
}

struct GridCase
{
    const char* what;
    double modelScale;
    int pixels;
    int kind;
    double expected;
};

class GridStep : public Zoom, public testing::WithParamInterface<GridCase>
{
};

TEST_P(GridStep, ChoosesTheSpacing)
{
    const GridCase& c = GetParam();
    ASSERT_TRUE(zoom.SetModelScale(c.modelScale));
    EXPECT_NEAR(zoom.GetGridStep(c.pixels, 0, c.kind).Value(), c.expected, 1e-12) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridStep,
    testing::Values(GridCase{"decimal 37", 1, 370, 2, 50}, GridCase{"decimal 15 ties to 10", 1, 150, 2, 10},
                    GridCase{"decimal 75 ties to 50", 1, 750, 2, 50},
                    GridCase{"a side of 10 units", 1, 10, 2, 1}, GridCase{"a side of 40 units", 1, 40, 2, 5},
                    GridCase{"a side of 30 units", 1, 30, 2, 2},
                    GridCase{"a side of 35 units ties to 2", 1, 35, 2, 2}, GridCase{"decimal 0.3", 1, 3, 2, 0.2},
                    GridCase{"decimal 0.032", 100, 32, 2, 0.02},
                    GridCase{"sixths 2.0", 1, 20, 3, pi / 3}, GridCase{"sixths small", 1, 1, 3, pi / 6},
                    GridCase{"sixths whole turns", 1, 130, 3, 4 * pi},
                    GridCase{"degrees 100", 180 / pi, 1000, 0, pi}, GridCase{"degrees 10", 180 / pi, 100, 0, 15 * pi / 180},
                    GridCase{"degrees 800", 180 / pi, 8000, 0, 2 * pi * 2},
                    GridCase{"halving 0.1", 1, 1, 1, pi / 16}, GridCase{"halving 2.5", 1, 25, 1, pi},
                    GridCase{"unknown kind", 1, 370, 5, 0}, GridCase{"no length", 1, 0, 2, 0}));

// A run of zoom or scale steps about one point, given as the steps of
// each command (+1 in or up, -1 out or down).
struct StepCase
{
    const char* what;
    bool scale;
    std::vector<int> steps;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c)
{
    return out << c.what;
}

class Steps : public Zoom, public testing::WithParamInterface<StepCase>
{
protected:
    // Where three model points land on the device: the whole affine map.
    std::vector<double> Map()
    {
        std::vector<double> coordinates;
        for (const s_point& p : {Point(0, 0), Point(1, 0), Point(0.3, -7)})
        {
            const s_point d = zoom.ModelToDeviceUnrounded(p);
            coordinates.push_back(d.x.Value());
            coordinates.push_back(d.y.Value());
        }
        return coordinates;
    }
};

TEST_P(Steps, KeepTheAnchorAndReturnExactlyWhenUndone)
{
    const StepCase& c = GetParam();
    // A view panned off the whole units and scaled, so that rounding shows.
    zoom.Pan(s_vector(ZRReal(17.3), ZRReal(-9.1)));
    zoom.Zoom(1.37);
    ASSERT_TRUE(zoom.SetModelScale(9.3));
    const wxPoint pixel(311, 207);
    const s_point page = zoom.DevicePixelToPage(pixel);
    const s_point model = zoom.DevicePixelToModel(pixel);
    const std::vector<double> before = Map();
    int total = 0;
    for (int step : c.steps)
    {
        if (c.scale)
            zoom.ScaleSteps(step, page);
        else
            zoom.ZoomSteps(step, pixel);
        total += step;
        const s_point now = zoom.ModelToDeviceUnrounded(model);
        EXPECT_NEAR(now.x.Value(), pixel.x, 1e-6);
        EXPECT_NEAR(now.y.Value(), pixel.y, 1e-6);
        EXPECT_NEAR((c.scale ? zoom.GetModelScale() / 9.3 : zoom.GetSizeScale().Value() / 1.37),
                    std::pow(std::numbers::sqrt2, total), 1e-9);
    }
    ASSERT_EQ(total, 0);
    EXPECT_EQ(Map(), before) << "bit for bit";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Steps,
    testing::Values(StepCase{"ten zooms in, ten out", false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1,
                                                              -1, -1, -1}},
                    StepCase{"ten zooms out, ten in", false, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 1,
                                                              1, 1, 1, 1}},
                    StepCase{"in and out in turn", false, {1, -1, 1, -1, -1, 1, -1, 1}},
                    StepCase{"ten scales up, ten down", true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1,
                                                               -1, -1, -1}},
                    StepCase{"up and down in turn", true, {1, -1, -1, 1, 1, -1, -1, 1}},
                    StepCase{"several steps at once", true, {3, -2, 1, -2}}));

TEST_F(Zoom, TwoStepsDoubleExactly)
{
    zoom.ZoomSteps(2, wxPoint(0, 0));
    EXPECT_EQ(zoom.GetSizeScale().Value(), 2.0);
    zoom.ScaleSteps(-2, Point(0, 0));
    EXPECT_EQ(zoom.GetModelScale(), 12.7 / 2);
}

TEST_F(Zoom, AStepAboutAnotherPointOrAfterAPanKeepsThatPoint)
{
    zoom.ZoomSteps(1, wxPoint(100, 100));
    const s_point there = zoom.DevicePixelToModel(wxPoint(40, 250));
    zoom.ZoomSteps(-1, wxPoint(40, 250));
    EXPECT_EQ(zoom.ModelToDevicePixel(there), wxPoint(40, 250));
    zoom.Pan(s_vector(ZRReal(3.3), ZRReal(0.0)));
    const s_point panned = zoom.DevicePixelToModel(wxPoint(40, 250));
    zoom.ZoomSteps(1, wxPoint(40, 250));
    EXPECT_EQ(zoom.ModelToDevicePixel(panned), wxPoint(40, 250));
}

TEST(ZoomWithWindow, ZoomsAboutTheCentreOfTheClientArea)
{
    // A canvas off the corner of its frame, with scroll bars: neither its
    // place in the frame nor the bars move the centre.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "zoom", wxPoint(0, 0), wxSize(500, 400));
    wxWindow* canvas = new wxWindow(frame, wxID_ANY, wxPoint(60, 40), wxSize(300, 200), wxHSCROLL | wxVSCROLL);
    canvas->SetScrollbar(wxHORIZONTAL, 0, 10, 100);
    canvas->SetScrollbar(wxVERTICAL, 0, 10, 100);
    frame->Show();
    wxTheApp->Yield(true);
    tqZoom zoom(canvas);
    const wxSize client = canvas->GetClientSize();
    const wxPoint centre(client.x / 2, client.y / 2);
    EXPECT_EQ(zoom.GetCentrePixel(), centre);
    const s_point model = zoom.DevicePixelToModel(centre);
    zoom.ZoomIn();
    zoom.Zoom(1.9);
    const s_point now = zoom.ModelToDeviceUnrounded(model);
    EXPECT_NEAR(now.x.Value(), centre.x, 1e-9);
    EXPECT_NEAR(now.y.Value(), centre.y, 1e-9);
    frame->Destroy();
}

TEST(ZoomWithWindow, ZoomKeepsThePageCentreUnderTheWindowCentre)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "zoom", wxPoint(0, 0), wxSize(400, 300));
    frame->Show();
    tqZoom zoom(frame);
    zoom.Pan(s_vector(ZRReal(17.0), ZRReal(9.0)));
    const s_point centre = zoom.GetWindowCentreInPage();
    const wxPoint centrePixel = zoom.PageToDevicePixel(centre);
    zoom.ZoomIn();
    EXPECT_NEAR(zoom.GetSizeScale().Value(), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(zoom.PageToDevicePixel(centre), centrePixel);
    zoom.ZoomOut();
    EXPECT_NEAR(zoom.GetSizeScale().Value(), 1.0, 1e-12);
    EXPECT_EQ(zoom.PageToDevicePixel(centre), centrePixel);
    const wxSize client = frame->GetClientSize();
    const s_region visible = zoom.GetVisibleRegion();
    const s_region expected = zoom.DeviceRectToModelRegion(wxRect(0, 0, client.x + 1, client.y + 1));
    EXPECT_NEAR(visible.xmax.Value(), expected.xmax.Value(), 1e-9);
    EXPECT_NEAR(visible.ymin.Value(), expected.ymin.Value(), 1e-9);
    EXPECT_EQ(zoom.GetDeviceRect(), frame->GetRect());
    frame->Destroy();
}
} // namespace
