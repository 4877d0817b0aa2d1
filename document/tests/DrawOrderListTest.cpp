#include "document/core/tqDocDrawOrderList.h"
#include "document/tests/DocumentTestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Items a, b, c, ... told apart by their kind codes 1, 2, 3, ...
class DrawOrder : public testing::Test
{
protected:
    tqItemPtr Item(char name)
    {
        auto& item = items[name];
        if (!item)
            item = std::make_shared<TestItem>(name - 'a' + 1);
        return item;
    }

    void Fill(const std::string& names)
    {
        for (char name : names)
            list.Append(Item(name));
    }

    std::string Order() const
    {
        std::string names;
        for (const tqItemPtr& entry : list.Entries())
            names += entry ? static_cast<char>('a' + entry->GetKind() - 1) : '_';
        return names;
    }

    std::vector<tqItemWeakPtr> Selection(const std::string& names)
    {
        std::vector<tqItemWeakPtr> selection;
        for (char name : names)
            selection.push_back(Item(name));
        return selection;
    }

    std::map<char, tqItemPtr> items;
    tqDocDrawOrderList list;
};

struct OrderCase
{
    const char* selection;
    int mode;
    const char* result;
};

class ApplyOrder : public DrawOrder, public testing::WithParamInterface<OrderCase>
{
};

