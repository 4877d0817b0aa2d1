#pragma once

#include "export/dialogs/tqExportDialog.h"

#include <wx/filename.h>

class tqHtmlSettings;

// The export dialog of a results page: the page's folder, file name, title,
// header and footer, the results as outputs and the algebra-system forms
// the page's table offers. It never has inputs: after OK the record holds
// output choices only.
class tqHtmlExportDialog : public tqExportDialog
{
public:
    tqHtmlExportDialog(wxWindow* parent, tqExportView& view, tqExportSettings& settings);

    static wxString Title();
    wxString GetDialogTitle() const override { return Title(); }
    wxString GetConfigName() const override { return "HtmlDialog"; }
    int ShowModal() override;
    void BuildSettingsPage() override;
    virtual void BuildOutputFormsPage();
    bool Validate() override;

    // The "File Name" value, given the extension "html" when it has none.
    wxString GetFileName() const;
    wxString GetOutputDir() const;
    wxString GetPageTitle() const;
    wxString GetHeaderText() const;
    wxString GetFooterText() const;
    wxFileName GetPageFile() const;
    wxString GetPagePath() const;

    // The label of a form's row: "Display %s input".
    static wxString FormRowLabel(const wxString& form);

private:
    tqHtmlSettings* htmlSettings;
};
