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
// so the user stays with the figure whose conflict must be resolved. Its
// tabs take their images from the notebook's image list (assigned or set).
class wxAuiNotebookEx : public wxAuiNotebook
{
public:
    wxAuiNotebookEx(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);

    // An image index outside the list gives the page no image.
    bool AddPageWithImage(wxWindow* page, const wxString& caption, bool select, int image);
    // False when the page or the image does not exist.
    bool SetPageImage(size_t page, int image) override;

    bool locked = false;

private:
    void VetoWhileLocked(wxAuiNotebookEvent& event);
};
