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

// Whether any item of a document draws with transparency, which some output
// formats cannot carry: a transparent fill, or a picture that is transparent
// or whose image has an alpha channel or a mask colour.
class tqHasAlphaVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
    void Visit(tqPicture& item, const tqItemWeakPtr& self) override;

    bool hasAlpha = false;
};

// Whether any item of the view's document draws with transparency; false
// without a document.
bool HasTransparency(const tqDrawView& view);
