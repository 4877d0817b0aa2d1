#include "algebra/scalar/SymScalarList.h"

#include "algebra/scalar/SymScalarComparison.h"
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

TEST(SymScalarList, RemoveAtStepsAlongTheRing)
{
    struct RemoveCase
    {
        int32_t index;
        const wchar_t* removed;
        const wchar_t* left;
        const wchar_t* last;
    };
    const RemoveCase cases[] = {{0, L"1", L"{2,3}", L"3"},  {1, L"2", L"{1,3}", L"3"},
                                {2, L"3", L"{1,2}", L"2"},  {3, L"1", L"{2,3}", L"3"},
                                {-1, L"1", L"{2,3}", L"3"}, {5, L"3", L"{1,2}", L"2"}};
    for (const RemoveCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        SymScalarList list;
        for (int element = 1; element <= 3; ++element)
            list.AppendCopy(SymScalar(element));
        EXPECT_EQ(Text(list.RemoveAt(c.index)), c.removed);
        EXPECT_EQ(list.Text(15), c.left);
        EXPECT_EQ(Text(*list.LastScalar()), c.last);
    }
    SymScalarList single;
    single.AppendCopy(SymScalar(7));
    EXPECT_EQ(Text(single.RemoveAt(4)), L"7");
    EXPECT_EQ(single.Count(), 0);
    EXPECT_EQ(Text(single.RemoveAt(0)), L"0");
}

TEST(SymScalarList, FindsEqualExpressionsAndEqualNodes)
{
    const SymScalar x(L"x", ZRReal(1));
    const SymScalar otherX(L"x", ZRReal(2));
    SymScalarList list;
    list.AppendCopy(SymScalar(2));
    list.AppendCopy(x);
    EXPECT_TRUE(list.Contains(otherX));
    EXPECT_EQ(list.ContainsNode(otherX), 0);
    SymScalar found;
    EXPECT_EQ(list.FindEqual(otherX, found), 1);
    EXPECT_EQ(found.Node(), x.Node());
    EXPECT_EQ(list.FindEqual(SymScalar(3), found), 0);
    EXPECT_EQ(SymScalarList().FindEqual(x, found), 0);
    EXPECT_TRUE(list.ContainsType(VariableTypeCode));
    EXPECT_FALSE(list.ContainsType(RationalTypeCode));

    SymScalarList more;
    more.AppendCopy(x);
    more.AppendCopy(otherX);
    list.AppendNewNodes(more);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.LastScalar()->Node(), otherX.Node());
}

TEST(SymScalarList, SortsOnlyWhenOutOfOrder)
{
    const CanonicalComparison canonical;
    SymScalarList list;
    EXPECT_TRUE(list.IsSorted(canonical));
    list.AppendCopy(SymScalar(3));
    EXPECT_TRUE(list.IsSorted(canonical));
    list.AppendCopy(SymScalar(1));
    list.AppendCopy(SymScalar(2));
    EXPECT_FALSE(list.IsSorted(canonical));
    list.Sort(canonical);
    EXPECT_EQ(list.Text(15), L"{1,2,3}");
    EXPECT_TRUE(list.IsSorted(canonical));
    list.Sort(ReverseCanonicalComparison());
    EXPECT_EQ(list.Text(15), L"{3,2,1}");

    // Elements the comparison finds equal keep their order.
    const SymScalar x(L"x", ZRReal(1));
    SymScalarList terms;
    for (const SymScalar& term : {x, SymScalar(2), SymScalar(L"y", ZRReal(1)), SymScalar(1)})
        terms.AppendCopy(term);
    terms.Sort(CollectComparison(x));
    EXPECT_EQ(terms.Text(15), L"{2,y,1,x}");
}

TEST(SymScalarList, CountedListsCountUsesOfOneNode)
{
    const SymScalar x(L"x", ZRReal(1));
    const SymScalar otherX(L"x", ZRReal(1));
    SymScalarList counted;
    SymScalar element;
    int32_t count = 0;
    EXPECT_FALSE(counted.FirstCounted(element, count));
    counted.AddCounted(x);
    counted.AddCounted(otherX);
    counted.AddCounted(x);
    ASSERT_TRUE(counted.FirstCounted(element, count));
    EXPECT_EQ(element.Node(), x.Node());
    EXPECT_EQ(count, 2);
    ASSERT_TRUE(counted.NextCounted(element, count));
    EXPECT_EQ(element.Node(), otherX.Node());
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(counted.NextCounted(element, count));
    EXPECT_EQ(counted.Text(15), L"{x,x}");
}

TEST(SymScalarList, IgnoreNumbersCursorPassesOverNumbers)
{
    const SymScalar x(L"x", ZRReal(1));
    SymScalarList list;
    IgnoreNumbersListIterator empty(list);
    EXPECT_EQ(empty.FirstScalar(), nullptr);
    list.AppendCopy(SymScalar(2));
    list.AppendCopy(x);
    list.AppendCopy(Rational(1, 2));
    list.AppendCopy(sin(x));
    list.AppendCopy(Real(1.5));
    IgnoreNumbersListIterator cursor(list);
    EXPECT_EQ(cursor.FirstScalar()->Node(), x.Node());
    EXPECT_EQ(Text(*cursor.NextScalar()), L"sin(x)");
    EXPECT_EQ(cursor.NextScalar(), nullptr);
}

TEST(CEStringList, HoldsCopiesOfTexts)
{
    CEStringList names;
    names.AppendCopy(L"a");
    names.AppendCopy(L"b");
    names.AppendCopy(L"a");
    EXPECT_TRUE(names.Contains(L"b"));
    EXPECT_EQ(names.Find(L"c"), nullptr);
    names.Remove(L"a");
    names.Remove(L"c");
    EXPECT_EQ(names.Count(), 2);
    EXPECT_EQ(*names.Find(L"a"), L"a");
    names.DeleteAll();
    EXPECT_EQ(names.Count(), 0);
}
