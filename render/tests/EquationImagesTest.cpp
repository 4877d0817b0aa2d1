#include "document/items/equations/tqEquation.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/tqCircle.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/expressions/tqEquationImages.h"
#include "document/tests/ResultTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The circle of radius 2 about the origin and a graph y = x^2, with the
// equations shown of them.
class EquationImages : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        circle = document->AddCircle(Point(0, 0), Point(2, 0)).lock();
        ASSERT_TRUE(circle);
    }

    tqValueObjectPtr Value(const std::wstring& text) { return tqValueObjectPtr(Parsed(text), 0); }

    tqItemPtr Constraint() { return document->AddEquationConstraint(circle, 1, Value(L"X^2+Y^2-4=0")).lock(); }
    tqItemPtr Measure() { return document->AddEquationMeasure(circle, 1, 0, nullptr, nullptr, 0, false).lock(); }

    std::shared_ptr<tqFunction> Graph(const std::wstring& text, double start = 0, double end = 0)
    {
        const SymScalar x(L"X", ZRReal(0));
        return std::dynamic_pointer_cast<tqFunction>(
            document->AddFunction(x, ScalarIn(Parsed(text)), x, 0, ZRReal(start), ZRReal(end)).lock());
    }

    tqItemPtr Definition(const std::shared_ptr<tqFunction>& function, const std::wstring& text, int kind)
    {
        return document->AddFunctionEquationConstraint(function, Value(text), kind).lock();
    }

    std::shared_ptr<tqFunction> Curve()
    {
        return std::dynamic_pointer_cast<tqFunction>(document
                                                         ->AddFunction(ScalarIn(Parsed(L"cos(T)")),
                                                                       ScalarIn(Parsed(L"sin(T)")),
                                                                       ScalarIn(Parsed(L"T")), 2, ZRReal(0),
                                                                       ZRReal(3))
                                                         .lock());
    }

    wxPoint Anchor(const tqItemPtr& item)
    {
        return zoom.ModelToDevicePixel(dynamic_cast<tqAttachedItem&>(*item).GetAttachPoint(0));
    }

    tqItemPtr circle;
};

TEST_F(EquationImages, AConstraintsLabelIsCentredOnItsAnchor)
{
    const tqItemPtr constraint = Constraint();
    ASSERT_TRUE(constraint);
    tqEquationConstraintImage image(2);
    const wxRect label = DrawAlone(image, constraint).GetTargetBounds(1);
    ASSERT_FALSE(label.IsEmpty());
    const wxPoint anchor = Anchor(constraint);
    EXPECT_NEAR(label.x + label.width / 2.0, anchor.x, 1.5);
    EXPECT_NEAR(label.y + label.height / 2.0, anchor.y, 1.5);
}

TEST_F(EquationImages, AMeasuresLabelCarriesItsNamePart)
{
    const tqItemPtr measure = Measure();
    ASSERT_TRUE(measure);
    tqEquationMeasureImage named(2);
    tqEquationConstraintImage plain(2);
    const wxRect withName = DrawAlone(named, measure).GetTargetBounds(1);
    const wxRect without = DrawAlone(plain, measure).GetTargetBounds(1);
    ASSERT_FALSE(without.IsEmpty());
    EXPECT_GT(withName.width, without.width);
    const wxPoint anchor = Anchor(measure);
    EXPECT_NEAR(withName.x + withName.width / 2.0, anchor.x, 1.5);
}

TEST_F(EquationImages, AFunctionDefinitionsLabelHasItsTopLeftCornerAtItsAnchor)
{
    const auto function = Graph(L"X", -1, 1);
    const tqItemPtr definition = Definition(function, L"x^2", 0);
    ASSERT_TRUE(definition);
    s_point position(0, 0);
    ASSERT_TRUE(function->GetPosition(position));
    tqFunctionEquationConstraintImage image(2);
    const wxRect label = DrawAlone(image, definition).GetTargetBounds(1);
    ASSERT_FALSE(label.IsEmpty());
    const wxPoint anchor = Anchor(definition);
    EXPECT_NEAR(label.x, anchor.x, 1);
    EXPECT_NEAR(label.y, anchor.y, 1);
}

