#include "render/context/tqShapeCache.h"

#include "render/context/RectGeometry.h"
#include "render/context/bzShapeSquares.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace
{
// The side of the grid's cells in pixels: a pick's rectangle, a few pixels
// wide, meets one to four of them.
constexpr int CellSide = 64;
// An entry over more cells than this (a line across the whole window, a
// circle far larger than it) is tested on its own at every pick.
constexpr int64_t MostCellsFiled = 256;
// How many sets of squares an entry keeps: a changed area's paint asks
// about an item with its edges' reach and its highlight's, a pick with the
// widest highlight's.
constexpr size_t MostSquaresKept = 3;

// The cell of the pixel along one axis, rounded down for negative pixels too.
int CellOf(int pixel)
{
    return bzShapeSquares::SquareOf(pixel, CellSide);
}

uint64_t CellKey(int column, int row)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(column)) << 32) | static_cast<uint32_t>(row);
}

// The columns and rows of cells the rectangle's pixels lie in.
struct CellSpan
{
    explicit CellSpan(const wxRect& rect)
        : left(CellOf(rect.x)), top(CellOf(rect.y)), right(CellOf(rect.GetRight())), bottom(CellOf(rect.GetBottom()))
    {
    }
    int64_t Count() const { return (int64_t(right) - left + 1) * (int64_t(bottom) - top + 1); }

    int left;
    int top;
    int right;
    int bottom;
};
} // namespace

void tqShapeCache::StoreItemShapes(const tqItemPtr& item, const bzShapeSet& shapes)
{
    if (!item)
        return;
    const auto [stored, made] = entries.try_emplace(item, Entry{item, shapes, shapes.GetBounds(), item.get(), {}, {}});
    if (!made)
        return;
    if (const auto removed = removedPlaces.find(item); ordered && removed != removedPlaces.end())
    {
        stored->second.places = std::move(removed->second);
        removedPlaces.erase(removed);
    }
    else
        LoseDrawOrder();
    if (grid.valid)
        File(stored->second);
}

std::optional<size_t> tqShapeCache::FirstPlaceOf(const std::vector<tqItemPtr>& items) const
{
    if (!ordered)
        return std::nullopt;
    std::optional<size_t> first;
    for (const tqItemPtr& item : items)
    {
        const Entry* entry = Find(item);
        if (entry == nullptr || entry->places.empty())
            return std::nullopt;
        const size_t lowest = static_cast<size_t>(*std::min_element(entry->places.begin(), entry->places.end()));
        first = first ? std::min(*first, lowest) : lowest;
    }
    return first;
}

void tqShapeCache::SetDrawOrder(const std::vector<tqItemWeakPtr>& visits)
{
    removedPlaces.clear();
    for (auto& [key, entry] : entries)
        entry.places.clear();
    for (size_t place = 0; place < visits.size(); ++place)
        if (const auto found = entries.find(visits[place]); found != entries.end())
            found->second.places.push_back(static_cast<int>(place));
    ordered = true;
    ++orderVersion;
}

void tqShapeCache::Validate(const std::vector<double>& now, const wxRect& nowVisible)
{
    if (!stale && now == basis)
    {
        if (nowVisible == visible)
            return;
        if (!nowVisible.IsEmpty() && visible.Contains(nowVisible))
        {
            KeepInside(nowVisible);
            visible = nowVisible;
            return;
        }
    }
    Clear();
    basis = now;
    visible = nowVisible;
    stale = false;
}

void tqShapeCache::KeepInside(const wxRect& inside)
{
    for (auto entry = entries.begin(); entry != entries.end();)
    {
        std::set<int> targets;
        entry->second.shapes.GetTargets(targets);
        wxRect reach = entry->second.bounds;
        reach.Inflate(1, 1);
        if (targets.empty() || (!entry->second.bounds.IsEmpty() && inside.Contains(reach)))
            ++entry;
        else
            entry = entries.erase(entry);
    }
    grid.valid = false;
    complete = false;
    LoseDrawOrder();
}

