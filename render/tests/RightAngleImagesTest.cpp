#include "document/items/tqRelationItems.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/MarkupSwitch.h"
#include "render/images/relations/tqPerpendicularImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace
{
class RightAngles : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }
    void TearDown() override { SetMarkupShown(false); }

public:
    // The figure builders the table's cases call.
    tqItemPtr Line(double a, double b, double c)
    {
        return Tool("Add Line", [&] { return document->AddLineInfinite(s_line(a, b, c), {}); });
    }
    tqItemPtr Seg(double x1, double y1, double x2, double y2)
    {
        return Segment(Point(x1, y1), Point(x2, y2));
    }
    tqItemPtr Constraint(const tqItemPtr& a, const tqItemPtr& b)
    {
        return Tool("Add Perpendicular", [&] { return document->AddPerpendicularConstraint(a, b); });
    }
    tqItemPtr Annotation(const tqItemPtr& a, const tqItemPtr& b)
    {
        return Tool("Add Perpendicular Mark", [&] { return document->AddPerpendicularAnnotation(a, b); });
    }

protected:
    // The symbol's side in model units: two character units.
    double Size(const tqItemPtr& item)
    {
        return zoom.PixelsToModelLength(2 * GetItemCharWidth(&Dc(), &zoom, item.get())).Value();
    }
    wxPoint Pixel(double x, double y) { return zoom.ModelToDevicePixel(s_point(ZRReal(x), ZRReal(y))); }
};

// One figure: the item, the corner, where B lies from the corner in symbol
// sides, the extensions drawn and the quadrant the item holds afterwards.
struct RightAngleCase
{
    const char* what;
    std::function<tqItemPtr(RightAngles&)> build;
    bool drawn;
    double cornerX;
    double cornerY;
    double bAlong1;
    double bAlong2;
    // The unit directions of the symbol's sides along line 1 and line 2.
    s_vector side1;
    s_vector side2;
    // The far ends of the extensions from the corner.
    std::vector<std::pair<double, double>> extensions;
    uint16_t placement;
};

class RightAngleFigures : public RightAngles, public testing::WithParamInterface<RightAngleCase>
{
};

TEST_P(RightAngleFigures, PlaceTheSymbolAndItsExtensions)
{
    const RightAngleCase& c = GetParam();
    const tqItemPtr item = c.build(*this);
    ASSERT_TRUE(item);
    RecordItems();
    const bzShapeSet shapes = ShapesOf(item);
    const std::vector<std::string> kinds = ShapeKinds(shapes, 0);
    if (!c.drawn)
    {
        EXPECT_TRUE(kinds.empty());
        return;
    }
    ASSERT_EQ(kinds, std::vector<std::string>(2 + c.extensions.size(), "Segment"));
    const double d = Size(item);
    const auto at = [&](double along1, double along2)
    {
        return Pixel(c.cornerX + d * (along1 * c.side1.x.Value() + along2 * c.side2.x.Value()),
                     c.cornerY + d * (along1 * c.side1.y.Value() + along2 * c.side2.y.Value()));
    };
    // a-b, then b-c: the sides away from the corner.
    const wxRect ab = ShapeBounds(shapes, 0, 0);
    const wxRect bc = ShapeBounds(shapes, 0, 1);
    const wxRect expectedAB = wxRect(at(1, 0), at(1, 1));
    const wxRect expectedBC = wxRect(at(1, 1), at(0, 1));
    EXPECT_NEAR(ab.x, expectedAB.x, 1);
    EXPECT_NEAR(ab.y, expectedAB.y, 1);
    EXPECT_NEAR(ab.GetRight(), expectedAB.GetRight(), 1);
    EXPECT_NEAR(ab.GetBottom(), expectedAB.GetBottom(), 1);
    EXPECT_NEAR(bc.x, expectedBC.x, 1);
    EXPECT_NEAR(bc.y, expectedBC.y, 1);
    EXPECT_NEAR(bc.GetRight(), expectedBC.GetRight(), 1);
    EXPECT_NEAR(bc.GetBottom(), expectedBC.GetBottom(), 1);
    for (size_t i = 0; i < c.extensions.size(); ++i)
    {
        const wxRect expected(Pixel(c.cornerX, c.cornerY),
                              Pixel(c.extensions[i].first, c.extensions[i].second));
        const wxRect drawn = ShapeBounds(shapes, 0, 2 + i);
        EXPECT_NEAR(drawn.x, expected.x, 1) << "extension " << i;
        EXPECT_NEAR(drawn.y, expected.y, 1) << "extension " << i;
        EXPECT_NEAR(drawn.GetRight(), expected.GetRight(), 1) << "extension " << i;
        EXPECT_NEAR(drawn.GetBottom(), expected.GetBottom(), 1) << "extension " << i;
    }
    EXPECT_EQ(dynamic_cast<tqPerpendicular&>(*item).GetPlacement(), c.placement);
}

