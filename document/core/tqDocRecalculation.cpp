#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocVisitors.h"
#include "document/items/expressions/tqExpressionDependencies.h"
#include "geometry/engine/EngineFacade.h"

namespace
{
// The symbolic update of the items with expression results that are not
// named expressions, which the dependency order has taken care of.
class UpdateOtherExpressionResultsVisitor : public tqDoc::UpdateSymbolicResultsVisitor
{
public:
    UpdateOtherExpressionResultsVisitor(tqDoc* document, int mode)
        : UpdateSymbolicResultsVisitor(document, mode, tqItem::ExpressionResults)
    {
    }
    void Visit(tqExpression&, const tqItemWeakPtr&) override {}
};
} // namespace

void tqDoc::EndUpdate()
{
    if (updateBatchDepth <= 0)
        return;
    if (--updateBatchDepth > 0)
        return;
    RefreshAfterUpdate();
    // A batch that ends suspended is not solved: the figure still gets the
    // evaluation its new variables were promised.
    if (evaluationOwed)
    {
        evaluationOwed = false;
        if (!editStepFailed)
            GetEngine()->ResolveConstraints(true);
    }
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
        // The resolve tells the variable-change handler of new values; this
        // refresh does the work once the figure is solved.
        refreshing = true;
        variablesChangedInRefresh = false;
        evaluationOwed = false;
        // The solve may leave the figure's exact values to be asked for,
        // unless the results about to be made again read them at once.
        facade->SetExactValuesOnDemand(EngineFacade::ExactValuesOnDemandInDocuments() && !symbolicRefreshPending);
        const int32_t resolved = facade->ResolveConstraints(false);
        refreshing = false;
        if (resolved == ResolveUnsolved)
        {
            // The items keep the geometry of the last solve; the view takes
            // the step of the conflicting constraint from the conflict slot.
            if (pendingStep)
                conflictStep = pendingStep;
        }
        else
        {
            if (variablesChangedInRefresh && MeasuresChangedWithVariables())
                RequestSymbolicRefresh();
            UpdateLocusParametric();
            UpdateRealEquations();
            InvalidateChangedCurveCaches();
            InvalidateNumericExpressions();
            RenewResultsAfterSolve();
        }
    }
    // A conflict is reported at most once; without one the pending step
    // lets its edit step go.
    pendingStep.reset();
}

void tqDoc::UpdateLocusParametric()
{
    UpdateLocusParametricVisitor visitor(this);
    if (itemSet)
        itemSet->AcceptFollowers(visitor);
}

void tqDoc::UpdateRealEquations()
{
    UpdateRealEquationsVisitor visitor(this);
    if (itemSet)
        itemSet->AcceptFollowers(visitor);
}

void tqDoc::InvalidateCurveCaches()
{
    InvalidateCurveCacheVisitor visitor;
    if (itemSet)
        itemSet->AcceptFollowers(visitor);
}

void tqDoc::InvalidateChangedCurveCaches()
{
    InvalidateCurveCacheVisitor visitor(true);
    if (itemSet)
        itemSet->AcceptFollowers(visitor);
}

void tqDoc::InvalidateExpressions()
{
    InvalidateExpressionsVisitor visitor(this);
    if (itemSet)
        itemSet->AcceptFollowers(visitor);
}

void tqDoc::InvalidateNumericExpressions()
{
    InvalidateNumericExpressionsVisitor visitor(this);
    if (itemSet)
        itemSet->AcceptFollowers(visitor);
}

void tqDoc::InvalidateEnvelopes()
{
    EnvelopeInvalidatorVisitor visitor(false);
    VisitItems(visitor, PriorityOrder);
}

void tqDoc::InvalidateHiddenEnvelopes()
{
    EnvelopeInvalidatorVisitor visitor(true);
    VisitItems(visitor, PriorityOrder);
}

void tqDoc::UpdatePlotAndTableResultNames(const wxString& oldName, const wxString& newName)
{
    // The boxes already show the name.
    if (oldName == newName)
        return;
    UpdatePlotAndTableResultNameVisitor visitor(oldName, newName);
    VisitItems(visitor, PriorityOrder);
}

