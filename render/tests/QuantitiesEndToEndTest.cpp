// A triangle with its angles, a circle with its radius, an arc with its
// length, a slope and an area, made through the document's operations and
// drawn, recorded and picked on the stage as the view does it.

#include "algebra/scalar/SymScalar.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/tqArc.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqPolygon.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/images/labels/tqResultImage.h"
#include "render/images/quantities/tqAngleImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <wx/app.h>

namespace
{
constexpr double Pi = std::numbers::pi;

class QuantitiesEndToEnd : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        // Sixty pixels to the unit, fonts at their own size.
        ASSERT_TRUE(zoom.SetModelScale(60));
        a = Point(0, 0);
        b = Point(4, 0);
        c = Point(1, 3);
        ab = Segment(a, b);
        bc = Segment(b, c);
        ca = Segment(c, a);
        ASSERT_TRUE(ab && bc && ca);
        angleAtA = Angle(ab, ca, At(0.5, 0.3),
                         [&](const bzAngleQuadrant& quadrant)
                         { return document->AddAngleMeasure(quadrant, ab, ca, 1, nullptr, nullptr, false); });
        // 45 degrees, exactly what the triangle has at B.
        angleAtB = Angle(ab, bc, At(3.5, 0.2),
                         [&](const bzAngleQuadrant& quadrant)
                         {
                             tqValueObjectPtr value(
                                 SymExpression(SymScalarDivide(SymScalar::Pi(), SymScalar(4))), 0);
                             value.SetAngleFlag(true);
                             return document->AddAngleConstraint(quadrant, ab, bc, value);
                         });
        circle = Tool("Add Circle", [&] { return document->AddCircle(a, b); });
        ASSERT_TRUE(circle);
        radius = Tool("Add Radius",
                      [&] { return document->AddCircleRadiusMeasure(circle, 1, nullptr, nullptr, false); });
        arc =
            Tool("Add Arc",
                 [&]() -> tqItemWeakPtr {
                     return document->AddArc(circle, ZRReal(190 * Pi / 180), ZRReal(260 * Pi / 180), {}, {});
                 });
        ASSERT_TRUE(arc);
        arcLength = Tool("Add Arc Length",
                         [&] { return document->AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false); });
        slope = Tool("Add Slope",
                     [&] { return document->AddDirectionMeasure(ca, 0, 1, nullptr, nullptr, false); });
        std::vector<RefCountPtr> corners{a->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()};
        polygon = Tool("Add Polygon",
                       [&]() -> tqItemWeakPtr { return document->AddPolygonFromPoints(corners, {}); });
        ASSERT_TRUE(polygon);
        area =
            Tool("Add Area", [&] { return document->AddAreaMeasure(polygon, 1, nullptr, nullptr, false); });
        ASSERT_TRUE(angleAtA && angleAtB && radius && arcLength && slope && area);
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        // The labels moved where nothing else is drawn, as a user drags
        // them: the radius inside the circle below the triangle, the arc's
        // length well outside the circle, the area on the right.
        Place(radius, -2, -1);
        Place(arcLength, RimX(225, 1.2), RimY(225, 1.2));
        Place(area, 4.5, 3.5);
        Paint();
    }

    tqItemPtr Angle(const tqItemPtr& first, const tqItemPtr& second, const s_point& inside,
                    const std::function<tqItemWeakPtr(const bzAngleQuadrant&)>& add)
    {
        bzAngleQuadrant quadrant;
        if (!document->ChooseAngleQuadrant(first, second, quadrant, inside))
            return nullptr;
        return Tool("Add Angle", [&] { return add(quadrant); });
    }

    void Paint()
    {
        Dc().Clear();
        DrawItems();
        shot = canvas.Snapshot();
    }

    static s_point At(double x, double y) { return s_point(ZRReal(x), ZRReal(y)); }
    static void Place(const tqItemPtr& item, double x, double y)
    {
        dynamic_cast<tqAttachedItem&>(*item).SetAttachPoint(At(x, y), 0);
    }
    // The model point at the angle about A, the factor times the radius 4
    // away.
    static double RimX(double degrees, double factor) { return 4 * factor * std::cos(degrees * Pi / 180); }
    static double RimY(double degrees, double factor) { return 4 * factor * std::sin(degrees * Pi / 180); }

    s_point Device(const s_point& model) const { return zoom.ModelToDeviceUnrounded(model); }
    s_point Device(const tqItemPtr& point) const { return Device(point->Position()); }
    // The device pixel at the angle (counter-clockwise, y up) and distance
    // from the device point.
    static wxPoint Around(const s_point& centre, double radians, double pixels)
    {
        return wxPoint(static_cast<int>(std::lround(centre.x.Value() + pixels * std::cos(radians))),
                       static_cast<int>(std::lround(centre.y.Value() - pixels * std::sin(radians))));
    }
    bool InkNear(const wxPoint& p) const { return RenderTestCanvas::InkNear(shot, p.x, p.y); }
    bool Ink(const wxPoint& p) const { return RenderTestCanvas::IsInk(shot, p.x, p.y); }
    int Unit(const tqItemPtr& item) { return GetItemCharWidth(&Dc(), &zoom, item.get()); }
    static wxPoint Centre(const wxRect& r) { return wxPoint(r.x + r.width / 2, r.y + r.height / 2); }
    double CirclePixels() const { return zoom.ModelLengthToPixels(ZRReal(4)); }

    static size_t Count(const bzShapeSet& shapes, int subPart, const char* kind)
    {
        const std::vector<std::string> kinds = ShapeKinds(shapes, subPart);
        return static_cast<size_t>(std::count(kinds.begin(), kinds.end(), kind));
    }
    std::vector<wxRect> Shapes(const tqItemPtr& item, int subPart, const char* kind) const
    {
        const bzShapeSet shapes = ShapesOf(item);
        const std::vector<std::string> kinds = ShapeKinds(shapes, subPart);
        std::vector<wxRect> found;
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == kind)
                found.push_back(ShapeBounds(shapes, subPart, i));
        return found;
    }

    // The mark as the angle's image lays it out now.
    tqAngleMarkGeometry Mark(const tqItemPtr& angle)
    {
        auto& image = dynamic_cast<tqAngleImage&>(*ImageOf(angle));
        tqAngleMarkGeometry geometry;
        EXPECT_TRUE(image.ComputeMarkGeometry(&Dc(), &dynamic_cast<tqAngle&>(*angle), &zoom,
                                              image.GetMarkRadius(&Dc(), &zoom, angle), geometry, 0));
        return geometry;
    }

    tqItemPtr a, b, c, ab, bc, ca, angleAtA, angleAtB, circle, radius, arc, arcLength, slope, polygon, area;
    wxImage shot;
};

