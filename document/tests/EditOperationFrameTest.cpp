// The frame of the edit operations over the real engine facade: the point
// operation and its reuse of hidden points, the labels of new points, steps
// that nest or change nothing, constraint steps and their conflict slot,
// the busy flag, objects the engine makes on its own, and steps abandoned
// when an operation fails half way.

#include "document/core/tqDocEngineHandlers.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPointAttachment.h"
#include "document/operations/tqDocBusyScope.h"
#include "document/operations/tqDocConstraintStep.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymVector.h"

#include <stdexcept>

namespace
{
using Labels = std::vector<wxString>;

class Frame : public EditOperations
{
};

class PointOperation : public EditOperations
{
protected:
    tqItemPtr Hidden(double x, double y)
    {
        tqItemPtr point = Point(x, y);
        document->SetItemHidden(point, true);
        return point;
    }

    tqItemPtr AddAt(double x, double y, double tolerance)
    {
        return document->AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(tolerance)).lock();
    }
};

TEST_F(PointOperation, AHiddenPointWithinTheToleranceIsShownInsteadOfANewOne)
{
    const tqItemPtr hidden = Hidden(1, 1);
    const size_t items = ItemCount();
    const Labels before = Entries();
    EXPECT_EQ(AddAt(1.05, 0.95, 0.1), hidden);
    EXPECT_TRUE(Visible(hidden));
    EXPECT_EQ(ItemCount(), items);
    Labels expected = before;
    expected.push_back("Show Item");
    EXPECT_EQ(Entries(), expected);
}

TEST_F(PointOperation, AVisiblePointIsNeverReused)
{
    const tqItemPtr visible = Point(1, 1);
    const tqItemPtr made = AddAt(1, 1, 0.5);
    ASSERT_TRUE(made);
    EXPECT_NE(made, visible);
}

TEST_F(PointOperation, ToleranceZeroAlwaysMakesANewPoint)
{
    const tqItemPtr hidden = Hidden(2, 3);
    const tqItemPtr made = AddAt(2, 3, 0);
    ASSERT_TRUE(made);
    EXPECT_NE(made, hidden);
    EXPECT_FALSE(Visible(hidden));
}

TEST_F(PointOperation, APointOutsideTheToleranceInOneCoordinateIsNotReused)
{
    const tqItemPtr hidden = Hidden(0, 0);
    const tqItemPtr made = AddAt(0.05, 0.1, 0.1);
    EXPECT_NE(made, hidden);
    EXPECT_FALSE(Visible(hidden));
}

TEST_F(PointOperation, OfTwoHiddenPointsTheLaterInPriorityOrderIsReused)
{
    const tqItemPtr first = Hidden(0, 0);
    const tqItemPtr second = Hidden(0.01, 0);
    EXPECT_EQ(AddAt(0, 0, 0.1), second);
    EXPECT_FALSE(Visible(first));
}

TEST_F(PointOperation, ANewPointHasItsNameLabelAfterItInTheDrawOrder)
{
    const tqItemPtr point = Point(4, 5);
    const std::vector<tqItemPtr> order = DrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], point);
    auto* label = dynamic_cast<tqLabel*>(order[1].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetParent(0).lock(), point);
    EXPECT_NE(dynamic_cast<tqPointAttachment*>(label->GetBehavior().get()), nullptr);
    EXPECT_EQ(label->GetText(), "A");
    EXPECT_EQ(document->FindLabelForPoint(point).lock(), order[1]);
}

TEST_F(PointOperation, AloneRecordsNothingAndInsideACommittedStepOneEntry)
{
    EXPECT_TRUE(AddAt(1, 2, 0));
    EXPECT_EQ(Entries(), Labels{});
    EXPECT_TRUE(document->IsModified());
    Point(3, 4);
    EXPECT_EQ(Entries(), Labels{"Add Point"});
}

