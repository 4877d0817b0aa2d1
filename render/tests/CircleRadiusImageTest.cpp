#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/quantities/tqCircleRadiusImages.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
// A circle about the origin through (6, 0) and its radius measure.
class RadiusImages : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        circle = Tool("Add Circle", [&] { return document->AddCircle(Point(0, 0), Point(6, 0)); });
        ASSERT_TRUE(circle);
        measure = Tool("Add Radius",
                       [&] { return document->AddCircleRadiusMeasure(circle, 1, nullptr, nullptr, false); });
        ASSERT_TRUE(measure);
    }

    void PlaceLabel(const tqItemPtr& item, double x, double y)
    {
        dynamic_cast<tqAttachedItem&>(*item).SetAttachPoint(s_point(ZRReal(x), ZRReal(y)), 0);
    }

    int Unit(const tqItemPtr& item) { return GetItemCharWidth(&Dc(), &zoom, item.get()); }

    static std::vector<wxRect> Heads(const bzShapeSet& shapes)
    {
        std::vector<wxRect> heads;
        const std::vector<std::string> kinds = ShapeKinds(shapes, 0);
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == "SolidPolygon")
                heads.push_back(ShapeBounds(shapes, 0, i));
        return heads;
    }

    static size_t Segments(const bzShapeSet& shapes)
    {
        const std::vector<std::string> kinds = ShapeKinds(shapes, 0);
        return static_cast<size_t>(std::count(kinds.begin(), kinds.end(), "Segment"));
    }

    tqItemPtr circle;
    tqItemPtr measure;
    tqCircleRadiusMeasureImage image{2};
};

struct RadiusLayoutCase
{
    const char* what;
    // The label's direction from the centre and its distance in radii.
    double degrees;
    double distance;
    bool through;
};

class RadiusLayouts : public RadiusImages, public testing::WithParamInterface<RadiusLayoutCase>
{
};

