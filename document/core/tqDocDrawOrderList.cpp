#include "document/core/tqDocDrawOrderList.h"

#include "document/items/tqItemVisitor.h"

#include <algorithm>
#include <vector>

namespace
{
// A walk goes along the list itself, which a paint walks several times
// over: a copy of a thousand strong references each time would cost more
// than the visits of most walks. The first change of a list during a visit
// first copies, for each walk of that list under way, its current entry and
// those it has still to visit, and the walk ends on that copy. Lists are
// walked on the thread that owns their document.
struct WalkState
{
    const tqDocDrawOrderList* list = nullptr;
    bool reverse = false;
    bool started = false;
    std::list<tqItemPtr>::iterator current;
    std::vector<tqItemPtr> rest;
    bool detached = false;
};

thread_local std::vector<WalkState*> walks;

void DetachWalks(const tqDocDrawOrderList* list, std::list<tqItemPtr>& entries)
{
    for (WalkState* walk : walks)
    {
        if (walk->list != list || walk->detached || !walk->started)
            continue;
        if (walk->reverse)
        {
            for (auto position = walk->current;; --position)
            {
                walk->rest.push_back(*position);
                if (position == entries.begin())
                    break;
            }
        }
        else
            walk->rest.assign(walk->current, entries.end());
        walk->detached = true;
    }
}

// Keeps the walk listed while it runs.
class WalkScope
{
public:
    explicit WalkScope(WalkState& state) : state(state) { walks.push_back(&state); }
    ~WalkScope() { walks.erase(std::find(walks.begin(), walks.end(), &state)); }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    WalkState& state;
};
} // namespace

tqDocDrawOrderList::~tqDocDrawOrderList() = default;

tqDocDrawOrderList& tqDocDrawOrderList::operator=(const tqDocDrawOrderList& other)
{
    DetachWalks(this, entries);
    if (this != &other)
    {
        Forget();
        entries = other.entries;
    }
    return *this;
}

void tqDocDrawOrderList::MakeIndex()
{
    numbers.clear();
    firsts.clear();
    uint64_t number = 0;
    for (Position position = entries.begin(); position != entries.end(); ++position)
    {
        number += NumberGap;
        numbers[&*position] = number;
        firsts.try_emplace(position->get(), position);
    }
    indexed = true;
}

void tqDocDrawOrderList::Forget()
{
    indexed = false;
    numbers.clear();
    firsts.clear();
}

void tqDocDrawOrderList::Index(Position inserted)
{
    if (!indexed)
        return;
    const uint64_t low = inserted == entries.begin() ? 0 : numbers.at(&*std::prev(inserted));
    const Position next = std::next(inserted);
    const uint64_t high = next == entries.end() ? low + 2 * NumberGap : numbers.at(&*next);
    if (high - low < 2)
    {
        // No number left between the neighbours: all are numbered afresh.
        MakeIndex();
        return;
    }
    const uint64_t number = low + (high - low) / 2;
    numbers[&*inserted] = number;
    const auto [first, added] = firsts.try_emplace(inserted->get(), inserted);
    if (!added && numbers.at(&*first->second) > number)
        first->second = inserted;
}

bool tqDocDrawOrderList::Append(const tqItemPtr& item)
{
    DetachWalks(this, entries);
    entries.push_back(item);
    Index(std::prev(entries.end()));
    return true;
}

bool tqDocDrawOrderList::InsertBefore(const tqItemPtr& item, const tqItemPtr& reference)
{
    DetachWalks(this, entries);
    if (!indexed)
        MakeIndex();
    const auto found = firsts.find(reference.get());
    if (found == firsts.end())
        return false;
    Index(entries.insert(found->second, item));
    return true;
}

bool tqDocDrawOrderList::InsertBeforeFirstOf(const tqItemPtr& item, const std::vector<tqItemPtr>& candidates)
{
    DetachWalks(this, entries);
    if (!indexed)
        MakeIndex();
    Position found = entries.end();
    uint64_t lowest = 0;
    for (const tqItemPtr& candidate : candidates)
        if (const auto first = firsts.find(candidate.get()); first != firsts.end())
            if (const uint64_t number = numbers.at(&*first->second); found == entries.end() || number < lowest)
            {
                found = first->second;
                lowest = number;
            }
    Index(entries.insert(found, item));
    return found != entries.end();
}

bool tqDocDrawOrderList::Remove(const tqItemPtr& item)
{
    DetachWalks(this, entries);
    if (!indexed || !item)
    {
        Forget();
        entries.remove(item);
        return true;
    }
    // The index stays: every entry of the item lies from its first one on,
    // and an undo takes away items near the top, so the rest of the list
    // is seldom long.
    const auto first = firsts.find(item.get());
    if (first == firsts.end())
        return true;
    for (Position position = first->second; position != entries.end();)
    {
        if (*position != item)
        {
            ++position;
            continue;
        }
        numbers.erase(&*position);
        position = entries.erase(position);
    }
    firsts.erase(first);
    return true;
}

