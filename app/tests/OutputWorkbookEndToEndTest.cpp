// The program's window from a figure to a workbook and back: a triangle
// with a symbolic distance measure shown in the output notebook under the
// figure, saved as a workbook through the File menu, everything closed, and
// the workbook opened again from the recent files.

#include "app/output/tqOutputWindow.h"
#include "app/tests/FrameFixture.h"
#include "document/tests/DocTestSupport.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqFramePage.h"

#include "widgets/tests/WindowTestSupport.h"

#include <wx/filedlg.h>
#include <wx/modalhook.h>

#include <filesystem>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Answers every message box with No; counts the file dialogs, which it
// answers with the path.
class WorkbookDialogAnswers : public wxModalDialogHook
{
public:
    explicit WorkbookDialogAnswers(const wxString& path) : path(path) { Register(); }
    ~WorkbookDialogAnswers() override { Unregister(); }

    int fileDialogs = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
        {
            ++fileDialogs;
            files->SetPath(path);
            return wxID_OK;
        }
        return wxID_NO;
    }
    void Exit(wxDialog*) override {}

private:
    wxString path;
};

class OutputWorkbookEndToEnd : public Frame
{
protected:
    void SetUp() override
    {
        frameSize = wxSize(1200, 1000);
        Frame::SetUp();
        tqOutputPaneFactory::Install(&tqOutputWindow::MakeForView);
        folder = fs::temp_directory_path() / ("quorrin-output-workbook-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        for (wxDocument* document : manager->GetDocumentsVector())
            document->Modify(false);
        Frame::TearDown();
        tqOutputPaneFactory::Install(nullptr);
        fs::remove_all(folder);
    }

    bool Send(const char* name, int id = 0)
    {
        wxCommandEvent command(wxEVT_MENU, id ? id : XRCID(name));
        command.SetEventObject(frame);
        const bool taken = frame->ProcessWindowEvent(command);
        Settle();
        return taken;
    }
    tqDrawView* View() const { return dynamic_cast<tqDrawView*>(manager->GetCurrentView()); }
    tqOutputWindow* Output() const { return View() ? dynamic_cast<tqOutputWindow*>(View()->GetOutputPane()) : nullptr; }
    void Draw()
    {
        View()->GetCanvas()->Refresh(false);
        View()->GetCanvas()->Update();
        Settle();
    }
    // Waits for the background evaluation to finish the measure's result.
    static bool Evaluated(const tqItemPtr& measure)
    {
        return ::Settle([&] { return measure->GetResultAt(0).state == ResultComplete; }, 600);
    }
    static int DarkPixels(const wxImage& image)
    {
        int dark = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 200)
                    ++dark;
        return dark;
    }

    fs::path folder;
};
}

TEST_F(OutputWorkbookEndToEnd, ATriangleWithItsMeasureComesBackFromTheRecentWorkbook)
{
    // A triangle and a symbolic distance measure between two corners.
    tqDoc* figure = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    ASSERT_NE(figure, nullptr);
    Settle();
    // The items are held only while the figure is open.
    {
        const tqItemPtr a = figure->AddPoint(s_point(-2.0, -1.0), 0.001).lock();
        const tqItemPtr b = figure->AddPoint(s_point(2.0, -1.0), 0.001).lock();
        const tqItemPtr c = figure->AddPoint(s_point(0.0, 2.0), 0.001).lock();
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)})
            ASSERT_TRUE(figure->AddLineSegment(from, to).lock());
        figure->DeselectAll();
        a->SetSelected(true);
        b->SetSelected(true);
        figure->SelectionChanged();
        ASSERT_TRUE(Send("CALC_DISTANCE_SYMBOLIC"));
        const auto measures = AllItemsOf<tqDistance>(*figure);
        ASSERT_EQ(measures.size(), 1u);
        const tqItemPtr measure = measures[0];
        ASSERT_TRUE(Evaluated(measure));
        tqResultDisplayOptions options;
        ASSERT_TRUE(measure->GetResultDisplayOptions(options));
        options.SetShownInOutputWindow(true);
        measure->SetResultDisplayOptions(options);
        figure->DeselectAll();
        Draw();

        // The output notebook under the figure shows the formula on one page.
        tqOutputWindow* output = Output();
        ASSERT_NE(output, nullptr);
        ASSERT_NE(output->GetNotebook(), nullptr);
        ASSERT_EQ(output->GetNotebook()->GetPageCount(), 1u);
        EXPECT_TRUE(View()->GetPage()->IsSplit());
        wxWindow* page = output->GetNotebook()->GetPage(0);
        page->Refresh();
        EXPECT_GT(DarkPixels(CaptureWindow(page)), 20) << "the formula shows on the page";
    }

    // Saved as a workbook through File, then everything closed. The
    // toolkit's file chooser cannot be answered without showing it, so the
    // workbook's name is given as an opened workbook's would be.
    const wxString workbook((folder / "triangle.qvw").wstring());
    {
        WorkbookDialogAnswers answers(workbook);
        manager->m_workbookPath = workbook;
        manager->m_workbookChanged = true;
        ASSERT_TRUE(Send("FILE_SAVE_WORKSPACE"));
        ASSERT_TRUE(fs::exists(folder / "triangle.qvw"));
        EXPECT_FALSE(manager->m_workbookChanged);
        Send("FILE_CLOSE_WORKSPACE");
        EXPECT_EQ(answers.fileDialogs, 0);
    }
    EXPECT_TRUE(manager->GetDocumentsVector().empty());

    // The recent files bring the figure back with its output page.
    ASSERT_GE(manager->GetHistoryFilesCount(), 1u);
    EXPECT_EQ(manager->GetHistoryFile(0), workbook);
    Send(nullptr, wxID_FILE1);
    tqDoc* reopened = nullptr;
    for (wxDocument* document : manager->GetDocumentsVector())
        if (auto* member = dynamic_cast<tqDoc*>(document); member && !AllItemsOf<tqPoint>(*member).empty())
            reopened = member;
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(AllItemsOf<tqPoint>(*reopened).size(), 3u);
    EXPECT_EQ(AllItemsOf<tqLineSegment>(*reopened).size(), 3u);
    {
        const auto back = AllItemsOf<tqDistance>(*reopened);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_TRUE(back[0]->GetResultAt(0).displayOptions.IsShownInOutputWindow());
        ASSERT_TRUE(Evaluated(back[0]));
    }
    auto* view = dynamic_cast<tqDrawView*>(reopened->GetFirstView());
    ASSERT_NE(view, nullptr);
    view->GetCanvas()->Refresh(false);
    view->GetCanvas()->Update();
    Settle();
    auto* reopenedOutput = dynamic_cast<tqOutputWindow*>(view->GetOutputPane());
    ASSERT_NE(reopenedOutput, nullptr);
    ASSERT_NE(reopenedOutput->GetNotebook(), nullptr);
    EXPECT_EQ(reopenedOutput->GetNotebook()->GetPageCount(), 1u);
}
