// The regression runner over small suites of the committed documents and
// changed copies of them: what the log holds afterwards, where relative paths
// lead, where re-evaluated documents are saved, and which changes of a
// stored result count as a mismatch.

#include "document/results/HeldEvaluations.h"
#include "fileformat/DocXmlSwitches.h"
#include "testtools/suite/tqTestSuite.h"
#include "testtools/tests/RunnerSupport.h"

#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <wx/filefn.h>

namespace
{
using namespace runner;

const std::string Started = "Test suite \"regression\" started";
const std::string Ended = "Test suite ended";

// The stored distance between the triangle's first two corners (3), and the
// stored value of the named expression r (1/2 + 2 sqrt 2).
const std::wstring FirstDistance = L"<distance_measure id=\"2\"";
const std::wstring DistanceValue = L"<ci variable-value = \"3\"><msub><mi>d</mi><mi>0</mi></msub></ci></math>";
const std::wstring ExpressionR = L"<expression name=\"r\"";
const std::wstring ExpressionT = L"<expression name=\"t\"";
const std::wstring TValue = L"<cn type = 'real'>3</cn></math>";
const std::wstring RValue =
    L"<apply><plus/><cn type = 'rational'>1<sep/>2</cn><apply><times/><apply><root/><cn type = 'integer'>2</cn>"
    L"</apply><cn type = 'integer'>2</cn></apply></apply></math>";

struct RunnerCase
{
    const char* what;
    // Prepares the scratch folder (changed copies, an old log).
    std::function<void(Scratch&)> prepare;
    // The suite, written as suite/suite.xml.
    std::string suite;
    // The log file, relative to the scratch folder, and its messages.
    std::string log;
    std::vector<std::string> messages;
    // Further checks of the scratch folder after the run.
    std::function<void(Scratch&)> check;
    // The background evaluations wait before their first pass during the
    // run, so that a timeout finds them unfinished however fast they are.
    bool holdEvaluations = false;
};

std::ostream& operator<<(std::ostream& out, const RunnerCase& c)
{
    return out << c.what;
}

class Runner : public testing::TestWithParam<RunnerCase>
{
protected:
    // The documents are plain XML, which is saved only with the switch.
    void SetUp() override { SetXmlSaving(true); }
    void TearDown() override { SetXmlSaving(false); }
};

TEST_P(Runner, LogsWhatTheSuiteFound)
{
    const RunnerCase& c = GetParam();
    Scratch scratch;
    fs::create_directories(scratch.folder / "suite" / "out");
    if (c.prepare)
        c.prepare(scratch);
    scratch.Write("suite/suite.xml", c.suite);
    const wxString before = wxGetCwd();
    {
        std::optional<tqHeldBackgroundEvaluations> held;
        if (c.holdEvaluations)
            held.emplace();
        tqTestSuite suite;
        EXPECT_TRUE(suite.Run((scratch.folder / "suite" / "suite.xml").string()));
    }
    EXPECT_EQ(wxGetCwd(), before);
    if (!c.log.empty())
    {
        EXPECT_EQ(Messages(scratch.folder / c.log), c.messages);
    }
    if (c.check)
        c.check(scratch);
}

const std::string Triangle = Test("triangle", "../docs/triangle.xml");

INSTANTIATE_TEST_SUITE_P(
    Suites, Runner,
    testing::Values(
        RunnerCase{"MatchingDocumentsLogOnlyTheirTestLines", nullptr,
                   Suite("name=\"regression\" logfile=\"run.log\" mode=\"w\"",
                         Triangle + Test("circle", "../docs/circle.xml") +
                             Test("expressions", "../docs/expressions.xml")),
                   "suite/run.log",
                   {Started, "\tTest \"triangle\" (../docs/triangle.xml)", "\tTest \"circle\" (../docs/circle.xml)",
                    "\tTest \"expressions\" (../docs/expressions.xml)", Ended},
                   nullptr},
        RunnerCase{"WriteModeLeavesOnlyThisRunsLines",
                   [](Scratch& s) { s.Write("suite/run.log", "2001-01-01 00:00:00 old\r\n"); },
                   Suite("name=\"regression\" logfile=\"run.log\" mode=\"w\"", Triangle), "suite/run.log",
                   {Started, "\tTest \"triangle\" (../docs/triangle.xml)", Ended}, nullptr},
        RunnerCase{"OtherModesKeepTheOldLinesAbove",
                   [](Scratch& s) { s.Write("suite/run.log", "2001-01-01 00:00:00 old\r\n"); },
                   Suite("name=\"regression\" logfile=\"run.log\" mode=\"W\"", Triangle), "suite/run.log",
                   {"old", Started, "\tTest \"triangle\" (../docs/triangle.xml)", Ended}, nullptr},
        RunnerCase{"RelativeLogResolvesAgainstTheSuitesFolder", nullptr,
                   Suite("name=\"regression\" logfile=\"../logs/../run.log\"", Triangle), "run.log",
                   {Started, "\tTest \"triangle\" (../docs/triangle.xml)", Ended}, nullptr},
        RunnerCase{"MissingTestFileLogsOnlyItsTestLine", nullptr,
                   Suite("name=\"regression\" logfile=\"run.log\"", Test("gone", "../docs/gone.xml")), "suite/run.log",
                   {Started, "\tTest \"gone\" (../docs/gone.xml)", Ended}, nullptr},
        RunnerCase{"ChangedDistanceIsAScalarMismatch",
                   [](Scratch& s) {
                       s.Change("triangle.xml", "changed.xml", FirstDistance, DistanceValue,
                                L"<cn type = 'integer'>7</cn></math>");
                   },
                   Suite("name=\"regression\" logfile=\"run.log\"", Test("changed", "../docs/changed.xml")),
                   "suite/run.log",
                   {Started, "\tTest \"changed\" (../docs/changed.xml)",
                    "\t\tERROR: [Distance measure] Scalar expression mismatch", "\t\t\tOld: 7", "\t\t\tNew: d[0]", Ended},
                   nullptr},
        RunnerCase{"ResultDifferingOnlyInFormMatches",
                   [](Scratch& s) {
                       s.Change("expressions.xml", "form.xml", ExpressionR, RValue,
                                L"<apply><plus/><apply><times/><apply><root/><cn type = 'integer'>2</cn></apply>"
                                L"<cn type = 'integer'>2</cn></apply><cn type = 'rational'>1<sep/>2</cn></apply></math>");
                   },
                   Suite("name=\"regression\" logfile=\"run.log\"", Test("form", "../docs/form.xml")),
                   "suite/run.log", {Started, "\tTest \"form\" (../docs/form.xml)", Ended}, nullptr},
        RunnerCase{"NumbersTenToTheMinusSevenApartMatch",
                   [](Scratch& s) {
                       s.Change("expressions.xml", "near.xml", ExpressionT, TValue,
                                L"<cn type = 'real'>3.0000001</cn></math>");
                   },
                   Suite("name=\"regression\" logfile=\"run.log\"", Test("near", "../docs/near.xml")),
                   "suite/run.log", {Started, "\tTest \"near\" (../docs/near.xml)", Ended}, nullptr},
        RunnerCase{"NumbersFurtherApartDoNotMatch",
                   [](Scratch& s) {
                       s.Change("expressions.xml", "far.xml", ExpressionT, TValue,
                                L"<cn type = 'real'>3.00001</cn></math>");
                   },
                   Suite("name=\"regression\" logfile=\"run.log\"", Test("far", "../docs/far.xml")),
                   "suite/run.log",
                   {Started, "\tTest \"far\" (../docs/far.xml)", "\t\tERROR: [Expression] Scalar expression mismatch",
                    "\t\t\tOld: 3.00001", "\t\t\tNew: 3", Ended},
                   nullptr},
        RunnerCase{"StoredVectorAgainstNewScalarIsATypeMismatchInPlainText",
                   [](Scratch& s) {
                       s.Change("triangle.xml", "vector.xml", FirstDistance, DistanceValue,
                                L"<vector><cn type = 'integer'>1</cn><cn type = 'integer'>2</cn></vector></math>");
                   },
                   Suite("name=\"regression\" logfile=\"run.log\"", Test("vector", "../docs/vector.xml")),
                   "suite/run.log",
                   {Started, "\tTest \"vector\" (../docs/vector.xml)",
                    "\t\tERROR: [Distance measure] Expression type mismatch", "\t\t\tOld: (1,2)", "\t\t\tNew: d[0]",
                    Ended},
                   nullptr},
        RunnerCase{"VectorEquationWithAChangedYIsAnEquationYMismatch",
                   [](Scratch& s) {
                       s.Change("circle.xml", "equation.xml", L"<equation_measure id=\"4\"",
                                L"<ci variable-value = \"1\"><msub><mi>v</mi><mi>0</mi></msub></ci>",
                                L"<cn type = 'integer'>2</cn>");
                   },
                   Suite("name=\"regression\" logfile=\"run.log\"", Test("equation", "../docs/equation.xml")),
                   "suite/run.log",
                   {Started, "\tTest \"equation\" (../docs/equation.xml)",
                    "\t\tERROR: [Equation Y measure] Scalar expression mismatch", "\t\t\tOld: (2+(sin(t)*d[0]))", "\t\t\tNew: (v[0]+(sin(t)*d[0]))",
                    Ended},
                   nullptr},
        // The two exact expressions are held unfinished past the one poll
        // that a timeout of 0 allows; the real one is complete at once.
        RunnerCase{"ResultsStillEvaluatingAtTheTimeoutArePending", nullptr,
                   Suite("name=\"regression\" logfile=\"run.log\"",
                         Test("expressions", "../docs/expressions.xml", "timeout=\"0\"")),
                   "suite/run.log",
                   {Started, "\tTest \"expressions\" (../docs/expressions.xml)", "\t\tERROR: [Expression] Status mismatch",
                    "\t\t\tOld: Complete", "\t\t\tNew: Pending", "\t\tERROR: [Expression] Status mismatch",
                    "\t\t\tOld: Complete", "\t\t\tNew: Pending", Ended},
                   nullptr, true},
        RunnerCase{"OutputFolderWithoutSeparatorTakesTheDocument", nullptr,
                   Suite("name=\"regression\" outdir=\"out\"", Triangle), "", {},
                   [](Scratch& s) { EXPECT_TRUE(fs::exists(s.folder / "suite" / "out" / "triangle.xml")); }},
        RunnerCase{"OutputFolderWithSeparatorTakesTheDocument", nullptr,
                   Suite("name=\"regression\" outdir=\"out/\"", Triangle), "", {},
                   [](Scratch& s) { EXPECT_TRUE(fs::exists(s.folder / "suite" / "out" / "triangle.xml")); }}));

// A suite that is no suite runs nothing: no log, no test, and the reason.
struct UnreadableCase
{
    const char* what;
    std::string text;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const UnreadableCase& c)
{
    return out << c.what;
}

class UnreadableSuites : public testing::TestWithParam<UnreadableCase>
{
};

// Hears of every test that ran.
class CountedTests : public tqTestSuiteListener
{
public:
    void OnTestDone(const tqTestOutcome&) override { ++count; }
    int count = 0;
};

TEST_P(UnreadableSuites, RunNothingAndSayWhy)
{
    const UnreadableCase& c = GetParam();
    Scratch scratch;
    scratch.Write("suite/suite.xml", c.text);
    CountedTests tests;
    tqTestSuite suite;
    suite.SetListener(&tests);
    EXPECT_FALSE(suite.Run((scratch.folder / "suite" / "suite.xml").string()));
    EXPECT_TRUE(suite.GetFailure().Contains(c.reason)) << suite.GetFailure();
    EXPECT_EQ(tests.count, 0);
    EXPECT_FALSE(fs::exists(scratch.folder / "suite" / "run.log"));
}

const std::string LoggedStart = "<test_suite name=\"regression\" logfile=\"run.log\">" + Triangle;

INSTANTIATE_TEST_SUITE_P(
    Suites, UnreadableSuites,
    testing::Values(UnreadableCase{"Truncated", LoggedStart + "<test name=\"circle\" fi", "not well-formed XML (line "},
                    UnreadableCase{"PlainText", "triangle, circle and expressions", "not well-formed XML"},
                    UnreadableCase{"AnotherRoot", "<other>" + Triangle + "</other>", "no \"test_suite\" element"},
                    UnreadableCase{"DocumentTypeDeclaration",
                                   "<!DOCTYPE test_suite [<!ENTITY e \"x\">]>" + LoggedStart + "</test_suite>",
                                   "document type declaration"},
                    UnreadableCase{"BrokenAfterATest", LoggedStart + "<test name=\"circle\"></test_suite>",
                                   "not well-formed XML"},
                    UnreadableCase{"Empty", "", "not well-formed XML"}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.what); });

