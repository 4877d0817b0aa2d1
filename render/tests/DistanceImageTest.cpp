#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "document/items/quantities/tqDistance.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/quantities/tqDistanceImages.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <wx/app.h>

namespace
{
// Points A (0, 0) and B (4, 0) and the distance constraint AB of 4.
class DistanceImages : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        a = Point(0, 0);
        b = Point(4, 0);
        constraint = Tool("Add Distance",
                          [&] {
                              return document->AddDistanceConstraint(
                                  a, b, tqValueObjectPtr(SymExpression(SymScalar(4)), 0));
                          });
        ASSERT_TRUE(constraint);
    }

    // The bounds of the filled arrowheads of the symbol.
    static std::vector<wxRect> Heads(const bzShapeSet& shapes)
    {
        std::vector<wxRect> heads;
        const std::vector<std::string> kinds = ShapeKinds(shapes, 0);
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == "SolidPolygon")
                heads.push_back(ShapeBounds(shapes, 0, i));
        return heads;
    }

    void PlaceLabel(const tqItemPtr& item, double x, double y)
    {
        dynamic_cast<tqAttachedItem&>(*item).SetAttachPoint(s_point(ZRReal(x), ZRReal(y)), 0);
    }

    int Unit(const tqItemPtr& item) { return GetItemCharWidth(&Dc(), &zoom, item.get()); }

    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr constraint;
    tqDistanceConstraintImage image{2};
};

TEST_F(DistanceImages, AConstraintRecordsItsTextAsOneRectangleAndItsSymbolWithTwoSolidHeads)
{
    const bzShapeSet shapes = DrawAlone(image, constraint);
    EXPECT_EQ(ShapeKinds(shapes, 1), std::vector<std::string>{"SolidRect"});
    EXPECT_EQ(Heads(shapes).size(), 2u);
    const std::vector<std::string> symbol = ShapeKinds(shapes, 0);
    EXPECT_GE(std::count(symbol.begin(), symbol.end(), "Segment"), 4) << "two halves and two extension lines";
}

struct LayoutCase
{
    const char* what;
    // Where the label is put; the drawing reads back where it went.
    double x;
    double y;
    bool outside;
};

class DimensionLayouts : public DistanceImages, public testing::WithParamInterface<LayoutCase>
{
};

