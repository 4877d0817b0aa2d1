#include "algebra/base/ZRArray.h"
#include "algebra/base/ZRList.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace
{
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

// The elements in the order of an external iterator.
std::vector<int> Contents(const ZRArray& array)
{
    std::vector<int> values;
    ZRArrayIterator iterator(array);
    for (void* element = iterator.First(); element; element = iterator.Next())
        values.push_back(ValueOf(element));
    return values;
}

std::vector<int> Contents(const ZRList& list)
{
    std::vector<int> values;
    ZRListIterator iterator(list);
    for (void* element = iterator.First(); element; element = iterator.Next())
        values.push_back(ValueOf(element));
    return values;
}

// One step of a mixed sequence, applied alike to an array and to the linked
// list it replaces for operands.
enum class Step
{
    Append,
    Prepend,
    RemoveFirst,
    RemoveLast,
    RemoveMiddle
};

template <typename List> void Apply(List& list, Step step, int value, std::vector<int>& taken)
{
    switch (step)
    {
    case Step::Append:
        list.Append(Element(value));
        break;
    case Step::Prepend:
        list.Prepend(Element(value));
        break;
    case Step::RemoveFirst:
        if (void* element = list.RemoveFirst())
            taken.push_back(ValueOf(element));
        break;
    case Step::RemoveLast:
        if (void* element = list.RemoveLast())
            taken.push_back(ValueOf(element));
        break;
    case Step::RemoveMiddle:
        if (list.Count() > 0)
        {
            const std::vector<int> values = Contents(list);
            const int middle = values[values.size() / 2];
            list.Remove(Element(middle));
            taken.push_back(middle);
        }
        break;
    }
}

// Random runs of adds and removals at both ends and in the middle, long enough
// to cross from the inline slots to a block and to grow it several times, end
// with the elements the linked list holds after the same steps.
TEST(ZRArray, MixedAddsAndRemovalsMatchTheLinkedList)
{
    for (unsigned seed = 1; seed <= 20; ++seed)
    {
        std::mt19937 random(seed);
        ZRArray array;
        ZRList list;
        std::vector<int> takenFromArray;
        std::vector<int> takenFromList;
        for (int index = 0; index < 600; ++index)
        {
            // Adds outweigh removals in the first half, removals in the second.
            const unsigned roll = random() % 10;
            const bool growing = index < 300;
            const Step step = roll < (growing ? 4u : 2u)   ? Step::Append
                              : roll < (growing ? 7u : 3u) ? Step::Prepend
                              : roll < 8u                  ? Step::RemoveFirst
                              : roll < 9u                  ? Step::RemoveLast
                                                           : Step::RemoveMiddle;
            Apply(array, step, index, takenFromArray);
            Apply(list, step, index, takenFromList);
            ASSERT_EQ(array.Count(), list.Count()) << "seed " << seed << " step " << index;
        }
        EXPECT_EQ(Contents(array), Contents(list)) << "seed " << seed;
        EXPECT_EQ(takenFromArray, takenFromList) << "seed " << seed;
    }
}

// The sort takes the linked list's steps, so elements that compare equal end
// in the places they ended in there: printed operand orders rest on it.
class ZRArraySort : public ::testing::TestWithParam<int>
{
};

TEST_P(ZRArraySort, PutsEqualElementsWhereTheLinkedListDid)
{
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    ZRArray array;
    ZRList list;
    for (int index = 0; index < GetParam(); ++index)
    {
        const int value = static_cast<int>(random() % 4000);
        array.Append(Element(value));
        list.Append(Element(value));
    }
    // Only the tens compare: elements of one ten are equal.
    const ZRArray::Comparison byTens = [](void* a, void* b)
    {
        const int first = ValueOf(a) / 10;
        const int second = ValueOf(b) / 10;
        return first == second ? 0 : first > second ? 1 : 2;
    };
    array.Sort(byTens);
    list.Sort(byTens);
    EXPECT_EQ(Contents(array), Contents(list));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZRArraySort, ::testing::Values(0, 1, 2, 5, 149, 150, 151, 400, 3000),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

// Taking away the element the internal cursor answered last, or one before
// it, keeps the cursor on the element that followed.
TEST(ZRArray, CursorGoesOnAfterRemovalsBehindIt)
{
    ZRArray array;
    for (int value = 0; value < 10; ++value)
        array.Append(Element(value));
    std::vector<int> seen;
    for (void* element = array.First(); element; element = array.Next())
    {
        seen.push_back(ValueOf(element));
        if (ValueOf(element) % 3 == 0)
            array.Remove(element);
        if (ValueOf(element) == 7)
            array.Remove(Element(1));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Contents(array), (std::vector<int>{2, 4, 5, 7, 8}));
    EXPECT_EQ(array.Next(), nullptr);
}

TEST(ZRArray, RemoveWhereKeepsTheOthersInOrderAndTheCursorInPlace)
{
    ZRArray array;
    for (int value = 0; value < 40; ++value)
        array.Append(Element(value));
    array.First();
    for (int step = 0; step < 8; ++step)
        array.Next();
    // The cursor answered 0 .. 8 and stands before 9; of those, 0, 3 and 6 go.
    array.RemoveWhere([](void* element) { return ValueOf(element) % 3 == 0; });
    EXPECT_EQ(ValueOf(array.Next()), 10);
    EXPECT_EQ(array.Count(), 26);
    EXPECT_EQ(Contents(array).front(), 1);
    EXPECT_EQ(Contents(array).back(), 38);
}

TEST(ZRArray, InsertAtPutsTheElementBeforeThePositionsOccupant)
{
    ZRArray array;
    for (int value : {0, 1, 2})
        array.Append(Element(value));
    array.InsertAt(1, Element(10));
    array.InsertAt(0, Element(11));
    array.InsertAt(99, Element(12));
    array.InsertAt(5, Element(13));
    EXPECT_EQ(Contents(array), (std::vector<int>{11, 0, 10, 1, 2, 13, 12}));
}

// Swapping exchanges inline elements and blocks in every combination.
class ZRArraySwapElements : public ::testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(ZRArraySwapElements, ExchangesTheElements)
{
    const auto [mineCount, theirsCount] = GetParam();
    ZRArray mine;
    ZRArray theirs;
    std::vector<int> mineValues;
    std::vector<int> theirsValues;
    for (int value = 0; value < mineCount; ++value)
    {
        mine.Prepend(Element(value));
        mineValues.insert(mineValues.begin(), value);
    }
    for (int value = 100; value < 100 + theirsCount; ++value)
    {
        theirs.Append(Element(value));
        theirsValues.push_back(value);
    }
    mine.SwapElements(theirs);
    EXPECT_EQ(Contents(mine), theirsValues);
    EXPECT_EQ(Contents(theirs), mineValues);
    // Both go on growing from what they were handed.
    mine.Append(Element(999));
    theirs.Prepend(Element(998));
    theirsValues.push_back(999);
    mineValues.insert(mineValues.begin(), 998);
    EXPECT_EQ(Contents(mine), theirsValues);
    EXPECT_EQ(Contents(theirs), mineValues);
}

INSTANTIATE_TEST_SUITE_P(InlineAndBlocks, ZRArraySwapElements,
                         ::testing::Values(std::pair{0, 0}, std::pair{2, 3}, std::pair{3, 40}, std::pair{40, 1},
                                           std::pair{50, 70}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info)
                         { return std::to_string(info.param.first) + "_" + std::to_string(info.param.second); });

TEST(ZRArray, SwapPositionsOutsideTheArrayChangeNothing)
{
    ZRArray array;
    for (int value : {0, 1, 2, 3})
        array.Append(Element(value));
    array.SwapPositions(0, 3);
    array.SwapPositions(-1, 2);
    array.SwapPositions(1, 4);
    EXPECT_EQ(Contents(array), (std::vector<int>{3, 1, 2, 0}));
}

TEST(ZRArray, RemoveLastUntilHandsOverTheLastFirst)
{
    ZRArray array;
    for (int value = 0; value < 8; ++value)
        array.Append(Element(value));
    std::vector<int> removed;
    array.RemoveLastUntil(5, [&removed](void* element) { removed.push_back(ValueOf(element)); });
    EXPECT_EQ(removed, (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(Contents(array), (std::vector<int>{0, 1, 2, 3, 4}));
}
} // namespace
