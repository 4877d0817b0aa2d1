// The modified flag with the document's real snapshots: a step rolled back
// leaves it as the step found it, and a drag that moved nothing leaves the
// document as clean as it was.

#include "document/core/tqDoc.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqPoint.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/DocXmlSwitches.h"
#include "fileformat/tqDocIO.h"
#include "geometry/values/SymVector.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/app.h>

namespace
{
s_point At(double x, double y)
{
    return s_point(ZRReal(x), ZRReal(y));
}

// A document over the real storage holding one point at (1, 3), made in a
// step of its own and then saved, as far as the flag goes.
class ModifiedFlag : public testing::Test
{
protected:
    ModifiedFlag()
    {
        InstallDocumentStorage();
        SetXmlSaving(false);
        tqDocUndo step(document.Get(), "Add Point");
        point = document->AddPoint(At(1, 3), ZRReal(0)).lock();
        step.unchanged = false;
    }
    void SetUp() override
    {
        ASSERT_TRUE(point);
        Settle();
        document->Modify(false);
    }

    // The events the solve and the views posted, as the program's loop
    // would deliver them.
    void Settle() { wxTheApp->ProcessPendingEvents(); }

    size_t Commands() const { return document->GetCommandProcessor()->GetCommands().GetCount(); }

    static double Distance(const s_point& a, const s_point& b)
    {
        return std::hypot((a.x - b.x).Value(), (a.y - b.y).Value());
    }

    TestDocument document;
    tqItemPtr point;
};

// Where the rollback comes from and the flag before the step.
struct RollbackCase
{
    const char* name;
    bool modifiedBefore;
    // Rolled back by RollbackUndoStep inside the step, else by abandoning
    // the step.
    bool direct;
};

class RolledBackStep : public ModifiedFlag, public testing::WithParamInterface<RollbackCase>
{
};

TEST_P(RolledBackStep, LeavesTheFlagAsTheStepFoundIt)
{
    const RollbackCase& c = GetParam();
    document->Modify(c.modifiedBefore);
    const size_t commands = Commands();
    {
        tqDocUndo step(document.Get(), "Add Point");
        ASSERT_TRUE(document->AddPoint(At(5, 5), ZRReal(0)).lock());
        step.unchanged = false;
        ASSERT_TRUE(document->IsModified());
        if (c.direct)
        {
            EXPECT_TRUE(document->RollbackUndoStep());
            EXPECT_EQ(document->IsModified(), c.modifiedBefore);
            step.unchanged = true;
        }
        else
            step.Abandon();
    }
    Settle();
    EXPECT_EQ(document->IsModified(), c.modifiedBefore);
    EXPECT_EQ(AllItemsOf<tqPoint>(*document).size(), 1u);
    EXPECT_EQ(Commands(), commands);
}

INSTANTIATE_TEST_SUITE_P(Cases, RolledBackStep,
                         testing::Values(RollbackCase{"CleanAbandoned", false, false},
                                         RollbackCase{"ModifiedAbandoned", true, false},
                                         RollbackCase{"CleanRolledBackDirectly", false, true},
                                         RollbackCase{"ModifiedRolledBackDirectly", true, true}),
                         [](const testing::TestParamInfo<RollbackCase>& info) { return std::string(info.param.name); });

// With no step open the document already is its latest snapshot: reading it
// back is no change, clean or not.
TEST_F(ModifiedFlag, ARollbackOutsideAStepKeepsTheFlag)
{
    for (const bool modified : {false, true})
    {
        document->Modify(modified);
        EXPECT_TRUE(document->RollbackUndoStep());
        Settle();
        EXPECT_EQ(document->IsModified(), modified);
        EXPECT_EQ(AllItemsOf<tqPoint>(*document).size(), 1u);
    }
}

// A drag of the selected point, as the drag tool runs it: one "Drag" step
// around the moves and the drag's end.
struct DragCase
{
    const char* name;
    // Holds the point where it is, or not.
    std::function<void(tqDoc&, const tqItemPtr&)> prepare;
    std::vector<s_point> path;
    bool moves;
};

class DraggedPoint : public ModifiedFlag, public testing::WithParamInterface<DragCase>
{
};

TEST_P(DraggedPoint, ModifiesTheDocumentOnlyWhenSomethingMoved)
{
    const DragCase& c = GetParam();
    if (c.prepare)
    {
        c.prepare(*document, point);
        Settle();
        document->Modify(false);
    }
    document->DeselectAll();
    document->SetItemsSelected({point}, true, true);
    document->SelectionChanged();
    const s_point start = PositionOf(point);
    {
        tqDocUndo drag(document.Get(), "Drag");
        for (size_t i = 1; i < c.path.size(); ++i)
            document->DragSelection(c.path[i - 1], c.path[i], At(0, 0), At(0, 0));
        document->DragSelectedItems();
        drag.unchanged = false;
    }
    Settle();
    EXPECT_EQ(document->IsModified(), c.moves);
    const double moved = Distance(PositionOf(point), start);
    if (c.moves)
        EXPECT_GT(moved, 0.5);
    else
        EXPECT_LT(moved, 1e-9);
}

const auto HeldAtItsCoordinates = [](tqDoc& document, const tqItemPtr& point)
{
    const SymExpression value(SymVector(SymScalar(ZRReal(1)), SymScalar(ZRReal(3))));
    ASSERT_TRUE(document.AddCoordinateConstraint(point, tqValueObjectPtr(value, 0)).lock());
};

INSTANTIATE_TEST_SUITE_P(
    Cases, DraggedPoint,
    testing::Values(DragCase{"Free", nullptr, {At(1, 3), At(2, 3), At(3, 4)}, true},
                    DragCase{"ByNothing", nullptr, {At(1, 3), At(1, 3)}, false},
                    DragCase{"HeldByItsCoordinates", HeldAtItsCoordinates, {At(1, 3), At(2, 3), At(3, 4)}, false},
                    DragCase{"HeldAndBroughtBack", HeldAtItsCoordinates, {At(1, 3), At(3, 4), At(1, 3)}, false}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// Turning an infinite line with the selection tool: onto where it lies, the
// figure stays clean; onto another line, it is modified.
TEST_F(ModifiedFlag, TurningALineModifiesTheDocumentOnlyWhenItMoved)
{
    const s_line horizontal(ZRReal(0), ZRReal(1), ZRReal(-1));
    const tqItemPtr line = document->AddLineInfinite(horizontal, {}).lock();
    ASSERT_TRUE(line);
    Settle();
    const struct
    {
        const char* name;
        s_line target;
        bool modified;
    } cases[] = {{"onto itself", horizontal, false}, {"elsewhere", s_line(ZRReal(0), ZRReal(1), ZRReal(-3)), true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        document->Modify(false);
        EXPECT_TRUE(document->DragLine(line, c.target, At(0, 1)));
        Settle();
        EXPECT_EQ(document->IsModified(), c.modified);
    }
}

// A drag that moved nothing after one that did: the document stays modified.
TEST_F(ModifiedFlag, ADragThatMovesNothingKeepsAnEarlierChange)
{
    document->SetItemsSelected({point}, true, true);
    document->SelectionChanged();
    document->DragSelection(At(1, 3), At(2, 3), At(0, 0), At(0, 0));
    Settle();
    ASSERT_TRUE(document->IsModified());
    document->DragSelection(At(2, 3), At(2, 3), At(0, 0), At(0, 0));
    document->DragSelectedItems();
    Settle();
    EXPECT_TRUE(document->IsModified());
}
} // namespace
