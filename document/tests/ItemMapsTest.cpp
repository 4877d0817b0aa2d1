#include "document/core/tqItemLookupMap.h"
#include "document/core/tqItemPriorityMap.h"
#include "document/tests/DocumentTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
class PriorityOrder : public testing::TestWithParam<std::vector<int>>
{
};

// Higher kinds first, whatever the order of insertion.
TEST_P(PriorityOrder, VisitsHigherKindsFirst)
{
    tqItemPriorityMap map;
    std::vector<std::shared_ptr<TestItem>> items;
    for (int kind : GetParam())
    {
        items.push_back(std::make_shared<TestItem>(kind));
        EXPECT_TRUE(map.Insert(items.back()));
    }
    RecordingVisitor visitor;
    map.Accept(visitor);
    EXPECT_EQ(visitor.kinds, (std::vector<int>{10, 9, 1}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PriorityOrder,
                         testing::Values(std::vector<int>{10, 9, 1}, std::vector<int>{10, 1, 9},
                                         std::vector<int>{9, 10, 1}, std::vector<int>{9, 1, 10},
                                         std::vector<int>{1, 10, 9}, std::vector<int>{1, 9, 10}));

// Items of one kind come in the order they were made, not in the order of
// their addresses or of their insertion.
TEST(PriorityOrder, VisitsItemsOfOneKindInTheOrderTheyWereMade)
{
    std::vector<std::shared_ptr<TestItem>> items;
    for (int index = 0; index < 8; ++index)
        items.push_back(std::make_shared<TestItem>(6));
    tqItemPriorityMap map;
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        map.Insert(*item);
    RecordingVisitor visitor;
    map.Accept(visitor);
    ASSERT_EQ(visitor.items.size(), items.size());
    for (size_t index = 0; index < items.size(); ++index)
        EXPECT_EQ(visitor.items[index], items[index].get()) << index;
}

TEST(PriorityMap, HoldsAnItemOnce)
{
    tqItemPriorityMap map;
    auto item = std::make_shared<TestItem>(1);
    EXPECT_TRUE(map.Insert(item));
    EXPECT_FALSE(map.Insert(item));
    EXPECT_FALSE(map.Insert(nullptr));
    EXPECT_EQ(map.Size(), 1u);
    EXPECT_EQ(map.Find(*item), item);
    EXPECT_TRUE(map.Erase(*item));
    EXPECT_FALSE(map.Erase(*item));
    EXPECT_EQ(map.Find(*item), nullptr);
}

// The whole walk and the walk over the kinds of both items.
class LostParentWalk : public testing::TestWithParam<bool>
{
};

TEST_P(LostParentWalk, DropsAnItemThatLostItsParentWithoutVisitingIt)
{
    tqItemPriorityMap map;
    auto parent = std::make_shared<TestItem>(1);
    auto orphan = std::make_shared<TestItem>(9);
    auto other = std::make_shared<TestItem>(10);
    orphan->parents = {parent};
    map.Insert(orphan);
    map.Insert(other);
    parent.reset();
    RecordingVisitor visitor;
    if (GetParam())
        map.AcceptKinds(visitor, {9, 10});
    else
        map.Accept(visitor);
    EXPECT_EQ(visitor.kinds, std::vector<int>{10});
    EXPECT_EQ(map.Size(), 1u);
    EXPECT_EQ(map.Find(*orphan), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Walks, LostParentWalk, testing::Bool());

// A visit that erases the item after it and inserts a new one: the walk
// goes on over what it started with.
class ReshapingVisitor : public tqItemVisitor
{
public:
    ReshapingVisitor(tqItemPriorityMap& map, tqItemPtr erase) : map(map), erase(std::move(erase)) {}

    void VisitItem(tqItem& item, const tqItemWeakPtr&) override
    {
        ++visits;
        if (item.GetKind() == 10)
        {
            map.Erase(*erase);
            map.Insert(std::make_shared<TestItem>(5));
        }
    }

    tqItemPriorityMap& map;
    tqItemPtr erase;
    int visits = 0;
};

TEST(PriorityMap, WalksWhatItHeldWhenTheWalkBegan)
{
    tqItemPriorityMap map;
    auto first = std::make_shared<TestItem>(10);
    auto second = std::make_shared<TestItem>(1);
    map.Insert(first);
    map.Insert(second);
    ReshapingVisitor visitor(map, second);
    map.Accept(visitor);
    EXPECT_EQ(visitor.visits, 2);
    EXPECT_EQ(map.Size(), 2u);
}

// The walk over some kinds visits what the whole walk visits of those
// kinds, in the same order, whatever order the kinds are asked in; kinds no
// item has, and kinds asked twice, change nothing.
class KindsWalk : public testing::TestWithParam<std::vector<int>>
{
};

TEST_P(KindsWalk, VisitsWhatTheWholeWalkVisitsOfTheKinds)
{
    tqItemPriorityMap map;
    std::vector<std::shared_ptr<TestItem>> items;
    for (int kind : {9, 1, 7, 8, 9, 99, 7, 1, 8, 10, 9})
    {
        items.push_back(std::make_shared<TestItem>(kind));
        map.Insert(items.back());
    }
    RecordingVisitor whole;
    map.Accept(whole);
    std::vector<const tqItem*> expected;
    for (size_t index = 0; index < whole.items.size(); ++index)
        if (std::count(GetParam().begin(), GetParam().end(), whole.kinds[index]) != 0)
            expected.push_back(whole.items[index]);
    RecordingVisitor some;
    map.AcceptKinds(some, GetParam());
    EXPECT_EQ(some.items, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KindsWalk,
                         testing::Values(std::vector<int>{7, 8, 9}, std::vector<int>{9, 7, 8},
                                         std::vector<int>{1, 99, 10}, std::vector<int>{9}, std::vector<int>{5},
                                         std::vector<int>{8, 8, 2}));

TEST(LookupMap, FindsTheItemOfAnEngineObject)
{
    tqItemLookupMap map;
    auto item = std::make_shared<TestItem>(1);
    item->engineObject = NewEngineObject();
    EXPECT_TRUE(map.Insert(item));
    EXPECT_FALSE(map.Insert(item));
    EXPECT_EQ(map.Find(item->engineObject).lock(), item);
    EXPECT_TRUE(map.Find(RefCountPtr()).expired());
    EXPECT_TRUE(map.Find(NewEngineObject()).expired());
    EXPECT_FALSE(map.Erase(RefCountPtr()));
    EXPECT_TRUE(map.Erase(item->engineObject));
    EXPECT_FALSE(map.Erase(item->engineObject));
}

TEST(LookupMap, KeepsTheFirstItemOfAnEngineObject)
{
    tqItemLookupMap map;
    auto first = std::make_shared<TestItem>(1);
    auto second = std::make_shared<TestItem>(1);
    first->engineObject = NewEngineObject();
    second->engineObject = first->engineObject;
    EXPECT_TRUE(map.Insert(first));
    EXPECT_FALSE(map.Insert(second));
    EXPECT_EQ(map.Find(first->engineObject).lock(), first);
}

TEST(LookupMap, RefusesItemsGoneOrWithoutEngineObject)
{
    tqItemLookupMap map;
    auto plain = std::make_shared<TestItem>(1);
    EXPECT_FALSE(map.Insert(plain));
    EXPECT_FALSE(map.Insert(tqItemWeakPtr()));
    EXPECT_EQ(map.Size(), 0u);
}

// An item that went without being erased leaves its entry behind; the next
// item holding that engine object takes the entry over.
TEST(LookupMap, GivesTheEntryOfAnItemThatIsGoneToTheNextItem)
{
    tqItemLookupMap map;
    const RefCountPtr engineObject = NewEngineObject();
    auto gone = std::make_shared<TestItem>(1);
    gone->engineObject = engineObject;
    map.Insert(gone);
    gone.reset();
    EXPECT_TRUE(map.Find(engineObject).expired());
    auto next = std::make_shared<TestItem>(1);
    next->engineObject = engineObject;
    EXPECT_TRUE(map.Insert(next));
    EXPECT_EQ(map.Find(engineObject).lock(), next);
    EXPECT_EQ(map.Size(), 1u);
}
} // namespace
