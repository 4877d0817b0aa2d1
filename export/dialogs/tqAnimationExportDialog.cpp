#include "export/dialogs/tqAnimationExportDialog.h"

#include "document/core/DialogStartFolder.h"
#include "document/core/tqDoc.h"
#include "export/dialogs/ExportDialogFields.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <cmath>

namespace
{
const char* const SettingsGroup = "/AnimExport";
constexpr long MaxIterations = 65535;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(tqAnimationExportDialog, wxDialog)
    EVT_BUTTON(XRCID("ANIM_EXPORT_BROWSE"), tqAnimationExportDialog::OnBrowseButton)
wxEND_EVENT_TABLE()
// clang-format on

tqAnimationExportDialog::tqAnimationExportDialog(tqDoc* document) : document(document) {}

bool tqAnimationExportDialog::Run()
{
    if (!CreateControls())
        return false;
    if (!ConfirmExportDialog(*this, OnBrowse() == wxID_OK, *dpiField))
        return false;
    SaveSettings();
    return true;
}

bool tqAnimationExportDialog::CreateControls()
{
    if (!wxXmlResource::Get()->LoadDialog(this, nullptr, "ANIM_EXPORT_DIALOG"))
        return false;
    fileLabel = FindExportControl<wxStaticText>(*this, "ANIM_EXPORT_FILENAME");
    typeLabel = FindExportControl<wxStaticText>(*this, "ANIM_EXPORT_TYPE");
    dpiField = FindExportControl<wxComboBox>(*this, "ANIM_EXPORT_DPI");
    iterationsField = FindExportControl<wxSpinCtrl>(*this, "ANIM_EXPORT_NUM_ITERATIONS");
    fpsField = FindExportControl<wxComboBox>(*this, "ANIM_EXPORT_FPS");
    variableField = FindExportControl<wxChoice>(*this, "ANIM_EXPORT_VAR");
    if (!fileLabel || !typeLabel || !dpiField || !iterationsField || !fpsField || !variableField)
        return false;
    fileLabel->SetWindowStyleFlag(fileLabel->GetWindowStyleFlag() | wxST_ELLIPSIZE_MIDDLE);
    // The variable map is sorted by name.
    if (document != nullptr)
        for (const auto& [name, variable] : document->GetVariables().Variables())
            variableField->Append(wxString(name));
    if (variableField->GetCount() > 0)
        variableField->SetSelection(0);
    LoadSettings();
    return true;
}

void tqAnimationExportDialog::LoadSettings()
{
    if (dpiField == nullptr || fpsField == nullptr)
        return;
    path = ReadExportSetting(SettingsGroup, "FileName", path);
    const wxString dpiText = ReadExportSetting(SettingsGroup, "DPI", wxString("Use screen DPI"));
    const long count = ReadExportSetting(SettingsGroup, "NumIterations", 0L);
    const wxString fpsText = ReadExportSetting(SettingsGroup, "FPS", wxString("10"));
    ShowExportResolution(*dpiField, dpiText);
    iterationsField->SetValue(static_cast<int>(count));
    fpsField->SetValue(fpsText);
}

void tqAnimationExportDialog::SaveSettings()
{
    WriteExportSetting(SettingsGroup, "FileName", path);
    WriteExportSetting(SettingsGroup, "DPI", dpiField->GetValue());
    WriteExportSetting(SettingsGroup, "NumIterations", static_cast<long>(iterationsField->GetValue()));
    WriteExportSetting(SettingsGroup, "FPS", fpsField->GetValue());
}

int tqAnimationExportDialog::OnBrowse()
{
    // The stored file's folder is where the save dialog starts; before any
    // file was stored, the document's.
    const wxString folder = path.empty() ? DialogStartFolder(document ? document->GetFilename() : wxString())
                                         : wxFileName(path).GetPath(wxPATH_GET_VOLUME);
    wxFileDialog files(this, _("Export Animation File"), folder, wxString(), "GIF file (*.gif)|*.gif",
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
    const int result = files.ShowModal();
    if (result == wxID_OK)
    {
        path = files.GetPath();
        if (fileLabel != nullptr)
            fileLabel->SetLabel(path);
        if (typeLabel != nullptr)
            typeLabel->SetLabel(_("Animated GIF"));
    }
    return result;
}

void tqAnimationExportDialog::OnBrowseButton(wxCommandEvent&)
{
    OnBrowse();
}

wxString tqAnimationExportDialog::GetVariableName() const
{
    return variableField ? variableField->GetStringSelection() : wxString();
}

bool tqAnimationExportDialog::GetDPI(int& dpi) const
{
    return dpiField != nullptr && ReadExportResolution(*dpiField, dpi);
}

bool tqAnimationExportDialog::GetIterationsChecked(int& count) const
{
    if (iterationsField == nullptr)
        return false;
    // The typed text until the spin control takes it over: it would clamp
    // a number out of its range without a word.
    long value = 0;
    if (!ReadWholeNumber(iterationsField->GetTextValue(), value))
        value = iterationsField->GetValue();
    if (value < 0 || value > MaxIterations)
        return false;
    count = static_cast<int>(value);
    return true;
}

bool tqAnimationExportDialog::GetFramesPerSecondChecked(double& rate) const
{
    double value = 0;
    if (fpsField == nullptr || !fpsField->GetValue().ToDouble(&value) || !std::isfinite(value) || !(value > 0))
        return false;
    rate = value;
    return true;
}

bool tqAnimationExportDialog::Validate()
{
    int dpi = 0;
    if (!GetDPI(dpi))
    {
        ShowFieldError(this, wxString::Format(_("DPI must be an integer from 1 to %d\n"), MaxExportResolution),
                       _("DPI Error"), dpiField);
        return false;
    }
    int count = 0;
    if (!GetIterationsChecked(count))
    {
        ShowFieldError(this,
                       wxString::Format(_("Number of iterations must be an integer from 0 to %d\n"),
                                        static_cast<int>(MaxIterations)),
                       _("Iterations Error"), iterationsField);
        return false;
    }
    double rate = 0;
    if (!GetFramesPerSecondChecked(rate))
    {
        ShowFieldError(this, _("FPS must be a value greater than 0\n"), _("FPS Error"), fpsField);
        return false;
    }
    resolution = dpi;
    iterations = count;
    framesPerSecond = rate;
    return true;
}
