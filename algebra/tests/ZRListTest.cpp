#include "algebra/base/ZRList.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace
{
// A list whose nodes the tests can reach, as the ordered lists do.
class NodeList : public ZRList
{
public:
    using ZRList::HeadNode;
    using ZRList::TailNode;
};

// Elements are addresses of these integers, so an element's value is its index.
std::array<int, 4000> storage = []
{
    std::array<int, 4000> values{};
    for (size_t index = 0; index < values.size(); ++index)
        values[index] = static_cast<int>(index);
    return values;
}();

void* Element(int value)
{
    return &storage[static_cast<size_t>(value)];
}

int ValueOf(void* element)
{
    return *static_cast<int*>(element);
}

NodeList& Fill(NodeList& list, const std::vector<int>& values)
{
    for (int value : values)
        list.Append(Element(value));
    return list;
}

// The elements in the order of an external iterator.
std::vector<int> Contents(const ZRList& list)
{
    std::vector<int> values;
    ZRListIterator iterator(list);
    for (void* element = iterator.First(); element; element = iterator.Next())
        values.push_back(ValueOf(element));
    return values;
}

// The elements in the order of the list's own cursor.
std::vector<int> CursorContents(ZRList& list)
{
    std::vector<int> values;
    for (void* element = list.First(); element; element = list.Next())
        values.push_back(ValueOf(element));
    return values;
}

// Orders elements by their value modulo the key, so that distinct elements
// may compare equal.
ZRList::Comparison ByKeyModulo(int modulus)
{
    return [modulus](void* first, void* second)
    {
        const int a = ValueOf(first) % modulus;
        const int b = ValueOf(second) % modulus;
        return a == b ? 0 : (a > b ? 1 : 2);
    };
}

std::vector<int> SortedContents(const std::vector<int>& values, const ZRList::Comparison& comparison)
{
    NodeList list;
    Fill(list, values).Sort(comparison);
    EXPECT_EQ(list.Count(), static_cast<int32_t>(values.size()));
    EXPECT_EQ(Contents(list), CursorContents(list));
    return Contents(list);
}
} // namespace

TEST(ZRList, PrependThenAppendOnAnEmptyList)
{
    NodeList list;
    EXPECT_EQ(list.Prepend(Element(1)), 0);
    EXPECT_EQ(list.Append(Element(2)), 0);
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(ValueOf(list.Front()), 1);
    EXPECT_EQ(ValueOf(list.Back()), 2);
}

TEST(ZRList, NullElementsAreIgnored)
{
    NodeList list;
    Fill(list, {1, 2});
    list.Prepend(nullptr);
    list.Append(nullptr);
    list.InsertAfterInOrder(list.TailNode(), nullptr);
    EXPECT_EQ(list.InsertAfter(list.TailNode(), nullptr), nullptr);
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.Count(), 2);
}

TEST(ZRList, InsertAfterTheTailMakesTheElementTheHead)
{
    NodeList list;
    Fill(list, {1, 2});
    ZRListNode* added = list.InsertAfter(list.TailNode(), Element(3));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ValueOf(added->element), 3);
    EXPECT_EQ(Contents(list), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(ValueOf(list.Back()), 2);
}

TEST(ZRList, InsertAfterInOrderAfterTheTailMakesTheElementTheTail)
{
    NodeList list;
    Fill(list, {1, 2});
    list.InsertAfterInOrder(list.TailNode(), Element(3));
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ValueOf(list.Back()), 3);
    EXPECT_EQ(list.Count(), 3);
}

TEST(ZRList, InsertAfterAMiddleNodeFollowsThatNode)
{
    NodeList list;
    Fill(list, {1, 2});
    EXPECT_NE(list.InsertAfter(list.HeadNode(), Element(3)), nullptr);
    list.InsertAfterInOrder(list.HeadNode(), Element(4));
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 4, 3, 2}));
}

TEST(ZRList, InsertAfterWithoutANodeAppends)
{
    NodeList list;
    EXPECT_EQ(list.InsertAfter(nullptr, Element(1)), nullptr);
    EXPECT_EQ(list.InsertAfter(nullptr, Element(2)), nullptr);
    list.InsertAfterInOrder(nullptr, Element(3));
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 3}));
}

