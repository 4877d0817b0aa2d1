#include "document/managers/tqMultiConstraintManagers.h"

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemRemover.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqMultiConstraint.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/ZRObjectCreationHandler.h"

#include <algorithm>

namespace
{
// Engine removals of the managers report to nobody.
class IgnoreNotifications : public ZRObjectCreationHandler
{
public:
    void OnObjectDeleted(const RefCountPtr&) override {}
    void OnObjectCreated(const RefCountPtr&, const RefCountPtr&) override {}
};

// Gathers the groups of one class in walk order.
template <class Group> class GetGroupsVisitor : public tqItemVisitor
{
public:
    void Visit(Group&, const tqItemWeakPtr& self) override { groups.push_back(self); }
    std::vector<tqItemWeakPtr> groups;
};

using GetCongruenceConstraintsVisitor = GetGroupsVisitor<tqCongruenceConstraint>;
using GetParallelConstraintsVisitor = GetGroupsVisitor<tqParallelConstraint>;

// The group takes the chain and the items of its objects as its parents.
void GiveChain(tqDoc& document, tqMultiConstraintBase& group, const std::vector<RefCountPtr>& chain)
{
    group.SetElements(chain);
    if (const std::shared_ptr<tqItem::ItemLookup> lookup = document.MakeItemLookup())
        group.FindMemberItems(*lookup);
}

bool Contains(const std::vector<RefCountPtr>& objects, const RefCountPtr& object)
{
    return std::any_of(objects.begin(), objects.end(),
                       [&object](const RefCountPtr& entry) { return entry.Get() == object.Get(); });
}
} // namespace

tqMultiConstraintManager::~tqMultiConstraintManager()
{
    pending.clear();
}

std::vector<std::shared_ptr<tqMultiConstraintBase>>
tqMultiConstraintManager::CollectGroups(tqDoc& document) const
{
    const std::vector<tqItemWeakPtr> found = GatherGroups(document);
    std::vector<std::shared_ptr<tqMultiConstraintBase>> groups;
    for (const tqItemWeakPtr& entry : found)
        if (auto group = std::dynamic_pointer_cast<tqMultiConstraintBase>(entry.lock()))
            groups.push_back(group);
    return groups;
}

void tqMultiConstraintManager::RemoveElements(tqDoc& document, const tqMultiConstraintBase& group)
{
    IgnoreNotifications ignore;
    EngineFacade* engine = document.GetEngine();
    for (const RefCountPtr& element : group.Elements())
        if (element)
            engine->RemoveObject(element, &ignore, true);
}

void tqMultiConstraintManager::Rebuild(tqDoc& document, tqMultiConstraintBase& group,
                                       const std::vector<RefCountPtr>& objects)
{
    RemoveElements(document, group);
    std::vector<RefCountPtr> chain;
    for (size_t i = 1; i < objects.size(); ++i)
        if (RefCountPtr element = MakeElement(document, objects[i - 1], objects[i]))
            chain.push_back(element);
    GiveChain(document, group, chain);
    document.RequestSymbolicRefresh();
}

void tqMultiConstraintManager::AddObjectToGroup(tqDoc& document, tqMultiConstraintBase& group,
                                                const RefCountPtr& object)
{
    std::vector<RefCountPtr> objects;
    group.CollectObjects(objects, false);
    if (objects.empty())
        return;
    // The chain over the objects with the new one last is the old chain and
    // one more pair.
    const RefCountPtr element = MakeElement(document, objects.back(), object);
    if (!element)
        return;
    std::vector<RefCountPtr> chain = group.Elements();
    chain.push_back(element);
    GiveChain(document, group, chain);
}

