// The slope and direction of a line and the components of a vector as
// constraints, measures and annotations over the real engine facade.

#include "algebra/nodes/RValue.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqLineAngleAttachment.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/QuantityTestSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/solver/gline.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
class LineQuantities : public ::testing::Test, public QuantityFigure
{
protected:
    std::shared_ptr<tqDirectionMeasure> Direction(const tqItemPtr& line, int kind, int mode)
    {
        tqDirectionMeasureRecord record;
        static_cast<tqQuantityMeasureRecord&>(record) = Record(line, nullptr, mode);
        record.kind = kind;
        auto measure = std::make_shared<tqDirectionMeasure>(record);
        document->AddItem(measure);
        return measure;
    }

    std::shared_ptr<tqVectorCoefficientMeasure> Coefficients(const tqItemPtr& vector, int mode)
    {
        auto measure = std::make_shared<tqVectorCoefficientMeasure>(Record(vector, nullptr, mode));
        document->AddItem(measure);
        return measure;
    }

    tqItemPtr tail = AddPoint(1, 2);
    tqItemPtr head = AddPoint(4, 6);
    tqItemPtr vector = AddVector(tail, head);
};

// The slope and direction of lines given by their equations as drawn; a
// line a X + b Y + c = 0 runs along (b, -a).
struct LineCase
{
    const char* what;
    int a;
    int b;
    double slope;
    double direction;
};

class LineSlopeAndDirection : public LineQuantities, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(LineSlopeAndDirection, AreReadFromTheDrawnLine)
{
    const LineCase& c = GetParam();
    const tqItemPtr line = AddLine(c.a, c.b, 0);
    auto slope = Direction(line, tqDirection::Slope, 1);
    auto direction = Direction(line, tqDirection::Direction, 1);
    if (std::isinf(c.slope))
        EXPECT_TRUE(slope->GetNumericValue().IsInfinite());
    else
        EXPECT_NEAR(slope->GetNumericValue().Value(), c.slope, 1e-12);
    EXPECT_NEAR(direction->GetNumericValue().Value(), c.direction, 1e-12);
    EXPECT_EQ(slope->GetTypeName(), "slope");
    EXPECT_EQ(direction->GetTypeName(), "direction");
    EXPECT_FALSE(slope->GetResult().value.GetAngleFlag());
    EXPECT_TRUE(direction->GetResult().value.GetAngleFlag());
}

INSTANTIATE_TEST_SUITE_P(Cases, LineSlopeAndDirection,
                         ::testing::Values(LineCase{"Up", -1, 0, INFINITY, M_PI / 2},
                                           LineCase{"Down", 1, 0, -INFINITY, 3 * M_PI / 2},
                                           LineCase{"FourthQuadrant", 1, 1, -1, 7 * M_PI / 4},
                                           LineCase{"FirstQuadrant", -1, 1, 1, M_PI / 4}),
                         CaseNameOf());

TEST_F(LineQuantities, DirectionIsEvaluatedAsAnAngle)
{
    const tqItemPtr line = AddLine(-1, 1, 0);
    auto direction = Direction(line, tqDirection::Direction, 0);
    EXPECT_EQ(direction->GetCalculationMode(), 0);
    Solve();
    ASSERT_TRUE(direction->UpdateSymbolicResult(facade));
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    const tqResult result = direction->GetResult();
    ASSERT_EQ(result.state, ResultComplete);
    EXPECT_TRUE(result.value.GetAngleFlag());
    EXPECT_NEAR(ScalarIn(result.value.GetExpression(0)).Value().Value(), M_PI / 4, 1e-12);
    EXPECT_TRUE(direction->JoinsLine(line->GetEngineObject()));
}

TEST_F(LineQuantities, DirectionConstraintAndAnnotationStartSymbolic)
{
    const tqItemPtr line = AddLine(-1, 1, 0);
    bool added = false;
    const RefCountPtr edge =
        facade.AddDirectionConstraint(line->GetEngineObject(), SymScalar(1), added, false);
    ASSERT_TRUE(edge);
    tqDirectionConstraint constraint(edge, line, tqDirection::Direction, tqValueObjectPtr());
    EXPECT_EQ(constraint.GetCalculationMode(), 0);
    EXPECT_TRUE(constraint.GetValue().GetAngleFlag());
    tqDirectionAnnotation annotation(line, tqDirection::Slope, RefCountPtr());
    EXPECT_EQ(annotation.GetCalculationMode(), 0);
    EXPECT_EQ(annotation.GetTypeName(), "slope");
    // The user's selection is remembered beside the item's own flag.
    annotation.SetSelected(true);
    EXPECT_TRUE(annotation.GetRawSelection());
    EXPECT_TRUE(annotation.IsSelected());
}

