#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointProportional.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/points/tqPointImage.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
const wxColour PointRed(200, 0, 0);

class PointImages : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    static void SetPointLook(const tqItemPtr& item, int size)
    {
        tqDisplayProperties props = item->GetDisplayProperties();
        props.SetPointSize(size);
        props.SetPointColour(PointRed);
        item->SetDisplayProperties(props);
    }

    tqPointImage image{5};
};

struct DiscCase
{
    const char* what;
    int pointSize;
    double sizeScale;
    int radius;
};

class PointDiscs : public PointImages, public testing::WithParamInterface<DiscCase>
{
};

TEST_P(PointDiscs, HaveTheScaledTruncatedRadiusAtLeastOnePixel)
{
    const DiscCase& c = GetParam();
    ZoomTo(c.sizeScale);
    const tqItemPtr a = Point(0, 0);
    SetPointLook(a, c.pointSize);
    const bzShapeSet shapes = DrawAlone(image, a);

    const wxPoint centre = zoom.ModelToDevicePixel(s_point(0, 0));
    const wxRect ink = canvas.InkBounds();
    // The 2-pixel rim lies on the circle, so the ink reaches the radius
    // give or take a pixel.
    EXPECT_NEAR(ink.width / 2.0, c.radius, 1.0);
    EXPECT_NEAR(ink.height / 2.0, c.radius, 1.0);
    EXPECT_NEAR(ink.x + ink.width / 2.0, centre.x + 0.5, 1.0);
    const wxImage shot = canvas.Snapshot();
    EXPECT_EQ(wxColour(shot.GetRed(centre.x, centre.y), shot.GetGreen(centre.x, centre.y),
                       shot.GetBlue(centre.x, centre.y)),
              PointRed);
    EXPECT_EQ(ShapeKinds(shapes, 1), std::vector<std::string>{"SolidCircle"});
}

INSTANTIATE_TEST_SUITE_P(Cases, PointDiscs,
                         testing::Values(DiscCase{"SizeZero", 0, 1.0, 1},
                                         DiscCase{"SizeZeroZoomedIn", 0, 4.0, 1},
                                         DiscCase{"SizeThreeAtOneAndAHalf", 3, 1.5, 4},
                                         DiscCase{"SizeSix", 6, 1.0, 6}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PointImages, APointDeletedBeforeDrawingDrawsNothing)
{
    tqItemWeakPtr gone;
    {
        auto point =
            std::make_shared<tqPoint>(RefCountPtr(new SymGPoint(nullptr, SymPoint(Number(0), Number(0)))));
        gone = point;
    }
    Dc().BeginRecording(0);
    image.Draw(&Dc(), &zoom, gone);
    Dc().EndRecording();
    std::set<int> targets;
    Dc().shapes.GetTargets(targets);
    EXPECT_TRUE(targets.empty());
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}

TEST_F(PointImages, TracingDrawsOneDiscPerValueWhereThePointIsDefined)
{
    // (1/t, t) in units of 10: no point at t = 0.
    const SymScalar t = Variable(L"t", 1);
    const SymScalar ten(10);
    auto point = std::make_shared<tqPoint>(
        RefCountPtr(new SymGPoint(nullptr, SymPoint(SymScalarDivide(ten, t), ten * t))));
    const tqItemPtr item = point;
    Dc().BeginRecording(0);
    for (const int value : {-2, -1, 0, 1, 2})
        image.DrawForVariableValue(&Dc(), &zoom, item, nullptr, t, ZRReal(value));
    Dc().EndRecording();

    const std::vector<std::string> kinds = ShapeKinds(Dc().shapes, 1);
    ASSERT_EQ(kinds.size(), 4u);
    for (const int value : {-2, -1, 1, 2})
    {
        const wxPoint at = zoom.ModelToDevicePixel(s_point(ZRReal(10.0 / value), ZRReal(10.0 * value)));
        EXPECT_TRUE(canvas.InkNear(at.x, at.y)) << "t = " << value;
    }
}

// The point P at a quarter of the segment from first to second.
class ProportionalPoints : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    tqItemPtr OnSegment(double firstX, double secondX, double pointX)
    {
        const tqItemPtr segment = Segment(Point(firstX, 0), Point(secondX, 0));
        return Tool("Add Proportion",
                    [&] {
                        return document->AddPointProportionality(segment, Point(pointX, 0),
                                                                 tqValueObjectPtr(L"1/4", 0));
                    });
    }

    tqPointProportionalImage image{2};
};

// Which side of its path's normal each tick stands on (+1 along it, -1
// against it), and on which side of the x-axis.
struct TickSides
{
    int startAlongNormal;
    int pointAlongNormal;
    int startAbove;
};

TickSides SidesOf(bzDC& dc, tqZoom& zoom, const tqItemPtr& item)
{
    tqPointProportionalImage::Tick start{s_point(0, 0), s_point(0, 0), s_point(0, 0), s_point(0, 0)};
    tqPointProportionalImage::Tick pos = start;
    EXPECT_TRUE(tqPointProportionalImage::ComputeTicks(&dc, &zoom, item.get(), start, pos));
    const auto& proportional = dynamic_cast<tqPointProportional&>(*item);
    const auto side = [](const s_point& foot, const s_point& end, const s_vector& normal)
    { return s_vector_dot(s_vector_sub(end, foot), normal).Value() > 0 ? 1 : -1; };
    return {side(start.foot, start.end, proportional.GetNormalAtStart()),
            side(pos.foot, pos.end, proportional.GetNormalAtPoint()),
            (start.end.y - start.foot.y).Value() > 0 ? 1 : -1};
}

