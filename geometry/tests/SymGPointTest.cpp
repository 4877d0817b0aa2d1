#include "geometry/engine/SymGPoint.h"

#include "algebra/nodes/RVVariable.h"
#include "geometry/constructions/construction.h"
#include "algebra/names/NameGenerators.h"
#include "geometry/symconstructions/SymNullConstructions.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymTransform.h"
#include "geometry/tests/SolverTestSupport.h"
#include "numeric/s_region.h"

#include <gtest/gtest.h>

namespace
{
// The value a variable node holds now (a scalar copy keeps its own cache).
double NodeValue(const SymScalar& variable)
{
    return SymScalar(variable.Node()).Value().Value();
}

SymGPoint* PointOf(const RefCountPtr& handle)
{
    return static_cast<SymGPoint*>(as_gobject(handle));
}
} // namespace

TEST(SymGPoint, StartsAtTheCachedValueOfItsExactPosition)
{
    RefCountPtr handle(new SymGPoint(nullptr, Point(3, 4)));
    const SymGPoint& point = *PointOf(handle);
    EXPECT_EQ(point.kind_code(), 6);
    EXPECT_EQ(point.ce_type(), 14);
    EXPECT_EQ(point.SymbolicType(), SymBasicGeomObj::PointType);
    EXPECT_NEAR(point.get_point().x.Value(), 3, 1e-12);
    EXPECT_NEAR(point.get_point().y.Value(), 4, 1e-12);
    EXPECT_FALSE(point.has_status(gobject::GivenValueStatus));
}

TEST(SymGPoint, TranslatingAFreePointRaisesItsCoordinateVariables)
{
    const SymScalar u = Variable(L"u", 3), v = Variable(L"v", 5);
    RefCountPtr handle(new SymGPoint(nullptr, SymPoint(u, v)));
    PointOf(handle)->translate(s_vector(1, 2));
    EXPECT_NEAR(NodeValue(u), 4, 1e-12);
    EXPECT_NEAR(NodeValue(v), 7, 1e-12);
    EXPECT_NEAR(PointOf(handle)->get_point().x.Value(), 4, 1e-12);
    EXPECT_NEAR(PointOf(handle)->get_point().y.Value(), 7, 1e-12);
}

TEST(SymGPoint, TranslatingKeepsAHeldVariable)
{
    const SymScalar u = Variable(L"u", 3), v = Variable(L"v", 5);
    static_cast<RVVariable*>(u.Node())->SetFixed(true);
    RefCountPtr handle(new SymGPoint(nullptr, SymPoint(u, v)));
    PointOf(handle)->translate(s_vector(1, 2));
    EXPECT_NEAR(NodeValue(u), 3, 1e-12);
    EXPECT_NEAR(NodeValue(v), 7, 1e-12);
    EXPECT_NEAR(PointOf(handle)->get_point().x.Value(), 4, 1e-12);
}

TEST(SymGPoint, ExactTransformMovesBothValues)
{
    const SymScalar u = Variable(L"u", 3), v = Variable(L"v", 5);
    RefCountPtr handle(new SymGPoint(nullptr, SymPoint(u, v)));
    PointOf(handle)->Transform(MakeTranslation(SymVector(Number(1), Number(-1))));
    ExpectPoint(PointOf(handle)->GetPoint(), 4, 4);
    EXPECT_NEAR(PointOf(handle)->get_point().x.Value(), 4, 1e-12);
    EXPECT_NEAR(PointOf(handle)->saved_position().x.Value(), 3, 1e-12);
    // The coordinates are compound now; the variables keep their values.
    EXPECT_NEAR(NodeValue(u), 3, 1e-12);
}

TEST(SymGPoint, PointAtAnyParameterIsThePoint)
{
    RefCountPtr handle(new SymGPoint(nullptr, Point(3, 4)));
    ExpectPoint(PointOf(handle)->PointAt(Number(99)), 3, 4);
}

class NumericPointAt : public ::testing::TestWithParam<double>
{
};

