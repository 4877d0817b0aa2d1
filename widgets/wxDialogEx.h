#pragma once

#include <wx/dialog.h>

#include <vector>

class wxSizer;
class wxBoxSizer;
class wxFlexGridSizer;
class wxGridSizer;
class wxStaticBoxSizer;
class wxControl;
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxChoice;
class wxComboBox;
class wxGauge;
class wxListBox;
class wxListCtrl;
class wxNotebook;
class wxRadioBox;
class wxRadioButton;
class wxScrollBar;
class wxSlider;
class wxSpinButton;
class wxSpinCtrl;
class wxStaticBitmap;
class wxStaticBox;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxTreeCtrl;

// The base of the program's dialogs: the toolkit's dialog that can keep its
// place and visibility in the configuration. No dialog stores its place by
// itself; a subclass that wants it picks its own configuration path.
class wxDialogEx : public wxDialog
{
public:
    using wxDialog::wxDialog;

    // Moves the dialog to the stored place unless that place lies off every
    // display, then shows or hides it as stored; false when no place is
    // stored, and then nothing changes.
    virtual bool LoadPosition(const wxString& path);
    // Stores the dialog's place ("X", "Y") and whether it is shown ("Show")
    // under the path of the global configuration.
    virtual void SavePosition(const wxString& path);
};

// Visits a dialog's sizers and controls in layout order (WalkDialog). Every
// operation does nothing here; a visitor overrides the ones it needs.
class wxDialogExVisitor
{
public:
    virtual ~wxDialogExVisitor() = default;

    // The walk as a whole and every sizer and control met.
    virtual void Begin(wxDialog* dialog);
    virtual void VisitSizer(wxSizer* sizer);
    virtual void VisitControl(wxControl* control);
    virtual void End(wxDialog* dialog);

    // The sizer by its class.
    virtual void VisitBoxSizer(wxBoxSizer* sizer);
    virtual void VisitFlexGridSizer(wxFlexGridSizer* sizer);
    virtual void VisitGridSizer(wxGridSizer* sizer);
    // Kept for subclasses that sort sizers themselves: the walk never calls it.
    virtual void VisitOtherSizer(wxSizer* sizer);
    virtual void VisitStaticBoxSizer(wxStaticBoxSizer* sizer);

    // The control by the first of these classes it belongs to.
    virtual void VisitBitmapButton(wxBitmapButton* control);
    virtual void VisitButton(wxButton* control);
    virtual void VisitCheckBox(wxCheckBox* control);
    virtual void VisitCheckListBox(wxCheckListBox* control);
    virtual void VisitChoice(wxChoice* control);
    virtual void VisitComboBox(wxComboBox* control);
    virtual void VisitGauge(wxGauge* control);
    virtual void VisitListBox(wxListBox* control);
    virtual void VisitListCtrl(wxListCtrl* control);
    virtual void VisitNotebook(wxNotebook* control);
    virtual void VisitRadioBox(wxRadioBox* control);
    virtual void VisitRadioButton(wxRadioButton* control);
    virtual void VisitScrollBar(wxScrollBar* control);
    virtual void VisitSlider(wxSlider* control);
    virtual void VisitSpinButton(wxSpinButton* control);
    virtual void VisitSpinCtrl(wxSpinCtrl* control);
    virtual void VisitStaticBitmap(wxStaticBitmap* control);
    virtual void VisitStaticBox(wxStaticBox* control);
    virtual void VisitStaticLine(wxStaticLine* control);
    virtual void VisitStaticText(wxStaticText* control);
    virtual void VisitTextCtrl(wxTextCtrl* control);
    virtual void VisitTreeCtrl(wxTreeCtrl* control);
    virtual void VisitOtherControl(wxControl* control);

    // How deep the walk is: sizers and child windows each add one level.
    int depth = 0;
};

// Walks the dialog's sizer tree: each sizer's items in order, each window
// with its children; windows in no sizer and no walked window's child are
// not met.
void WalkDialog(wxDialog* dialog, wxDialogExVisitor& visitor);

// Finds the sizer whose items hold the control with the id.
class FindSizerParentVisitor : public wxDialogExVisitor
{
public:
    explicit FindSizerParentVisitor(int controlId) : controlId(controlId) {}

    void VisitSizer(wxSizer* sizer) override;
    void VisitControl(wxControl* control) override;

    bool found = false;
    int controlId;
    wxSizer* result = nullptr;
    std::vector<wxSizer*> sizerStack;
};

// The sizer that directly holds the control with the id in the dialog's
// layout; null when the id is not in it.
wxSizer* FindSizerParent(wxDialog* dialog, int controlId);
