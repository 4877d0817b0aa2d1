// quorrin-regress [--log FILE] SUITE.xml...
//
// Runs regression suites without a window: prints "PASS name (file)" or
// "FAIL name (file)" for each test, followed by its mismatches, then
// "N passed, N failed"; with --log the same lines go into FILE too. Exits 0
// when every test passed, 1 when any failed and 2 on a usage error, a
// missing suite file or a suite that cannot be read (not well-formed XML,
// a document type declaration, no "test_suite" element), whose reason it
// prints. Each suite writes its own log as its "logfile" says.

#include "testtools/TestToolsLibrary.h"
#include "testtools/suite/tqTestSuite.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
class Report : public tqTestSuiteListener
{
public:
    explicit Report(std::ofstream* copy) : copy(copy) {}

    void OnTestDone(const tqTestOutcome& outcome) override
    {
        // A name or file holding a line feed cannot split its line.
        const wxString head =
            wxString::Format("%s %s (%s)", outcome.Passed() ? "PASS" : "FAIL",
                             tqTestSuite::OneLine(outcome.name), tqTestSuite::OneLine(outcome.file));
        Line(head);
        if (!outcome.opened)
            Line("  cannot open");
        for (const std::wstring& mismatch : outcome.mismatches)
            Line("  " + wxString(mismatch));
        ++(outcome.Passed() ? passed : failed);
    }

    void Line(const wxString& text)
    {
        const std::string bytes = text.utf8_string();
        std::printf("%s\n", bytes.c_str());
        if (copy != nullptr)
            *copy << bytes << "\n";
    }

    int passed = 0;
    int failed = 0;

private:
    std::ofstream* copy;
};

int Usage()
{
    std::fprintf(stderr, "usage: quorrin-regress [--log FILE] SUITE.xml...\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::string logPath;
    std::vector<std::string> suites;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--log")
        {
            if (++i >= argc)
                return Usage();
            logPath = argv[i];
        }
        else if (!argument.empty() && argument[0] == '-')
            return Usage();
        else
            suites.push_back(argument);
    }
    if (suites.empty())
        return Usage();
    for (const std::string& suite : suites)
        if (!wxFileName::FileExists(wxString::FromUTF8(suite)))
        {
            std::fprintf(stderr, "quorrin-regress: no suite file %s\n", suite.c_str());
            return 2;
        }

    wxApp::SetInstance(new wxApp());
    if (!wxInitialize())
    {
        std::fprintf(stderr, "quorrin-regress: the toolkit could not start; is DISPLAY set?\n");
        return 2;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr());
    InitializeTestToolsLibrary();

    std::ofstream copy;
    if (!logPath.empty())
        copy.open(logPath, std::ios::binary | std::ios::trunc);
    Report report(copy.is_open() ? &copy : nullptr);
    bool unreadable = false;
    for (const std::string& suite : suites)
    {
        tqTestSuite runner;
        runner.SetListener(&report);
        if (!runner.Run(wxString::FromUTF8(suite)))
        {
            std::fprintf(stderr, "quorrin-regress: cannot run the suite %s: %s\n", suite.c_str(),
                         runner.GetFailure().utf8_string().c_str());
            unreadable = true;
        }
    }
    report.Line(wxString::Format("%d passed, %d failed", report.passed, report.failed));
    wxUninitialize();
    if (unreadable)
        return 2;
    return report.failed == 0 ? 0 : 1;
}