TEST_F(EquationImages, ADefinitionOfAFunctionWithoutPositionIsNeitherDrawnNorPicked)
{
    // A graph without a domain of its own has no place until its image
    // finds one.
    const auto function = Graph(L"X");
    ASSERT_TRUE(function);
    const tqItemPtr definition = Definition(function, L"x^2", 0);
    ASSERT_TRUE(definition);
    s_point position(0, 0);
    ASSERT_FALSE(function->GetPosition(position));
    tqFunctionEquationConstraintImage image(2);
    EXPECT_TRUE(DrawAlone(image, definition).GetTargetBounds(1).IsEmpty());
    // Left undrawn, the graph is not given a place by its own image.
    images.Register<tqCartesianFunction>(nullptr);
    images.Register<tqFunction>(nullptr);
    DrawItems();
    EXPECT_TRUE(SubPartsOf(definition).empty());
    const std::shared_ptr<tqItemTarget> picked = Pick(Anchor(definition));
    EXPECT_TRUE(!picked || picked->GetItem().lock() != definition);
}

TEST_F(EquationImages, ActivatingAnImposedEquationStartsFromItAndAMeasuredOneRenamesIt)
{
    const tqItemPtr constraint = Constraint();
    ASSERT_TRUE(constraint);
    // The label hangs on the circle, which would be picked first.
    images.Register<tqCircle>(nullptr);
    images.Register<tqPoint>(nullptr);
    images.Register<tqLabel>(nullptr);
    DrawItems();
    const wxRect label = RecordedBounds(constraint, 1);
    const std::shared_ptr<tqItemTarget> target = Pick(wxPoint(label.x + label.width / 2, label.y + label.height / 2));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetItem().lock(), constraint);
    const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
    EXPECT_EQ(request->text, dynamic_cast<tqEquationConstraint&>(*constraint).GetValueText());
    EXPECT_FALSE(request->text.empty());
    EXPECT_EQ(request->textBox, label);

    const tqItemPtr other = document->AddCircle(Point(5, 5), Point(6, 5)).lock();
    const tqItemPtr measure = document->AddEquationMeasure(other, 1, 0, nullptr, nullptr, 0, false).lock();
    ASSERT_TRUE(measure);
    tqEquationMeasureImage measures(2);
    const std::shared_ptr<tqItemTarget> renaming = measures.CreateTarget(measure, &label, 1);
    ASSERT_TRUE(renaming);
    const std::shared_ptr<tqEditRequest> rename = renaming->GetEditRequest(document.Get());
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->GetKind(), tqEditRequest::OutputName);
    EXPECT_TRUE(rename->text.empty());
    // An image asked about an item of another class makes no target.
    EXPECT_FALSE(measures.CreateTarget(constraint, &label, 1));
}

struct TypedDefinitionCase
{
    const char* what;
    bool parametric;
    const wchar_t* typed;
    int answer;
};

class TypedDefinitions : public EquationImages, public testing::WithParamInterface<TypedDefinitionCase>
{
};

TEST_P(TypedDefinitions, AreCheckedForAVectorOnlyWhenParametric)
{
    const TypedDefinitionCase& c = GetParam();
    const tqItemPtr definition = c.parametric ? Definition(Curve(), L"(cos(t), sin(t))", 2)
                                              : Definition(Graph(L"X"), L"x^2", 0);
    ASSERT_TRUE(definition);
    tqFunctionEquationConstraintImage image(2);
    const wxRect bounds(1, 1, 10, 10);
    const std::shared_ptr<tqEditRequest> request = image.CreateTarget(definition, &bounds, 1)->GetEditRequest(nullptr);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->vectorValue != 0, c.parametric);
    const CheckedValue checked = CheckTypedValue(image, document.Get(), definition, c.typed);
    EXPECT_EQ(checked.answer, c.answer);
    EXPECT_EQ(checked.message.empty(), c.answer == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedDefinitions,
                         testing::Values(TypedDefinitionCase{"ParametricScalar", true, L"t^2", 2},
                                         TypedDefinitionCase{"ParametricVector", true, L"(t, t^2)", 0},
                                         TypedDefinitionCase{"CartesianScalar", false, L"t^2", 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(EquationImages, AnImposedEquationMustSuitItsCurve)
{
    const tqItemPtr constraint = Constraint();
    ASSERT_TRUE(constraint);
    tqEquationConstraintImage image(2);
    EXPECT_EQ(CheckTypedValue(image, document.Get(), constraint, L"X^2+Y^2=9").answer, 0);
    const CheckedValue line = CheckTypedValue(image, document.Get(), constraint, L"X+Y=1");
    EXPECT_NE(line.answer, 0);
    EXPECT_EQ(line.message, "Invalid equation for a circle.");
}

} // namespace
