#include "geometry/engine/SymBasicGeomObj.h"

#include "algebra/nodes/RVNumeric.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/solver/gpoint.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SolverTestSupport.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymTransform.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

namespace
{
SymBasicGeomObj CircleOf(const SymScalar& radius)
{
    SymBasicGeomObj circle(nullptr, SymBasicGeomObj::CircleType);
    circle.SetCircle(SymCircle(Point(1, 2), radius));
    return circle;
}
} // namespace

TEST(SymBasicGeomObj, CircleWithRadiusReportsAreaAndCircumference)
{
    const SymScalar r = Variable(L"r", 3);
    const SymBasicGeomObj circle = CircleOf(r);
    EXPECT_TRUE(SameExpression(circle.GetArea(), SymScalar::Pi() * pow(r, SymScalar(2))));
    EXPECT_TRUE(SameExpression(circle.GetCircumference(), (SymScalar(2) * SymScalar::Pi()) * r));
    EXPECT_NEAR(ValueOf(circle.GetArea()), 9 * M_PI, 1e-12);
}

struct measure_case
{
    const char* what;
    int32_t form;
    double measure;
    double radius;
    double area;
    double circumference;
};

class CircleMeasureForm : public ::testing::TestWithParam<measure_case>
{
};

TEST_P(CircleMeasureForm, ReadsTheStoredMeasureByItsForm)
{
    const measure_case& c = GetParam();
    SymBasicGeomObj circle = CircleOf(SymScalar(1));
    circle.SetRadius(Number(c.measure), c.form);
    EXPECT_NEAR(ValueOf(circle.GetRadius()), c.radius, 1e-12);
    EXPECT_NEAR(ValueOf(circle.GetArea()), c.area, 1e-12);
    EXPECT_NEAR(ValueOf(circle.GetCircumference()), c.circumference, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleMeasureForm,
                         ::testing::Values(measure_case{"radius", 1, 2, 2, 4 * M_PI, 4 * M_PI},
                                           measure_case{"never given", 0, 2, 2, 4 * M_PI, 4 * M_PI},
                                           measure_case{"area", 2, 4 * M_PI, 2, 4 * M_PI, 4 * M_PI},
                                           measure_case{"circumference", 3, 2 * M_PI, 1, M_PI, 2 * M_PI}));

TEST(SymBasicGeomObj, SetCircleReadsTheNewRadiusAsARadiusAfterAnArea)
{
    SymBasicGeomObj circle = CircleOf(SymScalar(1));
    circle.SetRadius(Number(4 * M_PI), SymBasicGeomObj::AreaForm);
    const SymScalar r = Variable(L"r", 5);
    circle.SetCircle(SymCircle(Point(0, 0), r));
    EXPECT_EQ(circle.RepresentationCode(), SymBasicGeomObj::RadiusForm);
    EXPECT_TRUE(SameExpression(circle.GetRadius(), r));
    EXPECT_NEAR(ValueOf(circle.GetArea()), 25 * M_PI, 1e-12);
}

TEST(SymBasicGeomObj, ScalingACircleStoresTheScaledRadiusInRadiusForm)
{
    SymBasicGeomObj circle = CircleOf(SymScalar(1));
    circle.SetRadius(Number(4 * M_PI), SymBasicGeomObj::AreaForm);
    const SymTransform map = MakeScaling(SymScalar(3));
    circle.ApplyTransform(map);
    EXPECT_EQ(circle.RepresentationCode(), SymBasicGeomObj::RadiusForm);
    EXPECT_NEAR(ValueOf(circle.GetRadius()), 6, 1e-12);
    ExpectPoint(circle.GetPoint(), 3, 6);
}

TEST(SymBasicGeomObj, PolarVectorComesBackPolarAndItsPartsReadAsAPoint)
{
    SymBasicGeomObj stored(nullptr, SymBasicGeomObj::VectorType);
    stored.SetVector(SymVector(std::make_unique<SymPolarVector>(Number(2), Number(0.5))));
    EXPECT_EQ(stored.RepresentationCode(), PolarVectorKind);
    EXPECT_EQ(stored.GetVector().Representation().Kind(), PolarVectorKind);
    ExpectPoint(stored.GetPoint(), 2, 0.5);
    EXPECT_NEAR(ValueOf(stored.GetVector().X()), 2 * std::cos(0.5), 1e-12);
}

TEST(SymBasicGeomObj, LineKeepsItsCoefficientsAndConstant)
{
    SymBasicGeomObj stored(nullptr, SymBasicGeomObj::LineType);
    stored.SetLine(SymLine(SymVector(Number(1), Number(2)), Number(3)));
    EXPECT_EQ(stored.SymbolicType(), SymBasicGeomObj::LineType);
    EXPECT_NEAR(ValueOf(stored.GetLine().CoefficientY()), 2, 1e-12);
    EXPECT_NEAR(ValueOf(stored.GetLine().Constant()), 3, 1e-12);
}

TEST(SymBasicGeomObj, BasePointAtParameterLiesOnTheXAxis)
{
    const SymBasicGeomObj stored(nullptr, SymBasicGeomObj::PointType);
    ExpectPoint(stored.PointAt(Number(7)), 7, 0);
}

TEST(SymBasicGeomObj, ImageWithReversedOrientationOfAPointIsTheNegatedLineOfItsSlots)
{
    SymBasicGeomObj source(nullptr, SymBasicGeomObj::PointType);
    source.SetPoint(Point(3, 4));
    SymBasicGeomObj target(nullptr, SymBasicGeomObj::PointType);
    source.EvaluateImage(target, SymTransform(), false, -1);
    EXPECT_EQ(target.SymbolicType(), SymBasicGeomObj::LineType);
    EXPECT_NEAR(ValueOf(target.GetLine().CoefficientX()), -3, 1e-12);
    EXPECT_NEAR(ValueOf(target.GetLine().CoefficientY()), -4, 1e-12);
}

TEST(SymBasicGeomObj, InverseImageUndoesTheMap)
{
    SymBasicGeomObj source(nullptr, SymBasicGeomObj::PointType);
    source.SetPoint(Point(3, 4));
    SymBasicGeomObj target(nullptr, SymBasicGeomObj::CircleType);
    const SymTransform shift = MakeTranslation(SymVector(Number(1), Number(1)));
    source.EvaluateImage(target, shift, true, 1);
    EXPECT_EQ(target.SymbolicType(), SymBasicGeomObj::PointType);
    ExpectPoint(target.GetPoint(), 2, 3);
}

TEST(SymBasicGeomObj, AssignmentToItselfChangesNothingAndKeepsTheContext)
{
    SymGeometryFormulas library(nullptr), other(nullptr);
    SymBasicGeomObj stored(&library, SymBasicGeomObj::PointType);
    stored.SetPoint(Point(3, 4));
    SymBasicGeomObj& alias = stored;
    stored = alias;
    ExpectPoint(stored.GetPoint(), 3, 4);
    SymBasicGeomObj target(&other, SymBasicGeomObj::CircleType);
    target = stored;
    EXPECT_EQ(target.Context(), &other);
    EXPECT_EQ(target.SymbolicType(), SymBasicGeomObj::PointType);
    EXPECT_EQ(SymBasicGeomObj(stored).Context(), &library);
}

TEST(SymBasicGeomObj, FromGobjectFindsTheValueOfAPointOnly)
{
    RefCountPtr point(new SymGPoint(nullptr, Point(1, 1)));
    RefCountPtr conic(new stub_vertex(L"K", 27, 13));
    EXPECT_EQ(SymBasicGeomObj::FromGobject(as_gobject(point)),
              dynamic_cast<SymBasicGeomObj*>(as_gobject(point)));
    EXPECT_EQ(SymBasicGeomObj::FromGobject(as_gobject(conic)), nullptr);
    EXPECT_EQ(SymBasicGeomObj::FromGobject(nullptr), nullptr);
}

// The exact part found for a graph object is the one a cast across the two
// class hierarchies finds, for the twins of every kind, and none for a plain
// numeric object.
TEST(SymBasicGeomObj, FromGobjectFindsTheExactPartOfEveryKind)
{
    facade_figure figure;
    const RefCountPtr a = figure.AddPoint(1, 2);
    const RefCountPtr b = figure.AddPoint(4, 6);
    const std::pair<const char*, RefCountPtr> objects[] = {
        {"point", a},
        {"segment", figure.facade.CreateSegment(a, b, true)},
        {"line", figure.facade.CreateLine(SymScalar(1), SymScalar(2), SymScalar(3), true)},
        {"circle", figure.facade.CreateCircle(a, b, true)},
        {"vector", figure.facade.CreateVector(a, b, true)},
        {"plain point", RefCountPtr(new gpoint())}};
    for (const auto& [what, object] : objects)
    {
        gobject* graph = as_gobject(object);
        ASSERT_NE(graph, nullptr) << what;
        EXPECT_EQ(SymBasicGeomObj::FromGobject(graph), dynamic_cast<SymBasicGeomObj*>(graph)) << what;
    }
    EXPECT_NE(SymBasicGeomObj::FromGobject(as_gobject(a)), nullptr);
    EXPECT_EQ(SymBasicGeomObj::FromGobject(as_gobject(objects[5].second)), nullptr);
}

// A point vertex stores its position as SetPoint stores it into a value made
// with zeros: the same slots, type and representation, for numbers,
// integers, variables and a polar position.
namespace
{
struct stored_point_case
{
    const char* what;
    SymPoint (*position)();
};

class PointStoredAtMaking : public ::testing::TestWithParam<stored_point_case>
{
};

std::wstring StoredText(const SymBasicGeomObj& value)
{
    const SymScalar parts[] = {value.GetPoint().X(), value.GetPoint().Y(), value.GetLine().Constant(),
                               value.CurveParameter(), value.GetRadius()};
    std::wstring text = L"type " + std::to_wstring(value.SymbolicType()) + L" code " +
                        std::to_wstring(value.RepresentationCode());
    for (const SymScalar& part : parts)
        text += L" | " + part.PrintMaple() + L" = " + std::to_wstring(part.Value().Value());
    return text;
}

TEST_P(PointStoredAtMaking, HoldsWhatSetPointStores)
{
    const SymPoint position = GetParam().position();
    SymBasicGeomObj set(nullptr, SymBasicGeomObj::CircleType);
    set.SetPoint(position);
    const RefCountPtr made(new SymGPoint(nullptr, position));
    const SymBasicGeomObj* stored = SymBasicGeomObj::FromGobject(as_gobject(made));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(StoredText(*stored), StoredText(set));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointStoredAtMaking,
    ::testing::Values(stored_point_case{"Numbers", [] { return Point(1.5, -0.25); }},
                      stored_point_case{"Integers", [] { return SymPoint(SymScalar(2), SymScalar(-3)); }},
                      stored_point_case{"Origin", [] { return SymPoint(); }},
                      stored_point_case{"Variables", [] { return SymPoint(Variable(L"u", 4), Variable(L"v", -1)); }},
                      stored_point_case{"Polar",
                                        []
                                        {
                                            return SymPoint(
                                                SymVector(std::make_unique<SymPolarVector>(SymScalar(2), Variable(L"t", 0.5))));
                                        }}),
    [](const ::testing::TestParamInfo<stored_point_case>& info) { return std::string(info.param.what); });
} // namespace
