#include "geometry/solver/gob_list.h"

#include "geometry/solver/gobject.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

gob_list_handle::gob_list_handle(gobject* object) : held(object) {}

namespace
{
gob_list_handle* handle_of(void* element)
{
    return static_cast<gob_list_handle*>(element);
}
} // namespace

gob_list::~gob_list()
{
    clear_objects();
}

gobject* gob_list::object_of(void* element)
{
    return as_gobject(gob_list_handle::of(element));
}

void gob_list::note_added(gobject* object)
{
    ++revision;
    if (indexed)
        ++members[object];
}

void gob_list::note_removed(const gobject* object)
{
    ++revision;
    if (!indexed)
        return;
    const auto found = members.find(object);
    if (found != members.end() && --found->second <= 0)
        members.erase(found);
}

void gob_list::rebuild_members()
{
    ++revision;
    if (!indexed)
        return;
    members.clear();
    ZRListIterator walk(*this);
    for (void* element = walk.First(); element; element = walk.Next())
        ++members[object_of(element)];
}

void gob_list::prepend(gobject* object)
{
    if (!object)
        return;
    const bool kept = all_made && all_revision == revision;
    Prepend(new gob_list_handle(object));
    note_added(object);
    ++prepends;
    if (kept)
    {
        all_objects.insert(all_objects.begin(), object);
        all_revision = revision;
    }
}

void gob_list::append(gobject* object)
{
    if (!object)
        return;
    const bool kept = all_made && all_revision == revision;
    Append(new gob_list_handle(object));
    note_added(object);
    if (kept)
    {
        all_objects.push_back(object);
        all_revision = revision;
    }
}

std::vector<gobject*> gob_list::first_objects(int32_t count) const
{
    std::vector<gobject*> found;
    found.reserve(static_cast<size_t>(std::max(0, std::min(count, Count()))));
    ZRListIterator walk(*this);
    for (void* element = walk.First(); element && static_cast<int32_t>(found.size()) < count; element = walk.Next())
        found.push_back(object_of(element));
    return found;
}

bool gob_list::move_to(const gobject* object, int32_t position)
{
    void* held = nullptr;
    for (ZRListNode* node = HeadNode(); node != nullptr; node = node == TailNode() ? nullptr : node->next)
        if (object_of(node->element) == object)
        {
            held = node->element;
            break;
        }
    if (held == nullptr)
        return false;
    Remove(held);
    note_reordered();
    if (position <= 0 || Count() == 0)
    {
        ZRList::Prepend(held);
        return true;
    }
    ZRListNode* node = HeadNode();
    for (int32_t index = 1; index < position && node != TailNode(); ++index)
        node = node->next;
    InsertAfterInOrder(node, held);
    return true;
}

bool gob_list::reorder_live(const std::vector<gobject*>& order)
{
    // The handles stay; the live nodes take them in the new order.
    std::unordered_map<const gobject*, void*> handles;
    std::vector<ZRListNode*> places;
    for (ZRListNode* node = HeadNode(); node != nullptr; node = node == TailNode() ? nullptr : node->next)
        if (gobject* object = object_of(node->element); !object->is_deleted())
        {
            handles.emplace(object, node->element);
            places.push_back(node);
        }
    if (order.size() != places.size() || handles.size() != places.size())
        return false;
    std::vector<void*> taken;
    taken.reserve(order.size());
    for (const gobject* object : order)
    {
        const auto found = handles.find(object);
        if (found == handles.end() || found->second == nullptr)
            return false;
        taken.push_back(found->second);
        found->second = nullptr;
    }
    for (size_t i = 0; i < places.size(); ++i)
        places[i]->element = taken[i];
    note_reordered();
    return true;
}

bool gob_list::remove(gobject* object)
{
    ZRListIterator walk(*this);
    for (void* element = walk.First(); element; element = walk.Next())
        if (object_of(element) == object)
        {
            Remove(element);
            delete handle_of(element);
            note_removed(object);
            return true;
        }
    return false;
}

void gob_list::clear_objects()
{
    while (void* element = RemoveFirst())
        delete handle_of(element);
    members.clear();
    ++revision;
}

void gob_list::keep_first(int32_t count)
{
    RemoveLastUntil(count,
                    [this](void* element)
                    {
                        const gobject* object = object_of(element);
                        delete handle_of(element);
                        note_removed(object);
                    });
}

void gob_list::copy_from(const gob_list& other)
{
    const std::vector<gobject*> objects = other.all();
    std::vector<RefCountPtr> keep(objects.begin(), objects.end());
    clear_objects();
    for (gobject* object : objects)
        gob_list::append(object);
}

bool gob_list::pop_first(RefCountPtr& taken)
{
    void* element = RemoveFirst();
    if (!element)
        return false;
    taken = handle_of(element)->held;
    delete handle_of(element);
    note_removed(as_gobject(taken));
    return true;
}

void gob_list::swap_objects(gob_list& other)
{
    SwapElements(other);
    rebuild_members();
    other.rebuild_members();
}

gobject* gob_list::first_object() const
{
    void* element = Front();
    return element ? object_of(element) : nullptr;
}

int32_t gob_list::index_of(const gobject* object) const
{
    int32_t position = 0;
    ZRListIterator walk(*this);
    for (void* element = walk.First(); element; element = walk.Next(), ++position)
        if (object_of(element) == object)
            return position;
    return -1;
}

bool gob_list::holds(const RefCountObject* object) const
{
    if (object == nullptr)
        return false;
    if (indexed)
        return members.count(object) != 0;
    ZRListIterator walk(*this);
    for (void* element = walk.First(); element; element = walk.Next())
        if (static_cast<const RefCountObject*>(object_of(element)) == object)
            return true;
    return false;
}

