#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"
#include "cmake/TestFolders.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <ginac/ginac.h>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// The engine beside GiNaC on the same inputs in the same run: each task has a
// Quorrin/ and a GiNaC/ entry, so that their times compare directly on this
// machine. GiNaC is linked here only, as the measure, never by the program.

namespace
{
std::string TypedExpressionText()
{
    std::ifstream file(std::string(TestFolders::BenchData) + "/TypedExpression.txt");
    std::string line;
    std::getline(file, line);
    return line;
}

// The terms of the data file: polynomial name, x exponent, y exponent and
// coefficient.
using BivariateTerm = std::tuple<std::string, int, int, int>;

std::vector<BivariateTerm> BivariateTerms()
{
    std::ifstream file(std::string(TestFolders::BenchData) + "/BivariateGcd.txt");
    std::vector<BivariateTerm> terms;
    std::string line;
    while (std::getline(file, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        BivariateTerm term;
        fields >> std::get<0>(term) >> std::get<1>(term) >> std::get<2>(term) >> std::get<3>(term);
        terms.push_back(term);
    }
    return terms;
}

// Ours.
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

// A typed line parsed, performed and printed, as an entered expression is.
void QuorrinParsePerformPrint(benchmark::State& state)
{
    const std::string narrow = TypedExpressionText();
    const std::wstring text(narrow.begin(), narrow.end());
    for (auto _ : state)
    {
        AlgebraParser parser(false);
        benchmark::DoNotOptimize(parser.Parse(text, true).Print(15));
    }
}

// e = (x+y+z+1)^n multiplied out, then e·(e+1) multiplied out.
void QuorrinExpandPowerThenProduct(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state)
    {
        const SymScalar e = Expanded(pow(X() + Y() + Z() + SymScalar(1), SymScalar(n)));
        benchmark::DoNotOptimize(Expanded(e * (e + SymScalar(1))));
    }
}

void QuorrinGcdOfDenseBivariate(benchmark::State& state)
{
    std::map<std::string, SymScalar> p;
    for (const auto& [name, i, j, c] : BivariateTerms())
    {
        const SymScalar term = SymScalar(c) * pow(X(), SymScalar(i)) * pow(Y(), SymScalar(j));
        auto found = p.find(name);
        p[name] = found == p.end() ? term : found->second + term;
    }
    const SymScalar a = Expanded(p["g"] * p["p"]);
    const SymScalar b = Expanded(p["g"] * p["q"]);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.PolynomialGCD(b));
}

// Typed diff(e, x) performed, e the performed expansion of (x+y+z+1)^10.
void QuorrinTypedDerivativeOfExpandedPower(benchmark::State& state)
{
    const SymScalar e = Expanded(pow(X() + Y() + Z() + SymScalar(1), SymScalar(10)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SymScalar(new DerivativeRValue(e, X())).Node()->Perform());
}

// GiNaC's, on the same inputs.
struct GinacSymbols
{
    GiNaC::symbol x{"x"};
    GiNaC::symbol y{"y"};
    GiNaC::symbol z{"z"};
};

// GiNaC reads, evaluates (its automatic simplification, as performing is
// ours) and prints the same line.
void GinacParsePerformPrint(benchmark::State& state)
{
    const std::string text = TypedExpressionText();
    for (auto _ : state)
    {
        GiNaC::parser reader;
        const GiNaC::ex e = reader(text);
        std::ostringstream out;
        out << e;
        benchmark::DoNotOptimize(out.str());
    }
}

void GinacExpandPowerThenProduct(benchmark::State& state)
{
    const GinacSymbols s;
    const int n = int(state.range(0));
    for (auto _ : state)
    {
        const GiNaC::ex e = GiNaC::expand(GiNaC::pow(s.x + s.y + s.z + 1, n));
        benchmark::DoNotOptimize(GiNaC::expand(e * (e + 1)));
    }
}

void GinacGcdOfDenseBivariate(benchmark::State& state)
{
    const GinacSymbols s;
    std::map<std::string, GiNaC::ex> p;
    for (const auto& [name, i, j, c] : BivariateTerms())
        p[name] += c * GiNaC::pow(s.x, i) * GiNaC::pow(s.y, j);
    const GiNaC::ex a = GiNaC::expand(p["g"] * p["p"]);
    const GiNaC::ex b = GiNaC::expand(p["g"] * p["q"]);
    for (auto _ : state)
        benchmark::DoNotOptimize(GiNaC::gcd(a, b));
}

void GinacTypedDerivativeOfExpandedPower(benchmark::State& state)
{
    const GinacSymbols s;
    const GiNaC::ex e = GiNaC::expand(GiNaC::pow(s.x + s.y + s.z + 1, 10));
    for (auto _ : state)
        benchmark::DoNotOptimize(e.diff(s.x));
}
} // namespace

BENCHMARK(QuorrinParsePerformPrint)->Name("Quorrin/ParsePerformPrint")->Unit(benchmark::kMillisecond);
BENCHMARK(GinacParsePerformPrint)->Name("GiNaC/ParsePerformPrint")->Unit(benchmark::kMillisecond);
BENCHMARK(QuorrinExpandPowerThenProduct)
    ->Name("Quorrin/ExpandPowerThenProduct")
    ->Arg(15)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GinacExpandPowerThenProduct)
    ->Name("GiNaC/ExpandPowerThenProduct")
    ->Arg(15)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(QuorrinGcdOfDenseBivariate)->Name("Quorrin/GcdOfDenseBivariate")->Unit(benchmark::kMillisecond);
BENCHMARK(GinacGcdOfDenseBivariate)->Name("GiNaC/GcdOfDenseBivariate")->Unit(benchmark::kMillisecond);
BENCHMARK(QuorrinTypedDerivativeOfExpandedPower)
    ->Name("Quorrin/TypedDerivativeOfExpandedPower")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GinacTypedDerivativeOfExpandedPower)
    ->Name("GiNaC/TypedDerivativeOfExpandedPower")
    ->Unit(benchmark::kMillisecond);
