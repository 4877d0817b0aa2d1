// Showing, hiding and pinning items, the coordinate axes, the selection
// queries that hand out copies, arranging the selection and finding the
// point in a pick region.

#include "document/items/tqLineAxis.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "numeric/s_region.h"

namespace
{
using Labels = std::vector<wxString>;

class Visibility : public EditOperations
{
};

class Selection : public EditOperations
{
};

TEST_F(Visibility, HidingAHiddenItemReturnsZeroAndRecordsNothing)
{
    const tqItemPtr a = Point(0, 0);
    EXPECT_EQ(document->SetItemHidden(a, true), 1);
    EXPECT_EQ(Entries().back(), "Hide Item");
    const Labels before = Entries();
    EXPECT_EQ(document->SetItemHidden(a, true), 0);
    EXPECT_EQ(document->SetItemHidden(a, false), 1);
    EXPECT_EQ(document->SetItemHidden(a, false), 0);
    Labels expected = before;
    expected.push_back("Show Item");
    EXPECT_EQ(Entries(), expected);
}

TEST_F(Visibility, ShowingByItsOwnRecordKeepsTheBitShowingAllClearsIt)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(1, 0);
    document->SetItemHidden(a, true);
    document->SetItemHidden(b, true);
    EXPECT_EQ(document->CountHiddenItems(), 2);

    document->SetItemHidden(a, false);
    EXPECT_TRUE(a->GetDisplayProperties().IsSet(tqPropertyBlock::Visible));
    EXPECT_TRUE(Visible(a));

    EXPECT_TRUE(document->ShowHiddenItems());
    EXPECT_FALSE(b->GetDisplayProperties().IsSet(tqPropertyBlock::Visible));
    EXPECT_TRUE(Visible(b));
    EXPECT_EQ(Entries().back(), "Show Hidden Items");
    const Labels after = Entries();
    EXPECT_FALSE(document->ShowHiddenItems());
    EXPECT_EQ(Entries(), after);
}

TEST_F(Visibility, AnItemHiddenByItsCategoryDefaultIsNeitherCountedNorShown)
{
    DefaultTableScope table;
    CreateDefaultTable();
    auto item = std::make_shared<TestItem>(TestItem::OtherKind, 12);
    document->GetItemSet()->Insert(item);
    tqDisplayProperties::SetVisibleDefault(false, 12);
    ASSERT_FALSE(Visible(item));
    EXPECT_EQ(document->CountHiddenItems(), 0);
    EXPECT_FALSE(document->ShowHiddenItems());
    EXPECT_FALSE(Visible(item));
    EXPECT_FALSE(item->GetDisplayProperties().IsSet(tqPropertyBlock::Visible));
}

TEST_F(Visibility, HidingTheSelectionIsOneStepAndClearsTheSelection)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(1, 0);
    Select({a, b});
    EXPECT_TRUE(document->SetSelectionHidden(true));
    EXPECT_FALSE(Visible(a));
    EXPECT_FALSE(Visible(b));
    EXPECT_EQ(Entries().back(), "Hide Selected Items");
    EXPECT_EQ(document->GetSelectionCount(), 0);

    // Nothing to change: no entry, the selection still cleared.
    const Labels before = Entries();
    Select({a});
    EXPECT_FALSE(document->SetSelectionHidden(true));
    EXPECT_EQ(document->GetSelectionCount(), 0);
    EXPECT_EQ(Entries(), before);
    Select({a, b});
    EXPECT_TRUE(document->SetSelectionHidden(false));
    EXPECT_EQ(Entries().back(), "Show Selected Items");
}

TEST_F(Visibility, PinningTogglesWithItsLabel)
{
    const tqItemPtr a = Point(0, 0);
    EXPECT_TRUE(document->TogglePinned(a));
    EXPECT_TRUE(a->GetDisplayProperties().GetPinned(a->GetCategory()));
    EXPECT_EQ(Entries().back(), "Pin item");
    EXPECT_TRUE(document->TogglePinned(a));
    EXPECT_FALSE(a->GetDisplayProperties().GetPinned(a->GetCategory()));
    EXPECT_EQ(Entries().back(), "Unpin item");
    const Labels before = Entries();
    EXPECT_FALSE(document->TogglePinned(tqItemWeakPtr()));
    EXPECT_EQ(Entries(), before);
}