TEST(ZRList, AnEmptyListAnswersNull)
{
    NodeList list;
    EXPECT_EQ(list.Front(), nullptr);
    EXPECT_EQ(list.Back(), nullptr);
    EXPECT_EQ(list.RemoveFirst(), nullptr);
    EXPECT_EQ(list.RemoveLast(), nullptr);
    list.Remove(Element(1));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.TailNode(), nullptr);
}

TEST(ZRList, RemovingAPointerNoNodeHoldsChangesNothing)
{
    NodeList list;
    Fill(list, {1, 2, 3});
    list.Remove(Element(4));
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Count(), 3);
}

TEST(ZRList, RemovingTheOnlyElementEmptiesTheList)
{
    NodeList list;
    Fill(list, {1});
    list.Remove(Element(1));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.TailNode(), nullptr);
    EXPECT_TRUE(Contents(list).empty());
    list.Append(Element(2));
    EXPECT_EQ(Contents(list), (std::vector<int>{2}));
}

TEST(ZRList, RemoveTakesTheFirstNodeHoldingThePointer)
{
    NodeList list;
    Fill(list, {1, 2, 1, 3});
    list.Remove(Element(1));
    EXPECT_EQ(Contents(list), (std::vector<int>{2, 1, 3}));
    list.Remove(Element(3));
    EXPECT_EQ(ValueOf(list.Back()), 1);
    EXPECT_EQ(list.Count(), 2);
}

TEST(ZRList, RemoveFirstAndRemoveLastTakeTheEnds)
{
    NodeList list;
    Fill(list, {1, 2, 3, 1});
    EXPECT_EQ(ValueOf(list.RemoveLast()), 1);
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ValueOf(list.RemoveFirst()), 1);
    EXPECT_EQ(Contents(list), (std::vector<int>{2, 3}));
    EXPECT_EQ(ValueOf(list.RemoveLast()), 3);
    EXPECT_EQ(ValueOf(list.RemoveFirst()), 2);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.TailNode(), nullptr);
}

TEST(ZRList, ClearFreesEveryNode)
{
    NodeList list;
    Fill(list, {1, 2, 3});
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Front(), nullptr);
    Fill(list, {4});
    EXPECT_EQ(Contents(list), (std::vector<int>{4}));
}

TEST(ZRListCursor, EmptyAndNeverStartedListsAnswerNull)
{
    NodeList list;
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_EQ(list.Next(), nullptr);

    NodeList filled;
    Fill(filled, {1, 2});
    EXPECT_EQ(filled.Next(), nullptr);
}

TEST(ZRListCursor, YieldsEachElementOnceAndStaysAtTheEnd)
{
    NodeList one;
    Fill(one, {7});
    EXPECT_EQ(ValueOf(one.First()), 7);
    EXPECT_EQ(one.Next(), nullptr);
    EXPECT_EQ(one.Next(), nullptr);

    NodeList three;
    Fill(three, {1, 2, 3});
    EXPECT_EQ(CursorContents(three), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(three.Next(), nullptr);
}

TEST(ZRListCursor, FirstAbandonsTheRunningIteration)
{
    NodeList list;
    Fill(list, {1, 2, 3});
    EXPECT_EQ(ValueOf(list.First()), 1);
    EXPECT_EQ(ValueOf(list.Next()), 2);
    EXPECT_EQ(ValueOf(list.First()), 1);
    EXPECT_EQ(ValueOf(list.Next()), 2);
}

TEST(ZRListCursor, SurvivesRemovalOfTheCurrentElement)
{
    NodeList list;
    Fill(list, {1, 2, 3});
    EXPECT_EQ(ValueOf(list.First()), 1);
    list.Remove(Element(1));
    EXPECT_EQ(ValueOf(list.Next()), 2);
    list.Remove(Element(2));
    EXPECT_EQ(ValueOf(list.Next()), 3);
    EXPECT_EQ(list.Next(), nullptr);

    Fill(list, {4});
    EXPECT_EQ(ValueOf(list.First()), 3);
    list.Clear();
    EXPECT_EQ(list.Next(), nullptr);
}

TEST(ZRListIterator, WalksFromHeadToTailAndRestarts)
{
    NodeList empty;
    ZRListIterator onEmpty(empty);
    EXPECT_EQ(onEmpty.First(), nullptr);
    EXPECT_EQ(onEmpty.Next(), nullptr);

    NodeList list;
    Fill(list, {1, 2});
    ZRListIterator iterator(list);
    EXPECT_EQ(ValueOf(iterator.First()), 1);
    EXPECT_EQ(ValueOf(iterator.Next()), 2);
    EXPECT_EQ(iterator.Next(), nullptr);
    EXPECT_EQ(ValueOf(iterator.First()), 1);
}

TEST(ZRListIterator, DoesNotDisturbTheListCursor)
{
    NodeList list;
    Fill(list, {1, 2, 3});
    EXPECT_EQ(ValueOf(list.First()), 1);
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ValueOf(list.Next()), 2);
}

