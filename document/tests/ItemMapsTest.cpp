#include "document/core/tqItemLookupMap.h"
#include "document/core/tqItemPriorityMap.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocumentTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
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

namespace
{
// A test item of another class, so that a walk meets more classes than one.
class OtherTestItem : public TestItem
{
public:
    using TestItem::TestItem;
};

// The items a walk over the followers visits, made in the order of the
// classes named: p a point, l a label, s a segment, t and o two classes that
// follow a recalculation.
class FollowersWalk : public testing::TestWithParam<const char*>
{
};

TEST_P(FollowersWalk, VisitsEveryItemButPointsLabelsAndLines)
{
    tqItemPriorityMap map;
    std::vector<tqItemPtr> items;
    std::vector<const tqItem*> expected;
    for (const char* name = GetParam(); *name != '\0'; ++name)
    {
        tqItemPtr item;
        switch (*name)
        {
        case 'p': item = std::make_shared<tqPoint>(RefCountPtr()); break;
        case 'l': item = std::make_shared<tqLabel>(); break;
        case 's': item = std::make_shared<tqLineSegment>(RefCountPtr()); break;
        case 't': item = std::make_shared<TestItem>(6); break;
        default: item = std::make_shared<OtherTestItem>(6); break;
        }
        if (*name == 't' || *name == 'o')
            expected.push_back(item.get());
        items.push_back(item);
        ASSERT_TRUE(map.Insert(item));
    }
    RecordingVisitor followers;
    map.AcceptFollowers(followers);
    EXPECT_EQ(followers.items, expected);
}

INSTANTIATE_TEST_SUITE_P(Classes, FollowersWalk,
                         testing::Values("plsplsps", "tpltpl", "ptlsopo", "otplsotplso", "ppppt", "tttp",
                                         "lsptolsptoo"));

// Reordering gives the held items among the given ones their serials again
// in the given order. Items come as letters of a chain of six made in
// alphabetical order (a to f); the walk after the reorder is given the same
// way; a letter past f stands for an item the map does not hold.
struct ReorderCase
{
    const char* name;
    const char* order;
    const char* walk;
};

// With items of the chain's kind and of others made after it, which keep
// their places, so that the reorder touches a few items of many.
class PriorityReorder : public testing::TestWithParam<std::tuple<ReorderCase, int>>
{
};

TEST_P(PriorityReorder, WalksTheGivenItemsInTheGivenOrder)
{
    const ReorderCase& reorder = std::get<0>(GetParam());
    tqItemPriorityMap map;
    std::vector<tqItemPtr> items;
    for (int index = 0; index < 6; ++index)
    {
        items.push_back(std::make_shared<TestItem>(6));
        map.Insert(items.back());
    }
    std::vector<tqItemPtr> others;
    for (int index = 0; index < std::get<1>(GetParam()); ++index)
    {
        others.push_back(std::make_shared<TestItem>(index % 3 == 0 ? 6 : index % 3 == 1 ? 9 : 1));
        map.Insert(others.back());
    }
    RecordingVisitor before;
    map.Accept(before);
    const tqItemPtr stranger = std::make_shared<TestItem>(6);
    std::vector<tqItemPtr> order;
    for (const char* letter = reorder.order; *letter != '\0'; ++letter)
        order.push_back(*letter == '-' ? nullptr : *letter - 'a' < 6 ? items[*letter - 'a'] : stranger);
    map.Reorder(order);
    RecordingVisitor walk;
    map.Accept(walk);
    std::string letters;
    std::vector<const tqItem*> otherPlaces;
    std::vector<const tqItem*> otherPlacesBefore;
    for (size_t place = 0; place < walk.items.size(); ++place)
    {
        bool ofChain = false;
        for (size_t index = 0; index < items.size(); ++index)
            if (items[index].get() == walk.items[place])
            {
                letters += static_cast<char>('a' + index);
                ofChain = true;
            }
        // Where the other items stand: between the same items of the chain.
        otherPlaces.push_back(ofChain ? nullptr : walk.items[place]);
    }
    EXPECT_EQ(letters, reorder.walk);
    EXPECT_EQ(map.Size(), items.size() + others.size());
    for (const tqItem* item : before.items)
        otherPlacesBefore.push_back(
            std::any_of(items.begin(), items.end(), [item](const tqItemPtr& held) { return held.get() == item; })
                ? nullptr
                : item);
    EXPECT_EQ(otherPlaces, otherPlacesBefore);
    RecordingVisitor followers;
    map.AcceptFollowers(followers);
    EXPECT_EQ(followers.items, walk.items);
    // A second reorder to the same order changes nothing.
    map.Reorder(order);
    RecordingVisitor again;
    map.Accept(again);
    EXPECT_EQ(again.items, walk.items);
}

INSTANTIATE_TEST_SUITE_P(Cases, PriorityReorder,
                         testing::Combine(testing::Values(ReorderCase{"InOrder", "abcdef", "abcdef"},
                                         ReorderCase{"Reversed", "fedcba", "fedcba"},
                                         ReorderCase{"SomeInOrder", "bdf", "abcdef"},
                                         ReorderCase{"SomeSwapped", "fb", "afcdeb"},
                                         ReorderCase{"OneMoved", "bcdefa", "bcdefa"},
                                         ReorderCase{"LastTwoSwapped", "abcdfe", "abcdfe"},
                                         ReorderCase{"Repeated", "abbcdef", "abcdef"},
                                         ReorderCase{"RepeatedOutOfOrder", "abcdefa", "abcdef"},
                                         ReorderCase{"RepeatedFirst", "baab", "bacdef"},
                                         ReorderCase{"WithStrangersAndEmpty", "a-xbzc-fed", "abcfed"},
                                         ReorderCase{"Empty", "", "abcdef"}),
                                         testing::Values(0, 40)),
                         [](const testing::TestParamInfo<std::tuple<ReorderCase, int>>& info)
                         { return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param)); });
} // namespace
