// A document's item set keeps its three containers in step; the document
// finds items from their engine objects, through the item managers when
// asked.

#include "document/core/tqDocItemSet.h"
#include "document/core/tqItemLock.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/managers/tqAxesManager.h"
#include "document/managers/tqItemManager.h"
#include "document/managers/tqMultiConstraintManagers.h"
#include "document/managers/tqPermanentItemManager.h"
#include "document/tests/DocTestSupport.h"
#include "document/variables/tqFunctionVariable.h"
#include "document/variables/tqVariable.h"
#include "geometry/solver/gobject.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
const int AllOrders[] = {tqDoc::PriorityOrder, tqDoc::DrawOrder, tqDoc::ReverseDrawOrder};

std::vector<const tqItem*> Walk(tqDoc::ItemSet& items, int order)
{
    RecordingVisitor visitor;
    items.Accept(visitor, order);
    return visitor.items;
}

std::shared_ptr<TestItem> ItemWithObject(int kind = tqItem::OtherKind)
{
    auto item = std::make_shared<TestItem>(kind);
    item->engineObject = NewEngineObject();
    return item;
}

class WalkOrder : public testing::TestWithParam<int>
{
};

TEST_P(WalkOrder, VisitsAnItemWithoutEngineObject)
{
    tqDoc::ItemSet items;
    const auto item = std::make_shared<TestItem>();
    EXPECT_FALSE(items.Insert(item));
    EXPECT_EQ(Walk(items, GetParam()), std::vector<const tqItem*>{item.get()});
}

TEST_P(WalkOrder, VisitsNothingAfterClear)
{
    tqDoc::ItemSet items;
    const auto item = ItemWithObject();
    items.Insert(item);
    items.Insert(std::make_shared<TestItem>());
    items.Clear();
    EXPECT_TRUE(Walk(items, GetParam()).empty());
    EXPECT_TRUE(items.Find(item->engineObject).expired());
}

TEST_P(WalkOrder, VisitsNothingInANewDocument)
{
    TestDocument document;
    RecordingVisitor visitor;
    document->VisitItems(visitor, GetParam());
    EXPECT_TRUE(visitor.items.empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, WalkOrder, testing::ValuesIn(AllOrders));

TEST(ItemSet, WalksInPriorityAndDrawOrder)
{
    tqDoc::ItemSet items;
    const auto measure = ItemWithObject(tqItem::MeasureKind);
    const auto point = ItemWithObject(tqItem::PointKind);
    const auto line = ItemWithObject(6);
    for (const auto& item : {measure, point, line})
        EXPECT_TRUE(items.Insert(item));
    const auto below = ItemWithObject(6);
    EXPECT_TRUE(items.Insert(below, point));
    EXPECT_EQ(Walk(items, tqDoc::PriorityOrder),
              (std::vector<const tqItem*>{measure.get(), line.get(), below.get(), point.get()}));
    EXPECT_EQ(Walk(items, tqDoc::DrawOrder),
              (std::vector<const tqItem*>{measure.get(), below.get(), point.get(), line.get()}));
    EXPECT_EQ(Walk(items, tqDoc::ReverseDrawOrder),
              (std::vector<const tqItem*>{line.get(), point.get(), below.get(), measure.get()}));
    EXPECT_TRUE(Walk(items, 3).empty());
}

TEST(ItemSet, InsertBelowGoesUnderTheFirstCandidate)
{
    tqDoc::ItemSet items;
    const auto first = ItemWithObject();
    const auto second = ItemWithObject();
    items.Insert(first);
    items.Insert(second);
    const auto label = ItemWithObject();
    EXPECT_TRUE(items.InsertBelow(label, {second, first}));
    EXPECT_EQ(Walk(items, tqDoc::DrawOrder),
              (std::vector<const tqItem*>{label.get(), first.get(), second.get()}));
    EXPECT_FALSE(items.InsertBelow(nullptr, {first}));
}

TEST(ItemSet, RemoveOfAnItemWithoutEngineObjectLeavesTheLookup)
{
    tqDoc::ItemSet items;
    const auto mapped = ItemWithObject();
    const auto plain = std::make_shared<TestItem>();
    items.Insert(mapped);
    items.Insert(plain);
    EXPECT_TRUE(items.Remove(plain));
    EXPECT_EQ(items.Find(mapped->engineObject).lock(), mapped);
    EXPECT_EQ(Walk(items, tqDoc::DrawOrder), std::vector<const tqItem*>{mapped.get()});
    EXPECT_FALSE(items.Remove(nullptr));
}

TEST(ItemSet, RemoveKeepsTheEntryAnotherItemHolds)
{
    tqDoc::ItemSet items;
    const auto owner = ItemWithObject();
    const auto intruder = std::make_shared<TestItem>();
    intruder->engineObject = owner->engineObject;
    items.Insert(owner);
    EXPECT_FALSE(items.Insert(intruder));
    EXPECT_TRUE(items.Remove(intruder));
    EXPECT_EQ(items.Find(owner->engineObject).lock(), owner);
    EXPECT_TRUE(items.Remove(owner));
    EXPECT_TRUE(items.Find(owner->engineObject).expired());
}

TEST(ItemSet, RefusedReplacementKeepsTheOldMapping)
{
    tqDoc::ItemSet items;
    const auto item = ItemWithObject();
    const RefCountPtr old = item->engineObject;
    const RefCountPtr replacement = NewEngineObject();
    items.Insert(item);
    EXPECT_FALSE(items.ReplaceEngineObject(item, replacement));
    EXPECT_EQ(items.Find(old).lock(), item);
    EXPECT_TRUE(items.Find(replacement).expired());
}

TEST(ItemSet, AcceptedReplacementMovesTheMapping)
{
    tqDoc::ItemSet items;
    const auto item = ItemWithObject();
    item->acceptsEngineObject = true;
    const RefCountPtr old = item->engineObject;
    const RefCountPtr replacement = NewEngineObject();
    items.Insert(item);
    EXPECT_TRUE(items.ReplaceEngineObject(item, replacement));
    EXPECT_TRUE(items.Find(old).expired());
    EXPECT_EQ(items.Find(replacement).lock(), item);
}

TEST(ItemSet, RanksFollowTheDrawOrderAndSortBack)
{
    tqDoc::ItemSet items;
    const auto first = ItemWithObject();
    const auto second = ItemWithObject();
    const auto third = ItemWithObject();
    for (const auto& item : {first, second, third})
        items.Insert(item);
    tqDocDrawOrderList::RankMap ranks = items.GetDrawOrderRanks();
    EXPECT_EQ(ranks[first], 0);
    EXPECT_EQ(ranks[third], 2);
    items.SortDrawOrder({{first, 2}, {second, 1}, {third, 0}});
    EXPECT_EQ(Walk(items, tqDoc::DrawOrder),
              (std::vector<const tqItem*>{third.get(), second.get(), first.get()}));
    items.ApplyDrawOrder({third}, tqDocDrawOrderList::BringToFrontMode);
    EXPECT_EQ(Walk(items, tqDoc::DrawOrder).back(), third.get());
    EXPECT_EQ(items.FindShared(*second), second);
}

TEST(Document, AddItemPutsItOnTopAndModifies)
{
    TestDocument document;
    const auto item = ItemWithObject();
    EXPECT_EQ(document->AddItem(item), item);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetDrawOrderRanks().at(item), 0);
}

