// The EPS device's output file: one that cannot be opened or written is
// reported, so that the export command can tell the user.

#include "export/tests/eps/EpsTestSupport.h"

#include <gtest/gtest.h>

#include <wx/log.h>

namespace
{
// Collects the error messages logged while it exists.
class ErrorLog : public wxLog
{
public:
    ErrorLog() : previous(wxLog::SetActiveTarget(this)) {}
    ~ErrorLog() override { wxLog::SetActiveTarget(previous); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    wxString errors;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& message) override
    {
        if (level == wxLOG_Error)
            errors += message + "\n";
    }

private:
    wxLog* previous;
};

TEST(EpsOutput, AFileThatCannotBeOpenedIsRefused)
{
    consumers::Folder folder;
    ErrorLog log;
    wxPostScriptDCEx dc(eps_test::FileData(folder.File("missing/drawing.eps")));
    EXPECT_FALSE(dc.StartDoc("title"));
    EXPECT_FALSE(dc.IsOk());
    dc.DrawLine(0, 0, 10, 10);
    dc.EndDoc();
    wxLog::FlushActive();
    EXPECT_NE(log.errors.Find("Cannot open file for PostScript printing!"), wxNOT_FOUND) << log.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
}

// A full disk: the writes fail when the file is flushed and closed.
TEST(EpsOutput, AFailedWriteIsReportedByEndDoc)
{
    ASSERT_TRUE(std::filesystem::exists("/dev/full"));
    ErrorLog log;
    wxPostScriptDCEx dc(eps_test::FileData("/dev/full"));
    // The file opens; the header alone may already fill the C library's
    // buffer and fail.
    ASSERT_TRUE(dc.StartDoc("title"));
    for (int i = 0; i < 100; ++i)
        dc.DrawLine(0, i, 100, i);
    dc.EndDoc();
    wxLog::FlushActive();
    EXPECT_FALSE(dc.IsOk());
    EXPECT_NE(log.errors.Find("could not be written completely"), wxNOT_FOUND) << log.errors;
}

TEST(EpsOutput, AWrittenFileIsOkAndComplete)
{
    consumers::Folder folder;
    const std::string path = folder.File("drawing.eps");
    ErrorLog log;
    wxPostScriptDCEx dc(eps_test::FileData(path));
    ASSERT_TRUE(dc.StartDoc("title"));
    dc.DrawLine(0, 0, 10, 10);
    dc.EndDoc();
    wxLog::FlushActive();
    EXPECT_TRUE(dc.IsOk());
    EXPECT_TRUE(log.errors.empty()) << log.errors;
    const std::string text = eps_test::FileText(path);
    EXPECT_EQ(text.substr(text.size() - std::string("lineto\nstroke\n").size()), "lineto\nstroke\n");
}

TEST(EpsOutput, CreatedByName)
{
    wxObject* object = wxCreateDynamicObject("wxPostScriptDCEx");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxDC)));
    delete object;
}
} // namespace
