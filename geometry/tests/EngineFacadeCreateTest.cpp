#include "algebra/nodes/RVVariable.h"
#include "algebra/parser/AlgebraParser.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
constexpr double Tolerance = 1e-9;

SymScalar Parsed(const wchar_t* text)
{
    AlgebraParser parser(false);
    const SymExpression value = parser.Parse(text, false);
    EXPECT_EQ(parser.ErrorNumber(), NoParseError) << text;
    return value.Object()->ToScalar();
}

// A point held at its place by a coordinates constraint.
RefCountPtr FixedPoint(facade_figure& figure, double x, double y)
{
    const RefCountPtr p = figure.AddPoint(x, y);
    bool added = false;
    figure.facade.AddCoordinatesConstraint(p, Number(x), Number(y), added);
    EXPECT_TRUE(added);
    return p;
}

// A point the user fixed where it stands.
RefCountPtr HardFixedPoint(facade_figure& figure, double x, double y)
{
    const RefCountPtr p = figure.AddPoint(x, y);
    as_gobject(p)->set_lock(gobject::HardFixLock);
    return p;
}

bool AllDetermined(const EngineFacade& facade)
{
    for (gobject* object : facade.Engine().objects().live())
        if (!object->is_edge() && !object->is_defined())
            return false;
    return true;
}

struct StraightCase
{
    const char* what;
    std::function<RefCountPtr(facade_figure&)> build;
};

// Lines and segments on fixed points, and lines given by an equation, reach
// their defined state; a line through one determined point is built by the
// line constructions from one distance-type constraint.
class StraightThroughFixedPoints : public ::testing::TestWithParam<StraightCase>
{
};
} // namespace

TEST_P(StraightThroughFixedPoints, Solves)
{
    facade_figure figure;
    const RefCountPtr object = GetParam().build(figure);
    ASSERT_TRUE(object);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_TRUE(AllDetermined(figure.facade));
    EXPECT_FALSE(figure.facade.HasUndeterminedObjects());
    EXPECT_EQ(figure.facade.ResolveConstraints(true), EngineFacade::Solved);
    EXPECT_TRUE(AllDetermined(figure.facade));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StraightThroughFixedPoints,
    ::testing::Values(
        StraightCase{"line_through_two_fixed_points",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = FixedPoint(f, 1, 2);
                         const RefCountPtr b = FixedPoint(f, 4, 6);
                         const RefCountPtr line = f.facade.CreateLine(Number(1), Number(-1), Number(0), true);
                         bool added = false;
                         f.facade.AddIncidence(a, line, added);
                         f.facade.AddIncidence(b, line, added);
                         return line;
                     }},
        StraightCase{"line_by_equation",
                     [](facade_figure& f)
                     {
                         const RefCountPtr line = f.facade.CreateLine(Number(1), Number(-1), Number(0), true);
                         bool added = false;
                         f.facade.AddLineEquationConstraint(line, Parsed(L"y = 2*x + 1"), added, false);
                         EXPECT_TRUE(added);
                         return line;
                     }},
        StraightCase{"segment_between_fixed_points",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = FixedPoint(f, 1, 2);
                         const RefCountPtr b = FixedPoint(f, 4, 6);
                         return f.facade.CreateSegment(a, b, true);
                     }},
        StraightCase{"line_through_one_fixed_point",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = FixedPoint(f, 1, 2);
                         const RefCountPtr line = f.facade.CreateLine(Number(1), Number(-1), Number(0), true);
                         bool added = false;
                         f.facade.AddIncidence(a, line, added);
                         return line;
                     }},
        StraightCase{"line_through_two_fixed_points_step_by_step",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = FixedPoint(f, 1, 2);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         const RefCountPtr b = FixedPoint(f, 4, 6);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         const RefCountPtr line = f.facade.CreateLine(Number(1), Number(-1), Number(0), true);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         bool added = false;
                         f.facade.AddIncidence(a, line, added);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         f.facade.AddIncidence(b, line, added);
                         return line;
                     }},
        StraightCase{"segment_between_fixed_points_step_by_step",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = f.AddPoint(1, 2);
                         const RefCountPtr b = f.AddPoint(4, 6);
                         const RefCountPtr s = f.facade.CreateSegment(a, b, true);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         bool added = false;
                         f.facade.AddCoordinatesConstraint(a, Number(1), Number(2), added);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         f.facade.AddCoordinatesConstraint(b, Number(4), Number(6), added);
                         return s;
                     }},
        StraightCase{"line_by_equation_step_by_step",
                     [](facade_figure& f)
                     {
                         const RefCountPtr line = f.facade.CreateLine(Number(1), Number(-1), Number(0), true);
                         EXPECT_EQ(f.facade.ResolveConstraints(true), EngineFacade::Solved);
                         bool added = false;
                         f.facade.AddLineEquationConstraint(line, Parsed(L"2*x - y + 1 = 0"), added, false);
                         EXPECT_TRUE(added);
                         return line;
                     }},
        StraightCase{"line_through_two_hard_fixed_points",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = HardFixedPoint(f, 1, 2);
                         const RefCountPtr b = HardFixedPoint(f, 4, 6);
                         const RefCountPtr line = f.facade.CreateLine(Number(1), Number(-1), Number(0), true);
                         bool added = false;
                         f.facade.AddIncidence(a, line, added);
                         f.facade.AddIncidence(b, line, added);
                         return line;
                     }},
        StraightCase{"segment_between_hard_fixed_points",
                     [](facade_figure& f)
                     {
                         const RefCountPtr a = HardFixedPoint(f, 1, 2);
                         const RefCountPtr b = HardFixedPoint(f, 4, 6);
                         return f.facade.CreateSegment(a, b, true);
                     }}),
    [](const auto& info) { return std::string(info.param.what); });
