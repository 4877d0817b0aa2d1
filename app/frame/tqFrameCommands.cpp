// The frame's program-level commands: workbooks, About, the socket server
// with its events, and the test tools.

#include "app/tqFrame.h"
#include "app/wxDocManagerEx.h"
#include "dialogs/tools/tqTestExpressionDialog.h"
#include "document/core/tqCatalogueFormat.h"
#include "fileformat/tqWorkspace.h"
#include "geometry/engine/EngineFacade.h"
#include "links/socket/tqSocketServer.h"
#include "platform/ProgramVersion.h"
#include "repository/dialogs/tqLoadFigureFromDBDialog.h"
#include "testtools/cppgen/tqTestCPP.h"
#include "testtools/suite/tqTestSuite.h"
#include "platform/TranslatedFormat.h"
#include "repository/update/tqUpdateChecker.h"
#include "view/core/tqDrawView.h"
#include "widgets/wxDialogEx.h"
#include "widgets/wxHyperLink.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>
#include <wx/socket.h>
#include <wx/stattext.h>

wxDocManagerEx* tqFrame::GetWorkbookManager() const
{
    return dynamic_cast<wxDocManagerEx*>(GetDocumentManager());
}

wxString tqFrame::CompleteWorkbookPath(const wxString& path)
{
    if (path.empty() || wxFileName(path).HasExt())
        return path;
    return path + ".qvw";
}

void tqFrame::OnOpenWorkbook(wxCommandEvent&)
{
    wxDocManagerEx* documents = GetWorkbookManager();
    if (!documents)
        return;
    // The open dialog offers workbooks instead of figures.
    documents->HideTemplateForPath("*.qv");
    documents->ShowTemplateForPath("*.qvw");
    if (wxDocument* opened = documents->CreateDocument(wxString(), 0))
    {
        documents->m_workbookPath = opened->GetFilename();
        documents->m_workbookChanged = false;
    }
    documents->ShowTemplateForPath("*.qv");
    documents->HideTemplateForPath("*.qvw");
}

void tqFrame::OnSaveWorkbookCommand(wxCommandEvent&)
{
    if (wxDocManagerEx* documents = GetWorkbookManager())
        OnSaveWorkbook(documents->m_workbookPath);
}

void tqFrame::OnSaveWorkbookAs(wxCommandEvent&)
{
    if (GetWorkbookManager())
        OnSaveWorkbook(wxString());
}

void tqFrame::OnCloseWorkbook(wxCommandEvent&)
{
    QuerySaveWorkbook();
}

void tqFrame::OnUpdateSaveWorkbook(wxUpdateUIEvent& event)
{
    wxDocManagerEx* documents = GetWorkbookManager();
    if (documents)
        documents->NoteModifiedDocuments();
    event.Enable(documents && documents->m_workbookChanged);
}

void tqFrame::OnUpdateWithDocuments(wxUpdateUIEvent& event)
{
    event.Enable(GetDocumentManager() && !GetDocumentManager()->GetDocumentsVector().empty());
}