bool tqDoc::UpdateSymbolicResults(bool restart)
{
    if (suspensionCount > 0 || busy)
        return false;
    const int mode = UpdateSymbolicResultsVisitor::ModeFor(restart);
    // Measures first: expression items may refer to their results.
    UpdateSymbolicResultsVisitor measurements(this, mode, tqItem::MeasurementResults);
    if (itemSet)
        itemSet->AcceptFollowers(measurements);
    const bool expressionsFound = UpdateExpressionResults(restart);
    // Other items with expression results follow in priority order.
    UpdateOtherExpressionResultsVisitor others(this, mode);
    if (itemSet)
        itemSet->AcceptFollowers(others);
    return measurements.Found() || expressionsFound || others.Found();
}

bool tqDoc::UpdateExpressionResults(bool restart)
{
    // Expressions in dependency order, after the circular references were
    // flagged: each one compiles over the inputs of those it uses.
    UpdateSymbolicResultsVisitor expressions(this, UpdateSymbolicResultsVisitor::ModeFor(restart),
                                             tqItem::ExpressionResults);
    for (const std::shared_ptr<tqExpression>& expression : ExpressionsInEvaluationOrder())
        expression->Accept(expressions, expression);
    return expressions.Found();
}

std::vector<std::shared_ptr<tqExpression>> tqDoc::ExpressionsInEvaluationOrder()
{
    FindCircularReferences(*this);
    tqExpression::DependencyGraph graph;
    graph.Build(this);
    std::vector<std::weak_ptr<tqExpression>> order;
    graph.GetEvaluationOrder(order);
    std::vector<std::shared_ptr<tqExpression>> live;
    for (const std::weak_ptr<tqExpression>& expression : order)
        if (std::shared_ptr<tqExpression> held = expression.lock())
            live.push_back(std::move(held));
    return live;
}

bool tqDoc::HasOutdatedSymbolicResults()
{
    if (suspensionCount > 0)
        return false;
    UpdateSymbolicResultsVisitor visitor(this, UpdateSymbolicResultsVisitor::ReportOnly,
                                         tqItem::MeasurementResults | tqItem::ExpressionResults);
    if (itemSet)
        itemSet->AcceptFollowers(visitor);
    return visitor.Found();
}

bool tqDoc::UpdateSymbolicResultsOfSelection(bool restart)
{
    if (!selectionList)
        return false;
    selectionList->Update();
    const int mode = UpdateSymbolicResultsVisitor::ModeFor(restart);
    UpdateSymbolicResultsVisitor measurements(this, mode, tqItem::MeasurementResults);
    selectionList->VisitSelected(measurements);
    UpdateSymbolicResultsVisitor expressions(this, mode, tqItem::ExpressionResults);
    selectionList->VisitSelected(expressions);
    selectionList->MarkStale();
    return measurements.Found() || expressions.Found();
}

bool tqDoc::UpdateSymbolicResultsOf(const tqItemWeakPtr& item, bool restart)
{
    const tqItemPtr held = item.lock();
    if (!held)
        return false;
    UpdateSymbolicResultsVisitor visitor(this, UpdateSymbolicResultsVisitor::ModeFor(restart),
                                         tqItem::MeasurementResults | tqItem::ExpressionResults);
    held->Accept(visitor, item);
    return visitor.Found();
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
    if (refreshing)
    {
        variablesChangedInRefresh = true;
        return;
    }
    UpdateRealEquations();
    if (MeasuresChangedWithVariables())
        RequestSymbolicRefresh();
    UpdateLocusParametric();
    // The sampled curves follow the new values too.
    InvalidateChangedCurveCaches();
    // The figure moved with the variables: the results the boxes show may
    // read its places through more than the variables themselves.
    RenewResultsAfterSolve();
}

void tqDoc::RenewResultsAfterSolve()
{
    // Every solve notes the results' values, so that the boxes' results are
    // worked out again only where the figure moved.
    const bool shownRestarted = RestartPlotAndTableResults();
    if (GetEngine()->PlanChanged() || symbolicRefreshPending)
    {
        UpdateSymbolicResults(true);
        symbolicRefreshPending = false;
    }
    else if (shownRestarted)
    {
        // The boxes take the new results when they are complete.
        UpdateSymbolicResults(false);
    }
    UpdatePlotAndTableValues();
}

bool tqDoc::MeasuresChangedWithVariables()
{
    OnVariableValueChangedVisitor changes;
    if (itemSet)
        itemSet->AcceptFollowers(changes);
    return changes.Changed();
}

void tqDoc::SyncEngineVariables()
{
    GetEngine()->UpdateVariables(true);
}