TEST_P(NumericPointAt, IsThePositionWhateverTheParameter)
{
    RefCountPtr handle(new SymGPoint(nullptr, Point(3, 4)));
    SymGPoint& point = *PointOf(handle);
    // The numeric position, not the exact one: a drag moves it at once.
    point.translate(s_vector(1, -1));
    const s_point at = point.numeric_point_at(ZRReal(GetParam()));
    EXPECT_NEAR(at.x.Value(), 4, 1e-12);
    EXPECT_NEAR(at.y.Value(), 3, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Parameters, NumericPointAt, ::testing::Values(0.0, 2.5, -1e9));

TEST(SymGPoint, BoundingRegionIsTheDegenerateBoxAtThePosition)
{
    RefCountPtr handle(new SymGPoint(nullptr, Point(-2, 5)));
    s_region region = s_region::from_bounds(0, 0, 1, 1);
    ASSERT_TRUE(PointOf(handle)->bounding_region(region));
    EXPECT_TRUE(region.valid);
    EXPECT_NEAR(region.xmin.Value(), -2, 1e-12);
    EXPECT_NEAR(region.xmax.Value(), -2, 1e-12);
    EXPECT_NEAR(region.ymin.Value(), 5, 1e-12);
    EXPECT_NEAR(region.ymax.Value(), 5, 1e-12);
}

TEST(SymGPoint, AnObjectWithoutExtentLeavesTheRegionAlone)
{
    RefCountPtr handle(new stub_vertex(L"V", graph_kind::gline, graph_ce_type::gline));
    s_region region = s_region::from_bounds(0, 1, 2, 3);
    EXPECT_FALSE(as_gobject(handle)->bounding_region(region));
    EXPECT_NEAR(region.xmax.Value(), 2, 1e-12);
    EXPECT_NEAR(region.ymin.Value(), 1, 1e-12);
}

struct fixed_case
{
    const char* what;
    bool locked;
    bool variableX;
    bool fixed;
};

class PointFixed : public ::testing::TestWithParam<fixed_case>
{
};

TEST_P(PointFixed, NeedsTheLockAndConstantCoordinates)
{
    const fixed_case& c = GetParam();
    const SymScalar x = c.variableX ? Variable(L"u", 1) : SymScalar(1);
    RefCountPtr handle(new SymGPoint(nullptr, SymPoint(x, SymScalar::Pi())));
    if (c.locked)
        PointOf(handle)->set_lock(gobject::HardFixLock);
    EXPECT_EQ(PointOf(handle)->is_fixed(), c.fixed);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointFixed,
                         ::testing::Values(fixed_case{"locked numbers", true, false, true},
                                           fixed_case{"locked variable", true, true, false},
                                           fixed_case{"unlocked numbers", false, false, false}));

TEST(SymGPoint, EvaluateAtVariableFailsWhereACoordinateIsInfinite)
{
    const SymScalar t = Variable(L"t", 1);
    RefCountPtr handle(new SymGPoint(nullptr, SymPoint(SymScalarDivide(SymScalar(1), t), t)));
    s_point at(0, 0);
    EXPECT_TRUE(PointOf(handle)->EvaluateAtVariable(t, ZRReal(2), at));
    EXPECT_NEAR(at.x.Value(), 0.5, 1e-12);
    EXPECT_NEAR(at.y.Value(), 2, 1e-12);
    EXPECT_FALSE(PointOf(handle)->EvaluateAtVariable(t, ZRReal(0), at));
}

TEST(SymGPoint, CloneSharesTheContextAndCarriesNoNameOrEdges)
{
    SymGeometryFormulas library(nullptr);
    RefCountPtr handle(new SymGPoint(&library, Point(3, 4)));
    PointOf(handle)->set_name(ZRName::FromText(L"A"));
    const RefCountPtr copy = PointOf(handle)->clone();
    EXPECT_EQ(PointOf(copy)->Context(), &library);
    EXPECT_TRUE(PointOf(copy)->name_text().empty());
    EXPECT_TRUE(PointOf(copy)->live_edges().empty());
    ExpectPoint(PointOf(copy)->GetPoint(), 3, 4);
}

TEST(SymGPoint, AssignValueTakesTheOtherPointsValues)
{
    RefCountPtr a(new SymGPoint(nullptr, Point(3, 4))), b(new SymGPoint(nullptr, Point(5, 6)));
    PointOf(a)->assign_value(*PointOf(b));
    ExpectPoint(PointOf(a)->GetPoint(), 5, 6);
    EXPECT_NEAR(PointOf(a)->get_point().x.Value(), 5, 1e-12);
    EXPECT_NEAR(PointOf(a)->saved_position().x.Value(), 3, 1e-12);
}

TEST(SymGPoint, AcceptCallsThePointOperation)
{
    struct counter : gobjectVisitor
    {
        int points = 0;
        int others = 0;
        void visit_point(SymGPoint&) override { ++points; }
        void visit_other(gobject&) override { ++others; }
    } visitor;
    RefCountPtr point(new SymGPoint(nullptr, Point(3, 4)));
    RefCountPtr plain(new gobject);
    as_gobject(point)->accept(visitor);
    as_gobject(plain)->accept(visitor);
    EXPECT_EQ(visitor.points, 1);
    EXPECT_EQ(visitor.others, 1);
}

TEST(SymGPoint, HardFixedPointKeepsItsPlaceThroughTheNumericConstruction)
{
    RefCountPtr handle(new SymGPoint(nullptr, Point(3, 4)));
    SymGPoint& point = *PointOf(handle);
    // Hard-fixed in place of held at its drawn position, as the engine's
    // locking leaves a hard-fixed point.
    point.clear_lock(gobject::DrawnPositionLock);
    point.set_lock(gobject::HardFixLock);
    point.reset();
    std::unique_ptr<construction> built;
    EXPECT_TRUE(point.try_construct(built, false));
    EXPECT_EQ(built, nullptr);
    EXPECT_TRUE(point.try_construct(built, true));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->target(), &point);
}

