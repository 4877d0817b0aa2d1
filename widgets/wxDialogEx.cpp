#include "widgets/wxDialogEx.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace
{
bool OnSomeDisplay(const wxRect& rect)
{
    for (unsigned int index = 0; index < wxDisplay::GetCount(); ++index)
        if (wxDisplay(index).GetGeometry().Intersects(rect))
            return true;
    return false;
}

// Hands the control to the visit of the first class in the list it is an
// instance of; a subclass is listed before its base.
template <class Control>
bool VisitAs(wxControl* control, wxDialogExVisitor& visitor, void (wxDialogExVisitor::*visit)(Control*))
{
    Control* typed = dynamic_cast<Control*>(control);
    if (typed)
        (visitor.*visit)(typed);
    return typed != nullptr;
}

void VisitControlByClass(wxControl* control, wxDialogExVisitor& visitor)
{
    using V = wxDialogExVisitor;
    const bool visited = VisitAs(control, visitor, &V::VisitBitmapButton) ||
                         VisitAs(control, visitor, &V::VisitButton) ||
                         VisitAs(control, visitor, &V::VisitCheckBox) ||
                         VisitAs(control, visitor, &V::VisitCheckListBox) ||
                         VisitAs(control, visitor, &V::VisitChoice) ||
                         VisitAs(control, visitor, &V::VisitComboBox) ||
                         VisitAs(control, visitor, &V::VisitGauge) ||
                         VisitAs(control, visitor, &V::VisitListBox) ||
                         VisitAs(control, visitor, &V::VisitListCtrl) ||
                         VisitAs(control, visitor, &V::VisitNotebook) ||
                         VisitAs(control, visitor, &V::VisitRadioBox) ||
                         VisitAs(control, visitor, &V::VisitRadioButton) ||
                         VisitAs(control, visitor, &V::VisitScrollBar) ||
                         VisitAs(control, visitor, &V::VisitSlider) ||
                         VisitAs(control, visitor, &V::VisitSpinButton) ||
                         VisitAs(control, visitor, &V::VisitSpinCtrl) ||
                         VisitAs(control, visitor, &V::VisitStaticBitmap) ||
                         VisitAs(control, visitor, &V::VisitStaticBox) ||
                         VisitAs(control, visitor, &V::VisitStaticLine) ||
                         VisitAs(control, visitor, &V::VisitStaticText) ||
                         VisitAs(control, visitor, &V::VisitTextCtrl) ||
                         VisitAs(control, visitor, &V::VisitTreeCtrl);
    if (!visited)
        visitor.VisitOtherControl(control);
}

void WalkWindow(wxWindow* window, wxDialogExVisitor& visitor)
{
    if (wxControl* control = dynamic_cast<wxControl*>(window))
    {
        visitor.VisitControl(control);
        VisitControlByClass(control, visitor);
    }
    ++visitor.depth;
    for (wxWindow* child : window->GetChildren())
        WalkWindow(child, visitor);
    --visitor.depth;
}

void WalkSizer(wxSizer* sizer, wxDialogExVisitor& visitor)
{
    visitor.VisitSizer(sizer);
    if (auto* staticBox = dynamic_cast<wxStaticBoxSizer*>(sizer))
        visitor.VisitStaticBoxSizer(staticBox);
    else if (auto* box = dynamic_cast<wxBoxSizer*>(sizer))
        visitor.VisitBoxSizer(box);
    else if (auto* flexGrid = dynamic_cast<wxFlexGridSizer*>(sizer))
        visitor.VisitFlexGridSizer(flexGrid);
    else if (auto* grid = dynamic_cast<wxGridSizer*>(sizer))
        visitor.VisitGridSizer(grid);
    ++visitor.depth;
    for (wxSizerItem* item : sizer->GetChildren())
    {
        if (item->IsSizer())
            WalkSizer(item->GetSizer(), visitor);
        else if (item->IsWindow())
            WalkWindow(item->GetWindow(), visitor);
    }
    --visitor.depth;
}
}

bool wxDialogEx::LoadPosition(const wxString& path)
{
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(path);
    int x = 0;
    int y = 0;
    if (!config->Read("X", &x) || !config->Read("Y", &y))
        return false;
    if (OnSomeDisplay(wxRect(wxPoint(x, y), GetSize())))
        Move(x, y);
    Show(config->ReadBool("Show", false));
    return true;
}

