#include "document/undo/tqDocAddedItems.h"

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemRemover.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocRecalcSuspension.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/solver/gobject.h"

#include <map>
#include <utility>

std::wstring AddedItemEngineName(const tqItemPtr& item)
{
    const auto* object = item ? dynamic_cast<const gobject*>(item->GetEngineObject().Get()) : nullptr;
    return object != nullptr ? object->name().Text() : std::wstring();
}

namespace
{

// The document's items by the names of their engine objects. Only the ends
// of segments are looked up, and points' names are unique.
std::map<std::wstring, tqItemPtr> ItemsByName(tqDoc& document)
{
    class Collect : public tqItemVisitor
    {
    public:
        void VisitItem(tqItem&, const tqItemWeakPtr& self) override
        {
            const tqItemPtr item = self.lock();
            const std::wstring name = AddedItemEngineName(item);
            if (!name.empty())
                found.emplace(name, item);
        }
        std::map<std::wstring, tqItemPtr> found;
    } collect;
    document.VisitItems(collect, tqDoc::PriorityOrder);
    return std::move(collect.found);
}
} // namespace

tqDocAddedItemsCommand::tqDocAddedItemsCommand(tqDoc* document, const wxString& label,
                                               std::vector<tqDocAddedItem> added)
    : tqDocXmlCommand(document, label), added(std::move(added))
{
}

bool tqDocAddedItemsCommand::Do()
{
    tqDoc* const target = GetDocument();
    if (target == nullptr || target->GetItemSet() == nullptr || added.empty())
        return false;
    bool done = true;
    {
        // The replay itself is no step of the history. The figure is
        // solved once, after it, as after a snapshot read back.
        tqDocUndo replay(target, "dummy");
        tqDocRecalcSuspension suspension(target);
        tqDocUpdateBatch batch(target);
        std::map<std::wstring, tqItemPtr> named;
        bool namesKnown = false;
        for (tqDocAddedItem& entry : added)
        {
            const size_t before = target->GetItemSet()->Size();
            std::vector<tqItemPtr> made;
            if (entry.kind == tqDocAddedItem::Kind::FreePoint)
            {
                // A tolerance of 0 adds the point without looking for one
                // there, as the step did.
                if (const tqItemPtr point = target->AddPoint(entry.position, ZRReal(0)).lock())
                {
                    made.push_back(point);
                    if (const tqItemPtr label = target->FindLabelForPoint(point).lock())
                        made.push_back(label);
                    if (namesKnown)
                        named.emplace(AddedItemEngineName(point), point);
                }
            }
            else
            {
                if (!namesKnown)
                {
                    named = ItemsByName(*target);
                    namesKnown = true;
                }
                const auto first = named.find(entry.first);
                const auto second = named.find(entry.second);
                if (first != named.end() && second != named.end())
                    if (const tqItemPtr segment = target->AddLineSegment(first->second, second->second).lock())
                        made.push_back(segment);
            }
            if (made.size() != entry.items.size() || target->GetItemSet()->Size() != before + made.size() ||
                AddedItemEngineName(made.front()) != entry.name)
            {
                done = false;
                break;
            }
            for (size_t i = 0; i < made.size(); ++i)
            {
                made[i]->SetDisplayProperties(entry.properties[i]);
                auto* attached = dynamic_cast<tqAttachedItem*>(made[i].get());
                if (attached != nullptr && attached->GetBehavior() && entry.placements[i])
                    attached->GetBehavior()->CopyFrom(entry.placements[i]);
                entry.items[i] = made[i];
            }
        }
    }
    target->RecalculateIfIdle(false);
    target->UpdateAllViews();
    return done;
}

bool tqDocAddedItemsCommand::Undo()
{
    tqDoc* const target = GetDocument();
    if (target == nullptr || target->GetItemSet() == nullptr || added.empty())
        return false;
    // Every item must still be the one the step (or its last replay) added:
    // a document read back since holds other items.
    std::vector<tqItemWeakPtr> removed;
    size_t count = 0;
    for (const tqDocAddedItem& entry : added)
        for (const tqItemWeakPtr& weak : entry.items)
        {
            const tqItemPtr item = weak.lock();
            if (!item || target->GetItemSet()->FindShared(*item) != item)
                return false;
            removed.push_back(weak);
            ++count;
        }
    const size_t expected = target->GetItemSet()->Size() - count;
    {
        // Solved once, after the removal (see Do).
        tqDocUndo removal(target, "dummy");
        tqDocRecalcSuspension suspension(target);
        std::shared_ptr<tqDocItemRemover> remover = target->GetItemRemover();
        target->NotifyManagersBeforeRemoval(removed, remover->GetUndo());
        // Latest first; a point's label goes with its point. The ends of a
        // segment were there before the segment and stay: the engine's rule
        // that a removal takes the objects it leaves without a use does not
        // apply.
        for (auto entry = added.rbegin(); entry != added.rend(); ++entry)
            if (!entry->items.empty())
                remover->RemoveItem(entry->items.front(), false, false);
        target->NotifyManagersAfterRemoval();
        // Its batch closes here, still suspended.
        remover.reset();
    }
    target->RecalculateIfIdle(false);
    target->UpdateAllViews();
    return target->GetItemSet()->Size() == expected;
}
