#include "document/core/tqDocQuantityVisitors.h"

#include "document/core/tqDocItemRemover.h"
#include "document/core/tqDocParts.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqPoint.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"

#include <wx/intl.h>

namespace
{
// The bit of a quadrant in a mask of quadrants.
int32_t QuadrantBit(const bzAngleQuadrant& quadrant)
{
    return 1 << ((quadrant.secondDirection ? 2 : 0) + (quadrant.firstDirection ? 1 : 0));
}
} // namespace

void tqEquivalentQuantitySearch::Consider(const tqItemWeakPtr& self, bool matches)
{
    if (found.expired() && matches)
        found = self;
}

void tqDoc::FindEquivalentCircleRadiusVisitor::Visit(tqCircleRadiusAnnotation& item,
                                                     const tqItemWeakPtr& self)
{
    Consider(self, item.JoinsCircle(circle));
}

void tqDoc::FindEquivalentCircleRadiusVisitor::Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self)
{
    Consider(self, item.JoinsCircle(circle));
}

void tqDoc::FindEquivalentCircleRadiusVisitor::Visit(tqCircleRadiusConstraint& item,
                                                     const tqItemWeakPtr& self)
{
    Consider(self, item.JoinsCircle(circle));
}

// The parent must be a point item.
static bool CoordinateOfPoint(const tqCoordinate& item, const RefCountPtr& point)
{
    return item.GetPointParent() != nullptr && item.JoinsPoint(point);
}

void tqDoc::FindEquivalentCoordinateVisitor::Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr& self)
{
    Consider(self, CoordinateOfPoint(item, point));
}

void tqDoc::FindEquivalentCoordinateVisitor::Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self)
{
    Consider(self, CoordinateOfPoint(item, point));
}

void tqDoc::FindEquivalentCoordinateVisitor::Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self)
{
    Consider(self, CoordinateOfPoint(item, point));
}

void tqDoc::FindEquivalentVectorVisitor::Visit(tqVectorCoefficientAnnotation& item, const tqItemWeakPtr& self)
{
    Consider(self, item.HasVectorObject(vector));
}

void tqDoc::FindEquivalentVectorVisitor::Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self)
{
    Consider(self, item.HasVectorObject(vector));
}

void tqDoc::FindEquivalentDirectionVisitor::Visit(tqDirectionAnnotation& item, const tqItemWeakPtr& self)
{
    Consider(self, item.JoinsLine(line));
}

void tqDoc::FindEquivalentDirectionVisitor::Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self)
{
    Consider(self, item.JoinsLine(line));
}

void tqDoc::FindEquivalentDirectionVisitor::Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self)
{
    Consider(self, item.JoinsLine(line));
}

// The arc item must exist and stand for the object.
static bool LengthOfArc(const tqArcDistance& item, const RefCountPtr& arc)
{
    const RefCountPtr own = item.GetArcEngineObject();
    return own && own.Get() == arc.Get();
}

void tqDoc::FindEquivalentArcDistanceVisitor::Visit(tqArcDistanceAnnotation& item, const tqItemWeakPtr& self)
{
    Consider(self, LengthOfArc(item, arc));
}

void tqDoc::FindEquivalentArcDistanceVisitor::Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr& self)
{
    Consider(self, LengthOfArc(item, arc));
}

void tqDoc::FindEquivalentDistanceVisitor::Visit(tqDistanceAnnotation& item, const tqItemWeakPtr& self)
{
    Consider(self, item.JoinsObjects(first, second));
}

void tqDoc::FindEquivalentDistanceVisitor::Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self)
{
    Consider(self, item.JoinsObjects(first, second));
}

void tqDoc::FindEquivalentDistanceVisitor::Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self)
{
    Consider(self, item.JoinsObjects(first, second));
}

void tqDoc::FindEquivalentAngleVisitor::Inspect(const tqAngle& item, const tqItemWeakPtr& self)
{
    if (!collect)
    {
        Consider(self, item.IsEquivalentAngle(quadrant, first, second));
        return;
    }
    if (!item.JoinsLines(first, second))
        return;
    found = self;
    mask |= QuadrantBit(item.GetQuadrantFor(first, second));
}

void tqDoc::FindEquivalentAngleVisitor::Visit(tqAngleAnnotation& item, const tqItemWeakPtr& self)
{
    Inspect(item, self);
}

void tqDoc::FindEquivalentAngleVisitor::Visit(tqAngleConstraint& item, const tqItemWeakPtr& self)
{
    Inspect(item, self);
}

void tqDoc::FindEquivalentAngleVisitor::Visit(tqAngleMeasure& item, const tqItemWeakPtr& self)
{
    Inspect(item, self);
}

void tqDoc::FindEquivalentAngleBisectorConstraintVisitor::Visit(tqAngleBisectorConstraint& item,
                                                                const tqItemWeakPtr& self)
{
    if (!collect)
    {
        Consider(self, item.IsEquivalentBisector(first, second, quadrant, third));
        return;
    }
    if (!item.JoinsLines(first, second, third))
        return;
    found = self;
    const bzAngleQuadrant own = item.GetQuadrant();
    mask |= QuadrantBit(own) | QuadrantBit(bzAngleQuadrant(!own.firstDirection, !own.secondDirection));
}

bool tqDoc::FindEquivalentAngleExists(const tqItemPtr& angle, const bzAngleQuadrant& quadrant)
{
    const auto* item = dynamic_cast<const tqAngle*>(angle.get());
    if (item == nullptr)
        return false;
    FindEquivalentAngleVisitor search(this, quadrant, item->GetLineEngineObject(0),
                                      item->GetLineEngineObject(1));
    VisitItems(search, PriorityOrder);
    return !search.GetFound().expired();
}

