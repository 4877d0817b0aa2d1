#include <gtest/gtest.h>

#include "repository/tests/dialogs/ImportDialogStage.h"

#include "dialogs/tests/ModalDriver.h"
#include "repository/store/tqRemoteFigureRepository.h"
#include "repository/tests/HttpTestSupport.h"
#include "repository/tests/LoopbackHttpServer.h"
#include "repository/tests/OtherProgram.h"
#include "widgets/Base64.h"
#include "widgets/tqCustomDialog.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <memory>
#include <wx/dcclient.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/progdlg.h>

namespace
{
using Dialog = tqLoadFigureFromDBDialog;

const wxString ConnectionFailure =
    "Either the Lonnimar is unavailable at this time or your computer is not connected to the internet.  Until "
    "this is fixed you will not be able to use the Lonnimar.";

// Answers the connection's retry question with No.
class ImportRetryAnswer : public wxExpectModalBase<tqCustomDialog, ImportRetryAnswer>
{
protected:
    int OnInvoked(tqCustomDialog*) const override { return tqCustomDialog::SecondButtonId; }
};

// The view of the documents the online import opens.
class ImportOpenedView : public wxView
{
public:
    void OnDraw(wxDC*) override {}
    wxDECLARE_DYNAMIC_CLASS(ImportOpenedView);
};
wxIMPLEMENT_DYNAMIC_CLASS(ImportOpenedView, wxView);

std::string Figures(const std::string& items)
{
    return "<figures>" + items + "</figures>";
}

class ImportOnline : public ImportDialogStage
{
protected:
    ImportOnline()
    {
        // The imported figure opens as a document file, through the real
        // document storage in place of the stage's marker.
        InstallDocumentStorage();
        configuration.Write("/Online/RepositoryAddress", wxString::FromUTF8(server.Address()));
    }

    std::unique_ptr<Dialog> OnlineDialog()
    {
        auto dialog = std::make_unique<Dialog>(nullptr, 0, true);
        dialog->SetOnlineMode();
        return dialog;
    }

    // The root's replies: one category, Triangles (id 12), and the figures
    // given.
    void AnswerRoot(const std::string& figures = "")
    {
        server.Answer("<categories><category id=\"12\" numFigures=\"2\"><name>Triangles</name>"
                      "<fullPath>/</fullPath></category></categories>");
        server.Answer(Figures(figures));
    }