void tqShapeCache::RemoveItem(const tqItemPtr& item)
{
    const auto found = item ? entries.find(item) : entries.end();
    if (found == entries.end())
        return;
    if (grid.valid)
        Unfile(found->second);
    if (ordered)
        removedPlaces[item] = std::move(found->second.places);
    entries.erase(found);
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

bzShapeSquares* tqShapeCache::FindItemSquares(const tqItemPtr& item, int side, int reach,
                                              const wxRect& window) const
{
    const Entry* entry = Find(item);
    if (entry == nullptr)
        return nullptr;
    for (Entry::KeptSquares& kept : entry->squares)
        if (kept.side == side && kept.reach == reach && kept.window == window)
            return &kept.squares;
    if (entry->squares.size() >= MostSquaresKept)
        entry->squares.erase(entry->squares.begin());
    bzShapeSquares squares(side, reach, window);
    entry->shapes.MarkSquares(squares);
    entry->squares.push_back(Entry::KeptSquares{side, reach, window, std::move(squares)});
    return &entry->squares.back().squares;
}

void tqShapeCache::BuildGrid() const
{
    grid.cells.clear();
    grid.apart.clear();
    for (const auto& [key, entry] : entries)
        File(entry);
    grid.valid = true;
}

void tqShapeCache::File(const Entry& entry) const
{
    const CellSpan span(entry.bounds);
    if (entry.bounds.IsEmpty() || span.Count() > MostCellsFiled)
    {
        grid.apart.push_back(&entry);
        return;
    }
    for (int column = span.left; column <= span.right; ++column)
        for (int row = span.top; row <= span.bottom; ++row)
            grid.cells[CellKey(column, row)].push_back(&entry);
}

void tqShapeCache::Unfile(const Entry& entry) const
{
    const CellSpan span(entry.bounds);
    if (entry.bounds.IsEmpty() || span.Count() > MostCellsFiled)
    {
        std::erase(grid.apart, &entry);
        return;
    }
    for (int column = span.left; column <= span.right; ++column)
        for (int row = span.top; row <= span.bottom; ++row)
            if (const auto cell = grid.cells.find(CellKey(column, row)); cell != grid.cells.end())
            {
                std::erase(cell->second, &entry);
                if (cell->second.empty())
                    grid.cells.erase(cell);
            }
}

template <typename Take>
void tqShapeCache::ForEntriesNear(const wxRect& widened, Take take) const
{
    const CellSpan span(widened);
    if (widened.IsEmpty() || span.Count() > MostCellsFiled)
    {
        for (const auto& [key, entry] : entries)
            take(entry);
        return;
    }
    if (!grid.valid)
        BuildGrid();
    for (const Entry* entry : grid.apart)
        take(*entry);
    for (int column = span.left; column <= span.right; ++column)
        for (int row = span.top; row <= span.bottom; ++row)
            if (const auto cell = grid.cells.find(CellKey(column, row)); cell != grid.cells.end())
                for (const Entry* entry : cell->second)
                    take(*entry);
}

std::vector<const tqItem*> tqShapeCache::ItemsNear(const wxRect& rect, int margin) const
{
    wxRect widened = rect;
    widened.Inflate(margin, margin);
    // The same test as FindItemShapesNear; the cells only spare the entries
    // that share none with the rectangle, whose bounds cannot meet it.
    std::vector<const tqItem*> nearby;
    ForEntriesNear(widened, [&](const Entry& entry) {
        if (entry.bounds.IsEmpty() || entry.bounds.Intersects(widened))
            nearby.push_back(entry.address);
    });
    std::sort(nearby.begin(), nearby.end(), std::less<const tqItem*>());
    nearby.erase(std::unique(nearby.begin(), nearby.end()), nearby.end());
    return nearby;
}

std::vector<tqItemWeakPtr> tqShapeCache::VisitsNear(const wxRect& rect, int margin, bool topFirst,
                                                    size_t first) const
{
    if (!ordered)
        return {};
    wxRect widened = rect;
    widened.Inflate(margin, margin);
    std::vector<std::pair<int, const Entry*>> visits;
    // An item that drew nothing when it recorded (it lay outside what is
    // drawn: much of a large figure does) draws nothing near the rectangle.
    ForEntriesNear(widened, [&](const Entry& entry) {
        if ((entry.bounds.IsEmpty() && !entry.shapes.DrewNothing()) || entry.bounds.Intersects(widened))
            for (const int place : entry.places)
                if (static_cast<size_t>(place) >= first)
                    visits.emplace_back(place, &entry);
    });
    // An entry filed in several cells comes once per cell: the places
    // repeat, and each place is one visit.
    std::sort(visits.begin(), visits.end());
    visits.erase(std::unique(visits.begin(), visits.end()), visits.end());
    if (topFirst)
        std::reverse(visits.begin(), visits.end());
    std::vector<tqItemWeakPtr> items;
    items.reserve(visits.size());
    for (const auto& [place, entry] : visits)
        items.push_back(entry->item);
    return items;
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