TEST_P(RadiusLayouts, PointTheArrowheadAtTheRimOnTheLabelsSide)
{
    const RadiusLayoutCase& c = GetParam();
    const double angle = c.degrees * M_PI / 180;
    PlaceLabel(measure, 6 * c.distance * std::cos(angle), 6 * c.distance * std::sin(angle));
    const bzShapeSet shapes = DrawAlone(image, measure);
    const std::vector<wxRect> heads = Heads(shapes);
    ASSERT_EQ(heads.size(), 1u);
    // Through the label the radius is broken in two; a leader is one line.
    EXPECT_EQ(Segments(shapes), c.through ? 2u : 1u);
    const s_point centre = zoom.ModelToDevice(s_point(0, 0));
    const s_point rim = zoom.ModelToDevice(s_point(ZRReal(6 * std::cos(angle)), ZRReal(6 * std::sin(angle))));
    const wxRect& head = heads[0];
    EXPECT_TRUE(
        wxRect(head).Inflate(1, 1).Contains(wxPoint(std::lround(rim.x.Value()), std::lround(rim.y.Value()))));
    // The head stands inside the circle pointing out at the rim, or
    // outside it pointing in.
    const double radius = s_point_distance(centre, rim).Value();
    const double middle = std::hypot(head.x + head.width / 2.0 - centre.x.Value(),
                                     head.y + head.height / 2.0 - centre.y.Value());
    EXPECT_EQ(middle < radius, c.through);
    const int length = static_cast<int>(2.5 * Unit(measure));
    EXPECT_NEAR(std::max(head.width, head.height), length, 2.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, RadiusLayouts,
                         testing::Values(RadiusLayoutCase{"Inside", 30, 0.4, true},
                                         RadiusLayoutCase{"InsideNearTheRim", 120, 0.97, false},
                                         RadiusLayoutCase{"Outside", 200, 1.6, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RadiusImages, TheArrowheadFollowsTheFontNotTheLineWidth)
{
    PlaceLabel(measure, 9, 0);
    tqDisplayProperties props = measure->GetDisplayProperties();
    props.SetLineWidth(6);
    measure->SetDisplayProperties(props);
    const std::vector<wxRect> heads = Heads(DrawAlone(image, measure));
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(std::max(heads[0].width, heads[0].height), static_cast<int>(2.5 * Unit(measure)), 2.5);
}

TEST_F(RadiusImages, WithTheSymbolHiddenOnlyTheTextIsRecorded)
{
    tqDisplayProperties props = measure->GetDisplayProperties();
    props.SetHideSymbol(true);
    measure->SetDisplayProperties(props);
    const bzShapeSet shapes = DrawAlone(image, measure);
    EXPECT_FALSE(shapes.GetTargetBounds(1).IsEmpty());
    EXPECT_TRUE(shapes.GetTargetBounds(0).IsEmpty());
}

TEST_F(RadiusImages, AnAnnotationWithoutAFormulaDrawsNoText)
{
    const tqItemPtr annotation =
        Tool("Add Radius",
             [&]
             {
                 return document->AddCircleRadiusAnnotation(
                     Tool("Add Circle", [&] { return document->AddCircle(Point(0, 8), Point(3, 8)); }),
                     RefCountPtr());
             });
    ASSERT_TRUE(annotation);
    tqCircleRadiusAnnotationImage annotations(2);
    DrawAttributes attributes = MakeTextStyle(annotation.get(), &zoom);
    EXPECT_TRUE(annotations.DrawValueText(&Dc(), &zoom, annotation, attributes).IsEmpty());
    EXPECT_TRUE(DrawAlone(annotations, annotation).GetTargetBounds(1).IsEmpty());
}

TEST_F(RadiusImages, TheTextsEditTheValueTheFormulaOrTheOutputName)
{
    // A circle takes one radius item, whatever its role.
    const tqItemPtr second =
        Tool("Add Circle", [&] { return document->AddCircle(Point(0, 8), Point(3, 8)); });
    const tqItemPtr third =
        Tool("Add Circle", [&] { return document->AddCircle(Point(0, -8), Point(3, -8)); });
    const tqItemPtr constraint = Tool("Add Radius",
                                      [&] {
                                          return document->AddCircleRadiusConstraint(
                                              second, tqValueObjectPtr(SymExpression(SymScalar(3)), 0));
                                      });
    const tqItemPtr annotation = Tool("Add Radius",
                                      [&] {
                                          return document->AddCircleRadiusAnnotation(
                                              third, Parsed(L"r").Object()->BuildLayout(LayoutOptions{}));
                                      });
    ASSERT_TRUE(constraint && annotation);
    tqCircleRadiusConstraintImage constraints(2);
    tqCircleRadiusAnnotationImage annotations(2);
    const wxRect bounds(1, 2, 30, 10);
    const struct
    {
        tqItemImage& image;
        tqItemPtr item;
        int kind;
        wxString text;
    } cases[] = {{constraints, constraint, tqEditRequest::Symbolic, "3"},
                 {annotations, annotation, tqEditRequest::Annotation, "r"},
                 {image, measure, tqEditRequest::OutputName, ""}};
    for (const auto& c : cases)
        for (const int subPart : {0, 1})
        {
            const std::shared_ptr<tqItemTarget> target = c.image.CreateTarget(c.item, &bounds, subPart);
            ASSERT_TRUE(target);
            EXPECT_EQ(target->GetSubPart(), -1);
            const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
            ASSERT_TRUE(request);
            EXPECT_EQ(request->GetKind(), c.kind);
            EXPECT_EQ(request->text, c.text);
            EXPECT_EQ(request->angleValue, 0);
        }
}

struct TypedRadiusCase
{
    const char* what;
    const wchar_t* typed;
    int answer;
    const char* message;
};

class TypedRadii : public RadiusImages, public testing::WithParamInterface<TypedRadiusCase>
{
};

TEST_P(TypedRadii, AreCheckedBeforeTheyApply)
{
    const TypedRadiusCase& c = GetParam();
    const tqItemPtr other = Tool("Add Circle", [&] { return document->AddCircle(Point(0, 8), Point(3, 8)); });
    const tqItemPtr constraint = Tool("Add Radius",
                                      [&] {
                                          return document->AddCircleRadiusConstraint(
                                              other, tqValueObjectPtr(SymExpression(SymScalar(3)), 0));
                                      });
    ASSERT_TRUE(constraint);
    tqCircleRadiusConstraintImage constraints(2);
    const CheckedValue checked = CheckTypedValue(constraints, document.Get(), constraint, c.typed);
    EXPECT_EQ(checked.answer, c.answer);
    EXPECT_EQ(checked.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedRadii,
    testing::Values(TypedRadiusCase{"Number", L"5", 0, ""},
                    TypedRadiusCase{"Zero", L"0", 2, "Input must be between 0.000001 and 1.0e+07."},
                    TypedRadiusCase{"Negative", L"-5", 2, "Input must be a positive value."},
                    TypedRadiusCase{"Equation", L"x = 1", 2, "Input cannot be an equation."}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
