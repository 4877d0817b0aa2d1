#pragma once

#include "algebra/base/SmallObjectPool.h"

#include <cstdint>
#include <functional>
#include <memory>

class EntityComparison;
class ZRList;

// One link of a ZRList: the next node in the ring and the element it holds.
struct ZRListNode
{
    QUORRIN_SMALL_OBJECT_ALLOCATION

    ZRListNode* next;
    void* element;
};

// An external cursor over a ZRList that yields its elements from head to tail,
// each once. It holds a node of the list, so the list must not lose that node
// while the iterator is in use.
class ZRListIterator
{
public:
    explicit ZRListIterator(const ZRList& list);
    virtual ~ZRListIterator() = default;

    // The element after the one returned last, or null once the tail's element
    // has been returned.
    virtual void* Next();

    // Restarts at the head and returns its element (null for an empty list).
    virtual void* First();

private:
    friend class ZRList;

    ZRListNode* current;
    const ZRList* list;
};

// A circular singly linked list of untyped element pointers.
//
// The list owns its nodes, never its elements: subclasses that own their
// elements delete them in their destructors. Besides external iterators the
// list has one internal cursor, driven by First and Next.
class ZRList
{
public:
    // A three-way comparison of two elements: 0 when they are equal, 1 when
    // the first comes after the second, 2 when it comes before.
    using Comparison = std::function<int(void*, void*)>;

    ZRList();
    virtual ~ZRList();
    ZRList(const ZRList&) = delete;
    ZRList& operator=(const ZRList&) = delete;

    // Adds the element as the new head (null is ignored); answers 0.
    virtual int32_t Prepend(void* element);

    // Adds the element as the new tail (null is ignored); answers 0.
    int32_t Append(void* element);

    // Puts the element after the node so that it follows the node in iteration
    // order, making it the tail when the node was the tail; without a node or
    // on an empty list it is appended.
    void InsertAfterInOrder(ZRListNode* node, void* element);

    // Links a new node holding the element after the given node without moving
    // the tail, so inserting after the tail makes the element the head. Answers
    // the new node; without a node or on an empty list the element is appended
    // and the answer is null.
    ZRListNode* InsertAfter(ZRListNode* node, void* element);

    void* Front() const;
    void* Back() const;

    // Unlinks the head and answers its element (null for an empty list).
    void* RemoveFirst();

    // Unlinks the first node, counted from the head, that holds exactly this
    // element pointer; nothing when no node holds it.
    void Remove(void* element);

    // Unlinks the tail and answers its element (null for an empty list).
    void* RemoveLast();
    // Unlinks the nodes after the first keep ones as that many RemoveLast
    // calls would, tail first, handing each unlinked element to removed,
    // but finds them in one walk: a single RemoveLast walks the whole list.
    void RemoveLastUntil(int32_t keep, const std::function<void(void*)>& removed);
    // Unlinks, in one pass from the head, every node whose element picks
    // answers true for; picks may delete the element it answers true for.
    // The other nodes keep their order.
    void RemoveWhere(const std::function<bool(void*)>& picks);

    // The internal cursor: First restarts it at the head, Next answers the
    // following element; both answer null past the tail, and Next answers null
    // before the first First.
    void* First();
    void* Next();

    // Frees every node (not the elements).
    void Clear();

    // Exchanges the elements of the two lists without copying any; both
    // internal cursors start again.
    void SwapElements(ZRList& other);

    int32_t Count() const { return count; }

    // Exchanges the nodes at positions i and j, counted from 0 at the head.
    // Positions outside 0 .. Count() - 1 leave the list unchanged.
    void SwapPositions(int32_t i, int32_t j);

    // Sorts the elements into the order of the comparison: by exchanging
    // neighbours below 150 elements, by quicksort on the nodes from 150. The
    // sort is not stable.
    void Sort(const Comparison& comparison);
    // The same with a comparison object.
    void Sort(const EntityComparison& comparison);

protected:
    ZRListNode* TailNode() const { return tail; }
    ZRListNode* HeadNode() const { return tail ? tail->next : nullptr; }

private:
    friend class ZRListIterator;

    ZRListNode* LinkAfter(ZRListNode* node, void* element);
    void Unlink(ZRListNode* previous);

    ZRListNode* tail;
    int32_t count;
    std::unique_ptr<ZRListIterator> cursor;
};