TEST_F(Frame, OperationsInsideAnotherStepAddNoEntryOfTheirOwn)
{
    {
        tqDocUndo outer(document.Get(), "Add Figure");
        const tqItemPtr a = document->AddPoint(s_point(0, 0), 0).lock();
        const tqItemPtr b = document->AddPoint(s_point(1, 0), 0).lock();
        EXPECT_TRUE(document->AddLineSegment(a, b).lock());
        EXPECT_TRUE(document->AddVector(b, a).lock());
        EXPECT_EQ(document->GetEditStepDepth(), 1);
        outer.unchanged = false;
    }
    EXPECT_EQ(Entries(), Labels{"Add Figure"});
}

TEST_F(Frame, AStepThatMadeNothingRecordsNothing)
{
    const tqItemPtr a = Point(0, 0);
    const Labels before = Entries();
    {
        tqDocUndo step(document.Get(), "Nothing");
        tqDocUpdateBatch batch(document.Get());
    }
    // Reuse alone records nothing either.
    const tqItemPtr b = Point(1, 1);
    {
        tqDocUndo step(document.Get(), "Add Line Segment");
        document->AddLineSegment(a, b);
        step.unchanged = false;
    }
    const size_t entries = Entries().size();
    EXPECT_TRUE(document->AddLineSegment(b, a).lock());
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_EQ(document->SetItemHidden(tqItemWeakPtr(), true), 0);
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_EQ(before.size() + 2, entries);
}

// A document whose figure cannot be solved: a registered object that
// nothing constructs.
class ConstraintSteps : public EditOperations
{
protected:
    void MakeUnsolvable() { document->GetEngine()->Engine().add_object(new gobject()); }

    // A constraint step that makes the item.
    void Constrain(const tqItemPtr& item)
    {
        tqDoc::ConstraintStep step(document.Get(), "Add Constraint");
        document->GetItemSet()->Insert(item);
        step.SetItem(item);
    }

    tqItemPtr constraint = std::make_shared<TestItem>();
};

TEST_F(ConstraintSteps, WithoutAConflictTheStepClosesAtOnceAndRecords)
{
    Constrain(constraint);
    EXPECT_EQ(document->GetEditStepDepth(), 0);
    EXPECT_FALSE(document->TakeConflictStep());
    EXPECT_FALSE(document->GetPendingConstraintStep());
    EXPECT_EQ(Entries(), Labels{"Add Constraint"});
}

TEST_F(ConstraintSteps, AConflictingConstraintStaysOpenInTheConflictSlotUntilTaken)
{
    MakeUnsolvable();
    Constrain(constraint);
    EXPECT_EQ(document->GetEditStepDepth(), 1);
    EXPECT_EQ(Entries(), Labels{});
    std::shared_ptr<tqDoc::PendingConstraintStep> conflict = document->TakeConflictStep();
    ASSERT_TRUE(conflict);
    EXPECT_EQ(conflict->item.lock(), constraint);
    EXPECT_FALSE(document->TakeConflictStep());
    EXPECT_EQ(document->GetEditStepDepth(), 1);
    // Keeping the constraint: the step closes normally.
    conflict.reset();
    EXPECT_EQ(document->GetEditStepDepth(), 0);
    EXPECT_EQ(Entries(), Labels{"Add Constraint"});
}

TEST_F(ConstraintSteps, AbandoningTheConflictStepRestoresTheDocumentAndRecordsNothing)
{
    MakeUnsolvable();
    Constrain(constraint);
    std::shared_ptr<tqDoc::PendingConstraintStep> conflict = document->TakeConflictStep();
    ASSERT_TRUE(conflict);
    const int restores = storage->restores;
    conflict->step->Abandon();
    conflict.reset();
    EXPECT_EQ(document->GetEditStepDepth(), 0);
    EXPECT_EQ(storage->restores, restores + 1);
    EXPECT_EQ(Entries(), Labels{});
}