const double Cos60 = 0.5;
const double Sin60 = std::sqrt(3.0) / 2;

INSTANTIATE_TEST_SUITE_P(
    Figures, RightAngleFigures,
    testing::Values(
        // y = 0 runs along +x, x = 0 along -y.
        RightAngleCase{"TwoInfiniteLinesUseTheNewItemsQuadrant",
                       [](RightAngles& t) { return t.Constraint(t.Line(0, 1, 0), t.Line(1, 0, 0)); },
                       true,
                       0,
                       0,
                       1,
                       1,
                       s_vector(1, 0),
                       s_vector(0, -1),
                       {},
                       0x0101},
        RightAngleCase{"ASegmentShortOfTheCornerGetsTheSymbolOnItsSideAndAnExtension",
                       [](RightAngles& t) { return t.Constraint(t.Line(0, 1, 0), t.Seg(0, 2, 0, 6)); },
                       true,
                       0,
                       0,
                       1,
                       1,
                       s_vector(1, 0),
                       s_vector(0, 1),
                       {{0, 2}},
                       0x0101},
        RightAngleCase{"AFarEndTooNearTheCornerMovesTheSymbolToTheRoomiestQuadrant",
                       [](RightAngles& t) { return t.Constraint(t.Line(0, 1, 0), t.Seg(0, -5, 0, 0.1)); },
                       true,
                       0,
                       0,
                       1,
                       1,
                       s_vector(-1, 0),
                       s_vector(0, -1),
                       {},
                       0x0000},
        RightAngleCase{"SegmentsMeetingInTheirExtensionsGetTwo",
                       [](RightAngles& t) { return t.Constraint(t.Seg(2, 0, 6, 0), t.Seg(0, 2, 0, 6)); },
                       true,
                       0,
                       0,
                       1,
                       1,
                       s_vector(1, 0),
                       s_vector(0, 1),
                       {{2, 0}, {0, 2}},
                       0x0101},
        RightAngleCase{"AnAnnotationAt60DegreesIsAParallelogram",
                       [](RightAngles& t) { return t.Annotation(t.Line(0, 1, 0), t.Line(-Sin60, Cos60, 0)); },
                       true,
                       0,
                       0,
                       1,
                       1,
                       s_vector(1, 0),
                       s_vector(Cos60, Sin60),
                       {},
                       0x0101},
        RightAngleCase{"ParallelLinesDrawNothing",
                       [](RightAngles& t) { return t.Annotation(t.Line(0, 1, 0), t.Line(0, 1, -3)); },
                       false,
                       0,
                       0,
                       0,
                       0,
                       s_vector(0, 0),
                       s_vector(0, 0),
                       {},
                       0x0101}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RightAngles, ExtensionsAreLongDashedUnlessTheItemHasALineStyleOfItsOwn)
{
    const tqItemPtr item = Constraint(Seg(12, 0, 20, 0), Seg(0, 2, 0, 6));
    ASSERT_TRUE(item);
    // Along the extension on y = 0 from the corner to (12, 0).
    const auto inkedPixels = [&]
    {
        canvas.Wipe();
        DrawItems();
        const wxImage image = canvas.Snapshot();
        const wxPoint from = Pixel(2, 0);
        const wxPoint to = Pixel(11, 0);
        int inked = 0;
        for (int x = from.x; x <= to.x; ++x)
            inked += RenderTestCanvas::IsInk(image, x, from.y) ? 1 : 0;
        return std::pair{inked, to.x - from.x + 1};
    };
    const auto [dashed, length] = inkedPixels();
    EXPECT_GT(dashed, length / 3);
    EXPECT_LT(dashed, length - 4) << "gaps between the dashes";
    tqDisplayProperties props = item->GetDisplayProperties();
    props.SetLineStyle(wxPENSTYLE_DOT);
    item->SetDisplayProperties(props);
    const int dotted = inkedPixels().first;
    EXPECT_LT(dotted + 5, dashed) << "dots leave more white than long dashes";
    EXPECT_GT(dotted, length / 4);
}

TEST_F(RightAngles, TheIconStandsAtBOnlyWhileMarkupIsShown)
{
    const tqItemPtr item = Constraint(Line(0, 1, 0), Line(1, 0, 0));
    RecordItems();
    EXPECT_EQ(ShapeKinds(ShapesOf(item), 0).size(), 2u);
    SetMarkupShown(true);
    RecordItems();
    const bzShapeSet shapes = ShapesOf(item);
    ASSERT_EQ(ShapeKinds(shapes, 0).size(), 3u);
    const double d = Size(item);
    EXPECT_EQ(ShapeBounds(shapes, 0, 2).GetTopLeft(), Pixel(d, -d));
}
} // namespace

