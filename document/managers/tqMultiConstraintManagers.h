#pragma once

#include "document/managers/tqItemManager.h"

#include <memory>
#include <set>
#include <vector>

class tqCongruenceConstraint;
class tqParallelConstraint;
class tqMultiConstraintBase;

// The bookkeeping of the groups of one kind of multi-object constraint:
// which pairs start, extend or merge a group, the chain of engine
// constraints (o1, o2), (o2, o3), ... each group holds over its objects in
// order, the group numbers 1, 2, 3 ..., and what a removal takes out of the
// groups. The two concrete managers differ only in the group class and the
// engine constraint of one pair.
class tqMultiConstraintManager : public tqItemManager
{
public:
    ~tqMultiConstraintManager() override;

    // Relates the two items: a new group, a grown one or a merged one, which
    // is the answer; empty when the items have no engine objects, are in one
    // group already, or the engine refuses the pair. With renumber the
    // groups are numbered 1, 2, 3 ... first.
    tqItemPtr AddPair(tqDoc& document, const tqItemWeakPtr& a, const tqItemWeakPtr& b, bool renumber);

    // The groups of this kind in the document's priority order.
    std::vector<std::shared_ptr<tqMultiConstraintBase>> CollectGroups(tqDoc& document) const;
    void AddObjectToGroup(tqDoc& document, tqMultiConstraintBase& group, const RefCountPtr& object);
    // The group with the lower number survives (the second on equal
    // numbers) holding the objects of a, then those of b; the other item
    // leaves the document. The groups are renumbered.
    std::shared_ptr<tqMultiConstraintBase> MergeGroups(tqDoc& document,
                                                       const std::shared_ptr<tqMultiConstraintBase>& a,
                                                       const std::shared_ptr<tqMultiConstraintBase>& b);
    // Numbers the groups 1, 2, 3 ... in the order of their numbers (stable).
    void Renumber(tqDoc& document);
    // Drops the selected objects; whether one was dropped.
    bool RemoveSelectedObjects(tqDoc& document, tqMultiConstraintBase& group);
    void RemoveObjects(tqDoc& document, tqMultiConstraintBase& group,
                       const std::vector<RefCountPtr>& objects);
    int32_t GetNextGroupNumber() const { return nextGroupNumber; }

    // The group whose chain holds the engine object.
    tqItemPtr FindItemForObject(tqDoc& document, const RefCountPtr& engineObject) override;
    void OnSelectionCleared(tqDoc& document) override;
    void OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr> selection,
                        std::shared_ptr<tqDocUndo> step) override;
    void OnItemRemoved(tqDoc& document, const tqItemWeakPtr& item) override;
    void OnEndRemoval(tqDoc& document) override;

protected:
    // The engine constraint of one pair, empty when the engine refuses it.
    virtual RefCountPtr MakeElement(tqDoc& document, const RefCountPtr& first, const RefCountPtr& second) = 0;
    virtual std::shared_ptr<tqMultiConstraintBase> MakeGroup(const RefCountPtr& firstElement) = 0;
    virtual bool IsGroup(const tqItem& item) const = 0;
    // The group items of this kind in the document's priority order.
    virtual std::vector<tqItemWeakPtr> GatherGroups(tqDoc& document) const = 0;

private:
    // Removes the group's chain from the engine and builds the chain over
    // the objects; a pair the engine refuses is left out, so the chain
    // covers the objects it joins.
    void Rebuild(tqDoc& document, tqMultiConstraintBase& group, const std::vector<RefCountPtr>& objects);
    void RemoveElements(tqDoc& document, const tqMultiConstraintBase& group);

    std::set<tqItemPtr> pending;
    int32_t nextGroupNumber = 1;
};

class tqCongruenceConstraintManager : public tqMultiConstraintManager
{
public:
    // Relates two segments.
    tqItemPtr AddCongruence(tqDoc& document, const tqItemWeakPtr& a, const tqItemWeakPtr& b, bool renumber)
    {
        return AddPair(document, a, b, renumber);
    }

protected:
    RefCountPtr MakeElement(tqDoc& document, const RefCountPtr& first, const RefCountPtr& second) override;
    std::shared_ptr<tqMultiConstraintBase> MakeGroup(const RefCountPtr& firstElement) override;
    bool IsGroup(const tqItem& item) const override;
    std::vector<tqItemWeakPtr> GatherGroups(tqDoc& document) const override;
};

class tqParallelConstraintManager : public tqMultiConstraintManager
{
public:
    // Relates two straight items.
    tqItemPtr AddParallel(tqDoc& document, const tqItemWeakPtr& a, const tqItemWeakPtr& b, bool renumber)
    {
        return AddPair(document, a, b, renumber);
    }

protected:
    RefCountPtr MakeElement(tqDoc& document, const RefCountPtr& first, const RefCountPtr& second) override;
    std::shared_ptr<tqMultiConstraintBase> MakeGroup(const RefCountPtr& firstElement) override;
    bool IsGroup(const tqItem& item) const override;
    std::vector<tqItemWeakPtr> GatherGroups(tqDoc& document) const override;
};
