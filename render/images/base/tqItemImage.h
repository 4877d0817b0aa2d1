#pragma once

#include "algebra/numbers/ZRReal.h"
#include "document/items/tqItem.h"

#include <memory>
#include <wx/colour.h>
#include <wx/gdicmn.h>

class SymExpression;
class SymScalar;
class bzDC;
class tqDoc;
class tqItemTarget;
class tqZoom;

// The painter of one kind of document item. The view owns one image per
// item class and shares it between every item of that class and every pass
// (drawing, envelopes, highlighting, picking, editing), so an image keeps no
// per-item state: each operation takes the item weakly, locks it, and does
// nothing (or answers its neutral value) when the item is gone, is of
// another class, or when the context or transform is null.
//
// While an image draws, the context records what it draws under the sub-part
// the image made current; highlighting and picking later work on those
// shapes and never draw again. Every image saves and restores the context's
// pen, brush, font and text colour (tqDCStateScope).
//
// The targets it creates only answer GetEditRequest; dialogs open from
// tqItemTarget::Edit (see tqItemTarget).
//
// The virtual operations stand in the order the view and the families rely
// on; families append theirs after GetLabelFlags.
class tqItemImage
{
public:
    // gap is the view's pixel gap: 2 for every image, 5 for points.
    explicit tqItemImage(int gap = 2) : gap(gap) {}
    virtual ~tqItemImage() = default;

    // Paints the item in device coordinates through the zoom.
    virtual void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) = 0;
    // The view's entry for normal drawing; the lookup finds the items the
    // item refers to. Draw here.
    virtual void DrawWithLookup(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                tqItem::ItemLookup* lookup);
    // Paints the item as it would be with the variable at the value, the
    // document unchanged (envelopes). Nothing here.
    virtual void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                      tqItem::ItemLookup* lookup, const SymScalar& variable, ZRReal value);
    // Whether the sub-part is drawn highlighted, with the pen width to add
    // and the colour. Here: category 7 for a selected item, else its
    // highlight category (none at -1), that category's default colour with
    // its transparency as alpha and its default line width.
    virtual bool GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour);
    // The target of a recorded sub-part whose shapes are bounded by bounds:
    // a plain target here.
    virtual std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                       int subPart);
    // The sub-part holding the item's editable value text; -1 here.
    virtual int GetValueSubpart() const;
    // 0 accepts a value typed into the in-place editor; 0 here.
    virtual int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value, bool strict);
    // Lower wins among targets under the mouse: the item's kind code here.
    virtual int GetPickPriority(tqItem* item, tqZoom* zoom, const wxRect* pickRect);
    // The item's category icon at the rectangle's top-left corner, recorded
    // under the current sub-part; only while markup is shown.
    virtual void DrawListIcon(bzDC* dc, tqItem* item, const wxRect* at);
    // Puts the icon right of a value box, grows the box to hold it and draws
    // it; only while markup is shown.
    virtual void LayoutIcon(bzDC* dc, tqItem* item, wxRect* box);
    // The flags the image's value labels are placed with; 0 here.
    virtual int GetLabelFlags() const;

    // The widest highlight of any category: how far a highlight can reach
    // beyond the shapes it follows.
    static int WidestHighlight();

    // The pixel gap as a model length; 0 without a transform.
    ZRReal GetGapLength(tqZoom* zoom) const;
    int GetGap() const { return gap; }

protected:
    // The highlight of a category (none at -1): its default colour with its
    // transparency as alpha and its default line width.
    static bool CategoryHighlightStyle(int category, int* width, wxColour* colour);

private:
    int gap;
};
