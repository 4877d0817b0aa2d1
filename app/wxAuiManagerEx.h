#pragma once

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>

// The main frame's docking manager with the look-ups the frame needs.
class wxAuiManagerEx : public wxAuiManager
{
public:
    using wxAuiManager::wxAuiManager;

    // The hint leaves a trace on the status bar, which is repainted at once.
    void HideHint() override;

    // The first pane whose window has the identifier; else the null pane.
    wxAuiPaneInfo& FindPaneById(int id);
    // The first pane whose name is exactly the text; else the null pane.
    wxAuiPaneInfo& FindPane(const wxString& name);
    // Loads a layout text as the toolkit does; the captions then come from
    // the panes' names through the active catalogue, whatever the text
    // stored, so a layout saved in one language reads in another.
    bool LoadLayout(const wxString& layout, bool update);
    // Updates the layout, then floats every shown docked pane that lies
    // wholly outside the managed window (a layout of a larger screen) at
    // the window's left edge, one below the other, so none is lost.
    void UpdateAndRescue();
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
    void OnPageVeto(wxAuiNotebookEvent& event);
};
