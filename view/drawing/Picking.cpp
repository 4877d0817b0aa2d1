#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/drawing/tqDrawViewVisitors.h"

#include <set>

namespace
{
// The key's pick rectangle, widened by a highlight as thick as it looks.
wxRect PickRectFor(tqItemImage& image, const tqItemPtr& item, int key, const wxRect& rect)
{
    int width = 0;
    wxRect widened = rect;
    if (image.GetHighlightStyle(item, key, &width, nullptr))
        widened.Inflate(width, width);
    return widened;
}
} // namespace

tqDrawView::PickItemTargetVisitor::PickItemTargetVisitor(tqDrawView* view, const wxRect& pickRect, int flags)
    : ImageVisitor(view), flags(flags), pickRect(pickRect),
      lookup(view->GetDoc() ? view->GetDoc()->MakeItemLookup() : nullptr)
{
}

void tqDrawView::PickItemTargetVisitor::VisitImage(const tqItemWeakPtr& handle, tqItemImage* image)
{
    const tqItemPtr item = handle.lock();
    if (!view || !lookup || !item || !image)
        return;
    if (!item->IsShown(0, view->m_showHidden) && !(flags & 2))
        return;
    std::set<int> keys;
    const bzShapeSet* recorded = view->GetRecordedShapes(item, keys);
    if (recorded == nullptr)
        return;
    const bzShapeSet& shapes = *recorded;
    bool takenHere = false;
    for (const int key : keys)
    {
        const wxRect rect = PickRectFor(*image, item, key, pickRect);
        if (!shapes.TargetIntersectsRect(rect, key))
            continue;
        const bool outside = !shapes.TargetIntersectsRect(pickRect, key);
        const int priority = image->GetPickPriority(item.get(), view->GetZoom(), &rect);
        // Touching the pointer's own square beats touching only the widened
        // one; then the lowest priority wins, and between equal ones the
        // larger sub-part key, so a lower item of equal priority still gets
        // the pick through a larger key. Once this item holds the pick, its
        // later sub-parts replace it whenever their priority differs.
        if (outside != bestOutside)
        {
            if (outside)
                continue;
        }
        else if (bestPriority != -1 && priority > bestPriority && !takenHere)
            continue;
        else if (priority == bestPriority && bestSubPart != -1 && key <= bestSubPart)
            continue;
        const wxRect bounds = shapes.GetTargetBounds(key);
        std::shared_ptr<tqItemTarget> target = image->CreateTarget(item, &bounds, key);
        if (!target)
            continue;
        result = std::move(target);
        takenHere = true;
        bestItem = item;
        bestSubPart = key;
        bestPriority = priority;
        bestOutside = outside;
    }
}

tqDrawView::PickClosestItemsTargetVisitor::PickClosestItemsTargetVisitor(tqDrawView* view, const wxRect& pickRect)
    : ImageVisitor(view), pickRect(pickRect), lookup(view->GetDoc() ? view->GetDoc()->MakeItemLookup() : nullptr)
{
}

void tqDrawView::PickClosestItemsTargetVisitor::VisitImage(const tqItemWeakPtr& handle, tqItemImage* image)
{
    const tqItemPtr item = handle.lock();
    if (!view || !lookup || !item || !image || !item->IsShown(0, view->m_showHidden))
        return;
    std::set<int> keys;
    const bzShapeSet* recorded = view->GetRecordedShapes(item, keys);
    if (recorded == nullptr)
        return;
    const bzShapeSet& shapes = *recorded;
    for (const int key : keys)
    {
        if (!shapes.TargetOutlineIntersectsRect(PickRectFor(*image, item, key, pickRect), key))
            continue;
        const int kind = item->GetKind();
        if (bestKind != -1 && kind > bestKind)
            continue;
        const wxRect bounds = shapes.GetTargetBounds(key);
        if (std::shared_ptr<tqItemTarget> target = image->CreateTarget(item, &bounds, key))
        {
            result.push_back(std::move(target));
            bestKind = kind;
        }
    }
}

const bzShapeSet* tqDrawView::GetRecordedShapes(const tqItemPtr& item, std::set<int>& keys) const
{
    const bzShapeSet* shapes = m_shapeCache.FindItemShapes(item);
    if (shapes != nullptr)
        shapes->GetTargets(keys);
    return shapes;
}

std::shared_ptr<tqItemTarget> tqDrawView::GetTargetAt(const wxPoint& point, int radius, int flags)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return nullptr;
    PickItemTargetVisitor visitor(this, wxRect(point.x - radius, point.y - radius, 2 * radius, 2 * radius), flags);
    doc->VisitItems(visitor, tqDoc::ReverseDrawOrder);
    return visitor.result;
}

std::vector<std::shared_ptr<tqItemTarget>> tqDrawView::GetTargetsAt(const wxPoint& point, int size)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return {};
    const wxRect rect(point.x - size / 2, point.y - size / 2, size, size);
    DeselectAllAndResetMode();
    PickClosestItemsTargetVisitor visitor(this, rect);
    doc->VisitItemsOrdered(visitor, true);
    return visitor.result;
}

void tqDrawView::SelectItemsInRect(int x, int y, int width, int height, int mode)
{
    tqZoom* zoom = GetZoom();
    const bool hasCentre = zoom != nullptr;
    const s_point centre =
        hasCentre ? zoom->DevicePixelToModel(wxPoint((2 * x + width - 1) / 2, (2 * y + height - 1) / 2)) : s_point(0, 0);
    std::vector<tqShapeCache::ItemTarget> found;
    const wxRect rect(x, y, width, height);
    if (mode == 1)
        m_shapeCache.GetTargetsInsideRect(found, rect);
    else
        m_shapeCache.GetTargetsTouchingRect(found, rect);
    for (const auto& [handle, target] : found)
        if (const tqItemPtr item = handle.lock())
        {
            item->SetSelected(true);
            if (hasCentre)
                item->SetSelectionPoint(centre);
        }
}
