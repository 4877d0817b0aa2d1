#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/base/ZRArray.h"
#include "algebra/base/ZRList.h"

#include <cstdint>
#include <string>

class SymScalar;
class SymScalarComparison;
class ZRReadFile;
class ZRWriteFile;
struct LayoutOptions;

// A list of heap scalars owned by the list: elements are copied in (sharing
// their nodes) and deleted when the list removes them or is destroyed. The
// operands of sums, products and lists are kept in one.
//
// A counted list is a scalar list whose elements wrap RVScalarPlusCount nodes:
// each entry holds one scalar and the number of times it was added.
class SymScalarList : public ZRArray
{
public:
    SymScalarList();
    // An empty list, then copies of the other's elements in order.
    SymScalarList(const SymScalarList& other);
    SymScalarList& operator=(const SymScalarList& other);
    ~SymScalarList() override;

    // Appends or prepends a heap copy of x.
    void AppendCopy(const SymScalar& x);
    void PrependCopy(const SymScalar& x);
    // Appends copies of all elements of the other list, in order.
    void AppendAll(const SymScalarList& other);
    // Appends copies of those elements of the other list whose node this list
    // does not hold yet.
    void AppendNewNodes(const SymScalarList& other);
    // Removes and deletes every element.
    void DeleteAll();
    // Removes and deletes, in one pass, the elements for which picks answers
    // true; picks may move the element out first. The others stay in place,
    // uncopied.
    template <typename Picks> void RemoveWhere(Picks picks)
    {
        ZRArray::RemoveWhere(
            [&picks](void* element)
            {
                auto* scalar = static_cast<SymScalar*>(element);
                if (!picks(*scalar))
                    return false;
                delete scalar;
                return true;
            });
    }
    // Moves the first (last) element into x; false for an empty list.
    bool PopFront(SymScalar& x);
    bool PopBack(SymScalar& x);
    // Removes the element at the position reached by stepping index times
    // from the first, wrapping round past the last (an index of 0 or less is
    // the first), and
    // answers a copy of it; an empty list answers the integer 0 unchanged.
    SymScalar RemoveAt(int32_t index);

    // The first and last elements, null for an empty list.
    SymScalar* FirstScalar() const;
    SymScalar* LastScalar() const;
    // The elements one, two and three places after the first; positions wrap
    // round in shorter lists; null for an empty list.
    SymScalar* Second() const;
    SymScalar* Third() const;
    SymScalar* Fourth() const;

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
    void AddCounted(const SymScalar& x);
    bool FirstCounted(SymScalar& x, int32_t& count);
    bool NextCounted(SymScalar& x, int32_t& count);

    // Calls visit with every element from first to last. The list must not
    // gain or lose elements meanwhile; the elements may change.
    template <typename Visit> void ForEach(Visit visit) const
    {
        for (void** element = Begin(); element != End(); ++element)
            visit(*static_cast<SymScalar*>(*element));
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
    // Moves an element just unlinked (null when there was none) into x and
    // deletes it.
    static bool TakeOut(void* element, SymScalar& x);
    // The operand and count of a counted entry (null for none) into x and
    // count; false for none.
    static bool ReadCounted(void* element, SymScalar& x, int32_t& count);
    // The element at a position counted from the first, wrapping round.
    SymScalar* ElementAt(int32_t position) const;
    // The first element for which the test holds, or null.
    template <typename Test> SymScalar* FindFirst(Test test) const
    {
        for (void** element = Begin(); element != End(); ++element)
        {
            if (test(*static_cast<SymScalar*>(*element)))
                return static_cast<SymScalar*>(*element);
        }
        return nullptr;
    }
};

// An external cursor over a scalar list, independent of the list's own.
class SymScalarListIterator : public ZRArrayIterator
{
public:
    explicit SymScalarListIterator(const SymScalarList& list);

    // First and Next with the element typed.
    SymScalar* FirstScalar() { return static_cast<SymScalar*>(First()); }
    SymScalar* NextScalar() { return static_cast<SymScalar*>(Next()); }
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
