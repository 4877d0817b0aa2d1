// Function items over the engine's curves: their searches for a point of
// the curve, their positions and when they are shown.

#include "document/items/tqDrawServices.h"
#include "document/items/tqFunction.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>
#include <numbers>

namespace
{
SymScalar Variable(const wchar_t* name)
{
    return SymScalar(std::wstring(name), ZRReal(0));
}

class FunctionItems : public EditOperations
{
protected:
    FunctionItems()
    {
        tqSharedViewValues::SetViewCentre(s_point(0, 0));
        tqSharedViewValues::SetDefaultDomain(ZRReal(-10), ZRReal(10));
        tqSharedViewValues::SetPageInterval(ZRReal(-20), ZRReal(20));
    }
    ~FunctionItems() override
    {
        tqSharedViewValues::SetViewCentre(s_point(0, 0));
        tqSharedViewValues::SetDefaultDomain(ZRReal(0), ZRReal(0));
        tqSharedViewValues::SetPageInterval(ZRReal(0), ZRReal(0));
    }

    tqCartesianFunction Graph(const SymScalar& y, const SymScalar& x, double lo, double hi)
    {
        const RefCountPtr handle =
            document->GetEngine()->CreateFunctionOnInterval(y, x, ZRReal(lo), ZRReal(hi));
        EXPECT_TRUE(handle);
        return tqCartesianFunction(handle, ZRReal(lo), ZRReal(hi));
    }
};

TEST_F(FunctionItems, SearchesOfAGraphUndefinedAtTheStartTakeTheStartOfItsDefinedPart)
{
    const SymScalar x = Variable(L"x");
    tqCartesianFunction root = Graph(sqrt(x), x, -1, 1);
    // h = 0.0005 * 2; the defined part starts at 0.
    const double h = 0.001;

    s_point closest(5, 5);
    root.FindClosestPoint(closest);
    ASSERT_TRUE(root.IsPositionValid());
    EXPECT_NEAR(closest.x.Value(), h, h);
    EXPECT_GT(closest.x.Value(), 0.0);
    EXPECT_NEAR(closest.y.Value(), std::sqrt(closest.x.Value()), 1e-9);

    s_point lowest(5, 5);
    ASSERT_TRUE(root.FindExtremum(lowest, ZRReal(-1), ZRReal(1), true));
    EXPECT_NEAR(lowest.x.Value(), closest.x.Value(), 1e-12);
}

TEST_F(FunctionItems, MaximumOfADownwardParabolaLiesAtItsVertex)
{
    const SymScalar x = Variable(L"x");
    tqCartesianFunction parabola = Graph(-(x * x), x, -1, 1);
    s_point highest(5, 5);
    ASSERT_TRUE(parabola.FindExtremum(highest, ZRReal(-1), ZRReal(1), false));
    EXPECT_NEAR(highest.x.Value(), 0.0, 0.001);
    EXPECT_NEAR(highest.y.Value(), -(highest.x.Value() * highest.x.Value()), 1e-9);
}

TEST_F(FunctionItems, ClosestPointOfALineGraphIsTheFootFromTheViewCentre)
{
    const SymScalar x = Variable(L"x");
    tqCartesianFunction line = Graph(x + SymScalar(2), x, -5, 5);
    tqSharedViewValues::SetViewCentre(s_point(0, 0));
    s_point closest(0, 0);
    line.FindClosestPoint(closest);
    ASSERT_TRUE(line.IsPositionValid());
    // Within the search tolerance 0.0005 * 10.
    EXPECT_NEAR(closest.x.Value(), -1, 0.005);
    EXPECT_NEAR(closest.y.Value(), closest.x.Value() + 2, 1e-12);
}

TEST_F(FunctionItems, AValidEmptyCacheMeansNotShown)
{
    const SymScalar x = Variable(L"x");
    tqCartesianFunction square = Graph(x * x, x, -1, 1);
    EXPECT_TRUE(square.IsShown(0, false));
    square.SetCachedPolyline({});
    EXPECT_FALSE(square.IsShown(0, false));
    square.InvalidateCache();
    EXPECT_TRUE(square.IsShown(0, false));
}

TEST_F(FunctionItems, GraphWithoutItsOwnDomainKeepsItsPositionXWhileItChanges)
{
    const SymScalar x = Variable(L"x");
    tqCartesianFunction line = Graph(x + SymScalar(2), x, 0, 0);
    s_point position(0, 0);
    ASSERT_TRUE(line.GetPosition(position));
    EXPECT_NEAR(position.x.Value(), -1, 0.01);
    // The view moves away: the valid position keeps its x.
    const double x0 = position.x.Value();
    tqSharedViewValues::SetViewCentre(s_point(7, 0));
    ASSERT_TRUE(line.GetPosition(position));
    ExpectPoint(position, x0, x0 + 2);
}

TEST_F(FunctionItems, PolarFunctionSitsAtTheMiddleOfItsDomain)
{
    const SymScalar theta = Variable(L"\u03b8");
    const RefCountPtr handle = document->GetEngine()->CreatePolarFunction(SymScalar(1), theta, ZRReal(0),
                                                                          ZRReal(2 * std::numbers::pi));
    ASSERT_TRUE(handle);
    tqPolarFunction circle(handle, ZRReal(0), ZRReal(2 * std::numbers::pi));
    s_point position(0, 0);
    ASSERT_TRUE(circle.GetPosition(position));
    ExpectPoint(position, -1, 0);
    SymScalar radius;
    EXPECT_TRUE(circle.GetRadiusExpression(radius));
}

TEST_F(FunctionItems, ParametricCurveUndefinedAtItsStartSitsJustInside)
{
    const SymScalar t = Variable(L"t");
    const RefCountPtr handle =
        document->GetEngine()->CreateParametricCurve(t, sqrt(t), t, ZRReal(-1), ZRReal(1));
    ASSERT_TRUE(handle);
    tqParametricCurve curve(handle, ZRReal(-1), ZRReal(1));
    s_point position(0, 0);
    ASSERT_TRUE(curve.GetPosition(position));
    EXPECT_GT(position.x.Value(), 0.0);
    EXPECT_NEAR(position.x.Value(), 0.001, 0.001);
}

TEST_F(FunctionItems, LocusOfAPointThatDoesNotMoveIsNotShownAndHasNoPosition)
{
    const tqItemPtr point = Point(1, 2);
    const SymScalar t = Variable(L"t");
    const RefCountPtr handle = document->GetEngine()->CreateLocus(point->GetEngineObject(), t, 50);
    ASSERT_TRUE(handle);
    tqLocus locus(handle, ZRReal(0), ZRReal(1));
    EXPECT_TRUE(IsLocusTraceable(point->GetEngineObject()));
    EXPECT_TRUE(locus.Matches(point->GetEngineObject(), t, -1));
    EXPECT_FALSE(locus.Matches(point->GetEngineObject(), t, 0));

    locus.UpdateFromEngine(*document->GetEngine());
    EXPECT_TRUE(locus.IsDegenerate());
    EXPECT_FALSE(locus.IsShown(0, false));
    s_point position(3, 3);
    EXPECT_FALSE(locus.GetPosition(position));
    ExpectPoint(position, 3, 3);
}

TEST_F(FunctionItems, CurveDomainNotificationCopiesTheEngineDomain)
{
    const SymScalar x = Variable(L"x");
    const RefCountPtr handle = document->GetEngine()->CreateFunctionOnInterval(x, x, ZRReal(-3), ZRReal(4));
    auto item = std::make_shared<tqCartesianFunction>(handle, ZRReal(0), ZRReal(1));
    document->AddItem(item);
    CurveDomainUpdatedNotificationHandler handler(document.Get());
    handler(*as_gobject(handle));
    EXPECT_EQ(item->GetStart().Value(), -3.0);
    EXPECT_EQ(item->GetEnd().Value(), 4.0);
}
} // namespace
