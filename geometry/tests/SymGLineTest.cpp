#include "geometry/engine/SymGLine.h"

#include "algebra/nodes/RVVariable.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/engine/SymGVector.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/SymTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The value a variable node holds now (a scalar copy keeps its own cache).
double NodeValue(const SymScalar& variable)
{
    return SymScalar(variable.Node()).Value().Value();
}

template <class T>
T* As(const RefCountPtr& handle)
{
    return static_cast<T*>(as_gobject(handle));
}

int CountEdgesOfKind(const gobject& object, int32_t kind)
{
    int count = 0;
    for (edge* incident : object.live_edges())
        count += incident->kind_code() == kind ? 1 : 0;
    return count;
}

// Two exact points A(1, 2) and B(5, 4) in an engine, with the translation by
// (3, 1).
class StraightObjectsTest : public ::testing::Test
{
protected:
    StraightObjectsTest()
    {
        a = new SymGPoint(nullptr, Point(1, 2));
        b = new SymGPoint(nullptr, Point(5, 4));
        translation = new SymGTranslation(nullptr, SymVector(SymScalar(3), SymScalar(1)));
        engine.add_object(a);
        engine.add_object(b);
        engine.add_object(translation);
    }

    constraint_engine engine;
    SymGPoint* a;
    SymGPoint* b;
    SymGTranslation* translation;
};
} // namespace

TEST_F(StraightObjectsTest, NewSegmentHoldsTheExactLineThroughItsEnds)
{
    RefCountPtr handle(new SymGSegment(nullptr, a, b));
    const SymLine line = As<SymGSegment>(handle)->GetLine();
    EXPECT_EQ(As<SymGSegment>(handle)->kind_code(), 11);
    EXPECT_EQ(As<SymGSegment>(handle)->SymbolicType(), SymBasicGeomObj::LineType);
    // Both ends satisfy the equation and the normal is not zero.
    for (const SymPoint& end : {a->GetPoint(), b->GetPoint()})
        EXPECT_NEAR(ValueOf(Dot(line.CoefficientVector(), end) + line.Constant()), 0, 1e-12);
    EXPECT_GT(std::hypot(ValueOf(line.CoefficientX()), ValueOf(line.CoefficientY())), 0.5);
}

TEST_F(StraightObjectsTest, NewVectorIsTheZeroLineUntilConstructed)
{
    RefCountPtr handle(new SymGVector(nullptr, a, b));
    const SymGVector& vector = *As<SymGVector>(handle);
    EXPECT_EQ(vector.kind_code(), 14);
    EXPECT_TRUE(vector.has_status(gvector::VectorStatus));
    EXPECT_EQ(vector.SymbolicType(), SymBasicGeomObj::LineType);
    const SymLine line = vector.GetLine();
    for (const SymScalar& part : {line.CoefficientX(), line.CoefficientY(), line.Constant()})
        EXPECT_TRUE(SameExpression(part, SymScalar(0)));
    ExpectPoint(vector.EndDifference(), 4, 2);
}

struct SegmentPointCase
{
    double t;
    double x;
    double y;
};

class SegmentPointAtTest : public StraightObjectsTest, public ::testing::WithParamInterface<SegmentPointCase>
{
};

