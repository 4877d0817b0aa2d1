#include "render/context/tqShapeCache.h"

#include "render/context/RectGeometry.h"

#include <set>

void tqShapeCache::StoreItemShapes(const tqItemPtr& item, const bzShapeSet& shapes)
{
    if (!item)
        return;
    entries.try_emplace(item, Entry{item, shapes, shapes.GetBounds()});
}

void tqShapeCache::Validate(const std::vector<double>& now)
{
    if (!stale && now == basis)
        return;
    Clear();
    basis = now;
    stale = false;
}

void tqShapeCache::RemoveItem(const tqItemPtr& item)
{
    if (item)
        entries.erase(item);
}

const tqShapeCache::Entry* tqShapeCache::Find(const tqItemPtr& item) const
{
    if (!item)
        return nullptr;
    const auto found = entries.find(item);
    return found == entries.end() ? nullptr : &found->second;
}

bool tqShapeCache::GetItemShapes(const tqItemPtr& item, bzShapeSet& out) const
{
    const bzShapeSet* found = FindItemShapes(item);
    if (found == nullptr)
        return false;
    out = *found;
    return true;
}

const bzShapeSet* tqShapeCache::FindItemShapes(const tqItemPtr& item) const
{
    const Entry* entry = Find(item);
    return entry == nullptr ? nullptr : &entry->shapes;
}

const bzShapeSet* tqShapeCache::FindItemShapesNear(const tqItemPtr& item, const wxRect& rect,
                                                   int margin) const
{
    const Entry* entry = Find(item);
    if (entry == nullptr)
        return nullptr;
    wxRect widened = rect;
    widened.Inflate(margin, margin);
    // Bounds without area leave out shapes without area; such an entry is
    // never passed over.
    return entry->bounds.IsEmpty() || entry->bounds.Intersects(widened) ? &entry->shapes : nullptr;
}

void tqShapeCache::GetTargetsTouchingRect(std::vector<ItemTarget>& out, const wxRect& rect) const
{
    out.clear();
    for (const auto& [key, entry] : entries)
    {
        if (!entry.bounds.Intersects(rect))
            continue;
        std::set<int> targets;
        entry.shapes.GetTargetsInRect(targets, rect);
        for (int target : targets)
            out.emplace_back(entry.item, target);
    }
}

void tqShapeCache::GetTargetsInsideRect(std::vector<ItemTarget>& out, const wxRect& rect) const
{
    out.clear();
    for (const auto& [key, entry] : entries)
    {
        std::set<int> targets;
        entry.shapes.GetTargets(targets);
        for (int target : targets)
            if (RectContainsRect(rect, entry.shapes.GetTargetBounds(target)))
                out.emplace_back(entry.item, target);
    }
}
