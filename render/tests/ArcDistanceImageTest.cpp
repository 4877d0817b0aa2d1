#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/tqArc.h"
#include "document/items/tqAttachedItemBehavior.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/quantities/tqArcDistanceImages.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
constexpr double Pi = std::numbers::pi;

// A label placed at one model point.
class FixedPlace : public tqAttachedItemBehavior
{
public:
    explicit FixedPlace(const s_point& at) : at(at) {}
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override { return std::make_shared<FixedPlace>(*this); }
    s_point GetAttachPoint(const tqAttachedItem&, int) override { return at; }
    void SetAttachPoint(const tqAttachedItem&, const s_point& point, int) override { at = point; }

private:
    s_point at;
};

// A circle about the origin through (6, 0).
class ArcLengthImages : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        circle = Tool("Add Circle", [&] { return document->AddCircle(Point(0, 0), Point(6, 0)); });
        ASSERT_TRUE(circle);
    }

    // The arc from the first angle counter-clockwise to the second, and its
    // length measure.
    tqItemPtr MeasuredArc(double fromDegrees, double toDegrees)
    {
        const tqItemPtr arc = Tool("Add Arc", [&] {
            return document->AddArc(circle, ZRReal(fromDegrees * Pi / 180), ZRReal(toDegrees * Pi / 180), {}, {});
        });
        if (!arc)
            return nullptr;
        return Tool("Add Arc Length",
                    [&] { return document->AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false); });
    }

    // The device pixel at the angle, the given number of pixels beyond the
    // circle's rim.
    wxPoint BeyondRim(double degrees, int pixels)
    {
        const s_point centre = zoom.ModelToDevice(s_point(0, 0));
        const double radius = zoom.ModelLengthToPixels(ZRReal(6)) + pixels;
        const double angle = degrees * Pi / 180;
        return wxPoint(static_cast<int>(std::lround(centre.x.Value() + radius * std::cos(angle))),
                       static_cast<int>(std::lround(centre.y.Value() - radius * std::sin(angle))));
    }

    void PlaceLabel(const tqItemPtr& item, double degrees, int pixels)
    {
        PlaceLabel(item, zoom.DevicePixelToModel(BeyondRim(degrees, pixels)));
    }
    // The image draws wherever the placement puts the label.
    static void PlaceLabel(const tqItemPtr& item, const s_point& at)
    {
        dynamic_cast<tqAttachedItem&>(*item).SetBehavior(std::make_shared<FixedPlace>(at));
    }

    static size_t Count(const bzShapeSet& shapes, const char* kind)
    {
        const std::vector<std::string> kinds = ShapeKinds(shapes, 0);
        return static_cast<size_t>(std::count(kinds.begin(), kinds.end(), kind));
    }

    tqItemPtr circle;
    tqArcDistanceMeasureImage image{2};
};

struct ArcLayoutCase
{
    const char* what;
    double arcFrom;
    double arcTo;
    double labelDegrees;
    int labelPixels;  // beyond the rim; negative inside the circle
    size_t arcs;      // 0 when the count is not checked
    // Where the dimension arc shows, and a spot it leaves white: angle
    // and pixels beyond the rim.
    double inkDegrees;
    int inkPixels;
    double blankDegrees;
    int blankPixels;
};

std::ostream& operator<<(std::ostream& out, const ArcLayoutCase& c)
{
    return out << c.what;
}

class ArcLayouts : public ArcLengthImages, public testing::WithParamInterface<ArcLayoutCase>
{
};