TEST_P(SegmentPointAtTest, RunsFromTheFirstEndToTheSecond)
{
    RefCountPtr segment(new SymGSegment(nullptr, a, b));
    RefCountPtr vector(new SymGVector(nullptr, a, b));
    ExpectPoint(As<SymGSegment>(segment)->PointAt(Number(GetParam().t)), GetParam().x, GetParam().y);
    ExpectPoint(As<SymGVector>(vector)->PointAt(Number(GetParam().t)), GetParam().x, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Parameters, SegmentPointAtTest,
                         ::testing::Values(SegmentPointCase{0, 1, 2}, SegmentPointCase{0.5, 3, 3},
                                           SegmentPointCase{1, 5, 4}, SegmentPointCase{2, 9, 6}));

TEST_F(StraightObjectsTest, AddedSegmentPutsItsEndsOnItWithExactIncidences)
{
    auto* segment = new SymGSegment(nullptr, a, b);
    engine.add_object(segment);
    int exact = 0;
    for (edge* incident : segment->live_edges())
        exact += dynamic_cast<SymIncidence*>(incident) != nullptr ? 1 : 0;
    EXPECT_EQ(exact, 2);
    auto* line = new SymGLine(nullptr, SymLine(SymVector(SymScalar(0), SymScalar(1)), SymScalar(-1)));
    engine.add_object(line);
    EXPECT_TRUE(line->live_edges().empty());
}

TEST_F(StraightObjectsTest, LineImageIsMadeOnceAndIsTheExactImage)
{
    auto* line = new SymGLine(nullptr, SymLine(SymVector(SymScalar(0), SymScalar(1)), SymScalar(-1)));
    engine.add_object(line);
    gobject* image = line->make_image(engine, translation, nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(line->make_image(engine, translation, nullptr), image);
    EXPECT_EQ(engine.find_image(translation, line), image);
    // y = 1 moved up by 1 is y = 2.
    const SymLine moved = static_cast<SymGLine*>(image)->GetLine();
    EXPECT_NEAR(ValueOf(moved.Constant()) / ValueOf(moved.CoefficientY()), -2, 1e-12);
    EXPECT_NEAR(image->get_line().constant.Value() / image->get_line().normal.y.Value(), -2, 1e-12);
}

TEST_F(StraightObjectsTest, SegmentImageFollowsTheImagesOfItsEnds)
{
    auto* segment = new SymGSegment(nullptr, a, b);
    engine.add_object(segment);
    gobject* image = segment->make_image(engine, translation, nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_NE(dynamic_cast<SymGSegment*>(image), nullptr);
    // The end points are linked to their images; the segment itself is not.
    EXPECT_EQ(CountEdgesOfKind(*a, graph_kind::gimage), 1);
    EXPECT_EQ(CountEdgesOfKind(*segment, graph_kind::gimage), 0);
    // The engine's image lookup finds it, and asking again makes no second.
    EXPECT_EQ(engine.find_image(translation, segment), image);
    EXPECT_EQ(segment->make_image(engine, translation, nullptr), image);
    EXPECT_EQ(static_cast<gsegment*>(image)->first_end_point(), engine.find_image(translation, a));
}

TEST_F(StraightObjectsTest, VectorImageIsAVectorNotTheSegmentBetweenTheSameImages)
{
    auto* segment = new SymGSegment(nullptr, a, b);
    auto* vector = new SymGVector(nullptr, a, b);
    engine.add_object(segment);
    engine.add_object(vector);
    gobject* segment_image = segment->make_image(engine, translation, nullptr);
    EXPECT_EQ(engine.find_image(translation, vector), nullptr);
    gobject* vector_image = vector->make_image(engine, translation, nullptr);
    ASSERT_NE(vector_image, nullptr);
    EXPECT_NE(vector_image, segment_image);
    EXPECT_EQ(vector_image->kind_code(), 14);
    EXPECT_EQ(engine.find_image(translation, vector), vector_image);
}

struct LineDragCase
{
    const char* what;
    bool polar;
    double first; // the length, or the x component, the drag gives
    double second; // the angle, or the y component
};

class LineDragTest : public ::testing::TestWithParam<LineDragCase>
{
};

TEST_P(LineDragTest, DraggingSetsTheVariablesOfTheNormalsForm)
{
    const LineDragCase& c = GetParam();
    const SymScalar p = Variable(L"p", 1), q = Variable(L"q", 0), k = Variable(L"k", 0);
    const SymVector normal = c.polar ? SymVector(std::make_unique<SymPolarVector>(p, q)) : SymVector(p, q);
    RefCountPtr handle(new SymGLine(nullptr, SymLine(normal, k)));
    As<SymGLine>(handle)->MoveTo(s_line(0, 2, 3));
    EXPECT_NEAR(NodeValue(p), c.first, 1e-12);
    EXPECT_NEAR(NodeValue(q), c.second, 1e-12);
    EXPECT_NEAR(NodeValue(k), 3, 1e-12);
    EXPECT_NEAR(As<SymGLine>(handle)->get_line().normal.y.Value(), 2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Forms, LineDragTest,
                         ::testing::Values(LineDragCase{"polar", true, 2, M_PI / 2},
                                           LineDragCase{"cartesian", false, 0, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SymGLine, DraggingLeavesAHeldConstant)
{
    const SymScalar k = Variable(L"k", 5);
    static_cast<RVVariable*>(k.Node())->SetFixed(true);
    RefCountPtr handle(new SymGLine(nullptr, SymLine(SymVector(Number(0), Number(1)), k)));
    As<SymGLine>(handle)->MoveTo(s_line(0, 1, 3));
    EXPECT_NEAR(NodeValue(k), 5, 1e-12);
}

TEST(SymGLine, EvaluatingAtAVariableFailsWhereACoefficientIsInfinite)
{
    const SymScalar u = Variable(L"u", 2);
    RefCountPtr handle(new SymGLine(nullptr, SymLine(SymVector(SymScalarDivide(SymScalar(1), u), Number(1)), Number(0))));
    s_line out;
    EXPECT_TRUE(As<SymGLine>(handle)->EvaluateAtVariable(u, ZRReal(4), out));
    EXPECT_NEAR(out.normal.x.Value(), 0.25, 1e-12);
    EXPECT_FALSE(As<SymGLine>(handle)->EvaluateAtVariable(u, ZRReal(0), out));
}
