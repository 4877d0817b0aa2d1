// The C++ test program generator: the exact lines each test description
// gives, and that hostile texts never reach the program as code.

#include "testtools/cppgen/tqTestCPP.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// A "symscalar" holding the MathML of a whole number.
std::wstring Value(const std::wstring& name, int n)
{
    return L"<symscalar name=\"" + name + L"\">&lt;math&gt;&lt;cn type='integer'&gt;" + std::to_wstring(n) +
           L"&lt;/cn&gt;&lt;/math&gt;</symscalar>";
}

std::vector<std::wstring> Generated(const std::wstring& description)
{
    tqTestCPP generator;
    generator.OpenInMemory();
    generator.ProcessText(L"<tests>" + description + L"</tests>");
    generator.WriteMain();
    return generator.Lines();
}

struct LinesCase
{
    const char* what;
    std::wstring description;
    // Lines that follow each other somewhere in the program.
    std::vector<std::wstring> lines;
    // Texts that no line may contain.
    std::vector<std::wstring> absent = {};
};

std::ostream& operator<<(std::ostream& out, const LinesCase& c)
{
    return out << c.what;
}

std::string Joined(const std::vector<std::wstring>& lines)
{
    std::string text;
    for (const std::wstring& line : lines)
        text += std::string(line.begin(), line.end()) + "|\n";
    return text;
}

class GeneratedLines : public testing::TestWithParam<LinesCase>
{
};

TEST_P(GeneratedLines, FollowEachOther)
{
    const LinesCase& c = GetParam();
    const std::vector<std::wstring> program = Generated(c.description);
    const auto found = std::search(program.begin(), program.end(), c.lines.begin(), c.lines.end());
    EXPECT_NE(found, program.end()) << Joined(program);
    for (const std::wstring& text : c.absent)
        for (const std::wstring& line : program)
            EXPECT_EQ(line.find(text), std::wstring::npos) << std::string(line.begin(), line.end());
}

const std::wstring Triangle = L"<point name=\"A\" id=\"3\" x=\"0\" y=\"0\"/><point name=\"B\" id=\"4\" x=\"3\" y=\"4\"/>";
// Two segments, ids 1 and 2, for the angles.
const std::wstring Lines = L"<point id=\"11\" x=\"0\" y=\"0\"/><point id=\"12\" x=\"1\" y=\"0\"/>"
                           L"<point id=\"13\" x=\"0\" y=\"0\"/><point id=\"14\" x=\"0\" y=\"1\"/>"
                           L"<line_segment id=\"1\" pt1=\"11\" pt2=\"12\"/><line_segment id=\"2\" pt1=\"13\" pt2=\"14\"/>";