namespace
{
TEST_F(RightAngles, MovingTheSymbolToAnotherQuadrantIsNoEdit)
{
    const tqItemPtr item = Constraint(Line(0, 1, 0), Seg(0, -5, 0, 0.1));
    ASSERT_TRUE(item);
    const size_t entries = Entries().size();
    document->Modify(false);
    RecordItems();
    EXPECT_EQ(dynamic_cast<tqPerpendicular&>(*item).GetPlacement(), 0x0000);
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_FALSE(document->IsModified());
    // Stored, it now has room and is kept.
    RecordItems();
    EXPECT_EQ(dynamic_cast<tqPerpendicular&>(*item).GetPlacement(), 0x0000);
}
} // namespace

namespace
{
TEST_F(RightAngles, ATangencyStandsTheSymbolAtTheContactTowardsTheCentreWithTwoGuides)
{
    const tqItemPtr centre = Point(0, 4);
    const tqItemPtr rim = Point(0, 8);
    const tqItemPtr circle = Tool("Circle", [&] { return document->AddCircle(centre, rim); });
    const tqItemPtr line = Line(0, 1, 0);
    const tqItemPtr tangency =
        Tool("Tangent", [&] { return document->AddTangency(line, circle, tqItemWeakPtr()); });
    ASSERT_TRUE(tangency);
    RecordItems();
    const bzShapeSet shapes = ShapesOf(tangency);
    ASSERT_EQ(ShapeKinds(shapes, 0), std::vector<std::string>(4, "Segment"));
    const double d = Size(tangency);
    // The symbol on the centre's side of the tangent, from the contact.
    wxRect symbol = ShapeBounds(shapes, 0, 0);
    symbol.Union(ShapeBounds(shapes, 0, 1));
    // The bounds take in the pen: half the height of the level guide.
    const int pad = (ShapeBounds(shapes, 0, 3).height - 1) / 2;
    EXPECT_NEAR(symbol.GetBottom() - pad, Pixel(0, 0).y, 1);
    EXPECT_NEAR(symbol.GetTop() + pad, Pixel(0, d).y, 1);
    EXPECT_NEAR(symbol.GetLeft() + pad, Pixel(-d, 0).x, 1);
    EXPECT_NEAR(symbol.GetRight() - pad, Pixel(0, 0).x, 1);
    // From the centre to the contact, and the tangent as long, about it.
    const wxRect normal = ShapeBounds(shapes, 0, 2);
    EXPECT_NEAR(normal.GetTop() + pad, Pixel(0, 4).y, 1);
    EXPECT_NEAR(normal.GetBottom() - pad, Pixel(0, 0).y, 1);
    const wxRect tangent = ShapeBounds(shapes, 0, 3);
    EXPECT_NEAR(tangent.GetLeft() + pad, Pixel(-2, 0).x, 1);
    EXPECT_NEAR(tangent.GetRight() - pad, Pixel(2, 0).x, 1);
}
} // namespace
