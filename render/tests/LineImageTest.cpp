#include "document/items/tqLineAxis.h"
#include "document/items/tqLineSegment.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/lines/tqLineImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{
class LineImages : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    tqItemPtr HorizontalLine()
    {
        return Tool("Add Line",
                    [&] { return document->AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(0)), {}); });
    }
};

struct ClipCase
{
    const char* what;
    // The context's own visible rectangle; empty for none.
    wxRect own;
    wxRect window;
    // Where the drawn line starts and ends along x.
    int left;
    int right;
};

class InfiniteLineClipping : public LineImages, public testing::WithParamInterface<ClipCase>
{
};

TEST_P(InfiniteLineClipping, ReachesTheEdgesOfTheRegionItIsClippedTo)
{
    const ClipCase& c = GetParam();
    const tqItemPtr line = HorizontalLine();
    ASSERT_TRUE(line);
    Dc().visibleRect = c.own;
    zoom.SetVisibleDeviceRect(c.window);
    tqLineInfiniteImage image(2);
    const bzShapeSet shapes = DrawAlone(image, line);

    ASSERT_EQ(ShapeKinds(shapes, 1), std::vector<std::string>{"Segment"});
    const wxRect drawn = shapes.GetTargetBounds(1);
    EXPECT_NEAR(drawn.GetLeft(), c.left, 2);
    EXPECT_NEAR(drawn.GetRight(), c.right, 2);
}

// The context's clip rectangle is its own rectangle grown by 50 pixels.
INSTANTIATE_TEST_SUITE_P(Cases, InfiniteLineClipping,
                         testing::Values(ClipCase{"OwnSmallerRegion", wxRect(200, 150, 400, 300),
                                                  wxRect(0, 0, 800, 600), 150, 649},
                                         ClipCase{"OwnRegionBeyondTheWindow", wxRect(0, 0, 800, 600),
                                                  wxRect(0, 0, 100, 600), -50, 849},
                                         ClipCase{"NoOwnRegion", wxRect(), wxRect(100, 0, 300, 600), 100,
                                                  399}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LineImages, ALineOutsideTheViewRecordsNothing)
{
    const tqItemPtr line =
        Tool("Add Line",
             [&] { return document->AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-1e6)), {}); });
    ASSERT_TRUE(line);
    tqLineInfiniteImage image(2);
    EXPECT_TRUE(DrawAlone(image, line).GetTargetBounds(1).IsEmpty());
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}

// Keeps the orientation of every call.
class RecordingLabelPainter : public tqAxisLabelPainter
{
public:
    void DrawAxisLabels(wxDC* dc, const tqDisplayProperties&, int orientation) override
    {
        EXPECT_NE(dc, nullptr);
        orientations.push_back(orientation);
    }
    std::vector<int> orientations;
};

struct AxisCase
{
    const char* what;
    bool horizontal;
    int orientation;
};

class AxisLabels : public LineImages, public testing::WithParamInterface<AxisCase>
{
};

TEST_P(AxisLabels, AreAskedOfThePainterWithTheAxisOrientation)
{
    const AxisCase& c = GetParam();
    tqItemPtr axis;
    {
        tqDocUndo step(document.Get(), "Axes");
        axis = (c.horizontal ? document->EnsureHorizontalAxis() : document->EnsureVerticalAxis()).lock();
    }
    ASSERT_TRUE(axis);
    tqLineAxisImage image(2);
    RecordingLabelPainter painter;
    image.SetLabelPainter(&painter);
    const bzShapeSet shapes = DrawAlone(image, axis);

    EXPECT_EQ(painter.orientations, std::vector<int>{c.orientation});
    EXPECT_EQ(ShapeKinds(shapes, 0).front(), "Segment");
    const wxRect drawn = shapes.GetTargetShapes(0)->GetShape(0)->GetBounds();
    EXPECT_GE(c.horizontal ? drawn.width : drawn.height, c.horizontal ? Width : Height);
}