TEST_P(ArcLayouts, FollowTheCircleAtTheLabelsDistance)
{
    const ArcLayoutCase& c = GetParam();
    const tqItemPtr measure = MeasuredArc(c.arcFrom, c.arcTo);
    ASSERT_TRUE(measure);
    PlaceLabel(measure, c.labelDegrees, c.labelPixels);
    const bzShapeSet shapes = DrawAlone(image, measure);
    if (c.arcs != 0)
        EXPECT_EQ(Count(shapes, "Arc"), c.arcs);
    EXPECT_EQ(Count(shapes, "Segment"), 2u) << "the two extension lines";
    EXPECT_EQ(Count(shapes, "SolidPolygon"), 2u) << "the two arrowheads";
    const wxImage painted = canvas.Snapshot();
    const wxPoint ink = BeyondRim(c.inkDegrees, c.inkPixels);
    const wxPoint blank = BeyondRim(c.blankDegrees, c.blankPixels);
    EXPECT_TRUE(RenderTestCanvas::InkNear(painted, ink.x, ink.y));
    EXPECT_FALSE(RenderTestCanvas::InkNear(painted, blank.x, blank.y));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcLayouts,
    testing::Values(
        // The text inside the circle is not crossed: one whole arc 28 pixels out.
        ArcLayoutCase{"LabelInsideTheCircle", 0, 90, 45, -40, 1, 20, 28, 20, 60},
        ArcLayoutCase{"LabelCloseOutside", 0, 90, 45, 10, 0, 20, 28, 20, 10},
        // Through the label, broken around its text.
        ArcLayoutCase{"LabelFarOutside", 0, 90, 45, 60, 2, 20, 60, 20, 28},
        // Beside the range only the stubs beyond the ends, no arc between them.
        ArcLayoutCase{"LabelBesideTheRange", 0, 90, 200, 60, 2, -3, 60, 45, 60},
        ArcLayoutCase{"ArcAcrossAngleZero", 300, 60, 10, 60, 2, 30, 60, 270, 60}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ArcLengthImages, TheStubsArrowsPointBackAtTheArc)
{
    const tqItemPtr measure = MeasuredArc(0, 90);
    ASSERT_TRUE(measure);
    PlaceLabel(measure, 200, 60);
    const bzShapeSet shapes = DrawAlone(image, measure);
    const std::vector<std::string> kinds = ShapeKinds(shapes, 0);
    // The head at the end at angle 0 points up, back at the arc, so it
    // hangs on the stub below the end.
    const wxPoint end = BeyondRim(0, 60);
    int found = 0;
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        if (kinds[i] != "SolidPolygon")
            continue;
        const wxRect head = ShapeBounds(shapes, 0, i);
        if (!wxRect(head).Inflate(2, 2).Contains(end))
            continue;
        ++found;
        EXPECT_GE(head.GetTop(), end.y - 2);
        EXPECT_GT(head.GetBottom(), end.y + 2);
    }
    EXPECT_EQ(found, 1);
}

// An arc on an ellipse is dimensioned along its own curve, moved out to the
// label: a sampled offset curve between two extension lines, its arrowheads
// as far from the arc's ends as the label is from the arc, and no circular
// arc.
TEST_F(ArcLengthImages, AnArcOnAnEllipseIsDimensionedAlongTheCurveAtTheLabelsOffset)
{
    const tqItemPtr a = Point(-3, -5);
    const tqItemPtr b = Point(3, -5);
    const tqItemPtr c = Point(0, -3);
    const tqItemPtr ellipse = Tool("Add Ellipse", [&] { return document->AddEllipse(a, b, c); });
    ASSERT_TRUE(ellipse);
    const auto arc = std::dynamic_pointer_cast<tqArc>(Tool(
        "Add Arc",
        [&]() -> tqItemWeakPtr { return document->AddArc(ellipse, ZRReal(0), ZRReal(Pi / 2), {}, {}); }));
    ASSERT_TRUE(arc);
    const tqItemPtr measure = Tool(
        "Add Arc Length", [&] { return document->AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false); });
    ASSERT_TRUE(measure);
    EXPECT_EQ(tqArcDistanceImage::GetArcCircle(*measure), nullptr);
    EXPECT_EQ(tqArcDistanceImage::GetArcItem(*measure), arc.get());
    const s_point label(ZRReal(4), ZRReal(-1));
    PlaceLabel(measure, label);
    const bzShapeSet shapes = DrawAlone(image, measure);
    EXPECT_EQ(Count(shapes, "Arc"), 0u);
    EXPECT_GT(Count(shapes, "Segment"), 6u) << "the sampled curve and two extension lines";
    const std::vector<std::string> kinds = ShapeKinds(shapes, 0);
    std::vector<wxRect> heads;
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == "SolidPolygon")
            heads.push_back(ShapeBounds(shapes, 0, i));
    ASSERT_EQ(heads.size(), 2u);

    // The label's distance from the arc, and the arc's ends, on the screen.
    const std::unique_ptr<Graph> graph = arc->CreateGraph();
    ASSERT_TRUE(graph);
    const auto [t0, t1] = graph->ParameterInterval();
    double offset = 1e300;
    for (int i = 0; i <= 1000; ++i)
    {
        const ZRReal t = t0 + (t1 - t0) * ZRReal(i / 1000.0);
        offset = std::min(offset, std::hypot(graph->X(t).Value() - 4, graph->Y(t).Value() + 1));
    }
    const double pixels = zoom.ModelLengthToPixels(ZRReal(offset));
    const int unit = GetItemCharWidth(&Dc(), &zoom, measure.get());
    for (const ZRReal t : {t0, t1})
    {
        const wxPoint end = zoom.ModelToDevicePixel(s_point(graph->X(t), graph->Y(t)));
        const auto nearest = std::min_element(heads.begin(), heads.end(),
                                              [&](const wxRect& p, const wxRect& q)
                                              {
                                                  return std::hypot(p.GetX() + p.GetWidth() / 2.0 - end.x,
                                                                    p.GetY() + p.GetHeight() / 2.0 - end.y) <
                                                         std::hypot(q.GetX() + q.GetWidth() / 2.0 - end.x,
                                                                    q.GetY() + q.GetHeight() / 2.0 - end.y);
                                              });
        const double away = std::hypot(nearest->GetX() + nearest->GetWidth() / 2.0 - end.x,
                                       nearest->GetY() + nearest->GetHeight() / 2.0 - end.y);
        EXPECT_NEAR(away, pixels, unit);
    }
}

