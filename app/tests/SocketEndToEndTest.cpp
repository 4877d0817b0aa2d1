// An outside algebra system's session with the program: the main frame's
// socket server on the GUI thread, over the frame's document manager and a
// real figure, driven by a client on the loopback address.

#include "app/tests/FrameFixture.h"
#include "document/items/tqPoint.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "export/tests/PillowReader.h"
#include "fileformat/tqDocIO.h"
#include "geometry/engine/EngineFacade.h"
#include "links/socket/tqSocketServer.h"
#include "links/tests/LoopbackClient.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <wx/aui/auibook.h>
#include <wx/cmdproc.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/socket.h>
#include <wx/uiaction.h>

namespace
{
class SocketSession : public Frame
{
protected:
    void SetUp() override
    {
        Frame::SetUp();
        folder = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/session");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder);
        wxConfigBase::Get()->Write("/Socket/Folder", folder);
        frame->StartSocketServer(LoopbackClient::FreePort());
        ASSERT_NE(frame->GetSocketServer(), nullptr);
        ASSERT_TRUE(frame->GetSocketServer()->IsListening());
    }

    void TearDown() override
    {
        for (wxDocument* document : manager->GetDocumentsVector())
            document->Modify(false);
        Frame::TearDown();
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    // The selection of a document holding one point at (5, 5), as the
    // clipboard carries it, as text.
    std::string OnePointFragment()
    {
        auto* source = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        EXPECT_NE(source, nullptr);
        source->AddPoint(s_point(ZRReal(5), ZRReal(5)), ZRReal(0));
        source->SelectAll();
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(tqDocIO::WriteClipboardFragment(*source, bytes));
        source->Modify(false);
        manager->CloseDocument(source, true);
        std::wstring text;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            text += static_cast<wchar_t>(bytes[i] | bytes[i + 1] << 8);
        wxString escaped(text);
        escaped.Replace("]]>", "]]&gt;");
        return escaped.utf8_string();
    }

    static std::vector<wxString> History(tqDoc* document)
    {
        std::vector<wxString> labels;
        for (const wxObject* object : document->GetCommandProcessor()->GetCommands())
            labels.push_back(static_cast<const wxCommand*>(object)->GetName());
        return labels;
    }

    wxString folder;
};

TEST_F(SocketSession, AnAlgebraSystemReadsSetsLoadsAndSaves)
{
    const std::string fragment = OnePointFragment();
    auto* document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    ASSERT_NE(document, nullptr);
    {
        tqDocUndo step(document, "Figure");
        document->GetEngine()->SetVariables({SymScalar(std::wstring(L"a"), ZRReal(1)),
                                             SymScalar(std::wstring(L"b"), ZRReal(2)),
                                             SymScalar(std::wstring(L"\u03b8"), ZRReal(0.5))});
        document->GetVariables().SyncFromEngine();
        step.unchanged = false;
    }
    const tqItemPtr p = document->AddPoint(s_point(ZRReal(0), ZRReal(0)), ZRReal(0)).lock();
    const tqItemPtr q = document->AddPoint(s_point(ZRReal(3), ZRReal(4)), ZRReal(0)).lock();
    const tqItemPtr distance = document->AddDistanceMeasure(p, q, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(distance);
    ZRName resultName;
    ASSERT_TRUE(distance->GetResultName(resultName));
    document->UpdateSymbolicResults(false);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();
    ASSERT_TRUE(document->OnSaveDocument(folder + "/figure.qv"));
    ASSERT_EQ(manager->GetCurrentDocument(), document);

    LoopbackClient client(frame->GetSocketServer()->Port());
    ASSERT_TRUE(client.Connected());
    const std::string files = "[\"" + folder.utf8_string() + "/figure.qv\"]";
    EXPECT_EQ(client.Exchange(Request("Maple", "Get Files"), files.size()), files);
    EXPECT_EQ(client.Exchange(Request("Maple", "Get Inputs"), 12), "[a,b,theta]");
    EXPECT_EQ(client.Exchange(Request("Maple", "Set Input", "exprname=\"theta\" value=\"0.75\""), 13),
              "Input updated");
    EXPECT_EQ(client.Exchange(Request("Maple", "Get Input", "exprname=\"theta\""), 8), "0.750000");

    const std::string maple =
        wxString(distance->GetResultAt(0).GetExpression().GetExpression(0).Object()->PrintMaple()).utf8_string();
    ASSERT_FALSE(maple.empty());
    EXPECT_EQ(client.Exchange(Request("Maple", "Get Output",
                                      "exprname=\"" + wxString(resultName.Text()).utf8_string() + "\""),
                              maple.size()),
              maple);

    // The figure as the current view renders it: a JPEG at 50 dots per
    // inch, read back by Pillow.
    auto* view = dynamic_cast<tqDrawView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    view->PaintNow();
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(client.Exchange(Request("Maple", "Get Image", "filename=\"figure.jpg\""), 26),
              "Image succesfully created.");
    const PillowImage image = ReadWithPillow((folder + "/figure.jpg").utf8_string());
    ASSERT_TRUE(image.read) << image.problem;
    EXPECT_EQ(image.format, "JPEG");
    EXPECT_NEAR(image.dpiX, 50, 0.5);
    const double factor =
        50 / (view->GetZoom()->GetBasePixelsPerMillimetre() * 25.4) / view->GetZoomFactor().Value();
    EXPECT_EQ(image.width, static_cast<int>(std::trunc((view->GetCanvasClientSize().x - 1) * factor + 1 + 1e-6)));

    const size_t points = AllItemsOf<tqPoint>(*document).size();
    const size_t steps = History(document).size();
    EXPECT_EQ(client.Exchange(Request("Maple", "Load XML", "", "<![CDATA[" + fragment + "]]>"), 13),
              "XML accepted.");
    EXPECT_EQ(AllItemsOf<tqPoint>(*document).size(), points + 1);
    ASSERT_EQ(History(document).size(), steps + 1);
    EXPECT_EQ(History(document).back(), "Load XML");

    EXPECT_EQ(client.Exchange(Request("Maple", "Save File As", "filename=\"copy.qv\""), 23),
              "File saved Successfully");
    EXPECT_EQ(client.Exchange(Request("Maple", "Save File As", "filename=\"../copy.qv\""), 35),
              "File is outside the allowed folder.");
    auto* reopened = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(tqDocIO::ReadDocument(*reopened, (folder + "/copy.qv").ToStdWstring(), true));
    EXPECT_EQ(AllItemsOf<tqPoint>(*reopened).size(), points + 1);
    EXPECT_EQ(reopened->GetVariables().Variables().size(), 3u);
    EXPECT_EQ(reopened->GetItemSet()->Size(), document->GetItemSet()->Size());
}

// A "Save File As" that cannot write (the name of a folder, a folder that
// does not exist) renames nothing: the document keeps its file, its title
// and its tab, and the user's next Save (Ctrl+S) writes the file it had.
TEST_F(SocketSession, AFailedSaveAsChangesNoName)
{
    auto* document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    ASSERT_NE(document, nullptr);
    document->AddPoint(s_point(ZRReal(1), ZRReal(2)), ZRReal(0));
    const wxString path = folder + "/figure.qv";
    ASSERT_TRUE(document->OnSaveDocument(path));
    auto* view = dynamic_cast<tqDrawView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    auto* book = wxDynamicCast(frame->GetNotebook(), wxAuiNotebook);
    ASSERT_NE(book, nullptr);
    const auto tab = [&] { return book->GetPageText(book->GetSelection()); };
    view->OnChangeFilename();
    const wxString title = document->GetTitle();
    const wxString shown = tab();
    ASSERT_TRUE(shown.Contains("figure")) << shown;
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/sub"));
    // A plain XML file, which the program writes only with its XML switch:
    // the file there stays as it was.
    const std::string kept = "<kept/>\n";
    {
        wxFFile file(folder + "/kept.xml", "wb");
        ASSERT_TRUE(file.Write(kept.data(), kept.size()) == kept.size());
    }

    LoopbackClient client(frame->GetSocketServer()->Port());
    ASSERT_TRUE(client.Connected());
    for (const char* name : {"sub", "missing/other.qv", "kept.xml"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(client.Exchange(Request("Maple", "Save File As", std::string("filename=\"") + name + "\""), 24),
                  "File could not be saved.");
        EXPECT_EQ(document->GetFilename(), path);
        EXPECT_EQ(document->GetTitle(), title);
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(tab(), shown);
    }
    wxString text;
    wxFFile(folder + "/kept.xml").ReadAll(&text);
    EXPECT_EQ(text, kept);

    // The next save, by its keys, writes the file the figure came from.
    document->AddPoint(s_point(ZRReal(3), ZRReal(4)), ZRReal(0));
    ASSERT_TRUE(document->IsModified());
    view->GetCanvas()->SetFocus();
    wxTheApp->ProcessPendingEvents();
    wxUIActionSimulator().Char('s', wxMOD_CONTROL);
    for (int round = 0; round < 400 && document->IsModified(); ++round)
        LoopbackClient::Pump(10);
    EXPECT_FALSE(document->IsModified());
    auto* reopened = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(tqDocIO::ReadDocument(*reopened, path.ToStdWstring(), true));
    EXPECT_EQ(AllItemsOf<tqPoint>(*reopened).size(), 2u);
}
} // namespace
