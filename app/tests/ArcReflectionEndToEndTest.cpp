// The main window as the user meets it: a circle and a triangle drawn with
// the Draw pane's tools, a quarter arc traced along the circle with the arc
// tool, the triangle reflected in one of its sides through the Construct
// pane, then a corner of the original dragged with the pointer: the image
// follows, the screen shows both triangles and the arc, and the history
// reads the steps the user took.

#include "document/core/tqDoc.h"
#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTransform.h"
#include "document/tests/DocTestSupport.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqDrawView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"

namespace
{
class ArcReflectionEndToEnd : public PaneDrawingFrame
{
protected:
    static double Distance(const wxPoint& a, const wxPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

    // The point item standing within two pixels of the canvas pixel.
    tqItemPtr PointAt(const wxPoint& pixel)
    {
        for (const auto& point : AllItemsOf<tqPoint>(*document))
        {
            const wxPoint at = Pixel(PositionOf(point));
            if (std::abs(at.x - pixel.x) <= 2 && std::abs(at.y - pixel.y) <= 2)
                return point;
        }
        return nullptr;
    }

    // The mirror image of the point in the line through the two others.
    static s_point Mirrored(const s_point& point, const s_point& from, const s_point& to)
    {
        const double dx = (to.x - from.x).Value();
        const double dy = (to.y - from.y).Value();
        const double along =
            ((point.x - from.x).Value() * dx + (point.y - from.y).Value() * dy) / (dx * dx + dy * dy);
        const double footX = from.x.Value() + along * dx;
        const double footY = from.y.Value() + along * dy;
        return s_point(ZRReal(2 * footX - point.x.Value()), ZRReal(2 * footY - point.y.Value()));
    }

    // How many pixels within five of the circle of the radius about the
    // centre, between the two angles (degrees, counterclockwise on the
    // screen from the right), differ between the captures.
    static int ChangedOnRing(const wxImage& before, const wxImage& after, const wxPoint& centre, int radius,
                             double fromDegrees, double toDegrees)
    {
        int changed = 0;
        for (int y = centre.y - radius - 5; y <= centre.y + radius + 5; ++y)
            for (int x = centre.x - radius - 5; x <= centre.x + radius + 5; ++x)
            {
                if (x < 0 || y < 0 || x >= before.GetWidth() || y >= before.GetHeight() || x >= after.GetWidth() ||
                    y >= after.GetHeight())
                    continue;
                const double distance = std::hypot(x - centre.x, y - centre.y);
                double degrees = std::atan2(centre.y - y, x - centre.x) * 180 / std::numbers::pi;
                if (degrees < 0)
                    degrees += 360;
                if (std::abs(distance - radius) > 5 || degrees < fromDegrees || degrees > toDegrees)
                    continue;
                changed += before.GetRed(x, y) != after.GetRed(x, y) || before.GetGreen(x, y) != after.GetGreen(x, y) ||
                           before.GetBlue(x, y) != after.GetBlue(x, y);
            }
        return changed;
    }

};
} // namespace

TEST_F(ArcReflectionEndToEnd, TheReflectedTriangleFollowsADraggedCornerBesideATracedArc)
{
    const wxPoint centre = middle + wxPoint(-230, 60);
    const int radius = 90;
    const auto onCircle = [&](double degrees)
    {
        const double angle = degrees * std::numbers::pi / 180;
        return centre + wxPoint(int(std::lround(radius * std::cos(angle))), -int(std::lround(radius * std::sin(angle))));
    };
    const std::vector<wxPoint> corners{middle + wxPoint(40, 10), middle + wxPoint(220, 20), middle + wxPoint(120, 170)};

    // The circle by its centre and a point of its rim.
    Choose("wxID_PANEL_DRAWING_AUI", "DRAW_CIRCLE_MODE");
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawCircle);
    CanvasClick(centre);
    CanvasClick(onCircle(0));
    ASSERT_EQ(AllItemsOf<tqCircle>(*document).size(), 1u);
    const tqItemPtr rim = PointAt(onCircle(0));
    ASSERT_TRUE(rim);

