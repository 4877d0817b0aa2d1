#include "algebra/parser/AlgebraParser.h"
#include "cmake/TestFolders.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace
{
// The kept typed expression of 10,000 characters, as the parser takes it.
std::wstring ReadTypedExpression()
{
    std::ifstream file(std::string(TestFolders::BenchData) + "/TypedExpression.txt");
    std::string line;
    std::getline(file, line);
    return std::wstring(line.begin(), line.end());
}

// A typed line parsed, performed and printed, as an entered expression is.
void ParsePerformPrint(benchmark::State& state)
{
    const std::wstring text = ReadTypedExpression();
    for (auto _ : state)
    {
        AlgebraParser parser(false);
        benchmark::DoNotOptimize(parser.Parse(text, true).Print(15));
    }
}
} // namespace

BENCHMARK(ParsePerformPrint)->Unit(benchmark::kMillisecond);
