#include "numeric/linear_quadratic.h"

#include <array>
#include <cstddef>
#include <utility>

namespace
{
const double zeroTolerance = 1e-12;

bool is_negligible(ZRReal x)
{
    return !(fabs(x) > ZRReal(zeroTolerance));
}

// The arrays of one system, addressed by the 1-based indices of the layout.
class LinearQuadraticSystem
{
public:
    LinearQuadraticSystem(int n, int b, std::span<ZRReal> M, std::span<ZRReal> V, std::span<ZRReal> Q,
                          std::span<ZRReal> F)
        : n(n), m(n - b), b(b), M(M), V(V), Q(Q), F(F)
    {
    }

    ZRReal& m_at(int row, int column) { return M[static_cast<std::size_t>(5 * row + column)]; }
    ZRReal& q_at(int row, int column) { return Q[static_cast<std::size_t>(6 * row + column)]; }
    ZRReal& v_at(int row) { return V[static_cast<std::size_t>(row)]; }
    ZRReal& f_at(int k) { return F[static_cast<std::size_t>(k)]; }

    // Swaps unknowns c and v everywhere they appear as columns, and logs it
    // so that the solutions can be put back in the caller's order.
    void exchange_unknowns(int c, int v)
    {
        if (c == v)
            return;
        for (int row = 1; row <= m - 1; ++row)
            std::swap(m_at(row, c), m_at(row, v));
        std::swap(f_at(c), f_at(v));
        for (int k = 1; k <= n + 1; ++k)
            std::swap(q_at(c, k), q_at(v, k));
        for (int k = 1; k <= n + 1; ++k)
            std::swap(q_at(k, c), q_at(k, v));
        exchanges[exchangeCount++] = {c, v};
    }

    // Gaussian elimination with full pivoting over the linear rows, stopping
    // one row short of the last; false when the rows are singular.
    bool eliminate()
    {
        for (int v = 1; v <= m - 2; ++v)
        {
            int pivotRow = v;
            int pivotColumn = v;
            ZRReal largest(0);
            for (int r = v; r <= m - 1; ++r)
            {
                for (int c = r; c <= n; ++c)
                {
                    if (fabs(m_at(r, c)) > largest)
                    {
                        largest = fabs(m_at(r, c));
                        pivotRow = r;
                        pivotColumn = c;
                    }
                }
            }
            if (largest < ZRReal(zeroTolerance))
                return false;
            exchange_unknowns(pivotColumn, v);
            for (int c = v; c <= n; ++c)
                std::swap(m_at(pivotRow, c), m_at(v, c));
            std::swap(v_at(pivotRow), v_at(v));
            reduce_below(v);
        }
        return true;
    }

    // Moves the unknowns with the b + 1 smallest coefficients in the last
    // linear row to the end: the last b take the given values, the one before
    // them becomes the free parameter.
    void choose_free_unknowns(std::span<ZRReal> S1, std::span<ZRReal> S2)
    {
        for (int i = 1; i <= b + 1; ++i)
        {
            exchange_unknowns(ith_smallest_column(i), n + 1 - i);
            S1[static_cast<std::size_t>(n + 1 - i)] = ZRReal(1);
            S2[static_cast<std::size_t>(n + 1 - i)] = ZRReal(1);
        }
    }

    // Writes the solutions of the linear rows as W + t U, with the free
    // unknown x_m = t; false when a diagonal entry vanishes.
    bool parametrize(std::array<ZRReal, 6>& U, std::array<ZRReal, 6>& W)
    {
        U[n + 1] = ZRReal(0);
        W[n + 1] = ZRReal(1);
        for (int k = m + 1; k <= n; ++k)
        {
            U[k] = ZRReal(0);
            W[k] = f_at(k);
        }
        U[m] = ZRReal(1);
        W[m] = ZRReal(0);
        for (int h = m - 1; h >= 1; --h)
        {
            if (fabs(m_at(h, h)) < ZRReal(zeroTolerance))
                return false;
            const ZRReal inverse = m_at(h, h).Reciprocal();
            U[h] = row_sum_from(h, U).Negated() * inverse;
            W[h] = (v_at(h) - row_sum_from(h, W)) * inverse;
        }
        return true;
    }

    // The coefficients of the quadratic in t obtained by putting W + t U into Q.
    void quadratic_in_parameter(const std::array<ZRReal, 6>& U, const std::array<ZRReal, 6>& W, ZRReal& A,
                                ZRReal& B, ZRReal& C)
    {
        A = ZRReal(0);
        B = ZRReal(0);
        C = ZRReal(0);
        for (int i = 1; i <= n + 1; ++i)
        {
            for (int j = 1; j <= n + 1; ++j)
            {
                const ZRReal q = q_at(i, j);
                A = A + q * U[i] * U[j];
                B = B + q * (U[j] * W[i] + W[j] * U[i]);
                C = C + q * W[i] * W[j];
            }
        }
    }

    // Fills in the given values and the unknowns of the linear rows, then
    // restores the caller's order of unknowns.
    void complete_solution(std::span<ZRReal> S)
    {
        for (int k = m + 1; k <= n; ++k)
            S[static_cast<std::size_t>(k)] = f_at(k);
        for (int h = m - 1; h >= 1; --h)
        {
            const ZRReal sum = row_sum_from(h, S);
            S[static_cast<std::size_t>(h)] = (v_at(h) - sum) * m_at(h, h).Reciprocal();
        }
        for (int e = exchangeCount - 1; e >= 0; --e)
            std::swap(S[static_cast<std::size_t>(exchanges[e].first)],
                      S[static_cast<std::size_t>(exchanges[e].second)]);
    }