TEST_F(ArcLengthImages, AngleAroundCentreAndPointOnCircleAtAngleAreInverse)
{
    const s_circle about(s_point(ZRReal(1), ZRReal(2)), ZRReal(3));
    for (const double angle : {0.0, 0.5, Pi, 4.0, 2 * Pi - 0.01})
    {
        const s_point p = PointOnCircleAtAngle(about, ZRReal(angle));
        EXPECT_NEAR(s_point_distance(p, about.centre).Value(), 3, 1e-9);
        EXPECT_NEAR(AngleAroundCentre(about, p).Value(), angle, 1e-9);
    }
    // A point below the centre answers an angle in [0, 2 pi).
    EXPECT_NEAR(AngleAroundCentre(about, s_point(ZRReal(1), ZRReal(0))).Value(), 1.5 * Pi, 1e-9);
}

TEST_F(ArcLengthImages, TheAnnotationEditsOnlyItsText)
{
    const tqItemPtr arc =
        Tool("Add Arc", [&] { return document->AddArc(circle, ZRReal(0), ZRReal(Pi / 2), {}, {}); });
    ASSERT_TRUE(arc);
    const tqItemPtr annotation = Tool("Add Arc Length", [&] {
        return document->AddArcDistanceAnnotation(arc, Parsed(L"s").Object()->BuildLayout(LayoutOptions{}));
    });
    ASSERT_TRUE(annotation);
    tqArcDistanceAnnotationImage annotations(2);
    const wxRect bounds(1, 2, 30, 10);
    EXPECT_EQ(annotations.CreateTarget(annotation, &bounds, 0)->GetEditRequest(document.Get()), nullptr);
    const std::shared_ptr<tqEditRequest> request =
        annotations.CreateTarget(annotation, &bounds, 1)->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Annotation);
    EXPECT_EQ(request->text, "s");
    // Its text is the formula, drawn under sub-part 1.
    PlaceLabel(annotation, s_point(ZRReal(6), ZRReal(6)));
    EXPECT_FALSE(DrawAlone(annotations, annotation).GetTargetBounds(1).IsEmpty());
    // The measure's text renames the output.
    const tqItemPtr measure = MeasuredArc(180, 270);
    ASSERT_TRUE(measure);
    const std::shared_ptr<tqEditRequest> rename = image.CreateTarget(measure, &bounds, 1)->GetEditRequest(document.Get());
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->GetKind(), tqEditRequest::OutputName);
}
} // namespace
