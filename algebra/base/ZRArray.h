#pragma once

#include <cstdint>
#include <functional>

class EntityComparison;
class ZRArray;

// An external cursor over a ZRArray that yields its elements from first to
// last, each once, by position: removing elements before the one returned last
// while the cursor is in use makes it pass over as many.
class ZRArrayIterator
{
public:
    explicit ZRArrayIterator(const ZRArray& array) : array(&array) {}
    virtual ~ZRArrayIterator() = default;

    // The element after the one returned last, or null once the last element
    // has been returned.
    virtual void* Next();

    // Restarts at the first element and returns it (null for an empty array).
    virtual void* First();

private:
    const ZRArray* array;
    // The position of the element Next answers; -1 once past the end.
    int32_t next = 0;
};

// The elements of a node's operand list, in one block of pointers: walking the
// operands reads neighbouring words instead of following a link per operand,
// and an operand costs no cell of its own. The first few pointers sit in the
// array itself, so the operands of a small node live inside the node. There is
// room kept at both ends, so that adding or taking away at either end costs
// no moving of the others.
//
// The array holds its element pointers, never owns their elements: subclasses
// that own their elements delete them in their destructors. Besides external
// iterators it has one internal cursor, driven by First and Next.
class ZRArray
{
public:
    // A three-way comparison of two elements: 0 when they are equal, 1 when
    // the first comes after the second, 2 when it comes before.
    using Comparison = std::function<int(void*, void*)>;

    ZRArray() = default;
    virtual ~ZRArray();
    ZRArray(const ZRArray&) = delete;
    ZRArray& operator=(const ZRArray&) = delete;

    // Adds the element in front (null is ignored); answers 0.
    int32_t Prepend(void* element);
    // Adds the element at the end (null is ignored); answers 0.
    int32_t Append(void* element);
    // Puts the element at the position, counted from 0, moving the later
    // ones up; a position past the end appends (null is ignored).
    void InsertAt(int32_t position, void* element);

    void* Front() const { return count > 0 ? elements[start] : nullptr; }
    void* Back() const { return count > 0 ? elements[start + count - 1] : nullptr; }
    // The element at a position counted from 0; the position must be held.
    void* At(int32_t position) const { return elements[start + position]; }

    // Takes away the first element and answers it (null for an empty array).
    void* RemoveFirst();
    // Takes away the first element, counted from the front, that is exactly
    // this pointer; nothing when none is.
    void Remove(void* element);
    // Takes away the last element and answers it (null for an empty array).
    void* RemoveLast();
    // Takes away the elements after the first keep ones, last first, handing
    // each to removed.
    void RemoveLastUntil(int32_t keep, const std::function<void(void*)>& removed);
    // Takes away, in one pass from the front, every element picks answers
    // true for; picks may delete the element it answers true for. The others
    // keep their order.
    void RemoveWhere(const std::function<bool(void*)>& picks);

    // The internal cursor: First restarts it at the front, Next answers the
    // following element; both answer null past the end, and Next answers null
    // before the first First. Elements taken away before the cursor's place
    // move it back with them.
    void* First();
    void* Next();

    // Forgets every element (without deleting them).
    void Clear();

    // Exchanges the elements of the two arrays without copying any; both
    // internal cursors start again.
    void SwapElements(ZRArray& other);

    int32_t Count() const { return count; }

    // Exchanges the elements at positions i and j, counted from 0. Positions
    // outside 0 .. Count() - 1 leave the array unchanged.
    void SwapPositions(int32_t i, int32_t j);

    // Sorts the elements into the order of the comparison: by exchanging
    // neighbours below 150 elements, by quicksort from 150, in the same steps
    // as the linked list's sort so that equal elements end where they did
    // there. The sort is not stable.
    void Sort(const Comparison& comparison);
    // The same with a comparison object.
    void Sort(const EntityComparison& comparison);

protected:
    // The elements in order, Count() of them.
    void** Begin() const { return elements + start; }
    void** End() const { return elements + start + count; }
    // Room for at least the number of elements without a new block.
    void Reserve(int32_t total);

private:
    static constexpr int32_t InlineCount = 4;

    // Moves the elements into a block of the capacity with front free slots
    // before them.
    void Regrow(int32_t newCapacity, int32_t front);
    // Takes away the element at the position, moving the nearer end's
    // elements over the gap, and keeps the internal cursor on its element.
    void RemoveAtPosition(int32_t position);
    bool OnHeap() const { return elements != inlineSlots; }

    void* inlineSlots[InlineCount];
    void** elements = inlineSlots;
    int32_t start = 0;
    int32_t count = 0;
    int32_t capacity = InlineCount;
    // The internal cursor's next position; -1 before the first First and
    // once past the end.
    int32_t cursor = -1;
};
