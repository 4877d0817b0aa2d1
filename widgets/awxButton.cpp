#include "widgets/awxButton.h"

#include "widgets/awxRadioButtonBox.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
constexpr int DefaultSide = 32;
const wxColour FrameFace(232, 232, 232);
const wxColour FrameLight(255, 255, 255);
const wxColour FrameShadow(128, 128, 128);

void DrawIfPresent(wxDC& dc, const wxBitmap& bitmap, int x, int y)
{
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, x, y, true);
}

// Where an image is centred along one side: 0 when it is wider.
int Centred(int side, int bitmapSide)
{
    return side > bitmapSide ? (side - bitmapSide) / 2 : 0;
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(awxButton, wxWindow);

wxBEGIN_EVENT_TABLE(awxButton, wxWindow)
    EVT_MOUSE_EVENTS(awxButton::OnMouse)
    EVT_PAINT(awxButton::OnPaint)
    EVT_SIZE(awxButton::OnSize)
    EVT_ERASE_BACKGROUND(awxButton::OnEraseBackground)
wxEND_EVENT_TABLE()

awxButton::awxButton() : font(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD) {}

awxButton::awxButton(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                     const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& pressed,
                     const wxBitmap& disabled)
    : font(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD), normalBitmap(normal),
      hoverBitmap(hover), pressedBitmap(pressed), disabledBitmap(disabled.IsOk() ? disabled : normal)
{
    if (size != wxDefaultSize)
    {
        width = size.x;
        height = size.y;
    }
    Create(parent, id, position, wxSize(width, height), 0, "panel");
    PlaceBitmap();
    buffer.Create(width, height);
}

void awxButton::PlaceBitmap()
{
    bitmapX = Centred(width, normalBitmap.IsOk() ? normalBitmap.GetWidth() : 0);
    bitmapY = Centred(height, normalBitmap.IsOk() ? normalBitmap.GetHeight() : 0);
}

void awxButton::DisableButton()
{
    if (!enabled)
        return;
    savedState = state;
    enabled = false;
    state = Disabled;
    // The window itself answers for its state too: IsEnabled, the update-UI
    // handlers and the toolkit's input all ask it.
    wxWindow::Enable(false);
    Redraw();
}

void awxButton::EnableButton()
{
    if (enabled)
        return;
    state = savedState;
    enabled = true;
    wxWindow::Enable(true);
    Redraw();
}

bool awxButton::Enable(bool enable)
{
    if (enable)
        EnableButton();
    else
        DisableButton();
    return true;
}

bool awxButton::IsPressed() const
{
    return state == Pressed;
}

void awxButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!painted)
    {
        Render();
        painted = true;
    }
    dc.DrawBitmap(buffer, 0, 0);
}

void awxButton::OnEraseBackground(wxEraseEvent& event)
{
    // The paint that follows copies the buffer; asking for another paint
    // here would never end.
    if (painted)
        Render();
    event.Skip();
}

void awxButton::OnSize(wxSizeEvent& event)
{
    Redraw();
    event.Skip();
}

bool awxButton::IsInside(const wxMouseEvent& event) const
{
    return event.GetX() >= 0 && event.GetX() < width && event.GetY() >= 0 && event.GetY() < height;
}

void awxButton::SendCommand(int value)
{
    wxWindow* parent = GetParent();
    wxCommandEvent command(wxEVT_COMMAND_MENU_SELECTED, GetId());
    command.SetEventObject(parent);
    command.SetInt(value);
    parent->GetEventHandler()->ProcessEvent(command);
}

void awxButton::FollowPointer(const wxMouseEvent& event, bool keepLook,
                              const std::function<void(bool inside)>& release)
{
    if (event.ButtonDown())
        state = Pressed;
    else if (event.ButtonUp())
    {
        release(IsInside(event));
        return;
    }
    else if (event.Entering() && !keepLook)
        state = Hover;
    else if (event.Leaving() && !keepLook && (state == Hover || state == Pressed))
        state = Normal;
    else
        return;
    Redraw();
}

void awxButton::OnMouse(wxMouseEvent& event)
{
    if (!enabled)
        return;
    FollowPointer(event, false,
                  [this](bool inside)
                  {
                      state = Normal;
                      Redraw();
                      if (inside)
                          SendCommand();
                  });
}

bool awxButton::Press()
{
    if (enabled && state != Pressed)
    {
        state = Pressed;
        Redraw();
        return true;
    }
    if (!enabled && savedState != Pressed)
    {
        savedState = Pressed;
        return true;
    }
    return false;
}

bool awxButton::Release()
{
    if (enabled && state == Pressed)
    {
        state = Normal;
        Redraw();
        return true;
    }
    if (!enabled && savedState == Pressed)
    {
        savedState = Normal;
        return true;
    }
    return false;
}

