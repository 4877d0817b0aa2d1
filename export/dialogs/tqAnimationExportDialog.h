#pragma once

// The animation export's questions: the save dialog first, for the GIF
// file, then a dialog with the resolution, the number of loops, the frame
// rate and the document's variable to animate. Its layout is the resource
// "ANIM_EXPORT_DIALOG"; everything but the variable is kept under
// "/AnimExport" between runs.

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

class tqDoc;

class tqAnimationExportDialog : public wxDialog
{
public:
    // The document whose variables are offered; not owned.
    explicit tqAnimationExportDialog(tqDoc* document);

    // The whole interaction: true when the user chose a file and confirmed
    // valid entries, which are then stored.
    bool Run();

    const wxString& GetPath() const { return path; }
    // Dots per inch, 1 to 10000.
    int GetResolution() const { return resolution; }
    // Loops of the animation, 0 to 65535; 0 loops for ever.
    int GetIterations() const { return iterations; }
    // Greater than 0.
    double GetFramesPerSecond() const { return framesPerSecond; }
    // Empty when the document has no variables.
    wxString GetVariableName() const;

    // The save dialog; answers its result code.
    int OnBrowse();
    // Keeps the dialog open while the resolution, the loop count or the
    // frame rate is invalid, with the first offending field focused.
    bool Validate() override;

    bool CreateControls();
    void LoadSettings();
    void SaveSettings();
    bool GetDPI(int& dpi) const;
    bool GetIterationsChecked(int& count) const;
    bool GetFramesPerSecondChecked(double& rate) const;

private:
    void OnBrowseButton(wxCommandEvent& event);

    tqDoc* document;
    wxStaticText* fileLabel = nullptr;
    wxStaticText* typeLabel = nullptr;
    wxComboBox* dpiField = nullptr;
    wxSpinCtrl* iterationsField = nullptr;
    wxComboBox* fpsField = nullptr;
    wxChoice* variableField = nullptr;
    wxString path;
    int resolution = 0;
    int iterations = 0;
    double framesPerSecond = 0;

    wxDECLARE_EVENT_TABLE();
};
