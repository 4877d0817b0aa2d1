#pragma once

// The image export's questions: the save dialog first, for the file and its
// type, then a small dialog with the chosen file, its type and the
// resolution. Its layout is the resource "IMAGE_EXPORT_DIALOG"; the
// resolution and the type are kept under "/ImageExport" between runs, the
// file is chosen anew every time.

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/stattext.h>

#include "export/dialogs/ImageTypes.h"

class tqImageExportDialog : public wxDialog
{
public:
    // The save dialog starts in the folder while no file has been chosen.
    explicit tqImageExportDialog(const wxString& startFolder = wxString());

    // The whole interaction: true when the user chose a file and confirmed
    // valid entries, which are then stored. Called once, right after
    // construction; the caller destroys the dialog.
    bool Run();

    // The output path; after a successful run its extension is the type's.
    const wxString& GetPath() const { return path; }
    int GetType() const { return type; }
    // Dots per inch, 1 to MaxExportResolution, after a successful run.
    int GetResolution() const { return resolution; }

    // Keeps the dialog open while the resolution or the file is missing;
    // gives the path the type's extension.
    bool Validate() override;

    void OnBrowse(wxCommandEvent& event);

    // Loads the layout, finds the controls and shows the stored settings;
    // false when the layout or one of its three controls is missing.
    bool CreateControls();
    void LoadSettings();
    void SaveSettings();
    bool GetDPI(int& dpi) const;

private:
    // The save dialog until the user accepts a file of a supported type or
    // cancels; true when a file was accepted.
    bool Browse();
    void ShowType(int code);

    wxStaticText* typeLabel = nullptr;
    wxComboBox* dpiField = nullptr;
    wxStaticText* fileLabel = nullptr;
    wxString descriptions[ImageTypeCount];
    int type = 0;
    wxString path;
    wxString startFolder;
    int resolution = 0;

    wxDECLARE_EVENT_TABLE();
};