TEST_P(DimensionLayouts, SetTheDimensionLineAtTheLabelsDistanceFromTheSegment)
{
    const LayoutCase& c = GetParam();
    PlaceLabel(constraint, c.x, c.y);
    const bzShapeSet shapes = DrawAlone(image, constraint);
    const s_point anchor = dynamic_cast<tqAttachedItem&>(*constraint).GetAttachPoint(0);
    // The distance to the segment, which beyond an end is that to the end.
    const double offset = s_point_segment_distance(anchor, s_point(0, 0), s_point(4, 0)).Value();
    const double lineY = zoom.ModelToDevice(s_point(ZRReal(0), ZRReal(offset))).y.Value();
    const std::vector<wxRect> heads = Heads(shapes);
    ASSERT_EQ(heads.size(), 2u);
    const double expectedY = c.outside ? lineY + 2 * Unit(constraint) : lineY;
    for (const wxRect& head : heads)
        EXPECT_NEAR(head.y + head.height / 2.0, expectedY, 1.5);
    const double ax = zoom.ModelToDevice(s_point(0, 0)).x.Value();
    const double bx = zoom.ModelToDevice(s_point(4, 0)).x.Value();
    // Inside the heads point outward from between the ends, outside inward
    // from beyond them.
    const double left = std::min(heads[0].GetLeft(), heads[1].GetLeft());
    const double right = std::max(heads[0].GetRight(), heads[1].GetRight());
    if (c.outside)
    {
        EXPECT_LT(left, ax);
        EXPECT_GT(right, bx);
    }
    else
    {
        EXPECT_NEAR(left, ax, 1.5);
        EXPECT_NEAR(right, bx, 1.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DimensionLayouts,
                         testing::Values(LayoutCase{"Centred", 2, 1.5, false},
                                         LayoutCase{"NearAnEnd", 3.6, 1.5, true},
                                         LayoutCase{"BeyondAnEnd", 6, 1, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DistanceImages, EndsOnOnePixelDrawTheOutsideLayout)
{
    const tqItemPtr c = Point(1, 0);
    const tqItemPtr d = Point(1.0001, 0);
    const tqItemPtr tiny = Tool("Add Distance",
                                [&] {
                                    return document->AddDistanceAnnotation(
                                        c, d, Parsed(L"t").Object()->BuildLayout(LayoutOptions{}));
                                });
    ASSERT_TRUE(tiny);
    PlaceLabel(tiny, 1, 2);
    tqDistanceAnnotationImage annotations(2);
    const std::vector<wxRect> heads = Heads(DrawAlone(annotations, tiny));
    ASSERT_EQ(heads.size(), 2u);
    // Both tips on the ends' pixel, pointing at it from either side.
    const double x = zoom.ModelToDevice(s_point(1, 0)).x.Value();
    const wxRect& fromLeft = heads[0].x < heads[1].x ? heads[0] : heads[1];
    const wxRect& fromRight = heads[0].x < heads[1].x ? heads[1] : heads[0];
    EXPECT_NEAR(fromLeft.GetRight(), x, 1.5);
    EXPECT_NEAR(fromRight.GetLeft(), x, 1.5);
}

TEST_F(DistanceImages, WithTheSymbolHiddenOnlyTheTextIsRecordedAsPartOne)
{
    tqDisplayProperties props = constraint->GetDisplayProperties();
    props.SetHideSymbol(true);
    constraint->SetDisplayProperties(props);
    const bzShapeSet shapes = DrawAlone(image, constraint);
    EXPECT_EQ(ShapeKinds(shapes, 1), std::vector<std::string>{"SolidRect"});
    EXPECT_TRUE(shapes.GetTargetBounds(0).IsEmpty());
}

struct ExtensionCase
{
    const char* what;
    double pointX;
    // A place on the line, away from the foot, that a prolongation covers.
    double coveredX;
    bool prolonged;
};

class LineExtensions : public DistanceImages, public testing::WithParamInterface<ExtensionCase>
{
};

TEST_P(LineExtensions, ProlongTheLineOnlyWhenTheFootLiesBeyondItsPoints)
{
    const ExtensionCase& c = GetParam();
    const tqItemPtr line = Segment(Point(-6, -4), Point(12, -4));
    const tqItemPtr point = Point(c.pointX, -1);
    ASSERT_TRUE(line && point);
    const tqItemPtr measure =
        Tool("Add Distance",
             [&] { return document->AddDistanceMeasure(point, line, 0, nullptr, nullptr, false); });
    ASSERT_TRUE(measure);
    tqDistanceMeasureImage measures(2);
    const bzShapeSet shapes = DrawAlone(measures, measure);
    const wxPoint at = zoom.ModelToDevicePixel(s_point(ZRReal(c.coveredX), ZRReal(-4)));
    EXPECT_EQ(shapes.TargetIntersectsRect(wxRect(at.x - 1, at.y - 1, 3, 3), 0), c.prolonged);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineExtensions,
                         testing::Values(ExtensionCase{"FootBeyondTheSecondPoint", 16, 14, true},
                                         ExtensionCase{"FootBetweenThePoints", 3, -5, false},
                                         ExtensionCase{"FootBetweenThePointsOtherSide", 3, 11, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DistanceImages, TheConstraintsTextEditsItsValueAndItsSymbolNothing)
{
    images.Register<tqPoint>(nullptr);
    DrawItems();
    const wxRect text = RecordedBounds(constraint, 1);
    const std::shared_ptr<tqItemTarget> target =
        Pick(wxPoint(text.x + text.width / 2, text.y + text.height / 2));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetItem().lock(), constraint);
    EXPECT_EQ(target->GetSubPart(), 1);
    const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
    EXPECT_EQ(request->text, "4");

    const wxRect symbol = RecordedBounds(constraint, 0);
    const std::shared_ptr<tqItemTarget> symbolTarget = image.CreateTarget(constraint, &symbol, 0);
    ASSERT_TRUE(symbolTarget);
    EXPECT_FALSE(symbolTarget->GetEditRequest(document.Get()));
}

TEST_F(DistanceImages, AMeasuresTextEditsItsOutputName)
{
    const tqItemPtr measure =
        Tool("Add Distance", [&]
             { return document->AddDistanceMeasure(Point(0, 2), Point(4, 2), 0, nullptr, nullptr, false); });
    ASSERT_TRUE(measure);
    tqDistanceMeasureImage measures(2);
    const wxRect bounds(1, 2, 30, 10);
    for (const int subPart : {0, 1})
    {
        const std::shared_ptr<tqEditRequest> request =
            measures.CreateTarget(measure, &bounds, subPart)->GetEditRequest(document.Get());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->GetKind(), tqEditRequest::OutputName);
        EXPECT_TRUE(request->text.empty());
    }
}

TEST_F(DistanceImages, EditingAnAnnotationStartsFromItsFormulaAndItsLabelIsPlacedByItsSize)
{
    const tqItemPtr annotation =
        Tool("Add Distance",
             [&]
             {
                 return document->AddDistanceAnnotation(
                     Point(0, 2), Point(4, 2), Parsed(L"d+1").Object()->BuildLayout(LayoutOptions{}));
             });
    ASSERT_TRUE(annotation);
    tqDistanceAnnotationImage annotations(2);
    const bzShapeSet shapes = DrawAlone(annotations, annotation);
    const wxRect text = shapes.GetTargetBounds(1);
    ASSERT_FALSE(text.IsEmpty());
    const s_vector extent = dynamic_cast<tqAttachedItem&>(*annotation).GetLabelExtent();
    EXPECT_NEAR(extent.x.Value(), zoom.PixelsToModelLength(text.width).Value(),
                zoom.PixelsToModelLength(2).Value());

    const std::shared_ptr<tqEditRequest> request =
        annotations.CreateTarget(annotation, &text, 1)->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Annotation);
    EXPECT_EQ(request->text, "d+1");
    EXPECT_EQ(request->textBox, text);
}

struct TypedDistanceCase
{
    const char* what;
    const wchar_t* typed;
    int answer;
    const char* message;
};

class TypedDistances : public DistanceImages, public testing::WithParamInterface<TypedDistanceCase>
{
};

TEST_P(TypedDistances, AreCheckedBeforeTheyApply)
{
    const TypedDistanceCase& c = GetParam();
    tqResultDisplayOptions named;
    named.SetRequestedName(ZRName::FromText(L"m"));
    ASSERT_FALSE(document->AddDistanceMeasure(Point(0, 2), Point(4, 2), 0, nullptr, &named, false).expired());
    const CheckedValue checked = CheckTypedValue(image, document.Get(), constraint, c.typed);
    EXPECT_EQ(checked.answer, c.answer);
    EXPECT_EQ(checked.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedDistances,
    testing::Values(TypedDistanceCase{"Number", L"5", 0, ""},
                    TypedDistanceCase{"Negative", L"-5", 2, "Input must be a positive value."},
                    TypedDistanceCase{"Equation", L"x = 1", 2, "Input cannot be an equation."},
                    TypedDistanceCase{"MeasurementName", L"m + 1", 2,
                                      "Constraints cannot contain measurement or expression names."}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