void awxButton::SetButtonLabel(const wxString& text)
{
    label = text;
    wxClientDC dc(this);
    dc.SetFont(font);
    const wxSize extent = dc.GetTextExtent(label);
    if (width < extent.x)
        width = extent.x + 8;
    height += font.GetPointSize() + 2;
    SetSize(width, height);
    PlaceBitmap();
    buffer.Create(width, height);
    Redraw();
}

void awxButton::Redraw()
{
    if (!painted)
        return;
    Render();
    // This toolkit's client contexts cannot draw outside a paint on every
    // display server; the paint copies the fresh buffer.
    Refresh(false);
}

void awxButton::Render()
{
    wxMemoryDC dc(buffer);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    dc.SetFont(font);
    int shift = 0;
    switch (state)
    {
    case Normal:
        DrawIfPresent(dc, normalBitmap, bitmapX, bitmapY);
        break;
    case Hover:
        if (hoverBitmap.IsOk())
            DrawIfPresent(dc, hoverBitmap, bitmapX, bitmapY);
        else
        {
            DrawFrame(dc, FrameStyle::Raised);
            DrawIfPresent(dc, normalBitmap, bitmapX, bitmapY);
        }
        break;
    case Pressed:
        shift = 1;
        if (pressedBitmap.IsOk())
            DrawIfPresent(dc, pressedBitmap, bitmapX, bitmapY);
        else
        {
            DrawFrame(dc, FrameStyle::Sunken);
            DrawIfPresent(dc, normalBitmap, bitmapX + 1, bitmapY + 1);
        }
        break;
    case Disabled:
        DrawIfPresent(dc, disabledBitmap, bitmapX, bitmapY);
        break;
    default:
        dc.SelectObject(wxNullBitmap);
        return;
    }
    DrawLabel(dc, shift);
    dc.SelectObject(wxNullBitmap);
}

void awxButton::DrawLabel(wxDC& dc, int shift)
{
    if (label.empty())
        return;
    const wxSize extent = dc.GetTextExtent(label);
    const int textWidth = std::min(extent.x, width);
    const int textHeight = std::min(extent.y, height);
    const int x = (width - textWidth) / 2;
    if (enabled)
    {
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(label, x + shift + 1, height + shift - textHeight);
        return;
    }
    // Embossed: a white copy under a grey one.
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(label, x + 1, height - textHeight);
    dc.SetTextForeground(FrameShadow);
    dc.DrawText(label, x, height - textHeight - 1);
}

void awxButton::DrawFrame(wxDC& dc, FrameStyle style)
{
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(wxBrush(FrameFace));
    dc.DrawRectangle(0, 0, width, height);
    const wxPen light(FrameLight, 1);
    const wxPen shadow(FrameShadow, 1);
    const bool raised = style == FrameStyle::Raised;
    // Top and left edges.
    dc.SetPen(raised ? light : shadow);
    dc.DrawLine(1, 0, width - 2, 0);
    dc.DrawLine(0, 1, 0, height - 2);
    // Bottom and right edges.
    dc.SetPen(raised ? shadow : light);
    if (raised)
    {
        dc.DrawLine(0, height - 1, width - 1, height - 1);
        dc.DrawLine(width - 1, 0, width - 1, height - 1);
    }
    else
    {
        dc.DrawLine(1, height - 1, width - 2, height - 1);
        dc.DrawLine(width - 1, 1, width - 1, height - 2);
    }
}

void awxCheckButton::OnMouse(wxMouseEvent& event)
{
    if (!enabled)
        return;
    FollowPointer(event, checked,
                  [this](bool inside)
                  {
                      if (!inside)
                          return;
                      checked = !checked;
                      state = checked ? Pressed : Hover;
                      Redraw();
                      SendCommand(checked ? 1 : 0);
                  });
}

bool awxCheckButton::Press()
{
    if (!awxButton::Press())
        return false;
    checked = true;
    return true;
}

bool awxCheckButton::Release()
{
    if (!awxButton::Release())
        return false;
    checked = false;
    return true;
}

awxRadioButton::awxRadioButton(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& pressed,
                               const wxBitmap& disabled, awxRadioButtonBox* group)
    : awxCheckButton(parent, id, position, size, normal, hover, pressed, disabled), group(group)
{
    if (group != nullptr)
        group->Add(this);
}

void awxRadioButton::OnMouse(wxMouseEvent& event)
{
    if (!enabled)
        return;
    // The chosen button keeps its pressed look under the pointer; a click on
    // it sends its command again, as choosing the menu item again does.
    FollowPointer(event, checked,
                  [this](bool inside)
                  {
                      if (!inside)
                          return;
                      if (!checked && group != nullptr)
                          group->ReleaseAll();
                      checked = true;
                      state = Pressed;
                      Redraw();
                      SendCommand();
                  });
}
