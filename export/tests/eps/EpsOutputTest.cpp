// The EPS device's output file: one that cannot be opened or written is
// reported, so that the export command can tell the user.

#include "export/tests/ErrorLog.h"
#include "export/tests/eps/EpsTestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace
{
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

// Under a desktop language that writes decimal commas the file's numbers
// still have points: PostScript would read a comma as a separator.
TEST(EpsOutput, NumbersKeepTheirPointUnderACommaLocale)
{
    consumers::Folder folder;
    const consumers::Run made =
        consumers::Execute({"localedef", "-i", "de_DE", "-f", "UTF-8", folder.File("de_DE.UTF-8")}, folder.Path());
    ASSERT_TRUE(made.finished) << made.output;
    const char* previousPath = std::getenv("LOCPATH");
    const std::string keptPath = previousPath ? previousPath : "";
    setenv("LOCPATH", folder.Path().c_str(), 1);
    const std::string previousNumeric = setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << made.output;
    ASSERT_STREQ(localeconv()->decimal_point, ",");

    const std::string body = eps_test::DrawnBody(
        [](wxDC& dc)
        {
            dc.SetUserScale(0.5, 0.5);
            dc.SetPen(wxPen(wxColour(128, 0, 0), 1));
            dc.DrawLine(1, 1, 3, 3);
            dc.SetFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
        });

    setlocale(LC_NUMERIC, previousNumeric.c_str());
    if (previousPath)
        setenv("LOCPATH", keptPath.c_str(), 1);
    else
        unsetenv("LOCPATH");
    EXPECT_NE(body.find("0.50196078 0.00000000 0.00000000 setrgbcolor\n1.000000 setlinewidth\nnewpath\n0.500000 841.500000 moveto\n"),
              std::string::npos)
        << body;
    EXPECT_EQ(body.find(','), std::string::npos) << body;
}

TEST(EpsOutput, CreatedByName)
{
    wxObject* object = wxCreateDynamicObject("wxPostScriptDCEx");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxDC)));
    delete object;
}
} // namespace
