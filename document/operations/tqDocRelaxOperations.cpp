// Relaxing constraints into measurements, switching measurements between
// symbolic and real, and enabling constraints that were taken out of the
// solve.

#include "document/core/tqDoc.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocQuantityVisitors.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/core/tqDocVisitors.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqItemVisitor.h"
#include "document/operations/tqDocConstraintStep.h"
#include "document/operations/tqDocEquivalentItemVisitors.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"

#include <wx/intl.h>

namespace
{
// An object deleted while it was disabled stays deleted.
void EnableObject(gobject& object)
{
    if (object.is_disabled())
        object.set_state(gobject::RegisteredState);
}

// Makes, for a quantity constraint, the measurement of the same quantity on
// the same parents, symbolic, and adds it to the document.
class MakeEquivalentMeasurementVisitor : public tqItemVisitor
{
public:
    explicit MakeEquivalentMeasurementVisitor(tqDoc* document) : document(document) {}

    using tqItemVisitor::Visit;
    void Visit(tqAngleConstraint& item, const tqItemWeakPtr&) override
    {
        tqAngleMeasureRecord record = MakeRecord<tqAngleMeasureRecord>(item);
        record.quadrant = item.GetQuadrant();
        Add(std::make_shared<tqAngleMeasure>(record));
    }
    void Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr&) override
    {
        Add(std::make_shared<tqCircleRadiusMeasure>(MakeRecord<tqQuantityMeasureRecord>(item)));
    }
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr&) override
    {
        Add(std::make_shared<tqCoordinateMeasure>(MakeRecord<tqQuantityMeasureRecord>(item)));
    }
    void Visit(tqDirectionConstraint& item, const tqItemWeakPtr&) override
    {
        tqDirectionMeasureRecord record = MakeRecord<tqDirectionMeasureRecord>(item);
        record.kind = item.GetDirectionKind();
        Add(std::make_shared<tqDirectionMeasure>(record));
    }
    void Visit(tqDistanceConstraint& item, const tqItemWeakPtr&) override
    {
        Add(std::make_shared<tqDistanceMeasure>(MakeRecord<tqQuantityMeasureRecord>(item)));
    }
    void Visit(tqVectorCoefficientConstraint& item, const tqItemWeakPtr&) override
    {
        Add(std::make_shared<tqVectorCoefficientMeasure>(MakeRecord<tqQuantityMeasureRecord>(item)));
    }
    // The equation of the same curve, in the constraint's form.
    void Visit(tqEquationConstraint& item, const tqItemWeakPtr&) override
    {
        tqEquationMeasureRecord record;
        record.manager = document->GetResultManager();
        record.handler = document->GetBackgroundHandler();
        record.parent = item.GetParent(0);
        record.form = item.GetForm();
        Add(std::make_shared<tqEquationMeasure>(record));
    }

    const tqItemWeakPtr& GetMade() const { return made; }

private:
    template <class Record> Record MakeRecord(const tqAttachedItem& constraint) const
    {
        Record record;
        record.manager = document->GetResultManager();
        record.handler = document->GetBackgroundHandler();
        record.first = constraint.GetParent(0);
        record.second = constraint.GetParent(1);
        record.valueMode = 0;
        return record;
    }

    void Add(const std::shared_ptr<tqAttachedItem>& measure)
    {
        if (!document->AddItem(measure))
            return;
        measure->PlaceAttached();
        measure->UpdateSymbolicResult(*document->GetEngine());
        made = measure;
    }

    tqDoc* document;
    tqItemWeakPtr made;
};

// Selects only the item and removes the selection.
void RemoveOnly(tqDoc& document, const tqItemPtr& item)
{
    document.DeselectAll();
    item->SetSelected(true);
    document.SelectionChanged();
    document.RemoveSelectedItems();
}
} // namespace

void tqDoc::RelaxItem(const tqItemWeakPtr& entry)
{
    const tqItemPtr item = entry.lock();
    if (!item)
        return;
    tqDocUndo step(this, wxGetTranslation("Relax item"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    // The measurement is made while the constraint is still there, so that
    // nothing of the user's is lost when it cannot be made.
    if (item->CanConvertToMeasurement())
    {
        MakeEquivalentMeasurementVisitor maker(this);
        item->Accept(maker, item);
        if (!maker.GetMade().expired())
            guard.Changed();
    }
    RemoveOnly(*this, item);
    step.unchanged = false;
    guard.Succeeded();
}

void tqDoc::RelaxItems(const std::vector<tqItemWeakPtr>& items)
{
    tqDocUndo step(this, wxGetTranslation("Relax item"));
    tqDocUpdateBatch batch(this);
    for (const tqItemWeakPtr& item : items)
        RelaxItem(item);
}

bool tqDoc::ConvertConstraintToMeasurement(const tqItemWeakPtr& entry)
{
    const tqItemPtr item = entry.lock();
    if (!item || !item->CanConvertToMeasurement())
        return false;
    tqDocUndo step(this, wxGetTranslation("Convert Constraint to Measurement"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    MakeEquivalentMeasurementVisitor maker(this);
    item->Accept(maker, item);
    if (maker.GetMade().expired())
        return false;
    guard.Changed();
    RemoveOnly(*this, item);
    step.unchanged = false;
    guard.Succeeded();
    return true;
}

bool tqDoc::ConvertMeasurementToConstraint(const tqItemWeakPtr& entry)
{
    const tqItemPtr item = entry.lock();
    if (!item || !item->CanConvertToConstraint())
        return false;
    ConstraintStep step(this, wxGetTranslation("Convert Measurement to Constraint"));
    tqDocOperationGuard guard(*step.GetEditStep());
    // The measurement goes first: while it is there, the adding operation
    // would find it as the equivalent item and make nothing. When no
    // constraint replaces it, the abandoned step puts it back.
    guard.Changed();
    RemoveOnly(*this, item);
    AddEquivalentConstraintVisitor maker(this);
    item->Accept(maker, item);
    const tqItemWeakPtr made = maker.GetConstraint();
    if (made.expired())
        return false;
    step.SetItem(made);
    guard.Succeeded();
    return true;
}

void tqDoc::ConvertMeasurement(const tqItemWeakPtr& entry)
{
    const tqItemPtr item = entry.lock();
    if (!item)
        return;
    ConvertMeasurementVisitor visitor(this);
    item->Accept(visitor, item);
    // Expressions may use the measurement's result by name.
    UpdateSymbolicResultsVisitor expressions(this, UpdateSymbolicResultsVisitor::RestartAll,
                                             tqItem::ExpressionResults);
    VisitItems(expressions, PriorityOrder);
}

void tqDoc::EnableItemConstraint(const tqItemWeakPtr& entry)
{
    const tqItemPtr item = entry.lock();
    const RefCountPtr engineObject = item ? item->GetEngineObject() : RefCountPtr();
    gobject* object = gobject_ptr_object(engineObject);
    if (object == nullptr || ExistingEngine() == nullptr)
        return;
    EnableObject(*object);
    disabledObjects.erase(engineObject.Get());
}

void tqDoc::EnableAllConstraints()
{
    if (ExistingEngine() == nullptr)
        return;
    for (auto& [key, handle] : disabledObjects)
        if (gobject* object = gobject_ptr_object(handle))
            EnableObject(*object);
    disabledObjects.clear();
}