TEST_P(ApplyOrder, MovesTheSelectionKeepingItsOrder)
{
    Fill("abc");
    list.ApplyOrder(Selection(GetParam().selection), GetParam().mode);
    EXPECT_EQ(Order(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplyOrder,
                         testing::Values(OrderCase{"ac", 1, "bac"}, OrderCase{"ab", 2, "abc"},
                                         OrderCase{"c", 3, "acb"}, OrderCase{"a", 3, "abc"},
                                         OrderCase{"c", 1, "abc"}, OrderCase{"a", 0, "bca"},
                                         OrderCase{"ba", 0, "cab"}, OrderCase{"c", 2, "cab"},
                                         OrderCase{"bc", 2, "bca"}, OrderCase{"ab", 1, "cab"},
                                         OrderCase{"bc", 3, "bca"}, OrderCase{"a", 7, "abc"},
                                         OrderCase{"d", 0, "abc"}, OrderCase{"", 1, "abc"}));

TEST_F(DrawOrder, ApplyOrderIgnoresItemsThatAreGone)
{
    Fill("abc");
    std::vector<tqItemWeakPtr> selection = {std::make_shared<TestItem>(9), Item('a')};
    list.ApplyOrder(selection, 0);
    EXPECT_EQ(Order(), "bca");
}

TEST_F(DrawOrder, InsertBeforeAnAbsentItemInsertsNothing)
{
    Fill("ab");
    EXPECT_FALSE(list.InsertBefore(Item('x'), Item('y')));
    EXPECT_EQ(Order(), "ab");
    EXPECT_TRUE(list.InsertBefore(Item('c'), Item('b')));
    EXPECT_EQ(Order(), "acb");
}

TEST_F(DrawOrder, InsertBeforeFirstOfTakesTheLowestCandidate)
{
    Fill("abc");
    EXPECT_TRUE(list.InsertBeforeFirstOf(Item('d'), {Item('c'), Item('b')}));
    EXPECT_EQ(Order(), "adbc");
    EXPECT_FALSE(list.InsertBeforeFirstOf(Item('e'), {Item('x')}));
    EXPECT_EQ(Order(), "adbce");
}

TEST_F(DrawOrder, RemoveTakesEveryEntryOfTheItem)
{
    Fill("abab");
    list.Remove(Item('a'));
    EXPECT_EQ(Order(), "bb");
    list.SendToBack(Item('c'));
    list.BringToFront(Item('b'));
    EXPECT_EQ(Order(), "cb");
    list.Clear();
    EXPECT_EQ(Order(), "");
}

// Insertions and removals in turn, written as "+x" (x on top), "x<y" (x
// below the first entry of y), "x<yz" (x below the first of y and z) and
// "-x" (every entry of x taken away): the list the insertions number for
// their places keeps its numbers through the removals.
struct EditCase
{
    const char* edits;
    const char* result;
};

class InsertAndRemove : public DrawOrder, public testing::WithParamInterface<EditCase>
{
};

TEST_P(InsertAndRemove, PlacesEachInsertionAsInAFreshList)
{
    std::string edits = GetParam().edits;
    size_t start = 0;
    while (start < edits.size())
    {
        const size_t end = std::min(edits.find(' ', start), edits.size());
        const std::string edit = edits.substr(start, end - start);
        start = end + 1;
        if (edit[0] == '+')
            list.Append(Item(edit[1]));
        else if (edit[0] == '-')
            list.Remove(Item(edit[1]));
        else if (edit.size() == 3)
            list.InsertBefore(Item(edit[0]), Item(edit[2]));
        else
        {
            std::vector<tqItemPtr> candidates;
            for (size_t i = 2; i < edit.size(); ++i)
                candidates.push_back(Item(edit[i]));
            list.InsertBeforeFirstOf(Item(edit[0]), candidates);
        }
    }
    EXPECT_EQ(Order(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertAndRemove,
    testing::Values(EditCase{"+a +b +c d<b -b e<d", "aedc"}, EditCase{"+a +b a<b -a c<b", "cb"},
                    EditCase{"+a +b +c d<c +a -a e<cb", "ebdc"}, EditCase{"+a b<a -x c<a", "bca"},
                    EditCase{"+a +b c<b -c c<a", "cab"}, EditCase{"+a +b c<b -a d<c -b e<d +f", "edcf"},
                    EditCase{"+a +b +c d<ab -c -a e<bd f<e", "fedb"}));

struct MoveCase
{
    const char* start;
    char item;
    int steps;
    const char* result;
};

class MoveBy : public DrawOrder, public testing::WithParamInterface<MoveCase>
{
};

TEST_P(MoveBy, StepsEachEntryAndStopsAtTheEnds)
{
    Fill(GetParam().start);
    list.MoveBy(Item(GetParam().item), GetParam().steps);
    EXPECT_EQ(Order(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveBy,
                         testing::Values(MoveCase{"abcd", 'a', 1, "bacd"}, MoveCase{"abcd", 'a', 2, "bcad"},
                                         MoveCase{"abcd", 'd', -3, "dabc"}, MoveCase{"abcd", 'b', 9, "acdb"},
                                         MoveCase{"abcd", 'c', -9, "cabd"}, MoveCase{"abab", 'a', 1, "baba"},
                                         MoveCase{"abcd", 'x', 1, "abcd"}));

TEST_F(DrawOrder, WalksBottomToTopOrBack)
{
    Fill("abc");
    RecordingVisitor forward;
    list.Walk(forward, false);
    EXPECT_EQ(forward.kinds, (std::vector<int>{1, 2, 3}));
    RecordingVisitor backward;
    list.Walk(backward, true);
    EXPECT_EQ(backward.kinds, (std::vector<int>{3, 2, 1}));
}

TEST_F(DrawOrder, WalkDropsAnItemThatLostItsParent)
{
    Fill("abc");
    auto parent = std::make_shared<TestItem>(1);
    static_cast<TestItem&>(*Item('b')).parents = {parent};
    parent.reset();
    RecordingVisitor visitor;
    list.Walk(visitor, false);
    EXPECT_EQ(visitor.kinds, (std::vector<int>{1, 3}));
    EXPECT_EQ(Order(), "ac");
}

// A change of the list made while the walk visits one of its items.
struct WalkChangeCase
{
    const char* start;
    char at;
    // r: remove the item named, a: append it, f: bring it to the front,
    // k: send it to the back, c: clear the list, w: walk the list again,
    // removing the item named on its first visit.
    char change;
    char item;
    bool reverse;
    // The walk visits the entries it began with.
    const char* visited;
    const char* after;
};

class WalkChange : public DrawOrder, public testing::WithParamInterface<WalkChangeCase>
{
};

class ChangingVisitor : public tqItemVisitor
{
public:
    explicit ChangingVisitor(std::function<void(char)> onVisit) : onVisit(std::move(onVisit)) {}

    void VisitItem(tqItem& item, const tqItemWeakPtr&) override
    {
        const char name = static_cast<char>('a' + item.GetKind() - 1);
        visited += name;
        onVisit(name);
    }

    std::function<void(char)> onVisit;
    std::string visited;
};

TEST_P(WalkChange, VisitsTheEntriesTheWalkBeganWith)
{
    const WalkChangeCase& change = GetParam();
    Fill(change.start);
    const tqItemPtr item = Item(change.item);
    bool done = false;
    ChangingVisitor visitor([&](char name) {
        if (done || name != change.at)
            return;
        done = true;
        switch (change.change)
        {
        case 'r':
            list.Remove(item);
            break;
        case 'a':
            list.Append(item);
            break;
        case 'f':
            list.BringToFront(item);
            break;
        case 'k':
            list.SendToBack(item);
            break;
        case 'c':
            list.Clear();
            break;
        case 'w':
        {
            ChangingVisitor inner([&](char) { list.Remove(item); });
            list.Walk(inner, false);
            break;
        }
        default:
            break;
        }
    });
    list.Walk(visitor, change.reverse);
    EXPECT_EQ(visitor.visited, change.visited);
    EXPECT_EQ(Order(), change.after);
    // A later walk goes along the list as it is now.
    RecordingVisitor again;
    list.Walk(again, false);
    EXPECT_EQ(again.kinds.size(), std::string(change.after).size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalkChange,
    testing::Values(WalkChangeCase{"abcd", 'b', 'r', 'b', false, "abcd", "acd"},
                    WalkChangeCase{"abcd", 'b', 'r', 'c', false, "abcd", "abd"},
                    WalkChangeCase{"abcd", 'd', 'r', 'd', false, "abcd", "abc"},
                    WalkChangeCase{"abcd", 'a', 'r', 'a', false, "abcd", "bcd"},
                    WalkChangeCase{"abcd", 'c', 'r', 'c', true, "dcba", "abd"},
                    WalkChangeCase{"abcd", 'c', 'r', 'a', true, "dcba", "bcd"},
                    WalkChangeCase{"abcd", 'a', 'r', 'a', true, "dcba", "bcd"},
                    WalkChangeCase{"abc", 'a', 'a', 'e', false, "abc", "abce"},
                    WalkChangeCase{"abc", 'b', 'a', 'e', true, "cba", "abce"},
                    WalkChangeCase{"abcd", 'a', 'f', 'b', false, "abcd", "acdb"},
                    WalkChangeCase{"abcd", 'b', 'k', 'd', true, "dcba", "dabc"},
                    WalkChangeCase{"abcd", 'b', 'c', 'a', false, "abcd", ""},
                    WalkChangeCase{"abcd", 'b', 'w', 'c', false, "abcd", "abd"},
                    WalkChangeCase{"abcd", 'c', 'w', 'b', true, "dcba", "acd"}));

struct RankCase
{
    const char* start;
    std::map<char, int> ranks;
    const char* result;
};

class SortByRank : public DrawOrder, public testing::WithParamInterface<RankCase>
{
};

TEST_P(SortByRank, OrdersTheRankedItemsInTheirPlaces)
{
    Fill(GetParam().start);
    tqDocDrawOrderList::RankMap ranks;
    for (const auto& [name, rank] : GetParam().ranks)
        ranks[Item(name)] = rank;
    list.SortByRank(ranks);
    EXPECT_EQ(Order(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, SortByRank,
                         testing::Values(RankCase{"abc", {{'a', 2}, {'b', 1}, {'c', 0}}, "cba"},
                                         RankCase{"abc", {{'a', 1}, {'b', 1}, {'c', 0}}, "cab"},
                                         RankCase{"xba", {{'a', 0}, {'b', 1}}, "xab"},
                                         RankCase{"bxa", {{'a', 0}, {'b', 1}}, "axb"},
                                         RankCase{"abc", {}, "abc"},
                                         RankCase{"cxbya", {{'a', -1}, {'b', 5}, {'c', 3}}, "axcyb"}));

class Arrange : public DrawOrder, public testing::WithParamInterface<const char*>
{
};

// A list of one entry per item takes a new order of its items as sorting
// by the items' places in that order gives it.
TEST_P(Arrange, GivesWhatSortingByPlaceGives)
{
    const std::string start = "abcde";
    const std::string wanted = GetParam();
    Fill(start);
    std::vector<tqItemPtr> order;
    tqDocDrawOrderList::RankMap ranks;
    for (const char name : wanted)
    {
        order.push_back(Item(name));
        ranks[Item(name)] = static_cast<int>(order.size());
    }
    list.Arrange(order);
    const std::string arranged = Order();
    list.Clear();
    Fill(start);
    list.SortByRank(ranks);
    EXPECT_EQ(arranged, Order());
    EXPECT_EQ(arranged, wanted);
}

INSTANTIATE_TEST_SUITE_P(Cases, Arrange, testing::Values("abcde", "edcba", "baedc", "cdeab"));
} // namespace
