#include "render/images/base/tqItemImage.h"

#include "document/properties/CategoryDefaults.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/MarkupSwitch.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"

#include <algorithm>

void tqItemImage::DrawWithLookup(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup*)
{
    Draw(dc, zoom, item);
}

void tqItemImage::DrawForVariableValue(bzDC*, tqZoom*, const tqItemWeakPtr&, tqItem::ItemLookup*,
                                       const SymScalar&, ZRReal)
{
}

bool tqItemImage::GetHighlightStyle(const tqItemWeakPtr& item, int, int* width, wxColour* colour)
{
    const tqItemPtr locked = item.lock();
    if (!locked)
        return false;
    return CategoryHighlightStyle(locked->IsSelected() ? DC_SELECTION : locked->GetHighlightCategory(), width,
                                  colour);
}

bool tqItemImage::CategoryHighlightStyle(int category, int* width, wxColour* colour)
{
    if (category == -1)
        return false;
    // A record that owns nothing answers the category's defaults alone.
    const tqDisplayProperties defaults;
    if (colour)
    {
        const wxColour line = defaults.GetLineColour(category);
        const int alpha = tqDisplayProperties::TransparencyToAlpha(defaults.GetTransparency(category));
        *colour = wxColour(line.Red(), line.Green(), line.Blue(), static_cast<unsigned char>(alpha));
    }
    if (width)
        *width = defaults.GetLineWidth(category);
    return true;
}

int tqItemImage::WidestHighlight()
{
    const tqDisplayProperties defaults;
    // A category outside the table answers the built-in width.
    int widest = 1;
    for (int category = 0; category < CategoryCount; ++category)
        widest = std::max(widest, defaults.GetLineWidth(category));
    return widest;
}

std::shared_ptr<tqItemTarget> tqItemImage::CreateTarget(const tqItemWeakPtr& item, const wxRect*, int subPart)
{
    return std::make_shared<tqItemTarget>(item, subPart);
}

int tqItemImage::GetValueSubpart() const
{
    return -1;
}

int tqItemImage::ValidateValue(tqDoc*, const tqItemWeakPtr&, const SymExpression&, bool)
{
    return 0;
}

int tqItemImage::GetPickPriority(tqItem* item, tqZoom*, const wxRect*)
{
    return item ? item->GetKind() : tqItem::OtherKind;
}

void tqItemImage::DrawListIcon(bzDC* dc, tqItem* item, const wxRect* at)
{
    if (!IsMarkupShown() || !dc || !at)
        return;
    dc->DrawBitmap(MakeItemIcon(item), at->GetTopLeft(), false);
}

void tqItemImage::LayoutIcon(bzDC* dc, tqItem* item, wxRect* box)
{
    if (!IsMarkupShown() || !box)
        return;
    const wxBitmap icon = MakeItemIcon(item);
    const int w = icon.IsOk() ? icon.GetWidth() : 0;
    const int h = icon.IsOk() ? icon.GetHeight() : 0;
    wxRect at(box->x + box->width + 1, box->y, w, h);
    if (h < box->height)
        at.y = box->y + (box->height - h) / 2;
    else
        box->height = h;
    box->width += w + 2;
    DrawListIcon(dc, item, &at);
}

int tqItemImage::GetLabelFlags() const
{
    return 0;
}

ZRReal tqItemImage::GetGapLength(tqZoom* zoom) const
{
    return zoom ? zoom->PixelsToModelLength(gap) : ZRReal(0);
}
