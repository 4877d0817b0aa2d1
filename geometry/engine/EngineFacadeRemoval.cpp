#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/ZRObjectCreationHandler.h"
#include "geometry/solver/edge.h"

// Removal, selection and the order of the objects list.

gobject* EngineFacade::LiveObject(const RefCountPtr& h) const
{
    // Compared by identity only: a handle from elsewhere is never treated
    // as a graph object.
    if (!engine.objects().holds(h.Get()))
        return nullptr;
    gobject* object = as_gobject(h);
    return object->is_live() ? object : nullptr;
}

bool EngineFacade::RemoveObject(const RefCountPtr& h, ZRObjectCreationHandler* handler, bool resolve, bool orphans)
{
    EndDragPhase();
    gobject* object = LiveObject(h);
    if (!object)
        return false;
    engine.delete_object(object, orphans);
    ResetAfterDeletion();
    PurgeDeletedObjects(handler);
    bindings_stale = true;
    if (resolve)
        ResolveConstraints(false);
    return true;
}

void EngineFacade::RemoveSelected(ZRObjectCreationHandler* handler, bool resolve)
{
    EndDragPhase();
    engine.delete_selected();
    ResetAfterDeletion();
    PurgeDeletedObjects(handler);
    bindings_stale = true;
    if (resolve)
        ResolveConstraints(false);
}

void EngineFacade::ResetAfterDeletion()
{
    // A figure of free points and segments keeps the state its plan left
    // it in: when the objects that go were the newest, the plan loses their
    // steps and the rest is as a new solve would leave it; any other
    // removal ends that plan, and the next update solves the whole figure,
    // resetting every object first.
    if (!engine.plan_may_shrink())
        engine.reset(false);
}

void EngineFacade::PurgeDeletedObjects(ZRObjectCreationHandler* handler)
{
    EndDragPhase();
    if (handler)
        for (gobject* object : engine.objects().all())
            if (object->is_deleted())
                handler->OnObjectDeleted(RefCountPtr(object));
    engine.purge_deleted();
}

bool EngineFacade::RemoveEdgesBetween(const RefCountPtr& owner, const RefCountPtr& other,
                                      ZRObjectCreationHandler* handler)
{
    gobject* first = LiveObject(owner);
    gobject* second = LiveObject(other);
    if (!first || !second)
        return false;
    ClearSelection();
    for (edge* incident : first->live_edges())
        if (incident->OtherEnd(first) == second)
            incident->set_status(gobject::SelectedStatus);
    RemoveSelected(handler, false);
    return true;
}

void EngineFacade::ClearSelection()
{
    EndDragPhase();
    for (gobject* object : engine.objects().live())
        object->clear_status(gobject::SelectedStatus);
}

bool EngineFacade::Select(const RefCountPtr& h)
{
    gobject* object = LiveObject(h);
    if (!object)
        return false;
    object->set_status(gobject::SelectedStatus);
    return true;
}

void EngineFacade::VisitObjects(const std::function<void(gobject&)>& visitor) const
{
    for (gobject* object : engine.objects().all())
        visitor(*object);
}

int32_t EngineFacade::IndexOfObject(const RefCountPtr& h) const
{
    return engine.objects().live_index_of(h.Get());
}

bool EngineFacade::MoveObjectToIndex(const RefCountPtr& h, int32_t index)
{
    gobject* object = LiveObject(h);
    if (!object)
        return false;
    EnsureExactValues();
    engine.move_object(object, index);
    return true;
}
