// Update batches: the figure is solved and the views updated once per
// outermost batch; suspension, the busy flag and a failed step hold the
// solve off; a failed solve reports the pending constraint conflict once.

#include "document/core/tqDocRecalcSuspension.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
class Recalculation : public testing::Test
{
protected:
    // A registered object that nothing can construct: the figure cannot be
    // solved.
    void MakeUnsolvable() { document->GetEngine()->Engine().add_object(new gobject()); }

    std::shared_ptr<tqDoc::PendingConstraintStep> PendConflict()
    {
        auto conflict = std::make_shared<tqDoc::PendingConstraintStep>();
        conflict->item = constraint;
        document->SetPendingConstraintStep(conflict);
        return conflict;
    }

    tqItemPtr constraint = std::make_shared<TestItem>();

    TestDocument document{true};
};

TEST_F(Recalculation, ThreeNestedBatchesRefreshOnceAtTheThirdClose)
{
    MakeUnsolvable();
    const auto conflict = PendConflict();
    {
        tqDocUpdateBatch first(document.Get());
        {
            tqDocUpdateBatch second(document.Get());
            {
                tqDocUpdateBatch third(document.Get());
            }
            EXPECT_EQ(document.Updates(), 0);
        }
        EXPECT_EQ(document.Updates(), 0);
        EXPECT_EQ(document->GetPendingConstraintStep(), conflict);
    }
    EXPECT_EQ(document.Updates(), 1);
    EXPECT_EQ(document->TakeConflictStep(), conflict);
}

TEST_F(Recalculation, ABatchClosedWhileSuspendedUpdatesTheViewsWithoutSolving)
{
    MakeUnsolvable();
    const auto conflict = PendConflict();
    {
        tqDocRecalcSuspension suspension(document.Get());
        tqDocUpdateBatch batch(document.Get());
    }
    EXPECT_EQ(document.Updates(), 1);
    EXPECT_EQ(document->GetPendingConstraintStep(), conflict);
    EXPECT_FALSE(document->TakeConflictStep());
}

TEST_F(Recalculation, AFailedStepIsNotSolvedButItsConflictIsReleased)
{
    MakeUnsolvable();
    PendConflict();
    {
        tqDocUndo step(document.Get(), "Add Constraint");
        step.Abandon();
        tqDocUpdateBatch batch(document.Get());
    }
    EXPECT_EQ(document.Updates(), 1);
    EXPECT_FALSE(document->GetPendingConstraintStep());
    EXPECT_FALSE(document->TakeConflictStep());
}

TEST_F(Recalculation, AnUnsolvableFigureReportsThePendingConflictOnce)
{
    MakeUnsolvable();
    const auto conflict = PendConflict();
    document->RefreshAfterUpdate();
    EXPECT_FALSE(document->GetPendingConstraintStep());
    EXPECT_EQ(document->TakeConflictStep(), conflict);
    EXPECT_FALSE(document->TakeConflictStep());
    document->RefreshAfterUpdate();
    EXPECT_FALSE(document->TakeConflictStep());
}

TEST_F(Recalculation, ASolvedFigureReportsNothingAndClearsTheRefreshRequest)
{
    PendConflict();
    document->RequestSymbolicRefresh();
    document->RefreshAfterUpdate();
    EXPECT_FALSE(document->TakeConflictStep());
    EXPECT_FALSE(document->GetPendingConstraintStep());
    EXPECT_FALSE(document->IsSymbolicRefreshPending());
}

TEST_F(Recalculation, RecalculatingAnUnsolvableFigureStartsNothing)
{
    MakeUnsolvable();
    const auto conflict = PendConflict();
    EXPECT_TRUE(document->IsUnsolvable());
    EXPECT_FALSE(document->RecalculateIfIdle(true));
    EXPECT_EQ(document->GetPendingConstraintStep(), conflict);
}

TEST_F(Recalculation, RecalculatingASolvableFigureRefreshes)
{
    PendConflict();
    EXPECT_FALSE(document->IsUnsolvable());
    EXPECT_FALSE(document->RecalculateIfIdle(false));
    EXPECT_FALSE(document->GetPendingConstraintStep());
}

TEST_F(Recalculation, UnmatchedClosesAreIgnored)
{
    document->EndUpdate();
    document->ResumeRecalculation();
    EXPECT_EQ(document.Updates(), 0);
    tqDocUpdateBatch withoutDocument(nullptr);
    tqDocRecalcSuspension alsoWithoutDocument(nullptr);
}

TEST_F(Recalculation, AVariableChangeWaitsForTheBatch)
{
    document->RequestSymbolicRefresh();
    {
        tqDocUpdateBatch batch(document.Get());
        document->RefreshAfterVariableChange();
        EXPECT_TRUE(document->IsSymbolicRefreshPending());
    }
    EXPECT_FALSE(document->IsSymbolicRefreshPending());
}

TEST_F(Recalculation, SynchronisingTheVariablesReachesTheDocument)
{
    document->RequestSymbolicRefresh();
    document->SyncEngineVariables();
    EXPECT_FALSE(document->IsSymbolicRefreshPending());
}

struct RequestCase
{
    const char* what;
    bool busy;
    bool suspended;
    bool pending;
};

class SymbolicRefreshRequest : public testing::TestWithParam<RequestCase>
{
};

TEST_P(SymbolicRefreshRequest, IsHeldOffWhileBusyOrSuspended)
{
    TestDocument document;
    document->SetBusy(GetParam().busy);
    tqDocRecalcSuspension suspension(GetParam().suspended ? document.Get() : nullptr);
    document->RequestSymbolicRefresh();
    EXPECT_EQ(document->IsSymbolicRefreshPending(), GetParam().pending);
    EXPECT_FALSE(document->UpdateSymbolicResults(true));
    EXPECT_EQ(document->IsUnsolvable(), false);
}

INSTANTIATE_TEST_SUITE_P(Cases, SymbolicRefreshRequest,
                         testing::Values(RequestCase{"idle", false, false, true},
                                         RequestCase{"busy", true, false, false},
                                         RequestCase{"suspended", false, true, false}));
} // namespace