    const int n;
    const int m;

private:
    void reduce_below(int v)
    {
        const ZRReal inversePivot = m_at(v, v).Reciprocal();
        for (int j = v + 1; j <= m - 1; ++j)
            v_at(j) = v_at(j) - (m_at(j, v) * v_at(v)) * inversePivot;
        for (int i = v + 1; i <= n; ++i)
        {
            const ZRReal f = m_at(v, i) * inversePivot;
            for (int j = v + 1; j <= m - 1; ++j)
                m_at(j, i) = m_at(j, i) - m_at(j, v) * f;
        }
    }

    // The column of the i-th smallest absolute coefficient of the last linear
    // row among columns m - 1 ... n, by i passes of an exchange sort that
    // moves smaller values towards the end (a later column wins a tie).
    int ith_smallest_column(int i)
    {
        const int row = m - 1;
        std::array<int, 5> columns{};
        int count = 0;
        for (int c = m - 1; c <= n; ++c)
            columns[count++] = c;
        for (int pass = 0; pass < i; ++pass)
        {
            for (int k = 0; k + 1 < count - pass; ++k)
            {
                if (fabs(m_at(row, columns[k])) < fabs(m_at(row, columns[k + 1])))
                    std::swap(columns[k], columns[k + 1]);
            }
        }
        return columns[count - i];
    }

    template <typename Values> ZRReal row_sum_from(int h, const Values& x)
    {
        ZRReal sum(0);
        for (int j = h + 1; j <= n; ++j)
            sum = sum + m_at(h, j) * x[static_cast<std::size_t>(j)];
        return sum;
    }

    const int b;
    std::span<ZRReal> M;
    std::span<ZRReal> V;
    std::span<ZRReal> Q;
    std::span<ZRReal> F;
    std::array<std::pair<int, int>, 8> exchanges{};
    int exchangeCount = 0;
};

// At least one linear equation, at most four unknowns, and arrays large
// enough for the layout.
bool is_well_formed(int n, int b, std::span<ZRReal> M, std::span<ZRReal> V, std::span<ZRReal> S1,
                    std::span<ZRReal> S2, std::span<ZRReal> Q, std::span<ZRReal> F)
{
    if (n < 2 || n > 4 || b < 0 || b > n - 2)
        return false;
    const auto size = [](int k) { return static_cast<std::size_t>(k); };
    return M.size() >= size(5 * n) && V.size() >= size(n) && S1.size() >= size(n + 1) &&
           S2.size() >= size(n + 1) && Q.size() >= size(6 * (n + 2)) && F.size() >= size(n + 1);
}
} // namespace

std::int32_t quadratic_roots(ZRReal a, ZRReal b, ZRReal c, ZRReal& r1, ZRReal& r2)
{
    if (fabs(a) > ZRReal(zeroTolerance))
    {
        const ZRReal h = ZRReal(0.5) * a.Reciprocal();
        const ZRReal discriminant = b * b - (ZRReal(4) * a) * c;
        // The tolerance scales with |b| so that it follows the size of the roots' sum.
        const ZRReal tolerance = ZRReal(zeroTolerance) * fabs(b);
        if (discriminant < tolerance.Negated())
            return 0;
        if (fabs(discriminant) < tolerance)
        {
            r1 = b.Negated() * h;
            return 1;
        }
        const ZRReal root = sqrt(discriminant);
        r1 = (b.Negated() + root) * h;
        r2 = (b.Negated() - root) * h;
        return 2;
    }
    if (fabs(b) > ZRReal(zeroTolerance))
    {
        r1 = c.Negated() * b.Reciprocal();
        r2 = r1;
        return 1;
    }
    // Neither t^2 nor t is left: a non-zero constant has no root, while
    // 0 = 0 holds for every t and reports the representative 0.
    if (!is_negligible(c))
        return 0;
    r1 = ZRReal(0);
    r2 = ZRReal(0);
    return 1;
}

std::int32_t solve_linear_quadratic(int n, std::span<ZRReal> M, std::span<ZRReal> V, std::span<ZRReal> S1,
                                    std::span<ZRReal> S2, std::int32_t& flag, std::span<ZRReal> Q, int b,
                                    std::span<ZRReal> F)
{
    flag = 0;
    if (!is_well_formed(n, b, M, V, S1, S2, Q, F))
    {
        flag = 1;
        return 0;
    }
    LinearQuadraticSystem system(n, b, M, V, Q, F);
    std::array<ZRReal, 6> U{};
    std::array<ZRReal, 6> W{};
    if (!system.eliminate())
    {
        flag = 1;
        return 0;
    }
    system.choose_free_unknowns(S1, S2);
    if (!system.parametrize(U, W))
    {
        flag = 1;
        return 0;
    }
    ZRReal A;
    ZRReal B;
    ZRReal C;
    system.quadratic_in_parameter(U, W, A, B, C);
    const std::size_t freeUnknown = static_cast<std::size_t>(system.m);
    const std::int32_t count = quadratic_roots(A, B, C, S1[freeUnknown], S2[freeUnknown]);
    system.complete_solution(S1);
    system.complete_solution(S2);
    return count;
}
