#include "document/core/tqDocItemRemover.h"

#include "document/core/tqDocItemSet.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLabel.h"
#include "document/managers/tqItemManager.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/ZRObjectCreationHandler.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/solver/gobject.h"

#include <vector>
#include <wx/intl.h>

tqDocItemRemover::tqDocItemRemover(tqDoc* document)
    : undo(std::make_shared<tqDocUndo>(document, wxGetTranslation("Remove Items"))), batch(document),
      document(document)
{
}

tqDocItemRemover::~tqDocItemRemover()
{
    if (document == nullptr || !changed)
        return;
    document->Modify(true);
    document->SelectionChanged();
    if (undo)
        undo->unchanged = false;
}

void tqDocItemRemover::RemoveItem(const tqItemWeakPtr& item, bool keepInSet, bool orphans)
{
    if (document == nullptr)
        return;
    EngineFacade* engine = document->GetEngine();
    const tqItemPtr held = item.lock();
    if (engine == nullptr || !held)
        return;
    if (const RefCountPtr engineObject = held->GetEngineObject())
    {
        // The engine reports each object it takes, this one first, back
        // through the document to OnObjectRemoved.
        if (!engine->RemoveObject(engineObject, engine->ObjectCreationHandler(), false, orphans))
            RemoveMechanicsObject(engineObject);
        if (!keepInSet)
            RemoveFromItemSet(item);
    }
    else
        RemoveFromItemSet(item);
    changed = true;
}

void tqDocItemRemover::OnObjectRemoved(const RefCountPtr& engineObject)
{
    if (document == nullptr || document->GetItemSet() == nullptr)
        return;
    // The mechanics objects acting on a graph object go with it, each
    // reported back here. A figure without mechanics has no solver and is
    // given none: a new solver would bind its time variable into the
    // document's variables.
    gobject* object = gobject_ptr_object(engineObject);
    if (object != nullptr && dynamic_cast<MechanicsObject*>(object) == nullptr &&
        document->GetEngine() != nullptr && document->GetEngine()->HasMechanicsSolver())
        document->GetMechanicsSolver().OnObjectRemoved(object,
                                                       document->GetEngine()->ObjectCreationHandler());
    const tqItemWeakPtr item = document->FindItemForGObject(engineObject, false);
    if (item.expired())
        return;
    // Every label of the item goes with it: one that stayed would have lost
    // its parent, and only a walk of the whole figure would drop it.
    const std::vector<tqItemPtr> labels = document->FindLabelsForPoint(item);
    document->RequestSymbolicRefresh();
    for (tqItemManager* manager : document->GetItemManagers())
        if (manager != nullptr)
            manager->OnItemRemoved(*document, item);
    RemoveFromItemSet(item);
    for (const tqItemPtr& label : labels)
        RemoveFromItemSet(label);
    changed = true;
}

void tqDocItemRemover::PurgeDeletedObjects()
{
    EngineFacade* engine = document->GetEngine();
    engine->EnsureExactValues();
    engine->Engine().restore_graph();
    std::vector<RefCountPtr> deleted;
    engine->VisitObjects(
        [&deleted](gobject& object)
        {
            if (object.is_deleted())
                deleted.emplace_back(&object);
        });
    if (ZRObjectCreationHandler* handler = engine->ObjectCreationHandler())
        for (const RefCountPtr& object : deleted)
            handler->OnObjectDeleted(object);
    engine->Engine().purge_deleted();
}

void tqDocItemRemover::RemoveMechanicsObject(const RefCountPtr& engineObject)
{
    auto* mechanics = dynamic_cast<MechanicsObject*>(gobject_ptr_object(engineObject));
    if (mechanics == nullptr)
        return;
    MechanicsSolver& solver = document->GetMechanicsSolver();
    mechanics->set_flag(gobject::DeleteMark);
    solver.RemoveMarked(document->GetEngine()->ObjectCreationHandler());
    solver.MarkChanged();
    // An object the solver did not list goes with its item all the same.
    OnObjectRemoved(engineObject);
}

void tqDocItemRemover::RemoveSelection()
{
    if (document == nullptr)
        return;
    if (document->GetEngine() != nullptr)
        PurgeDeletedObjects();
    for (const tqItemWeakPtr& entry : document->GetSelectedItems())
    {
        const tqItemPtr item = entry.lock();
        if (!item)
            continue;
        if (dynamic_cast<tqLabel*>(item.get()) != nullptr)
        {
            // Labels are hidden, never removed on their own.
            document->SetItemHidden(entry, true);
            changed = true;
        }
        else
            RemoveItem(entry, true);
    }
}

void tqDocItemRemover::RemoveFromItemSet(const tqItemWeakPtr& item)
{
    tqDoc::ItemSet* items = document != nullptr ? document->GetItemSet() : nullptr;
    if (const tqItemPtr held = item.lock(); held && items != nullptr)
        items->Remove(held);
}
