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
    // Updates the layout and fits the tool panes' heights to their widths
    // (FitPaneHeights), then floats every shown docked pane that lies
    // wholly outside the managed window (a layout of a larger screen) at
    // the window's left edge, one below the other, so none is lost.
    void UpdateAndRescue();

    // Gives every shown tool pane whose height follows its buttons
    // (tqToolPanel::HeightForWidth) the height they need at its width: such
    // a pane is not resizable, its least size is its narrowest width (its
    // best width in a top or bottom dock) by that height, its best height is
    // that height and it takes no share of its dock's free length; a
    // floating one's frame gets that client height. A tool pane whose height
    // is free is resizable, so its dock has a sash and the pane fills the
    // length the others leave. A loaded layout's states and sizes give way
    // to these. True when a docked pane changed, so the layout needs an
    // update.
    bool FitPaneHeights();
    // Fits them, and updates the layout when a docked pane changed, once the
    // pending events are handled: once, however many panes asked.
    void FitPaneHeightsLater();

    // A floating tool pane whose height follows its width keeps a frame the
    // user can resize; the toolkit's frame of a pane that is not resizable
    // has a fixed size.
    wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;

private:
    bool fitPending = false;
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
