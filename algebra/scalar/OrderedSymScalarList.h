#pragma once

#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/scalar/SymScalarList.h"

#include <memory>

// A scalar list kept in the order of its own comparison object: insertion
// puts each element in its place and drops an element equal to one already
// held, so a list filled by insertion is sorted and free of duplicates.
class OrderedSymScalarList : public SymScalarList
{
public:
    // An empty list ordered canonically.
    OrderedSymScalarList();
    // A copy of the elements under a copy of the comparison.
    OrderedSymScalarList(const OrderedSymScalarList& other);
    OrderedSymScalarList& operator=(const OrderedSymScalarList& other);
    ~OrderedSymScalarList();

    const SymScalarComparison& Comparison() const { return *comparison; }

    // Inserts a copy of x before the first element that comes after it,
    // unless an equal element is held.
    void Insert(const SymScalar& x);
    // Inserts every element of the list in order.
    void InsertAll(const SymScalarList& list);

    // The two lists are ordered by equivalent comparisons. The first element
    // both hold, or a scalar on an error node (type code 45) when none.
    SymScalar FirstCommon(const OrderedSymScalarList& other) const;
    // Inserts into out every element both lists hold.
    void IntersectInto(const OrderedSymScalarList& other, OrderedSymScalarList& out) const;

private:
    // Walks both lists in step and hands each element both hold to found,
    // which answers whether the walk goes on.
    template <typename Found> void WalkCommon(const OrderedSymScalarList& other, Found found) const;

    std::unique_ptr<SymScalarComparison> comparison;
};

// The ordered list used as a set of variables, intermediate variables or
// assumptions.
class OrderedSymScalarSet : public OrderedSymScalarList
{
};