INSTANTIATE_TEST_SUITE_P(
    Descriptions, GeneratedLines,
    testing::Values(
        LinesCase{"APointIsAddedAndNamed",
                  L"<document name=\"d\"><point name=\"A\" id=\"3\" x=\"1\" y=\"2\"/></document>",
                  {L"\t// Add point", L"\tZRGObject obj3=engine.AddPoint(ZRReal(1), ZRReal(2));",
                   L"\tobj3->name(\"A\");", L""}},
        LinesCase{"TheFirstMeasureResolvesAndIsValidatedAtTheEnd",
                  L"<document name=\"d\">" + Triangle +
                      L"<distance_measure id=\"7\"><parent id=\"3\"/><parent id=\"4\"/>" + Value(L"value", 5) +
                      L"</distance_measure></document>",
                  {L"\t// Resolve constraints", L"\tgraph_result result=engine.ResolveConstraints();",
                   L"\tResolveConstraintMessage(result);", L"", L"\t// Measure distance",
                   L"\tSymScalar bz7=engine.MeasureDistance(obj3, obj4);", L"\tbz7=mm.Apply(bz7);", L"",
                   L"\t// Validate measurements", L"\tsuccess=ValidateMeasurement(engine, bz7, \"5\");",
                   L"\tif(!success)",
                   L"\t\tMeasurementErrorMessage(\"bz7\", bz7.AsString(TEST_COMPARISON_REAL_DIGITS).Text(), \"5\");",
                   L"", L"\tFunctionFooterMessage();", L"}\n"}},
        LinesCase{"AnAngleConstraintDeclaresItsQuadrantFirst",
                  L"<document name=\"d\">" + Lines +
                      L"<angle_constraint id=\"5\" quadrant=\"2\"><parent id=\"1\"/>"
                  L"<parent id=\"2\"/>" +
                      Value(L"value", 1) + L"</angle_constraint></document>",
                  {L"\t// Add angle constraint", L"\tSymScalar bz5=CreateSymScalar(\"1\");",
                   L"\tbzAngleQuadrant q5;", L"\tq5.SetIndex(2);", L"\tint q5_1=1, q5_2=1;",
                   L"\tq5.GetLineSides(obj1->as_line(), obj2->as_line(), q5_1, q5_2);",
                   L"\tZRGObject obj5=engine.AddAngle(obj1, obj2, bz5, success, q5_1, q5_2);", L"\tif(!success)",
                   L"\t\tConstraintErrorMessage(\"Angle\");", L""}},
        LinesCase{"ASecondMeasureWritesNoSecondResolveBlock",
                  L"<document name=\"d\">" + Triangle +
                      L"<distance_measure id=\"7\"><parent id=\"3\"/><parent id=\"4\"/></distance_measure>"
                      L"<distance_measure id=\"8\"><parent id=\"4\"/><parent id=\"3\"/></distance_measure></document>",
                  {L"\tbz7=mm.Apply(bz7);", L"", L"\t// Measure distance"}},
        LinesCase{"MainCallsTheFunctionsByCharacterCodes",
                  L"<document name=\"b\"/><document name=\"B\"/><document name=\"a\"/>",
                  {L"int main(int argc, char **argv)", L"{", L"\tB();", L"\ta();", L"\tb();",
                   L"\treturn FailureCount();", L"}"}},
        LinesCase{"MeasuresAreValidatedInTheOrderOfTheirNames",
                  L"<document name=\"d\">" + Triangle +
                      L"<distance_measure id=\"9\"><parent id=\"3\"/><parent id=\"4\"/></distance_measure>"
                      L"<distance_measure id=\"10\"><parent id=\"3\"/><parent id=\"4\"/></distance_measure></document>",
                  {L"\tsuccess=ValidateMeasurement(engine, bz10, \"0\");", L"\tif(!success)",
                   L"\t\tMeasurementErrorMessage(\"bz10\", bz10.AsString(TEST_COMPARISON_REAL_DIGITS).Text(), \"0\");",
                   L"\tsuccess=ValidateMeasurement(engine, bz9, \"0\");"}},
        LinesCase{"NoDocumentGivesAnEmptyMain", L"<point name=\"A\" id=\"1\" x=\"0\" y=\"0\"/>",
                  {L"int main(int argc, char **argv)", L"{", L"}"}, {L"void main", L"return"}},
        LinesCase{"TheDocumentsNameBecomesAnIdentifier", L"<document name=\"My test (v2).old.xml\"/>",
                  {L"void My_test_v2()", L"{", L"\tOrbrelEngine engine;", L"\tFullSubstituteAndSimplifyMorpher mm;",
                   L"\tbool success;\n", L"\tFunctionHeaderMessage(\"My_test_v2\");\n"}},
        LinesCase{"NamesThatCannotBeIdentifiersAreMapped",
                  L"<document name=\"2 x-y\"/><document name=\"\"/><document name=\".xml\"/>",
                  {L"void _2_x_y()"}},
        // Its missing parent would name a variable that no statement made.
        LinesCase{"ADistanceConstraintWithOneParentIsSkipped",
                  L"<document name=\"d\">" + Triangle + L"<distance_constraint id=\"6\"><parent id=\"3\"/>" +
                      Value(L"value", 4) + L"</distance_constraint></document>",
                  {L"\t// Skipped distance constraint: it uses an object not written before it"},
                  {L"AddDistance", L"bz6"}},
        LinesCase{"AScalarDescribingAPointStoresNothing",
                  L"<document name=\"d\">" + Triangle + L"<radius_constraint id=\"6\"><parent id=\"3\"/>"
                  L"<symscalar name=\"value\">&lt;math&gt;&lt;vector&gt;&lt;cn&gt;1&lt;/cn&gt;&lt;cn&gt;2&lt;/cn&gt;"
                  L"&lt;/vector&gt;&lt;/math&gt;</symscalar></radius_constraint></document>",
                  {L"\tSymScalar bz6=CreateSymScalar(\"0\");"}},
        LinesCase{"AHostileNameIsAnEscapedLiteral",
                  L"<document name=\"d\"><point name=\"A&quot;); system(&quot;x\" id=\"3\" x=\"1\" y=\"2\"/>"
                  L"<point name=\"a\\b&#10;&#233;\" id=\"4\" x=\"1\" y=\"2\"/></document>",
                  {L"\tobj3->name(\"A\\\"); system(\\\"x\");", L"", L"\t// Add point",
                   L"\tZRGObject obj4=engine.AddPoint(ZRReal(1), ZRReal(2));", L"\tobj4->name(\"a\\\\b\\012\\u00E9\");"}},
        LinesCase{"AnIdThatIsNoIdentifierIsNotWritten",
                  L"<document name=\"d\"><point name=\"A\" id=\"3;x\" x=\"1\" y=\"2\"/>"
                  L"<point name=\"B\" id=\"4\" x=\"1);x(\" y=\"2\"/></document>",
                  {L"\t// Skipped point: an id or reference is not an identifier",
                   L"\t// Skipped point: a coordinate is not a decimal number"},
                  {L"3;x", L"1);x("}}));

