#include "algebra/tests/PolynomialCorpus.h"
#include "cmake/TestFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

// Every case of the seeded corpus gives the printed result recorded in the
// data file. Setting QUORRIN_RECORD_POLYNOMIAL_CORPUS to a path writes the
// current results there instead (one case a line: kind, input, result,
// separated by tabs), which is how the data file was made; the derivatives
// have their own file and QUORRIN_RECORD_POLYNOMIAL_DERIVATIVES.

namespace
{
constexpr uint32_t CorpusSeed = 22;
constexpr int CorpusSize = 360;
constexpr int DerivativeCorpusSize = 150;

std::string Line(const PolynomialCorpusCase& c)
{
    return c.kind + "\t" + Narrow(c.input) + "\t" + Narrow(c.result);
}

std::vector<std::string> RecordedLines(const std::string& name)
{
    std::ifstream file(std::string(TestFolders::AlgebraTestData) + "/" + name);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return lines;
}

// The cases against the data file, or recorded to the path the variable
// names when it is set (never with no variable).
void ExpectRecorded(const std::vector<PolynomialCorpusCase>& cases, const std::string& name,
                    const char* recordVariable)
{
    if (const char* path = recordVariable ? std::getenv(recordVariable) : nullptr)
    {
        std::ofstream out(path);
        for (const PolynomialCorpusCase& c : cases)
            out << Line(c) << "\n";
        GTEST_SKIP() << "recorded to " << path;
    }
    const std::vector<std::string> recorded = RecordedLines(name);
    ASSERT_EQ(recorded.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Line(cases[i]), recorded[i]) << "case " << i;
}

TEST(PolynomialCorpus, GivesTheRecordedTexts)
{
    ExpectRecorded(PolynomialCorpusGenerator(CorpusSeed).Cases(CorpusSize), "PolynomialCorpus.txt",
                   "QUORRIN_RECORD_POLYNOMIAL_CORPUS");
}

TEST(PolynomialCorpus, GivesTheRecordedDerivatives)
{
    ExpectRecorded(PolynomialCorpusGenerator(CorpusSeed).DerivativeCases(DerivativeCorpusSize),
                   "PolynomialDerivativeCorpus.txt", "QUORRIN_RECORD_POLYNOMIAL_DERIVATIVES");
}

// A pending derivative takes the kernel's result without performing it
// again; the texts must still be the recorded ones.
TEST(PolynomialCorpus, GivesTheRecordedDerivativesThroughPendingDerivatives)
{
    ExpectRecorded(PolynomialCorpusGenerator(CorpusSeed).DerivativeCases(DerivativeCorpusSize, true),
                   "PolynomialDerivativeCorpus.txt", nullptr);
}
} // namespace
