// The plot window's pan, zoom-box and trace modes, driven by the real
// pointer on a shown window and checked by the view, the posted events and
// the back buffer's pixels.

#include "document/properties/CategoryDefaults.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/tests/DocumentTestSupport.h"
#include "plots/plot/tqPlotModes.h"
#include "plots/tests/PlotTestSupport.h"
#include "widgets/tests/SimulatedPointer.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

namespace
{

// The record with its first layers green and blue, far from the selection's
// colour.
std::shared_ptr<tqPlotData> Coloured(std::shared_ptr<tqPlotData> data)
{
    tqPlotProperties properties = data->GetPlotProperties();
    properties.SetLayer(0, wxColour(0, 160, 0), 2, 100);
    properties.SetLayer(1, wxColour(0, 0, 255), 2, 100);
    data->SetPlotProperties(properties);
    return data;
}

class PlotModes : public ::testing::Test
{
protected:
    explicit PlotModes(const std::vector<std::pair<std::wstring, std::wstring>>& outputs = {{L"f", L"a+3"}})
        : window(Coloured(PlotRecord(L"a", -5, 5, outputs))), plot(*window.plot)
    {
        plot.Bind(tqEVT_PLOT_ZOOMED, [this](wxCommandEvent&) { ++zoomed; });
        plot.Bind(tqEVT_PLOT_TRACE, [this](wxCommandEvent& event) { traced.push_back(event.GetString()); });
        // Pixel (215, 155) is the plot point (1.5, -0.25).
        plot.SetView(0, 0, 10, 20);
        window.Paint();
    }

    // The selection's start-up colour, which the trace's halo takes.
    struct StartUpDefaults
    {
        StartUpDefaults() { InitCategoryDefaults(); }
        DefaultTableScope scope;
    };

    wxPoint Screen(int x, int y) const { return plot.ClientToScreen(wxPoint(x, y)); }
    void MoveTo(int x, int y) { MovePointer(simulator, Screen(x, y)); }
    void Drag(wxPoint from, wxPoint to, int button = wxMOUSE_BTN_LEFT)
    {
        MoveTo(from.x, from.y);
        PressButton(simulator, button);
        MoveTo((from.x + to.x) / 2, (from.y + to.y) / 2);
        MoveTo(to.x, to.y);
        ReleaseButton(simulator, button);
    }

    StartUpDefaults defaults;
    PlotFrame window;
    TestPlot& plot;
    wxUIActionSimulator simulator;
    int zoomed = 0;
    std::vector<wxString> traced;
};

TEST_F(PlotModes, APanRecordsTheFirstPointThenFollowsThePointerUntilRelease)
{
    plot.SetPanMode();
    MoveTo(200, 150);
    PressButton(simulator);
    EXPECT_EQ(plot.GetPosX(), 0) << "the first event only records the point";
    MoveTo(190, 155);
    EXPECT_DOUBLE_EQ(plot.GetPosX(), 1);
    EXPECT_DOUBLE_EQ(plot.GetPosY(), 0.25);
    MoveTo(180, 170);
    EXPECT_DOUBLE_EQ(plot.GetPosX(), 2);
    EXPECT_DOUBLE_EQ(plot.GetPosY(), 1);
    ReleaseButton(simulator);
    MoveTo(100, 100);
    EXPECT_DOUBLE_EQ(plot.GetPosX(), 2);
    EXPECT_DOUBLE_EQ(plot.GetPosY(), 1);
}

TEST_F(PlotModes, AClickInZoomBoxModeZoomsNothingButRefreshes)
{
    plot.SetZoomBoxMode();
    MoveTo(120, 100);
    const int refreshes = plot.refreshes;
    ClickButton(simulator);
    EXPECT_EQ(zoomed, 0);
    EXPECT_GT(plot.refreshes, refreshes);
    EXPECT_EQ(plot.GetPosX(), 0);
    EXPECT_EQ(plot.GetScaleX(), 10);
}

// Whether the pixel is dark grey or black (the rubber band's dashes).
bool IsBlack(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
}

int BlackInRow(const wxImage& image, int y, int from, int to)
{
    int count = 0;
    for (int x = from; x < to; ++x)
        count += IsBlack(image, x, y);
    return count;
}

TEST_F(PlotModes, OnlyALeftDragMovesTheBoxCorner)
{
    plot.SetZoomBoxMode();
    for (const int button : {wxMOUSE_BTN_RIGHT, wxMOUSE_BTN_MIDDLE})
    {
        MoveTo(60, 40);
        PressButton(simulator, button);
        MoveTo(120, 70);
        window.Paint();
        EXPECT_EQ(BlackInRow(plot.CaptureBackBuffer(), 70, 62, 118), 0) << "no band with button " << button;
        ReleaseButton(simulator, button);
    }
    EXPECT_EQ(zoomed, 0);
    MoveTo(60, 40);
    PressButton(simulator);
    MoveTo(120, 70);
    window.Paint();
    EXPECT_GT(BlackInRow(plot.CaptureBackBuffer(), 70, 62, 118), 10) << "the band's lower edge";
    ReleaseButton(simulator);
    EXPECT_EQ(zoomed, 1);
}

TEST_F(PlotModes, ABoxDraggedRightToLeftZoomsToTheSameRegion)
{
    // From pixel (100, 76) to (299, 225).
    plot.SetPageBox(wxRect2DDouble(-10, -3.75, 19.9, 7.45));
    window.Paint();
    plot.SetZoomBoxMode();
    Drag({100, 100}, {199, 174});
    ASSERT_EQ(zoomed, 1);
    const double posX = plot.GetPosX();
    const double posY = plot.GetPosY();
    const double scaleX = plot.GetScaleX();
    const double scaleY = plot.GetScaleY();
    EXPECT_EQ(scaleX, 20);
    EXPECT_EQ(scaleY, 40);
    plot.SetView(0, 0, 10, 20);
    Drag({199, 174}, {100, 100});
    EXPECT_EQ(zoomed, 2);
    EXPECT_EQ(plot.GetPosX(), posX);
    EXPECT_EQ(plot.GetPosY(), posY);
    EXPECT_EQ(plot.GetScaleX(), scaleX);
    EXPECT_EQ(plot.GetScaleY(), scaleY);
}

bool IsColour(const wxImage& image, int x, int y, const wxColour& colour)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) < 30 && std::abs(image.GetGreen(x, y) - colour.Green()) < 30 &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) < 30;
}