TEST(RunnerDocuments, ATestWhoseFileIsNoDocumentFails)
{
    Scratch scratch;
    scratch.Write("suite/suite.xml", Suite("name=\"self\"", runner::Test("itself", "suite.xml") + runner::Test("gone", "gone.xml")));
    struct Results : tqTestSuiteListener
    {
        void OnTestDone(const tqTestOutcome& outcome) override { passed.push_back(outcome.Passed()); }
        std::vector<bool> passed;
    } results;
    tqTestSuite suite;
    suite.SetListener(&results);
    EXPECT_TRUE(suite.Run((scratch.folder / "suite" / "suite.xml").string()));
    EXPECT_EQ(results.passed, (std::vector<bool>{false, false}));
    EXPECT_EQ(suite.GetTestsFailed(), 2);
}

// A name or a file holding a line feed cannot end its log line early and
// forge the next one.
TEST(RunnerLog, ALineFeedInANameOrFileStaysOnItsLine)
{
    Scratch scratch;
    const std::string forged = "&#10;2026-01-01 00:00:00 Test suite ended&#13;";
    scratch.Write("suite/suite.xml", Suite("name=\"regression" + forged + "\" logfile=\"run.log\" mode=\"w\"",
                                           runner::Test("triangle" + forged, "../docs/triangle.xml")));
    {
        tqTestSuite suite;
        EXPECT_TRUE(suite.Run((scratch.folder / "suite" / "suite.xml").string()));
    }
    EXPECT_EQ(Messages(scratch.folder / "suite" / "run.log"),
              (std::vector<std::string>{"Test suite \"regression\\n2026-01-01 00:00:00 Test suite ended\\r\" started",
                                        "\tTest \"triangle\\n2026-01-01 00:00:00 Test suite ended\\r\" "
                                        "(../docs/triangle.xml)",
                                        Ended}));
}