    OnlineConfiguration configuration;
    CountedPauses pauses;
    LoopbackHttpServer server;
};

TEST_F(ImportOnline, AFirstRunThatCannotReachTheRepositoryGivesUpSilentlyAndTheNextOneSaysWhy)
{
    configuration.Write("/Online/RepositoryAddress",
                        wxString::Format("http://127.0.0.1:%d", int(LoopbackHttpServer::RefusedPort())));
    {
        auto dialog = OnlineDialog();
        bool run = true;
        wxTEST_DIALOG(run = dialog->Run(), ImportRetryAnswer());
        EXPECT_FALSE(run);
    }
    EXPECT_FALSE(Dialog::repositoryOnline);
    {
        auto dialog = OnlineDialog();
        bool run = true;
        wxTEST_DIALOG(run = dialog->Run(), ImportRetryAnswer(), ExpectMessageBox(ConnectionFailure, "Quorrin"));
        EXPECT_FALSE(run);
    }
}

// Without a repository set up in this build (the ".invalid" address the
// program ships with), the import says so at once and tries no connection.
class RepositoryNotSetUp : public ImportOnline, public testing::WithParamInterface<const char*>
{
};

TEST_P(RepositoryNotSetUp, SaysSoAtOnceAndTriesNoConnection)
{
    if (std::string(GetParam()).empty())
        configuration.Config().DeleteEntry("/Online/RepositoryAddress");
    else
        configuration.Write("/Online/RepositoryAddress", GetParam());
    auto dialog = OnlineDialog();
    bool run = true;
    wxTEST_DIALOG(run = dialog->Run(),
                  ExpectMessageBox("The online gallery is not set up in this build.", "Quorrin"));
    EXPECT_FALSE(run);
    EXPECT_EQ(pauses.count, 0);
    EXPECT_EQ(server.ConnectionCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepositoryNotSetUp,
                         testing::Values("", "http://figures.example.invalid:8080"),
                         [](const testing::TestParamInfo<const char*>& info)
                         { return std::string(*info.param == '\0' ? "TheProgramsOwn" : "AnyInvalidHost"); });

TEST_F(ImportOnline, AFigureListFailureWhileShownFlagsThePagesAndEndsTheDialog)
{
    AnswerRoot();
    server.Answer("<categories></categories>");
    server.Answer("", 500);
    auto dialog = OnlineDialog();
    bool reconnectShown = false;
    std::vector<bool> stale;
    const bool run = RunImportDialog(*dialog,
                                     [&]
                                     {
                                         auto* triangles = PanelNamed(*dialog, "Triangles");
                                         ASSERT_NE(triangles, nullptr);
                                         EXPECT_EQ(triangles->GetRecord()->remoteId, 12);
                                         wxTEST_DIALOG(DoubleClickPanel(triangles),
                                                       ExpectMessageBox(ConnectionFailure, "Quorrin"));
                                         reconnectShown = dialog->GetTopPanel()->reconnectButton->IsShown();
                                         stale = dialog->GetNavigation().pageValid;
                                     });
    EXPECT_FALSE(run);
    EXPECT_FALSE(Dialog::repositoryOnline);
    EXPECT_TRUE(reconnectShown);
    ASSERT_FALSE(stale.empty());
    EXPECT_FALSE(stale.front());
}

TEST_F(ImportOnline, AFigureNamedOutsideTheTemporaryFolderOpensFromAPrivateFolderThatGoes)
{
    ScratchFolder temporary;
    const char* before = std::getenv("TMPDIR");
    const std::string previous = before != nullptr ? before : "";
    setenv("TMPDIR", temporary.path.c_str(), 1);
    wxDocManager manager;
    new wxDocTemplate(&manager, "QV", "*.qv", wxString(), "qv", "QV Doc", "QV View", CLASSINFO(tqDoc),
                      CLASSINFO(ImportOpenedView));
    const std::vector<uint8_t> data = FigureData({s_point(ZRReal(1), ZRReal(2)), s_point(ZRReal(3), ZRReal(4))});
    const wxString encoded = Base64EncodeBytes(data.data(), data.size());
    AnswerRoot("<figure id=\"5\"><name>../evil</name></figure>");
    server.Answer("<figureDetail><name>../evil</name><header>H</header><footer>F</footer><figureData>" +
                  std::string(encoded.utf8_str()) + "</figureData></figureDetail>");
    auto dialog = OnlineDialog();
    const bool run = RunImportDialog(*dialog,
                                     [&]
                                     {
                                         DoubleClickPanel(PanelNamed(*dialog, "../evil"));
                                         ASSERT_EQ(dialog->GetMainPanel()->CurrentPage().size(), 1u);
                                         LetIdle();
                                         ClickInMiddle(dialog->GetBottomPanel()->selectButton);
                                     });
    if (previous.empty())
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", previous.c_str(), 1);
    // The run ends with OK; the new document is the import's result.
    EXPECT_TRUE(run);
    // Nothing is left in the temporary folder, and nothing was written
    // beside it.
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path));
    EXPECT_FALSE(std::filesystem::exists(temporary.path.parent_path() / "evil.qv"));
    EXPECT_FALSE(std::filesystem::exists(temporary.path / ".." / "evil.qv"));
    ASSERT_EQ(manager.GetDocumentsVector().size(), 1u);
    auto* document = dynamic_cast<tqDoc*>(manager.GetDocumentsVector()[0]);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetFilename(), ".._evil");
    EXPECT_FALSE(document->GetDocumentSaved());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(AllItemsOf<tqPoint>(*document).size(), 2u);
    EXPECT_EQ(manager.GetFileHistory()->GetCount(), 0u);
    document->Modify(false);
    manager.CloseDocuments(true);
}

