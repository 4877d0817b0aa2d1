#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDocPointServices.h"
#include "document/items/quantities/tqCoordinate.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/quantities/tqCoordinateImages.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The point C (2, 3) and a distance measure named m elsewhere.
class CoordinateImages : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        c = Point(2, 3);
        tqResultDisplayOptions named;
        named.SetRequestedName(ZRName::FromText(L"m"));
        ASSERT_FALSE(
            document->AddDistanceMeasure(Point(0, -2), Point(4, -2), 0, nullptr, &named, false).expired());
    }

    tqItemPtr Constraint()
    {
        return Tool("Add Coordinates",
                    [&]
                    {
                        return document->AddCoordinateConstraint(
                            c, tqValueObjectPtr(MakePointExpression(SymScalar(2), SymScalar(3)), 0));
                    });
    }

    tqItemPtr Annotation(const RefCountPtr& formula)
    {
        // On a point of its own: one point takes one coordinate item.
        return Tool("Add Coordinates",
                    [&] { return document->AddCoordinateAnnotation(Point(-3, 1), formula); });
    }

    tqItemPtr c;
    tqCoordinateConstraintImage constraints{2};
    tqCoordinateAnnotationImage annotations{2};
};

struct TypedPairCase
{
    const char* what;
    const wchar_t* typed;
    int constraintAnswer;
    const char* constraintMessage;
    int annotationAnswer;
};

class TypedPairs : public CoordinateImages, public testing::WithParamInterface<TypedPairCase>
{
};

TEST_P(TypedPairs, AreCheckedByTheConstraintAndTheAnnotationChains)
{
    const TypedPairCase& p = GetParam();
    const tqItemPtr constraint = Constraint();
    ASSERT_TRUE(constraint);
    const CheckedValue checked = CheckTypedValue(constraints, document.Get(), constraint, p.typed);
    EXPECT_EQ(checked.answer, p.constraintAnswer);
    EXPECT_EQ(checked.message, p.constraintMessage);
    EXPECT_EQ(CheckTypedValue(annotations, document.Get(), constraint, p.typed).answer, p.annotationAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedPairs,
    testing::Values(TypedPairCase{"Pair", L"(1, 2)", 0, "", 0},
                    TypedPairCase{"PlainNumber", L"5", 2, "Input must be a coordinate pair.", 2},
                    TypedPairCase{"MeasurementInY", L"(1, m)", 2,
                                  "Constraints cannot contain measurement or expression names.", 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CoordinateImages, WithoutItsAttachmentTheTextStandsAtTheOrigin)
{
    const tqItemPtr constraint = Constraint();
    ASSERT_TRUE(constraint);
    dynamic_cast<tqAttachedItem&>(*constraint).SetBehavior(nullptr);
    const wxRect text = DrawAlone(constraints, constraint).GetTargetBounds(1);
    ASSERT_FALSE(text.IsEmpty());
    const wxPoint origin = zoom.ModelToDevicePixel(s_point(0, 0));
    EXPECT_NEAR(text.x + text.width / 2.0, origin.x, 1.5);
    EXPECT_NEAR(text.y + text.height / 2.0, origin.y, 1.5);
}

TEST_F(CoordinateImages, TargetsStandForTheWholeItemAndHoldItsText)
{
    const tqItemPtr constraint = Constraint();
    const tqItemPtr annotation = Annotation(Parsed(L"(p, q)").Object()->BuildLayout(LayoutOptions{}));
    ASSERT_TRUE(constraint && annotation);
    const wxRect bounds(10, 20, 30, 12);
    for (const int subPart : {0, 1, 5})
    {
        const std::shared_ptr<tqItemTarget> fixed = constraints.CreateTarget(constraint, &bounds, subPart);
        const std::shared_ptr<tqItemTarget> typed = annotations.CreateTarget(annotation, &bounds, subPart);
        ASSERT_TRUE(fixed && typed);
        EXPECT_EQ(fixed->GetSubPart(), -1);
        EXPECT_EQ(typed->GetSubPart(), -1);
        const std::shared_ptr<tqEditRequest> value = fixed->GetEditRequest(document.Get());
        const std::shared_ptr<tqEditRequest> formula = typed->GetEditRequest(document.Get());
        ASSERT_TRUE(value && formula);
        EXPECT_EQ(value->GetKind(), tqEditRequest::Symbolic);
        EXPECT_FALSE(value->text.empty());
        EXPECT_EQ(value->vectorValue, 1);
        EXPECT_EQ(formula->GetKind(), tqEditRequest::Annotation);
        EXPECT_EQ(formula->text, "(p,q)");
        EXPECT_EQ(formula->vectorValue, 1);
        EXPECT_EQ(formula->textBox, bounds);
    }
    EXPECT_FALSE(constraints.CreateTarget(c, &bounds, 1));
}

TEST_F(CoordinateImages, AnAnnotationWithoutFormulaDrawsAndRecordsNothing)
{
    const tqItemPtr annotation = Annotation(Parsed(L"(p, q)").Object()->BuildLayout(LayoutOptions{}));
    ASSERT_TRUE(annotation);
    dynamic_cast<tqAnnotation&>(*annotation).SetLabelObject(RefCountPtr());
    EXPECT_TRUE(DrawAlone(annotations, annotation).GetTargetBounds(1).IsEmpty());
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}

TEST_F(CoordinateImages, AMeasuresTextIsRecordedAsPartOneAndRenamesTheMeasure)
{
    const tqItemPtr measure = Tool("Add Coordinates", [&]
                                   { return document->AddCoordinateMeasure(c, 1, nullptr, nullptr, false); });
    ASSERT_TRUE(measure);
    tqCoordinateMeasureImage measures(2);
    const bzShapeSet shapes = DrawAlone(measures, measure);
    EXPECT_EQ(ShapeKinds(shapes, 1), std::vector<std::string>{"SolidRect"});
    const wxRect text = shapes.GetTargetBounds(1);
    const std::shared_ptr<tqEditRequest> request =
        measures.CreateTarget(measure, &text, 1)->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::OutputName);
    EXPECT_TRUE(request->text.empty());
}

} // namespace