struct SwapCase
{
    const char* what;
    int count;
    int32_t i;
    int32_t j;
    std::vector<int> expected;
};

void PrintTo(const SwapCase& test, std::ostream* stream)
{
    *stream << test.what;
}

class ZRListSwapPositions : public ::testing::TestWithParam<SwapCase>
{
};

TEST_P(ZRListSwapPositions, ExchangesTheNodes)
{
    const SwapCase& swap = GetParam();
    std::vector<int> values(static_cast<size_t>(swap.count));
    for (int value = 0; value < swap.count; ++value)
        values[static_cast<size_t>(value)] = value;
    NodeList list;
    Fill(list, values).SwapPositions(swap.i, swap.j);
    EXPECT_EQ(Contents(list), swap.expected);
    EXPECT_EQ(ValueOf(list.Back()), swap.expected.back());
    EXPECT_EQ(list.TailNode()->next, list.HeadNode());
    EXPECT_EQ(list.Count(), swap.count);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZRListSwapPositions,
                         ::testing::Values(SwapCase{"TwoElements", 2, 0, 1, {1, 0}},
                                           SwapCase{"TwoElementsReversed", 2, 1, 0, {1, 0}},
                                           SwapCase{"HeadAndTailOfThree", 3, 0, 2, {2, 1, 0}},
                                           SwapCase{"HeadAndTail", 5, 0, 4, {4, 1, 2, 3, 0}},
                                           SwapCase{"AdjacentInside", 5, 1, 2, {0, 2, 1, 3, 4}},
                                           SwapCase{"AdjacentAtTheTail", 5, 3, 4, {0, 1, 2, 4, 3}},
                                           SwapCase{"AdjacentAtTheHead", 5, 0, 1, {1, 0, 2, 3, 4}},
                                           SwapCase{"ApartReversed", 5, 3, 1, {0, 3, 2, 1, 4}},
                                           SwapCase{"SamePosition", 5, 2, 2, {0, 1, 2, 3, 4}},
                                           SwapCase{"PastTheEnd", 5, 0, 5, {0, 1, 2, 3, 4}},
                                           SwapCase{"Negative", 5, -1, 2, {0, 1, 2, 3, 4}}),
                         [](const ::testing::TestParamInfo<SwapCase>& info)
                         { return std::string(info.param.what); });

struct RemoveWhereCase
{
    const char* what;
    std::vector<int> values;
    std::vector<int> picked;
    std::vector<int> expected;
};

void PrintTo(const RemoveWhereCase& test, std::ostream* stream)
{
    *stream << test.what;
}

class ZRListRemoveWhere : public ::testing::TestWithParam<RemoveWhereCase>
{
};

