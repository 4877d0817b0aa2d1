#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "document/tests/ResultTestSupport.h"
#include "document/items/EngineObjectQueries.h"
#include "geometry/solver/gngon.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/polygons/tqPolygonImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class PolygonImages : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    // The quadrilateral (-4, -2), (2, -2), (2, 3), (-4, 3), filled in red at
    // the transparency.
    tqItemPtr Quadrilateral(int transparency)
    {
        std::vector<RefCountPtr> corners;
        for (const auto& [x, y] : {std::pair{-4, -2}, std::pair{2, -2}, std::pair{2, 3}, std::pair{-4, 3}})
            corners.push_back(Point(x, y)->GetEngineObject());
        const tqItemPtr polygon =
            Tool("Add Polygon", [&] { return document->AddPolygonFromPoints(corners, {}); });
        if (polygon)
        {
            tqDisplayProperties props = polygon->GetDisplayProperties();
            props.SetFillStyle(wxBRUSHSTYLE_SOLID);
            props.SetFillColour(*wxRED);
            props.SetTransparency(transparency);
            polygon->SetDisplayProperties(props);
        }
        return polygon;
    }

    std::shared_ptr<tqNgon> Hexagon()
    {
        const tqItemPtr centre = Point(5, 0);
        const tqItemPtr vertex = Point(7, 0);
        return std::static_pointer_cast<tqNgon>(
            Tool("Add N-gon", [&] { return document->AddNgon(centre, vertex, SymScalar(6), {}); }));
    }

    wxColour PixelAt(const wxImage& image, const s_point& model) const
    {
        const wxPoint at = zoom.ModelToDevicePixel(model);
        return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
    }
};

// The fill blends red over the white canvas at the polygon's transparency,
// the outline is stroked with the scaled pen; everything under sub-part 1.
TEST_F(PolygonImages, APolygonBlendsItsFillAndStrokesItsOutline)
{
    const tqItemPtr polygon = Quadrilateral(50);
    ASSERT_TRUE(polygon);
    DrawItems();
    EXPECT_EQ(SubPartsOf(polygon), std::set<int>{1});
    EXPECT_EQ(ShapeKinds(ShapesOf(polygon), 1), std::vector<std::string>{"SolidPolygon"});
    const wxImage image = canvas.Snapshot();
    const wxColour inside = PixelAt(image, s_point(ZRReal(-1), ZRReal(0.5)));
    EXPECT_EQ(inside.Red(), 255);
    EXPECT_NEAR(inside.Green(), 255 - 127, 3);
    EXPECT_NEAR(inside.Blue(), 255 - 127, 3);
    const wxPoint edge = zoom.ModelToDevicePixel(s_point(ZRReal(-1), ZRReal(-2)));
    EXPECT_TRUE(RenderTestCanvas::InkNear(image, edge.x, edge.y));
    const std::shared_ptr<tqItemTarget> target =
        Pick(zoom.ModelToDevicePixel(s_point(ZRReal(-1), ZRReal(0.5))));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetItem().lock(), polygon);
}

// The hexagon's fill and its label and mark, each under its own sub-part;
// the label's target edits the count.
TEST_F(PolygonImages, AnNgonDrawsItsFillLabelAndMarkAsThreeParts)
{
    const auto hexagon = Hexagon();
    ASSERT_TRUE(hexagon);
    DrawItems();
    EXPECT_EQ(SubPartsOf(hexagon), (std::set<int>{1, 2, 3}));
    // The fill runs through the six vertices, no more.
    EXPECT_EQ(PolygonPointCount(ShapesOf(hexagon), 1, 0), 6u);
    const wxRect label = RecordedBounds(hexagon, 2);
    const std::shared_ptr<tqItemTarget> target =
        Pick(wxPoint(label.x + label.width / 2, label.y + label.height / 2), 0);
    const auto collectionTarget = std::dynamic_pointer_cast<tqPolyLineCollectionItemTarget>(target);
    ASSERT_TRUE(collectionTarget);
    EXPECT_EQ(collectionTarget->GetSubPart(), 2);
    const std::shared_ptr<tqEditRequest> request = collectionTarget->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
    EXPECT_EQ(request->text, "6");
}

