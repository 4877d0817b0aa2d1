// An outside algebra system's requests while the user has a modal dialog of
// the program open over the figure, through the main window's socket server
// and a client on the loopback address: File > Export > Image, Animation and
// HTML Page opened by their mnemonics, and the question File > Close asks
// about a changed drawing. While the dialog waits for the user, no request
// opens, creates, closes, saves or changes a document: each answers its
// failure and why, while the requests that only read are answered; the
// dialog then goes on as the user chooses, over the same figure.

#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "export/dialogs/tqAnimationExportDialog.h"
#include "export/dialogs/tqHtmlExportDialog.h"
#include "export/dialogs/tqImageExportDialog.h"
#include "export/tests/Consumers.h"
#include "fileformat/tqDocIO.h"
#include "geometry/engine/EngineFacade.h"
#include "links/socket/tqSocketServer.h"
#include "links/tests/LoopbackClient.h"
#include "view/core/ModeKinds.h"

#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/msgdlg.h>
#include <wx/uiaction.h>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "export/tests/dialogs/ExportDialogDriver.h"

namespace
{
const std::string Held = " A dialog of the program is open.";

// A request and the reply it gets while a dialog is open.
struct HeldRequest
{
    std::string request;
    std::string reply;
};

class SocketDuringDialogs : public NewDocumentFrame
{
protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        wxConfigBase::Get()->Write("/Socket/Folder", wxString::FromUTF8(folder.Path()));
        frame->StartSocketServer(LoopbackClient::FreePort());
        ASSERT_NE(frame->GetSocketServer(), nullptr);
        ASSERT_TRUE(frame->GetSocketServer()->IsListening());
        document->GetEngine()->SetVariables({SymScalar(std::wstring(L"r"), ZRReal(1))});
        document->GetVariables().SyncFromEngine();
        document->AddPoint(s_point(ZRReal(1), ZRReal(1)), ZRReal(0));
        fragment = OnePointFragment();
        ASSERT_TRUE(document->OnSaveDocument(wxString::FromUTF8(folder.File("figure.qv"))));
        view->PaintNow();
        Settle();
        client = std::make_unique<LoopbackClient>(frame->GetSocketServer()->Port());
        ASSERT_TRUE(client->Connected());
    }

    void TearDown() override
    {
        client.reset();
        NewDocumentFrame::TearDown();
    }

    // A point's fragment as the clipboard carries it, as request text.
    std::string OnePointFragment()
    {
        TestDocument source;
        source->AddPoint(s_point(ZRReal(5), ZRReal(5)), ZRReal(0));
        source->SelectAll();
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(tqDocIO::WriteClipboardFragment(*source, bytes));
        std::wstring text;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            text += static_cast<wchar_t>(bytes[i] | bytes[i + 1] << 8);
        wxString escaped(text);
        escaped.Replace("]]>", "]]&gt;");
        return "<![CDATA[" + escaped.utf8_string() + "]]>";
    }

    std::vector<HeldRequest> HeldRequests() const
    {
        return {
            {Request("Maple", "Close File"), "Could not close File." + Held},
            {Request("Maple", "Save File As", "filename=\"other.qv\""), "File could not be saved." + Held},
            {Request("Maple", "Set Input", "exprname=\"r\" value=\"1.5\""), "Invalid Input Value." + Held},
            {Request("Maple", "Load XML", "", fragment), "Invalid XML." + Held},
            {Request("Maple", "New File"), "File could not be created." + Held},
            {Request("Maple", "Open File", "filename=\"figure.qv\""), "Could not open File." + Held},
            // Reading changes nothing: it is answered.
            {Request("Maple", "Get Inputs"), "[r]"},
            {Request("Maple", "Get Input", "exprname=\"r\""), "1.000000"},
        };
    }

    // Every request sent and answered from inside the open dialog's modal
    // loop, which the client's waits run; the figure stays as it was.
    void ExchangeWhileOpen()
    {
        ++exchanges;
        for (const HeldRequest& held : HeldRequests())
            EXPECT_EQ(client->Exchange(held.request, held.reply.size()), held.reply) << held.request;
        EXPECT_EQ(manager->GetDocumentsVector().size(), 1u);
        EXPECT_EQ(AllItemsOf<tqPoint>(*document).size(), 1u);
        EXPECT_EQ(document->GetVariables().GetVariableRef(L"r")->GetNumber().Value(), 1);
        EXPECT_FALSE(wxFileExists(wxString::FromUTF8(folder.File("other.qv"))));
    }

    consumers::Folder folder;
    std::string fragment;
    std::unique_ptr<LoopbackClient> client;
    int exchanges = 0;
};

struct ExportDialogCase
{
    const char* what;
    // The export's mnemonics in the File menu.
    std::string keys;
    // Arms the driver when the export's own dialog shows; its count of
    // those shown.
    std::function<std::shared_ptr<int>(ModalDriver&)> drive;
    // The name typed into the export's save dialog, which comes first;
    // empty when there is none.
    std::string file;
};