std::shared_ptr<tqMultiConstraintBase>
tqMultiConstraintManager::MergeGroups(tqDoc& document, const std::shared_ptr<tqMultiConstraintBase>& a,
                                      const std::shared_ptr<tqMultiConstraintBase>& b)
{
    std::vector<RefCountPtr> first;
    std::vector<RefCountPtr> second;
    a->CollectObjects(first, false);
    b->CollectObjects(second, false);
    if (first.empty() || second.empty())
        return nullptr;
    // The chain over a's objects and then b's is a's chain, the pair that
    // joins them and b's chain.
    const RefCountPtr link = MakeElement(document, first.back(), second.front());
    if (!link)
        return nullptr;
    std::vector<RefCountPtr> chain = a->Elements();
    chain.push_back(link);
    chain.insert(chain.end(), b->Elements().begin(), b->Elements().end());
    const bool keepFirst = a->GetGroupNumber() < b->GetGroupNumber();
    const std::shared_ptr<tqMultiConstraintBase> survivor = keepFirst ? a : b;
    const std::shared_ptr<tqMultiConstraintBase> absorbed = keepFirst ? b : a;
    GiveChain(document, *survivor, chain);
    // The absorbed item goes without its chain, which the survivor holds.
    GiveChain(document, *absorbed, {});
    if (const std::shared_ptr<tqDocItemRemover> remover = document.GetItemRemover())
        remover->RemoveItem(absorbed, false);
    Renumber(document);
    return survivor;
}

void tqMultiConstraintManager::Renumber(tqDoc& document)
{
    std::vector<std::shared_ptr<tqMultiConstraintBase>> groups = CollectGroups(document);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& x, const auto& y) { return x->GetGroupNumber() < y->GetGroupNumber(); });
    nextGroupNumber = 1;
    for (const auto& group : groups)
        group->SetGroupNumber(nextGroupNumber++);
}

tqItemPtr tqMultiConstraintManager::AddPair(tqDoc& document, const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                            bool renumber)
{
    const tqItemPtr first = a.lock();
    const tqItemPtr second = b.lock();
    if (!first || !second)
        return nullptr;
    if (renumber)
        Renumber(document);
    const RefCountPtr objectA = first->GetEngineObject();
    const RefCountPtr objectB = second->GetEngineObject();
    if (!objectA || !objectB || objectA.Get() == objectB.Get())
        return nullptr;
    std::shared_ptr<tqMultiConstraintBase> groupA;
    std::shared_ptr<tqMultiConstraintBase> groupB;
    for (const auto& group : CollectGroups(document))
    {
        if (group->InvolvesObject(objectA))
            groupA = group;
        if (group->InvolvesObject(objectB))
            groupB = group;
    }
    if (groupA && groupA == groupB)
        return nullptr;
    if (groupA && groupB)
        return MergeGroups(document, groupA, groupB);
    if (groupA || groupB)
    {
        const std::shared_ptr<tqMultiConstraintBase> group = groupA ? groupA : groupB;
        const size_t before = group->Elements().size();
        AddObjectToGroup(document, *group, groupA ? objectB : objectA);
        return group->Elements().size() > before ? group : nullptr;
    }
    const RefCountPtr element = MakeElement(document, objectA, objectB);
    tqDoc::ItemSet* items = document.GetItemSet();
    if (!element || items == nullptr)
        return nullptr;
    const std::shared_ptr<tqMultiConstraintBase> group = MakeGroup(element);
    GiveChain(document, *group, {element});
    group->SetGroupNumber(nextGroupNumber++);
    items->Insert(group);
    return group;
}

bool tqMultiConstraintManager::RemoveSelectedObjects(tqDoc& document, tqMultiConstraintBase& group)
{
    std::vector<RefCountPtr> objects;
    group.CollectObjects(objects, false);
    std::vector<RefCountPtr> kept;
    for (size_t i = 0; i < objects.size(); ++i)
        if (!group.IsObjectSelected(static_cast<int>(i)))
            kept.push_back(objects[i]);
    Rebuild(document, group, kept);
    return kept.size() < objects.size();
}

void tqMultiConstraintManager::RemoveObjects(tqDoc& document, tqMultiConstraintBase& group,
                                             const std::vector<RefCountPtr>& removed)
{
    std::vector<RefCountPtr> objects;
    group.CollectObjects(objects, false);
    std::vector<RefCountPtr> kept;
    for (const RefCountPtr& object : objects)
        if (!Contains(removed, object))
            kept.push_back(object);
    if (kept.size() == objects.size())
        return;
    Rebuild(document, group, kept);
}

tqItemPtr tqMultiConstraintManager::FindItemForObject(tqDoc& document, const RefCountPtr& engineObject)
{
    if (!engineObject)
        return nullptr;
    for (const auto& group : CollectGroups(document))
        if (Contains(group->Elements(), engineObject))
            return group;
    return nullptr;
}