// Selecting the label highlights the label alone.
TEST_F(PolygonImages, SelectingTheLabelHighlightsOnlyTheLabel)
{
    const auto hexagon = Hexagon();
    ASSERT_TRUE(hexagon);
    DrawItems();
    tqItemImage* image = ImageOf(hexagon);
    image->CreateTarget(hexagon, nullptr, 2)->SetSelected(true);
    for (const int subPart : {1, 2, 3})
    {
        int width = 0;
        wxColour colour;
        const bool highlighted = image->GetHighlightStyle(hexagon, subPart, &width, &colour);
        const wxColour selection = tqDisplayProperties().GetLineColour(DC_SELECTION);
        const bool selected = highlighted && colour.GetRGB() == selection.GetRGB();
        EXPECT_EQ(selected, subPart == 2) << subPart;
    }
}

TEST_F(PolygonImages, AValueOfOneOrLessDrawsNoLabelOrMark)
{
    const auto hexagon = Hexagon();
    ASSERT_TRUE(hexagon);
    hexagon->SetCountConstraint(hexagon->GetCountConstraint(), SymScalar(1));
    DrawItems();
    EXPECT_EQ(SubPartsOf(hexagon).count(2), 0u);
    EXPECT_EQ(SubPartsOf(hexagon).count(3), 0u);
}

// An n-gon whose engine object keeps fewer than three vertex points has
// no fill, but its label and mark; from three on the fill runs through
// exactly the vertices there are.
struct VertexCountCase
{
    int32_t vertices;
    std::set<int> subParts;
};

class NgonVertexCounts : public PolygonImages, public testing::WithParamInterface<VertexCountCase>
{
};

TEST_P(NgonVertexCounts, FillOnlyFromThreeVertices)
{
    const auto hexagon = Hexagon();
    ASSERT_TRUE(hexagon);
    auto* engine = dynamic_cast<gngon*>(gobject_ptr_object(hexagon->GetEngineObject()));
    ASSERT_NE(engine, nullptr);
    engine->set_sides(GetParam().vertices);
    DrawItems();
    EXPECT_EQ(SubPartsOf(hexagon), GetParam().subParts) << GetParam().vertices;
    if (GetParam().subParts.count(1) != 0)
    {
        EXPECT_EQ(PolygonPointCount(ShapesOf(hexagon), 1, 0), size_t(GetParam().vertices));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NgonVertexCounts,
                         testing::Values(VertexCountCase{0, {2, 3}}, VertexCountCase{1, {2, 3}},
                                         VertexCountCase{2, {2, 3}}, VertexCountCase{3, {1, 2, 3}}));

struct CountCase
{
    const wchar_t* typed;
    bool accepted;
};

class CountValidation : public testing::TestWithParam<CountCase>
{
protected:
    tqNgonImage ngons{2};
    tqCurveApproximationImage approximations{2};
};

// N-gons and curve approximations take whole counts from 3 to 100; a
// fraction is refused by the range check before any other.
TEST_P(CountValidation, AcceptsWholeCountsFromThreeToOneHundred)
{
    const SymExpression typed = Parsed(GetParam().typed);
    EXPECT_EQ(tqPolyLineCollectionImage::CountRefusal(typed),
              GetParam().accepted ? wxString()
                                  : wxString("Input must be an integer value in the range 3 to 100"));
    for (tqItemImage* image : std::initializer_list<tqItemImage*>{&ngons, &approximations})
        EXPECT_EQ(image->ValidateValue(nullptr, tqItemWeakPtr(), typed, false), GetParam().accepted ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountValidation,
                         testing::Values(CountCase{L"2", false}, CountCase{L"3", true},
                                         CountCase{L"100", true}, CountCase{L"101", false},
                                         CountCase{L"7/2", false}));
} // namespace
