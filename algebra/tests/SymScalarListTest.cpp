#include "algebra/scalar/SymScalarList.h"

#include "algebra/tests/ExpressionTestSupport.h"

#include <gtest/gtest.h>

TEST(SymScalarList, HoldsCopiesThatShareTheNodes)
{
    const SymScalar x(L"x", ZRReal(1));
    SymScalarList list;
    EXPECT_EQ(list.Text(15), L"{}");
    EXPECT_EQ(list.Second(), nullptr);
    list.AppendCopy(x);
    list.AppendCopy(SymScalar(2));
    list.PrependCopy(Rational(1, 2));
    EXPECT_EQ(list.Text(15), L"{1/2,x,2}");
    EXPECT_EQ(list.Second()->Node(), x.Node());
    EXPECT_EQ(list.Fourth(), list.FirstScalar());
    EXPECT_EQ(list.ContainsNode(x), 1);
    EXPECT_EQ(list.ContainsNode(SymScalar(L"x", ZRReal(1))), 0);
    EXPECT_EQ(x.Node()->ReferenceCount(), 2);

    SymScalarList copy(list);
    copy = copy;
    EXPECT_EQ(copy.Text(15), L"{1/2,x,2}");
    SymScalar taken;
    EXPECT_TRUE(copy.PopBack(taken));
    EXPECT_EQ(Text(taken), L"2");
    EXPECT_TRUE(copy.PopFront(taken));
    EXPECT_EQ(Text(taken), L"1/2");
    copy.DeleteAll();
    EXPECT_FALSE(copy.PopFront(taken));
    EXPECT_EQ(Text(taken), L"1/2");
}

TEST(SymScalarList, ResolvingAndUnsharingReplaceTheElementsNodes)
{
    const SymScalar x(L"x", ZRReal(1));
    const SymScalar sine = sin(x);
    SymScalarList list;
    list.AppendCopy(sine);
    list.AppendCopy(x);
    list.ResolveAll();
    EXPECT_NE(list.FirstScalar()->Node(), sine.Node());
    EXPECT_EQ(list.LastScalar()->Node(), x.Node());
    list.UnshareAll();
    EXPECT_NE(list.LastScalar()->Node(), x.Node());
    EXPECT_EQ(list.Text(15), L"{sin(x),x}");
}
