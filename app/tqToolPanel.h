#pragma once

#include <wx/panel.h>

class wxDocument;

// What the frame tells a tool panel: a tool was released (kind 0) or became
// current (kind 1, with the mode's kind number), a document's variables
// changed (kind 2, with the document and its change code), or the view is
// closing (kind 3).
struct tqToolPanelUpdate
{
    int kind = 0;
    int modeKind = 0;
    wxDocument* document = nullptr;
    int code = 0;
};

// A dockable pane of the main frame that follows the current tool and the
// current document. The frame loads its content from the resources, then
// lets it build its controls.
//
// A panel of buttons wraps them into rows at its width, and its height is
// what those rows need: the docking manager asks it after every change of
// its size (wxAuiManagerEx::FitPaneHeights).
class tqToolPanel : public wxPanel
{
public:
    tqToolPanel();

    virtual void BuildControls() {}
    virtual int UpdateState(const tqToolPanelUpdate& /*update*/) { return 0; }

    // Whether its sizer wraps buttons into rows; a panel of other controls
    // takes the size it is given.
    virtual bool WrapsButtons() const { return true; }
    // The client height that shows every button whole at the client width:
    // the bottom of the last row its sizer wraps them into, with the same
    // margin below as above the first. -1 for a panel that does not wrap
    // buttons or has no sizer.
    int HeightForWidth(int width);
    // The narrowest client width that still shows every button whole: the
    // widest one with its margins, alone in its row. -1 as above.
    int NarrowestWidth();

    // The rows are laid out with all the room they need below, so the
    // buttons keep their size while the pane waits for its new height;
    // other controls get at least their least size.
    bool Layout() override;

private:
    // Lays the rows out at the width; the height they need.
    int PlaceRows(int width);
    // A new size may need other rows: the manager fits the panes again
    // once the events of this change are handled.
    void OnSize(wxSizeEvent& event);
};