TEST_F(Visibility, CreatingTheAxesLeavesAnUnmodifiedDocumentUnmodified)
{
    document->Modify(false);
    const auto objectCount = [&]
    {
        int count = 0;
        document->GetEngine()->VisitObjects([&count](gobject&) { ++count; });
        return count;
    };
    const int objects = objectCount();
    const std::shared_ptr<tqLineAxis> horizontal = document->EnsureHorizontalAxis().lock();
    const std::shared_ptr<tqLineAxis> vertical = document->EnsureVerticalAxis().lock();
    ASSERT_TRUE(horizontal);
    ASSERT_TRUE(vertical);
    EXPECT_EQ(horizontal->GetAxisNumber(), 0);
    EXPECT_EQ(vertical->GetAxisNumber(), 1);
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(document->IsUnsolvable());
    // Each axis is a line held by its equation.
    EXPECT_EQ(objectCount(), objects + 4);

    // Both present: nothing more is made, the same axes come back.
    const size_t items = ItemCount();
    document->EnsureAxes();
    EXPECT_EQ(ItemCount(), items);
    EXPECT_EQ(document->EnsureHorizontalAxis().lock(), horizontal);
    EXPECT_EQ(document->EnsureVerticalAxis().lock(), vertical);
}

TEST_F(Visibility, HidingTheAxesRecordsNoStepAndKeepsTheModifiedFlag)
{
    document->EnsureAxes();
    for (const bool modified : {false, true})
    {
        document->Modify(modified);
        const Labels before = Entries();
        EXPECT_EQ(document->HideAxes(true), 2);
        // Hidden axes are the axes switch's: showing every hidden item
        // leaves them alone.
        EXPECT_EQ(document->CountHiddenItems(), 0);
        EXPECT_FALSE(document->ShowHiddenItems());
        EXPECT_EQ(document->IsModified(), modified);
        EXPECT_EQ(document->HideAxes(false), 2);
        EXPECT_EQ(document->HideAxes(false), 0);
        EXPECT_EQ(document->IsModified(), modified);
        EXPECT_EQ(Entries(), before);
    }
    // An enclosing step records the change.
    {
        tqDocUndo step(document.Get(), " ");
        document->HideAxes(true);
        step.unchanged = false;
    }
    EXPECT_EQ(Entries().back(), " ");
}

TEST_F(Selection, SelectionQueriesHandOutCopies)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(1, 0);
    std::vector<tqItemWeakPtr> list;
    EXPECT_FALSE(document->GetSelection(list));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(document->GetSingleSelectedItem().expired());

    Select({a});
    EXPECT_EQ(document->GetSingleSelectedItem().lock(), a);
    EXPECT_TRUE(document->GetSelectionType().Contains(2));

    Select({a, b});
    EXPECT_TRUE(document->GetSingleSelectedItem().expired());
    list.push_back(tqItemWeakPtr());
    EXPECT_TRUE(document->GetSelection(list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(document->GetSelectionType().Contains(11));
}

TEST_F(Selection, ArrangingWithNothingSelectedStillRecordsItsStep)
{
    document->Modify(false);
    document->Arrange(tqDocDrawOrderList::BringToFrontMode, 1);
    EXPECT_EQ(Entries().back(), "Arrange");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(Selection, BringingTwoSelectedItemsForwardKeepsTheirOrder)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(1, 0);
    const tqItemPtr c = Point(2, 0);
    // Draw order: a, label, b, label, c, label.
    Select({a, b});
    document->Arrange(tqDocDrawOrderList::BringForwardMode, 1);
    EXPECT_LT(DrawIndex(a), DrawIndex(b));
    EXPECT_EQ(DrawIndex(a), 1);
    EXPECT_EQ(DrawIndex(b), 3);
    document->Arrange(tqDocDrawOrderList::BringToFrontMode, 1);
    EXPECT_EQ(DrawIndex(a), 4);
    EXPECT_EQ(DrawIndex(b), 5);
    document->Arrange(tqDocDrawOrderList::SendBackwardMode, 2);
    EXPECT_EQ(DrawIndex(a), 2);
    EXPECT_EQ(DrawIndex(b), 3);
    (void)c;
}

struct PickCase
{
    const char* what;
    s_region region;
    int expected; // index of the point found, -1 none
};

class FindPointAt : public EditOperations, public testing::WithParamInterface<PickCase>
{
};

TEST_P(FindPointAt, FindsTheNearestPointToTheCentreOrTheEarlierOnATie)
{
    const std::vector<tqItemPtr> points = {Point(0, 0), Point(2, 0), Point(1, 0.5)};
    const tqItemPtr found = document->FindPointAt(GetParam().region).lock();
    if (GetParam().expected < 0)
        EXPECT_FALSE(found);
    else
        EXPECT_EQ(found, points[static_cast<size_t>(GetParam().expected)]);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, FindPointAt,
    testing::Values(PickCase{"empty region", s_region::from_bounds(5, 5, 6, 6), -1},
                    PickCase{"one point", s_region::from_bounds(-0.5, -0.5, 0.5, 0.5), 0},
                    PickCase{"tie between two", s_region::from_bounds(0, -0.1, 2, 0.1), 0},
                    PickCase{"nearer wins", s_region::from_bounds(0, 0, 2, 0.8), 2},
                    PickCase{"border included", s_region::from_bounds(2, 0, 3, 1), 1}),
    CaseNameOf());
} // namespace