TEST_F(QuantitiesEndToEnd, TheAngleMarksArcLiesAtItsMarkRadiusAboutTheVertex)
{
    const tqAngleMarkGeometry mark = Mark(angleAtA);
    ASSERT_FALSE(mark.split);
    const s_point vertex = Device(a);
    EXPECT_NEAR(mark.vertex.x.Value(), vertex.x.Value(), 1);
    EXPECT_NEAR(mark.vertex.y.Value(), vertex.y.Value(), 1);
    const double r = s_point_distance(mark.arcStart, mark.vertex).Value();
    ASSERT_GT(r, 10);
    // Between the arrowheads at the legs.
    for (int degrees = 25; degrees <= 45; degrees += 5)
    {
        const double angle = degrees * Pi / 180;
        EXPECT_TRUE(InkNear(Around(vertex, angle, r))) << degrees;
        for (const double off : {-5.0, -3.0, 3.0, 5.0})
            EXPECT_FALSE(Ink(Around(vertex, angle, r + off))) << degrees << " " << off;
    }
}

TEST_F(QuantitiesEndToEnd, EachAngleRecordsItsMarkAndItsValueApart)
{
    for (const tqItemPtr& angle : {angleAtA, angleAtB})
    {
        EXPECT_EQ(SubPartsOf(angle), (std::set<int>{1, 2}));
        EXPECT_EQ(Count(ShapesOf(angle), 1, "Arc"), 1u);
        EXPECT_EQ(Count(ShapesOf(angle), 2, "Arc"), 0u);
    }
}

