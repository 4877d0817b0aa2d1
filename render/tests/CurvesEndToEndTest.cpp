#include "document/items/tqArc.h"
#include "document/items/tqFunction.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "document/tests/ResultTestSupport.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/polygons/tqPolygonImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
// A circle with a solid fill, an ellipse, an arc on the circle, the graph of
// 1/x, a filled quadrilateral and a regular hexagon, each in its own part of
// the view, built through the document's operations and drawn, picked and
// edited as the view does.
class CurvesEndToEnd : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        circle = Tool("Add Circle", [&] { return document->AddCircle(Point(-6, 4), Point(-4.5, 4)); });
        ellipse = Tool("Add Ellipse",
                       [&] { return document->AddEllipse(Point(4, 4), Point(7, 4), Point(5.5, 5)); });
        arc = Tool("Add Arc",
                   [&] { return document->AddArc(circle, ZRReal(0), ZRReal(std::numbers::pi / 2), {}, {}); });
        const SymScalar x(L"X", ZRReal(0));
        function = document->AddFunction(x, ScalarIn(Parsed(L"1/X")), x, 0, ZRReal(0), ZRReal(0)).lock();
        std::vector<RefCountPtr> corners;
        for (const auto& [cx, cy] : {std::pair{3, -6}, std::pair{7, -6}, std::pair{7, -3}, std::pair{3, -3}})
            corners.push_back(Point(cx, cy)->GetEngineObject());
        polygon = Tool("Add Polygon", [&] { return document->AddPolygonFromPoints(corners, {}); });
        hexagon = Tool("Add N-gon",
                       [&] { return document->AddNgon(Point(-6, -5), Point(-4.5, -5), SymScalar(6), {}); });
        ASSERT_TRUE(circle && ellipse && arc && function && polygon && hexagon);
        Fill(circle, *wxBLUE, 0);
        Fill(polygon, *wxRED, 50);
        DrawItems();
    }

    static void Fill(const tqItemPtr& item, const wxColour& colour, int transparency)
    {
        tqDisplayProperties props = item->GetDisplayProperties();
        props.SetFillStyle(wxBRUSHSTYLE_SOLID);
        props.SetFillColour(colour);
        props.SetTransparency(transparency);
        item->SetDisplayProperties(props);
    }

    wxPoint Pixel(double x, double y) const { return zoom.ModelToDevicePixel(s_point(ZRReal(x), ZRReal(y))); }

    tqItemPtr circle;
    tqItemPtr ellipse;
    tqItemPtr arc;
    tqItemPtr function;
    tqItemPtr polygon;
    tqItemPtr hexagon;
};

TEST_F(CurvesEndToEnd, RecordsEachCurveAsItsShapes)
{
    EXPECT_EQ(ShapeKinds(ShapesOf(circle), 1), std::vector<std::string>{"SolidCircle"});
    EXPECT_EQ(ShapeKinds(ShapesOf(ellipse), 1), std::vector<std::string>{"Polygon"});
    EXPECT_EQ(PolygonPointCount(ShapesOf(ellipse), 1, 0), 180u);
    EXPECT_EQ(ShapeKinds(ShapesOf(arc), 1), std::vector<std::string>{"Arc"});
    EXPECT_EQ(ShapeKinds(ShapesOf(function), 1), std::vector<std::string>(2, "PolyLine"));
    EXPECT_EQ(SubPartsOf(hexagon), (std::set<int>{1, 2, 3}));
}

TEST_F(CurvesEndToEnd, PaintsTheCurvesWhereTheyAre)
{
    const wxImage image = canvas.Snapshot();
    // The circle's interior is in its fill, its rim on the true circle.
    const wxPoint inside = Pixel(-6.5, 3.5);
    EXPECT_EQ(wxColour(image.GetRed(inside.x, inside.y), image.GetGreen(inside.x, inside.y),
                       image.GetBlue(inside.x, inside.y)),
              *wxBLUE);
    const wxPoint rim = Pixel(-6, 2.5);
    EXPECT_TRUE(RenderTestCanvas::InkNear(image, rim.x, rim.y));
    // The polygon blends red at half transparency over white.
    const wxPoint blended = Pixel(5, -4.5);
    EXPECT_EQ(image.GetRed(blended.x, blended.y), 255);
    EXPECT_NEAR(image.GetGreen(blended.x, blended.y), 128, 3);
    // Nothing on the asymptote's column between the branches of 1/x.
    const int column = Pixel(0, 0).x;
    for (int y = Pixel(0, 0.5).y; y <= Pixel(0, -0.5).y; ++y)
        EXPECT_FALSE(RenderTestCanvas::IsInk(image, column, y)) << y;
}

TEST_F(CurvesEndToEnd, PicksAndEditsAsTheViewDoes)
{
    const std::shared_ptr<tqItemTarget> inPolygon = Pick(Pixel(5, -4.5));
    ASSERT_TRUE(inPolygon);
    EXPECT_EQ(inPolygon->GetItem().lock(), polygon);
    const std::shared_ptr<tqItemTarget> onRim = Pick(Pixel(-6, 2.5));
    ASSERT_TRUE(onRim);
    EXPECT_EQ(onRim->GetItem().lock(), circle);
    EXPECT_EQ(onRim->GetPriority(), 10);
    const wxRect label = RecordedBounds(hexagon, 2);
    const auto onLabel = std::dynamic_pointer_cast<tqPolyLineCollectionItemTarget>(
        Pick(wxPoint(label.x + label.width / 2, label.y + label.height / 2), 0));
    ASSERT_TRUE(onLabel);
    EXPECT_EQ(onLabel->GetSubPart(), 2);
    const std::shared_ptr<tqEditRequest> request = onLabel->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
    EXPECT_EQ(request->text, "6");
    EXPECT_NE(ImageOf(hexagon)->ValidateValue(document.Get(), hexagon, Parsed(L"2"), false), 0);
    EXPECT_EQ(tqPolyLineCollectionImage::CountRefusal(Parsed(L"2")),
              "Input must be an integer value in the range 3 to 100");
}
} // namespace
