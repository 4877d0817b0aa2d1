#include "render/context/RectGeometry.h"
#include "render/tests/RecordingTest.h"

#include <gtest/gtest.h>

#include <wx/brush.h>
#include <wx/pen.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
// The circle of radius r about (cx, cy) through its box.
void DrawCircleInBox(bzDC& dc, double cx, double cy, double r)
{
    dc.DrawConic(P(cx - r, cy - r), s_vector(2 * r, 2 * r));
}

const wxRect clipRect(-50, -50, 900, 700);

class CircleInBox : public RecordingTest
{
protected:
    bool BrushIsTransparent() const { return dc.GetDC()->GetBrush().GetStyle() == wxBRUSHSTYLE_TRANSPARENT; }

    // Every recorded shape lies in the clip rectangle.
    bool ShapesInClipRect() const
    {
        const bzShapeSet::ShapeList* list = dc.shapes.GetTargetShapes(1);
        for (size_t i = 0; list != nullptr && i < list->GetCount(); ++i)
            if (!RectContainsRect(clipRect, list->GetShape(i)->GetBounds()))
                return false;
        return true;
    }
};

struct InViewCase
{
    const wxBrush* brush;
    const char* kind;
};

class CircleInView : public CircleInBox, public testing::WithParamInterface<InViewCase>
{
};

TEST_P(CircleInView, IsOneEllipseRecordedAsOneCircle)
{
    dc.SetBrush(*GetParam().brush);
    DrawCircleInBox(dc, 400, 300, 20);
    EXPECT_EQ(Recorded(), std::vector<std::string>{GetParam().kind});
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), CircleBounds(399, 299, 20, 1));
    EXPECT_TRUE(InkNear(420, 300));
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleInView,
                         testing::Values(InViewCase{wxTRANSPARENT_BRUSH, "Circle"},
                                         InViewCase{wxBLACK_BRUSH, "SolidCircle"}));

struct HiddenCircleCase
{
    const char* what;
    double cx, cy, r;
};

class HiddenCircle : public CircleInBox, public testing::WithParamInterface<HiddenCircleCase>
{
};

TEST_P(HiddenCircle, DrawsNothing)
{
    dc.SetBrush(*wxBLACK_BRUSH);
    DrawCircleInBox(dc, GetParam().cx, GetParam().cy, GetParam().r);
    EXPECT_TRUE(Recorded().empty()) << GetParam().what;
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, HiddenCircle,
                         testing::Values(HiddenCircleCase{"tangent to the top edge", 400, -150, 100},
                                         HiddenCircleCase{"tangent to the right edge", 949, 300, 100},
                                         HiddenCircleCase{"wholly outside", 2000, 300, 100},
                                         HiddenCircleCase{"infinite radius", 400, 300,
                                                          std::numeric_limits<double>::infinity()}));

TEST_F(CircleInBox, CentreJustAboveDrawsTheLowerArcAndTheFill)
{
    dc.SetBrush(*wxBLACK_BRUSH);
    DrawCircleInBox(dc, 400, -60, 200);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"SolidPolygon"});
    EXPECT_TRUE(BrushIsTransparent());
    EXPECT_TRUE(canvas.HasInkAt(400, 100));
    EXPECT_FALSE(canvas.HasInkAt(400, 145));
    EXPECT_FALSE(canvas.HasInkAt(150, 20));
}

TEST_F(CircleInBox, CentreJustAboveArcFollowsTheCircle)
{
    DrawCircleInBox(dc, 400, -60, 200);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"Polygon"});
    for (int x = 250; x <= 550; x += 25)
    {
        const double y = -60 + std::sqrt(200.0 * 200.0 - (x - 400.0) * (x - 400.0));
        EXPECT_TRUE(InkNear(x, static_cast<int>(std::lround(y)))) << x;
        EXPECT_FALSE(canvas.HasInkAt(x, static_cast<int>(y) - 4)) << x;
    }
}