int32_t gob_list::live_index_of(const RefCountObject* object) const
{
    if (object == nullptr)
        return -1;
    if (!indexed)
    {
        int32_t position = 0;
        ZRListIterator walk(*this);
        for (void* element = walk.First(); element; element = walk.Next())
            if (const gobject* listed = object_of(element); listed->is_live())
            {
                if (static_cast<const RefCountObject*>(listed) == object)
                    return position;
                ++position;
            }
        return -1;
    }
    const uint64_t liveness = gobject::liveness_changes();
    if (!positions_made || positions_revision != revision || positions_liveness != liveness)
    {
        live_positions.clear();
        int32_t position = 0;
        ZRListIterator walk(*this);
        for (void* element = walk.First(); element; element = walk.Next())
            if (const gobject* listed = object_of(element); listed->is_live())
                live_positions.try_emplace(listed, position++);
        positions_made = true;
        positions_revision = revision;
        positions_liveness = liveness;
    }
    // The table holds listed objects only, so it answers for the others too.
    const auto found = live_positions.find(object);
    return found == live_positions.end() ? -1 : found->second;
}

std::vector<gobject*> gob_list::all() const
{
    if (indexed && all_made && all_revision == revision)
        return all_objects;
    std::vector<gobject*> objects;
    objects.reserve(static_cast<size_t>(Count()));
    ZRListIterator walk(*this);
    for (void* element = walk.First(); element; element = walk.Next())
        objects.push_back(object_of(element));
    if (indexed)
    {
        all_objects = objects;
        all_made = true;
        all_revision = revision;
    }
    return objects;
}

std::vector<gobject*> gob_list::live() const
{
    // One walk into one vector: the resolve of a drag asks for the live
    // objects and edges many times over.
    const uint64_t liveness = gobject::liveness_changes();
    if (indexed && live_made && live_liveness == liveness)
    {
        if (live_revision == revision)
            return live_objects;
        if (revision - prepends == live_revision - live_prepends)
        {
            std::vector<gobject*> fresh;
            for (gobject* object : first_objects(static_cast<int32_t>(prepends - live_prepends)))
                if (object->is_live())
                    fresh.push_back(object);
            live_objects.insert(live_objects.begin(), fresh.begin(), fresh.end());
            live_revision = revision;
            live_prepends = prepends;
            return live_objects;
        }
    }
    std::vector<gobject*> objects;
    objects.reserve(static_cast<size_t>(Count()));
    ZRListIterator walk(*this);
    for (void* element = walk.First(); element; element = walk.Next())
        if (gobject* object = object_of(element); object->is_live())
            objects.push_back(object);
    if (indexed)
    {
        live_objects = objects;
        live_made = true;
        live_revision = revision;
        live_prepends = prepends;
        live_liveness = liveness;
    }
    return objects;
}

void sorted_by_ce_type_gob_list::make_runs()
{
    run_ends.clear();
    runs_ascending = true;
    int32_t last = 0;
    for (ZRListNode* node = HeadNode(); node != nullptr; node = node == TailNode() ? nullptr : node->next)
    {
        const int32_t ce = object_of(node->element)->ce_type();
        if (!run_ends.empty() && ce < last)
        {
            runs_ascending = false;
            run_ends.clear();
            break;
        }
        run_ends[ce] = node;
        last = ce;
    }
    keep_runs();
}

void sorted_by_ce_type_gob_list::append(gobject* object)
{
    if (!object)
        return;
    if (!runs_current())
        make_runs();
    const int32_t ce = object->ce_type();
    if (runs_ascending)
    {
        // The first object of a type at least this one's follows the run
        // of the greatest type below it, or is the head.
        const auto above = run_ends.lower_bound(ce);
        ZRListNode* added = nullptr;
        if (above == run_ends.begin())
        {
            Prepend(new gob_list_handle(object));
            added = HeadNode();
        }
        else
        {
            ZRListNode* below = std::prev(above)->second;
            InsertAfterInOrder(below, new gob_list_handle(object));
            added = below->next;
        }
        note_added(object);
        run_ends.try_emplace(ce, added);
        keep_runs();
        return;
    }
    ZRListNode* previous = nullptr;
    ZRListNode* node = HeadNode();
    for (int32_t i = 0; i < Count(); ++i, previous = node, node = node->next)
        if (object_of(node->element)->ce_type() >= ce)
        {
            if (previous)
                InsertAfterInOrder(previous, new gob_list_handle(object));
            else
                Prepend(new gob_list_handle(object));
            note_added(object);
            return;
        }
    Append(new gob_list_handle(object));
    note_added(object);
}

void sorted_by_ce_type_gob_list::prepend(gobject* object)
{
    if (!object)
        return;
    const bool kept = runs_current() && runs_ascending;
    ZRListNode* head = HeadNode();
    const int32_t ce = object->ce_type();
    const bool ascending = head == nullptr || ce <= object_of(head->element)->ce_type();
    gob_list::prepend(object);
    // A prepended object of a greater type than the head's breaks the
    // order; the runs then go stale with the change.
    if (!kept || !ascending)
        return;
    run_ends.try_emplace(ce, HeadNode());
    keep_runs();
}

bool sorted_by_ce_type_gob_list::pop_first(RefCountPtr& taken)
{
    const bool kept = runs_current() && runs_ascending;
    if (kept)
        if (ZRListNode* head = HeadNode())
        {
            const auto run = run_ends.find(object_of(head->element)->ce_type());
            if (run != run_ends.end() && run->second == head)
                run_ends.erase(run);
        }
    const bool popped = gob_list::pop_first(taken);
    if (kept)
        keep_runs();
    return popped;
}
