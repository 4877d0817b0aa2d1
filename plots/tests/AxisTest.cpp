#include "plots/canvas/tqPlotAxis.h"
#include "plots/tests/PlotTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{

const double nan = std::numeric_limits<double>::quiet_NaN();

struct DrawnLabel
{
    std::string text;
    wxPoint at;
};

// An axis that records its texts where it draws them and, when told,
// measures every label at a fixed size.
template <class Axis> class RecordingAxis : public Axis
{
public:
    RecordingAxis(bool ticks = true) : Axis("t", 1, ticks) {}

    std::vector<DrawnLabel> labels;
    wxSize fixedSize;

    // The drawn labels other than the name.
    std::vector<DrawnLabel> Values() const
    {
        std::vector<DrawnLabel> values;
        for (const DrawnLabel& label : labels)
            if (label.text != "t")
                values.push_back(label);
        return values;
    }
    bool DrewName() const { return labels.size() != Values().size(); }

protected:
    wxSize MeasureLabel(wxDC& dc, const wxString& text) override
    {
        return fixedSize.x > 0 && text != "t" ? fixedSize : Axis::MeasureLabel(dc, text);
    }
    void DrawLabel(wxDC& dc, const wxString& text, int x, int y) override
    {
        labels.push_back({text.ToStdString(), wxPoint(x, y)});
        Axis::DrawLabel(dc, text, x, y);
    }
};

using AxisX = RecordingAxis<tqPlotAxisX>;
using AxisY = RecordingAxis<tqPlotAxisY>;

// A white bitmap drawn into through a memory context.
struct Sheet
{
    explicit Sheet(int w = 400, int h = 300) : bitmap(w, h), dc(bitmap)
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }

    wxImage Image()
    {
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxBitmap bitmap;
    wxMemoryDC dc;
};

bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// Whether any pixel of the rows from top to bottom (inclusive) is not white.
bool RowsHaveInk(const wxImage& image, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!IsWhite(image, x, y))
                return true;
    return false;
}

struct StepCase
{
    const char* what;
    double scale;
    double step;
    const char* format;
    double value;
    const char* label;
};

class PlotAxisStepTest : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(PlotAxisStepTest, IsThePowerOfTenAtMost128PixelsLong)
{
    const StepCase& c = GetParam();
    EXPECT_NEAR(PlotAxisStep(c.scale), c.step, c.step * 1e-12);
    EXPECT_EQ(PlotAxisLabelFormat(c.scale), c.format);
    EXPECT_EQ(wxString::Format(PlotAxisLabelFormat(c.scale), c.value), c.label);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotAxisStepTest,
                         ::testing::Values(StepCase{"ScaleOne", 1.0, 100, "%.f", 300, "300"},
                                           StepCase{"ScaleFifty", 50, 1, "%.f", 2, "2"},
                                           StepCase{"Scale5000", 5000, 0.01, "%.2f", 0.25, "0.25"},
                                           StepCase{"Scale128", 128, 1, "%.f", 7, "7"},
                                           StepCase{"Scale2", 2, 10, "%.f", 40, "40"}),
                         [](const auto& info) { return std::string(info.param.what); });

struct PlacementCase
{
    const char* what;
    double posX;
    double posY;
    int codeX;
    int codeY;
};

class PlotAxisPlacement : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(PlotAxisPlacement, GivesTheCode)
{
    const PlacementCase& c = GetParam();
    Sheet sheet;
    AxisX x;
    AxisY y;
    x.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), c.posX, c.posY, 1, 1, 255);
    y.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), c.posX, c.posY, 1, 1, 255);
    EXPECT_EQ(x.GetAlignment(), c.codeX);
    EXPECT_EQ(y.GetAlignment(), c.codeY);
    EXPECT_EQ(x.DrewName(), c.codeX != 0);
    EXPECT_EQ(y.DrewName(), c.codeY != 0);
}