bool tqFrame::OnSaveWorkbook(const wxString& given)
{
    wxDocManagerEx* documents = GetWorkbookManager();
    if (!documents)
        return false;
    wxString path = given;
    if (path.empty())
    {
        if (auto* view = dynamic_cast<tqDrawView*>(GetCurrentView()))
            view->EndInPlaceEditing();
        wxFileDialog dialog(this, _("Save Workbook"), wxEmptyString, wxEmptyString,
                            _("Quorrin Workbook Files (*.qvw)|*.qvw"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                            wxDefaultPosition, wxDefaultSize, "filedlg");
        if (dialog.ShowModal() == wxID_OK)
            path = CompleteWorkbookPath(dialog.GetPath());
    }
    if (path.empty())
        return false;
    // A failed save keeps the file that was there and the changed state.
    if (!tqWorkspace::SaveWorkbook(path, *documents))
    {
        const wxString title = wxTheApp->GetAppName().empty() ? _("File error") : wxTheApp->GetAppName();
        wxMessageBox(_("Sorry, could not open this file for saving."), title, wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    documents->m_workbookChanged = false;
    documents->m_workbookPath = path;
    return true;
}

bool tqFrame::QuerySaveWorkbook()
{
    wxDocManagerEx* documents = GetWorkbookManager();
    if (!documents)
        return false;
    if (documents->m_workbookChanged)
    {
        const wxString name = wxFileName(documents->m_workbookPath).GetFullName();
        const wxString question = name.empty()
                                      ? _("Do you want to save the workbook?")
                                      : wxString::Format(CatalogueFormat("Do you want to save changes to workbook %s?"),
                                                         name);
        wxMessageDialog ask(this, question, _("Quorrin"), wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE);
        const int answer = ask.ShowModal();
        if (answer == wxID_CANCEL)
            return false;
        if (answer == wxID_YES && !OnSaveWorkbook(documents->m_workbookPath))
            return false;
    }
    if (!documents->CloseDocuments(false))
        return false;
    documents->m_workbookPath.clear();
    documents->m_workbookChanged = false;
    return true;
}

void tqFrame::OnAbout(wxCommandEvent&)
{
    if (!aboutCreated)
    {
        aboutCreated = true;
        auto* dialog = new wxDialogEx;
        if (wxXmlResource::Get()->LoadDialog(dialog, this, "DIALOG_ABOUT"))
        {
            aboutDialog = dialog;
            if (auto* build = dynamic_cast<wxStaticText*>(dialog->FindWindow(XRCID("DA_BUILD"))))
            {
                // The label from the resources is no format: only its "%s" is
                // replaced.
                build->SetLabel(FillTextPlaceholder(build->GetLabel().ToStdWstring(),
                                                    FormatVersionTriple(ApplicationVersion, L".")));
                auto* link = new wxHyperLink(dialog, wxID_ANY, ApplicationWebSite, wxDefaultPosition, wxDefaultSize, 0,
                                             "wxHyperLink");
                if (wxSizer* holder = FindSizerParent(dialog, XRCID("DA_BUILD")))
                {
                    link->SetAddress(ApplicationWebSite);
                    holder->Add(link, 0, 0, 0);
                }
            }
            if (auto* engine = dynamic_cast<wxStaticText*>(dialog->FindWindow(XRCID("DA_ENGINE"))))
                engine->SetLabel(FillTextPlaceholder(engine->GetLabel().ToStdWstring(),
                                                     FormatVersionTriple(EngineVersion, L".")));
            dialog->Fit();
        }
        else
            delete dialog;
    }
    if (aboutDialog)
        aboutDialog->ShowModal();
}

void tqFrame::StartSocketServer(int port)
{
    wxIPV4address address;
    if (!tqSocketServer::ListeningAddress(port, address))
        return;
    socketServer = std::make_unique<tqSocketServer>(this, address, wxSOCKET_NONE);
}

void tqFrame::OnSocketServerEvent(wxSocketEvent&)
{
    if (socketServer)
        socketServer->Accept();
}

void tqFrame::OnSocketConnectionEvent(wxSocketEvent& event)
{
    if (socketServer)
        socketServer->OnInput(event);
}

void tqFrame::OnTestEvaluateExpression(wxCommandEvent&)
{
    tqTestExpressionDialog dialog(this);
    dialog.ShowModal();
}

void tqFrame::OnTestGeometryModule(wxCommandEvent&)
{
}

void tqFrame::OnRunTestSuite(wxCommandEvent&)
{
    wxFileDialog dialog(this, _("Select Test Suite"), wxEmptyString, wxEmptyString, _("XML files (*.xml)|*.xml"),
                        wxFD_OPEN, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return;
    tqTestSuite suite;
    // The outcome is in the suite's log; a suite that cannot run has none.
    if (!suite.Run(dialog.GetPath()))
        wxMessageBox(
            wxString::Format(CatalogueFormat("The test suite cannot be run: %s."), suite.GetFailure()),
            wxGetTranslation(ApplicationName), wxOK | wxICON_ERROR, this);
}

void tqFrame::OnRunTestFiles(wxCommandEvent&)
{
    wxFileDialog open(this, _("Select Test Files"), wxEmptyString, wxEmptyString, _("XML files (*.xml)|*.xml"),
                      wxFD_OPEN | wxFD_MULTIPLE, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (open.ShowModal() != wxID_OK)
        return;
    wxArrayString chosen;
    open.GetPaths(chosen);
    wxFileDialog save(this, _("Output File"), wxEmptyString, wxEmptyString, _("C++ files (*.cpp)|*.cpp"),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (save.ShowModal() != wxID_OK)
        return;
    tqTestCPP::Generate(save.GetPath(), std::vector<wxString>(chosen.begin(), chosen.end()));
}

void tqFrame::CheckForUpdates(int flags)
{
    // A checker of its own for each check: it asks the service once.
    tqUpdateChecker checker;
    if (checker.Check(flags))
        checker.Download(this);
}

void tqFrame::OnCheckUpdates(wxCommandEvent&)
{
    CheckForUpdates(tqUpdateChecker::ReportAllFlag | tqUpdateChecker::ForceFlag);
}

void tqFrame::OnLoadFigureFromOnline(wxCommandEvent&)
{
    // The import opens the figure as a new document itself.
    tqLoadFigureFromDBDialog dialog(nullptr, 0, true);
    dialog.SetOnlineMode();
    dialog.Run();
}