TEST_F(CircleInBox, CircleThatEnclosesTheViewDrawsNoOutline)
{
    DrawCircleInBox(dc, 400, 300, 2000);
    Recorded();
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

TEST_F(CircleInBox, FilledCircleThatEnclosesTheViewFillsIt)
{
    dc.SetBrush(*wxBLACK_BRUSH);
    DrawCircleInBox(dc, 400, 300, 2000);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"SolidPolygon"});
    EXPECT_TRUE(ShapesInClipRect());
    EXPECT_TRUE(BrushIsTransparent());
    for (const wxPoint& p : {wxPoint(0, 0), wxPoint(799, 0), wxPoint(400, 300), wxPoint(0, 599), wxPoint(799, 599)})
        EXPECT_TRUE(canvas.HasInkAt(p.x, p.y)) << p.x << ", " << p.y;
}

TEST_F(CircleInBox, EllipseInABoxThatIsNotSquareIsSampled)
{
    dc.DrawConic(P(-100, 200), s_vector(400, 200));
    const std::vector<std::string> kinds = Recorded();
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), "Polygon");
    EXPECT_EQ(kinds.back(), "PolyLine");
    EXPECT_TRUE(InkNear(100, 200));
    EXPECT_TRUE(InkNear(250, static_cast<int>(std::lround(300 - 100 * std::sqrt(1 - 0.75 * 0.75)))));
    EXPECT_TRUE(BrushIsTransparent());
}

// A circle of radius 1e8 pixels whose top touches row 300 in the middle of
// the view, drawn by each primitive that can draw it.
constexpr double hugeRadius = 1e8;
const double hugeCentreY = 300 + hugeRadius;

struct HugeCase
{
    const char* what;
    bool filled;
    std::function<void(bzDC&)> draw;
    std::vector<std::string> kinds;
};

class HugeRim : public CircleInBox, public testing::WithParamInterface<HugeCase>
{
};

s_point RimPointAtX(double x)
{
    return P(x, hugeCentreY - std::sqrt(hugeRadius * hugeRadius - (x - 400) * (x - 400)));
}

TEST_P(HugeRim, IsDrawnWithinAPixelOfTheTrueCircle)
{
    if (GetParam().filled)
        dc.SetBrush(*wxBLACK_BRUSH);
    GetParam().draw(dc);
    EXPECT_EQ(Recorded(), GetParam().kinds) << GetParam().what;
    const wxImage image = canvas.Snapshot();
    for (int x = 20; x < 800; x += 60)
    {
        EXPECT_TRUE(RenderTestCanvas::IsInk(image, x, 300) || RenderTestCanvas::IsInk(image, x, 301)) << x;
        EXPECT_FALSE(RenderTestCanvas::IsInk(image, x, 298)) << x;
        EXPECT_EQ(RenderTestCanvas::IsInk(image, x, 310), GetParam().filled) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HugeRim,
    testing::Values(
        HugeCase{"circle in a box", false, [](bzDC& dc) { DrawCircleInBox(dc, 400, hugeCentreY, hugeRadius); },
                 {"Polygon"}},
        HugeCase{"filled circle in a box", true,
                 [](bzDC& dc) { DrawCircleInBox(dc, 400, hugeCentreY, hugeRadius); }, {"SolidPolygon"}},
        HugeCase{"circle", false, [](bzDC& dc) { dc.DrawCircle(P(400, hugeCentreY), ZRReal(hugeRadius)); },
                 {"Circle"}},
        HugeCase{"filled circle", true,
                 [](bzDC& dc) { dc.DrawCircle(P(400, hugeCentreY), ZRReal(hugeRadius)); }, {"SolidCircle"}},
        HugeCase{"arc", false,
                 [](bzDC& dc) { dc.DrawArc(RimPointAtX(400 + 1e5), RimPointAtX(400 - 1e5), P(400, hugeCentreY)); }, {"Arc"}},
        HugeCase{"elliptic arc", false,
                 [](bzDC& dc) {
                     dc.DrawEllipticArc(wxPoint(400 - 100000000, 300), wxSize(200000000, 200000000),
                                        RimPointAtX(400 + 1e5), RimPointAtX(400 - 1e5), P(400, hugeCentreY), true);
                 },
                 {"EllipticalArc"}}));

TEST_F(CircleInBox, HugeCircleInABoxRecordsNothingBeyondTheClipRectangle)
{
    dc.SetBrush(*wxBLACK_BRUSH);
    DrawCircleInBox(dc, 400, hugeCentreY, hugeRadius);
    Recorded();
    EXPECT_TRUE(ShapesInClipRect());
    EXPECT_TRUE(BrushIsTransparent());
}
} // namespace