TEST_F(ImportOnline, AFigureThatOpensNoDocumentIsReportedAndTheDialogStays)
{
    wxDocManager manager;
    new wxDocTemplate(&manager, "QV", "*.qv", wxString(), "qv", "QV Doc", "QV View", CLASSINFO(tqDoc),
                      CLASSINFO(ImportOpenedView));
    tqDoc::ShowOpenFailure = nullptr;
    AnswerRoot("<figure id=\"5\"><name>Broken</name></figure>");
    server.Answer("<figureDetail><name>Broken</name><figureData>AAAA</figureData></figureDetail>");
    auto dialog = OnlineDialog();
    bool stayed = false;
    const bool run = RunImportDialog(*dialog,
                                     [&]
                                     {
                                         DoubleClickPanel(PanelNamed(*dialog, "Broken"));
                                         LetIdle();
                                         wxTEST_DIALOG(ClickInMiddle(dialog->GetBottomPanel()->selectButton),
                                                       ExpectMessageBox("The figure could not be opened.", "Quorrin"));
                                         stayed = dialog->IsModal();
                                     });
    EXPECT_FALSE(run);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(manager.GetDocumentsVector().empty());
}
// While the repository is slow to answer, the program's windows go on
// processing their events: a window that another program's window covers
// and uncovers once the request has arrived is painted again while the
// server still holds its reply back, and only then does the test let the
// server answer.
TEST_F(ImportOnline, TheWindowsKeepPaintingWhileTheRepositoryIsSlowToAnswer)
{
    wxFrame window(nullptr, wxID_ANY, "Other window", wxPoint(20, 20), wxSize(200, 120));
    window.Show();
    ASSERT_TRUE(Settle([&] { return window.IsShownOnScreen(); }, 100));
    Settle();
    const wxRect shown = window.GetScreenRect();

    auto release = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> requestArrived{false};
    bool paintedWhileWaiting = false;
    window.Bind(wxEVT_PAINT,
                [&](wxPaintEvent&)
                {
                    wxPaintDC dc(&window);
                    if (requestArrived && server.AnswerCount() == 0 && !*release)
                    {
                        paintedWhileWaiting = true;
                        *release = true;
                    }
                });
    ForeignWindow other;
    ASSERT_TRUE(other.Ready());
    LoopbackHttpServer::Reply categories;
    categories.body = "<categories><category id=\"12\" numFigures=\"2\"><name>Triangles</name>"
                      "<fullPath>/</fullPath></category></categories>";
    categories.heldUntil = release;
    categories.onRequest = [&]
    {
        requestArrived = true;
        other.CoverAndUncover(shown.x, shown.y, shown.width, shown.height);
    };
    server.Answer(categories);
    server.Answer(Figures(""));

    auto dialog = OnlineDialog();
    bool listed = false;
    RunImportDialog(*dialog, [&] { listed = PanelNamed(*dialog, "Triangles") != nullptr; });
    *release = true;
    EXPECT_TRUE(paintedWhileWaiting) << "the window was not painted until the reply came";
    EXPECT_TRUE(listed);
}
// A wait that lasts shows a window with Cancel; Cancel, clicked while the
// server still holds its reply back, ends the request as failed, and the
// import gives up without its page.
TEST_F(ImportOnline, CancelOfTheWaitWindowEndsASlowRequest)
{
    auto release = std::make_shared<std::atomic<bool>>(false);
    LoopbackHttpServer::Reply categories;
    categories.body = "<categories></categories>";
    categories.heldUntil = release;
    server.Answer(categories);

    // The Cancel button's place, told when the wait's window shows, and a
    // click on it from another input device, on a thread of its own: the
    // program's thread is inside the wait.
    std::mutex mutex;
    std::condition_variable told;
    std::optional<wxRect> cancel;
    struct ShownWatch : wxEventFilter
    {
        std::function<void(wxWindow&)> seen;
        int FilterEvent(wxEvent& event) override
        {
            // Any event of the window or its children once it is shown.
            if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
                if (auto* wait = dynamic_cast<wxProgressDialog*>(wxGetTopLevelParent(window));
                    wait != nullptr && wait->IsShownOnScreen())
                    if (wxWindow* button = wait->FindWindow(wxID_CANCEL); button != nullptr && button->IsShown())
                        seen(*button);
            return Event_Skip;
        }
    } watch;
    watch.seen = [&](wxWindow& button)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!cancel)
        {
            cancel = button.GetScreenRect();
            told.notify_all();
        }
    };
    wxEvtHandler::AddFilter(&watch);
    std::atomic<bool> clicked{false};
    bool finished = false;
    std::thread clicker(
        [&]
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Until the run is over at most, so that a wait that never
            // shows its window cannot hang the test.
            told.wait(lock, [&] { return cancel.has_value() || finished; });
            if (!cancel)
                return;
            const wxPoint middle(cancel->x + cancel->width / 2, cancel->y + cancel->height / 2);
            lock.unlock();
            ForeignPointer pointer;
            if (!pointer.Ready())
                return;
            pointer.ClickAt(middle.x, middle.y);
            clicked = true;
        });

    auto dialog = OnlineDialog();
    const bool run = dialog->Run();
    const size_t answered = server.AnswerCount();
    *release = true;
    {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
        told.notify_all();
    }
    clicker.join();
    wxEvtHandler::RemoveFilter(&watch);
    EXPECT_TRUE(clicked) << "the wait showed no window with Cancel";
    EXPECT_FALSE(run);
    EXPECT_EQ(answered, 0u) << "the request ended only with the reply";
    EXPECT_FALSE(Dialog::repositoryOnline);
}
} // namespace
