#pragma once

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>

// The main frame's docking manager with the look-ups the frame needs.
class wxAuiManagerEx : public wxAuiManager
{
public:
    using wxAuiManager::wxAuiManager;

    // The first pane whose window has the identifier; else the null pane.
    wxAuiPaneInfo& FindPaneById(int id);
};

// The document notebook: while locked it vetoes page changes and closes,
// so the user stays with the figure whose conflict must be resolved.
class wxAuiNotebookEx : public wxAuiNotebook
{
public:
    wxAuiNotebookEx(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);

    bool locked = false;

private:
    void VetoWhileLocked(wxAuiNotebookEvent& event);
};
