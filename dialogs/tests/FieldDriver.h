#pragma once

// Fills the fields of a shown dialog the way the user does: a click into a
// text field, its text selected and the new text typed on the keyboard.
// The choices are set by posting their selection event: their lists open
// as pop-up menus that the input simulator cannot reach.

// The X headers' macros clash with the test framework's names: include
// this after it.
#include "widgets/tests/WindowTestSupport.h"

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <functional>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

template <class Control> Control* FindNamed(wxWindow& dialog, const char* name)
{
    return dynamic_cast<Control*>(dialog.FindWindow(wxXmlResource::GetXRCID(name)));
}

// Types the text over the field's whole text; an empty text clears it.
inline void TypeInto(wxTextCtrl* field, const wxString& text)
{
    ASSERT_NE(field, nullptr);
    PointerDriver pointer(field);
    pointer.Click(wxPoint(field->GetClientSize().x / 2, field->GetClientSize().y / 2));
    Settle();
    field->SelectAll();
    wxUIActionSimulator keys;
    if (text.empty())
        keys.Char(WXK_DELETE);
    else
        keys.Text(text.utf8_str());
    Settle([&] { return field->GetValue() == text; });
    ASSERT_EQ(field->GetValue(), text);
}

// Clicks into the field's text, selects all of it and types the text over
// it; the reader gives the field's text back.
inline void TypeIntoField(wxWindow* field, const std::function<wxString()>& read, const wxString& text)
{
    ASSERT_NE(field, nullptr);
    PointerDriver pointer(field);
    // The left part: a combo box's or spin control's buttons lie right.
    pointer.Click(wxPoint(field->GetClientSize().x / 4, field->GetClientSize().y / 2));
    Settle();
    wxUIActionSimulator keys;
    keys.Char('a', wxMOD_CONTROL);
    Settle();
    keys.Text(text.utf8_str());
    Settle([&] { return read() == text; });
    ASSERT_EQ(read(), text);
}

inline void TypeInto(wxWindow& dialog, const char* name, const wxString& text)
{
    TypeInto(FindNamed<wxTextCtrl>(dialog, name), text);
}

inline wxString FieldText(wxWindow& dialog, const char* name)
{
    auto* field = FindNamed<wxTextCtrl>(dialog, name);
    return field ? field->GetValue() : wxString("<missing>");
}

// Selects the entry with this text and tells the dialog, as a choice made
// in the list does.
inline void ChooseEntry(wxWindow& dialog, const char* name, const wxString& entry)
{
    auto* choice = FindNamed<wxChoice>(dialog, name);
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(choice->SetStringSelection(entry)) << entry;
    wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
    chosen.SetEventObject(choice);
    chosen.SetInt(choice->GetSelection());
    chosen.SetString(entry);
    choice->GetEventHandler()->ProcessEvent(chosen);
}

// Presses OK the way the button does, within a step, so that a message box
// it raises is answered by the step's expectation.
inline void PressOk(wxDialog& dialog)
{
    auto* ok = dialog.FindWindow(wxID_OK);
    ASSERT_NE(ok, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(ok);
    ok->GetEventHandler()->ProcessEvent(click);
}