INSTANTIATE_TEST_SUITE_P(Cases, AxisLabels,
                         testing::Values(AxisCase{"XAxis", true, 1}, AxisCase{"YAxis", false, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LineImages, AnAxisWithoutPainterDrawsItsLineOnly)
{
    tqItemPtr axis;
    {
        tqDocUndo step(document.Get(), "Axes");
        axis = document->EnsureHorizontalAxis().lock();
    }
    ASSERT_TRUE(axis);
    tqLineAxisImage image(2);
    EXPECT_EQ(ShapeKinds(DrawAlone(image, axis), 0), std::vector<std::string>{"Segment"});
}

// The segment from (0, 0) to (4, 0).
class Segments : public LineImages
{
protected:
    void SetUp() override
    {
        LineImages::SetUp();
        segment = Segment(Point(0, 0), Point(4, 0));
        ASSERT_TRUE(segment);
        first = zoom.ModelToDevice(s_point(0, 0));
        second = zoom.ModelToDevice(s_point(4, 0));
    }

    void SetArrows(int placement)
    {
        tqDisplayProperties props = segment->GetDisplayProperties();
        props.SetArrowPlacement(placement);
        segment->SetDisplayProperties(props);
    }

    // The bounds of the filled heads recorded under sub-part 1.
    std::vector<wxRect> Heads(const bzShapeSet& shapes) const
    {
        std::vector<wxRect> heads;
        const std::vector<std::string> kinds = ShapeKinds(shapes, 1);
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == "SolidPolygon")
                heads.push_back(ShapeBounds(shapes, 1, i));
        return heads;
    }

    tqLineSegmentImage image{2};
    tqItemPtr segment;
    s_point first{0, 0};
    s_point second{0, 0};
};

TEST_F(Segments, PlacementFourDrawsAHeadAtEachEndPointingOutward)
{
    SetArrows(4);
    const bzShapeSet shapes = DrawAlone(image, segment);
    const std::vector<wxRect> heads = Heads(shapes);
    ASSERT_EQ(heads.size(), 2u);
    const int unit = GetItemCharWidth(&Dc(), &zoom, segment.get());
    ASSERT_GT(unit, 2);
    for (const wxRect& head : heads)
    {
        EXPECT_NEAR(head.width, 3.2 * unit, 1.5);
        EXPECT_NEAR(head.height, 1.6 * unit, 1.5);
    }
    // The tips stand on the ends.
    EXPECT_NEAR(heads[0].GetLeft(), first.x.Value(), 1);
    EXPECT_NEAR(heads[1].GetRight(), second.x.Value(), 1);
}

TEST_F(Segments, PlacementThreeDrawsOneHeadOnTheMidpointPointingToTheSecondEnd)
{
    SetArrows(3);
    const bzShapeSet shapes = DrawAlone(image, segment);
    const std::vector<wxRect> heads = Heads(shapes);
    ASSERT_EQ(heads.size(), 1u);
    const double middle = (first.x.Value() + second.x.Value()) / 2;
    EXPECT_NEAR(heads[0].x + heads[0].width / 2.0, middle, 1.5);
    // Wide at its base on the first end's side, narrow at its tip.
    const int y = static_cast<int>(std::lround(first.y.Value()));
    const int corner = heads[0].height / 2 - 1;
    EXPECT_TRUE(canvas.HasInkAt(heads[0].GetLeft() + 1, y - corner));
    EXPECT_FALSE(canvas.HasInkAt(heads[0].GetRight() - 1, y - corner));
}

struct PlacementCase
{
    int placement;
    size_t heads;
};

class ArrowPlacements : public Segments, public testing::WithParamInterface<PlacementCase>
{
};

TEST_P(ArrowPlacements, DrawTheirNumberOfHeads)
{
    SetArrows(GetParam().placement);
    EXPECT_EQ(Heads(DrawAlone(image, segment)).size(), GetParam().heads);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrowPlacements,
                         testing::Values(PlacementCase{0, 0}, PlacementCase{1, 1}, PlacementCase{2, 1},
                                         PlacementCase{3, 1}, PlacementCase{4, 2}));

struct PriorityCase
{
    const char* what;
    // The pick centre's distance from the midpoint along the segment.
    int along;
    int priority;
};

class SegmentPickPriority : public Segments, public testing::WithParamInterface<PriorityCase>
{
};

TEST_P(SegmentPickPriority, IsThreeWithinSixPixelsOfTheMidpoint)
{
    const wxPoint a = zoom.ModelToDevicePixel(s_point(0, 0));
    const wxPoint b = zoom.ModelToDevicePixel(s_point(4, 0));
    ASSERT_GT(b.x - a.x, 40) << "the segment reaches beyond the near zone";
    const wxPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
    // A rectangle 6 wide whose centre pixel lies along pixels from it.
    const wxRect pick(middle.x + GetParam().along - 2, middle.y - 2, 6, 6);
    EXPECT_EQ(image.GetPickPriority(segment.get(), &zoom, &pick), GetParam().priority);
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentPickPriority,
                         testing::Values(PriorityCase{"AtTheMidpoint", 0, 3}, PriorityCase{"SixRight", 6, 3},
                                         PriorityCase{"SixLeft", -6, 3}, PriorityCase{"SevenRight", 7, 6},
                                         PriorityCase{"FarAlong", 20, 6}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
