// The coordinates of a point and the radius of a circle as constraints,
// measures and annotations over the real engine facade.

#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/tqThreePointAttachment.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/QuantityTestSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/solver/gpoint.h"
#include "geometry/values/SymPoint.h"

#include <gtest/gtest.h>

namespace
{
class PointAndCircleQuantities : public ::testing::Test, public QuantityFigure
{
protected:
    tqItemPtr centre = AddPoint(0, 0);
    tqItemPtr through = AddPoint(2, 0);
    tqItemPtr circle = AddCircle(centre, through);
    tqItemPtr point = AddPoint(2, 3);

    template <class Measure> std::shared_ptr<Measure> Add(const tqItemPtr& parent, int mode = 0)
    {
        auto measure = std::make_shared<Measure>(Record(parent, nullptr, mode));
        document->AddItem(measure);
        return measure;
    }

    void MoveThrough(int x, int y)
    {
        static_cast<gpoint*>(as_gobject(through->GetEngineObject()))->set_point(s_point(x, y));
    }
};

// What each item answers: category, kind, type name, and whether decimal
// digits, the hide-symbol flag and the line colour are among its properties.
struct QuantityCase
{
    const char* what;
    int category;
    int kind;
    const char* typeName;
    bool keepsDigits;
    bool addsHideSymbol;
    bool keepsLineColour;
};

class PointAndCircleRoles : public PointAndCircleQuantities,
                            public ::testing::WithParamInterface<QuantityCase>
{
protected:
    tqItemPtr Make(const std::string& what)
    {
        if (what == "coordinate constraint")
            return std::make_shared<tqCoordinateConstraint>(RefCountPtr(), point, tqValueObjectPtr());
        if (what == "coordinate measure")
            return Add<tqCoordinateMeasure>(point);
        if (what == "coordinate annotation")
            return std::make_shared<tqCoordinateAnnotation>(point, RefCountPtr());
        if (what == "radius constraint")
            return std::make_shared<tqCircleRadiusConstraint>(RefCountPtr(), circle, tqValueObjectPtr());
        if (what == "radius measure")
            return Add<tqCircleRadiusMeasure>(circle);
        return std::make_shared<tqCircleRadiusAnnotation>(circle, RefCountPtr());
    }
};

TEST_P(PointAndCircleRoles, AnswerTheirCodes)
{
    const QuantityCase& c = GetParam();
    const tqItemPtr item = Make(c.what);
    EXPECT_EQ(item->GetCategory(), c.category);
    EXPECT_EQ(item->GetKind(), c.kind);
    EXPECT_EQ(item->GetTypeName(), c.typeName);
    tqPropertyMask added = 0;
    tqPropertyMask kept = 0;
    item->GetPropertyMasks(added, kept);
    EXPECT_NE(added & PropertySelector(DP_DECIMAL_DIGITS), 0u);
    EXPECT_EQ((kept & PropertySelector(DP_DECIMAL_DIGITS)) != 0, c.keepsDigits);
    EXPECT_EQ((added & PropertySelector(DP_HIDE_SYMBOL)) != 0, c.addsHideSymbol);
    EXPECT_EQ((kept & PropertySelector(DP_LINE_COLOUR)) != 0, c.keepsLineColour);
    EXPECT_EQ((kept & PropertySelector(DP_LINE_WIDTH)) != 0, c.keepsLineColour);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointAndCircleRoles,
    ::testing::Values(QuantityCase{"coordinate constraint", 3, 7, "coordinate", true, false, false},
                      QuantityCase{"coordinate measure", 4, 9, "coordinate", true, false, false},
                      QuantityCase{"coordinate annotation", 25, 8, "coordinate", false, false, false},
                      QuantityCase{"radius constraint", 3, 7, "circle radius", true, true, true},
                      QuantityCase{"radius measure", 4, 9, "circle radius", true, true, true},
                      QuantityCase{"radius annotation", 25, 8, "circle radius", false, true, true}),
    CaseNameOf());

TEST_F(PointAndCircleQuantities, RealCoordinatesAreThePointsPosition)
{
    auto measure = Add<tqCoordinateMeasure>(point, 1);
    const tqResult result = measure->GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(Printed(result.value.GetExpression(0)), "(2,3)");
    EXPECT_EQ(measure->GetNumericValue().Value(), 0) << "a point has no single number";
    EXPECT_TRUE(measure->JoinsPoint(point->GetEngineObject()));
    // The label keeps clear of the point as drawn.
    tqDisplayProperties properties = point->GetDisplayProperties();
    properties.SetPointSize(7);
    point->SetDisplayProperties(properties);
    EXPECT_EQ(measure->GetPointSize().Value(), 7);
}

// A real measure whose point is gone has nothing to show: stopped, not a
// complete (0, 0).
TEST_F(PointAndCircleQuantities, RealCoordinatesOfAGonePointAreStopped)
{
    auto measure = Add<tqCoordinateMeasure>(point, 1);
    const RefCountPtr object = point->GetEngineObject();
    document->GetItemSet()->Remove(point);
    point.reset();
    const tqResult result = measure->GetResult();
    EXPECT_EQ(result.state, ResultStopped);
    EXPECT_FALSE(result.value.HasValue());
    EXPECT_FALSE(result.name.Text().empty());
    EXPECT_FALSE(measure->JoinsPoint(object));
    EXPECT_EQ(measure->GetPointSize().Value(), 0);
}

TEST_F(PointAndCircleQuantities, SymbolicCoordinatesAreEvaluated)
{
    auto measure = Add<tqCoordinateMeasure>(point);
    Solve();
    ASSERT_TRUE(measure->UpdateSymbolicResult(facade));
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    const tqResult result = measure->GetResult();
    ASSERT_EQ(result.state, ResultComplete);
    const SymExpression value = result.value.GetExpression(0);
    const auto* exact = dynamic_cast<const SymVector*>(value.Object());
    ASSERT_NE(exact, nullptr);
    EXPECT_NEAR(exact->X().Value().Value(), 2, 1e-12);
    EXPECT_NEAR(exact->Y().Value().Value(), 3, 1e-12);
}

TEST_F(PointAndCircleQuantities, CoordinateConstraintShowsItsEdgesPoint)
{
    bool added = false;
    const RefCountPtr edge = facade.AddCoordinatesConstraint(
        point->GetEngineObject(), SymScalar(L"a", ZRReal(2)), SymScalar(L"b", ZRReal(3)), added);
    ASSERT_TRUE(edge);
    tqCoordinateConstraint constraint(edge, point, tqValueObjectPtr());
    EXPECT_EQ(constraint.GetValueText(), "(a,b)");
    EXPECT_EQ(constraint.GetResult().state, ResultComplete);
    // A distance edge is not taken.
    const tqItemPtr other = AddPoint(5, 5);
    const RefCountPtr distance =
        facade.AddDistanceConstraint(point->GetEngineObject(), other->GetEngineObject(), SymScalar(1), added);
    EXPECT_TRUE(constraint.SetEngineObject(distance));
    EXPECT_EQ(constraint.GetEngineObject().Get(), edge.Get());
}

// The radius label sits in the circle's frame: first at the radius point,
// then on the middle of the radius, and it scales with the circle.
TEST_F(PointAndCircleQuantities, ARadiusLabelStartsAtTheMiddleOfTheRadius)
{
    auto measure = Add<tqCircleRadiusMeasure>(circle);
    const auto& behavior = static_cast<const tqCircleCenterRadiusAttachment&>(*measure->GetBehavior());
    measure->PlaceAttached();
    EXPECT_EQ(behavior.GetS().Value(), 0.5);
    EXPECT_EQ(behavior.GetT().Value(), 0);
    ExpectPoint(measure->GetAttachPoint(0), 1, 0);
    MoveThrough(4, 0);
    ExpectPoint(measure->GetAttachPoint(0), 2, 0);
}

TEST_F(PointAndCircleQuantities, RadiusMeasureFollowsTheDrawnRadius)
{
    auto measure = Add<tqCircleRadiusMeasure>(circle, 1);
    EXPECT_NEAR(measure->GetNumericValue().Value(), 2, 1e-12);
    MoveThrough(0, 3);
    EXPECT_NEAR(measure->GetNumericValue().Value(), 3, 1e-12);
    EXPECT_NEAR(ScalarIn(measure->GetResult().value.GetExpression(0)).Value().Value(), 3, 1e-12);
    ExpectPoint(measure->GetRadiusPoint(0), 0, 0);
    ExpectPoint(measure->GetRadiusPoint(1), 0, 3);

    const RefCountPtr object = circle->GetEngineObject();
    EXPECT_TRUE(measure->JoinsCircle(object));
    document->GetItemSet()->Remove(circle);
    circle.reset();
    EXPECT_FALSE(measure->JoinsCircle(object));
    EXPECT_EQ(measure->GetNumericValue().Value(), 0);
}

TEST_F(PointAndCircleQuantities, SymbolicRadiusIsEvaluated)
{
    auto measure = Add<tqCircleRadiusMeasure>(circle);
    Solve();
    ASSERT_TRUE(measure->UpdateSymbolicResult(facade));
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    const tqResult result = measure->GetResult();
    ASSERT_EQ(result.state, ResultComplete);
    EXPECT_NEAR(ScalarIn(result.value.GetExpression(0)).Value().Value(), 2, 1e-12);
}

TEST_F(PointAndCircleQuantities, RadiusConstraintTakesOnlyARadiusEdge)
{
    bool added = false;
    const RefCountPtr edge =
        facade.AddRadiusConstraint(circle->GetEngineObject(), SymScalar(L"r", ZRReal(2)), added);
    ASSERT_TRUE(edge);
    const tqValueObjectPtr shared(SymExpression(SymScalar(L"s", ZRReal(2))), 0);
    tqCircleRadiusConstraint constraint(edge, circle, shared);
    EXPECT_TRUE(constraint.GetValue().SameObject(shared));
    tqCircleRadiusConstraint own(edge, circle, tqValueObjectPtr());
    EXPECT_EQ(own.GetValueText(), "r");
    EXPECT_FALSE(own.CanConvertToConstraint());
    EXPECT_TRUE(own.CanConvertToMeasurement());
}
} // namespace