// A manager that names an item for any object.
class NamingManager : public tqItemManager
{
public:
    explicit NamingManager(tqItemPtr item) : item(std::move(item)) {}
    tqItemPtr FindItemForObject(tqDoc&, const RefCountPtr&) override
    {
        ++asked;
        return item;
    }
    tqItemPtr item;
    int asked = 0;
};

TEST(Document, FindsItemsByEngineObject)
{
    TestDocument document;
    const auto item = ItemWithObject();
    document->AddItem(item);
    EXPECT_EQ(document->FindItemForGObject(item->engineObject, false).lock(), item);
    EXPECT_TRUE(document->FindItemForGObject(NewEngineObject(), false).expired());
    EXPECT_TRUE(document->MakeItemLookup()->Find(NewEngineObject()).expired());
    EXPECT_EQ(document->MakeItemLookup()->Find(item->engineObject).lock(), item);
}

TEST(Document, KeepsItsManagersInTheirOrder)
{
    TestDocument document;
    const std::vector<tqItemManager*>& managers = document->GetItemManagers();
    ASSERT_EQ(managers.size(), 7u);
    EXPECT_NE(dynamic_cast<tqCongruenceConstraintManager*>(managers[0]), nullptr);
    EXPECT_NE(dynamic_cast<tqParallelConstraintManager*>(managers[1]), nullptr);
    EXPECT_NE(dynamic_cast<tqTransformConstraintManager*>(managers[2]), nullptr);
    EXPECT_NE(dynamic_cast<tqFunctionEquationConstraintManager*>(managers[3]), nullptr);
    EXPECT_NE(dynamic_cast<tqPermanentItemManager*>(managers[4]), nullptr);
    EXPECT_NE(dynamic_cast<tqAxesManager*>(managers[5]), nullptr);
    EXPECT_NE(dynamic_cast<tqVisualOutputManager*>(managers[6]), nullptr);
    EXPECT_TRUE(document->FindItemForGObject(NewEngineObject(), true).expired());
}

