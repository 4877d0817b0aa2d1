#pragma once

#include <wx/docview.h>

// The document manager: a new or opened figure comes forward in the main
// frame at once, File Open, Save and Save As keep the workbook-changed flag
// of the frame's workbook commands, and Save As offers the type of the
// document's present file.
class wxDocManagerEx : public wxDocManager
{
public:
    explicit wxDocManagerEx(long flags = 1, bool initialize = true);

    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;

    // The template of the path becomes invisible (or visible) in the file
    // dialogs; false when none matches.
    bool HideTemplateForPath(const wxString& path);
    bool ShowTemplateForPath(const wxString& path);

    // No document open clears m_workbookChanged; a modified one sets it.
    void NoteModifiedDocuments();

    void OnFileOpen(wxCommandEvent& event);
    void OnFileSave(wxCommandEvent& event);
    void OnFileSaveAs(wxCommandEvent& event);

    wxString m_workbookPath;
    bool m_workbookChanged = false;

private:
    bool SetTemplateFlagsForPath(const wxString& path, long flags);

    wxDECLARE_EVENT_TABLE();
};

// The templates of the program in their order: with xml first the plain
// XML one, then the document template and the two workbook templates, of
// which the first is hidden, so that a workbook path resolves to it while
// the file dialogs list workbooks once.
void RegisterDocumentTemplates(wxDocManagerEx& manager, bool xml);
