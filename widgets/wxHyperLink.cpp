#include "widgets/wxHyperLink.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

#include <array>

namespace
{
wxHyperLink::Launcher& CurrentLauncher()
{
    static wxHyperLink::Launcher launcher;
    return launcher;
}

// Characters that would let an address end early or mean something to a
// shell or a command line.
bool IsRefusedCharacter(wxUniChar character)
{
    const wxUniChar::value_type code = character.GetValue();
    if (code < 0x20 || code == 0x7f || (code >= 0x80 && code < 0xa0))
        return true;
    return wxString(" \"'`<>\\").Find(character) != wxNOT_FOUND;
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxHyperLink, wxControl);

wxBEGIN_EVENT_TABLE(wxHyperLink, wxControl)
    EVT_LEFT_DCLICK(wxHyperLink::Open)
    EVT_LEFT_DOWN(wxHyperLink::Open)
    EVT_PAINT(wxHyperLink::OnPaint)
    EVT_ENTER_WINDOW(wxHyperLink::HoverOn)
    EVT_LEAVE_WINDOW(wxHyperLink::HoverOff)
wxEND_EVENT_TABLE()

wxHyperLink::wxHyperLink(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                         const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, label, position, size, style, name);
}

bool wxHyperLink::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                         const wxSize& size, long style, const wxString& name)
{
    if (!wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, wxDefaultValidator, name))
        return false;
    SetLabel(label);
    address.clear();
    visited = false;
    hoverCursor = wxCursor(wxCURSOR_HAND);
    hoverColour = wxColour("RED");
    normalColour = wxColour("BLUE");
    visitedColour = wxColour("PURPLE");
    SetForegroundColour(normalColour);
    wxFont font = GetFont();
    font.SetUnderlined(true);
    SetFont(font);
    backgroundColour = GetBackgroundColour();
    wxClientDC dc(this);
    dc.SetFont(font);
    bestSize = dc.GetTextExtent(label);
    SetInitialSize(size == wxDefaultSize ? bestSize : size);
    return true;
}

void wxHyperLink::SetAddress(const wxString& text)
{
    address = text;
}

bool wxHyperLink::IsOpenableAddress(const wxString& address)
{
    static const std::array<const char*, 4> prefixes = {"http://", "https://", "ftp://", "mailto:"};
    bool known = false;
    for (const char* prefix : prefixes)
        known = known || (address.StartsWith(prefix) && address.length() > strlen(prefix));
    if (!known)
        return false;
    for (const wxUniChar character : address)
        if (IsRefusedCharacter(character))
            return false;
    return true;
}

void wxHyperLink::SetLauncher(Launcher launcher)
{
    CurrentLauncher() = std::move(launcher);
}

wxSize wxHyperLink::DoGetBestSize() const
{
    return bestSize;
}

void wxHyperLink::Open(wxMouseEvent&)
{
    visited = true;
    SetForegroundColour(visitedColour);
    SetBackgroundColour(backgroundColour);
    Refresh();
    const wxString target = address.empty() ? GetLabel() : address;
    if (IsOpenableAddress(target))
        Launch(target);
}

bool wxHyperLink::Launch(const wxString& address)
{
    if (CurrentLauncher())
        return CurrentLauncher()(address);
    return wxLaunchDefaultBrowser(address);
}

void wxHyperLink::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    dc.DrawText(GetLabel(), 0, 0);
}

void wxHyperLink::HoverOn(wxMouseEvent&)
{
    SetCursor(hoverCursor);
    SetForegroundColour(hoverColour);
    Refresh();
}

void wxHyperLink::HoverOff(wxMouseEvent&)
{
    SetCursor(wxNullCursor);
    SetForegroundColour(visited ? visitedColour : normalColour);
    Refresh();
}
