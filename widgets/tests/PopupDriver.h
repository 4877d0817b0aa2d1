#pragma once

// A window's popup menu answered from inside its own loop.

#include <dlfcn.h>
#include <vector>
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/window.h>

// The ids of the menu's entries in order, wxID_SEPARATOR for separators.
inline std::vector<int> MenuIds(const wxMenu& menu)
{
    std::vector<int> ids;
    for (const wxMenuItem* item : menu.GetMenuItems())
        ids.push_back(item->IsSeparator() ? wxID_SEPARATOR : item->GetId());
    return ids;
}

// Answers the popup menu a window opens. A modal popup cannot be answered
// through the simulated keyboard or pointer reliably under Xvfb, so once the
// menu has opened, a one-shot timer inside the popup's loop posts the chosen
// command (none: 0) to the window as the menu would, then closes the menu
// as a click outside it would. What the menu held when it opened is kept.
class PopupDriver : public wxTimer
{
public:
    PopupDriver(wxWindow* window, int command) : window(window), command(command)
    {
        window->Bind(wxEVT_MENU_OPEN, &PopupDriver::OnOpen, this);
    }
    ~PopupDriver() override { window->Unbind(wxEVT_MENU_OPEN, &PopupDriver::OnOpen, this); }

    void Notify() override
    {
        if (command != 0)
        {
            wxCommandEvent chosen(wxEVT_MENU, command);
            chosen.SetEventObject(window);
            wxQueueEvent(window, chosen.Clone());
        }
        // The toolkit offers no call that closes a popup: the native one is
        // found in the running program.
        using Popdown = void (*)(void*);
        static const auto popdown = reinterpret_cast<Popdown>(dlsym(RTLD_DEFAULT, "gtk_menu_popdown"));
        if (popdown && open)
            popdown(open->m_menu);
    }

    int opened = 0;
    // What the menu held when it opened, and its title.
    std::vector<int> ids;
    wxString title;

private:
    void OnOpen(wxMenuEvent& event)
    {
        event.Skip();
        if (!event.IsPopup() || opened > 0 || !event.GetMenu())
            return;
        ++opened;
        open = event.GetMenu();
        ids = MenuIds(*open);
        title = open->GetTitle();
        StartOnce(50);
    }

    wxWindow* window;
    int command;
    wxMenu* open = nullptr;
};
