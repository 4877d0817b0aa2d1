#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/tqPolygon.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/quantities/tqAreaPerimeterImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
struct RegionMeasureCase
{
    const char* what;
    bool area;
    double sizeScale;
};

// The triangle (0, 0), (4, 0), (1, 3) and one measure of it.
class RegionMeasures : public ImageTestStage, public testing::WithParamInterface<RegionMeasureCase>
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        ZoomTo(GetParam().sizeScale);
        std::vector<RefCountPtr> corners;
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4, 0}, std::pair{1, 3}})
            corners.push_back(Point(x, y)->GetEngineObject());
        const tqItemPtr polygon =
            Tool("Add Polygon", [&]() -> tqItemWeakPtr { return document->AddPolygonFromPoints(corners, {}); });
        ASSERT_TRUE(polygon);
        measure = Tool("Add Measure",
                       [&]
                       {
                           return GetParam().area
                                      ? document->AddAreaMeasure(polygon, 1, nullptr, nullptr, false)
                                      : document->AddPerimeterMeasure(polygon, 1, nullptr, nullptr, false);
                       });
        ASSERT_TRUE(measure);
    }

    tqItemPtr measure;
    tqAreaPerimeterMeasureImage image{2};
};

TEST_P(RegionMeasures, ShowAPentagonOfTwoCharacterWidthsLeftOfTheirText)
{
    Dc().Clear();
    const bzShapeSet shapes = DrawAlone(image, measure);
    const wxRect whole = shapes.GetTargetBounds(1);
    ASSERT_FALSE(whole.IsEmpty());
    EXPECT_TRUE(shapes.GetTargetBounds(0).IsEmpty());

    // Where the text alone stands.
    DrawAttributes attributes = MakeTextStyle(measure.get(), &zoom);
    attributes.mode = measure->GetCalculationMode();
    const s_point anchor = zoom.ModelToDevice(dynamic_cast<tqAttachedItem&>(*measure).GetAttachPoint(0));
    const wxRect text = tqResultImage().GetLabelRect(
        &Dc(), dynamic_cast<tqAreaPerimeterMeasure&>(*measure).GetResult(),
        zoom.ModelToDevicePixel(dynamic_cast<tqAttachedItem&>(*measure).GetAttachPoint(0)), attributes,
        image.GetLabelFlags());
    const double side = 2.0 * GetItemCharWidth(&Dc(), &zoom, measure.get());
    // The pentagon's widest corners stand 0.309 sides outside its base.
    const double left = text.x - 1.61803399 * side - 0.309017 * side;
    EXPECT_NEAR(whole.x, left, 2);
    const double right = text.x - 1.61803399 * side + 1.309017 * side;
    EXPECT_LT(right, text.x);

    const wxImage pixels = canvas.Snapshot();
    const int middleX = static_cast<int>(text.x - 1.61803399 * side + side / 2);
    const int middleY = static_cast<int>(anchor.y.Value());
    const int baseY = static_cast<int>(anchor.y.Value() + 1.5383884176 * side / 2);
    const wxColour line = measure->GetDisplayProperties().GetLineColour(4);
    const wxColour inside(pixels.GetRed(middleX, middleY), pixels.GetGreen(middleX, middleY),
                          pixels.GetBlue(middleX, middleY));
    EXPECT_EQ(inside.GetRGB() == line.GetRGB(), GetParam().area);
    EXPECT_EQ(inside.GetRGB() == wxColour(*wxWHITE).GetRGB(), !GetParam().area);
    // The outline is black in both.
    bool black = false;
    for (int dy = -1; dy <= 1; ++dy)
        black =
            black || (pixels.GetRed(middleX, baseY + dy) == 0 && pixels.GetGreen(middleX, baseY + dy) == 0 &&
                      pixels.GetBlue(middleX, baseY + dy) == 0);
    EXPECT_TRUE(black);

    const wxRect bounds(1, 2, 30, 10);
    const std::shared_ptr<tqEditRequest> request =
        image.CreateTarget(measure, &bounds, 1)->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::OutputName);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionMeasures,
                         testing::Values(RegionMeasureCase{"Area", true, 1},
                                         RegionMeasureCase{"Perimeter", false, 1},
                                         RegionMeasureCase{"AreaZoomed", true, 2},
                                         RegionMeasureCase{"PerimeterZoomed", false, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