TEST_F(ConstraintSteps, NestedStepsHandOverOnlyTheOutermost)
{
    MakeUnsolvable();
    {
        tqDoc::ConstraintStep outer(document.Get(), "Outer");
        {
            tqDoc::ConstraintStep inner(document.Get(), "Inner");
            inner.SetItem(constraint);
        }
        EXPECT_FALSE(document->GetPendingConstraintStep());
    }
    const auto conflict = document->TakeConflictStep();
    ASSERT_TRUE(conflict);
    EXPECT_TRUE(conflict->item.expired());
}

TEST_F(ConstraintSteps, WhileBusySettingTheItemNotesNoSymbolicRefresh)
{
    {
        tqDocBusyScope busy(document.Get());
        tqDoc::ConstraintStep step(document.Get(), "Add Constraint");
        step.SetItem(constraint);
        EXPECT_FALSE(document->IsSymbolicRefreshPending());
    }
}

TEST_F(Frame, TheBusyFlagHoldsRecalculationOffAndComesBackAsItWas)
{
    EXPECT_FALSE(document->IsBusy());
    {
        tqDocBusyScope outer(document.Get());
        EXPECT_TRUE(document->IsBusy());
        document->RequestSymbolicRefresh();
        EXPECT_FALSE(document->IsSymbolicRefreshPending());
        EXPECT_FALSE(document->RecalculateIfIdle(true));
        {
            tqDocBusyScope inner(document.Get());
            EXPECT_TRUE(document->IsBusy());
        }
        // The inner scope found the flag set and leaves it set.
        EXPECT_TRUE(document->IsBusy());
    }
    EXPECT_FALSE(document->IsBusy());
    document->RequestSymbolicRefresh();
    EXPECT_TRUE(document->IsSymbolicRefreshPending());
}

TEST_F(Frame, ObjectsTheEngineMakesBecomeItemsCollectedOnlyWhileAsked)
{
    EngineFacade& engine = *document->GetEngine();
    ZRObjectCreationHandler* handler = engine.ObjectCreationHandler();
    ASSERT_NE(handler, nullptr);
    RefCountPtr p;
    RefCountPtr q;
    engine.CreatePoint(p, SymVector(SymScalar(0), SymScalar(0)), true);
    engine.CreatePoint(q, SymVector(SymScalar(1), SymScalar(0)), true);
    const RefCountPtr segment = engine.CreateSegment(p, q, false);
    const RefCountPtr circle = engine.CreateCircle(p, q, false);

    tqDoc::EngineCreatedItems.clear();
    handler->OnObjectCreated(RefCountPtr(), p);
    EXPECT_TRUE(tqDoc::EngineCreatedItems.empty());
    EXPECT_EQ(ItemCount(), 2u); // the point and its label

    tqDoc::CollectEngineCreatedItems = true;
    handler->OnObjectCreated(RefCountPtr(), q);
    handler->OnObjectCreated(RefCountPtr(), segment);
    handler->OnObjectCreated(RefCountPtr(), circle);
    tqDoc::CollectEngineCreatedItems = false;

    ASSERT_EQ(tqDoc::EngineCreatedItems.size(), 2u);
    EXPECT_EQ(tqDoc::EngineCreatedItems[0].lock()->GetEngineObject().Get(), q.Get());
    EXPECT_NE(dynamic_cast<tqPoint*>(tqDoc::EngineCreatedItems[0].lock().get()), nullptr);
    EXPECT_NE(dynamic_cast<tqLineSegment*>(tqDoc::EngineCreatedItems[1].lock().get()), nullptr);
    EXPECT_EQ(ItemCount(), 5u); // no item for the circle
    tqDoc::EngineCreatedItems.clear();
}

TEST_F(Frame, TheItemLookupMapsEngineObjectsBackToItems)
{
    const tqItemPtr a = Point(0, 0);
    const auto lookup = document->MakeItemLookup();
    EXPECT_EQ(lookup->Find(a->GetEngineObject()).lock(), a);
    EXPECT_TRUE(lookup->Find(RefCountPtr()).expired());
}

