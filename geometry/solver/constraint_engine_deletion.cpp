#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/engine_listeners.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// Deletion runs three rounds of three passes: the delete mark spreads to
// everything that depends on a marked object; surviving edges keep the
// objects they need; what is left without a use is deleted with the rest.
// Disabled objects take part: they are still part of the figure, so they
// follow what they depend on and keep what they need.

namespace
{
constexpr int DeletionRounds = 3;
constexpr uint16_t DeletionMarks = gobject::DeleteMark | gobject::OrphanMark;

std::vector<gobject*> not_deleted(const gob_list& objects)
{
    std::vector<gobject*> kept;
    for (gobject* object : objects.all())
        if (!object->is_deleted())
            kept.push_back(object);
    return kept;
}
} // namespace

void constraint_engine::clear_deletion_marks()
{
    for (gobject* object : object_list.all())
        object->clear_flag(DeletionMarks);
}

void constraint_engine::run_deletion_protocol(bool orphans)
{
    for (int round = 0; round < DeletionRounds; ++round)
    {
        const std::vector<gobject*> objects = not_deleted(object_list);
        bool spread = true;
        while (spread)
        {
            spread = false;
            for (gobject* object : objects)
            {
                spread = object->propagate_delete_mark() || spread;
                spread = object->propagate_delete_mark_from_edges() || spread;
            }
        }
        for (gobject* object : objects)
            object->release_orphans();
        for (gobject* object : objects)
        {
            if (orphans && object->has_flag(gobject::OrphanMark))
                object->set_flag(gobject::DeleteMark);
            if (object->has_flag(gobject::DeleteMark))
                object->set_state(gobject::DeletedState);
        }
    }
}

gobject* constraint_engine::delete_object(gobject* object, bool orphans)
{
    clear_deletion_marks();
    object->set_flag(gobject::DeleteMark);
    run_deletion_protocol(orphans);
    set_dirty();
    for (gobject* candidate : object_list.all())
    {
        const int32_t kind = candidate->kind_code();
        if ((kind == graph_kind::gcongruence3 || kind == graph_kind::gcongruence4)
            && candidate->has_flag(gobject::DeleteMark))
            return candidate;
    }
    return nullptr;
}

bool constraint_engine::delete_selected()
{
    clear_deletion_marks();
    bool tagged = false;
    for (gobject* object : object_list.live())
        if (object->is_selected())
        {
            object->set_flag(gobject::DeleteMark);
            tagged = true;
        }
    run_deletion_protocol();
    set_dirty();
    return tagged;
}

bool constraint_engine::purge_deleted()
{
    // Edges go first: an edge leaving its endpoints must find them alive.
    // One walk finds both kinds, in list order: letting an edge go changes
    // no other object's state, so the vertices deleted before the edges go
    // are those deleted after.
    std::vector<gobject*> edges;
    std::vector<gobject*> vertices;
    object_list.visit_all(
        [&edges, &vertices](gobject* object)
        {
            if (object->is_deleted())
                (object->is_edge() ? edges : vertices).push_back(object);
        });
    bool removed = false;
    std::unordered_set<std::wstring> freed;
    for (const std::vector<gobject*>* going : {&edges, &vertices})
        for (gobject* object : *going)
        {
            if (deletion)
                deletion->object_deleted(object->name());
            object->on_removed();
            // The list's handle may be the object's last.
            std::wstring name = object->name_text();
            if (remove_from_list(object))
                freed.insert(std::move(name));
            removed = true;
        }
    // A name the purged objects held may be held by a survivor as well.
    list_freed_names(freed);
    return removed;
}
