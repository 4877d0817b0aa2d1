#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/scalar/SymScalar.h"
#include "cmake/TestFolders.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

// The polynomial tasks by which the engine's polynomial speed is judged:
// multiplying out large powers and products, the gcd of dense bivariate
// polynomials, and differentiating a large expanded result.

namespace
{
SymScalar X()
{
    return SymScalar(L"x", ZRReal(0.5));
}

SymScalar Y()
{
    return SymScalar(L"y", ZRReal(1.5));
}

SymScalar Z()
{
    return SymScalar(L"z", ZRReal(-0.75));
}

SymScalar Expanded(const SymScalar& x)
{
    SymScalar copy = x;
    copy.ResolveNode();
    return copy.Expanded();
}

// e = (x+y+z+1)^n multiplied out, then e·(e+1) multiplied out.
SymScalar PowerThenProduct(int n)
{
    const SymScalar e = Expanded(pow(X() + Y() + Z() + SymScalar(1), SymScalar(n)));
    return Expanded(e * (e + SymScalar(1)));
}

void ExpandPowerThenProduct(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PowerThenProduct(int(state.range(0))));
}

// The polynomials named in the data file, as sums of terms.
std::map<std::string, SymScalar> ReadBivariate()
{
    std::ifstream file(std::string(TestFolders::BenchData) + "/BivariateGcd.txt");
    std::map<std::string, SymScalar> polynomials;
    std::string line;
    while (std::getline(file, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name;
        int i = 0;
        int j = 0;
        int c = 0;
        fields >> name >> i >> j >> c;
        const SymScalar term = SymScalar(c) * pow(X(), SymScalar(i)) * pow(Y(), SymScalar(j));
        auto found = polynomials.find(name);
        if (found == polynomials.end())
            polynomials.emplace(name, term);
        else
            found->second = found->second + term;
    }
    return polynomials;
}

void GcdOfDenseBivariate(benchmark::State& state)
{
    std::map<std::string, SymScalar> p = ReadBivariate();
    const SymScalar a = Expanded(p["g"] * p["p"]);
    const SymScalar b = Expanded(p["g"] * p["q"]);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.PolynomialGCD(b));
}

// Typed gcd(a, b) performed, a and b the performed products of the file's
// common factor with each cofactor.
void TypedGcdOfDenseBivariate(benchmark::State& state)
{
    std::map<std::string, SymScalar> p = ReadBivariate();
    const SymScalar a = Expanded(p["g"] * p["p"]);
    const SymScalar b = Expanded(p["g"] * p["q"]);
    for (auto _ : state)
        benchmark::DoNotOptimize(SymScalar(new GCDRValue(a, b)).Node()->Perform());
}

// Typed diff(e, x) performed, e the performed expansion of (x+y+z+1)^10.
void TypedDerivativeOfExpandedPower(benchmark::State& state)
{
    const SymScalar e = Expanded(pow(X() + Y() + Z() + SymScalar(1), SymScalar(10)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SymScalar(new DerivativeRValue(e, X())).Node()->Perform());
}

// diff(e, x) carried out, as a pending derivative over the performed e is.
void DerivativeOfExpandedProduct(benchmark::State& state)
{
    const SymScalar e = PowerThenProduct(10);
    const DerivativeRValue pending(e, X());
    for (auto _ : state)
        benchmark::DoNotOptimize(pending.CarryOut());
}
} // namespace

BENCHMARK(ExpandPowerThenProduct)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(GcdOfDenseBivariate)->Unit(benchmark::kMillisecond);
BENCHMARK(DerivativeOfExpandedProduct)->Unit(benchmark::kMillisecond);
BENCHMARK(TypedGcdOfDenseBivariate)->Unit(benchmark::kMillisecond);
BENCHMARK(TypedDerivativeOfExpandedPower)->Unit(benchmark::kMillisecond);
