#include "export/dialogs/tqImageExportDialog.h"

#include "export/dialogs/ExportDialogFields.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace
{
const char* const SettingsGroup = "/ImageExport";
const char* const ScreenResolution = "Use screen DPI";
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(tqImageExportDialog, wxDialog)
    EVT_BUTTON(XRCID("IMAGE_EXPORT_BROWSE"), tqImageExportDialog::OnBrowse)
wxEND_EVENT_TABLE()
// clang-format on

tqImageExportDialog::tqImageExportDialog(const wxString& startFolder) : startFolder(startFolder)
{
    for (int code = 0; code < ImageTypeCount; ++code)
        descriptions[code] = wxGetTranslation(DescriptionOfType(code));
}

bool tqImageExportDialog::Run()
{
    if (!CreateControls())
        return false;
    if (!ConfirmExportDialog(*this, Browse(), *dpiField))
        return false;
    SaveSettings();
    return true;
}

bool tqImageExportDialog::CreateControls()
{
    if (!wxXmlResource::Get()->LoadDialog(this, nullptr, "IMAGE_EXPORT_DIALOG"))
        return false;
    typeLabel = FindExportControl<wxStaticText>(*this, "IMAGE_EXPORT_TYPE");
    dpiField = FindExportControl<wxComboBox>(*this, "IMAGE_EXPORT_DPI");
    fileLabel = FindExportControl<wxStaticText>(*this, "IMAGE_EXPORT_FILENAME");
    if (typeLabel == nullptr || dpiField == nullptr || fileLabel == nullptr)
        return false;
    fileLabel->SetWindowStyleFlag(fileLabel->GetWindowStyleFlag() | wxST_ELLIPSIZE_MIDDLE);
    LoadSettings();
    return true;
}

void tqImageExportDialog::LoadSettings()
{
    if (typeLabel == nullptr || dpiField == nullptr)
        return;
    const wxString dpiText = ReadExportSetting(SettingsGroup, "DPI", wxString(ScreenResolution));
    const long stored = ReadExportSetting(SettingsGroup, "ImageType", 0L);
    // A code from elsewhere that no filter has would preselect none.
    type = stored >= 0 && stored < ImageTypeCount ? static_cast<int>(stored) : 0;
    ShowExportResolution(*dpiField, dpiText);
}

void tqImageExportDialog::SaveSettings()
{
    WriteExportSetting(SettingsGroup, "DPI", dpiField->GetValue());
    WriteExportSetting(SettingsGroup, "ImageType", static_cast<long>(type));
}

void tqImageExportDialog::OnBrowse(wxCommandEvent&)
{
    Browse();
}

void tqImageExportDialog::ShowType(int code)
{
    type = code;
    typeLabel->SetLabel(descriptions[code]);
}

bool tqImageExportDialog::Browse()
{
    if (typeLabel == nullptr)
        return false;
    wxString filters;
    for (int code = 0; code < ImageTypeCount; ++code)
        filters += (code ? "|" : "") + descriptions[code] + "|*." + ExtensionOfType(code);

    bool accepted = false;
    // The name the save dialog proposes and the filter it preselects.
    wxString proposed = path;
    int filter = type;
    while (true)
    {
        const wxFileName split(proposed);
        const wxString folder = split.GetPath(wxPATH_GET_VOLUME);
        wxFileDialog files(this, _("Export Image File"), folder.empty() ? startFolder : folder, split.GetFullName(),
                           filters, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
        files.SetFilterIndex(filter);
        if (files.ShowModal() != wxID_OK)
            break;
        const wxString returned = files.GetPath();
        wxFileName name(returned);
        const wxString extension = name.GetExt();
        const int typed = TypeOfExtension(extension);
        const int selected = files.GetFilterIndex();
        if (extension.empty())
        {
            // Some platforms' save dialogs add the filter's extension
            // themselves, GTK's does not: the name is offered again with
            // it, for the user to confirm.
            name.SetExt(ExtensionOfType(selected));
            proposed = name.GetFullPath();
            filter = selected;
            continue;
        }
        if (extension.IsSameAs(ExtensionOfType(selected), false))
        {
            path = returned;
            ShowType(selected);
            accepted = true;
            break;
        }
        if (typed != -1)
        {
            // A typed extension of a supported type wins over the filter.
            path = returned;
            ShowType(typed);
            accepted = true;
            break;
        }
        wxMessageDialog invalid(this, wxString::Format(_("Invalid file type (*.%s)"), extension),
                                "Image Export Error", wxOK | wxICON_ERROR | wxCENTRE);
        invalid.ShowModal();
        name.ClearExt();
        path = name.GetFullPath();
        type = selected;
        proposed = path;
        filter = selected;
    }
    fileLabel->SetLabel(path);
    return accepted;
}

bool tqImageExportDialog::GetDPI(int& dpi) const
{
    return dpiField != nullptr && ReadExportResolution(*dpiField, dpi);
}

bool tqImageExportDialog::Validate()
{
    int dpi = 0;
    const bool dpiValid = GetDPI(dpi);
    if (!dpiValid)
        ShowFieldError(this, wxString::Format(_("DPI must be an integer from 1 to %i\n"), MaxExportResolution),
                       _("DPI Error"), dpiField);
    else
        resolution = dpi;
    if (path.empty())
    {
        if (dpiValid)
            ShowFieldError(this, _("Please enter the full path of the output file.\n"), _("FileName Error"),
                           nullptr);
        return false;
    }
    wxFileName name(path);
    name.SetExt(ExtensionOfType(type));
    path = name.GetFullPath();
    return dpiValid;
}