// With scale 1 the origin lies posY pixels below the centre and posX pixels
// left of it.
INSTANTIATE_TEST_SUITE_P(Cases, PlotAxisPlacement,
                         ::testing::Values(PlacementCase{"OriginAtTheCentre", 0, 0, 1, 1},
                                           PlacementCase{"OriginNearTheBottomLeft", 190, 140, 4, 4},
                                           PlacementCase{"OriginBelowAndLeft", 1000, 1000, 2, 2},
                                           PlacementCase{"OriginAboveAndRight", -1000, -1000, 0, 0},
                                           PlacementCase{"OriginInTheTopBand", 0, -145, 0, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(PlotAxisX, ThroughAnOriginNearTheBottomPutsLabelsAndNameAboveTheLine)
{
    Sheet sheet;
    AxisX axis;
    axis.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), 0, 140, 1, 1, 255);
    EXPECT_EQ(axis.GetAlignment(), 4);
    const wxImage image = sheet.Image();
    // The line is row 150 + 140.
    EXPECT_FALSE(IsWhite(image, 20, 290));
    EXPECT_FALSE(RowsHaveInk(image, 291, 299)) << "nothing below the line";
    EXPECT_TRUE(RowsHaveInk(image, 260, 285)) << "labels and ticks above it";
    for (const DrawnLabel& label : axis.labels)
        EXPECT_LT(label.at.y, 140) << label.text;
}

TEST(PlotAxisX, BelowTheWindowIsPinnedOnAStepAtLeast25PixelsAboveTheBottom)
{
    Sheet sheet;
    AxisX axis;
    // The y step is 100 (a hair over: it is found through logarithms); its
    // multiples 800 and 900 lie 200 and 100 pixels below the centre, and 125
    // is the lowest row allowed, so the line is row 150 + 99.
    axis.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), 0, 1000, 1, 1, 255);
    EXPECT_EQ(axis.GetAlignment(), 2);
    const wxImage image = sheet.Image();
    EXPECT_FALSE(IsWhite(image, 20, 249));
    EXPECT_FALSE(IsWhite(image, 380, 249));
    EXPECT_FALSE(RowsHaveInk(image, 0, 224)) << "the name sits just above the line";
    for (const DrawnLabel& label : axis.Values())
        EXPECT_EQ(label.at.y, 99 + 4) << label.text;
}

TEST(PlotAxisY, LeftOfTheWindowIsPinnedOnAStepAtLeast40PixelsRightOfTheEdge)
{
    Sheet sheet;
    AxisY axis;
    axis.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), 1000, 0, 1, 1, 255);
    EXPECT_EQ(axis.GetAlignment(), 2);
    const wxImage image = sheet.Image();
    // The x multiples 800 and 900 lie 200 and 100 pixels left of the centre;
    // the line is column 200 - 100 or the one beside it.
    EXPECT_FALSE(IsWhite(image, 100, 10) && IsWhite(image, 101, 10));
    EXPECT_FALSE(IsWhite(image, 100, 290) && IsWhite(image, 101, 290));
    ASSERT_EQ(axis.labels.back().text, "t");
    EXPECT_EQ(axis.labels.back().at.y, 4 - 150) << "the name at the top, beside the line";
    EXPECT_GE(axis.labels.back().at.x, -100 + 4);
}

TEST(PlotAxisX, GridLinesAreDottedAcrossTheRectangleAndThePenIsSolidAgain)
{
    Sheet sheet;
    AxisX axis(false);
    axis.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), 0, 0, 1, 1, 255);
    EXPECT_EQ(axis.GetPen().GetStyle(), wxPENSTYLE_SOLID);
    const wxImage image = sheet.Image();
    // The grid line of x = -100 is column 100.
    int inked = 0;
    int white = 0;
    for (int y = 0; y < 140; ++y)
        (IsWhite(image, 100, y) ? white : inked) += 1;
    EXPECT_GT(inked, 20) << "it reaches the top";
    EXPECT_GT(white, 20) << "in dots";
    EXPECT_FALSE(IsWhite(image, 100, 299) && IsWhite(image, 100, 298)) << "it reaches the bottom";
}

TEST(PlotAxisX, LabelsCloserThan64PixelsAreLeftOut)
{
    Sheet sheet;
    AxisX axis;
    axis.fixedSize = wxSize(60, 12);
    // Step 10 is 20 pixels; only every seventh label keeps 64 pixels free.
    axis.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), 0, 0, 2, 2, 255);
    const std::vector<DrawnLabel> values = axis.Values();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].text, "-100");
    EXPECT_EQ(values[1].text, "-30");
    EXPECT_EQ(values[2].text, "40");
    EXPECT_EQ(values[1].at.x - values[0].at.x, 140);
}

TEST(PlotAxisY, LabelsCloserThan32PixelsAreLeftOut)
{
    Sheet sheet;
    AxisY axis;
    axis.fixedSize = wxSize(20, 12);
    // Step 10 is 20 pixels; a label is kept when its top lies more than 32
    // pixels above the last one's, so every second is drawn.
    axis.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), 0, 0, 2, 2, 255);
    const std::vector<DrawnLabel> values = axis.Values();
    ASSERT_GE(values.size(), 2u);
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_NEAR(values[i - 1].at.y - values[i].at.y, 40, 1) << "rows are truncated";
}

struct RectCase
{
    const char* what;
    wxPoint origin;
    bool ticks;
};

class PlotAxisInRect : public ::testing::TestWithParam<RectCase>
{
};