TEST_P(ZRListRemoveWhere, UnlinksThePickedNodesInOnePass)
{
    const RemoveWhereCase& removal = GetParam();
    NodeList list;
    Fill(list, removal.values);
    std::vector<int> asked;
    list.RemoveWhere(
        [&](void* element)
        {
            asked.push_back(ValueOf(element));
            return std::find(removal.picked.begin(), removal.picked.end(), ValueOf(element)) !=
                   removal.picked.end();
        });
    // Every element is asked about once, from the head.
    EXPECT_EQ(asked, removal.values);
    EXPECT_EQ(Contents(list), removal.expected);
    EXPECT_EQ(list.Count(), static_cast<int32_t>(removal.expected.size()));
    if (removal.expected.empty())
        EXPECT_EQ(list.TailNode(), nullptr);
    else
    {
        EXPECT_EQ(ValueOf(list.Back()), removal.expected.back());
        EXPECT_EQ(list.TailNode()->next, list.HeadNode());
    }
    // The list still grows at its tail.
    list.Append(Element(99));
    EXPECT_EQ(ValueOf(list.Back()), 99);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZRListRemoveWhere,
    ::testing::Values(RemoveWhereCase{"Empty", {}, {}, {}}, RemoveWhereCase{"None", {0, 1, 2}, {}, {0, 1, 2}},
                      RemoveWhereCase{"All", {0, 1, 2}, {0, 1, 2}, {}},
                      RemoveWhereCase{"TheOnlyElement", {5}, {5}, {}},
                      RemoveWhereCase{"TheHead", {0, 1, 2}, {0}, {1, 2}},
                      RemoveWhereCase{"TheTail", {0, 1, 2}, {2}, {0, 1}},
                      RemoveWhereCase{"NeighboursInside", {0, 1, 2, 3, 4}, {1, 2}, {0, 3, 4}},
                      RemoveWhereCase{"HeadAndTail", {0, 1, 2, 3}, {0, 3}, {1, 2}},
                      RemoveWhereCase{"AllButTheTail", {0, 1, 2}, {0, 1}, {2}}),
    [](const ::testing::TestParamInfo<RemoveWhereCase>& info) { return std::string(info.param.what); });

struct RemoveLastUntilCase
{
    const char* what;
    int size;
    int32_t keep;
};

class ZRListRemoveLastUntil : public ::testing::TestWithParam<RemoveLastUntilCase>
{
};

