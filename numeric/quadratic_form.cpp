#include "numeric/quadratic_form.h"

#include "numeric/linear_quadratic.h"

#include <array>
#include <cstddef>

namespace
{
// The entries row by row, so that the matrix algorithms can index them.
constexpr ZRReal quadratic_form::*entries[3][3] = {
    {&quadratic_form::m00, &quadratic_form::m01, &quadratic_form::m02},
    {&quadratic_form::m10, &quadratic_form::m11, &quadratic_form::m12},
    {&quadratic_form::m20, &quadratic_form::m21, &quadratic_form::m22}};

// (b ± sqrt(b*b - a*c)): the two ways of completing one factor.
void factor_pair(ZRReal a, ZRReal b, ZRReal c, ZRReal& plus, ZRReal& minus)
{
    const ZRReal root = sqrt(b * b - a * c);
    plus = b + root;
    minus = b - root;
}

// Splits first*u^2 + second*v^2 + 2*mixed*u*v + 2*linearU*u + 2*linearV*v + constant
// (first not near zero) into (first*u + beta*v + gamma)(first*u + beta'*v + gamma')/first,
// writing each factor as (coefficient of u, coefficient of v, constant).
void split_with_leading(ZRReal first, ZRReal second, ZRReal mixed, ZRReal linearU, ZRReal linearV,
                        ZRReal constant, std::array<ZRReal, 3>& factor1, std::array<ZRReal, 3>& factor2)
{
    ZRReal betaPlus;
    ZRReal betaMinus;
    ZRReal gammaPlus;
    ZRReal gammaMinus;
    factor_pair(first, mixed, second, betaPlus, betaMinus);
    factor_pair(first, linearU, constant, gammaPlus, gammaMinus);
    // The pairing of the constants is the one that reproduces the v term.
    const ZRReal vTerm = (betaPlus * gammaPlus + betaMinus * gammaMinus) - (ZRReal(2) * first) * linearV;
    if (fabs(vTerm) < ZRReal(1e-8))
    {
        factor1 = {first, betaPlus, gammaMinus};
        factor2 = {first, betaMinus, gammaPlus};
        return;
    }
    factor1 = {first, betaPlus, gammaPlus};
    factor2 = {first, betaMinus, gammaMinus};
}

s_line normalized_line(ZRReal a, ZRReal b, ZRReal c)
{
    s_line line(a, b, c);
    line.normalize();
    return line;
}
} // namespace

quadratic_form::quadratic_form()
{
    set_coefficients(ZRReal(1), ZRReal(1), ZRReal(0), ZRReal(0), ZRReal(0), ZRReal(-1));
}

quadratic_form quadratic_form::from_coefficients(ZRReal a1, ZRReal a2, ZRReal a3, ZRReal a4, ZRReal a5,
                                                 ZRReal a6)
{
    quadratic_form form;
    form.set_coefficients(a1, a2, a3, a4, a5, a6);
    return form;
}

void quadratic_form::set_coefficients(ZRReal a1, ZRReal a2, ZRReal a3, ZRReal a4, ZRReal a5, ZRReal a6)
{
    m00 = a1;
    m11 = a2;
    m22 = a6;
    m10 = m01 = a3;
    m20 = m02 = a4;
    m21 = m12 = a5;
}

void quadratic_form::assign(const quadratic_form& other)
{
    *this = other;
}

ZRReal quadratic_form::coefficient(int i) const
{
    switch (i)
    {
    case 0:
        return m00;
    case 1:
        return m11;
    case 2:
        return m01;
    case 3:
        return m02;
    case 4:
        return m12;
    case 5:
        return m22;
    default:
        return ZRReal(0);
    }
}

ZRReal quadratic_form::evaluate(s_point p) const
{
    const ZRReal two(2);
    const ZRReal& x = p.x;
    const ZRReal& y = p.y;
    return (((m00 * x) * x + (m11 * y) * y) + ((two * m01) * x) * y) +
           (((two * m02) * x + (two * m12) * y) + m22);
}

