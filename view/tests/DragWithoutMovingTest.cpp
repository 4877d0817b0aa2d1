// Drags with the selection tool that move nothing, as the user makes them
// with the real pointer and keyboard: the figure is left as clean as it was.

#include "document/items/tqPoint.h"
#include "document/results/tqValueObjectPtr.h"
#include "geometry/values/SymVector.h"
#include "view/tests/SelectToolFixture.h"

namespace
{
// A point held where it is by its coordinates, and a free point, on a clean
// figure.
class DragWithoutMoving : public SelectToolFixture
{
protected:
    void SetUp() override
    {
        SelectToolFixture::SetUp();
        held = PointAt(heldPixel);
        free = PointAt(freePixel);
        ASSERT_TRUE(held && free);
        const s_point at = PositionOf(held);
        const SymExpression coordinates(SymVector(SymScalar(at.x), SymScalar(at.y)));
        ASSERT_TRUE(Doc().AddCoordinateConstraint(held, tqValueObjectPtr(coordinates, 0)).lock());
        view->InstallSelectMode();
        view->PaintNow();
        Settle();
        Doc().Modify(false);
        view->GetCanvas()->SetFocus();
        Settle();
    }

    void Select(const tqItemPtr& item)
    {
        Doc().DeselectAll();
        Doc().SetItemsSelected({item}, true, true);
        Doc().SelectionChanged();
        Settle();
    }
    void Nudge(int key)
    {
        HoldKey(simulator, key);
        LetGoOfKey(simulator, key);
    }

    const wxPoint heldPixel{150, 120};
    const wxPoint freePixel{300, 200};
    tqItemPtr held;
    tqItemPtr free;
};

TEST_F(DragWithoutMoving, AHeldPointDraggedByThePointerStaysAndLeavesTheFigureClean)
{
    const s_point start = PositionOf(held);
    Drag(heldPixel, heldPixel + wxPoint(40, 30));
    EXPECT_LT(Distance(PositionOf(held), start), 1e-9);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DragWithoutMoving, AHeldPointNudgedByTheArrowKeysLeavesTheFigureClean)
{
    Select(held);
    const s_point start = PositionOf(held);
    Nudge(WXK_RIGHT);
    Nudge(WXK_UP);
    EXPECT_LT(Distance(PositionOf(held), start), 1e-9);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DragWithoutMoving, APressAndReleaseOnASelectedPointLeavesTheFigureClean)
{
    Select(free);
    const s_point start = PositionOf(free);
    Click(freePixel);
    EXPECT_LT(Distance(PositionOf(free), start), 1e-9);
    EXPECT_FALSE(Doc().IsModified());
}

// What a drag that does move does: the figure is modified.
TEST_F(DragWithoutMoving, AFreePointDraggedAwayModifiesTheFigure)
{
    const s_point start = PositionOf(free);
    Drag(freePixel, freePixel + wxPoint(40, 30));
    EXPECT_NEAR(Distance(PositionOf(free), start), 50 * Pixel(), 2 * Pixel());
    EXPECT_TRUE(Doc().IsModified());
}
} // namespace
