#include "render/context/tqShapeCache.h"

#include "render/context/RectGeometry.h"

#include <set>

void tqShapeCache::StoreItemShapes(const tqItemPtr& item, const bzShapeSet& shapes)
{
    if (!item)
        return;
    entries.try_emplace(item, Entry{item, shapes, shapes.GetBounds()});
}

void tqShapeCache::RemoveItem(const tqItemPtr& item)
{
    if (item)
        entries.erase(item);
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
    if (!item)
        return nullptr;
    const auto found = entries.find(item);
    return found == entries.end() ? nullptr : &found->second.shapes;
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
