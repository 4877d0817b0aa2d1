#include "algebra/scalar/OrderedSymScalarList.h"

#include "algebra/nodes/RVNumeric.h"

OrderedSymScalarList::OrderedSymScalarList() : comparison(std::make_unique<CanonicalComparison>()) {}

OrderedSymScalarList::OrderedSymScalarList(const OrderedSymScalarList& other)
    : SymScalarList(other), comparison(other.comparison->Clone())
{
}

OrderedSymScalarList& OrderedSymScalarList::operator=(const OrderedSymScalarList& other)
{
    if (this == &other)
        return *this;
    SymScalarList::operator=(other);
    comparison.reset(other.comparison->Clone());
    return *this;
}

OrderedSymScalarList::~OrderedSymScalarList() = default;

void OrderedSymScalarList::Insert(const SymScalar& x)
{
    for (int32_t index = 0; index < Count(); ++index)
    {
        const int answer = x.CompareWith(At(index), *comparison);
        if (answer == 0)
            return;
        if (answer == 2)
        {
            InsertCopyAt(index, x);
            return;
        }
    }
    AppendCopy(x);
}

void OrderedSymScalarList::InsertAll(const SymScalarList& list)
{
    list.ForEach([this](const SymScalar& element) { Insert(element); });
}

template <typename Found>
void OrderedSymScalarList::WalkCommon(const OrderedSymScalarList& other, Found found) const
{
    SymScalarListIterator mine(*this);
    SymScalarListIterator theirs(other);
    SymScalar* a = mine.FirstScalar();
    SymScalar* b = theirs.FirstScalar();
    while (a && b)
    {
        const int answer = a->CompareWith(*b, *comparison);
        if (answer == 0 && !found(*a))
            return;
        if (answer != 1)
            a = mine.NextScalar();
        if (answer != 2)
            b = theirs.NextScalar();
    }
}

SymScalar OrderedSymScalarList::FirstCommon(const OrderedSymScalarList& other) const
{
    SymScalar common(new RVError());
    WalkCommon(other,
               [&common](const SymScalar& element)
               {
                   common = element;
                   return false;
               });
    return common;
}

void OrderedSymScalarList::IntersectInto(const OrderedSymScalarList& other, OrderedSymScalarList& out) const
{
    WalkCommon(other,
               [&out](const SymScalar& element)
               {
                   out.Insert(element);
                   return true;
               });
}
