#include "export/dialogs/ExportDialogFields.h"

#include <wx/config.h>
#include <wx/gdicmn.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/textentry.h>

bool ConfirmExportDialog(wxDialog& dialog, bool fileChosen, wxWindow& field)
{
    if (!fileChosen)
        return false;
    dialog.Centre(wxBOTH);
    // The toolkit focuses a dialog's first control as it shows it: the
    // field is focused once the dialog is up.
    dialog.CallAfter([&field] { field.SetFocus(); });
    return dialog.ShowModal() == wxID_OK && dialog.Validate();
}

bool ReadWholeNumber(const wxString& text, long& number)
{
    return text.ToLong(&number, 10);
}

bool ReadExportResolution(const wxComboBox& field, int& dpi)
{
    long candidate = 0;
    if (!ReadWholeNumber(field.GetValue(), candidate))
    {
        if (field.GetSelection() != 0)
            return false;
        candidate = wxGetDisplayPPI().x;
    }
    if (candidate < 1 || candidate > MaxExportResolution)
        return false;
    dpi = static_cast<int>(candidate);
    return true;
}

void ShowExportResolution(wxComboBox& field, const wxString& stored)
{
    long number = 0;
    if (ReadWholeNumber(stored, number))
        field.SetValue(stored);
    else
        field.SetSelection(0);
}

void ShowFieldError(wxWindow* dialog, const wxString& message, const wxString& title, wxWindow* field)
{
    wxMessageBox(message, title, wxOK | wxICON_ERROR, dialog);
    if (field == nullptr)
        return;
    field->SetFocus();
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(field))
        spin->SetSelection(-1, -1);
    else if (auto* entry = dynamic_cast<wxTextEntry*>(field))
        entry->SelectAll();
}

namespace
{
wxString KeyPath(const char* group, const char* key)
{
    return wxString(group) + "/" + key;
}
} // namespace

wxString ReadExportSetting(const char* group, const char* key, const wxString& fallback)
{
    wxConfigBase* config = wxConfigBase::Get(false);
    return config ? config->Read(KeyPath(group, key), fallback) : fallback;
}

long ReadExportSetting(const char* group, const char* key, long fallback)
{
    wxConfigBase* config = wxConfigBase::Get(false);
    return config ? config->Read(KeyPath(group, key), fallback) : fallback;
}

void WriteExportSetting(const char* group, const char* key, const wxString& value)
{
    if (wxConfigBase* config = wxConfigBase::Get(false))
        config->Write(KeyPath(group, key), value);
}

void WriteExportSetting(const char* group, const char* key, long value)
{
    if (wxConfigBase* config = wxConfigBase::Get(false))
        config->Write(KeyPath(group, key), value);
}