// The pixels of the colour in the rectangle.
int Count(const wxImage& image, const wxRect& area, const wxColour& colour)
{
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            count += IsColour(image, x, y, colour);
    return count;
}

wxColour SelectionColour()
{
    return tqDisplayProperties().GetLineColour(7);
}

TEST_F(PlotModes, AwayFromEveryCurveTheTraceReportsThePointerAndShowsNoHalo)
{
    ASSERT_FALSE(IsColour(wxImage(1, 1), 0, 0, SelectionColour())) << "the selection is not black";
    plot.StartTraceMode();
    MoveTo(215, 155);
    window.Paint();
    ASSERT_FALSE(traced.empty());
    EXPECT_EQ(traced.back(), "(1.500000, -0.250000)");
    const wxImage image = plot.CaptureBackBuffer();
    EXPECT_EQ(Count(image, wxRect(0, 0, 400, 300), SelectionColour()), 0);
    EXPECT_TRUE(IsBlack(image, 215 - 3, 155 - 3)) << "the cross at the pointer";
    EXPECT_TRUE(IsBlack(image, 215 + 3, 155 - 3));
}

class PlotTraceOfTwoCurves : public PlotModes
{
protected:
    // f two pixels above the pointer's row 150, g four below.
    PlotTraceOfTwoCurves() : PlotModes({{L"f", L"0.1"}, {L"g", L"-0.2"}}) {}
};

TEST_F(PlotTraceOfTwoCurves, TheNearerCurveIsTracedWithAHaloInTheSelectionColour)
{
    ASSERT_NE(SelectionColour(), plot.GetPlotData()->GetLayerColour(0));
    plot.StartTraceMode();
    MoveTo(215, 150);
    window.Paint();
    ASSERT_FALSE(traced.empty());
    double x = 0;
    double y = 0;
    ASSERT_EQ(std::sscanf(traced.back().utf8_str(), "(%lf, %lf)", &x, &y), 2);
    EXPECT_NEAR(x, 1.5, 0.2);
    EXPECT_NEAR(y, 0.1, 1e-6);
    const wxImage image = plot.CaptureBackBuffer();
    EXPECT_GT(Count(image, wxRect(40, 140, 20, 9), SelectionColour()), 0) << "the halo around f";
    EXPECT_EQ(Count(image, wxRect(40, 152, 20, 10), SelectionColour()), 0) << "none around g";

    // Leaving the window takes the cross and the halo away.
    EXPECT_TRUE(IsBlack(image, 215 - 3, 148 - 3));
    MoveTo(-30, -30);
    window.Paint();
    const wxImage left = plot.CaptureBackBuffer();
    EXPECT_EQ(Count(left, wxRect(0, 0, 400, 300), SelectionColour()), 0);
    EXPECT_FALSE(IsBlack(left, 215 - 3, 148 - 3));
}

TEST(PlotTrace, OfEquallyNearCurvesTheEarlierLayerWins)
{
    PlotFrame window(PlotRecord(L"a", -5, 5, {{L"f", L"0.25"}, {L"g", L"-0.25"}}));
    window.plot->SetView(0, 0, 10, 20);
    window.Paint();
    tqVariablePlot traced;
    wxRealPoint q;
    ASSERT_TRUE(window.plot->FindNearestCurvePoint(wxRealPoint(1, 0), q, traced, wxRect2DDouble(-1, -1, 3, 2)));
    EXPECT_EQ(traced.GetName(), "f");
    EXPECT_EQ(q, wxRealPoint(1, 0.25));
    EXPECT_FALSE(window.plot->FindNearestCurvePoint(wxRealPoint(1, 0), q, traced, wxRect2DDouble(0, -0.2, 3, 0.4)))
        << "both points lie outside the region";
}

} // namespace
