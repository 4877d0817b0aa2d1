#include "widgets/wxTextEditInPlace.h"

#include <wx/sizer.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(wxTextEditInPlace, wxDialog)
    EVT_KEY_DOWN(wxTextEditInPlace::OnKeyDown)
    EVT_KILL_FOCUS(wxTextEditInPlace::OnKillFocus)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(wxTextEditInPlace::TextCtrlInPlace, wxTextCtrl)
    EVT_KEY_DOWN(wxTextEditInPlace::TextCtrlInPlace::OnKeyDown)
    EVT_KILL_FOCUS(wxTextEditInPlace::TextCtrlInPlace::OnKillFocus)
    EVT_TEXT(wxID_ANY, wxTextEditInPlace::TextCtrlInPlace::OnText)
wxEND_EVENT_TABLE()

wxTextEditInPlace::TextCtrlInPlace::TextCtrlInPlace(wxTextEditInPlace* editor, const wxSize& size)
    : wxTextCtrl(editor, wxID_ANY, wxEmptyString, wxDefaultPosition, size, wxTE_PROCESS_ENTER, wxDefaultValidator,
                 "text"),
      editor(editor)
{
}

void wxTextEditInPlace::TextCtrlInPlace::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (active && (key == WXK_ESCAPE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER))
    {
        wxKeyEvent forwarded(event);
        if (key == WXK_NUMPAD_ENTER)
            forwarded.m_keyCode = WXK_RETURN;
        forwarded.SetEventObject(editor);
        editor->GetEventHandler()->AddPendingEvent(forwarded);
        return;
    }
    event.Skip();
}

void wxTextEditInPlace::TextCtrlInPlace::OnKillFocus(wxFocusEvent& event)
{
    if (active)
    {
        wxFocusEvent forwarded(event);
        forwarded.SetEventObject(editor);
        editor->GetEventHandler()->AddPendingEvent(forwarded);
    }
    event.Skip();
}

void wxTextEditInPlace::TextCtrlInPlace::OnText(wxCommandEvent& event)
{
    if (active)
        editor->FitToText();
    event.Skip();
}

wxTextEditInPlace::wxTextEditInPlace(wxWindow* parent, const wxPoint& position, const wxSize& size, int maxWidth,
                                     const wxFont& font, Callback* callback, std::shared_ptr<void> callbackOwner)
    : wxDialog(parent, wxID_ANY, wxEmptyString, position, wxDefaultSize, 0, "dialog")
{
    textCtrl = new TextCtrlInPlace(this, size);
    textCtrl->SetFont(font);
    textCtrl->SetClientSize(size);
    minWidth = size.x;
    this->maxWidth = std::max(maxWidth, minWidth);
    textCtrl->GetTextExtent("X", &marginWidth, nullptr);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(textCtrl);
    SetSizer(sizer);
    SetClientSize(textCtrl->GetSize());
    // The control's client area starts exactly at the position.
    const wxSize frame = GetSize() - GetClientSize();
    const wxSize border = textCtrl->GetSize() - textCtrl->GetClientSize();
    placed = wxPoint(position.x - frame.x / 2 - border.x / 2, position.y - frame.y / 2 - border.y / 2);
    Move(placed);
    // This focus change is no loss of focus of the edit.
    textCtrl->SetFocus();
    textCtrl->active = true;
    this->callback = callback;
    this->callbackOwner = std::move(callbackOwner);
}

bool wxTextEditInPlace::Show(bool show)
{
    const bool changed = wxDialog::Show(show);
    if (show)
    {
        Move(placed);
        // The toolkit may place the window once more as it maps it.
        CallAfter([this] { Move(placed); });
    }
    return changed;
}

wxTextEditInPlace::~wxTextEditInPlace()
{
    if (textCtrl)
        textCtrl->active = false;
}

void wxTextEditInPlace::SetValue(const wxString& text)
{
    textCtrl->ChangeValue(text);
    textCtrl->SelectAll();
    FitToText();
}

wxTextCtrl* wxTextEditInPlace::GetTextCtrl() const
{
    return textCtrl;
}

wxString wxTextEditInPlace::GetValue() const
{
    return textCtrl ? textCtrl->GetValue() : wxString();
}

void wxTextEditInPlace::FitToText()
{
    int width = 0;
    textCtrl->GetTextExtent(textCtrl->GetValue(), &width, nullptr);
    width = std::clamp(width + marginWidth, minWidth, maxWidth);
    const int height = textCtrl->GetClientSize().y;
    textCtrl->SetClientSize(width, height);
    SetClientSize(textCtrl->GetSize());
    textCtrl->SetClientSize(width, height);
}

void wxTextEditInPlace::ReleaseCallback()
{
    callback = nullptr;
    callbackOwner.reset();
}

void wxTextEditInPlace::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE)
        EndEdit(WXK_ESCAPE);
    else if (key == WXK_RETURN)
        EndEdit(WXK_RETURN);
    else
        event.Skip();
}

void wxTextEditInPlace::OnKillFocus(wxFocusEvent&)
{
    EndEdit(WXK_RETURN);
}

void wxTextEditInPlace::EndEdit(int keyCode)
{
    if (ended)
        return;
    ended = true;
    // A modeless editor has no modal loop to end, which the toolkit would
    // refuse; a modal one is ended as usual and left to its owner.
    const bool modal = IsModal();
    if (modal)
        EndModal(keyCode == WXK_ESCAPE ? wxID_CANCEL : wxID_OK);
    else
        SetReturnCode(keyCode == WXK_ESCAPE ? wxID_CANCEL : wxID_OK);
    // Hiding moves the focus away, which is no second end of the edit.
    textCtrl->active = false;
    Hide();
    // Told once: later key and focus events find no callback.
    if (Callback* told = callback)
    {
        callback = nullptr;
        told->OnEditEnd(this, keyCode);
        callbackOwner.reset();
    }
    if (!modal)
        Destroy();
}
