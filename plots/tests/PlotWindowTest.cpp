// The plot window's conversions, zoom to a dragged rectangle, page box,
// drawing into a rectangle and mouse routing without a mode.

#include "plots/plot/tqVariablePlot.h"
#include "plots/tests/PlotTestSupport.h"
#include "render/formula/wxGCDCEx.h"
#include "widgets/tests/SimulatedPointer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <wx/uiaction.h>

namespace
{

struct ConversionCase
{
    const char* what;
    wxPoint pixel;
    wxRealPoint plot;
};

class PlotConversions : public ::testing::TestWithParam<ConversionCase>
{
};

// A 400 by 300 window centred on the origin at one pixel per unit.
TEST_P(PlotConversions, MapPixelsAndPlotPointsBothWays)
{
    const ConversionCase& c = GetParam();
    const wxRect window(0, 0, 400, 300);
    const wxRealPoint plot = PixelToPlotInRect(c.pixel, window, 0, 0, 1, 1);
    const wxPoint pixel = PlotToPixelInRect(c.plot, window, 0, 0, 1, 1);
    EXPECT_EQ(pixel, c.pixel);
    if (c.plot.x == std::floor(c.plot.x))
    {
        EXPECT_EQ(plot.x, c.plot.x);
        EXPECT_EQ(plot.y, c.plot.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotConversions,
                         ::testing::Values(ConversionCase{"top-left corner", {0, 0}, {-200, 150}},
                                           ConversionCase{"origin at the centre", {200, 150}, {0, 0}},
                                           ConversionCase{"rounded to the nearest pixel", {199, 150}, {-0.6, 0}},
                                           ConversionCase{"y grows downwards", {300, 250}, {100, -100}}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(PlotConversions, APixelIsTakenFromTheRectanglesCornerAndAPlotPointLandsInsideIt)
{
    const wxRect inner(30, 20, 400, 300);
    const wxRealPoint plot = PixelToPlotInRect(wxPoint(0, 0), inner, 1, 2, 10, 20);
    EXPECT_DOUBLE_EQ(plot.x, 1 - 20);
    EXPECT_DOUBLE_EQ(plot.y, 2 + 7.5);
    EXPECT_EQ(PlotToPixelInRect(wxRealPoint(1, 2), inner, 1, 2, 10, 20), wxPoint(230, 170));
}

class PlotWindow : public ::testing::Test
{
protected:
    // f = a^2 over [-2, 2]: the curve gives the window a bounding box, so a
    // resize reads the new size.
    PlotWindow() : window(PlotRecord(L"a", -2, 2, {{L"f", L"a^2"}})), plot(*window.plot)
    {
        plot.SetView(0, 0, 1, 1);
        window.Paint();
    }

    PlotFrame window;
    TestPlot& plot;
};

// A page box of 200 by 150 pixels: from pixel (100, 76) to (299, 225).
void SetEvenPageBox(TestPlot& plot)
{
    plot.SetPageBox(wxRect2DDouble(-100, -75, 199, 149));
}

TEST_F(PlotWindow, ThePageBoxPixelsAreFoundAtThePaint)
{
    SetEvenPageBox(plot);
    EXPECT_EQ(plot.GetPageBoxPixels().width, 0);
    window.Paint();
    EXPECT_EQ(plot.GetPageBoxPixels(), wxRect(100, 76, 200, 150));
}

TEST_F(PlotWindow, ARectangleHalfThePageBoxDoublesBothScalesAndCentresItsMiddle)
{
    SetEvenPageBox(plot);
    window.Paint();
    const wxRealPoint middle = plot.PixelToPlot(wxPoint(50 + 50, 60 + 37));
    plot.ZoomToPixelRect(wxRect(50, 60, 100, 75));
    EXPECT_EQ(plot.GetScaleX(), 2);
    EXPECT_EQ(plot.GetScaleY(), 2);
    EXPECT_EQ(plot.GetPosX(), middle.x);
    EXPECT_EQ(plot.GetPosY(), middle.y);
    window.Paint();
    EXPECT_EQ(plot.GetPageBoxPixels(), wxRect(100, 76, 200, 150)) << "zooming leaves the page box where it is";
}

TEST_F(PlotWindow, ARectangleWithoutWidthOrHeightChangesNothing)
{
    SetEvenPageBox(plot);
    window.Paint();
    for (const wxRect& flat : {wxRect(50, 60, 0, 75), wxRect(50, 60, 100, 0)})
    {
        plot.ZoomToPixelRect(flat);
        EXPECT_EQ(plot.GetScaleX(), 1);
        EXPECT_EQ(plot.GetScaleY(), 1);
        EXPECT_EQ(plot.GetPosX(), 0);
        EXPECT_EQ(plot.GetPosY(), 0);
    }
}

TEST_F(PlotWindow, WithAnEmptyPageBoxOnlyTheCentreMoves)
{
    plot.ZoomToPixelRect(wxRect(50, 60, 100, 75));
    EXPECT_EQ(plot.GetScaleX(), 1);
    EXPECT_EQ(plot.GetScaleY(), 1);
    EXPECT_EQ(plot.GetPosX(), -100);
    EXPECT_EQ(plot.GetPosY(), 53);
}

TEST_F(PlotWindow, AResizeKeepsThePageBoxOverTheSamePlotRegion)
{
    SetEvenPageBox(plot);
    window.Paint();
    const wxRect before = plot.GetPageBoxPixels();
    const wxRealPoint topLeft = plot.PixelToPlot(before.GetTopLeft());
    const wxRealPoint bottomRight = plot.PixelToPlot(before.GetBottomRight());
    window.frame->SetClientSize(500, 360);
    Settle();
    window.Paint();
    ASSERT_EQ(plot.GetScrX(), 500);
    const wxRect after = plot.GetPageBoxPixels();
    EXPECT_NE(after.GetTopLeft(), before.GetTopLeft()) << "the window's centre moved";
    EXPECT_NEAR(plot.PixelToPlot(after.GetTopLeft()).x, topLeft.x, 1);
    EXPECT_NEAR(plot.PixelToPlot(after.GetTopLeft()).y, topLeft.y, 1);
    EXPECT_NEAR(plot.PixelToPlot(after.GetBottomRight()).x, bottomRight.x, 1);
    EXPECT_NEAR(plot.PixelToPlot(after.GetBottomRight()).y, bottomRight.y, 1);
    EXPECT_EQ(after.GetSize(), before.GetSize());
}

// Records the point size of its font while it draws.
class FontRecordingLayer : public tqPlotLayer
{
public:
    void Plot(wxDC&, tqPlotCanvas&) override {}
    void PlotInRect(wxDC&, const wxRect&, double, double, double, double, int) override
    {
        seen = font.GetPointSize();
    }
    int seen = 0;
};

TEST_F(PlotWindow, DrawingAtHalfScaleDrawsNinePointFontsAtFourAndRestoresThem)
{
    const wxFont nine(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
    for (const auto& layer : plot.GetLayers())
        layer->SetFont(nine);
    auto* recorder = new FontRecordingLayer;
    recorder->SetFont(nine);
    plot.AddLayer(recorder);
    wxBitmap bitmap(400, 300);
    wxMemoryDC dc(bitmap);
    plot.PlotInRect(dc, wxRect(0, 0, 400, 300), 0.5, 255);
    EXPECT_EQ(recorder->seen, 4);
    for (const auto& layer : plot.GetLayers())
        EXPECT_EQ(layer->GetFont().GetPointSize(), 9);
}

// The plot's drawing into a white 400 by 300 bitmap with every layer in a
// swiss font of the size, at the font scale.
wxImage DrawnWithFont(tqPlot& plot, int pointSize, double fontScale)
{
    for (const auto& layer : plot.GetLayers())
        layer->SetFont(wxFont(wxFontInfo(pointSize).Family(wxFONTFAMILY_SWISS)));
    wxBitmap bitmap(400, 300);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        plot.PlotInRect(dc, wxRect(0, 0, 400, 300), fontScale, 255);
    }
    return bitmap.ConvertToImage();
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

TEST_F(PlotWindow, AtHalfScaleTheLabelsOfANinePointFontAreDrawnAtFourPoints)
{
    plot.SetView(0, 1, 60, 40);
    const wxImage halfOfNine = DrawnWithFont(plot, 9, 0.5);
    EXPECT_TRUE(SamePixels(halfOfNine, DrawnWithFont(plot, 4, 1)));
    EXPECT_FALSE(SamePixels(halfOfNine, DrawnWithFont(plot, 9, 1)));
}

// How far the pixel is from white, summed over the channels.
int Darkness(const wxImage& image, int x, int y)
{
    return 3 * 255 - image.GetRed(x, y) - image.GetGreen(x, y) - image.GetBlue(x, y);
}

// The darkest pixel of the column between rows 175 and 205, where the
// curve crosses it away from the axes and their labels.
wxPoint DarkestInColumn(const wxImage& image, int x)
{
    wxPoint darkest(x, 175);
    for (int y = 175; y <= 205; ++y)
        if (Darkness(image, x, y) > Darkness(image, darkest.x, darkest.y))
            darkest.y = y;
    return darkest;
}

wxImage DrawnThroughTheBox(tqPlot& plot, int alpha)
{
    wxBitmap bitmap(400, 300);
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    {
        wxGCDCEx dc(memory);
        plot.Draw(dc, 0, 0, 400, 300, 1, alpha);
    }
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

TEST(PlotWindowAlpha, AHalfTransparentDrawingBlendsTheCurveAndTheWindowPaintsItOpaqueAgain)
{
    // A curve of a steep line away from the axes, at 40 pixels per unit.
    PlotFrame window(PlotRecord(L"a", -2, 2, {{L"f", L"4*a+3"}}));
    TestPlot& plot = *window.plot;
    plot.SetView(0, 0, 40, 40);
    const wxImage opaque = DrawnThroughTheBox(plot, 255);
    const wxPoint curve = DarkestInColumn(opaque, 160);
    ASSERT_NEAR(curve.y, 190, 4) << "the steep curve at a = -1";
    ASSERT_GT(Darkness(opaque, curve.x, curve.y), 200);
    const wxImage faded = DrawnThroughTheBox(plot, 128);
    const double ratio = Darkness(faded, curve.x, curve.y) / double(Darkness(opaque, curve.x, curve.y));
    EXPECT_GT(ratio, 0.35);
    EXPECT_LT(ratio, 0.65);

    window.Paint();
    const wxImage painted = plot.CaptureBackBuffer();
    const wxPoint paintedCurve = DarkestInColumn(painted, 160);
    EXPECT_NEAR(paintedCurve.y, curve.y, 1);
    EXPECT_GT(Darkness(painted, paintedCurve.x, paintedCurve.y), 0.9 * Darkness(opaque, curve.x, curve.y));
}

TEST_F(PlotWindow, WithoutAModeTheMouseReachesOnlyTheParent)
{
    wxUIActionSimulator simulator;
    const wxPoint centre = plot.ClientToScreen(wxPoint(200, 150));
    MovePointer(simulator, centre);
    ClickButton(simulator);
    EXPECT_NE(std::find(window.parentEvents.begin(), window.parentEvents.end(), wxEVT_LEFT_DOWN),
              window.parentEvents.end());
    EXPECT_NE(std::find(window.parentEvents.begin(), window.parentEvents.end(), wxEVT_LEFT_UP),
              window.parentEvents.end());
    // The canvas's own right-drag pan does not run in a plot window.
    PressButton(simulator, wxMOUSE_BTN_RIGHT);
    MovePointer(simulator, centre + wxPoint(-20, 10));
    ReleaseButton(simulator, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(plot.GetPosX(), 0);
    EXPECT_EQ(plot.GetPosY(), 0);
    EXPECT_NE(std::find(window.parentEvents.begin(), window.parentEvents.end(), wxEVT_RIGHT_DOWN),
              window.parentEvents.end());
}

} // namespace