TEST_F(QuantitiesEndToEnd, TheRadiusLeadersArrowheadTouchesTheRim)
{
    EXPECT_EQ(SubPartsOf(radius), (std::set<int>{0, 1}));
    EXPECT_GE(Count(ShapesOf(radius), 0, "Segment"), 1u);
    const std::vector<wxRect> heads = Shapes(radius, 0, "SolidPolygon");
    ASSERT_EQ(heads.size(), 1u);
    // Where the ray from the centre through the label meets the circle.
    const s_point centre = Device(a);
    const wxPoint rim = Around(centre, std::atan2(-1.0, -2.0), CirclePixels());
    EXPECT_TRUE(wxRect(heads[0]).Inflate(1, 1).Contains(rim)) << rim.x << "," << rim.y;
    EXPECT_TRUE(InkNear(rim));
    // Inside the circle: no corner of the head lies beyond the rim.
    for (const wxPoint& corner :
         {heads[0].GetTopLeft(), heads[0].GetTopRight(), heads[0].GetBottomLeft(), heads[0].GetBottomRight()})
        EXPECT_LE(std::hypot(corner.x - centre.x.Value(), corner.y - centre.y.Value()), CirclePixels() + 1.5);
    // The text stands apart from the leader and its head.
    const wxRect text = RecordedBounds(radius, 1);
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_FALSE(text.Intersects(heads[0]));
}

TEST_F(QuantitiesEndToEnd, TheArcLengthDimensionIsConcentricAndBrokenAroundItsText)
{
    const s_point centre = Device(a);
    const double across = zoom.ModelLengthToPixels(ZRReal(4 * 1.2));
    const wxRect text = RecordedBounds(arcLength, 1);
    ASSERT_FALSE(text.IsEmpty());
    // The dimension's circle passes through the label.
    EXPECT_TRUE(wxRect(text).Inflate(2, 2).Contains(Around(centre, 225 * Pi / 180, across)));
    // Two arcs that end at the text's box and do not run through it.
    const bzShapeSet shapes = ShapesOf(arcLength);
    const std::vector<std::string> kinds = ShapeKinds(shapes, 0);
    size_t arcs = 0;
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == "Arc")
        {
            ++arcs;
            EXPECT_FALSE(
                shapes.GetTargetShapes(0)->GetShape(i)->IntersectsRect(wxRect(text).Deflate(2, 2), true));
        }
    EXPECT_EQ(arcs, 2u);
    int checked = 0;
    for (int degrees = 192; degrees <= 258; degrees += 3)
    {
        const wxPoint at = Around(centre, degrees * Pi / 180, across);
        if (wxRect(text).Inflate(2, 2).Contains(at))
            continue;
        ++checked;
        EXPECT_TRUE(InkNear(at)) << degrees;
        EXPECT_FALSE(Ink(Around(centre, degrees * Pi / 180, across + 4))) << degrees;
        EXPECT_FALSE(Ink(Around(centre, degrees * Pi / 180, across - 4))) << degrees;
    }
    EXPECT_GT(checked, 15);
}

TEST_F(QuantitiesEndToEnd, ThePentagonsFillIsLeftOfTheAreaText)
{
    const wxRect whole = RecordedBounds(area, 1);
    ASSERT_FALSE(whole.IsEmpty());
    DrawAttributes attributes = MakeTextStyle(area.get(), &zoom);
    attributes.mode = area->GetCalculationMode();
    const wxRect text = tqResultImage().GetLabelRect(
        &Dc(), dynamic_cast<tqAreaPerimeterMeasure&>(*area).GetResult(),
        zoom.ModelToDevicePixel(dynamic_cast<tqAttachedItem&>(*area).GetAttachPoint(0)), attributes,
        ImageOf(area)->GetLabelFlags());
    const wxColour fill = area->GetDisplayProperties().GetLineColour(4);
    int filled = 0;
    for (int y = whole.GetTop(); y <= whole.GetBottom(); ++y)
        for (int x = whole.GetLeft(); x <= whole.GetRight(); ++x)
            if (wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)).GetRGB() ==
                fill.GetRGB())
            {
                ++filled;
                EXPECT_LT(x, text.GetLeft()) << x << "," << y;
            }
    EXPECT_GT(filled, 20);
    // The text is drawn where its rectangle is.
    bool inked = false;
    for (int x = text.GetLeft(); x <= text.GetRight(); ++x)
        inked = inked || Ink(wxPoint(x, Centre(text).y));
    EXPECT_TRUE(inked);
}