// An item that refuses to take a new record, as a fault half way through
// an operation would.
class RefusingItem : public TestItem
{
public:
    void SetDisplayProperties(const tqDisplayProperties&) override { throw std::runtime_error("refused"); }
};

TEST_F(Frame, AnOperationLeftByAnExceptionAbandonsItsStep)
{
    const tqItemPtr a = Point(0, 0);
    auto refusing = std::make_shared<RefusingItem>();
    refusing->engineObject = NewEngineObject();
    document->GetItemSet()->Insert(refusing);
    Select({a, refusing});
    const Labels before = Entries();
    const int restores = storage->restores;
    EXPECT_THROW(document->SetSelectionHidden(true), std::runtime_error);
    // The point hidden before the fault is rolled back with the step.
    EXPECT_EQ(document->GetEditStepDepth(), 0);
    EXPECT_EQ(storage->restores, restores + 1);
    EXPECT_EQ(Entries(), before);
}

TEST_F(Frame, ArrangingOneItemMovesItByTheModeCountTimes)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(1, 0);
    EXPECT_EQ(DrawIndex(a), 0);
    document->ArrangeItem(a, tqDocDrawOrderList::BringForwardMode, 2);
    EXPECT_EQ(DrawIndex(a), 2);
    document->ArrangeItem(a, tqDocDrawOrderList::BringToFrontMode, 1);
    EXPECT_EQ(DrawIndex(a), 3);
    document->ArrangeItem(a, tqDocDrawOrderList::SendToBackMode, 1);
    EXPECT_EQ(DrawIndex(a), 0);
    (void)b;
}

TEST_F(Frame, ApplyingTheReadersDrawOrderSortsByTheGivenIndices)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(1, 0);
    const std::vector<tqItemPtr> order = DrawOrder();
    tqDocDrawOrderList::RankMap indices;
    std::map<int32_t, tqItemPtr> byIndex;
    for (size_t i = 0; i < order.size(); ++i)
        indices[order[i]] = static_cast<int32_t>(order.size() - i);
    document->ApplyDrawOrder(byIndex, indices);
    std::vector<tqItemPtr> reversed(order.rbegin(), order.rend());
    EXPECT_EQ(DrawOrder(), reversed);
    (void)a;
    (void)b;
}

struct GuardCase
{
    const char* what;
    bool changed;
    bool succeeded;
    bool thrown;
    bool abandoned;
};

class OperationGuard : public EditOperations, public testing::WithParamInterface<GuardCase>
{
};

// An operation that has changed the document and ends without its result,
// or is left by an exception, rolls its step back and records nothing.
TEST_P(OperationGuard, AbandonsTheStepOnlyWhenTheOperationFailedHalfWay)
{
    const GuardCase& c = GetParam();
    const int restores = storage->restores;
    const Labels before = Entries();
    try
    {
        tqDocUndo step(document.Get(), "Operation");
        tqDocOperationGuard guard(step);
        if (c.changed)
        {
            guard.Changed();
            document->SetHeaderText("changed");
        }
        if (c.succeeded)
        {
            guard.Succeeded();
            step.unchanged = false;
        }
        if (c.thrown)
            throw std::runtime_error("engine refused");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(storage->restores, restores + (c.abandoned ? 1 : 0));
    EXPECT_EQ(Entries().size(), before.size() + (c.succeeded && !c.abandoned ? 1 : 0));
    EXPECT_EQ(document->GetEditStepDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Operations, OperationGuard,
                         testing::Values(GuardCase{"nothing made", false, false, false, false},
                                         GuardCase{"made", true, true, false, false},
                                         GuardCase{"refused after a change", true, false, false, true},
                                         GuardCase{"thrown before a change", false, false, true, true},
                                         GuardCase{"thrown after success", true, true, true, true}),
                         CaseNameOf());
} // namespace
