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
class tqToolPanel : public wxPanel
{
public:
    tqToolPanel() = default;

    virtual void BuildControls() {}
    virtual int UpdateState(const tqToolPanelUpdate& /*update*/) { return 0; }
};