TEST(ItemManager, NamesOnlyWhenAsked)
{
    NamingManager manager(std::make_shared<TestItem>());
    TestDocument document;
    EXPECT_EQ(manager.FindItemForObject(*document, NewEngineObject()), manager.item);
    tqItemManager base;
    EXPECT_FALSE(base.FindItemForObject(*document, NewEngineObject()));
}

TEST(Document, TellsDisabledAndUnsolvedObjects)
{
    TestDocument document;
    const auto item = ItemWithObject();
    document->AddItem(item);
    EXPECT_FALSE(document->IsDisabledObject(item));
    document->DisableObject(item);
    EXPECT_TRUE(document->IsDisabledObject(item));
    EXPECT_EQ(as_gobject(item->engineObject)->state(), gobject::DisabledState);
    document->ClearContents();
    EXPECT_FALSE(document->IsDisabledObject(item));
    EXPECT_FALSE(document->IsUnsolvedConstraint(item));
    EXPECT_FALSE(document->IsDisabledObject(tqItemWeakPtr()));
}

// A constraint item whose engine object a test marks done or not.
class ConstraintItem : public TestItem
{
public:
    int GetConstraintKind() const override { return 2; }
};

TEST(Document, AConstraintIsUnsolvedUntilItsObjectIsDone)
{
    TestDocument document;
    const auto constraint = std::make_shared<ConstraintItem>();
    constraint->engineObject = NewEngineObject();
    EXPECT_TRUE(document->IsUnsolvedConstraint(constraint));
    as_gobject(constraint->engineObject)->set_flag(gobject::DoneFlag);
    EXPECT_FALSE(document->IsUnsolvedConstraint(constraint));
}

TEST(ItemEngineObject, IsEmptyForAGoneItem)
{
    auto item = ItemWithObject();
    const tqItemWeakPtr weak = item;
    EXPECT_EQ(GetItemEngineObject(weak).Get(), item->engineObject.Get());
    const auto plain = std::make_shared<TestItem>();
    EXPECT_FALSE(GetItemEngineObject(plain));
    item.reset();
    EXPECT_FALSE(GetItemEngineObject(weak));
}

TEST(ItemLock, KeepsTheItemAndCastsOnlyToItsClass)
{
    auto point = std::make_shared<tqPoint>(RefCountPtr());
    const tqItemWeakPtr weak = point;
    const tqItemLockOf<tqLineSegment> segment(weak);
    const tqPointLock pointLock(weak);
    point.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(segment.Get(), nullptr);
    EXPECT_NE(pointLock.Get(), nullptr);
    const tqItemLock gone{tqItemWeakPtr()};
    EXPECT_FALSE(gone.Shared());
    EXPECT_EQ(gone.Get(), nullptr);
}

TEST(Variable, CopiesAreIndependent)
{
    tqVariable variable(ZRName::FromText(L"a"), SymScalar(ZRReal(3)), true);
    EXPECT_DOUBLE_EQ(variable.GetMinimum().Value(), 0);
    EXPECT_DOUBLE_EQ(variable.GetMaximum().Value(), 6);
    EXPECT_EQ(variable.GetAnimationDuration(), 4);
    tqVariable copy(variable);
    copy.SetMinimum(-1);
    copy.SetAnimationMode(tqVariable::AnimateContinuous);
    copy.SetLocked(false);
    EXPECT_DOUBLE_EQ(variable.GetMinimum().Value(), 0);
    EXPECT_EQ(variable.GetAnimationMode(), tqVariable::AnimateOnce);
    EXPECT_TRUE(variable.IsLocked());
    tqVariable assigned;
    assigned = copy;
    EXPECT_DOUBLE_EQ(assigned.GetMinimum().Value(), -1);
    EXPECT_EQ(assigned.GetName().Text(), L"a");
}

struct RangeCase
{
    const char* what;
    int value;
    double minimum;
    double maximum;
};

class VariableRange : public testing::TestWithParam<RangeCase>
{
};

TEST_P(VariableRange, FollowsTheSignOfTheValue)
{
    const tqVariable variable(ZRName::FromText(L"t"), SymScalar(ZRReal(GetParam().value)), false);
    EXPECT_DOUBLE_EQ(variable.GetMinimum().Value(), GetParam().minimum);
    EXPECT_DOUBLE_EQ(variable.GetMaximum().Value(), GetParam().maximum);
}

INSTANTIATE_TEST_SUITE_P(Cases, VariableRange,
                         testing::Values(RangeCase{"positive", 2, 0, 4}, RangeCase{"negative", -2, -4, 0},
                                         RangeCase{"zero", 0, 0, 1}));
} // namespace
