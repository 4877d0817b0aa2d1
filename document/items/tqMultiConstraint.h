#pragma once

#include "algebra/base/RefCountObject.h"
#include "document/items/tqAnnotation.h"
#include "document/items/tqItem.h"

#include <vector>

// A relation of several objects at once (congruent segments, parallel
// straight objects), kept as one item per group: the chain of pairwise
// engine constraints (o1, o2), (o2, o3), ... over the group's objects in
// order. The group's manager grows, merges, shrinks and numbers the groups;
// the item keeps the chain, the group number and one selection bit per
// object, so that one object of a group can be selected alone.
class tqMultiConstraintBase : public tqItem
{
public:
    explicit tqMultiConstraintBase(const RefCountPtr& firstElement);

    // The engine constraints in chain order; a refused pair would be an
    // empty handle.
    void GetElements(std::vector<RefCountPtr>& out, bool append) const;
    const std::vector<RefCountPtr>& Elements() const { return elements; }
    // Replaces the chain and clears the object selection.
    void SetElements(const std::vector<RefCountPtr>& newElements);
    bool IsObjectSelected(int index) const;
    // A negative index is ignored; the bits grow on demand.
    void SetObjectSelected(int index, bool value);
    // Empties the bits and clears the engine selection of every element.
    void ClearObjectSelection();

    // Whether an element relates the object.
    virtual bool InvolvesObject(const RefCountPtr& object) const;
    // The objects of the group, each once, in order of first occurrence.
    virtual void CollectObjects(std::vector<RefCountPtr>& out, bool append) const;
    virtual RefCountPtr GetFirstObject() const;

    int32_t GetGroupNumber() const { return groupNumber; }
    void SetGroupNumber(int32_t number) { groupNumber = number; }

    int GetCategory() const override { return 3; }
    int GetKind() const override { return 1; }
    bool IsSelected() const override;
    // One bit per object: the element count plus one.
    bool SetSelected(bool selected) override;
    int GetConstraintKind() const override { return 1; }
    // The group shows while any of its objects' items shows.
    bool ShownWithAnyParent() const override { return true; }
    // The items of the group's objects as FindMemberItems last found them,
    // in CollectObjects order.
    void GetParents(std::vector<tqItemWeakPtr>& parents, int viewFlag) const override;
    // The items of the group's objects, in CollectObjects order.
    void GetParentItems(std::vector<tqItemWeakPtr>& parents, tqItem::ItemLookup& lookup) const;
    // Takes the items of the group's objects from the lookup as its parents;
    // the managers call it whenever they give the group a chain.
    void FindMemberItems(tqItem::ItemLookup& lookup);

protected:
    // The two objects the element relates; false for an element that
    // relates none (an empty handle, another engine kind).
    virtual bool ElementObjects(const RefCountPtr& element, RefCountPtr& first,
                                RefCountPtr& second) const = 0;

private:
    std::vector<RefCountPtr> elements;
    std::vector<bool> objectSelection;
    std::vector<tqItemWeakPtr> memberItems;
    int32_t groupNumber = 0;
};

// Congruent segments: each element is an engine congruence of two segments.
class tqCongruenceConstraint : public tqMultiConstraintBase
{
public:
    using tqMultiConstraintBase::tqMultiConstraintBase;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;

protected:
    bool ElementObjects(const RefCountPtr& element, RefCountPtr& first, RefCountPtr& second) const override;
};

// Parallel straight objects: each element is an engine angle constraint of
// value 0 between two of them.
class tqParallelConstraint : public tqMultiConstraintBase
{
public:
    using tqMultiConstraintBase::tqMultiConstraintBase;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;

protected:
    bool ElementObjects(const RefCountPtr& element, RefCountPtr& first, RefCountPtr& second) const override;
};

// A mark on one item (ticks on a segment, arrows on a line) that
// constrains nothing. It has no engine object, so it keeps its selection
// itself. New marks of one class start with the tick count the last styled
// mark of that class was given.
class tqMarkAnnotation : public tqItem, public tqAnnotation
{
public:
    // Starts with the class-wide tick count, which the mark's class keeps.
    tqMarkAnnotation(const tqItemWeakPtr& annotated, int& classTicks);

    tqItemWeakPtr GetAnnotatedItemRef() const { return annotated; }
    int GetCategory() const override { return 25; }
    int GetKind() const override { return AnnotationKind; }
    // Offers the tick count and hides the text colour and font.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool value) override;
    bool IsAnnotation() const override { return true; }
    tqResult GetResult() const { return tqResult(); }
    // The tick count of the record becomes the one new marks of the class
    // start with.
    void RememberStyle(const tqDisplayProperties& properties) override;

private:
    tqItemWeakPtr annotated;
    int* classTicks;
    bool selected = false;
};

class tqCongruenceAnnotation : public tqMarkAnnotation
{
public:
    explicit tqCongruenceAnnotation(const tqItemWeakPtr& annotated);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    static int GetClassTickCount();
    static void SetClassTickCount(int ticks);
};

class tqParallelAnnotation : public tqMarkAnnotation
{
public:
    explicit tqParallelAnnotation(const tqItemWeakPtr& annotated);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    static int GetClassTickCount();
    static void SetClassTickCount(int ticks);
};
