#include "document/core/tqDoc.h"

#include "document/items/tqItemVisitor.h"
#include "document/items/tqLineCacheItem.h"
#include "geometry/engine/EngineFacade.h"

namespace
{
// Invalidates the sampled curve of every item that keeps one.
class InvalidateCurveCachesVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr&) override
    {
        if (auto* cached = dynamic_cast<tqLineCacheItem*>(&item))
            cached->InvalidateCache();
    }
};
} // namespace

void tqDoc::EndUpdate()
{
    if (updateBatchDepth <= 0)
        return;
    if (--updateBatchDepth > 0)
        return;
    RefreshAfterUpdate();
    UpdateAllViews();
}

void tqDoc::ResumeRecalculation()
{
    if (suspensionCount > 0)
        --suspensionCount;
}

void tqDoc::RequestSymbolicRefresh()
{
    if (suspensionCount <= 0 && !busy)
        symbolicRefreshPending = true;
}

void tqDoc::RefreshAfterUpdate()
{
    if (suspensionCount > 0)
        return;
    // A step that will be rolled back is not solved.
    if (!editStepFailed)
    {
        EngineFacade* facade = GetEngine();
        if (facade->ResolveConstraints(false) == ResolveUnsolved)
        {
            // The items keep the geometry of the last solve; the view takes
            // the step of the conflicting constraint from the conflict slot.
            if (pendingStep)
                conflictStep = pendingStep;
        }
        else
        {
            InvalidateCurveCaches();
            if (facade->PlanChanged() || symbolicRefreshPending)
            {
                UpdateSymbolicResults(true);
                symbolicRefreshPending = false;
            }
        }
    }
    // A conflict is reported at most once; without one the pending step
    // lets its edit step go.
    pendingStep.reset();
}

void tqDoc::InvalidateCurveCaches()
{
    InvalidateCurveCachesVisitor visitor;
    VisitItems(visitor, PriorityOrder);
}

bool tqDoc::UpdateSymbolicResults(bool)
{
    if (suspensionCount > 0 || busy)
        return false;
    // No result-bearing item class is there yet to start an evaluation.
    return false;
}

bool tqDoc::IsUnsolvable()
{
    if (suspensionCount > 0)
        return false;
    return GetEngine()->HasUndeterminedObjects();
}

bool tqDoc::RecalculateIfIdle(bool restart)
{
    if (suspensionCount > 0 || busy || IsUnsolvable())
        return false;
    RefreshAfterUpdate();
    return UpdateSymbolicResults(restart);
}

void tqDoc::RefreshAfterVariableChange()
{
    // The closing batch's refresh does the work.
    if (updateBatchDepth >= 1)
        return;
    InvalidateCurveCaches();
    if (GetEngine()->PlanChanged() || symbolicRefreshPending)
    {
        UpdateSymbolicResults(true);
        symbolicRefreshPending = false;
    }
}

void tqDoc::SyncEngineVariables()
{
    GetEngine()->UpdateVariables(true);
}
