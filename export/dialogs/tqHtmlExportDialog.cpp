#include "export/dialogs/tqHtmlExportDialog.h"

#include "document/core/tqCatalogueFormat.h"
#include "document/settings/tqHtmlSettings.h"
#include "export/tqExportView.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

namespace
{
wxString OutputDirText() { return _("Output Directory"); }
wxString FileNameText() { return _("File Name"); }
wxString PageTitleText() { return _("Webpage Title"); }
wxString HeaderText() { return _("Webpage Header Text"); }
wxString FooterText() { return _("Webpage Footer Text"); }

void ShowExportError(wxWindow* parent, const wxString& message)
{
    wxMessageDialog box(parent, message, _("Export Error"), wxOK);
    box.ShowModal();
}
} // namespace

tqHtmlExportDialog::tqHtmlExportDialog(wxWindow* parent, tqExportView& view, tqExportSettings& settings)
    : tqExportDialog(parent, view, settings, Title()), htmlSettings(dynamic_cast<tqHtmlSettings*>(&settings))
{
}

wxString tqHtmlExportDialog::Title()
{
    return _("Html Export");
}

wxString tqHtmlExportDialog::FormRowLabel(const wxString& form)
{
    return wxString::Format(CatalogueFormat("Display %s input"), form);
}

int tqHtmlExportDialog::ShowModal()
{
    LoadOutputDir();
    BuildSettingsPage();
    BuildOutputsPage();
    BuildOutputFormsPage();
    return RunAndStore([this] { StoreChoices(false); });
}

void tqHtmlExportDialog::BuildSettingsPage()
{
    if (htmlSettings == nullptr)
        return;
    if (htmlSettings->title.empty())
        htmlSettings->title = view.GetExportBaseName();
    AppendCategory(_("Html Export Settings"));
    grid->Append(new wxDirProperty(OutputDirText(), wxPG_LABEL, OfferedOutputFolder(settings, view)));
    grid->Append(new wxStringProperty(FileNameText(), wxPG_LABEL, settings.path.GetFullName()));
    grid->Append(new wxStringProperty(PageTitleText(), wxPG_LABEL, htmlSettings->title));
    grid->Append(new wxLongStringProperty(HeaderText(), wxPG_LABEL, htmlSettings->header));
    grid->Append(new wxLongStringProperty(FooterText(), wxPG_LABEL, htmlSettings->footer));
}

void tqHtmlExportDialog::BuildOutputFormsPage()
{
    if (htmlSettings == nullptr)
        return;
    AppendCategory(_("Expression Output Forms"));
    for (const auto& [form, on] : htmlSettings->formats)
    {
        auto* row = new wxBoolProperty(FormRowLabel(form), wxPG_LABEL, on);
        row->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
        grid->Append(row);
    }
}

wxString tqHtmlExportDialog::GetFileName() const
{
    wxFileName file(PropertyText(FileNameText()));
    if (!file.GetName().empty() && !file.HasExt())
        file.SetExt("html");
    return file.GetFullName();
}

wxString tqHtmlExportDialog::GetOutputDir() const
{
    return PropertyText(OutputDirText());
}

wxString tqHtmlExportDialog::GetPageTitle() const
{
    return PropertyText(PageTitleText());
}

wxString tqHtmlExportDialog::GetHeaderText() const
{
    return PropertyText(HeaderText());
}

wxString tqHtmlExportDialog::GetFooterText() const
{
    return PropertyText(FooterText());
}

wxFileName tqHtmlExportDialog::GetPageFile() const
{
    return wxFileName(GetOutputDir(), GetFileName());
}

wxString tqHtmlExportDialog::GetPagePath() const
{
    return GetPageFile().GetFullPath();
}

bool tqHtmlExportDialog::Validate()
{
    if (GetFileName().empty())
    {
        ShowExportError(this, _("Please enter a filename for the webpage."));
        return false;
    }
    if (GetOutputDir().empty())
    {
        ShowExportError(this, _("Please choose an output directory for the webpage."));
        return false;
    }
    if (GetPageTitle().empty())
    {
        ShowExportError(this, _("Please enter a title for the webpage."));
        return false;
    }
    if (wxFileExists(GetPagePath()))
    {
        wxMessageDialog box(this,
                            wxString::Format(CatalogueFormat("The file %s already exists.  Do you want to overwrite it?"),
                                             GetFileName()),
                            _("Export Warning"), wxYES_NO);
        if (box.ShowModal() != wxID_YES)
            return false;
    }
    if (htmlSettings == nullptr)
        return true;
    settings.path = GetPageFile();
    htmlSettings->title = GetPageTitle();
    htmlSettings->header = GetHeaderText();
    htmlSettings->footer = GetFooterText();
    for (auto& [form, on] : htmlSettings->formats)
    {
        wxPGProperty* row = grid->GetPropertyByName(FormRowLabel(form));
        if (row != nullptr)
            on = row->GetValue().GetBool();
    }
    return true;
}
