#pragma once

#include "algebra/base/ZRList.h"

#include <cstdint>
#include <string>

class SymScalar;
class ZRReadFile;
class ZRWriteFile;

// A list of heap scalars owned by the list: elements are copied in (sharing
// their nodes) and deleted when the list removes them or is destroyed. The
// operands of sums, products and lists are kept in one.
class SymScalarList : public ZRList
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
    // Removes and deletes every element.
    void DeleteAll();
    // Moves the first (last) element into x; false for an empty list.
    bool PopFront(SymScalar& x);
    bool PopBack(SymScalar& x);

    // The first and last elements, null for an empty list.
    SymScalar* FirstScalar() const;
    SymScalar* LastScalar() const;
    // The elements one, two and three places after the first; positions wrap
    // along the ring in shorter lists; null for an empty list.
    SymScalar* Second() const;
    SymScalar* Third() const;
    SymScalar* Fourth() const;

    // 1 when an element holds the very node of x, else 0.
    int ContainsNode(const SymScalar& x) const;

    // SymScalar::ResolveNode and SymScalar::Unshare on every element.
    void ResolveAll();
    void UnshareAll();

    // "{}" when empty, else the elements' plain texts between braces,
    // separated by commas.
    std::wstring Text(int digits) const;

    // The int32 count, then each element's payload.
    void WriteTo(ZRWriteFile& file) const;
    // Reads a count and appends that many scalars.
    void ReadFrom(ZRReadFile& file);

    // Calls visit with every element from head to tail. The list must not
    // gain or lose nodes meanwhile; the elements may change.
    template <typename Visit> void ForEach(Visit visit) const
    {
        ZRListNode* node = HeadNode();
        for (int32_t index = 0; index < Count(); ++index, node = node->next)
            visit(*static_cast<SymScalar*>(node->element));
    }

private:
    // Moves an element just unlinked (null when there was none) into x and
    // deletes it.
    static bool TakeOut(void* element, SymScalar& x);
    // The element at a position counted from the first along the ring.
    SymScalar* ElementAt(int32_t position) const;
};
