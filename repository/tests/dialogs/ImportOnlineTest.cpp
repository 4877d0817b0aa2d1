#include <gtest/gtest.h>

#include "repository/tests/dialogs/ImportDialogStage.h"

#include "dialogs/tests/ModalDriver.h"
#include "repository/store/tqRemoteFigureRepository.h"
#include "repository/tests/HttpTestSupport.h"
#include "repository/tests/LoopbackHttpServer.h"
#include "widgets/Base64.h"
#include "widgets/tqCustomDialog.h"

#include <cstdlib>
#include <wx/docview.h>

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
} // namespace
