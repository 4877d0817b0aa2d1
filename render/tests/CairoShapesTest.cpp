#include "render/context/CairoShapes.h"

#include "render/context/bzDC.h"
#include "render/tests/GroundCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

// Lines and polygons composited from kept pictures against the toolkit's
// own drawing of the same shape: the pixels must agree exactly, as the
// changed areas of a paint may draw a shape one way and a full repaint the
// other.
namespace
{
struct ShapeCase
{
    const char* what;
    // The line's two ends, or the polygon's corners.
    std::vector<wxPoint> points;
    bool polygon;
    wxPen pen;
    wxBrush brush;
    // A change of the context before drawing: a shifted origin, a scale.
    std::function<void(wxDC&)> prepare;
    // Whether the kept picture is used; otherwise the toolkit draws.
    bool composited;
};

void PrintTo(const ShapeCase& c, std::ostream* out)
{
    *out << c.what;
}

class ShapeCanvas : public GroundCanvas<wxGCDC>
{
public:
    ShapeCanvas() : GroundCanvas(wxSize(80, 60)) {}
};

class KeptShapes : public testing::TestWithParam<ShapeCase>
{
};

bool DrawKept(wxGCDC& dc, const ShapeCase& c)
{
    wxGraphicsContext& graphics = *dc.GetGraphicsContext();
    const std::vector<wxPoint>& p = c.points;
    if (c.polygon)
        return bzCairoShapes::DrawPolygon(graphics, c.pen, c.brush, static_cast<int>(p.size()), p.data(), 0,
                                          0, wxODDEVEN_RULE);
    return bzCairoShapes::DrawLine(graphics, c.pen, p[0].x, p[0].y, p[1].x, p[1].y);
}

TEST_P(KeptShapes, LookAsTheToolkitDrawsThem)
{
    const ShapeCase& c = GetParam();
    ShapeCanvas kept;
    ShapeCanvas plain;
    for (ShapeCanvas* canvas : {&kept, &plain})
    {
        if (c.prepare)
            c.prepare(canvas->DC());
        canvas->DC().SetPen(c.pen);
        canvas->DC().SetBrush(c.brush);
    }
    // A shape is kept from its second drawing on; the first draws nothing.
    const bool composited = DrawKept(kept.DC(), c) || DrawKept(kept.DC(), c);
    EXPECT_EQ(composited, c.composited);
    const std::vector<wxPoint>& p = c.points;
    for (ShapeCanvas* canvas : composited ? std::vector<ShapeCanvas*>{&plain} : std::vector{&kept, &plain})
    {
        if (c.polygon)
            canvas->DC().DrawPolygon(static_cast<int>(p.size()), p.data(), 0, 0, wxODDEVEN_RULE);
        else
            canvas->DC().DrawLine(p[0], p[1]);
    }
    const wxImage a = kept.Snapshot();
    const wxImage b = plain.Snapshot();
    int painted = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
        {
            const int difference = std::max({std::abs(a.GetRed(x, y) - b.GetRed(x, y)),
                                             std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                                             std::abs(a.GetBlue(x, y) - b.GetBlue(x, y))});
            painted +=
                a.GetRed(x, y) != ShapeCanvas::LightRed && a.GetRed(x, y) != ShapeCanvas::DarkRed ? 1 : 0;
            EXPECT_EQ(difference, 0) << "pixel " << x << "," << y;
        }
    EXPECT_GT(painted, 0) << "no shape drawn";
}

const wxColour red(200, 20, 20);
const wxColour translucentBlue(20, 40, 220, 120);

// A ramp of every grey across the canvas under the shape, so that its edges
// are blended over many different pixels.
void PaintRamp(wxDC& dc)
{
    dc.GradientFillLinear(wxRect(0, 0, 80, 60), wxColour(0, 0, 0), wxColour(255, 255, 255), wxEAST);
}

wxPen Capped(wxPen pen, wxPenCap cap)
{
    pen.SetCap(cap);
    return pen;
}

wxPen Joined(wxPen pen, wxPenJoin join)
{
    pen.SetJoin(join);
    return pen;
}

INSTANTIATE_TEST_SUITE_P(Lines, KeptShapes,
                         testing::Values(ShapeCase{"a level segment",
                                                   {{10, 12}, {64, 12}},
                                                   false,
                                                   wxPen(*wxBLACK, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"an upright segment, two pixels wide",
                                                   {{30, 5}, {30, 50}},
                                                   false,
                                                   wxPen(red, 2),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"a slanting segment over both grounds",
                                                   {{5, 8}, {70, 53}},
                                                   false,
                                                   wxPen(*wxBLACK, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"a slanting segment over a ramp of greys",
                                                   {{3, 50}, {76, 44}},
                                                   false,
                                                   wxPen(red, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   PaintRamp,
                                                   true},
                                         ShapeCase{"a slanting segment drawn backwards",
                                                   {{70, 9}, {6, 50}},
                                                   false,
                                                   wxPen(red, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"a thick translucent segment draws itself",
                                                   {{12, 40}, {60, 20}},
                                                   false,
                                                   wxPen(translucentBlue, 3),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   false},
                                         ShapeCase{"a dashed segment",
                                                   {{4, 30}, {75, 36}},
                                                   false,
                                                   wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"butt ends",
                                                   {{15, 15}, {50, 45}},
                                                   false,
                                                   Capped(wxPen(red, 4), wxCAP_BUTT),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"projecting ends",
                                                   {{15, 45}, {50, 15}},
                                                   false,
                                                   Capped(wxPen(red, 3), wxCAP_PROJECTING),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"a segment reaching past the canvas draws itself",
                                                   {{-20, -5}, {40, 70}},
                                                   false,
                                                   wxPen(*wxBLACK, 2),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   false},
                                         ShapeCase{"a segment reaching past the clip draws itself",
                                                   {{20, 5}, {40, 50}},
                                                   false,
                                                   wxPen(*wxBLACK, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   [](wxDC& dc) { dc.SetClippingRegion(25, 0, 40, 60); },
                                                   false},
                                         ShapeCase{"a segment inside the clip",
                                                   {{30, 15}, {50, 45}},
                                                   false,
                                                   wxPen(*wxBLACK, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   [](wxDC& dc) { dc.SetClippingRegion(25, 0, 40, 60); },
                                                   true},
                                         ShapeCase{"a segment next to the canvas's edge",
                                                   {{3, 3}, {20, 56}},
                                                   false,
                                                   wxPen(*wxBLACK, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"a point of a segment",
                                                   {{33, 33}, {33, 33}},
                                                   false,
                                                   wxPen(*wxBLACK, 3),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"a shifted origin",
                                                   {{10, 10}, {45, 30}},
                                                   false,
                                                   wxPen(red, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   [](wxDC& dc) { dc.SetLogicalOrigin(-9, 4); },
                                                   true},
                                         ShapeCase{"a scaled context draws itself",
                                                   {{10, 10}, {45, 30}},
                                                   false,
                                                   wxPen(red, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   [](wxDC& dc) { dc.SetUserScale(1.5, 1.5); },
                                                   false},
                                         ShapeCase{"a segment too long for a picture draws itself",
                                                   {{-200, -250}, {300, 290}},
                                                   false,
                                                   wxPen(*wxBLACK, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   false}));

INSTANTIATE_TEST_SUITE_P(Polygons, KeptShapes,
                         testing::Values(ShapeCase{"an arrow's filled head",
                                                   {{40, 20}, {28, 26}, {30, 14}},
                                                   true,
                                                   wxPen(*wxBLACK, 1),
                                                   wxBrush(*wxBLACK),
                                                   nullptr,
                                                   true},
                                         ShapeCase{"a head of another colour over both grounds",
                                                   {{20, 40}, {34, 22}, {36, 34}},
                                                   true,
                                                   wxPen(red, 1),
                                                   wxBrush(*wxBLUE),
                                                   nullptr,
                                                   true},
                                         ShapeCase{"a translucent fill draws itself",
                                                   {{20, 40}, {34, 22}, {36, 34}},
                                                   true,
                                                   wxPen(red, 1),
                                                   wxBrush(translucentBlue),
                                                   nullptr,
                                                   false},
                                         ShapeCase{"a head over a ramp of greys",
                                                   {{70, 30}, {5, 50}, {8, 10}},
                                                   true,
                                                   wxPen(*wxBLUE, 1),
                                                   wxBrush(*wxBLUE),
                                                   PaintRamp,
                                                   true},
                                         ShapeCase{"a fill without outline",
                                                   {{10, 10}, {60, 18}, {45, 50}, {12, 35}},
                                                   true,
                                                   *wxTRANSPARENT_PEN,
                                                   wxBrush(red),
                                                   nullptr,
                                                   true},
                                         ShapeCase{"an outline without fill",
                                                   {{10, 10}, {60, 18}, {45, 50}, {12, 35}},
                                                   true,
                                                   wxPen(*wxBLACK, 2),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"a closed outline",
                                                   {{10, 50}, {60, 48}, {35, 6}, {10, 50}},
                                                   true,
                                                   wxPen(red, 1),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"sharp mitred corners",
                                                   {{25, 30}, {55, 27}, {27, 34}},
                                                   true,
                                                   Joined(wxPen(*wxBLACK, 2), wxJOIN_MITER),
                                                   *wxTRANSPARENT_BRUSH,
                                                   nullptr,
                                                   true},
                                         ShapeCase{"a hatched fill draws itself",
                                                   {{10, 10}, {60, 18}, {45, 50}},
                                                   true,
                                                   wxPen(*wxBLACK, 1),
                                                   wxBrush(red, wxBRUSHSTYLE_CROSS_HATCH),
                                                   nullptr,
                                                   false}));

// Elliptic arcs composited from kept pictures against the toolkit's own
// arcs: the same pixels, also where the canvas's edges or a clip cut the
// arc, and the same growth of the toolkit's box.
struct ArcCase
{
    const char* what;
    wxRect box;
    double start;
    double end;
    wxPen pen;
    wxBrush brush;
    std::function<void(wxDC&)> prepare;
    bool composited;
};

void PrintTo(const ArcCase& c, std::ostream* out)
{
    *out << c.what;
}

class KeptArcs : public testing::TestWithParam<ArcCase>
{
};

bool DrawKeptArc(wxGCDC& dc, const ArcCase& c, wxRect& grown)
{
    return bzCairoShapes::DrawEllipticArc(*dc.GetGraphicsContext(), c.pen, c.brush, c.box, c.start, c.end,
                                          nullptr, grown);
}

TEST_P(KeptArcs, LookAsTheToolkitDrawsThem)
{
    const ArcCase& c = GetParam();
    ShapeCanvas kept;
    ShapeCanvas plain;
    for (ShapeCanvas* canvas : {&kept, &plain})
    {
        if (c.prepare)
            c.prepare(canvas->DC());
        // The ground painted by the preparation grows the box too.
        canvas->DC().ResetBoundingBox();
        canvas->DC().SetPen(c.pen);
        canvas->DC().SetBrush(c.brush);
    }
    // An arc is kept from its second drawing on; the first draws nothing.
    wxRect grown;
    const bool composited = DrawKeptArc(kept.DC(), c, grown) || DrawKeptArc(kept.DC(), c, grown);
    EXPECT_EQ(composited, c.composited);
    if (!composited)
        kept.DC().DrawEllipticArc(c.box.GetTopLeft(), c.box.GetSize(), c.start, c.end);
    plain.DC().DrawEllipticArc(c.box.GetTopLeft(), c.box.GetSize(), c.start, c.end);
    if (composited)
    {
        EXPECT_EQ(grown.GetLeft(), plain.DC().MinX());
        EXPECT_EQ(grown.GetTop(), plain.DC().MinY());
        EXPECT_EQ(grown.GetRight(), plain.DC().MaxX());
        EXPECT_EQ(grown.GetBottom(), plain.DC().MaxY());
    }
    const wxImage a = kept.Snapshot();
    const wxImage b = plain.Snapshot();
    int painted = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
        {
            const int difference = std::max({std::abs(a.GetRed(x, y) - b.GetRed(x, y)),
                                             std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                                             std::abs(a.GetBlue(x, y) - b.GetBlue(x, y))});
            painted +=
                a.GetRed(x, y) != ShapeCanvas::LightRed && a.GetRed(x, y) != ShapeCanvas::DarkRed ? 1 : 0;
            EXPECT_EQ(difference, 0) << "pixel " << x << "," << y;
        }
    EXPECT_GT(painted, 0) << "no arc drawn";
}

INSTANTIATE_TEST_SUITE_P(Arcs, KeptArcs,
                         testing::Values(ArcCase{"a quarter of a circle",
                                                 {20, 10, 40, 40},
                                                 0,
                                                 90,
                                                 wxPen(*wxBLACK, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"an arc past the start's full turn",
                                                 {12, 6, 50, 50},
                                                 300,
                                                 45,
                                                 wxPen(red, 2),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"a whole circle of equal angles",
                                                 {15, 8, 44, 44},
                                                 30,
                                                 30,
                                                 wxPen(*wxBLACK, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"an arc of fractional angles over a ramp of greys",
                                                 {5, 3, 70, 54},
                                                 12.345,
                                                 201.75,
                                                 wxPen(red, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 PaintRamp,
                                                 true},
                                         ArcCase{"an arc of an ellipse",
                                                 {8, 12, 64, 30},
                                                 100,
                                                 350,
                                                 wxPen(*wxBLUE, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"a large circle's arc across the canvas",
                                                 {-260, 30, 600, 600},
                                                 60,
                                                 120,
                                                 wxPen(*wxBLACK, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"a large circle's arc past the canvas's corner",
                                                 {-500, -480, 560, 560},
                                                 280,
                                                 350,
                                                 wxPen(red, 3),
                                                 *wxTRANSPARENT_BRUSH,
                                                 PaintRamp,
                                                 true},
                                         ArcCase{"an arc cut by the canvas's edge",
                                                 {50, 20, 60, 60},
                                                 90,
                                                 270,
                                                 wxPen(*wxBLACK, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"an arc cut by a clip",
                                                 {10, 5, 60, 50},
                                                 0,
                                                 300,
                                                 wxPen(*wxBLACK, 2),
                                                 *wxTRANSPARENT_BRUSH,
                                                 [](wxDC& dc) { dc.SetClippingRegion(25, 7, 40, 41); },
                                                 true},
                                         ArcCase{"an arc inside a clip",
                                                 {30, 15, 20, 20},
                                                 45,
                                                 270,
                                                 wxPen(red, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 [](wxDC& dc) { dc.SetClippingRegion(25, 7, 40, 41); },
                                                 true},
                                         ArcCase{"a dashed arc",
                                                 {6, 4, 60, 50},
                                                 10,
                                                 250,
                                                 wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"butt ends",
                                                 {14, 8, 44, 44},
                                                 200,
                                                 20,
                                                 Capped(wxPen(red, 4), wxCAP_BUTT),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"an arc to a negative angle",
                                                 {12, 6, 50, 50},
                                                 45,
                                                 -30,
                                                 wxPen(red, 2),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"an arc from a negative angle",
                                                 {12, 6, 50, 50},
                                                 -100,
                                                 60,
                                                 wxPen(*wxBLACK, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"an arc of more than a turn",
                                                 {12, 6, 50, 50},
                                                 10,
                                                 400,
                                                 wxPen(*wxBLACK, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 true},
                                         ArcCase{"a shifted origin",
                                                 {10, 10, 40, 40},
                                                 0,
                                                 180,
                                                 wxPen(red, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 [](wxDC& dc) { dc.SetLogicalOrigin(-9, 4); },
                                                 true},
                                         ArcCase{"a translucent arc draws itself",
                                                 {10, 10, 40, 40},
                                                 0,
                                                 180,
                                                 wxPen(translucentBlue, 3),
                                                 *wxTRANSPARENT_BRUSH,
                                                 nullptr,
                                                 false},
                                         ArcCase{"a filled arc draws itself",
                                                 {10, 10, 40, 40},
                                                 0,
                                                 120,
                                                 wxPen(red, 1),
                                                 wxBrush(red),
                                                 nullptr,
                                                 false},
                                         ArcCase{"a scaled context draws itself",
                                                 {10, 10, 30, 30},
                                                 0,
                                                 180,
                                                 wxPen(red, 1),
                                                 *wxTRANSPARENT_BRUSH,
                                                 [](wxDC& dc) { dc.SetUserScale(1.5, 1.5); },
                                                 false}));

// The drawing context draws its segments and polygons through the kept
// pictures, records them and grows the toolkit's box as before.
TEST(KeptShapesThroughContext, DrawRecordAndBoundTheShapes)
{
    ShapeCanvas through;
    ShapeCanvas plain;
    for (ShapeCanvas* canvas : {&through, &plain})
    {
        canvas->DC().SetPen(wxPen(red, 2));
        canvas->DC().SetBrush(wxBrush(red));
    }
    bzDC dc(&through.DC());
    const wxPoint head[3] = {{50, 40}, {40, 46}, {42, 34}};
    // The second round draws from the pictures the first one saw.
    for (int round = 0; round < 2; ++round)
    {
        dc.BeginRecording(3);
        dc.DrawLine(7, 9, 41, 23);
        dc.DrawPolygon(3, head, 2, 1, true, wxODDEVEN_RULE);
        dc.EndRecording();
    }
    for (int round = 0; round < 2; ++round)
    {
        plain.DC().DrawLine(7, 9, 41, 23);
        plain.DC().DrawPolygon(3, head, 2, 1, wxODDEVEN_RULE);
    }
    EXPECT_FALSE(dc.shapes.GetTargetBounds(3).IsEmpty());
    EXPECT_EQ(through.DC().MinX(), 7);
    EXPECT_EQ(through.DC().MinY(), 9);
    EXPECT_EQ(through.DC().MaxX(), 52);
    EXPECT_EQ(through.DC().MaxY(), 47);
    const wxImage a = through.Snapshot();
    const wxImage b = plain.Snapshot();
    EXPECT_EQ(a.GetRed(24, 16), b.GetRed(24, 16));
    EXPECT_EQ(a.GetRed(46, 41), red.Red());
}
} // namespace