TEST_F(ProportionalPoints, SegmentsRunningOppositeWaysPutTheTicksOnOppositeSidesOfTheirNormals)
{
    const tqItemPtr rightwards = OnSegment(0, 40, 10);
    const tqItemPtr leftwards = OnSegment(40, 0, 30);
    ASSERT_TRUE(rightwards && leftwards);
    const TickSides right = SidesOf(Dc(), zoom, rightwards);
    const TickSides left = SidesOf(Dc(), zoom, leftwards);

    EXPECT_EQ(right.startAlongNormal, -left.startAlongNormal);
    EXPECT_EQ(right.pointAlongNormal, -left.pointAlongNormal);
    EXPECT_EQ(right.startAlongNormal, right.pointAlongNormal) << "both ticks of one item stand on one side";
    // Since the normals turn with the segment, both figures read alike.
    EXPECT_EQ(right.startAbove, left.startAbove);
}

TEST_F(ProportionalPoints, DrawTheLabelAsPartOneAndTheTicksAsPartZero)
{
    const tqItemPtr proportional = OnSegment(0, 40, 10);
    ASSERT_TRUE(proportional);
    Dc().BeginRecording(0);
    image.Draw(&Dc(), &zoom, proportional);
    Dc().EndRecording();
    EXPECT_EQ(ShapeKinds(Dc().shapes, 1), std::vector<std::string>{"SolidRect"});
    // Two ticks, two arrow lines and two heads at least.
    EXPECT_GE(ShapeKinds(Dc().shapes, 0).size(), 6u);
}

TEST_F(ProportionalPoints, WithTheSymbolHiddenOnlyTheLabelIsDrawnAndEditsTheProportion)
{
    const tqItemPtr proportional = OnSegment(0, 40, 10);
    ASSERT_TRUE(proportional);
    tqDisplayProperties props = proportional->GetDisplayProperties();
    props.SetHideSymbol(true);
    proportional->SetDisplayProperties(props);
    images.Register<tqPoint>(nullptr);
    images.Register<tqLineSegment>(nullptr);
    DrawItems();
    ASSERT_EQ(SubPartsOf(proportional), std::set<int>{1});

    const wxRect label = RecordedBounds(proportional, 1);
    const std::shared_ptr<tqItemTarget> target =
        Pick(wxPoint(label.x + label.width / 2, label.y + label.height / 2));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetItem().lock(), proportional);
    EXPECT_EQ(target->GetSubPart(), 1);
    const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
    EXPECT_EQ(request->text, dynamic_cast<tqPointProportional&>(*proportional).GetValueText());
    EXPECT_FALSE(request->text.empty());
    EXPECT_EQ(request->textBox, label);
}

TEST_F(ProportionalPoints, TheTicksTargetAnswersNoRequest)
{
    const tqItemPtr proportional = OnSegment(0, 40, 10);
    ASSERT_TRUE(proportional);
    const wxRect bounds(1, 2, 3, 4);
    const std::shared_ptr<tqItemTarget> ticks = image.CreateTarget(proportional, &bounds, 0);
    ASSERT_TRUE(ticks);
    EXPECT_FALSE(ticks->GetEditRequest(document.Get()));
    EXPECT_TRUE(image.CreateTarget(proportional, &bounds, 1)->GetEditRequest(document.Get()));
    EXPECT_FALSE(image.CreateTarget(Point(0, 0), &bounds, 1));
}

struct ProportionCase
{
    const char* what;
    const wchar_t* typed;
    int answer;
    const char* message;
};

class TypedProportions : public ProportionalPoints, public testing::WithParamInterface<ProportionCase>
{
};

TEST_P(TypedProportions, AreCheckedBeforeTheyApply)
{
    const ProportionCase& c = GetParam();
    const tqItemPtr proportional = OnSegment(0, 40, 10);
    ASSERT_TRUE(proportional);
    tqResultDisplayOptions named;
    named.SetRequestedName(ZRName::FromText(L"d"));
    ASSERT_FALSE(
        document->AddDistanceMeasure(Point(0, 10), Point(30, 40), 0, nullptr, &named, false).expired());

    const CheckedValue checked = CheckTypedValue(image, document.Get(), proportional, c.typed);
    EXPECT_EQ(checked.answer, c.answer);
    EXPECT_EQ(checked.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedProportions,
    testing::Values(ProportionCase{"Number", L"1/3", 0, ""},
                    ProportionCase{"Equation", L"x = 1", 2, "Input cannot be an equation."},
                    ProportionCase{"MeasurementName", L"d/2", 2,
                                   "Constraints cannot contain measurement or expression names."},
                    ProportionCase{"Pair", L"(1, 2)", 2, "Input must be a scalar."}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