void tqMultiConstraintManager::OnSelectionCleared(tqDoc& document)
{
    for (const auto& group : CollectGroups(document))
        group->ClearObjectSelection();
}

void tqMultiConstraintManager::OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr> selection,
                                              std::shared_ptr<tqDocUndo> step)
{
    pending.clear();
    for (const tqItemWeakPtr& entry : selection)
    {
        const tqItemPtr item = entry.lock();
        if (!item)
            continue;
        auto* group = IsGroup(*item) ? dynamic_cast<tqMultiConstraintBase*>(item.get()) : nullptr;
        if (group == nullptr)
        {
            pending.insert(item);
            continue;
        }
        if (RemoveSelectedObjects(document, *group) && step)
        {
            step->unchanged = false;
            document.RequestSymbolicRefresh();
        }
        // A group that keeps a pair survives the removal, deselected; one
        // without stays selected and goes with the rest.
        if (!group->Elements().empty())
        {
            group->SetSelected(false);
            document.SelectionChanged();
        }
    }
}

void tqMultiConstraintManager::OnItemRemoved(tqDoc&, const tqItemWeakPtr& item)
{
    if (const tqItemPtr held = item.lock())
        pending.insert(held);
}

void tqMultiConstraintManager::OnEndRemoval(tqDoc& document)
{
    const std::shared_ptr<tqDocItemRemover> remover = document.GetItemRemover();
    const std::set<tqItemPtr> removed = std::move(pending);
    pending.clear();
    if (!remover)
        return;
    std::vector<RefCountPtr> objects;
    for (const tqItemPtr& item : removed)
        if (RefCountPtr object = item->GetEngineObject())
            objects.push_back(object);
    if (!objects.empty())
        for (const auto& group : CollectGroups(document))
        {
            RemoveObjects(document, *group, objects);
            if (group->Elements().empty())
                remover->RemoveItem(group, false);
        }
    Renumber(document);
    // The group items just removed were reported back here.
    pending.clear();
}

RefCountPtr tqCongruenceConstraintManager::MakeElement(tqDoc& document, const RefCountPtr& first,
                                                       const RefCountPtr& second)
{
    return document.GetEngine()->AddCongruence(first, second);
}

std::shared_ptr<tqMultiConstraintBase>
tqCongruenceConstraintManager::MakeGroup(const RefCountPtr& firstElement)
{
    return std::make_shared<tqCongruenceConstraint>(firstElement);
}

std::vector<tqItemWeakPtr> tqCongruenceConstraintManager::GatherGroups(tqDoc& document) const
{
    GetCongruenceConstraintsVisitor visitor;
    // A group is none of the points, labels and lines, which this walk in
    // priority order passes over.
    if (tqDoc::ItemSet* items = document.GetItemSet())
        items->AcceptFollowers(visitor);
    return visitor.groups;
}

bool tqCongruenceConstraintManager::IsGroup(const tqItem& item) const
{
    return dynamic_cast<const tqCongruenceConstraint*>(&item) != nullptr;
}

RefCountPtr tqParallelConstraintManager::MakeElement(tqDoc& document, const RefCountPtr& first,
                                                     const RefCountPtr& second)
{
    bool added = false;
    RefCountPtr element = document.GetEngine()->AddParallelConstraint(first, second, added);
    return added ? element : RefCountPtr();
}

std::shared_ptr<tqMultiConstraintBase> tqParallelConstraintManager::MakeGroup(const RefCountPtr& firstElement)
{
    return std::make_shared<tqParallelConstraint>(firstElement);
}

std::vector<tqItemWeakPtr> tqParallelConstraintManager::GatherGroups(tqDoc& document) const
{
    GetParallelConstraintsVisitor visitor;
    // A group is none of the points, labels and lines, which this walk in
    // priority order passes over.
    if (tqDoc::ItemSet* items = document.GetItemSet())
        items->AcceptFollowers(visitor);
    return visitor.groups;
}

bool tqParallelConstraintManager::IsGroup(const tqItem& item) const
{
    return dynamic_cast<const tqParallelConstraint*>(&item) != nullptr;
}