TEST_P(PlotAxisInRect, DrawsNothingOutsideAndRestoresTheContext)
{
    const RectCase& c = GetParam();
    Sheet sheet;
    sheet.dc.SetDeviceOrigin(c.origin.x, c.origin.y);
    const wxRect rect(50, 40, 200, 100);
    wxRect unclipped;
    const bool clippedBefore = sheet.dc.GetClippingBox(unclipped);
    AxisX x(c.ticks);
    AxisY y(c.ticks);
    x.PlotInRect(sheet.dc, rect, 0.3, -0.2, 60, 45, 255);
    y.PlotInRect(sheet.dc, rect, 0.3, -0.2, 60, 45, 255);
    EXPECT_EQ(sheet.dc.GetDeviceOrigin(), c.origin);
    wxRect clip;
    EXPECT_EQ(sheet.dc.GetClippingBox(clip), clippedBefore);
    EXPECT_EQ(clip, unclipped) << "the whole sheet again";
    const wxImage image = sheet.Image();
    const wxRect onDevice(rect.GetPosition() + c.origin, rect.GetSize());
    int inside = 0;
    for (int py = 0; py < image.GetHeight(); ++py)
        for (int px = 0; px < image.GetWidth(); ++px)
        {
            if (onDevice.Contains(px, py))
                inside += IsWhite(image, px, py) ? 0 : 1;
            else
                ASSERT_TRUE(IsWhite(image, px, py)) << px << ", " << py;
        }
    EXPECT_GT(inside, 100) << "the axes are drawn inside";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotAxisInRect,
                         ::testing::Values(RectCase{"Ticks", wxPoint(0, 0), true},
                                           RectCase{"Grid", wxPoint(0, 0), false},
                                           RectCase{"MovedOrigin", wxPoint(30, 20), true}),
                         [](const auto& info) { return std::string(info.param.what); });

struct BadViewCase
{
    const char* what;
    double pos;
    double scale;
    size_t mostLabels;
};

class PlotAxisBadView : public ::testing::TestWithParam<BadViewCase>
{
};

TEST_P(PlotAxisBadView, ReturnsWithinTheRectangle)
{
    const BadViewCase& c = GetParam();
    Sheet sheet;
    AxisX x;
    AxisY y;
    x.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), c.pos, c.pos, c.scale, c.scale, 255);
    y.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), c.pos, c.pos, c.scale, c.scale, 255);
    EXPECT_LE(x.labels.size(), c.mostLabels);
    EXPECT_LE(y.labels.size(), c.mostLabels);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotAxisBadView,
                         ::testing::Values(BadViewCase{"FarFromTheOrigin", 1e300, 1, 8},
                                           BadViewCase{"ZeroScale", 0, 0, 0},
                                           BadViewCase{"NegativeScale", 0, -1, 0},
                                           BadViewCase{"UndefinedScale", 0, nan, 0},
                                           BadViewCase{"InfiniteScale", 0, HUGE_VAL, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(PlotAxisX, AnUndefinedScaleDrawsTheAxisLineOnly)
{
    Sheet sheet;
    AxisX axis;
    axis.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), 0, 0, nan, nan, 255);
    const wxImage image = sheet.Image();
    EXPECT_FALSE(IsWhite(image, 10, 150));
    EXPECT_FALSE(RowsHaveInk(image, 0, 148));
    EXPECT_FALSE(RowsHaveInk(image, 152, 299));
}

TEST(PlotAxis, TakesTheAlphaIntoItsPenAndTextColour)
{
    Sheet sheet;
    AxisX axis;
    axis.SetFontColour(*wxRED);
    axis.PlotInRect(sheet.dc, wxRect(0, 0, 400, 300), 0, 0, 1, 1, 100);
    EXPECT_EQ(axis.GetPen().GetColour().Alpha(), 100);
    EXPECT_EQ(axis.GetPen().GetColour().Red(), wxGREY_PEN->GetColour().Red());
    EXPECT_EQ(axis.GetFontColour(), wxColour(255, 0, 0, 100));
    EXPECT_FALSE(axis.HasBBox());
}

TEST(PlotAxis, DrawsOverTheWholeCanvasThroughItsCentre)
{
    CanvasFrame window;
    TestCanvas& canvas = *window.canvas;
    auto* x = new AxisX;
    auto* y = new AxisY;
    canvas.AddLayer(x);
    canvas.AddLayer(y);
    canvas.SetView(0, 0, 1, 1);
    canvas.Refresh();
    canvas.Update();
    Settle();
    EXPECT_EQ(x->GetAlignment(), 1);
    EXPECT_EQ(y->GetAlignment(), 1);
    ASSERT_FALSE(x->labels.empty());
    EXPECT_EQ(x->labels.front().text, "-200");
    EXPECT_EQ(x->labels.front().at.y, 4) << "below the line through the centre";
}

} // namespace
