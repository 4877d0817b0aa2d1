#pragma once

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <memory>

// A borderless one-line editor placed exactly over a piece of text in a
// figure. It grows with its text between its first and its greatest width,
// and tells its callback once how the edit ended: 13 for Enter or a loss of
// focus, 27 for Escape. Shown modeless, it then hides and destroys itself
// (at the next idle time, since its events may still be under way).
class wxTextEditInPlace : public wxDialog
{
public:
    class Callback
    {
    public:
        virtual ~Callback() = default;
        virtual void OnEditEnd(wxTextEditInPlace* editor, int keyCode) = 0;
    };

    // The control's client area starts at the position and has the size;
    // it never grows beyond maxWidth. The owner keeps the callback alive
    // until the edit ends.
    wxTextEditInPlace(wxWindow* parent, const wxPoint& position, const wxSize& size, int maxWidth,
                      const wxFont& font, Callback* callback, std::shared_ptr<void> callbackOwner);
    ~wxTextEditInPlace() override;

    // Replaces the text, selects it all and fits the control to it.
    void SetValue(const wxString& text);
    wxString GetValue() const;
    void FitToText();
    // Lets the callback go untold, for an editor closed by its owner.
    void ReleaseCallback();
    // Whether the edit ended, after which the editor destroys itself.
    bool IsEnded() const { return ended; }
    wxTextCtrl* GetTextCtrl() const;
    int GetMinWidth() const { return minWidth; }
    // Showing puts the editor back where it was placed: the toolkit centres
    // a dialog on its parent when it first maps it.
    bool Show(bool show = true) override;

    class TextCtrlInPlace;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void EndEdit(int keyCode);

    TextCtrlInPlace* textCtrl = nullptr;
    Callback* callback = nullptr;
    std::shared_ptr<void> callbackOwner;
    int minWidth = 0;
    int maxWidth = 0;
    int marginWidth = 0;
    bool ended = false;
    wxPoint placed;

    wxDECLARE_EVENT_TABLE();
};

// The text control of the editor: Enter, Escape and the loss of focus go
// to the editor through its event queue, and every change of the text
// fits the editor to it. It does nothing of this while the editor is made.
class wxTextEditInPlace::TextCtrlInPlace : public wxTextCtrl
{
public:
    TextCtrlInPlace(wxTextEditInPlace* editor, const wxSize& size);

    bool active = false;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnText(wxCommandEvent& event);

    wxTextEditInPlace* editor;

    wxDECLARE_EVENT_TABLE();
};