void tqDocDrawOrderList::Clear()
{
    DetachWalks(this, entries);
    Forget();
    entries.clear();
}

void tqDocDrawOrderList::BringToFront(const tqItemPtr& item)
{
    DetachWalks(this, entries);
    Forget();
    Remove(item);
    entries.push_back(item);
}

void tqDocDrawOrderList::SendToBack(const tqItemPtr& item)
{
    DetachWalks(this, entries);
    Forget();
    Remove(item);
    entries.push_front(item);
}

tqDocDrawOrderList::Position tqDocDrawOrderList::Step(Position position, int steps)
{
    for (; steps > 0 && position != entries.end(); --steps)
        ++position;
    for (; steps < 0 && position != entries.begin(); ++steps)
        --position;
    return position;
}

void tqDocDrawOrderList::MoveBy(const tqItemPtr& item, int steps)
{
    DetachWalks(this, entries);
    Forget();
    Position position = entries.begin();
    while (position != entries.end())
    {
        if (*position != item)
        {
            ++position;
            continue;
        }
        const Position target = Step(entries.erase(position), steps);
        position = std::next(entries.insert(target, item));
    }
}

void tqDocDrawOrderList::Walk(tqItemVisitor& visitor, bool reverse)
{
    WalkState state;
    state.list = this;
    state.reverse = reverse;
    std::vector<tqItemPtr> lost;
    {
        const WalkScope scope(state);
        const auto visit = [&visitor, &lost](const tqItemPtr& item) {
            if (!item)
                return;
            if (item->HasLostParent())
                lost.push_back(item);
            else
                item->Accept(visitor, item);
        };
        if (!reverse)
        {
            for (Position position = entries.begin(); position != entries.end(); ++position)
            {
                state.current = position;
                state.started = true;
                visit(*position);
                if (state.detached)
                    break;
            }
        }
        else
        {
            for (Position position = entries.end(); position != entries.begin();)
            {
                state.current = --position;
                state.started = true;
                visit(*position);
                if (state.detached)
                    break;
            }
        }
        // The copy begins with the entry whose visit changed the list.
        for (size_t index = 1; index < state.rest.size(); ++index)
            visit(state.rest[index]);
    }
    for (const tqItemPtr& item : lost)
        Remove(item);
}

std::vector<tqItemPtr> tqDocDrawOrderList::CollectListed(const std::vector<tqItemWeakPtr>& items) const
{
    std::vector<tqItemPtr> wanted;
    for (const tqItemWeakPtr& item : items)
    {
        if (tqItemPtr alive = item.lock())
            wanted.push_back(std::move(alive));
    }
    std::vector<tqItemPtr> collected;
    for (const tqItemPtr& entry : entries)
    {
        const auto found = std::find(wanted.begin(), wanted.end(), entry);
        if (entry && found != wanted.end())
        {
            collected.push_back(entry);
            wanted.erase(found);
        }
    }
    return collected;
}

void tqDocDrawOrderList::Reorder(const tqItemPtr& item, int mode)
{
    switch (mode)
    {
    case BringToFrontMode:
        BringToFront(item);
        break;
    case BringForwardMode:
        MoveUp(item);
        break;
    case SendToBackMode:
        SendToBack(item);
        break;
    case SendBackwardMode:
        MoveDown(item);
        break;
    default:
        break;
    }
}

void tqDocDrawOrderList::ApplyOrder(const std::vector<tqItemWeakPtr>& items, int mode)
{
    DetachWalks(this, entries);
    std::vector<tqItemPtr> collected = CollectListed(items);
    // The item nearest the end it moves towards goes first, so that the
    // others keep their places relative to it.
    if (mode == BringForwardMode || mode == SendToBackMode)
        std::reverse(collected.begin(), collected.end());
    // Empty entries at both ends stop one-step moves at the top and bottom.
    Forget();
    entries.push_back(nullptr);
    entries.push_front(nullptr);
    for (const tqItemPtr& item : collected)
        Reorder(item, mode);
    Remove(nullptr);
}

void tqDocDrawOrderList::SortByRank(const RankMap& ranks)
{
    DetachWalks(this, entries);
    Forget();
    std::vector<Position> places;
    std::vector<std::pair<int32_t, tqItemPtr>> ranked;
    for (Position position = entries.begin(); position != entries.end(); ++position)
    {
        const auto found = ranks.find(*position);
        if (found == ranks.end())
            continue;
        places.push_back(position);
        ranked.emplace_back(found->second, *position);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t index = 0; index < places.size(); ++index)
        *places[index] = ranked[index].second;
}

void tqDocDrawOrderList::Arrange(const std::vector<tqItemPtr>& order)
{
    DetachWalks(this, entries);
    Forget();
    auto position = entries.begin();
    for (const tqItemPtr& item : order)
    {
        if (position == entries.end())
            break;
        *position++ = item;
    }
}
