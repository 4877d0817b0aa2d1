#include "algebra/tests/PolynomialCorpus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

// Every case of the seeded corpus gives the printed result recorded in the
// data file. Setting QUORRIN_RECORD_POLYNOMIAL_CORPUS to a path writes the
// current results there instead (one case a line: kind, input, result,
// separated by tabs), which is how the data file was made.

namespace
{
constexpr uint32_t CorpusSeed = 22;
constexpr int CorpusSize = 360;

std::string Line(const PolynomialCorpusCase& c)
{
    return c.kind + "\t" + Narrow(c.input) + "\t" + Narrow(c.result);
}

std::vector<std::string> RecordedLines()
{
    std::ifstream file(std::string(QUORRIN_ALGEBRA_TEST_DATA) + "/PolynomialCorpus.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return lines;
}

TEST(PolynomialCorpus, GivesTheRecordedTexts)
{
    const std::vector<PolynomialCorpusCase> cases = PolynomialCorpusGenerator(CorpusSeed).Cases(CorpusSize);
    if (const char* path = std::getenv("QUORRIN_RECORD_POLYNOMIAL_CORPUS"))
    {
        std::ofstream out(path);
        for (const PolynomialCorpusCase& c : cases)
            out << Line(c) << "\n";
        GTEST_SKIP() << "recorded to " << path;
    }
    const std::vector<std::string> recorded = RecordedLines();
    ASSERT_EQ(recorded.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Line(cases[i]), recorded[i]) << "case " << i;
}
} // namespace
