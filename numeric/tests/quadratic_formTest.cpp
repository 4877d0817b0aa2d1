#include "numeric/quadratic_form.h"

#include "numeric/tests/GeometryAssertions.h"

#include <array>
#include <cmath>

namespace
{
using Coefficients = std::array<double, 6>;

::testing::AssertionResult FormIs(const quadratic_form& form, const Coefficients& expected, double tolerance)
{
    for (int i = 0; i < 6; ++i)
    {
        if (!RealNear(form.coefficient(i), expected[i], tolerance))
            return ::testing::AssertionFailure()
                   << "coefficient " << i << ": "
                   << RealNear(form.coefficient(i), expected[i], tolerance).message();
    }
    return ::testing::AssertionSuccess();
}

quadratic_form form_of(const Coefficients& c)
{
    return quadratic_form::from_coefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
}

TEST(QuadraticForm, DefaultIsTheUnitCircle)
{
    const quadratic_form form;
    EXPECT_TRUE(RealIs(form.evaluate(s_point(0, 0)), -1));
    EXPECT_TRUE(RealIs(form.evaluate(s_point(1, 0)), 0));
    EXPECT_TRUE(RealIs(form.evaluate(s_point(0, 1)), 0));
}

TEST(QuadraticForm, SetCoefficientsFillsTheSymmetricMatrix)
{
    const quadratic_form form = form_of({1, 2, 3, 4, 5, 6});
    const double rows[3][3] = {{1, 3, 4}, {3, 2, 5}, {4, 5, 6}};
    const ZRReal entries[3][3] = {
        {form.m00, form.m01, form.m02}, {form.m10, form.m11, form.m12}, {form.m20, form.m21, form.m22}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(RealIs(entries[i][j], rows[i][j])) << "entry " << i << ", " << j;
    EXPECT_TRUE(RealIs(form.evaluate(s_point(1, 1)), 1 + 2 + 6 + 8 + 10 + 6));
}

struct MappedCase
{
    const char* what;
    transform map;
    Coefficients expected;
};

class QuadraticFormTransform : public ::testing::TestWithParam<MappedCase>
{
};

TEST_P(QuadraticFormTransform, GivesTheFormOfTheImage)
{
    const MappedCase& c = GetParam();
    quadratic_form form;
    form.transform_by(c.map);
    EXPECT_TRUE(FormIs(form, c.expected, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadraticFormTransform,
    ::testing::Values(
        MappedCase{"translation", transform::make_translation(s_vector(2, 0)), {1, 1, 0, -2, 0, 3}},
        MappedCase{"uniform scaling", transform::make_uniform_scaling(2), {0.25, 0.25, 0, 0, 0, -1}},
        MappedCase{"unequal scaling", transform::make_scaling(2, 4), {0.25, 0.0625, 0, 0, 0, -1}}));

struct SplitCase
{
    const char* what;
    Coefficients form;
    std::array<double, 3> line1;
    std::array<double, 3> line2;
};

class QuadraticFormSplit : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(QuadraticFormSplit, GivesTheTwoLines)
{
    const SplitCase& c = GetParam();
    s_line line1;
    s_line line2;
    form_of(c.form).split_into_lines(line1, line2);
    EXPECT_TRUE(LineNear(line1, c.line1[0], c.line1[1], c.line1[2], 1e-12));
    EXPECT_TRUE(LineNear(line2, c.line2[0], c.line2[1], c.line2[2], 1e-12));
}

const double h = std::sqrt(0.5);

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadraticFormSplit,
    ::testing::Values(SplitCase{"crossing diagonals", {1, -1, 0, 0, 0, 0}, {h, h, 0}, {h, -h, 0}},
                      SplitCase{"parallel lines x^2 = 1", {1, 0, 0, 0, 0, -1}, {1, 0, -1}, {1, 0, 1}},
                      SplitCase{"axes x*y = 0", {0, 0, 0.5, 0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                      SplitCase{"x*(y + 1) = 0", {0, 0, 0.5, 0.5, 0, 0}, {0, 1, 1}, {1, 0, 0}},
                      SplitCase{"parallel lines y^2 = 1", {0, 1, 0, 0, 0, -1}, {0, 1, -1}, {0, 1, 1}},
                      SplitCase{"y*(y - x) = 0", {0, 1, -0.5, 0, 0, 0}, {0, 1, 0}, {-h, h, 0}}));

TEST(QuadraticFormSplit, ReproducesAGeneralLinePair)
{
    // (x + 2y - 3)(2x - y + 1), given as its form.
    const s_line first(1, 2, -3);
    const s_line second(2, -1, 1);
    Coefficients c;
    ZRReal k[6];
    s_line_pair_coefficients(first, second, k[0], k[1], k[2], k[3], k[4], k[5]);
    for (int i = 0; i < 6; ++i)
        c[i] = k[i].Value();
    s_line line1;
    s_line line2;
    form_of(c).split_into_lines(line1, line2);
    // Every point of the found lines satisfies the form.
    const quadratic_form form = form_of(c);
    for (const s_line& line : {line1, line2})
    {
        const s_point p = line.point_nearest_origin();
        const s_point q(p.x - line.normal.y, p.y + line.normal.x);
        EXPECT_TRUE(RealNear(form.evaluate(p), 0, 1e-9));
        EXPECT_TRUE(RealNear(form.evaluate(q), 0, 1e-9));
    }
}

TEST(QuadraticForm, EqualsWithZeroToleranceNeedsEqualEntries)
{
    const quadratic_form a = form_of({1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(a.equals(form_of({1, 2, 3, 4, 5, 6}), 0));
    EXPECT_FALSE(a.equals(form_of({1, 2, 3, 4, 5, 6.000001}), 0));
    EXPECT_TRUE(a.equals(form_of({1, 2, 3, 4, 5, 6.000001}), 1e-5));
}

TEST(LinePairCoefficients, OfTheAxesIsXTimesY)
{
    ZRReal k[6];
    s_line_pair_coefficients(s_line(1, 0, 0), s_line(0, 1, 0), k[0], k[1], k[2], k[3], k[4], k[5]);
    const Coefficients expected = {0, 0, 0.5, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(RealIs(k[i], expected[i])) << "coefficient " << i;
}

TEST(QuadraticFormIntersectLine, FindsBothPointsOfASecant)
{
    const quadratic_form circle;
    s_point p1(9, 9);
    s_point p2(9, 9);
    std::int32_t flag = -1;
    EXPECT_EQ(circle.intersect_line(0, 1, 0, p1, p2, flag), 2);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(VectorNear(p1, 1, 0, 1e-12));
    EXPECT_TRUE(VectorNear(p2, -1, 0, 1e-12));
}

TEST(QuadraticFormIntersectLine, MissingAndDegenerateLinesWriteNothing)
{
    const quadratic_form circle;
    s_point p1(9, 9);
    s_point p2(9, 9);
    std::int32_t flag = -1;
    EXPECT_EQ(circle.intersect_line(0, 1, -2, p1, p2, flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(circle.intersect_line(0, 0, 1, p1, p2, flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(VectorNear(p1, 9, 9, 0));
    EXPECT_TRUE(VectorNear(p2, 9, 9, 0));
}
} // namespace