// Cutting the list back in one walk does what RemoveLast over and over
// does: the same elements handed over in the same order, the same list
// left, its tail and its cursor still right.
TEST_P(ZRListRemoveLastUntil, DoesWhatRemovingTheTailOverAndOverDoes)
{
    const RemoveLastUntilCase& cut = GetParam();
    std::vector<int> values(static_cast<size_t>(cut.size));
    for (int i = 0; i < cut.size; ++i)
        values[static_cast<size_t>(i)] = (i * 7) % 11;
    // The list's own cursor stands on the last element kept, or past the end.
    const auto placeCursor = [&cut](NodeList& list)
    {
        list.First();
        for (int32_t i = 1; i < cut.keep && i < cut.size; ++i)
            list.Next();
    };
    NodeList expected;
    Fill(expected, values);
    placeCursor(expected);
    std::vector<int> expectedRemoved;
    while (expected.Count() > std::max(cut.keep, 0))
        expectedRemoved.push_back(ValueOf(expected.RemoveLast()));

    NodeList list;
    Fill(list, values);
    placeCursor(list);
    std::vector<int> removed;
    std::vector<int> countsSeen;
    list.RemoveLastUntil(cut.keep,
                         [&](void* element)
                         {
                             removed.push_back(ValueOf(element));
                             countsSeen.push_back(list.Count());
                         });
    EXPECT_EQ(removed, expectedRemoved);
    EXPECT_EQ(Contents(list), Contents(expected));
    EXPECT_EQ(list.Count(), expected.Count());
    // Each element is handed over once its node is gone.
    for (size_t i = 0; i < countsSeen.size(); ++i)
        EXPECT_EQ(countsSeen[i], cut.size - static_cast<int>(i) - 1) << i;
    if (list.Count() == 0)
        EXPECT_EQ(list.TailNode(), nullptr);
    else
    {
        EXPECT_EQ(ValueOf(list.Back()), Contents(expected).back());
        EXPECT_EQ(list.TailNode()->next, list.HeadNode());
    }
    EXPECT_EQ(list.Next(), expected.Next());
    list.Append(Element(99));
    EXPECT_EQ(ValueOf(list.Back()), 99);
    EXPECT_EQ(list.Count(), expected.Count() + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZRListRemoveLastUntil,
                         ::testing::Values(RemoveLastUntilCase{"Empty", 0, 0}, RemoveLastUntilCase{"KeepAll", 5, 5},
                                           RemoveLastUntilCase{"KeepMore", 5, 9},
                                           RemoveLastUntilCase{"TheTail", 5, 4},
                                           RemoveLastUntilCase{"AllButTheHead", 5, 1},
                                           RemoveLastUntilCase{"All", 5, 0},
                                           RemoveLastUntilCase{"NegativeKeep", 4, -3},
                                           RemoveLastUntilCase{"TheOnlyElement", 1, 0},
                                           RemoveLastUntilCase{"LongTailOfAFew", 3000, 2996}),
                         [](const ::testing::TestParamInfo<RemoveLastUntilCase>& info)
                         { return std::string(info.param.what); });

TEST(ZRListSort, SortsRandomListsOfManySizes)
{
    std::mt19937 random(12345);
    for (int count : {0, 1, 2, 3, 17, 149, 150, 151, 299, 300, 1000, 3999})
    {
        SCOPED_TRACE(count);
        std::vector<int> values(static_cast<size_t>(count));
        for (int& value : values)
            value = static_cast<int>(random() % 4000);
        const std::vector<int> sorted = SortedContents(values, ByKeyModulo(50));
        std::vector<int> expected = values;
        std::vector<int> actual = sorted;
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
        EXPECT_TRUE(
            std::is_sorted(sorted.begin(), sorted.end(), [](int a, int b) { return a % 50 < b % 50; }));
    }
}

TEST(ZRListSort, BubbleSortAndQuicksortAgreeOnUnequalElements)
{
    std::vector<int> values(150);
    for (int value = 0; value < 150; ++value)
        values[static_cast<size_t>(value)] = value * 7;
    std::shuffle(values.begin(), values.end(), std::mt19937(99));
    const ZRList::Comparison comparison = ByKeyModulo(4000);

    std::vector<int> fromQuicksort = SortedContents(values, comparison);
    const int dropped = values.back();
    values.pop_back();
    const std::vector<int> fromBubbleSort = SortedContents(values, comparison);
    fromQuicksort.erase(std::find(fromQuicksort.begin(), fromQuicksort.end(), dropped));
    EXPECT_EQ(fromQuicksort, fromBubbleSort);
}

TEST(ZRListSort, HandlesOrderedReversedAndConstantLists)
{
    const struct
    {
        std::string name;
        int (*value)(int position);
    } shapes[] = {
        {"ascending", [](int position) { return position; }},
        {"descending", [](int position) { return 3999 - position; }},
        {"constant", [](int) { return 5; }},
        {"sawtooth", [](int position) { return position % 13; }},
    };
    for (const auto& shape : shapes)
    {
        SCOPED_TRACE(shape.name);
        std::vector<int> values;
        for (int position = 0; position < 4000; ++position)
            values.push_back(shape.value(position));
        std::vector<int> expected = values;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(SortedContents(values, ByKeyModulo(4000)), expected);
    }
}

TEST(ZRListSort, LeavesAListThatKeepsWorking)
{
    NodeList list;
    Fill(list, {5, 3, 9, 1});
    list.Sort([](void* first, void* second)
              { return ValueOf(first) == ValueOf(second) ? 0 : (ValueOf(first) < ValueOf(second) ? 1 : 2); });
    EXPECT_EQ(Contents(list), (std::vector<int>{9, 5, 3, 1}));
    list.Append(Element(0));
    list.Prepend(Element(10));
    EXPECT_EQ(Contents(list), (std::vector<int>{10, 9, 5, 3, 1, 0}));
    EXPECT_EQ(ValueOf(list.RemoveLast()), 0);
}
