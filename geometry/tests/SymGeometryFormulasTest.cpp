#include "geometry/values/SymGeometryFormulas.h"

#include "algebra/names/NameSpaces.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymQuadraticForm.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "numeric/quadratic_form.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

TEST(ConstructionFormulas, NamesEverythingButZeroAndOne)
{
    ConstructionFormulas formulas(nullptr);
    const SymScalar x = Variable(L"x", 3);
    const SymScalar kept[] = {SymScalar(0), SymScalar(1), SymScalar(ZRReal(1 + 4e-16))};
    for (const SymScalar& value : kept)
        EXPECT_TRUE(SameExpression(formulas.MakeIntermediate(value, 0), value));

    const SymScalar named[] = {SymScalar(2), x, x + SymScalar(1)};
    for (const SymScalar& value : named)
    {
        const SymScalar result = formulas.MakeIntermediate(value, 0);
        ASSERT_EQ(result.Node()->TypeCode(), IntermediateVariableTypeCode);
        EXPECT_DOUBLE_EQ(ValueOf(result), ValueOf(value));
        EXPECT_TRUE(SameExpression(result.Node()->Operand2(), value));
    }
}

TEST(ConstructionFormulas, NamesFollowOneAnotherInTheSharedSpace)
{
    NameSpaceArray names(4);
    ConstructionFormulas formulas(&names);
    const SymScalar first = formulas.MakeIntermediate(SymScalar(2), 0);
    const SymScalar second = formulas.MakeIntermediate(SymScalar(3), 0);
    EXPECT_NE(first.AsString(15), second.AsString(15));
}

TEST(SymGeometryFormulas, FootOfThePerpendicularLiesOnTheLine)
{
    const SymLine line =
        SymLine::ConstructFromCoefficients(SymScalar(3), SymScalar(4), SymScalar(-10), false);
    const SymPoint foot =
        SymGeometryFormulas::FootOfPerpendicular(SymPoint(SymScalar(0), SymScalar(0)), line);
    EXPECT_DOUBLE_EQ(ValueOf(foot.X()), 1.2);
    EXPECT_DOUBLE_EQ(ValueOf(foot.Y()), 1.6);
}

TEST(SymGeometryFormulas, IntersectLinesNamesTheDenominator)
{
    ConstructionFormulas record(nullptr);
    const SymGeometryFormulas formulas(&record);
    const SymLine first =
        SymLine::ConstructFromCoefficients(SymScalar(1), SymScalar(1), SymScalar(-3), false);
    const SymLine second =
        SymLine::ConstructFromCoefficients(SymScalar(1), SymScalar(-1), SymScalar(-1), false);
    const SymPoint meeting = formulas.IntersectLines(first, second);
    EXPECT_DOUBLE_EQ(ValueOf(meeting.X()), 2);
    EXPECT_DOUBLE_EQ(ValueOf(meeting.Y()), 1);
    EXPECT_TRUE(meeting.X().ContainsType(IntermediateVariableTypeCode));
}

namespace
{
struct ConicLineCase
{
    const char* name;
    std::array<double, 6> conic;
    std::array<double, 3> line;
};
} // namespace