    // The triangle with the polygon tool, closed on its first corner.
    Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POLYGON_MODE");
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPolygon);
    for (const wxPoint& corner : {corners[0], corners[1], corners[2], corners[0]})
        CanvasClick(corner);
    std::vector<tqItemPtr> triangle;
    for (const wxPoint& corner : corners)
        triangle.push_back(PointAt(corner));
    ASSERT_TRUE(triangle[0] && triangle[1] && triangle[2]);

    // The arc: a press on the rim point, a quarter of the way round along
    // the circle, a second press.
    const wxImage withoutArc = CaptureWindow(view->GetCanvas());
    Choose("wxID_PANEL_DRAWING_AUI", "DRAW_ARC");
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawArc);
    CanvasClick(onCircle(0));
    for (int degrees = 10; degrees <= 90; degrees += 10)
        canvas->MoveTo(onCircle(degrees));
    CanvasClick(onCircle(90));
    const auto arcs = AllItemsOf<tqArc>(*document);
    ASSERT_EQ(arcs.size(), 1u);
    // From the rim point a quarter round, in increasing parameter order.
    s_point from(0, 0);
    s_point to(0, 0);
    ASSERT_TRUE(arcs[0]->GetPoint1Coordinates(from) && arcs[0]->GetPoint2Coordinates(to));
    EXPECT_LE(Distance(Pixel(from), onCircle(0)), 2);
    EXPECT_LE(Distance(Pixel(to), onCircle(90)), 2);
    ASSERT_FALSE(Steps().empty());
    EXPECT_EQ(Steps().back(), "Add Arc");

    // The triangle selected by a rectangle around it with the selection
    // tool, then reflected in its side from the first corner to the second.
    Choose("wxID_PANEL_DRAWING_AUI", "EDIT_SELECT_MODE");
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    CanvasDrag({middle + wxPoint(10, -20), middle + wxPoint(120, 80), middle + wxPoint(250, 200)});
    for (const tqItemPtr& corner : triangle)
        EXPECT_TRUE(corner->IsSelected());
    Choose("wxID_PANEL_CONSTRUCTIONS_AUI", "CONSTRUCT_REFLECTION");
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Reflection);
    CanvasClick((corners[0] + corners[1]) / 2);
    const auto reflections = AllItemsOf<tqReflection>(*document);
    ASSERT_EQ(reflections.size(), 1u);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    std::vector<tqItemPtr> images;
    for (const tqItemPtr& corner : triangle)
        for (size_t pair = 0; pair < reflections[0]->GetSourceItems().size(); ++pair)
            if (reflections[0]->GetSourceItems()[pair].item.lock() == corner)
                images.push_back(reflections[0]->GetImageItems()[pair].item.lock());
    ASSERT_EQ(images.size(), 3u);

    // The third corner dragged away with the selection tool: each image
    // stands where the mirror in the side puts its corner.
    OutwaitDoubleClick();
    const s_point before = PositionOf(triangle[2]);
    CanvasDrag({corners[2], corners[2] + wxPoint(10, 5), corners[2] + wxPoint(25, 15), corners[2] + wxPoint(40, 30)});
    EXPECT_GT(std::hypot((PositionOf(triangle[2]).x - before.x).Value(), (PositionOf(triangle[2]).y - before.y).Value()),
              Model(wxPoint(20, 0)).x.Value() - Model(wxPoint(0, 0)).x.Value());
    for (size_t corner = 0; corner < 3; ++corner)
    {
        ASSERT_TRUE(images[corner]) << corner;
        const s_point mirror =
            Mirrored(PositionOf(triangle[corner]), PositionOf(triangle[0]), PositionOf(triangle[1]));
        EXPECT_NEAR(PositionOf(images[corner]).x.Value(), mirror.x.Value(), 1e-9) << corner;
        EXPECT_NEAR(PositionOf(images[corner]).y.Value(), mirror.y.Value(), 1e-9) << corner;
    }

    // The history: the arc, the reflection and the drag, each one step.
    const std::vector<wxString> steps = Steps();
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(std::vector<wxString>(steps.end() - 3, steps.end()),
              (std::vector<wxString>{"Add Arc", "Add Reflection", "Drag"}));

    // On the screen: the sides of both triangles and the arc's middle.
    const wxImage capture = CaptureWindow(view->GetCanvas());
    for (size_t side = 0; side < 3; ++side)
    {
        const size_t next = (side + 1) % 3;
        const auto middleOf = [&](const tqItemPtr& a, const tqItemPtr& b)
        {
            const wxPoint p = Pixel(PositionOf(a));
            const wxPoint q = Pixel(PositionOf(b));
            return (p + q) / 2;
        };
        EXPECT_TRUE(InkNear(capture, middleOf(triangle[side], triangle[next]), 2)) << "original side " << side;
        EXPECT_TRUE(InkNear(capture, middleOf(images[side], images[next]), 2)) << "reflected side " << side;
    }
    // The arc lies over the circle's quarter from the rim point to the top:
    // drawn a second time there, that quarter's pixels changed since the
    // arc was made, the rest of the circle's did not (its two end points
    // and their labels left aside).
    EXPECT_GT(ChangedOnRing(withoutArc, capture, centre, radius, 15, 75), 20);
    EXPECT_EQ(ChangedOnRing(withoutArc, capture, centre, radius, 105, 345), 0);
}
