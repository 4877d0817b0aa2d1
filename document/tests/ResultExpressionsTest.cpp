// The results an item shows as formulas: one for the quantities and
// equations with a value, whatever the state of its evaluation; none for
// areas, perimeters, annotations and plain objects.

#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/tqPolygon.h"
#include "document/tests/EditOperationsSupport.h"

namespace
{
class ResultExpressions : public EditOperations
{
};

TEST_F(ResultExpressions, QuantitiesShowTheirValueAsOneFormula)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr c = Point(1, 3);
    const tqItemPtr measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
    const tqItemPtr constraint =
        document->AddDistanceConstraint(b, c, tqValueObjectPtr(SymExpression(SymScalar(5)), 0)).lock();
    ASSERT_TRUE(measure);
    ASSERT_TRUE(constraint);

    ASSERT_EQ(measure->GetResultExpressionCount(), 1);
    EXPECT_EQ(measure->GetResultExpression(0).Print(15),
              measure->GetResultAt(0).ValueOrInputExpression().Print(15));
    EXPECT_TRUE(measure->GetResultExpression(1).IsEmpty());
    EXPECT_TRUE(measure->GetResultExpression(-1).IsEmpty());

    ASSERT_EQ(constraint->GetResultExpressionCount(), 1);
    EXPECT_EQ(constraint->GetResultExpression(0).Print(15), L"5");
}

TEST_F(ResultExpressions, AreasAnnotationsAndObjectsShowNone)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr c = Point(1, 3);
    const tqItemPtr polygon =
        document->AddPolygonFromPoints({a->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()}, {})
            .lock();
    ASSERT_TRUE(polygon);
    const tqItemPtr area = document->AddAreaMeasure(polygon, 0, nullptr, nullptr, false).lock();
    const tqItemPtr annotation = document->AddDistanceAnnotation(a, c, RefCountPtr()).lock();
    ASSERT_TRUE(area);
    ASSERT_TRUE(annotation);
    for (const tqItemPtr& item : {a, polygon, area, annotation})
    {
        EXPECT_EQ(item->GetResultExpressionCount(), 0) << item->GetTypeName();
        EXPECT_TRUE(item->GetResultExpression(0).IsEmpty()) << item->GetTypeName();
    }
}
} // namespace
