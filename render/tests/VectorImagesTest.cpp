#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqVector.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGVector.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/images/transformations/tqVectorImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace
{
class VectorImages : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    tqItemPtr Vector(double x1, double y1, double x2, double y2)
    {
        const tqItemPtr tail = Point(x1, y1);
        const tqItemPtr head = Point(x2, y2);
        return Tool("Add Vector", [&] { return document->AddVector(tail, head); });
    }
    int Unit(const tqItemPtr& item) { return GetItemCharWidth(&Dc(), &zoom, item.get()); }
    wxPoint Pixel(double x, double y) { return zoom.ModelToDevicePixel(s_point(ZRReal(x), ZRReal(y))); }

    tqVectorImage image{2};
};

struct ArrowCase
{
    const char* what;
    // The head's end lies this many pixels right of the tail.
    double pixels;
    std::vector<std::string> kinds;
};

class VectorArrows : public VectorImages, public testing::WithParamInterface<ArrowCase>
{
};

TEST_P(VectorArrows, HaveAHeadOnlyWhenLongerThanIt)
{
    const ArrowCase& c = GetParam();
    // Pixel lengths: the head is trunc(3.2 S) long.
    const tqItemPtr probe = Vector(-20, -20, -19, -20);
    const int head = static_cast<int>(tqVectorImage::HeadLength * Unit(probe));
    const double length = zoom.PixelsToModelLength(1).Value() * (c.pixels < 0 ? head + c.pixels : c.pixels);
    const tqItemPtr vector = Vector(0, 0, length, 0);
    ASSERT_TRUE(vector);
    const bzShapeSet shapes = DrawAlone(image, vector);
    EXPECT_EQ(ShapeKinds(shapes, 1), c.kinds);
    const std::vector<std::string> kinds = ShapeKinds(shapes, 1);
    const auto polygon = std::find(kinds.begin(), kinds.end(), "SolidPolygon");
    if (polygon != kinds.end())
    {
        const wxRect tip = ShapeBounds(shapes, 1, polygon - kinds.begin());
        EXPECT_NEAR(tip.GetRight(), Pixel(length, 0).x, 1) << "the tip at the second end";
        EXPECT_NEAR(tip.width, head + 1, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, VectorArrows,
                         testing::Values(ArrowCase{"Zero", 0, {"Segment"}},
                                         // Two pixels short of the head: the stem alone.
                                         ArrowCase{"ShorterThanTheHead", -2, {"Segment"}},
                                         ArrowCase{"Long", 100, {"Segment", "Segment", "SolidPolygon"}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(VectorImages, TracingDrawsOneArrowPerValueUnderSubPartOne)
{
    // From the origin to (10 t, 10).
    const SymScalar t = Variable(L"t", 1);
    auto* tail = new SymGPoint(nullptr, SymPoint(Number(0), Number(0)));
    auto* head = new SymGPoint(nullptr, SymPoint(Number(10) * t, Number(10)));
    const tqItemPtr vector = std::make_shared<tqVector>(RefCountPtr(new SymGVector(nullptr, tail, head)));
    Dc().BeginRecording(0);
    for (const int value : {-1, 1, 2})
        image.DrawForVariableValue(&Dc(), &zoom, vector, nullptr, t, ZRReal(value));
    Dc().EndRecording();
    const std::vector<std::string> kinds = ShapeKinds(Dc().shapes, 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "SolidPolygon"), 3);
    EXPECT_TRUE(ShapeKinds(Dc().shapes, 0).empty());
}

TEST_F(VectorImages, PickingAnywhereOnAVectorGivesAPlainTargetOfSubPartOne)
{
    const tqItemPtr vector = Vector(-8, 0, 8, 0);
    RecordItems();
    for (const double x : {-6.0, 0.0, 5.0})
    {
        const std::shared_ptr<tqItemTarget> target = Pick(Pixel(x, 0));
        ASSERT_TRUE(target) << x;
        EXPECT_EQ(target->GetItem().lock(), vector);
        EXPECT_EQ(target->GetSubPart(), 1);
        EXPECT_EQ(typeid(*target), typeid(tqItemTarget));
    }
}

// The scalar a text stands for.
SymScalar TypedScalar(const std::wstring& text)
{
    return *static_cast<const SymScalar*>(TypedValue(text).Object());
}

struct TypedComponentsCase
{
    const char* what;
    std::function<SymExpression()> typed;
    bool accepted;
    const char* message;
};

class TypedComponents : public VectorImages, public testing::WithParamInterface<TypedComponentsCase>
{
};

TEST_P(TypedComponents, AreCheckedAsAPairCoordinateByCoordinate)
{
    const TypedComponentsCase& c = GetParam();
    tqVectorCoefficientConstraintImage constraintImage{2};
    CheckedValue checked;
    const SymExpression typed = c.typed();
    wxTEST_DIALOG(checked.answer =
                      constraintImage.ValidateValue(document.Get(), tqItemWeakPtr(), typed, true),
                  CancelInputError(checked.message).Optional());
    EXPECT_EQ(checked.answer == 0, c.accepted);
    EXPECT_EQ(checked.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedComponents,
    testing::Values(
        TypedComponentsCase{"Pair", [] { return TypedValue(L"(1, 2)"); }, true, ""},
        TypedComponentsCase{"Number", [] { return TypedValue(L"3"); }, false, "Input must be a vector."},
        // The editor hands over a pair whose coordinate is an equation.
        TypedComponentsCase{"EquationAsY",
                            [] { return SymExpression(SymVector(Number(1), TypedScalar(L"x = 2"))); }, false,
                            "Input cannot be an equation."},
        TypedComponentsCase{"EquationAsX",
                            [] { return SymExpression(SymVector(TypedScalar(L"x = 1"), Number(2))); }, false,
                            "Input cannot be an equation."},
        // x is checked first, so its failure is the one reported.
        TypedComponentsCase{"BothWrong",
                            [] { return SymExpression(SymVector(TypedScalar(L"x = 1"), Number(1e9))); },
                            false, "Input cannot be an equation."}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(VectorImages, TheCoefficientItemsEditAsTheirRolesSay)
{
    const tqItemPtr vector = Vector(0, 0, 4, 3);
    const tqItemPtr measure = Tool(
        "Measure", [&] { return document->AddVectorCoefficientMeasure(vector, 0, nullptr, nullptr, false); });
    ASSERT_TRUE(measure);
    const bzShapeSet shapes = DrawAlone(*ImageOf(measure), measure);
    EXPECT_EQ(ShapeKinds(shapes, 1), std::vector<std::string>{"SolidRect"});
    const wxRect bounds = shapes.GetTargetBounds(1);
    const std::shared_ptr<tqItemTarget> rename = ImageOf(measure)->CreateTarget(measure, &bounds, 1);
    ASSERT_TRUE(dynamic_cast<tqOutputNameTarget*>(rename.get()));
    EXPECT_EQ(rename->GetEditRequest(document.Get())->GetKind(), tqEditRequest::OutputName);

    // A quantity has one item per vector, so the constraint goes on another.
    const tqItemPtr other = Vector(0, -4, 4, -1);
    const tqItemPtr constraint =
        Tool("Constrain",
             [&]
             {
                 return document->AddVectorCoefficientConstraint(
                     other, tqValueObjectPtr(SymExpression(SymVector(Number(4), Number(3))), 0));
             });
    ASSERT_TRUE(constraint);
    const std::shared_ptr<tqItemTarget> edit = ImageOf(constraint)->CreateTarget(constraint, &bounds, 1);
    ASSERT_TRUE(dynamic_cast<tqVectorCoefficientConstraintTarget*>(edit.get()));
    EXPECT_EQ(edit->GetSubPart(), -1);
    const std::shared_ptr<tqEditRequest> request = edit->GetEditRequest(document.Get());
    EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
    EXPECT_FALSE(request->text.empty());
    EXPECT_EQ(request->vectorValue, 0);
    EXPECT_EQ(request->angleValue, 0);
    EXPECT_EQ(ImageOf(constraint)->GetValueSubpart(), 1);
}

TEST_F(VectorImages, AnAnnotationWithoutAnExpressionDrawsNothingAndCannotBePicked)
{
    const tqItemPtr vector = Vector(0, 0, 4, 3);
    const tqItemPtr annotation =
        document->AddItem(std::make_shared<tqVectorCoefficientAnnotation>(vector, RefCountPtr()));
    ASSERT_TRUE(annotation);
    const bzShapeSet shapes = DrawAlone(*ImageOf(annotation), annotation);
    std::set<int> targets;
    shapes.GetTargets(targets);
    for (const int target : targets)
        EXPECT_TRUE(shapes.GetTargetShapes(target)->IsEmpty());
    RecordItems();
    const wxPoint anchor =
        zoom.ModelToDevicePixel(dynamic_cast<tqAttachedItem&>(*annotation).GetAttachPoint(0));
    const std::shared_ptr<tqItemTarget> target = Pick(anchor, 4);
    EXPECT_FALSE(target && target->GetItem().lock() == annotation);
}
} // namespace
