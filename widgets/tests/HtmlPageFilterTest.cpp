#include "widgets/HtmlPageFilter.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/wfstream.h>

#include <memory>
#include <ostream>
#include <string>

namespace
{
// A file written as bytes, then shown in an HTML window as the help window
// shows its pages.
struct PageCase
{
    const char* what;
    const char* name;
    std::string bytes;
    const wchar_t* shown;  // in the window's text
    const wchar_t* hidden; // not in the window's text, or null
};

void PrintTo(const PageCase& page, std::ostream* out)
{
    *out << page.what;
}

class HtmlPages : public testing::TestWithParam<PageCase>
{
protected:
    void SetUp() override
    {
        InstallHtmlPageFilter();
        InstallHtmlPageFilter(); // a second call adds no second filter
        folder = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/pages");
        wxRemoveFile(folder);
        ASSERT_TRUE(wxFileName::Mkdir(folder));
        frame = new wxFrame(nullptr, wxID_ANY, "pages");
        window = new wxHtmlWindow(frame);
    }

    void TearDown() override
    {
        frame->Destroy();
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    wxString Write(const char* name, const std::string& bytes)
    {
        const wxString path = folder + "/" + name;
        wxFileOutputStream(path).Write(bytes.data(), bytes.size());
        return path;
    }

    wxString folder;
    wxFrame* frame = nullptr;
    wxHtmlWindow* window = nullptr;
};

const std::string Utf8Page =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
    "</head><body><p>Angle <b>\xce\xb8</b></p></body></html>";

TEST_P(HtmlPages, ShowTheirTextWithoutTags)
{
    const PageCase& page = GetParam();
    const wxString path = Write(page.name, page.bytes);
    ASSERT_TRUE(window->LoadPage(wxFileSystem::FileNameToURL(path)));
    const wxString text = window->ToText();
    EXPECT_TRUE(text.Contains(page.shown)) << page.what << ": " << text;
    if (page.hidden != nullptr)
        EXPECT_FALSE(text.Contains(page.hidden)) << page.what << ": " << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlPages,
    testing::Values(PageCase{"an XHTML page in UTF-8", "page.xhtml", Utf8Page, L"Angle \u03b8", L"<b>"},
                    PageCase{"an .htm page in UTF-8", "page.htm", Utf8Page, L"Angle \u03b8", L"<b>"},
                    PageCase{"an XHTML page without a character set", "plain.xhtml",
                             "<html><body><p>caf\xe9</p></body></html>", L"caf\u00e9", L"<p>"},
                    PageCase{"a text file stays text", "notes.txt", "<b>bold</b>", L"<b>bold</b>", nullptr}),
    [](const testing::TestParamInfo<PageCase>& info) { return "Case" + std::to_string(info.index); });

// The cases above prove the filter only where the system's MIME database
// calls ".xhtml" XHTML, as Debian's does; this says when it does not.
TEST(HtmlPageTypes, XhtmlFilesAreXhtmlHere)
{
    const wxString base = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/probe");
    const wxString path = base + ".xhtml";
    wxFileOutputStream(path).Write("<html/>", 7);
    wxFileSystem files;
    std::unique_ptr<wxFSFile> file(files.OpenFile(wxFileSystem::FileNameToURL(path)));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMimeType(), "application/xhtml+xml");
    file.reset();
    wxRemoveFile(path);
    wxRemoveFile(base);
}
} // namespace
