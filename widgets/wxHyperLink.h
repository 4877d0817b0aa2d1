#pragma once

#include <wx/control.h>

#include <functional>

// A text that looks and behaves like a web link: blue and underlined, red
// while the pointer is over it, purple once clicked. A click opens its
// address (the label while no address is set) in the user's browser or mail
// program; only addresses beginning with "http://", "https://", "ftp://" or
// "mailto:", written so, and without spaces, quotes or control characters
// are handed on, so no address can smuggle anything into a command.
class wxHyperLink : public wxControl
{
public:
    // Hands an address to the system; the browser by default.
    using Launcher = std::function<bool(const wxString& address)>;

    wxHyperLink() = default;
    wxHyperLink(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "hyperlink");

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "hyperlink");

    // The address to open when it differs from the label shown.
    void SetAddress(const wxString& text);

    // Whether a click would hand the address on.
    static bool IsOpenableAddress(const wxString& address);
    // Replaces how addresses are handed on (the tests record them); an empty
    // launcher restores the browser.
    static void SetLauncher(Launcher launcher);
    // Hands the address on through the launcher, unchecked.
    static bool Launch(const wxString& address);

protected:
    wxSize DoGetBestSize() const override;

private:
    void Open(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void HoverOn(wxMouseEvent& event);
    void HoverOff(wxMouseEvent& event);

    wxString address;
    bool visited = false;
    wxCursor hoverCursor;
    wxColour hoverColour;
    wxColour normalColour;
    wxColour visitedColour;
    wxColour backgroundColour;
    wxSize bestSize;

    wxDECLARE_DYNAMIC_CLASS(wxHyperLink);
    wxDECLARE_EVENT_TABLE();
};
