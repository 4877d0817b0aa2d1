#include "document/items/tqRelationItems.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/lines/tqIncidenceImage.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>
#include <wx/font.h>

namespace
{
class IncidenceImages : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    // The incidence of the point (x, y) on the line a x + b y + c = 0.
    tqItemPtr PointOnLine(double x, double y, double a, double b, double c)
    {
        const tqItemPtr point = Point(x, y);
        const tqItemPtr line =
            Tool("Add Line",
                 [&] { return document->AddLineInfinite(s_line(ZRReal(a), ZRReal(b), ZRReal(c)), {}); });
        return Tool("Add Incidence", [&] { return document->AddIncidence(point, line); });
    }

    static void SetFontSize(const tqItemPtr& item, int points)
    {
        tqDisplayProperties props = item->GetDisplayProperties();
        props.SetTextFont(wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS)));
        item->SetDisplayProperties(props);
    }

    tqIncidenceImage image{2};
};

struct SymbolCase
{
    const char* what;
    int fontSize;
    bool verticalTangent;
};

class IncidenceSymbols : public IncidenceImages, public testing::WithParamInterface<SymbolCase>
{
};

TEST_P(IncidenceSymbols, AreSixCharactersAlongTheTangentAndThreeAcross)
{
    const SymbolCase& c = GetParam();
    const tqItemPtr incidence = c.verticalTangent ? PointOnLine(0, 1, 1, 0, 0) : PointOnLine(1, 0, 0, 1, 0);
    ASSERT_TRUE(incidence);
    SetFontSize(incidence, c.fontSize);
    const bzShapeSet shapes = DrawAlone(image, incidence);

    EXPECT_EQ(ShapeKinds(shapes, 0), std::vector<std::string>(4, "Segment"));
    std::set<int> targets;
    shapes.GetTargets(targets);
    EXPECT_EQ(targets, std::set<int>{0});
    const int unit = GetItemCharWidth(&Dc(), &zoom, incidence.get());
    // Recorded bounds take in the line's thickness: that of a bar seen
    // along the tangent, which it is straight across.
    const wxRect firstBar = ShapeBounds(shapes, 0, 0);
    const int pen = c.verticalTangent ? firstBar.height : firstBar.width;
    EXPECT_LE(pen, 4);
    const wxRect symbol = shapes.GetTargetBounds(0);
    const int along = (c.verticalTangent ? symbol.height : symbol.width) - pen;
    const int across = (c.verticalTangent ? symbol.width : symbol.height) - pen;
    EXPECT_NEAR(along, 6 * unit, 1);
    EXPECT_NEAR(across, 3 * unit, 1);
    // The first two segments are the bars, across the tangent.
    for (size_t bar = 0; bar < 2; ++bar)
    {
        const wxRect bounds = ShapeBounds(shapes, 0, bar);
        EXPECT_NEAR((c.verticalTangent ? bounds.width : bounds.height) - pen, 3 * unit, 1);
        EXPECT_EQ(c.verticalTangent ? bounds.height : bounds.width, pen) << "bar " << bar;
    }
    const wxPoint centre = zoom.ModelToDevicePixel(c.verticalTangent ? s_point(0, 1) : s_point(1, 0));
    EXPECT_NEAR(symbol.x + symbol.width / 2.0, centre.x, 1.5);
    EXPECT_NEAR(symbol.y + symbol.height / 2.0, centre.y, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, IncidenceSymbols,
                         testing::Values(SymbolCase{"HorizontalTangent", 10, false},
                                         SymbolCase{"DoubleFont", 20, false},
                                         SymbolCase{"VerticalTangent", 10, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(IncidenceImages, DoublingTheFontDoublesTheSymbol)
{
    const tqItemPtr incidence = PointOnLine(1, 0, 0, 1, 0);
    ASSERT_TRUE(incidence);
    SetFontSize(incidence, 10);
    const int small = DrawAlone(image, incidence).GetTargetBounds(0).width;
    SetFontSize(incidence, 20);
    const int large = DrawAlone(image, incidence).GetTargetBounds(0).width;
    EXPECT_NEAR(large, 2 * small, 6);
    EXPECT_GT(small, 12);
}

TEST_F(IncidenceImages, AnItemOfAnotherKindDrawsNothing)
{
    const tqItemPtr point = Point(1, 1);
    EXPECT_FALSE(tqIncidenceImage::DeviceSymbol(*point, &zoom, 8).IsValid());
    EXPECT_TRUE(DrawAlone(image, point).GetTargetBounds(0).IsEmpty());
}

} // namespace
