#include "document/core/tqDocVisitors.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineCacheItem.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqItemSymbolicResult.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"

void tqDoc::UpdateLocusParametricVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    if (document != nullptr)
        item.UpdateFromEngine(*document->GetEngine());
}

void tqDoc::UpdateRealEquationsVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    if (document != nullptr)
        item.UpdateRealResult(*document->GetEngine());
}

tqDoc::InvalidateCurveCacheVisitor::InvalidateCurveCacheVisitor(bool onlyChanged) : onlyChanged(onlyChanged)
{
    // Trigonometric functions read their arguments by the angle mode; the
    // inputs a stored cache records lead with the same value.
    documentInputs.values.push_back(GetCurrentAngleMode());
}

void tqDoc::InvalidateCurveCacheVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    auto* cached = dynamic_cast<tqLineCacheItem*>(&item);
    if (cached == nullptr)
        return;
    if (onlyChanged)
        cached->InvalidateCacheIfInputsChanged(documentInputs);
    else
        cached->InvalidateCache();
}

void tqDoc::InvalidateExpressionsVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    if (document == nullptr || item.GetSymbolicResultKind() != tqItem::ExpressionResults)
        return;
    if (numericOnly && !item.IsNumericExpression())
        return;
    if (auto* result = dynamic_cast<tqItemSymbolicResult*>(&item))
        result->SetRestartRequested(true);
    item.Compile(*document, *document->GetEngine());
}

void tqDoc::OnVariableValueChangedVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    if (item.OnVariableValueChanged())
        changed = true;
}

void tqDoc::UpdateSymbolicResultsVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    const int kind = item.GetSymbolicResultKind();
    if (document == nullptr || (kind & kinds) == 0)
        return;
    if (mode == RestartAll)
    {
        if (auto* result = dynamic_cast<tqItemSymbolicResult*>(&item))
            result->SetRestartRequested(true);
        else if (auto* motion = dynamic_cast<tqVelocityAccelerationMeasure*>(&item))
            motion->SetStale(true);
    }
    if (!item.NeedsSymbolicUpdate())
        return;
    found = true;
    if (mode == ReportOnly)
        return;
    EngineFacade& facade = *document->GetEngine();
    if (kind == tqItem::ExpressionResults)
    {
        item.Compile(*document, facade);
        return;
    }
    item.UpdateSymbolicResult(facade);
    // The measure's exact value was built with the construction formulas'
    // assignments of this pass; the next measure starts from none.
    facade.Formulas().ClearCurrentAssignments();
}

void tqDoc::SetItemAnnotationVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    if (item.SetAnnotationContent(content))
        changed = true;
}

void tqDoc::SetItemTextVisitor::Visit(tqLabel& item, const tqItemWeakPtr&)
{
    if (document == nullptr)
        return;
    const RefCountPtr labelled = item.GetLabelledEngineObject();
    const gobject* object = gobject_ptr_object(labelled);
    if (object == nullptr)
        return;
    // The label already shows the text: nothing to rename. Any other name
    // the engine knows belongs to another object and is refused.
    if (object->name().Text() == text.ToStdWstring())
        result = true;
    else
        result = document->RenameObject(labelled, text, false);
    if (updateViews)
        document->UpdateAllViews();
}

void EnvelopeInvalidatorVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    if (skipVisible && item.GetDisplayProperties().GetVisible(item.GetCategory()))
        return;
    item.InvalidateEnvelope();
}

void UpdatePlotAndTableResultNameVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    item.RenameResult(oldName, newName);
}
