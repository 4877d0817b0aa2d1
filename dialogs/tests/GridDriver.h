#pragma once

// Drives the rows of a shown property grid as the user does: a row is
// selected with the focus, and its editor takes the real pointer and
// keyboard (the toolkit's input simulator).
//
// Without a window manager the X server gives the keyboard to the window
// under the pointer, so the pointer is parked over an editor before keys
// are typed into it; keys typed with the pointer elsewhere reach no window.

// The X headers' macros clash with the test framework's names: include
// this after it.
#include "widgets/tests/SimulatedKeys.h"
#include "widgets/tests/WindowTestSupport.h"

#include <wx/combo.h>
#include <wx/odcombo.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

class GridDriver
{
public:
    explicit GridDriver(wxPropertyGrid* grid) : grid(grid) {}

    // Selects the row and waits until its editor is shown; null when the
    // row has no editor control.
    wxWindow* Select(const wxString& name)
    {
        wxPGProperty* row = grid->GetPropertyByName(name);
        if (row == nullptr)
            return nullptr;
        grid->EnsureVisible(row);
        grid->SelectProperty(row, true);
        Settle(
            [&]
            { return grid->GetEditorControl() != nullptr && grid->GetEditorControl()->IsShownOnScreen(); });
        return grid->GetEditorControl();
    }

    // Opens the row's drop-down list by clicking the arrow at the right end
    // of its editor; the list, or null when it did not open.
    wxVListBox* OpenList(const wxString& name)
    {
        auto* combo = dynamic_cast<wxComboCtrl*>(Select(name));
        if (combo == nullptr)
            return nullptr;
        const wxSize size = combo->GetSize();
        MovePointer(simulator, combo->ClientToScreen(wxPoint(size.x - 6, size.y / 2)));
        simulator.MouseClick();
        SettleUntil([&] { return combo->IsPopupShown(); }, Bound);
        if (!combo->IsPopupShown())
            return nullptr;
        return dynamic_cast<wxVListBox*>(combo->GetPopupControl()->GetControl());
    }

    // Clicks the entry of the list the selected row has open; true when
    // the list closed.
    bool ClickEntry(int index)
    {
        auto* combo = dynamic_cast<wxComboCtrl*>(grid->GetEditorControl());
        if (combo == nullptr || !combo->IsPopupShown())
            return false;
        auto* list = dynamic_cast<wxVListBox*>(combo->GetPopupControl()->GetControl());
        if (list == nullptr || !list->IsVisible(index))
            return false;
        const wxRect entry = list->GetItemRect(index);
        MovePointer(simulator, list->ClientToScreen(wxPoint(entry.x + entry.width / 2, entry.y + entry.height / 2)));
        simulator.MouseClick();
        return SettleUntil([&] { return !combo->IsPopupShown(); }, Bound);
    }

    // Opens the row's list and clicks the entry with the label.
    bool Choose(const wxString& name, const wxString& label)
    {
        wxPGProperty* row = grid->GetPropertyByName(name);
        if (row == nullptr || OpenList(name) == nullptr)
            return false;
        const int index = row->GetChoices().Index(label);
        return index >= 0 && ClickEntry(index);
    }

    // Types the text over the row's text and presses Enter. The message
    // boxes a refused entry raises are the caller's to answer.
    bool Type(const wxString& name, const wxString& text)
    {
        auto* entry = dynamic_cast<wxTextCtrl*>(Select(name));
        if (entry == nullptr)
            return false;
        const wxSize size = entry->GetSize();
        simulator.MouseMove(entry->ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
        entry->SetFocus();
        Settle([&] { return wxWindow::FindFocus() == entry; });
        entry->SelectAll();
        simulator.Text(text.utf8_str());
        SettleUntil([&] { return entry->GetValue() == text; }, Bound);
        TypeKey(simulator, WXK_RETURN);
        return true;
    }

private:
    // Only for what never comes: a loaded machine takes its time.
    static constexpr std::chrono::seconds Bound{10};

    wxPropertyGrid* grid;
    wxUIActionSimulator simulator;
};
