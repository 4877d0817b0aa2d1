#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/base/ZRList.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <string>
#include <utility>

class SymScalarComparison;
class ZRReadFile;
class ZRWriteFile;
struct LayoutOptions;

// A list of scalars held by value in one block: elements are copied in
// (sharing their nodes) and destroyed when the list removes them or is
// destroyed. The operands of sums, products and lists are kept in one, so
// walking a node's operands reads neighbouring words instead of following a
// cell per operand, and the first two live inside the node itself. There is
// room kept at both ends, so that adding or taking away at either end moves
// no other element.
//
// An element's address holds while the list gains and loses no elements:
// adding may move them all to a larger block, taking away moves the nearer
// end's elements over the gap.
//
// A counted list is a scalar list whose elements wrap RVScalarPlusCount nodes:
// each entry holds one scalar and the number of times it was added.
class SymScalarList
{
public:
    SymScalarList();
    // An empty list, then copies of the other's elements in order.
    SymScalarList(const SymScalarList& other);
    SymScalarList& operator=(const SymScalarList& other);
    ~SymScalarList();

    int32_t Count() const { return count; }

    // Appends or prepends a copy of x.
    void AppendCopy(const SymScalar& x);
    void PrependCopy(const SymScalar& x);
    // Appends x itself, without a count up and down of its node.
    void AppendTaking(SymScalar&& x);
    // Puts a copy of x at the position, counted from 0, moving the later
    // elements up; a position past the end appends.
    void InsertCopyAt(int32_t position, const SymScalar& x);
    // Appends copies of all elements of the other list, in order.
    void AppendAll(const SymScalarList& other);
    // Appends copies of those elements of the other list whose node this list
    // does not hold yet.
    void AppendNewNodes(const SymScalarList& other);
    // Removes and destroys every element.
    void DeleteAll();
    // Removes and destroys, in one pass, the elements for which picks answers
    // true; picks may move the element out first. The others keep their
    // order and are moved, not copied.
    template <typename Picks> void RemoveWhere(Picks picks)
    {
        int32_t kept = 0;
        for (int32_t position = 0; position < count; ++position)
        {
            SymScalar& element = Begin()[position];
            if (picks(element))
            {
                if (cursor > kept)
                    --cursor;
                continue;
            }
            if (kept != position)
                Begin()[kept] = std::move(element);
            ++kept;
        }
        ShrinkTo(kept);
    }
    // Moves the first (last) element into x; false for an empty list.
    bool PopFront(SymScalar& x);
    bool PopBack(SymScalar& x);
    // Removes the element at the position reached by stepping index times
    // from the first, wrapping round past the last (an index of 0 or less is
    // the first), and answers it; an empty list answers the integer 0.
    SymScalar RemoveAt(int32_t index);
    // Exchanges the elements of the two lists without copying any; both
    // internal cursors start again.
    void SwapElements(SymScalarList& other);

    // The first and last elements, null for an empty list.
    SymScalar* FirstScalar() const { return count > 0 ? Begin() : nullptr; }
    SymScalar* LastScalar() const { return count > 0 ? Begin() + count - 1 : nullptr; }
    // The elements one, two and three places after the first; positions wrap
    // round in shorter lists; null for an empty list.
    SymScalar* Second() const;
    SymScalar* Third() const;
    SymScalar* Fourth() const;
    // The element at a position counted from 0; the position must be held.
    SymScalar& At(int32_t position) const { return Begin()[position]; }

    // An element is canonically equal to x.
    bool Contains(const SymScalar& x) const;
    // Assigns the first element canonically equal to x to y and answers 1;
    // answers 0 when there is none.
    int FindEqual(const SymScalar& x, SymScalar& y) const;
    // 1 when an element holds the very node of x, else 0.
    int ContainsNode(const SymScalar& x) const;
    // An element's node has the type code.
    bool ContainsType(int32_t typeCode) const;

    // SymScalar::ResolveNode and SymScalar::Unshare on every element.
    void ResolveAll();
    void UnshareAll();

    // No neighbouring pair that the comparison puts the other way round.
    bool IsSorted(const SymScalarComparison& comparison) const;
    // Sorts into the comparison's order unless the list is in it already.
    void Sort(const SymScalarComparison& comparison);

    // "{}" when empty, else the elements' plain texts between braces,
    // separated by commas.
    std::wstring Text(int digits) const;

    // The int32 count, then each element's payload.
    void WriteTo(ZRWriteFile& file) const;
    // Reads a count and appends that many scalars.
    void ReadFrom(ZRReadFile& file);

