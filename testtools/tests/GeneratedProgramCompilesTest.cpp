// The C++ test program generator over descriptions whose elements depend on
// ones it leaves out, clash in their names or break off: what it writes
// always compiles, checked by g++ against the support headers, and tells
// in a comment what it left out.

#include "cmake/TestFolders.h"
#include "testtools/cppgen/tqTestCPP.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace
{
namespace fs = std::filesystem;

struct HostileCase
{
    const char* what;
    std::wstring description;
    // Lines the program holds, and texts none of its lines holds.
    std::vector<std::wstring> lines;
    std::vector<std::wstring> absent = {};
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c)
{
    return out << c.what;
}

// Runs g++ on the file; its exit status, with what it said.
int CompileWithGxx(const fs::path& source, std::string& said)
{
    const fs::path report = source.string() + ".out";
    const std::string support = std::string("-I") + TestFolders::TestTools + "/cpp-support";
    std::vector<std::string> arguments{"g++", "-std=c++20", "-fsyntax-only", support, source.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int started = posix_spawnp(&child, "g++", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
    {
        said = "g++ could not be started (is it installed?)";
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(report);
    said.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HostileDescriptions : public testing::TestWithParam<HostileCase>
{
protected:
    void SetUp() override
    {
        static std::atomic<int> serial{0};
        folder = fs::temp_directory_path() / ("quorrin-cppgen-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_P(HostileDescriptions, GiveAProgramThatCompiles)
{
    const HostileCase& c = GetParam();
    const fs::path program = folder / "generated.cpp";
    tqTestCPP generator;
    ASSERT_TRUE(generator.OpenOutput(wxString(program.string()), false));
    generator.WriteFileHeader();
    generator.ProcessText(L"<tests>" + c.description + L"</tests>");
    generator.WriteMain();
    const std::vector<std::wstring> lines = generator.Lines();
    ASSERT_TRUE(generator.WriteAndClose());
    for (const std::wstring& expected : c.lines)
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
            << std::string(expected.begin(), expected.end());
    for (const std::wstring& text : c.absent)
        for (const std::wstring& line : lines)
            EXPECT_EQ(line.find(text), std::wstring::npos) << std::string(line.begin(), line.end());
    std::string said;
    EXPECT_EQ(CompileWithGxx(program, said), 0) << said;
}

const std::wstring Points = L"<point name=\"A\" id=\"1\" x=\"0\" y=\"0\"/><point name=\"B\" id=\"2\" x=\"3\" y=\"4\"/>";

std::wstring Distance(const std::wstring& id, const std::wstring& first, const std::wstring& second)
{
    return L"<distance_measure id=\"" + id + L"\"><parent id=\"" + first + L"\"/><parent id=\"" + second +
           L"\"/></distance_measure>";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileDescriptions,
    testing::Values(
        HostileCase{"AMeasureOnASkippedPoint",
                    L"<document name=\"d\"><point name=\"A\" id=\"1\" x=\"0\" y=\"0\"/>"
                    L"<point name=\"B\" id=\"2;x\" x=\"3\" y=\"4\"/><line_segment id=\"3\" pt1=\"1\" pt2=\"2;x\"/>"
                    L"<line_segment id=\"4\" pt1=\"1\" pt2=\"2\"/>" +
                        Distance(L"5", L"1", L"2") + L"</document>",
                    {L"\t// Skipped point: an id or reference is not an identifier",
                     L"\t// Skipped line segment: an id or reference is not an identifier",
                     L"\t// Skipped line segment: it uses an object not written before it",
                     L"\t// Skipped distance measure: it uses an object not written before it"},
                    {L"obj2", L"2;x", L"bz5"}},
        HostileCase{"ASegmentBeforeItsPoints",
                    L"<document name=\"d\"><line_segment id=\"3\" pt1=\"1\" pt2=\"2\"/>" + Points + L"</document>",
                    {L"\t// Skipped line segment: it uses an object not written before it"},
                    {L"obj3"}},
        HostileCase{"TwoPointsOfOneId",
                    L"<document name=\"d\">" + Points + L"<point name=\"C\" id=\"1\" x=\"5\" y=\"5\"/></document>",
                    {L"\t// Skipped point: its id names a variable already in use"},
                    {L"\"C\""}},
        HostileCase{"AConstraintAndAMeasureOfOneId",
                    L"<document name=\"d\">" + Points +
                        L"<distance_constraint id=\"6\"><parent id=\"1\"/><parent id=\"2\"/></distance_constraint>" +
                        Distance(L"6", L"1", L"2") + L"</document>",
                    {L"\t// Skipped distance measure: its id names a variable already in use"}},
        HostileCase{"ACoordinateConstraintAndAMeasureWhoseNamesMeet",
                    L"<document name=\"d\">" + Points +
                        L"<coordinate_constraint id=\"5\"><parent id=\"1\"/></coordinate_constraint>" +
                        Distance(L"5_x", L"1", L"2") + L"</document>",
                    {L"\t// Skipped distance measure: its id names a variable already in use"}},
        HostileCase{"AnglesWhoseQuadrantNamesMeet",
                    L"<document name=\"d\">" + Points + L"<point id=\"3\" x=\"0\" y=\"1\"/>"
                    L"<line_segment id=\"7\" pt1=\"1\" pt2=\"2\"/><line_segment id=\"8\" pt1=\"1\" pt2=\"3\"/>"
                    L"<angle_measure id=\"5\"><parent id=\"7\"/><parent id=\"8\"/></angle_measure>"
                    L"<angle_measure id=\"5_1\"><parent id=\"7\"/><parent id=\"8\"/></angle_measure></document>",
                    {L"\t// Skipped angle measure: its id names a variable already in use"}},
        HostileCase{"AnIdNamingAClassOfTheSupportHeaders",
                    L"<document name=\"d\">" + Points + Distance(L"AngleQuadrant", L"1", L"2") + L"</document>",
                    {L"\t// Skipped distance measure: its id names a variable already in use"},
                    {L"SymScalar bzAngleQuadrant"}},
        HostileCase{"AnElementOutsideAnyDocument", Points + Distance(L"5", L"1", L"2"),
                    {L"\t// Skipped point: it lies outside any document"}, {L"AddPoint"}},
        HostileCase{"ADocumentInsideAnother",
                    L"<document name=\"outer\">" + Points + L"<document name=\"inner\">" +
                        Distance(L"5", L"1", L"2") + L"</document></document>",
                    {L"\t// Skipped document: it lies inside another document", L"void outer()"},
                    {L"void inner()"}},
        HostileCase{"DocumentsNamedAlike",
                    L"<document name=\"d.xml\"/><document name=\"d\"/><document name=\"d (copy)\"/>",
                    {L"void d()", L"void d_2()", L"void d_copy()", L"\td();", L"\td_2();"}},
        HostileCase{"DocumentsNamedAfterReservedNames",
                    L"<document name=\"main\"/><document name=\"int\"/><document name=\"SymScalar\"/>"
                    L"<document name=\"NULL\"/><document name=\"size_t\"/><document name=\"errno\"/>"
                    L"<document name=\"__x\"/><document name=\"_Y\"/><document name=\"TEST_COMPARISON_REAL_DIGITS\"/>",
                    {L"void main_test()", L"void int_test()", L"void SymScalar_test()", L"void NULL_test()",
                     L"void size_t_test()", L"void errno_test()", L"\tmain_test();"}},
        HostileCase{"ADescriptionThatBreaksOff",
                    L"<document name=\"d\">" + Points + L"<line_segment id=\"3\" pt1=\"1\" pt2=\"2\"/>",
                    {L"\t// The description broke off inside this document", L"\td();"}},
        HostileCase{"TwoPointsWithoutAnId",
                    L"<document name=\"d\"><point name=\"A\" x=\"0\" y=\"0\"/><point name=\"B\" x=\"1\" y=\"0\"/>"
                    L"</document>",
                    {L"\t// Skipped point: its id names a variable already in use"}}));
} // namespace