// The hook that arms the driver for the dialog, kept for as long as the
// count it answers.
template <class Dialog> std::shared_ptr<int> DriveShown(ModalDriver& driver)
{
    const auto hook = std::make_shared<DriveWhenShown<Dialog>>(driver);
    return std::shared_ptr<int>(hook, &hook->shown);
}

class ExportDialogOpen : public SocketDuringDialogs, public testing::WithParamInterface<ExportDialogCase>
{
};

// The requests from inside the export's own dialog, then OK.
TEST_P(ExportDialogOpen, NoRequestChangesTheFigureAndTheExportGoesOn)
{
    document->GetHtmlSettings().path = wxFileName(wxString::FromUTF8(folder.Path()), "page.html");
    {
        FileChooserAnswer files(std::vector<FileAnswer>{{wxString::FromUTF8(folder.File(GetParam().file))}});
        ModalDriver driver({[this](wxDialog&) { ExchangeWhileOpen(); }}, wxID_OK);
        const std::shared_ptr<int> shown = GetParam().drive(driver);
        ChooseByMnemonics('f', GetParam().keys);
        Settle([&] { return driver.Ended(); }, 400);
        EXPECT_EQ(files.Shown(), GetParam().file.empty() ? 0 : 1);
        EXPECT_EQ(*shown, 1);
        EXPECT_TRUE(driver.Ended());
    }
    EXPECT_EQ(exchanges, 1);
    // The export goes on over the same view: its region tool is the
    // view's tool now.
    ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
    EXPECT_EQ(manager->GetCurrentView(), view);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    view->PopMode();
    // Once the dialog is closed, the requests are carried out.
    EXPECT_EQ(client->Exchange(Request("Maple", "Set Input", "exprname=\"r\" value=\"1.5\""), 13), "Input updated");
}

// Should the drawing be closed all the same while its export dialog waits
// for the user, the export's command uses nothing of its view or document
// once the dialog returns, and the dialog, a child of the main window, is
// not taken along with the view's windows. (The close is the document
// manager's, called from inside the dialog's loop: nothing a user does
// reaches the drawing then.)
TEST_P(ExportDialogOpen, ADrawingClosedMeanwhileIsLeftAlone)
{
    document->GetHtmlSettings().path = wxFileName(wxString::FromUTF8(folder.Path()), "page.html");
    {
        FileChooserAnswer files(std::vector<FileAnswer>{{wxString::FromUTF8(folder.File(GetParam().file))}});
        ModalDriver driver({[this](wxDialog&)
                            {
                                document->Modify(false);
                                ASSERT_TRUE(manager->CloseDocument(document, true));
                                document = nullptr;
                                view = nullptr;
                                Settle();
                            }},
                           wxID_OK);
        const std::shared_ptr<int> shown = GetParam().drive(driver);
        ChooseByMnemonics('f', GetParam().keys);
        Settle([&] { return driver.Ended(); }, 400);
        EXPECT_EQ(*shown, 1);
        EXPECT_TRUE(driver.Ended());
        Settle();
    }
    EXPECT_TRUE(manager->GetDocumentsVector().empty());
    EXPECT_EQ(manager->GetCurrentView(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, ExportDialogOpen,
    testing::Values(
        ExportDialogCase{"image", "ei", DriveShown<tqImageExportDialog>, "export.png"},
        ExportDialogCase{"animation", "ea", DriveShown<tqAnimationExportDialog>, "export.gif"},
        ExportDialogCase{"html_page", "eh", DriveShown<tqHtmlExportDialog>, ""}),
    [](const testing::TestParamInfo<ExportDialogCase>& info) { return info.param.what; });

// The question whether to save a changed drawing, the system's own message
// box, is a modal dialog too: while it waits, "Close File" does not close
// the drawing under it; Escape then cancels the close.
class QuestionOpen : public SocketDuringDialogs
{
};

class ExchangeWhileAsked : public wxModalDialogHook
{
public:
    explicit ExchangeWhileAsked(std::function<void()> exchange) : exchange(std::move(exchange)) { Register(); }
    ~ExchangeWhileAsked() override { Unregister(); }

    int asked = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<wxMessageDialog*>(dialog) == nullptr)
            return wxID_NONE;
        // A second question comes from a request that reached the
        // drawing: it is cancelled at once.
        if (++asked > 1)
            return wxID_CANCEL;
        // Once the box is up; then the user's Escape.
        wxTheApp->CallAfter(
            [this]
            {
                exchange();
                wxUIActionSimulator().Char(WXK_ESCAPE);
            });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void()> exchange;
};

TEST_F(QuestionOpen, CloseFileWaitsForTheAnswer)
{
    document->Modify(true);
    {
        ExchangeWhileAsked asking([this] { ExchangeWhileOpen(); });
        view->GetCanvas()->SetFocus();
        Settle();
        wxUIActionSimulator().Char('w', wxMOD_CONTROL);
        Settle([&] { return exchanges == 1; }, 400);
        Settle();
        EXPECT_EQ(asking.asked, 1);
    }
    EXPECT_EQ(exchanges, 1);
    ASSERT_EQ(manager->GetDocumentsVector().size(), 1u) << "Escape cancels the close";
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(client->Exchange(Request("Maple", "Get Inputs"), 3), "[r]");
}
} // namespace
