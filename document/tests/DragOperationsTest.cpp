// Dragging and scaling the selection over the real engine facade, and what
// the drag records.

#include "document/items/tqLineInfinite.h"
#include "document/tests/EditOperationsSupport.h"
#include "numeric/s_line.h"

namespace
{
class DragOperations : public EditOperations
{
protected:
    s_point Where(const tqItemPtr& item) const
    {
        s_point at(0, 0);
        item->GetPosition(at);
        return at;
    }

    static s_point At(double x, double y) { return s_point(ZRReal(x), ZRReal(y)); }
};

TEST_F(DragOperations, AWholeDragIsOneEntry)
{
    const tqItemPtr p = Point(1, 1);
    Select({p});
    const auto entries = Entries().size();
    {
        tqDocUndo drag(document.Get(), "Drag");
        for (int i = 0; i < 3; ++i)
            document->DragSelection(At(1 + i, 1), At(2 + i, 1), At(0, 0), At(0, 0));
        document->DragSelectedItems();
        drag.unchanged = false;
    }
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Drag");
    EXPECT_NEAR(Where(p).x.Value(), 4.0, 1e-9);
    EXPECT_NEAR(Where(p).y.Value(), 1.0, 1e-9);
}

TEST_F(DragOperations, ADragOnItsOwnRecordsDragSelection)
{
    const tqItemPtr p = Point(1, 1);
    const tqItemPtr q = Point(5, 5);
    Select({p});
    document->DragSelection(At(1, 1), At(2, 3), At(0, 0), At(0, 0));
    EXPECT_EQ(Entries().back(), "Drag Selection");
    EXPECT_NEAR(Where(p).x.Value(), 2.0, 1e-9);
    EXPECT_NEAR(Where(p).y.Value(), 3.0, 1e-9);
    // What is not selected stays.
    EXPECT_NEAR(Where(q).x.Value(), 5.0, 1e-9);
    document->DragSelectedItems();
    EXPECT_EQ(Entries().back(), "Drag Selected Items");
}

TEST_F(DragOperations, ScalingByOneRecordsNothingAndMovesNothing)
{
    const tqItemPtr p = Point(1, 2);
    Select({p});
    const auto entries = Entries().size();
    document->ScaleSelection(1);
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_NEAR(Where(p).x.Value(), 1.0, 1e-9);
    EXPECT_NEAR(Where(p).y.Value(), 2.0, 1e-9);
}

TEST_F(DragOperations, DraggingALineMovesItToTheTarget)
{
    const tqItemPtr line = document->AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-1)), {}).lock();
    ASSERT_TRUE(line);
    EXPECT_TRUE(document->DragLine(line, s_line(ZRReal(0), ZRReal(1), ZRReal(-3)), At(0, 3)));
    EXPECT_EQ(Entries().back(), "Drag Selection");
    // A point is no line: refused, still recorded.
    const tqItemPtr p = Point(0, 0);
    EXPECT_FALSE(document->DragLine(p, s_line(ZRReal(0), ZRReal(1), ZRReal(-3)), At(0, 3)));
    EXPECT_FALSE(document->DragLine(tqItemWeakPtr(), s_line(ZRReal(0), ZRReal(1), ZRReal(-3)), At(0, 3)));
}
} // namespace