TEST_F(LineQuantities, TheSlideAndTheLabelMoveThroughThePlacement)
{
    const tqItemPtr line = AddLine(-1, 1, 0);
    auto direction = Direction(line, tqDirection::Direction, 1);
    direction->SetAngleSlide(ZRReal(0.25));
    EXPECT_EQ(direction->GetAngleSlide().Value(), 0.25);
    direction->SetAttachPoint(s_point(2, 1), 0);
    direction->MoveLabelTo(s_point(1, 3));
    ExpectPoint(direction->GetAttachPoint(0), 1, 3);

    // The arc from the horizontal to the line, at the radius last drawn.
    static_cast<tqLineAngleAttachment&>(*direction->GetBehavior()).SetArcRadius(ZRReal(2));
    s_point vertex(0, 0);
    s_point first(0, 0);
    s_point second(0, 0);
    ASSERT_TRUE(direction->GetRayGeometry(vertex, first, second));
    ExpectPoint(vertex, 0, 0);
    ExpectPoint(first, 2, 0);
    ExpectPoint(second, std::sqrt(2.0), std::sqrt(2.0));
}

// Dragged alone and selected, a slope's label moves; dragged with others it
// follows its line.
TEST_F(LineQuantities, TheLabelMovesOnlyWhenDraggedAlone)
{
    const tqItemPtr line = AddLine(-1, 1, 0);
    auto slope = Direction(line, tqDirection::Slope, 1);
    slope->SetAttachPoint(s_point(1, 2), 0);
    slope->SetSelected(true);
    slope->MoveFromTo(s_point(1, 2), s_point(3, 3), 2);
    ExpectPoint(slope->GetAttachPoint(0), 1, 2);
    slope->MoveFromTo(s_point(1, 2), s_point(2, 3), 1);
    ExpectPoint(slope->GetAttachPoint(0), 2, 3);
    slope->OnNotify(1);
    ExpectPoint(slope->GetAttachPoint(0), 2, 3);
}

// A real coefficient measure shows the drawn components as floating-point
// numbers, not as an exact result.
TEST_F(LineQuantities, RealCoefficientsAreTheDrawnComponents)
{
    auto measure = Coefficients(vector, 1);
    const tqResult result = measure->GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    const SymExpression value = result.value.GetExpression(0);
    const auto* components = dynamic_cast<const SymVector*>(value.Object());
    ASSERT_NE(components, nullptr);
    EXPECT_EQ(components->X().Node()->TypeCode(), RealTypeCode);
    EXPECT_EQ(components->Y().Node()->TypeCode(), RealTypeCode);
    EXPECT_EQ(Printed(value), "(3,4)");
    EXPECT_FALSE(result.displayOptions.Get(tqResultDisplayOptions::Symbolic));
    EXPECT_EQ(measure->GetTypeName(), "Coefficient measure");
    EXPECT_TRUE(measure->GetValueExpression(1).IsEmpty());
    EXPECT_TRUE(measure->HasVectorObject(vector->GetEngineObject()));
}

TEST_F(LineQuantities, RealCoefficientsOfAGoneVectorAreStopped)
{
    auto measure = Coefficients(vector, 1);
    const RefCountPtr object = vector->GetEngineObject();
    document->GetItemSet()->Remove(vector);
    vector.reset();
    EXPECT_EQ(measure->GetResult().state, ResultStopped);
    EXPECT_FALSE(measure->HasVectorObject(object));
}

TEST_F(LineQuantities, SymbolicCoefficientsAreEvaluated)
{
    auto measure = Coefficients(vector, 0);
    Solve();
    ASSERT_TRUE(measure->UpdateSymbolicResult(facade));
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    const tqResult result = measure->GetResult();
    ASSERT_EQ(result.state, ResultComplete);
    const SymExpression value = result.value.GetExpression(0);
    const auto* exact = dynamic_cast<const SymVector*>(value.Object());
    ASSERT_NE(exact, nullptr);
    EXPECT_NEAR(exact->X().Value().Value(), 3, 1e-12);
    EXPECT_NEAR(exact->Y().Value().Value(), 4, 1e-12);
}

TEST_F(LineQuantities, CoefficientConstraintAndAnnotation)
{
    bool added = false;
    const RefCountPtr edge =
        facade.AddVectorDifferenceConstraint(tail->GetEngineObject(), head->GetEngineObject(),
                                             SymScalar(L"u", ZRReal(3)), SymScalar(L"v", ZRReal(4)), added);
    ASSERT_TRUE(edge);
    tqVectorCoefficientConstraint constraint(edge, vector, tqValueObjectPtr());
    EXPECT_EQ(constraint.GetValueText(), "(u,v)");
    EXPECT_EQ(constraint.GetTypeName(), "coefficient");
    EXPECT_EQ(constraint.GetConstraintKind(), 2);
    tqVectorCoefficientAnnotation annotation(vector, RefCountPtr());
    EXPECT_TRUE(annotation.GetValueText().empty());
    EXPECT_EQ(annotation.GetTypeName(), "coefficient");
    tqPropertyMask addedProperties = 0;
    tqPropertyMask kept = 0;
    annotation.GetPropertyMasks(addedProperties, kept);
    EXPECT_EQ(kept & (PropertySelector(DP_LINE_COLOUR) | PropertySelector(DP_DECIMAL_DIGITS)), 0u);
}
} // namespace
