#pragma once

// What the image and animation export dialogs share: finding their controls
// by resource name and kind, the resolution field whose first entry stands
// for the screen's own resolution, and the error box that sends the user
// back to the offending field.

#include "export/tqExportView.h"

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/string.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

// The control of the name when it is of the kind, else none.
template <class Control> Control* FindExportControl(wxWindow& dialog, const char* name)
{
    return dynamic_cast<Control*>(dialog.FindWindow(wxXmlResource::GetXRCID(name)));
}

// The export dialogs' run once the save dialog has answered: the dialog is
// centred and, when a file was chosen, shown with the field focused; true
// when it ended with OK and its entries pass. The caller then stores its
// settings. The focus would go to the first control, the Browse... button,
// which Return would press instead of the default OK.
bool ConfirmExportDialog(wxDialog& dialog, bool fileChosen, wxWindow& field);

// The text as a whole number in base 10.
bool ReadWholeNumber(const wxString& text, long& number);

// The field's resolution in dots per inch: its text as a whole number, or
// the screen's when the text is none and the first entry is selected; false
// when there is none or it lies outside 1 to MaxExportResolution.
bool ReadExportResolution(const wxComboBox& field, int& dpi);

// A stored resolution text: a whole number is shown as it is; anything else
// selects the first entry.
void ShowExportResolution(wxComboBox& field, const wxString& stored);

// The message box with an OK button and the error icon over the dialog;
// then the field gets the focus with all its text selected.
void ShowFieldError(wxWindow* dialog, const wxString& message, const wxString& title, wxWindow* field);

// The configuration's value under the group, or the default when no
// configuration is installed.
wxString ReadExportSetting(const char* group, const char* key, const wxString& fallback);
long ReadExportSetting(const char* group, const char* key, long fallback);
// Writes nothing when no configuration is installed.
void WriteExportSetting(const char* group, const char* key, const wxString& value);
void WriteExportSetting(const char* group, const char* key, long value);
