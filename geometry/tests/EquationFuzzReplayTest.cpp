// Replays the equation fuzz target's seed corpus and every input that once
// made it fail, as the target does: parse, then read as line, circle and
// conic; what is read must be free of X and Y.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/parser/AlgebraParser.h"
#include "cmake/TestFolders.h"
#include "geometry/symedges/EquationVariables.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
std::vector<std::filesystem::path> FilesIn(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    const std::filesystem::path path = std::string(TestFolders::Fuzz) + "/" + folder;
    if (!std::filesystem::exists(path))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

// The inputs are ASCII text.
std::wstring TextOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return std::wstring(bytes.begin(), bytes.end());
}

bool FreeOfXY(const EquationVariables& variables, const SymScalar& coefficient)
{
    return !coefficient.Contains(variables.X(), true) && !coefficient.Contains(variables.Y(), true);
}

void Replay(const std::filesystem::path& input)
{
    SCOPED_TRACE(input.filename().string());
    AlgebraParser parser(false);
    const SymExpression parsed = parser.Parse(TextOf(input), true);
    if (parsed.IsEmpty() || parser.ErrorNumber() != NoParseError)
        return;
    const SymScalar equation = parsed.Object()->ToScalar();
    const EquationVariables variables(nullptr);
    SymLine line;
    if (variables.LineFromEquation(equation, line))
    {
        EXPECT_FALSE(line.CoefficientX().IsZero() && line.CoefficientY().IsZero());
        EXPECT_TRUE(FreeOfXY(variables, line.CoefficientX()));
        EXPECT_TRUE(FreeOfXY(variables, line.CoefficientY()));
        EXPECT_TRUE(FreeOfXY(variables, line.Constant()));
    }
    SymCircle circle(SymVector(SymScalar(0), SymScalar(0)), SymScalar(1));
    if (variables.CircleFromEquation(equation, circle))
    {
        EXPECT_TRUE(FreeOfXY(variables, circle.CoefficientD()));
        EXPECT_TRUE(FreeOfXY(variables, circle.CoefficientE()));
        EXPECT_TRUE(FreeOfXY(variables, circle.CoefficientF()));
    }
    SymEllipse conic = SymEllipse::ConstructEmpty(nullptr);
    variables.ConicFromEquation(equation, conic);
}
} // namespace

TEST(EquationFuzzReplay, SeedsAndInputsThatOnceFailed)
{
    const std::vector<std::filesystem::path> seeds = FilesIn("corpus-equation");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
        Replay(seed);
    for (const std::filesystem::path& input : FilesIn("regressions/equation"))
        Replay(input);
}
