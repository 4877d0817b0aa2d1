#include "render/context/CairoDiscs.h"

#include "render/context/bzDC.h"
#include "render/tests/GroundCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

// Circles composited from kept pictures against the toolkit's own drawing of
// the same circle. The picture is the toolkit's drawing on a transparent
// ground, composited over the canvas; where both the fill and the outline
// only partly cover a pixel, the two are combined before they meet the
// canvas instead of one after the other on it, and each combination rounds
// to whole units. Such pixels lie on the outline only, and the rounding can
// move a channel by at most one unit per step: two steps, two units. Every
// other pixel must agree exactly.
namespace
{
constexpr int MaxChannelDifference = 2;

struct DiscCase
{
    const char* what;
    // The circle's box: its left, top and diameter.
    int left;
    int top;
    int diameter;
    wxPen pen;
    wxBrush brush;
    // A change of the context before drawing: a shifted origin, a scale.
    std::function<void(wxDC&)> prepare;
    // Whether the kept picture is used; otherwise the toolkit draws.
    bool composited;
};

void PrintTo(const DiscCase& c, std::ostream* out)
{
    *out << c.what;
}

// The circles' canvas, its ground of two colours.
class DiscCanvas : public GroundCanvas<wxGCDC>
{
public:
    DiscCanvas() : GroundCanvas(wxSize(80, 60)) {}
};

class KeptDiscs : public testing::TestWithParam<DiscCase>
{
};

TEST_P(KeptDiscs, LookAsTheToolkitDrawsThem)
{
    const DiscCase& c = GetParam();
    DiscCanvas kept;
    DiscCanvas plain;
    for (DiscCanvas* canvas : {&kept, &plain})
    {
        if (c.prepare)
            c.prepare(canvas->DC());
        canvas->DC().SetPen(c.pen);
        canvas->DC().SetBrush(c.brush);
    }
    const wxRect box(c.left, c.top, c.diameter, c.diameter);
    EXPECT_EQ(bzCairoDiscs::Draw(*kept.DC().GetGraphicsContext(), c.pen, c.brush, box), c.composited);
    if (!c.composited)
        kept.DC().DrawEllipse(box);
    plain.DC().DrawEllipse(box);
    const double centreX = plain.DC().LogicalToDeviceX(c.left) + c.diameter / 2.0;
    const double centreY = plain.DC().LogicalToDeviceY(c.top) + c.diameter / 2.0;
    const wxImage a = kept.Snapshot();
    const wxImage b = plain.Snapshot();
    const double halfWidth = std::max(c.pen.GetWidth(), 1) / 2.0;
    int painted = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
    {
        for (int x = 0; x < a.GetWidth(); ++x)
        {
            const int difference = std::max({std::abs(a.GetRed(x, y) - b.GetRed(x, y)),
                                             std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                                             std::abs(a.GetBlue(x, y) - b.GetBlue(x, y))});
            painted += a.GetRed(x, y) != DiscCanvas::LightRed && a.GetRed(x, y) != DiscCanvas::DarkRed ? 1 : 0;
            if (difference == 0)
                continue;
            // The pixel's centre against the outline, in pixel edges.
            const double distance = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY);
            const bool onOutline = std::fabs(distance - c.diameter / 2.0) <= halfWidth + 1.5;
            EXPECT_TRUE(onOutline && difference <= MaxChannelDifference)
                << "pixel " << x << "," << y << " differs by " << difference << " at " << distance
                << " from the centre";
        }
    }
    EXPECT_GT(painted, 0) << "no circle drawn";
}

const wxColour red(200, 20, 20);
const wxColour translucentGreen(0, 160, 0, 110);

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptDiscs,
    testing::Values(
        DiscCase{"a point's disc", 16, 16, 8, wxPen(red, 2), wxBrush(red), nullptr, true},
        DiscCase{"a disc over the second ground", 35, 25, 10, wxPen(red, 2), wxBrush(red), nullptr, true},
        DiscCase{"a large disc of another outline", 20, 10, 40, wxPen(*wxBLACK, 3), wxBrush(red), nullptr,
                 true},
        DiscCase{"an outline only, one pixel wide", 21, 19, 18, wxPen(*wxBLACK, 1), *wxTRANSPARENT_BRUSH,
                 nullptr, true},
        DiscCase{"a fill only", 21, 19, 18, *wxTRANSPARENT_PEN, wxBrush(red), nullptr, true},
        DiscCase{"translucent colours", 32, 22, 16, wxPen(translucentGreen, 2), wxBrush(translucentGreen),
                 nullptr, true},
        DiscCase{"a dashed outline", 28, 18, 24, wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH),
                 *wxTRANSPARENT_BRUSH, nullptr, true},
        DiscCase{"a disc reaching past the canvas", -4, 51, 12, wxPen(red, 2), wxBrush(red), nullptr, true},
        DiscCase{"a shifted origin", 16, 16, 8, wxPen(red, 2), wxBrush(red),
                 [](wxDC& dc) { dc.SetLogicalOrigin(-7, -3); }, true},
        DiscCase{"a scaled context draws itself", 11, 8, 8, wxPen(red, 2), wxBrush(red),
                 [](wxDC& dc) { dc.SetUserScale(1.5, 1.5); }, false},
        DiscCase{"a hatched brush draws itself", 30, 20, 20, wxPen(red, 1),
                 wxBrush(red, wxBRUSHSTYLE_CROSS_HATCH), nullptr, false},
        DiscCase{"a circle of a figure, its box of odd size", 11, -20, 107, wxPen(*wxBLACK, 1),
                 *wxTRANSPARENT_BRUSH, nullptr, true},
        DiscCase{"a selected circle, thick and filled", -30, 5, 96, wxPen(red, 3), wxBrush(translucentGreen),
                 nullptr, true},
        DiscCase{"a large circle of a figure", 15, -55, 170, wxPen(red, 1), *wxTRANSPARENT_BRUSH, nullptr, true},
        DiscCase{"a thick large ring, most of its squares empty", -200, -100, 250, wxPen(*wxBLACK, 3),
                 *wxTRANSPARENT_BRUSH, nullptr, true},
        DiscCase{"a large disc", -150, -120, 223, wxPen(red, 2), wxBrush(translucentGreen), nullptr, true},
        DiscCase{"a huge circle draws itself", -400, -300, 420, wxPen(red, 1), *wxTRANSPARENT_BRUSH, nullptr,
                 false}));

// The drawing context draws its circles through the kept pictures and
// records them as before.
TEST(KeptDiscsThroughContext, DrawAndRecordTheCircle)
{
    DiscCanvas through;
    DiscCanvas plain;
    for (DiscCanvas* canvas : {&through, &plain})
    {
        canvas->DC().SetPen(wxPen(red, 2));
        canvas->DC().SetBrush(wxBrush(red));
    }
    bzDC dc(&through.DC());
    dc.BeginRecording(7);
    dc.DrawCircle(33, 21, 4);
    dc.EndRecording();
    plain.DC().DrawEllipse(29, 17, 8, 8);
    EXPECT_FALSE(dc.shapes.GetTargetBounds(7).IsEmpty());
    EXPECT_EQ(through.DC().MinX(), 29);
    EXPECT_EQ(through.DC().MaxY(), 25);
    const wxImage a = through.Snapshot();
    const wxImage b = plain.Snapshot();
    EXPECT_EQ(a.GetRed(33, 21), b.GetRed(33, 21));
    EXPECT_EQ(a.GetRed(33, 21), red.Red());
}
} // namespace