TEST(TestProgramGenerator, EachDocumentHeadStartsItsOwnResolve)
{
    const std::vector<std::wstring> program =
        Generated(L"<document name=\"one\"></document><document name=\"two\">" + Triangle +
                  L"<distance_measure id=\"1\"><parent id=\"3\"/><parent id=\"4\"/></distance_measure></document>");
    EXPECT_EQ(std::count(program.begin(), program.end(), L"\t// Resolve constraints"), 2) << Joined(program);
}

TEST(TestProgramGenerator, ANewQuadrantIsTakenOnlyFromAWholeNumber)
{
    // Each element of its own id, on the two segments, so that the
    // program is one that compiles.
    const std::wstring sides = L"<parent id=\"1\"/><parent id=\"2\"/>";
    auto angle = [&](const wchar_t* id, const wchar_t* quadrant)
    {
        return L"<angle_constraint id=\"" + std::wstring(id) + L"\" quadrant=\"" + quadrant + L"\">" + sides +
               L"</angle_constraint>";
    };
    const std::vector<std::wstring> program =
        Generated(L"<document name=\"d\">" + Lines + angle(L"5", L"3") + angle(L"15", L"x") + angle(L"25", L" -2") +
                  angle(L"35", L"99999999999") + L"<angle_measure id=\"6\">" + sides + L"</angle_measure></document>");
    std::vector<std::wstring> indexes;
    for (const std::wstring& line : program)
        if (line.find(L".SetIndex(") != std::wstring::npos)
            indexes.push_back(line);
    EXPECT_EQ(indexes, (std::vector<std::wstring>{L"\tq5.SetIndex(3);", L"\tq15.SetIndex(3);", L"\tq25.SetIndex(-2);",
                                                  L"\tq35.SetIndex(-2);", L"\tq6.SetIndex(0);"}));
}
} // namespace