TEST(SymGeometryFormulas, ConicMeetsLineLikeTheNumericForm)
{
    ConstructionFormulas record(nullptr);
    SymGeometryFormulas formulas(&record);
    const ConicLineCase cases[] = {
        {"unit circle and y = 0", {1, 1, 0, 0, 0, -1}, {0, 1, 0}},
        {"unit circle and x = y", {1, 1, 0, 0, 0, -1}, {1, -1, 0}},
        {"ellipse and a slanted line", {0.25, 1, 0.1, -0.5, 0.2, -2}, {1, 2, -0.5}},
        {"hyperbola and a flat line", {1, -1, 0, 0, 0, -1}, {1, -3, 1}},
    };
    for (const ConicLineCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto& q = c.conic;
        const SymQuadraticForm form(&formulas, Number(q[0]), Number(q[1]), Number(q[2]), Number(q[3]),
                                    Number(q[4]), Number(q[5]));
        SymVector p1, p2;
        int32_t flag = -1;
        EXPECT_EQ(form.IntersectLine(Number(c.line[0]), Number(c.line[1]), Number(c.line[2]), p1, p2, flag),
                  2);
        EXPECT_EQ(flag, 0);

        const quadratic_form numeric = quadratic_form::from_coefficients(
            ZRReal(q[0]), ZRReal(q[1]), ZRReal(q[2]), ZRReal(q[3]), ZRReal(q[4]), ZRReal(q[5]));
        s_point n1(ZRReal(0), ZRReal(0));
        s_point n2(ZRReal(0), ZRReal(0));
        int32_t numericFlag = 0;
        ASSERT_EQ(numeric.intersect_line(ZRReal(c.line[0]), ZRReal(c.line[1]), ZRReal(c.line[2]), n1, n2,
                                         numericFlag),
                  2);
        for (const SymVector* p : {&p1, &p2})
        {
            const s_point point = p->ToNumericPoint();
            const double nearest =
                std::min(s_point_distance(point, n1).Value(), s_point_distance(point, n2).Value());
            EXPECT_NEAR(nearest, 0, 1e-12);
        }
        EXPECT_GT(s_point_distance(p1.ToNumericPoint(), p2.ToNumericPoint()).Value(), 1e-6);
    }
}

TEST(SymGeometryFormulas, UnitCircleAndTheXAxisSolveForY)
{
    ConstructionFormulas record(nullptr);
    SymGeometryFormulas formulas(&record);
    const SymQuadraticForm circle(&formulas);
    SymVector p1, p2;
    int32_t flag = 0;
    ASSERT_EQ(
        formulas.IntersectQuadricWithLine(circle, SymScalar(0), SymScalar(1), SymScalar(0), p1, p2, flag), 2);
    EXPECT_NEAR(ValueOf(p1.X()), 1, 1e-12);
    EXPECT_NEAR(ValueOf(p2.X()), -1, 1e-12);
    EXPECT_NEAR(ValueOf(p1.Y()), 0, 1e-12);
}

TEST(SymGeometryFormulas, DegenerateLineOrMissingContextWritesNoPoint)
{
    ConstructionFormulas record(nullptr);
    SymGeometryFormulas formulas(&record);
    const SymPoint untouched(SymScalar(7), SymScalar(7));
    SymVector p1 = untouched;
    SymVector p2 = untouched;
    int32_t flag = 0;
    EXPECT_EQ(
        SymQuadraticForm(&formulas).IntersectLine(SymScalar(0), SymScalar(0), SymScalar(1), p1, p2, flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(SameExpression(p1.X(), SymScalar(7)));

    flag = 0;
    EXPECT_EQ(SymQuadraticForm(nullptr).IntersectLine(SymScalar(0), SymScalar(1), SymScalar(0), p1, p2, flag),
              0);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(SameExpression(p2.X(), SymScalar(7)));
}

TEST(SymGeometryFormulas, SolveQuadraticCases)
{
    ConstructionFormulas record(nullptr);
    const SymGeometryFormulas formulas(&record);
    SymScalar t1, t2;
    EXPECT_EQ(formulas.SolveQuadratic(SymScalar(0), SymScalar(0), SymScalar(3), t1, t2, false), 1);
    EXPECT_TRUE(t1.IsZero());
    EXPECT_TRUE(t2.IsZero());

    const SymScalar tiny = Variable(L"q", 1e-9);
    EXPECT_EQ(formulas.SolveQuadratic(tiny, SymScalar(2), SymScalar(-4), t1, t2, false), 2);
    EXPECT_EQ(t1.Node()->TypeCode(), IfZeroTypeCode);
    EXPECT_EQ(formulas.SolveQuadratic(tiny, SymScalar(2), SymScalar(-4), t1, t2, true), 1);
    EXPECT_NEAR(ValueOf(t1), 2, 1e-12);

    EXPECT_EQ(formulas.SolveQuadratic(SymScalar(1), SymScalar(-3), SymScalar(2), t1, t2, false), 2);
    EXPECT_NEAR(ValueOf(t1), 2, 1e-12);
    EXPECT_NEAR(ValueOf(t2), 1, 1e-12);
}
