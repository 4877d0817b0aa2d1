#include "algebra/scalar/SymScalarList.h"

#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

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

namespace
{
// The integers of a list's elements, in order.
std::vector<int> Values(const SymScalarList& list)
{
    std::vector<int> values;
    list.ForEach([&values](const SymScalar& element) { values.push_back(std::stoi(Text(element))); });
    return values;
}
} // namespace

// Random runs of adds and removals at both ends and in the middle, long enough
// to cross from the slots inside the list to a block and to grow it several
// times, keep the elements a vector keeps after the same steps.
TEST(SymScalarList, MixedAddsAndRemovalsKeepTheOrderOfAVector)
{
    for (unsigned seed = 1; seed <= 12; ++seed)
    {
        std::mt19937 random(seed);
        SymScalarList list;
        std::vector<int> model;
        for (int index = 0; index < 400; ++index)
        {
            const unsigned roll = random() % 12;
            const bool growing = index < 200;
            SymScalar taken;
            if (roll < (growing ? 4u : 2u))
            {
                list.AppendCopy(SymScalar(index));
                model.push_back(index);
            }
            else if (roll < (growing ? 7u : 3u))
            {
                list.PrependCopy(SymScalar(index));
                model.insert(model.begin(), index);
            }
            else if (roll < 8u)
            {
                const int position = model.empty() ? 0 : int(random() % (model.size() + 1));
                list.InsertCopyAt(position, SymScalar(index));
                model.insert(model.begin() + position, index);
            }
            else if (roll < 9u)
            {
                EXPECT_EQ(list.PopFront(taken), !model.empty());
                if (!model.empty())
                {
                    EXPECT_EQ(Text(taken), std::to_wstring(model.front()));
                    model.erase(model.begin());
                }
            }
            else if (roll < 10u)
            {
                EXPECT_EQ(list.PopBack(taken), !model.empty());
                if (!model.empty())
                {
                    EXPECT_EQ(Text(taken), std::to_wstring(model.back()));
                    model.pop_back();
                }
            }
            else if (!model.empty())
            {
                const int position = int(random() % model.size());
                EXPECT_EQ(Text(list.RemoveAt(position)), std::to_wstring(model[size_t(position)]));
                model.erase(model.begin() + position);
            }
            ASSERT_EQ(list.Count(), int32_t(model.size())) << "seed " << seed << " step " << index;
        }
        EXPECT_EQ(Values(list), model) << "seed " << seed;
    }
}

// An element copied into its own list stays whole when the copy moves the
// elements to a larger block (the address sanitizer sees a copy from the old
// block after it was freed).
TEST(SymScalarList, CopiesItsOwnElementsAcrossAGrowth)
{
    const SymScalar x(L"x", ZRReal(1));
    SymScalarList list;
    list.AppendCopy(sin(x));
    for (int round = 0; round < 6; ++round)
    {
        list.AppendCopy(*list.FirstScalar());
        list.PrependCopy(*list.LastScalar());
        list.InsertCopyAt(1, *list.Second());
    }
    EXPECT_EQ(list.Count(), 19);
    list.ForEach([&](const SymScalar& element) { EXPECT_EQ(Text(element), L"sin(x)"); });
}

// Swapping hands over elements in the slots inside the list and in blocks, in
// every combination, and both lists go on growing from what they were given.
class SymScalarListSwap : public ::testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(SymScalarListSwap, ExchangesTheElements)
{
    const auto [mineCount, theirsCount] = GetParam();
    SymScalarList mine;
    SymScalarList theirs;
    std::vector<int> mineValues;
    std::vector<int> theirsValues;
    for (int value = 0; value < mineCount; ++value)
    {
        mine.PrependCopy(SymScalar(value));
        mineValues.insert(mineValues.begin(), value);
    }
    for (int value = 100; value < 100 + theirsCount; ++value)
    {
        theirs.AppendCopy(SymScalar(value));
        theirsValues.push_back(value);
    }
    mine.SwapElements(theirs);
    EXPECT_EQ(Values(mine), theirsValues);
    EXPECT_EQ(Values(theirs), mineValues);
    mine.AppendCopy(SymScalar(999));
    theirs.PrependCopy(SymScalar(998));
    theirsValues.push_back(999);
    mineValues.insert(mineValues.begin(), 998);
    EXPECT_EQ(Values(mine), theirsValues);
    EXPECT_EQ(Values(theirs), mineValues);
}

INSTANTIATE_TEST_SUITE_P(InsideAndBlocks, SymScalarListSwap,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 2}, std::pair{2, 40}, std::pair{40, 1},
                                           std::pair{50, 70}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info)
                         { return std::to_string(info.param.first) + "_" + std::to_string(info.param.second); });

// Removing in one pass keeps the others in order, and the counted cursor
// goes on with the element after those removed behind it.
TEST(SymScalarList, RemoveWhereKeepsTheOthersInOrder)
{
    SymScalarList list;
    for (int value = 0; value < 30; ++value)
        list.AppendCopy(SymScalar(value));
    SymScalar moved;
    list.RemoveWhere(
        [&moved](SymScalar& element)
        {
            const bool picked = std::stoi(Text(element)) % 3 == 0;
            if (picked)
                moved = std::move(element);
            return picked;
        });
    EXPECT_EQ(Text(moved), L"27");
    EXPECT_EQ(list.Count(), 20);
    EXPECT_EQ(Values(list).front(), 1);
    EXPECT_EQ(Values(list).back(), 29);
    const SymScalarList copy = list;
    EXPECT_EQ(Values(copy), Values(list));
}

// Lists past the short sort's reach merge sorted runs: every element ends
// where a stable sort puts it, those the comparison finds equal (the
// numbers, free of x) keeping their order, whatever the runs' boundaries.
class SymScalarListLongSort : public ::testing::TestWithParam<int>
{
};

TEST_P(SymScalarListLongSort, PutsEveryElementWhereAStableSortDoes)
{
    const int count = GetParam();
    const SymScalar x(L"x", ZRReal(1));
    std::vector<SymScalar> elements;
    for (int index = 0; index < count; ++index)
        elements.push_back(index % 3 == 0 ? pow(x, SymScalar(index % 7 + 2)) : SymScalar(index));
    std::shuffle(elements.begin(), elements.end(), std::mt19937(count));
    SymScalarList list;
    for (const SymScalar& element : elements)
        list.AppendCopy(element);
    const CollectComparison collect(x);
    std::stable_sort(elements.begin(), elements.end(), [&collect](const SymScalar& a, const SymScalar& b)
                     { return a.CompareWith(b, collect) == 2; });
    list.Sort(collect);
    std::vector<std::wstring> sorted;
    list.ForEach([&sorted](const SymScalar& element) { sorted.push_back(Text(element)); });
    std::vector<std::wstring> expected;
    for (const SymScalar& element : elements)
        expected.push_back(Text(element));
    EXPECT_EQ(sorted, expected);
    EXPECT_TRUE(list.IsSorted(collect));
}

INSTANTIATE_TEST_SUITE_P(RunsAndMerges, SymScalarListLongSort, ::testing::Values(2, 16, 17, 32, 33, 48, 100, 1000));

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