TEST(SymGPoint, FreePointGetsNewCoordinateVariablesAtItsDrawnPosition)
{
    ConstructionFormulas formulas(nullptr);
    SymGeometryFormulas library(&formulas);
    RefCountPtr handle(new SymGPoint(&library, Point(3, 4)));
    SymGPoint& point = *PointOf(handle);
    point.clear_lock(gobject::DrawnPositionLock);
    point.reset();
    std::unique_ptr<construction> built;
    ASSERT_TRUE(point.try_construct(built, true));
    ASSERT_NE(dynamic_cast<SymNullPointConstruction*>(built.get()), nullptr);
    built->reset();
    built->evaluate_step();
    const SymPoint exact = point.GetPoint();
    const auto* x = dynamic_cast<const RVVariable*>(exact.X().Node());
    const auto* y = dynamic_cast<const RVVariable*>(exact.Y().Node());
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(x->GetName().Text(), SubscriptNameGenerator(L"u", nullptr).NameAt(0).Text());
    EXPECT_EQ(y->GetName().Text(), SubscriptNameGenerator(L"v", nullptr).NameAt(0).Text());
    ExpectPoint(exact, 3, 4);
    EXPECT_TRUE(point.has_flag(gobject::SymbolicPassFlag));
    EXPECT_NEAR(point.get_point().x.Value(), 3, 1e-12);
}

TEST(SymGPoint, AnAnimationStepKeepsThePositionBeforeItAndTheParameter)
{
    RefCountPtr handle(new SymGPoint(nullptr, Point(1, 2)));
    SymGPoint& point = *PointOf(handle);
    point.MoveTo(s_vector(3, 4));
    point.set_snapshot_parameter(ZRReal(0.5));
    EXPECT_NEAR(point.previous().point().x.Value(), 3, 1e-12);
    EXPECT_NEAR(point.previous().values[3].Value(), 0, 1e-12);
    EXPECT_NEAR(point.current().values[3].Value(), 0.5, 1e-12);
    EXPECT_NEAR(point.get_point().y.Value(), 4, 1e-12);
}
