// A table's print preview: a frame of its own over the grid, with as many
// pages as the grid's bands take, which closes again. And the table printed
// for real into a PDF file, read back by poppler's tools.

#include "plots/table/tqGridPrintout.h"
#include "plots/table/tqTable.h"
#include "plots/tests/PlotTestSupport.h"
#include "plots/tests/TableTestSupport.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/print.h>

namespace
{
std::shared_ptr<tqTableData> Record(int rows)
{
    auto data = std::make_shared<tqTableData>();
    data->SetVariable(tqVariable(ZRName::FromText(L"x"), SymScalar(ZRName::FromText(L"x"), ZRReal(0)), false));
    data->SetRange(-1, 1);
    data->SetRows(rows);
    tqResult result(tqValueObjectPtr(std::wstring(L"x^2"), 0), ResultComplete);
    result.name = ZRName::FromText(L"y");
    data->AddResult(result);
    return data;
}

wxPreviewFrame* OpenPreview()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<wxPreviewFrame*>(window))
            return found;
    return nullptr;
}

int PreviewPages(wxPreviewFrame& preview)
{
    for (wxWindow* child : preview.GetChildren())
        if (auto* controls = dynamic_cast<wxPreviewControlBar*>(child))
            return controls->GetPrintPreview() != nullptr ? controls->GetPrintPreview()->GetMaxPage() : -1;
    return -1;
}

struct PreviewCase
{
    const char* what;
    int rows;
    int fewestPages;
    int mostPages;
};

class TablePreview : public testing::TestWithParam<PreviewCase>
{
};

// A page holds a few dozen rows of 25 pixels: five rows take one page,
// a thousand rows take one page per band of them.
TEST_P(TablePreview, ShowsThePagesOfTheBandsAndCloses)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "table");
    auto* table = new tqTable(Record(GetParam().rows), frame);
    frame->Show();
    wxPrintData data;
    table->PrintPreview(true, &data);
    Settle();
    wxPreviewFrame* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetTitle(), "Table Print Preview");
    EXPECT_TRUE(preview->IsShown());
    const int pages = PreviewPages(*preview);
    EXPECT_GE(pages, GetParam().fewestPages);
    EXPECT_LE(pages, GetParam().mostPages);
    preview->Close(true);
    Settle();
    EXPECT_EQ(OpenPreview(), nullptr) << "the preview closed";
    frame->Destroy();
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Cases, TablePreview,
                         testing::Values(PreviewCase{"five_rows", 5, 1, 1},
                                         PreviewCase{"thousand_rows", 1000, 1000 / 50, 1000 / 20}),
                         [](const testing::TestParamInfo<PreviewCase>& info) { return info.param.what; });

struct PrintCase
{
    const char* what;
    int rows;
    int response;
    bool printed;
};

class TablePrint : public testing::TestWithParam<PrintCase>
{
};

// Printed, the file holds one page per page of the bands, each with the
// column labels and the page's values; cancelled, no file is written.
TEST_P(TablePrint, WritesThePagesOfTheBandsIntoAPdfFile)
{
    const PrintCase& c = GetParam();
    const wxString path = wxFileName::CreateTempFileName("table") + ".pdf";
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "table");
    auto* table = new tqTable(Record(c.rows), frame);
    frame->Show();
    Settle();
    wxPrintDialogData dialogData(PdfPrintData(path));
    wxPrinter printer(&dialogData);
    tqGridPrintout printout(*table, tqGridPrintout::LabelsOnEveryPage, "Table");
    bool ok = false;
    {
        PrintDialogAnswer answer(c.response);
        ok = printer.Print(frame, &printout, true);
        EXPECT_TRUE(answer.answered) << "GTK's print dialog was shown";
    }
    EXPECT_EQ(ok, c.printed);
    EXPECT_EQ(wxFileExists(path), c.printed);
    if (c.printed)
    {
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        EXPECT_EQ(PdfPageCount(path), maxPage);
        EXPECT_EQ(maxPage > 1, c.rows > 50) << maxPage;
        const wxArrayString pages = PdfPageTexts(path);
        EXPECT_EQ(static_cast<int>(pages.size()), maxPage);
        for (const wxString& page : pages)
        {
            EXPECT_TRUE(page.Contains("x")) << page;
            EXPECT_TRUE(page.Contains("y")) << page;
        }
        ASSERT_FALSE(pages.empty());
        EXPECT_TRUE(pages.front().Contains("-1.000000")) << pages.front();
        EXPECT_TRUE(pages.back().Contains("1.000000")) << pages.back();
        wxRemoveFile(path);
    }
    else
        EXPECT_EQ(wxPrinter::GetLastError(), wxPRINTER_CANCELLED);
    wxRemoveFile(wxFileName(path).GetPathWithSep() + wxFileName(path).GetName());
    frame->Destroy();
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Cases, TablePrint,
                         testing::Values(PrintCase{"five_rows", 5, GtkResponseOk, true},
                                         PrintCase{"thousand_rows", 1000, GtkResponseOk, true},
                                         PrintCase{"cancelled", 5, GtkResponseCancel, false}),
                         [](const testing::TestParamInfo<PrintCase>& info) { return info.param.what; });

// Cancelling the grid's own print dialog prints nothing and leaves the
// caller's print data as it was.
TEST(TablePrintDialog, CancelPrintsNothing)
{
    class Cancel : public wxModalDialogHook
    {
    public:
        Cancel() { Register(); }
        ~Cancel() override { Unregister(); }
        int shown = 0;

    protected:
        int Enter(wxDialog*) override
        {
            ++shown;
            return wxID_CANCEL;
        }
        void Exit(wxDialog*) override {}
    };
    const wxString path = wxFileName::CreateTempFileName("table") + ".pdf";
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "table");
    auto* table = new tqTable(Record(5), frame);
    frame->Show();
    wxPrintData data = PdfPrintData(path);
    {
        Cancel cancel;
        table->PrintPreview(false, &data);
        EXPECT_EQ(cancel.shown, 1);
    }
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_EQ(data.GetFilename(), path);
    wxRemoveFile(wxFileName(path).GetPathWithSep() + wxFileName(path).GetName());
    frame->Destroy();
    Settle();
}
} // namespace