std::shared_ptr<tqAttachedItemBehavior>
tqDoc::ConvertMeasurementVisitor::CapturePlacement(const tqItemWeakPtr& item)
{
    const auto attached = std::dynamic_pointer_cast<tqAttachedItem>(item.lock());
    return attached ? attached->GetBehavior() : nullptr;
}

void tqDoc::ConvertMeasurementVisitor::ApplyAppearance(
    const tqDisplayProperties& properties, const std::shared_ptr<tqAttachedItemBehavior>& placement,
    const tqItemWeakPtr& newItem)
{
    const auto attached = std::dynamic_pointer_cast<tqAttachedItem>(newItem.lock());
    if (!attached)
        return;
    attached->SetDisplayProperties(properties);
    std::shared_ptr<tqAttachedItemBehavior> behavior = attached->GetBehavior();
    if (!behavior)
        return;
    if (placement)
        behavior->CopyFrom(placement);
    attached->SetBehavior(behavior);
}

void tqDoc::ConvertMeasurementVisitor::Capture(tqItem& item, const tqItemWeakPtr& self)
{
    real = item.GetCalculationMode() != 1;
    step = std::make_shared<tqDocUndo>(document, real ? _("Convert to Real") : _("Convert to Symbolic"));
    // The new measure takes the old one's name unchanged.
    item.GetResultDisplayOptions(options);
    ZRName name;
    item.GetResultName(name);
    options.SetRequestedName(name);
    options.Set(tqResultDisplayOptions::KeepRequestedName, true);
    properties = item.GetDisplayProperties();
    placement = CapturePlacement(self);
    document->GetItemRemover()->RemoveItem(self, false);
}

template <class Record> Record tqDoc::ConvertMeasurementVisitor::MakeRecord(const tqAttachedItem& old) const
{
    Record record;
    record.manager = document->GetResultManager();
    record.handler = document->GetBackgroundHandler();
    record.options = options;
    record.first = old.GetParent(0);
    record.second = old.GetParent(1);
    record.valueMode = real ? 1 : 0;
    return record;
}

void tqDoc::ConvertMeasurementVisitor::Add(const tqItemPtr& measure, const tqItemWeakPtr& oldItem)
{
    newMeasurement = document->AddItem(measure);
    Finish(oldItem);
}

void tqDoc::ConvertMeasurementVisitor::Finish(const tqItemWeakPtr& oldItem)
{
    ApplyAppearance(properties, placement, newMeasurement);
    const tqItemPtr added = newMeasurement.lock();
    const auto* old = dynamic_cast<const tqItemSymbolicResult*>(oldItem.lock().get());
    if (added && (!real || (old != nullptr && old->IsExtentResult())))
        added->UpdateSymbolicResult(*document->GetEngine());
    if (step)
        step->unchanged = false;
    document->Modify(true);
    document->UpdateAllViews();
}

void tqDoc::ConvertMeasurementVisitor::Visit(tqAngleMeasure& item, const tqItemWeakPtr& self)
{
    Capture(item, self);
    tqAngleMeasureRecord record = MakeRecord<tqAngleMeasureRecord>(item);
    record.quadrant = item.GetQuadrant();
    auto measure = std::make_shared<tqAngleMeasure>(record);
    measure->SetOrientation(item.GetOrientation());
    Add(measure, self);
}

void tqDoc::ConvertMeasurementVisitor::Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr& self)
{
    Capture(item, self);
    tqArcDistanceMeasure::Record record = MakeRecord<tqArcDistanceMeasure::Record>(item);
    // An arc on a circle is the only parent; the two objects are gone from
    // the parents then, and the arc keeps its place.
    record.arc = item.GetArc();
    if (record.first.lock() == record.arc.lock())
        record.first = record.second = tqItemWeakPtr();
    Add(std::make_shared<tqArcDistanceMeasure>(record), self);
}

void tqDoc::ConvertMeasurementVisitor::Visit(tqAreaMeasure& item, const tqItemWeakPtr& self)
{
    Capture(item, self);
    Add(std::make_shared<tqAreaMeasure>(MakeRecord<tqAreaPerimeterMeasure::Record>(item)), self);
}

void tqDoc::ConvertMeasurementVisitor::Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self)
{
    Capture(item, self);
    Add(std::make_shared<tqPerimeterMeasure>(MakeRecord<tqAreaPerimeterMeasure::Record>(item)), self);
}

void tqDoc::ConvertMeasurementVisitor::Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self)
{
    Capture(item, self);
    Add(std::make_shared<tqCircleRadiusMeasure>(MakeRecord<tqQuantityMeasureRecord>(item)), self);
}

void tqDoc::ConvertMeasurementVisitor::Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self)
{
    Capture(item, self);
    Add(std::make_shared<tqCoordinateMeasure>(MakeRecord<tqQuantityMeasureRecord>(item)), self);
}

void tqDoc::ConvertMeasurementVisitor::Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self)
{
    Capture(item, self);
    tqDirectionMeasureRecord record = MakeRecord<tqDirectionMeasureRecord>(item);
    record.kind = item.GetDirectionKind();
    Add(std::make_shared<tqDirectionMeasure>(record), self);
}

void tqDoc::ConvertMeasurementVisitor::Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self)
{
    Capture(item, self);
    Add(std::make_shared<tqDistanceMeasure>(MakeRecord<tqQuantityMeasureRecord>(item)), self);
}

void tqDoc::ConvertMeasurementVisitor::Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self)
{
    Capture(item, self);
    Add(std::make_shared<tqVectorCoefficientMeasure>(MakeRecord<tqQuantityMeasureRecord>(item)), self);
}
