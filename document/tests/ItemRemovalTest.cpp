// Removing items through the engine of a real document: the managers that
// keep axes and permanent items, the cascade of dependants, labels, and one
// "Remove Items" step per removal.

#include "document/core/tqDocItemRemover.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/managers/tqAxesManager.h"
#include "document/managers/tqItemManager.h"
#include "document/managers/tqPermanentItemManager.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/values/SymVector.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace
{
// Counts what the document tells the managers.
class CountingManager : public tqItemManager
{
public:
    void OnBeginRemoval(tqDoc&, std::vector<tqItemWeakPtr>, std::shared_ptr<tqDocUndo>) override { ++begun; }
    void OnItemRemoved(tqDoc&, const tqItemWeakPtr& item) override { ++removed[item.lock().get()]; }
    void OnEndRemoval(tqDoc&) override { ++ended; }
    void OnSelectionCleared(tqDoc&) override { ++cleared; }
    // Names the item for the one object it knows.
    tqItemPtr FindItemForObject(tqDoc&, const RefCountPtr& object) override
    {
        return object.Get() == knownObject.Get() ? knownItem : tqItemPtr();
    }

    RefCountPtr knownObject;
    tqItemPtr knownItem;
    int cleared = 0;
    int begun = 0;
    int ended = 0;
    std::map<const tqItem*, int> removed;
};

// A free point that counts the solves that evaluate it.
class CountingPoint : public gpoint
{
public:
    using gpoint::gpoint;
    void after_evaluation() override { ++evaluations; }

    int evaluations = 0;
};

class ItemRemoval : public ::testing::Test
{
protected:
    ItemRemoval()
    {
        // The counting manager joins the end of the document's list for the
        // test and leaves it before the document goes.
        managers().push_back(&counter);
        // One recorded step, so that the history holds its starting
        // snapshot before any removal.
        tqDocUndo step(document.Get(), "Add Figure");
        tqDocUpdateBatch batch(document.Get());
        a = AddPoint(0, 0);
        b = AddPoint(3, 4);
        horizontal = AddAxis(s_line(0, 1, 0), 0);
        vertical = AddAxis(s_line(1, 0, 0), 1);
        step.unchanged = false;
    }
    ~ItemRemoval() override { managers().pop_back(); }

    std::vector<tqItemManager*>& managers()
    {
        return const_cast<std::vector<tqItemManager*>&>(document->GetItemManagers());
    }

    EngineFacade& engine() { return *document->GetEngine(); }

    tqItemPtr AddPoint(int x, int y)
    {
        RefCountPtr point;
        engine().CreatePoint(point, SymVector(SymScalar(x), SymScalar(y)), true);
        return document->AddItem(std::make_shared<tqPoint>(point));
    }

    tqItemPtr AddAxis(const s_line& line, int number)
    {
        const RefCountPtr object(new gline(line));
        engine().Engine().add_object(as_gobject(object));
        return document->AddItem(std::make_shared<tqLineAxis>(object, number));
    }

    tqItemPtr AddSegment(const tqItemPtr& p, const tqItemPtr& q)
    {
        const RefCountPtr segment(
            new gsegment(as_gobject(p->GetEngineObject()), as_gobject(q->GetEngineObject())));
        engine().Engine().add_object(as_gobject(segment));
        return document->AddItem(std::make_shared<tqLineSegment>(segment));
    }

    tqItemPtr AddDistance(const tqItemPtr& p, const tqItemPtr& q)
    {
        bool added = false;
        const RefCountPtr edge =
            engine().AddDistanceConstraint(p->GetEngineObject(), q->GetEngineObject(), SymScalar(5), added);
        auto item = std::make_shared<EdgeItem>(edge);
        item->SetParent(p, 0);
        item->SetParent(q, 1);
        return document->AddItem(item);
    }

    tqItemPtr AddLabel(const tqItemPtr& point)
    {
        auto label = std::make_shared<tqLabel>();
        label->SetParent(point, 0);
        return document->AddItem(label);
    }

    void Select(std::initializer_list<tqItemPtr> items)
    {
        for (const tqItemPtr& item : items)
            item->SetSelected(true);
        document->SelectionChanged();
    }

    bool Holds(const tqItemPtr& item) { return document->GetItemSet()->FindShared(*item) != nullptr; }
    wxCommandProcessor& History() { return *document->GetCommandProcessor(); }
    size_t Commands() { return History().GetCommands().GetCount(); }

    MarkerStorageScope storage;
    TestDocument document{true};
    CountingManager counter;
    tqItemPtr a, b, horizontal, vertical;
};

TEST_F(ItemRemoval, APointGoesWhileTheSelectedAxesStayAndAreSelectedAgain)
{
    Select({a, horizontal, vertical});
    document->RemoveSelectedItems();
    EXPECT_FALSE(Holds(a));
    EXPECT_TRUE(Holds(b));
    EXPECT_TRUE(Holds(horizontal));
    EXPECT_TRUE(Holds(vertical));
    EXPECT_TRUE(horizontal->IsSelected());
    EXPECT_TRUE(vertical->IsSelected());
    EXPECT_EQ(document->GetSelectionCount(), 2);
    EXPECT_EQ(History().GetCurrentCommand()->GetName(), "Remove Items");
}

TEST_F(ItemRemoval, TheHorizontalAxisAloneIsNeitherRemovedNorDeselected)
{
    Select({horizontal});
    const size_t before = Commands();
    document->RemoveSelectedItems();
    EXPECT_TRUE(Holds(horizontal));
    EXPECT_TRUE(horizontal->IsSelected());
    EXPECT_FALSE(vertical->IsSelected());
    EXPECT_EQ(document->GetItemSet()->Size(), 4u);
    EXPECT_EQ(Commands(), before);
}

TEST_F(ItemRemoval, APermanentItemStaysAndIsSelectedAfterwards)
{
    tqDisplayProperties properties = b->GetDisplayProperties();
    properties.SetPermanent(true);
    b->SetDisplayProperties(properties);
    Select({a, b});
    document->RemoveSelectedItems();
    EXPECT_FALSE(Holds(a));
    EXPECT_TRUE(Holds(b));
    EXPECT_TRUE(b->IsSelected());
}

TEST_F(ItemRemoval, APointTakesItsDependantsAndLabelsInOneStep)
{
    // B stays on the segment to C when the segment AB goes.
    AddSegment(b, AddPoint(6, 0));
    const tqItemPtr segment = AddSegment(a, b);
    const tqItemPtr distance = AddDistance(a, b);
    const tqItemPtr labelA = AddLabel(a);
    const tqItemPtr labelB = AddLabel(b);
    const tqItemPtr labelSegment = AddLabel(segment);
    // A point apart from the figure is evaluated by every solve.
    auto* witness = new CountingPoint(s_point(9, 9));
    const RefCountPtr witnessObject(witness);
    engine().Engine().add_object(witness);
    const size_t before = Commands();
    const int writes = storage->writes;
    Select({a});
    const int solvesBefore = witness->evaluations;
    document->RemoveSelectedItems();
    EXPECT_EQ(witness->evaluations, solvesBefore + 1) << "the removal solves once";
    for (const tqItemPtr& gone : {a, segment, distance, labelA, labelSegment})
        EXPECT_FALSE(Holds(gone));
    EXPECT_TRUE(Holds(b));
    EXPECT_TRUE(Holds(labelB));
    // Every manager hears once of each item the engine took.
    EXPECT_EQ(counter.removed.size(), 3u);
    for (const tqItemPtr& item : {a, segment, distance})
        EXPECT_EQ(counter.removed[item.get()], 1);
    EXPECT_EQ(counter.begun, 1);
    EXPECT_EQ(counter.ended, 1);
    EXPECT_EQ(Commands(), before + 1);
    EXPECT_EQ(storage->writes, writes + 1);
    EXPECT_EQ(History().GetCurrentCommand()->GetName(), "Remove Items");
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(document->IsUnsolvable());
}

// A point with two labels takes both: the second would only have lost its
// point, and the refresh after the removal does not walk the labels.
TEST_F(ItemRemoval, APointTakesEveryLabelOfIt)
{
    const tqItemPtr first = AddLabel(a);
    const tqItemPtr second = AddLabel(a);
    const tqItemPtr labelB = AddLabel(b);
    const size_t before = document->GetItemSet()->Size();
    Select({a});
    document->RemoveSelectedItems();
    EXPECT_FALSE(Holds(first));
    EXPECT_FALSE(Holds(second));
    EXPECT_TRUE(Holds(labelB));
    EXPECT_EQ(document->GetItemSet()->Size(), before - 3);
}

TEST_F(ItemRemoval, SelectedLabelsAreHiddenInOneStep)
{
    const tqItemPtr labelA = AddLabel(a);
    const tqItemPtr labelB = AddLabel(b);
    Select({labelA, labelB});
    const size_t before = Commands();
    document->RemoveSelectedItems();
    EXPECT_TRUE(Holds(labelA));
    EXPECT_TRUE(Holds(labelB));
    EXPECT_FALSE(labelA->GetDisplayProperties().GetVisible(labelA->GetCategory()));
    EXPECT_FALSE(labelB->GetDisplayProperties().GetVisible(labelB->GetCategory()));
    // The nested hiding steps leave no entries of their own.
    EXPECT_EQ(Commands(), before + 1);
    EXPECT_EQ(History().GetCurrentCommand()->GetName(), "Remove Items");
}

TEST_F(ItemRemoval, ASelectionOfExpiredItemsRecordsNothing)
{
    Select({a, b});
    EXPECT_EQ(document->GetSelectionCount(), 2);
    document->GetItemSet()->Remove(a);
    document->GetItemSet()->Remove(b);
    a.reset();
    b.reset();
    const size_t before = Commands();
    document->RemoveSelectedItems();
    EXPECT_EQ(Commands(), before);
    EXPECT_TRUE(counter.removed.empty());
}

TEST_F(ItemRemoval, AnItemWithoutEngineObjectLeavesTheSetAtOnce)
{
    const tqItemPtr plain = document->AddItem(std::make_shared<TestItem>());
    {
        const std::shared_ptr<tqDocItemRemover> remover = document->GetItemRemover();
        remover->RemoveItem(plain, true);
        EXPECT_FALSE(Holds(plain));
        EXPECT_TRUE(remover->IsChanged());
        EXPECT_EQ(document->GetItemRemover(), remover);
    }
    EXPECT_EQ(History().GetCurrentCommand()->GetName(), "Remove Items");
}

// A removal started from inside another's end (a manager's own cascade)
// must not make the outer removal forget what it set aside.
TEST_F(ItemRemoval, NestedRemovalsKeepTheOuterRemovalsHeldItems)
{
    tqDisplayProperties properties = b->GetDisplayProperties();
    properties.SetPermanent(true);
    b->SetDisplayProperties(properties);
    Select({b, horizontal});
    const std::vector<tqItemWeakPtr> outer = document->GetSelectedItems();
    document->NotifyManagersBeforeRemoval(outer, nullptr);
    EXPECT_FALSE(b->IsSelected());
    EXPECT_FALSE(horizontal->IsSelected());
    document->NotifyManagersBeforeRemoval({}, nullptr);
    document->NotifyManagersAfterRemoval();
    document->NotifyManagersAfterRemoval();
    EXPECT_TRUE(b->IsSelected());
    EXPECT_TRUE(horizontal->IsSelected());
}

TEST_F(ItemRemoval, AnEmptyBracketDeselectsNothing)
{
    Select({a});
    document->NotifyManagersBeforeRemoval({}, nullptr);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_EQ(static_cast<tqAxesManager*>(managers()[5])->GetHeldAxes(), 0);
    EXPECT_TRUE(static_cast<tqPermanentItemManager*>(managers()[4])->HeldItems().empty());
    document->NotifyManagersAfterRemoval();
    EXPECT_TRUE(a->IsSelected());
}
TEST_F(ItemRemoval, TheManagersAreAskedForAnObjectOnlyWhenWanted)
{
    counter.knownObject = NewEngineObject();
    counter.knownItem = std::make_shared<TestItem>();
    EXPECT_EQ(document->FindItemForGObject(counter.knownObject, true).lock(), counter.knownItem);
    EXPECT_TRUE(document->FindItemForGObject(counter.knownObject, false).expired());
    EXPECT_TRUE(document->FindItemForGObject(NewEngineObject(), true).expired());
    EXPECT_EQ(document->FindItemForGObject(a->GetEngineObject(), true).lock(), a);
}

TEST_F(ItemRemoval, DeselectingAllTellsTheManagers)
{
    Select({a});
    document->DeselectAll();
    EXPECT_EQ(counter.cleared, 1);
    EXPECT_FALSE(a->IsSelected());
}
} // namespace
