// Printing a figure in the main window as the user meets it: File > Print
// by its mnemonics, GTK's print dialog answered on the real keyboard with
// "All Pages" chosen and printed to a PDF file, which pdfinfo counts; File >
// Print Preview, whose frame counts the pages too.

#include "document/core/tqDoc.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "export/tests/Consumers.h"
#include "render/transform/tqZoom.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/gtk/print.h>
#include <wx/print.h>
#include <wx/uiaction.h>

#include <regex>
#include <string>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "app/tests/PrintWindows.h"

namespace
{
// GTK's print dialog answered from inside its loop as a user answers it:
// once a printer is selected, the pointer goes over the dialog, Alt+A picks
// "All Pages", and when the dialog's settings say so, OK. GTK's few calls
// are looked up in the running program (no GTK headers are installed).
class AllPagesPrintAnswer : public PrintDialogAnswer
{
public:
    bool chosen = false;

protected:
    bool Answer(void* dialog) override
    {
        static const auto settingsOf = GtkCall<void* (*)(void*)>("gtk_print_unix_dialog_get_settings");
        static const auto printPages = GtkCall<int (*)(void*)>("gtk_print_settings_get_print_pages");
        static const auto unref = GtkCall<void (*)(void*)>("g_object_unref");
        static const auto position = GtkCall<void (*)(void*, int*, int*)>("gtk_window_get_position");
        static const auto size = GtkCall<void (*)(void*, int*, int*)>("gtk_window_get_size");
        if (!settingsOf || !printPages || !unref || !position || !size)
            return false;
        if (!chosen)
        {
            // Without a window manager the keyboard goes to the window
            // under the pointer.
            int x = 0, y = 0, width = 0, height = 0;
            position(dialog, &x, &y);
            size(dialog, &width, &height);
            wxUIActionSimulator user;
            user.MouseMove(x + width / 2, y + height / 2);
            user.Char('a', wxMOD_ALT);
            chosen = true;
            return false;
        }
        void* settings = settingsOf(dialog);
        const bool all = settings != nullptr && printPages(settings) == 0;
        if (settings != nullptr)
            unref(settings);
        if (all)
            PressPrint(dialog);
        return all;
    }
};

int PdfPageCount(const std::string& path)
{
    const consumers::Run info = consumers::Execute({"pdfinfo", path}, "/");
    std::smatch count;
    return info.Succeeded() && std::regex_search(info.output, count, std::regex("Pages: *([0-9]+)"))
               ? std::stoi(count[1])
               : -1;
}

// A triangle in a new drawing, printed to a file in the test's folder.
class PrintEndToEnd : public NewDocumentFrame
{
protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        const wxSize size = view->GetCanvasClientSize();
        const wxPoint middle(size.x / 2, size.y / 2);
        std::vector<tqItemPtr> points;
        for (const wxPoint& corner : {middle + wxPoint(-80, 60), middle + wxPoint(80, 60), middle + wxPoint(0, -80)})
            points.push_back(document->AddPoint(view->GetZoom()->DevicePixelToModel(corner), ZRReal(0)).lock());
        for (size_t i = 0; i < 3; ++i)
            ASSERT_TRUE(document->AddLineSegment(points[i], points[(i + 1) % 3]).lock());
        view->PaintNow();
        Settle();
    }

    consumers::Folder folder;
};

} // namespace

TEST_F(PrintEndToEnd, PrintingAllPagesToAFileWritesTheFiguresOnePage)
{
    const std::string pdf = folder.File("figure.pdf");
    // The file the print dialog proposes is the one the user names in it;
    // here, as after an earlier print, the page setup names it already.
    wxPrintData& data = document->GetPageSetup().GetPrintData();
    data.SetPrinterName("Print to File");
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    ASSERT_NE(native, nullptr);
    const auto set = GtkCall<void (*)(void*, const char*, const char*)>("gtk_print_settings_set");
    ASSERT_NE(set, nullptr);
    set(native->GetPrintConfig(), "output-uri", wxFileName::FileNameToURL(wxFileName(pdf)).utf8_str());
    set(native->GetPrintConfig(), "output-file-format", "pdf");
    {
        AllPagesPrintAnswer answer;
        ChooseByMnemonics('f', "p");
        Settle([&] { return answer.answered; }, 600);
        EXPECT_TRUE(answer.chosen);
        ASSERT_TRUE(answer.answered) << "the print dialog was not answered with All Pages";
        Settle([&] { return wxFileExists(pdf) && PdfPageCount(pdf) > 0; }, 600);
    }
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

TEST_F(PrintEndToEnd, ThePrintPreviewCountsOnePage)
{
    ChooseByMnemonics('f', "v");
    Settle([] { return ShownPreviewFrame() != nullptr; }, 300);
    wxPreviewFrame* preview = ShownPreviewFrame();
    ASSERT_NE(preview, nullptr);
    Settle();
    ASSERT_NE(preview->GetStatusBar(), nullptr);
    const wxString status = preview->GetStatusBar()->GetStatusText();
    preview->Close(true);
    Settle();
    EXPECT_EQ(status, "Page 1 of 1");
}