    // Counted lists. AddCounted raises the count of the entry that holds the
    // very node of x, or appends a new entry with count 1. FirstCounted and
    // NextCounted walk the entries with the list's own cursor and answer false
    // past the last.
    bool FirstCounted(SymScalar& x, int32_t& entryCount);
    bool NextCounted(SymScalar& x, int32_t& entryCount);
    void AddCounted(const SymScalar& x);

    // Calls visit with every element from first to last. The list must not
    // gain or lose elements meanwhile; the elements may change.
    template <typename Visit> void ForEach(Visit visit) const
    {
        for (SymScalar* element = Begin(); element != Begin() + count; ++element)
            visit(*element);
    }
    // The formula layout of a list of intermediate variables: an empty text
    // for an empty list, else a table of one column with each variable's
    // definition line (name, "=", definition) in a row of its own.
    RefCountPtr BuildLayout(const LayoutOptions& options) const;
    // The shown layout above this list's layout (a table of two rows): an
    // expression over the definitions of its intermediate variables. The
    // shown layout alone for an empty list.
    RefCountPtr BuildDefinitionsBelow(const RefCountPtr& shown, const LayoutOptions& options) const;

private:
    static constexpr int32_t InlineCount = 2;

    SymScalar* Begin() const { return elements + start; }
    // Room for at least the number of elements from the first on without a
    // new block.
    void Reserve(int32_t total);
    // Moves the elements into a block of the capacity with front free slots
    // before them.
    void Regrow(int32_t newCapacity, int32_t front);
    // A free slot at the end (in front) for one element more.
    SymScalar* SlotAtEnd();
    SymScalar* SlotInFront();
    // Destroys the elements from the position on.
    void ShrinkTo(int32_t kept);
    // Destroys the element at the position, moving the nearer end's elements
    // over the gap, and keeps the internal cursor on its element.
    void RemoveAtPosition(int32_t position);
    bool OnHeap() const { return elements != InlineSlots(); }
    SymScalar* InlineSlots() const { return reinterpret_cast<SymScalar*>(const_cast<unsigned char*>(inlineBytes)); }
    // The element at a position counted from the first, wrapping round.
    SymScalar* ElementAt(int32_t position) const;
    // The first element for which the test holds, or null.
    template <typename Test> SymScalar* FindFirst(Test test) const
    {
        for (SymScalar* element = Begin(); element != Begin() + count; ++element)
        {
            if (test(*element))
                return element;
        }
        return nullptr;
    }
    // The operand and count of a counted entry (null for none) into x and
    // count; false for none.
    static bool ReadCounted(const SymScalar* element, SymScalar& x, int32_t& entryCount);

    alignas(SymScalar) unsigned char inlineBytes[InlineCount * sizeof(SymScalar)];
    SymScalar* elements;
    int32_t start = 0;
    int32_t count = 0;
    int32_t capacity = InlineCount;
    // The internal cursor's next position; -1 before the first FirstCounted
    // and once past the end.
    int32_t cursor = -1;

    friend class SymScalarListIterator;
};

// An external cursor over a scalar list, independent of the list's own, that
// yields its elements from first to last, each once, by position.
class SymScalarListIterator
{
public:
    explicit SymScalarListIterator(const SymScalarList& list) : list(&list) {}
    virtual ~SymScalarListIterator() = default;

    // The element after the one returned last, or null once the last element
    // has been returned.
    virtual void* Next();
    // Restarts at the first element and returns it (null for an empty list).
    virtual void* First();

    // First and Next with the element typed.
    SymScalar* FirstScalar() { return static_cast<SymScalar*>(First()); }
    SymScalar* NextScalar() { return static_cast<SymScalar*>(Next()); }

private:
    const SymScalarList* list;
    // The position of the element Next answers; -1 once past the end.
    int32_t next = 0;
};

// A cursor over a scalar list that passes over the elements whose node is a
// number: products compare by their factors other than the coefficient.
class IgnoreNumbersListIterator : public SymScalarListIterator
{
public:
    explicit IgnoreNumbersListIterator(const SymScalarList& list);

    // The next element that is not a number, or null at the end.
    void* Next() override;
    // The first element that is not a number, or null when there is none.
    void* First() override;

private:
    // Steps on from the element given while it is a number.
    void* SkipNumbers(void* element);
};

// A list of heap wide strings owned by the list: the name spaces keep their
// used names in one.
class CEStringList : public ZRList
{
public:
    CEStringList() = default;
    ~CEStringList() override;

    // Appends a heap copy of the text.
    void AppendCopy(const std::wstring& text);
    // The first element equal to the text, or null.
    const std::wstring* Find(const std::wstring& text) const;
    bool Contains(const std::wstring& text) const;
    // Removes and deletes the first element equal to the text, if any.
    void Remove(const std::wstring& text);
    // Removes and deletes every element.
    void DeleteAll();
};
