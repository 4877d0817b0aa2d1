#pragma once

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/window.h>

#include <functional>

class awxRadioButtonBox;

// A push button that draws itself (into an off-screen bitmap of its own size,
// copied on paint) so the tool panels look alike on every platform and never
// flicker, and that sends a menu command with its id to its parent, so menus,
// toolbars and panels share one command path. Four looks: normal, hover,
// pressed, disabled; a missing hover or pressed image is drawn as a raised or
// sunken frame around the normal one.
class awxButton : public wxWindow
{
public:
    enum State
    {
        Normal = 0,
        Hover = 1,
        Pressed = 2,
        Disabled = 3,
    };

    awxButton();
    // An invalid bitmap is a missing one; a missing disabled bitmap is the
    // normal one. The default size gives a 32 × 32 button.
    awxButton(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
              const wxBitmap& normal, const wxBitmap& hover = wxNullBitmap, const wxBitmap& pressed = wxNullBitmap,
              const wxBitmap& disabled = wxNullBitmap);

    // Disabling remembers the look, which enabling brings back; the window
    // answers IsEnabled() false while disabled.
    virtual void DisableButton();
    virtual void EnableButton();
    virtual bool IsPressed() const;
    virtual void OnPaint(wxPaintEvent& event);
    virtual void OnEraseBackground(wxEraseEvent& event);
    virtual void OnMouse(wxMouseEvent& event);
    virtual void OnSize(wxSizeEvent& event);
    // Shows the button pressed (or, while disabled, pressed once enabled);
    // false when it already was. Sends no command.
    virtual bool Press();
    // Shows the button no longer pressed; false when it was not pressed.
    virtual bool Release();
    // The label goes below the image: the button grows to the text's width
    // plus 8 when narrower, and by the font's size plus 2 in height.
    virtual void SetButtonLabel(const wxString& text);
    virtual void Render();

    bool Enable(bool enable = true) override;

protected:
    enum class FrameStyle
    {
        Raised,
        Sunken,
    };

    void Redraw();
    void DrawFrame(wxDC& dc, FrameStyle style);
    // The command of a click, to the parent's handlers at once; check buttons
    // carry their new state as its integer.
    void SendCommand(int value = 0);
    // Whether the pointer of the event is over the button.
    bool IsInside(const wxMouseEvent& event) const;
    // What every kind does with the pointer: a press shows the pressed look,
    // entering the hover look and leaving the normal one, unless the look is
    // kept; the release, inside or not, is the kind's own.
    void FollowPointer(const wxMouseEvent& event, bool keepLook, const std::function<void(bool inside)>& release);

    int width = 32;
    int height = 32;
    int bitmapX = 0;
    int bitmapY = 0;
    bool enabled = true;
    int state = Normal;
    int savedState = 4;
    wxBitmap buffer;
    wxString label;
    wxFont font;
    wxBitmap normalBitmap;
    wxBitmap hoverBitmap;
    wxBitmap pressedBitmap;
    wxBitmap disabledBitmap;
    bool painted = false;

private:
    void PlaceBitmap();
    void DrawLabel(wxDC& dc, int shift);

    wxDECLARE_DYNAMIC_CLASS(awxButton);
    wxDECLARE_EVENT_TABLE();
};

// A button that stays pressed while checked; each click toggles it and sends
// the new state (1 checked, 0 not) with the command.
class awxCheckButton : public awxButton
{
public:
    using awxButton::awxButton;

    void OnMouse(wxMouseEvent& event) override;
    bool Press() override;
    bool Release() override;

    bool IsChecked() const { return checked; }

protected:
    bool checked = false;
};

// One button of a group of which one is down: clicking it releases the
// others and sends its command; while chosen it stays pressed, and a click
// sends its command again.
class awxRadioButton : public awxCheckButton
{
public:
    awxRadioButton() = default;
    // Joins the group when there is one.
    awxRadioButton(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                   const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& pressed, const wxBitmap& disabled,
                   awxRadioButtonBox* group);

    void OnMouse(wxMouseEvent& event) override;
    // The group whose others a click releases; the group's own list is the
    // caller's to keep.
    void SetGroup(awxRadioButtonBox* box) { group = box; }

protected:
    awxRadioButtonBox* group = nullptr;
};
