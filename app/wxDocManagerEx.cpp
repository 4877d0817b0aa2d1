#include "app/wxDocManagerEx.h"

#include "document/core/tqDoc.h"
#include "document/settings/PageSetup.h"
#include "fileformat/tqWorkspace.h"
#include "view/core/tqDrawView.h"

// clang-format off
wxBEGIN_EVENT_TABLE(wxDocManagerEx, wxDocManager)
    EVT_MENU(wxID_OPEN, wxDocManagerEx::OnFileOpen)
    EVT_MENU(wxID_SAVE, wxDocManagerEx::OnFileSave)
    EVT_MENU(wxID_SAVEAS, wxDocManagerEx::OnFileSaveAs)
wxEND_EVENT_TABLE()
// clang-format on

wxDocManagerEx::wxDocManagerEx(long flags, bool initialize) : wxDocManager(flags, initialize)
{
}

wxDocument* wxDocManagerEx::CreateDocument(const wxString& path, long flags)
{
    wxDocument* document = wxDocManager::CreateDocument(path, flags);
    if (document == nullptr)
        return nullptr;
    // A new figure is laid out on the paper the user's measurement system
    // suggests; an opened one keeps the paper it was saved with.
    auto* figure = dynamic_cast<tqDoc*>(document);
    if (figure && (flags & wxDOC_NEW))
        SetDefaultPaper(figure->GetPageSetup());
    if (auto* view = dynamic_cast<tqDrawView*>(document->GetFirstView()))
    {
        view->Activate(true);
        ActivateView(view, true);
        view->SelectPage();
        document->UpdateAllViews();
    }
    return document;
}

bool wxDocManagerEx::SetTemplateFlagsForPath(const wxString& path, long flags)
{
    wxDocTemplate* found = FindTemplateForPath(path);
    if (found == nullptr)
        return false;
    found->SetFlags(flags);
    return true;
}

bool wxDocManagerEx::HideTemplateForPath(const wxString& path)
{
    return SetTemplateFlagsForPath(path, wxTEMPLATE_INVISIBLE);
}

bool wxDocManagerEx::ShowTemplateForPath(const wxString& path)
{
    return SetTemplateFlagsForPath(path, wxTEMPLATE_VISIBLE);
}

void wxDocManagerEx::NoteModifiedDocuments()
{
    const wxDocVector documents = GetDocumentsVector();
    if (documents.empty())
    {
        m_workbookChanged = false;
        return;
    }
    for (wxDocument* document : documents)
        if (document->IsModified())
            m_workbookChanged = true;
}

void wxDocManagerEx::OnFileOpen(wxCommandEvent& /*event*/)
{
    NoteModifiedDocuments();
    if (CreateDocument(wxString(), 0) == nullptr)
        OnOpenFileFailure();
}

void wxDocManagerEx::OnFileSave(wxCommandEvent& event)
{
    NoteModifiedDocuments();
    wxDocManager::OnFileSave(event);
}

void wxDocManagerEx::OnFileSaveAs(wxCommandEvent& event)
{
    NoteModifiedDocuments();
    wxDocument* document = GetCurrentDocument();
    wxString before;
    if (document != nullptr)
    {
        before = document->GetFilename();
        if (wxDocTemplate* type = FindTemplateForPath(before))
            document->SetDocumentTemplate(type);
    }
    wxDocManager::OnFileSaveAs(event);
    if (document != nullptr && document->GetFilename() != before)
        m_workbookChanged = true;
}

void RegisterDocumentTemplates(wxDocManagerEx& manager, bool xml)
{
    const wxString documents = _("Quorrin Files");
    if (xml)
        new wxDocTemplate(&manager, documents, "*.xml;*.qv", wxString(), "xml", "QV Doc", "QV View",
                          CLASSINFO(tqDoc), CLASSINFO(tqDrawView));
    new wxDocTemplate(&manager, documents, "*.qv", wxString(), "qv", "QV Doc", "QV View", CLASSINFO(tqDoc),
                      CLASSINFO(tqDrawView));
    for (int copy = 0; copy < 2; ++copy)
    {
        new tqWorkspaceTemplate(&manager, CLASSINFO(tqDrawView));
        manager.HideTemplateForPath("*.qvw");
    }
}