void quadratic_form::transform_by(const transform& t)
{
    // A point X of the image comes from the point W X of the conic, W being
    // the inverse map, so the new matrix is W^T M W.
    const auto& w = t.inverse_matrix;
    ZRReal product[3][3];
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            ZRReal sum(0);
            for (int k = 0; k < 3; ++k)
                sum = sum + entry(i, k) * w[k][j];
            product[i][j] = sum;
        }
    }
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            ZRReal sum(0);
            for (int k = 0; k < 3; ++k)
                sum = sum + w[k][i] * product[k][j];
            entry(i, j) = sum;
        }
    }
}

bool quadratic_form::equals(const quadratic_form& other, ZRReal tolerance) const
{
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            if (!(fabs(entry(i, j) - other.entry(i, j)) <= tolerance))
                return false;
        }
    }
    return true;
}

std::int32_t quadratic_form::intersect_line(ZRReal a, ZRReal b, ZRReal c, s_point& p1, s_point& p2,
                                            std::int32_t& flag) const
{
    // One linear equation a*x + b*y = -c in two unknowns and the conic.
    std::array<ZRReal, 10> M{};
    std::array<ZRReal, 2> V{};
    std::array<ZRReal, 24> Q{};
    std::array<ZRReal, 3> F{};
    std::array<ZRReal, 3> S1{};
    std::array<ZRReal, 3> S2{};
    M[6] = a;
    M[7] = b;
    V[1] = c.Negated();
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
            Q[static_cast<std::size_t>(6 * (i + 1) + j + 1)] = entry(i, j);
    }
    const std::int32_t count = solve_linear_quadratic(2, M, V, S1, S2, flag, Q, 0, F);
    if (flag != 0)
        return count;
    if (count >= 1)
        p1 = s_point(S1[1], S1[2]);
    if (count == 2)
        p2 = s_point(S2[1], S2[2]);
    return count;
}

void quadratic_form::split_into_lines(s_line& line1, s_line& line2) const
{
    const ZRReal a1 = m00;
    const ZRReal a2 = m11;
    const ZRReal a3 = m01;
    const ZRReal a4 = m02;
    const ZRReal a5 = m12;
    const ZRReal a6 = m22;
    std::array<ZRReal, 3> f1;
    std::array<ZRReal, 3> f2;
    if (!IsNearlyZero(a1))
    {
        split_with_leading(a1, a2, a3, a4, a5, a6, f1, f2);
        line1 = normalized_line(f1[0], f1[1], f1[2]);
        line2 = normalized_line(f2[0], f2[1], f2[2]);
        return;
    }
    if (!IsNearlyZero(a2))
    {
        // Without an x^2 term, factor by y instead, with x and y exchanged.
        split_with_leading(a2, a1, a3, a5, a4, a6, f1, f2);
        line1 = normalized_line(f1[1], f1[0], f1[2]);
        line2 = normalized_line(f2[1], f2[0], f2[2]);
        return;
    }
    // Only the x*y term is quadratic: 2*a3*x*y + 2*a4*x + 2*a5*y + a6 is
    // 2*(a3*y + a4)*(a3*x + a5)/a3 when the form is degenerate.
    line1 = normalized_line(ZRReal(0), a3, a4);
    line2 = normalized_line(a3, ZRReal(0), a5);
}

ZRReal& quadratic_form::entry(int row, int column)
{
    return this->*entries[row][column];
}

const ZRReal& quadratic_form::entry(int row, int column) const
{
    return this->*entries[row][column];
}

void s_line_pair_coefficients(const s_line& line1, const s_line& line2, ZRReal& a, ZRReal& b, ZRReal& c,
                              ZRReal& d, ZRReal& e, ZRReal& f)
{
    const ZRReal half(0.5);
    const ZRReal a1 = line1.normal.x;
    const ZRReal b1 = line1.normal.y;
    const ZRReal c1 = line1.constant;
    const ZRReal a2 = line2.normal.x;
    const ZRReal b2 = line2.normal.y;
    const ZRReal c2 = line2.constant;
    a = a1 * a2;
    b = b1 * b2;
    c = half * (a1 * b2 + b1 * a2);
    d = half * (a1 * c2 + c1 * a2);
    e = half * (b1 * c2 + c1 * b2);
    f = c1 * c2;
}
