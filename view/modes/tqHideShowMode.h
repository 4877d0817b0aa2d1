#pragma once

#include "document/items/tqItemVisitor.h"
#include "view/core/tqDrawViewMode.h"

// Hides a shown item or shows a hidden one by clicking it. While the tool is
// current the view draws the hidden items faded, so that they can be
// clicked; the item under the pointer is highlighted by which way a click
// would turn it.
class tqHideShowMode : public tqDrawView::Mode
{
public:
    // Hover highlight of an item a click would hide, and of one it would show.
    static constexpr int ShownHighlight = 7;
    static constexpr int HiddenHighlight = 20;

    explicit tqHideShowMode(tqDrawView* view);
    ~tqHideShowMode() override;

    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::HideShow; }
    wxCursor GetCursor() override;

private:
    // The envelopes are computed anew whenever the hidden items start or
    // stop being drawn.
    void InvalidateEnvelopes();
};

// Whether the view's figure, drawn as on its canvas, draws anything
// semi-transparent, which some output formats cannot carry: a translucent
// solid fill, line or text, or a picture with see-through pixels (its own
// transparency or its image's). False without a document or canvas.
bool HasTransparency(const tqDrawView& view);
