#include "algebra/poly/Polynomial.h"
#include "algebra/poly/PolynomialDivision.h"

#include <benchmark/benchmark.h>

namespace
{
// (x + 1)^k (x - 2)^(degree - k) expanded: two such products share the
// factor (x + 1)^min(k1, k2).
SymScalar Product(const SymScalar& x, int degree, int k)
{
    SymScalar product(1);
    for (int i = 0; i < degree; ++i)
        product = product * (i < k ? x + SymScalar(1) : x - SymScalar(2));
    product.ResolveNode();
    return product.Expanded();
}

void GcdOfDegreeTwenty(benchmark::State& state)
{
    const SymScalar x(L"x", ZRReal(0.5));
    const Polynomial a(Product(x, 20, 12), x);
    const Polynomial b(Product(x, 20, 8) * (x + SymScalar(3)), x);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.Gcd(b));
}

void CollectionOfDegreeTwenty(benchmark::State& state)
{
    const SymScalar x(L"x", ZRReal(0.5));
    const SymScalar expression = Product(x, 20, 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(Polynomial(expression, x));
}
// The Bézout determinant of two polynomials of degree 7 in x whose
// coefficients are small polynomials in y, as an implicit equation needs.
void ResultantOfDegreeSeven(benchmark::State& state)
{
    const SymScalar x(L"x", ZRReal(0.5));
    const SymScalar y(L"y", ZRReal(1.5));
    SymScalar p(0);
    SymScalar q(0);
    for (int i = 0; i <= 7; ++i)
    {
        p = p + (SymScalar(i + 1) + y * SymScalar(i % 3)) * pow(x, SymScalar(i));
        q = q + (SymScalar(2 - i) + pow(y, SymScalar(i % 2 + 1))) * pow(x, SymScalar(i));
    }
    p.ResolveNode();
    q.ResolveNode();
    const Polynomial a(p.Expanded(), x);
    const Polynomial b(q.Expanded(), x);
    for (auto _ : state)
        benchmark::DoNotOptimize(BezoutMatrix(a, b).Determinant().Node()->Perform().Expanded());
}
} // namespace

BENCHMARK(GcdOfDegreeTwenty);
BENCHMARK(ResultantOfDegreeSeven)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectionOfDegreeTwenty);
