#include "algebra/scalar/OrderedSymScalarList.h"

#include "algebra/tests/OperandListBuilders.h"

#include <gtest/gtest.h>

namespace
{
OrderedSymScalarSet SetOf(std::initializer_list<SymScalar> elements)
{
    OrderedSymScalarSet set;
    for (const SymScalar& element : elements)
        set.Insert(element);
    return set;
}
} // namespace

TEST(OrderedSymScalarList, InsertionKeepsCanonicalOrderWithoutDuplicates)
{
    const SymScalar a = Variable(L"a");
    const SymScalar b = Variable(L"b");
    const SymScalar c = Variable(L"c");
    struct InsertCase
    {
        const char* what;
        OrderedSymScalarSet set;
        SymScalar inserted;
        const wchar_t* text;
    };
    const InsertCase cases[] = {{"into an empty list", SetOf({}), b, L"{b}"},
                                {"before every element", SetOf({b, c}), a, L"{a,b,c}"},
                                {"between", SetOf({a, c}), b, L"{a,b,c}"},
                                {"after every element", SetOf({a, b}), c, L"{a,b,c}"},
                                {"an equal element", SetOf({a, b}), Variable(L"b", 7), L"{a,b}"},
                                {"a number among variables", SetOf({a, b}), SymScalar(2), L"{2,a,b}"}};
    for (const InsertCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        OrderedSymScalarSet set = c.set;
        set.Insert(c.inserted);
        EXPECT_EQ(set.Text(15), c.text);
    }
    OrderedSymScalarSet all;
    all.InsertAll(ListOf({c, a, c, b, a}));
    EXPECT_EQ(all.Text(15), L"{a,b,c}");
}

TEST(OrderedSymScalarList, IntersectionsWalkBothListsOnce)
{
    const SymScalar a = Variable(L"a");
    const SymScalar b = Variable(L"b");
    const SymScalar c = Variable(L"c");
    const SymScalar d = Variable(L"d");
    const OrderedSymScalarSet first = SetOf({a, b, d});
    const OrderedSymScalarSet second = SetOf({b, c, d});
    EXPECT_EQ(first.FirstCommon(second).Node(), b.Node());
    OrderedSymScalarSet common;
    first.IntersectInto(second, common);
    EXPECT_EQ(common.Text(15), L"{b,d}");
    EXPECT_EQ(first.FirstCommon(SetOf({c})).Node()->TypeCode(), ErrorTypeCode);
    EXPECT_EQ(SetOf({}).FirstCommon(first).Node()->TypeCode(), ErrorTypeCode);
}