void wxDialogEx::SavePosition(const wxString& path)
{
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(path);
    const wxPoint position = GetPosition();
    config->Write("Show", IsShown());
    config->Write("X", position.x);
    config->Write("Y", position.y);
}

void wxDialogExVisitor::Begin(wxDialog*) {}
void wxDialogExVisitor::VisitSizer(wxSizer*) {}
void wxDialogExVisitor::VisitControl(wxControl*) {}
void wxDialogExVisitor::End(wxDialog*) {}
void wxDialogExVisitor::VisitBoxSizer(wxBoxSizer*) {}
void wxDialogExVisitor::VisitFlexGridSizer(wxFlexGridSizer*) {}
void wxDialogExVisitor::VisitGridSizer(wxGridSizer*) {}
void wxDialogExVisitor::VisitOtherSizer(wxSizer*) {}
void wxDialogExVisitor::VisitStaticBoxSizer(wxStaticBoxSizer*) {}
void wxDialogExVisitor::VisitBitmapButton(wxBitmapButton*) {}
void wxDialogExVisitor::VisitButton(wxButton*) {}
void wxDialogExVisitor::VisitCheckBox(wxCheckBox*) {}
void wxDialogExVisitor::VisitCheckListBox(wxCheckListBox*) {}
void wxDialogExVisitor::VisitChoice(wxChoice*) {}
void wxDialogExVisitor::VisitComboBox(wxComboBox*) {}
void wxDialogExVisitor::VisitGauge(wxGauge*) {}
void wxDialogExVisitor::VisitListBox(wxListBox*) {}
void wxDialogExVisitor::VisitListCtrl(wxListCtrl*) {}
void wxDialogExVisitor::VisitNotebook(wxNotebook*) {}
void wxDialogExVisitor::VisitRadioBox(wxRadioBox*) {}
void wxDialogExVisitor::VisitRadioButton(wxRadioButton*) {}
void wxDialogExVisitor::VisitScrollBar(wxScrollBar*) {}
void wxDialogExVisitor::VisitSlider(wxSlider*) {}
void wxDialogExVisitor::VisitSpinButton(wxSpinButton*) {}
void wxDialogExVisitor::VisitSpinCtrl(wxSpinCtrl*) {}
void wxDialogExVisitor::VisitStaticBitmap(wxStaticBitmap*) {}
void wxDialogExVisitor::VisitStaticBox(wxStaticBox*) {}
void wxDialogExVisitor::VisitStaticLine(wxStaticLine*) {}
void wxDialogExVisitor::VisitStaticText(wxStaticText*) {}
void wxDialogExVisitor::VisitTextCtrl(wxTextCtrl*) {}
void wxDialogExVisitor::VisitTreeCtrl(wxTreeCtrl*) {}
void wxDialogExVisitor::VisitOtherControl(wxControl*) {}

void WalkDialog(wxDialog* dialog, wxDialogExVisitor& visitor)
{
    visitor.depth = 0;
    visitor.Begin(dialog);
    if (wxSizer* sizer = dialog->GetSizer())
        WalkSizer(sizer, visitor);
    visitor.End(dialog);
}

void FindSizerParentVisitor::VisitSizer(wxSizer* sizer)
{
    if (found)
        return;
    if (sizerStack.size() < static_cast<size_t>(depth) + 1)
        sizerStack.resize(depth + 1, nullptr);
    sizerStack[depth] = sizer;
}

void FindSizerParentVisitor::VisitControl(wxControl* control)
{
    if (found || control->GetId() != controlId || depth < 1)
        return;
    // A control met only as a child of a walked window sits in no sizer of
    // the stack: the entry above it belongs to another branch.
    wxSizer* holder = static_cast<size_t>(depth - 1) < sizerStack.size() ? sizerStack[depth - 1] : nullptr;
    result = holder && holder->GetItem(control) ? holder : nullptr;
    found = true;
}

wxSizer* FindSizerParent(wxDialog* dialog, int controlId)
{
    FindSizerParentVisitor visitor(controlId);
    WalkDialog(dialog, visitor);
    return visitor.result;
}