TEST_F(QuantitiesEndToEnd, TheConstraintsValueTextEditsItsAngleAndItsMarkEditsNothing)
{
    const wxRect value = RecordedBounds(angleAtB, 2);
    ASSERT_FALSE(value.IsEmpty());
    const std::shared_ptr<tqItemTarget> text = Pick(Centre(value), 1);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetItem().lock(), angleAtB);
    EXPECT_EQ(text->GetSubPart(), 2);
    const std::shared_ptr<tqEditRequest> request = text->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
    EXPECT_EQ(request->angleValue, 1);
    EXPECT_EQ(request->text, dynamic_cast<tqAngleConstraint&>(*angleAtB).GetValueText());
    EXPECT_EQ(request->textBox, value);

    // On the arc, between the legs and clear of the text.
    const tqAngleMarkGeometry mark = Mark(angleAtB);
    const double r = s_point_distance(mark.arcStart, mark.vertex).Value();
    const wxPoint onArc = Around(Device(b), 150 * Pi / 180, r);
    ASSERT_FALSE(wxRect(onArc.x - 1, onArc.y - 1, 3, 3).Intersects(value));
    const std::shared_ptr<tqItemTarget> symbol = Pick(onArc, 1);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->GetItem().lock(), angleAtB);
    EXPECT_EQ(symbol->GetSubPart(), 1);
    EXPECT_EQ(symbol->GetEditRequest(document.Get()), nullptr);
}

TEST_F(QuantitiesEndToEnd, TheAreasTextRenamesItsOutput)
{
    const std::shared_ptr<tqItemTarget> target = Pick(Centre(RecordedBounds(area, 1)) + wxPoint(20, 0), 1);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetItem().lock(), area);
    EXPECT_TRUE(dynamic_cast<tqOutputNameTarget*>(target.get()));
}

// C is moved along the side that keeps B's 45 degrees; the mark at A splits
// into outside arcs once the leg ends come closer than the arcs need and
// joins again only once they are farther apart.
TEST_F(QuantitiesEndToEnd, NarrowingTheAngleAtASplitsItsMarkUntilItWidensPastTheThreshold)
{
    const tqAngleMarkGeometry mark = Mark(angleAtA);
    const double legs = s_point_distance(mark.leg1End, mark.vertex).Value();
    const double arrow = std::floor(1.5 * Unit(angleAtA));
    // Where the leg ends' chord is four arrowheads long.
    const double threshold = 2 * std::asin(2 * arrow / legs) * 180 / Pi;
    ASSERT_GT(threshold, 20);
    ASSERT_LT(threshold, 60);
    Select({c});
    s_point from = c->Position();
    const auto moveTo = [&](double degrees)
    {
        const double slope = std::tan(degrees * Pi / 180);
        const double t = 4 * slope / (1 + slope);
        document->DragSelection(from, At(4 - t, t), At(0, 0), At(0, 0));
        document->DragSelectedItems();
        from = c->Position();
        const s_point at = c->Position();
        EXPECT_NEAR(std::atan2(at.y.Value(), at.x.Value()) * 180 / Pi, degrees, 0.5);
        Paint();
        return Count(ShapesOf(angleAtA), 1, "Arc");
    };
    EXPECT_EQ(moveTo(threshold + 4), 1u) << "wider: the inside arc";
    EXPECT_EQ(moveTo(threshold - 8), 2u) << "narrower: two outside arcs";
    EXPECT_EQ(moveTo(threshold - 4), 2u) << "wider, but still short of the threshold";
    EXPECT_EQ(moveTo(threshold + 4), 1u) << "past it";
}

} // namespace