TEST(RunnerOneLine, EscapesEveryControlCharacter)
{
    EXPECT_EQ(tqTestSuite::OneLine(wxString::FromUTF8("a\nb\rc\td\x1b" "e\x7f" "f\xc2\x85g\xe2\x80\xa8h\xc3\xa9")),
              wxString::FromUTF8("a\\nb\\rc\\td\\x1be\\x7ff\\x85g\\u2028h\xc3\xa9"));
}

// The documents of a suite go into its output folder as they came, plain
// XML for a ".xml" name, whether the program runs with its "xml" switch or
// not: the frame's command runs without it.
TEST(RunnerOutput, PlainXmlDocumentsAreSavedWithoutTheXmlSwitch)
{
    SetXmlSaving(false);
    Scratch scratch;
    fs::create_directories(scratch.folder / "suite" / "out");
    scratch.Write("suite/suite.xml", Suite("name=\"regression\" logfile=\"run.log\" outdir=\"out\"", Triangle));
    {
        tqTestSuite suite;
        EXPECT_TRUE(suite.Run((scratch.folder / "suite" / "suite.xml").string()));
    }
    EXPECT_FALSE(IsXmlSaving());
    const fs::path saved = scratch.folder / "suite" / "out" / "triangle.xml";
    ASSERT_TRUE(fs::exists(saved));
    const Utf16File file = ReadUtf16(saved);
    EXPECT_NE(file.text.find(L"<document name=\"triangle.xml\""), std::wstring::npos);
    EXPECT_NE(file.text.find(FirstDistance), std::wstring::npos);
    const std::vector<std::string> messages = Messages(scratch.folder / "suite" / "run.log");
    EXPECT_EQ(messages, (std::vector<std::string>{Started, "\tTest \"triangle\" (../docs/triangle.xml)", Ended}));
}

// An output folder that cannot take the document is a failure told in the
// log, never a box.
TEST(RunnerOutput, AFolderThatCannotTakeTheDocumentFailsTheTest)
{
    Scratch scratch;
    scratch.Write("suite/suite.xml", Suite("name=\"regression\" logfile=\"run.log\" outdir=\"no-such-folder\"",
                                           Triangle));
    CountedTests tests;
    tqTestSuite suite;
    suite.SetListener(&tests);
    EXPECT_TRUE(suite.Run((scratch.folder / "suite" / "suite.xml").string()));
    EXPECT_EQ(suite.GetTestsFailed(), 1);
    const std::vector<std::string> messages = Messages(scratch.folder / "suite" / "run.log");
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[2].rfind("\t\tERROR: [Output] The document could not be saved to ", 0), 0u) << messages[2];
}
} // namespace
