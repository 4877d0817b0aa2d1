// Distances, arc lengths, radii, coordinates, vector coefficients, slopes
// and directions, angles, areas and perimeters as constraints, measures and
// annotations.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocAreaPerimeterVisitors.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocQuantityVisitors.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqLine.h"
#include "document/items/tqVector.h"
#include "document/operations/tqDocConstraintStep.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymVector.h"

#include <wx/intl.h>

namespace
{
// Type codes of expression values.
constexpr int32_t ScalarType = 1;
constexpr int32_t VectorType = 2;
constexpr int32_t PointType = 5;

// The value's form 0 when it is a scalar.
bool ScalarOf(const tqValueObjectPtr& value, SymScalar& scalar)
{
    const SymExpression expression = value.GetExpression(0);
    if (expression.IsEmpty() || expression.Object()->TypeCode() != ScalarType)
        return false;
    scalar = *static_cast<const SymScalar*>(expression.Object());
    return true;
}

// The x and y of the value's form 0 when it is a vector or a point.
bool VectorOf(const tqValueObjectPtr& value, SymScalar& x, SymScalar& y)
{
    const SymExpression expression = value.GetExpression(0);
    if (expression.IsEmpty())
        return false;
    const int32_t type = expression.Object()->TypeCode();
    const auto* vector = dynamic_cast<const SymVector*>(expression.Object());
    if ((type != VectorType && type != PointType) || vector == nullptr)
        return false;
    x = vector->X();
    y = vector->Y();
    return true;
}

// The parents alive, each with its engine object; false as soon as one
// lacks either.
bool LockParents(std::initializer_list<const tqItemWeakPtr*> parents, std::vector<tqItemPtr>& held,
                 std::vector<RefCountPtr>& objects)
{
    for (const tqItemWeakPtr* parent : parents)
    {
        tqItemPtr item = parent->lock();
        if (!item || !item->GetEngineObject())
            return false;
        objects.push_back(item->GetEngineObject());
        held.push_back(std::move(item));
    }
    return true;
}

// Runs the search in priority order; a match is shown when hidden.
tqItemWeakPtr FindAndShow(tqDoc& document, tqEquivalentQuantitySearch& search)
{
    document.VisitItemsOrdered(search, false);
    const tqItemWeakPtr found = search.GetFound();
    if (!found.expired())
        document.SetItemHidden(found, false);
    return found;
}

// How a new item enters the draw order: on top, just below one item, or
// below the first of several.
struct Placement
{
    tqItemPtr below;
    std::vector<tqItemPtr> belowFirstOf;
};

void Place(tqDoc& document, const tqItemPtr& item, const Placement& placement)
{
    tqDoc::ItemSet* items = document.GetItemSet();
    if (items == nullptr)
        return;
    if (!placement.belowFirstOf.empty())
        items->InsertBelow(item, placement.belowFirstOf);
    else
        items->Insert(item, placement.below);
}

// The frame of a constraint or annotation: the constraint step with the
// label; the item made (none when the engine refused) is placed, the
// document marked modified and the item handed to the step, which commits.
template <class Make>
tqItemWeakPtr InConstraintStep(tqDoc& document, const wxString& label, const Placement& placement, Make make)
{
    tqDoc::ConstraintStep step(&document, label);
    const tqItemPtr item = make();
    if (!item)
        return tqItemWeakPtr();
    Place(document, item, placement);
    document.Modify(true);
    step.SetItem(item);
    return item;
}

// What every new measure is made from.
template <class Record>
Record MeasureRecord(tqDoc& document, const tqItemWeakPtr& first, const tqItemWeakPtr& second, int valueMode,
                     const SymExpression* exact, const tqResultDisplayOptions* options)
{
    Record record;
    record.manager = document.GetResultManager();
    record.handler = document.GetBackgroundHandler();
    record.options = options != nullptr ? *options : tqResultDisplayOptions();
    record.first = first;
    record.second = second;
    record.valueMode = valueMode;
    if (exact != nullptr)
        record.exact = *exact;
    return record;
}

// The frame of a measure: a plain step with the label and a batch; the
// measure is marked stale when asked, added on top and the step commits.
tqItemWeakPtr AddMeasureItem(tqDoc& document, const wxString& label, const tqItemPtr& measure, bool stale)
{
    tqDocUndo step(&document, label);
    tqDocUpdateBatch batch(&document);
    tqDocOperationGuard guard(step);
    if (stale)
        if (auto* result = dynamic_cast<tqItemSymbolicResult*>(measure.get()))
            result->SetRestartRequested(true);
    Place(document, measure, Placement());
    document.Modify(true);
    document.RequestSymbolicRefresh();
    step.unchanged = false;
    guard.Succeeded();
    return measure;
}

wxString DirectionLabel(int kind, const char* slope, const char* direction)
{
    return wxGetTranslation(kind == 0 ? slope : direction);
}
} // namespace

// Distances.

tqItemWeakPtr tqDoc::AddDistanceConstraint(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                           const tqValueObjectPtr& value)
{
    SymScalar scalar;
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!ScalarOf(value, scalar) || !SelectionTypesContain12_19_11(FindSelectionTypeOfTwo(first, second)) ||
        !LockParents({&first, &second}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentDistanceVisitor search(this, objects[0], objects[1]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    return InConstraintStep(*this, wxGetTranslation("Add Distance Constraint"), Placement(),
                            [&]() -> tqItemPtr
                            {
                                const RefCountPtr edge =
                                    GetEngine()->AddDistanceConstraintIfNew(objects[0], objects[1], scalar);
                                if (!edge)
                                    return nullptr;
                                return std::make_shared<tqDistanceConstraint>(edge, first, second, value);
                            });
}

tqItemWeakPtr tqDoc::AddDistanceMeasure(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                        int valueMode, const SymExpression* exact,
                                        const tqResultDisplayOptions* options, bool stale)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain12_19_11(FindSelectionTypeOfTwo(first, second)) ||
        !LockParents({&first, &second}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentDistanceVisitor search(this, objects[0], objects[1]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    const auto record =
        MeasureRecord<tqQuantityMeasureRecord>(*this, first, second, valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation("Add Distance Measure"),
                          std::make_shared<tqDistanceMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddDistanceAnnotation(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                           const RefCountPtr& labelObject)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain12_19_11(FindSelectionTypeOfTwo(first, second)) ||
        !LockParents({&first, &second}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentDistanceVisitor search(this, objects[0], objects[1]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    return InConstraintStep(*this, wxGetTranslation("Add Distance Annotation"), Placement(),
                            [&]() -> tqItemPtr
                            { return std::make_shared<tqDistanceAnnotation>(first, second, labelObject); });
}

// Arc lengths: measures and annotations only. An arc of a circle is the
// item's only parent.

tqItemWeakPtr tqDoc::AddArcDistanceMeasure(const tqItemWeakPtr& arc, int valueMode,
                                           const SymExpression* exact, const tqResultDisplayOptions* options,
                                           bool stale)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain10(FindSelectionTypeOfItem(arc)) || !LockParents({&arc}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentArcDistanceVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    auto record = MeasureRecord<tqArcDistanceMeasure::Record>(*this, tqItemWeakPtr(), tqItemWeakPtr(),
                                                              valueMode, exact, options);
    record.arc = arc;
    return AddMeasureItem(*this, wxGetTranslation("Add Arc Distance Measure"),
                          std::make_shared<tqArcDistanceMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddArcDistanceAnnotation(const tqItemWeakPtr& arc, const RefCountPtr& labelObject)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain10(FindSelectionTypeOfItem(arc)) || !LockParents({&arc}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentArcDistanceVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    // The annotation's step carries the measure's label.
    return InConstraintStep(*this, wxGetTranslation("Add Arc Distance Measure"), Placement(),
                            [&]() -> tqItemPtr {
                                return std::make_shared<tqArcDistanceAnnotation>(
                                    tqItemWeakPtr(), tqItemWeakPtr(), arc, labelObject);
                            });
}

// Circle radii.

tqItemWeakPtr tqDoc::AddCircleRadiusConstraint(const tqItemWeakPtr& circle, const tqValueObjectPtr& value)
{
    SymScalar scalar;
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!ScalarOf(value, scalar) || !SelectionTypesContain4(FindSelectionTypeOfItem(circle)) ||
        !LockParents({&circle}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentCircleRadiusVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    return InConstraintStep(*this, wxGetTranslation("Add Circle Radius Constraint"), Placement(),
                            [&]() -> tqItemPtr
                            {
                                const RefCountPtr edge =
                                    GetEngine()->AddRadiusConstraintIfNew(objects[0], scalar);
                                if (!edge)
                                    return nullptr;
                                return std::make_shared<tqCircleRadiusConstraint>(edge, circle, value);
                            });
}

tqItemWeakPtr tqDoc::AddCircleRadiusMeasure(const tqItemWeakPtr& circle, int valueMode,
                                            const SymExpression* exact, const tqResultDisplayOptions* options,
                                            bool stale)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain4(FindSelectionTypeOfItem(circle)) || !LockParents({&circle}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentCircleRadiusVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    const auto record =
        MeasureRecord<tqQuantityMeasureRecord>(*this, circle, tqItemWeakPtr(), valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation("Add Circle Radius Measure"),
                          std::make_shared<tqCircleRadiusMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddCircleRadiusAnnotation(const tqItemWeakPtr& circle, const RefCountPtr& labelObject)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain4(FindSelectionTypeOfItem(circle)) || !LockParents({&circle}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentCircleRadiusVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    return InConstraintStep(*this, wxGetTranslation("Add Circle Radius Annotation"), Placement(),
                            [&]() -> tqItemPtr
                            { return std::make_shared<tqCircleRadiusAnnotation>(circle, labelObject); });
}

// Coordinates of a point.

tqItemWeakPtr tqDoc::AddCoordinateConstraint(const tqItemWeakPtr& point, const tqValueObjectPtr& value)
{
    SymScalar x;
    SymScalar y;
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!VectorOf(value, x, y) || !SelectionTypesContain2(FindSelectionTypeOfItem(point)) ||
        !LockParents({&point}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentCoordinateVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    return InConstraintStep(*this, wxGetTranslation("Add Coordinate Constraint"), Placement(),
                            [&]() -> tqItemPtr
                            {
                                const RefCountPtr edge =
                                    GetEngine()->AddCoordinatesConstraintIfNew(objects[0], x, y);
                                if (!edge)
                                    return nullptr;
                                return std::make_shared<tqCoordinateConstraint>(edge, point, value);
                            });
}

tqItemWeakPtr tqDoc::AddCoordinateMeasure(const tqItemWeakPtr& point, int valueMode,
                                          const SymExpression* exact, const tqResultDisplayOptions* options,
                                          bool stale)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain2(FindSelectionTypeOfItem(point)) || !LockParents({&point}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentCoordinateVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    const auto record =
        MeasureRecord<tqQuantityMeasureRecord>(*this, point, tqItemWeakPtr(), valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation("Add Coordinate Measure"),
                          std::make_shared<tqCoordinateMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddCoordinateAnnotation(const tqItemWeakPtr& point, const RefCountPtr& labelObject)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain2(FindSelectionTypeOfItem(point)) || !LockParents({&point}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentCoordinateVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    return InConstraintStep(*this, wxGetTranslation("Add Coordinate Annotation"), Placement(),
                            [&]() -> tqItemPtr
                            { return std::make_shared<tqCoordinateAnnotation>(point, labelObject); });
}

// Vector coefficients. The search does not see coefficient constraints.

tqItemWeakPtr tqDoc::AddVectorCoefficientConstraint(const tqItemWeakPtr& line, const tqValueObjectPtr& value)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (value.GetExpression(0).IsEmpty() || !SelectionTypesContain11_3(FindSelectionTypeOfItem(line)) ||
        !LockParents({&line}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentVectorVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    return InConstraintStep(*this, wxGetTranslation("Add Coefficient Constraint"), Placement(),
                            [&]() -> tqItemPtr
                            {
                                // Only a vector has a direction from its first end to its second.
                                const auto* vector = dynamic_cast<const tqVector*>(held[0].get());
                                SymScalar x;
                                SymScalar y;
                                if (vector == nullptr || vector->GetFirstPoint() == nullptr ||
                                    vector->GetSecondPoint() == nullptr || !VectorOf(value, x, y))
                                    return nullptr;
                                const RefCountPtr edge = GetEngine()->AddVectorDifferenceConstraintIfNew(
                                    RefCountPtr(vector->GetFirstPoint()),
                                    RefCountPtr(vector->GetSecondPoint()), x, y);
                                if (!edge)
                                    return nullptr;
                                return std::make_shared<tqVectorCoefficientConstraint>(edge, line, value);
                            });
}

tqItemWeakPtr tqDoc::AddVectorCoefficientMeasure(const tqItemWeakPtr& vector, int valueMode,
                                                 const SymExpression* exact,
                                                 const tqResultDisplayOptions* options, bool stale)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain7(FindSelectionTypeOfItem(vector)) || !LockParents({&vector}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentVectorVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    const auto record =
        MeasureRecord<tqQuantityMeasureRecord>(*this, vector, tqItemWeakPtr(), valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation("Add Coefficient Measure"),
                          std::make_shared<tqVectorCoefficientMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddVectorCoefficientAnnotation(const tqItemWeakPtr& line, const RefCountPtr& labelObject)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain11_3(FindSelectionTypeOfItem(line)) || !LockParents({&line}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentVectorVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    return InConstraintStep(*this, wxGetTranslation("Add Coefficient Annotation"), Placement(),
                            [&]() -> tqItemPtr
                            { return std::make_shared<tqVectorCoefficientAnnotation>(line, labelObject); });
}

// Slopes (kind 0) and directions (kind 1) of a line. The kind is not
// compared by the search.

tqItemWeakPtr tqDoc::AddDirectionConstraint(const tqItemWeakPtr& line, int kind,
                                            const tqValueObjectPtr& value)
{
    // A direction is an angle: its value is taken in its angle form.
    tqValueObjectPtr angleOrNot = value;
    angleOrNot.SetAngleFlag(kind == 1);
    SymScalar scalar;
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!ScalarOf(angleOrNot, scalar) || !SelectionTypesContain3(FindSelectionTypeOfItem(line)) ||
        !LockParents({&line}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentDirectionVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    Placement placement;
    placement.below = held[0];
    return InConstraintStep(
        *this, DirectionLabel(kind, "Add Slope Constraint", "Add Direction Constraint"), placement,
        [&]() -> tqItemPtr
        {
            RefCountPtr edge;
            if (kind == 0)
                edge = GetEngine()->AddSlopeConstraintIfNew(objects[0], scalar);
            else if (kind == 1)
            {
                SetAngleVariableRange(scalar);
                edge = GetEngine()->AddDirectionConstraintIfNew(objects[0], scalar, false);
            }
            if (!edge)
                return nullptr;
            return std::make_shared<tqDirectionConstraint>(edge, line, kind, value);
        });
}

tqItemWeakPtr tqDoc::AddDirectionMeasure(const tqItemWeakPtr& line, int kind, int valueMode,
                                         const SymExpression* exact, const tqResultDisplayOptions* options,
                                         bool stale)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain3(FindSelectionTypeOfItem(line)) || !LockParents({&line}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentDirectionVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    auto record =
        MeasureRecord<tqDirectionMeasureRecord>(*this, line, tqItemWeakPtr(), valueMode, exact, options);
    record.kind = kind;
    return AddMeasureItem(*this, DirectionLabel(kind, "Add Slope Measure", "Add Direction Measure"),
                          std::make_shared<tqDirectionMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddDirectionAnnotation(const tqItemWeakPtr& line, int kind,
                                            const RefCountPtr& labelObject)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain3(FindSelectionTypeOfItem(line)) || !LockParents({&line}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentDirectionVisitor search(this, objects[0]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    return InConstraintStep(
        *this, DirectionLabel(kind, "Add Slope Annotation", "Add Direction Annotation"), Placement(),
        [&]() -> tqItemPtr { return std::make_shared<tqDirectionAnnotation>(line, kind, labelObject); });
}

// Angles between two lines, one of the four the quadrant names.

tqItemWeakPtr tqDoc::AddAngleConstraint(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                        const tqItemWeakPtr& second, const tqValueObjectPtr& value)
{
    tqValueObjectPtr angle = value;
    angle.SetAngleFlag(true);
    SymScalar scalar;
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!ScalarOf(angle, scalar) || !SelectionTypesContain12(FindSelectionTypeOfTwo(first, second)) ||
        !LockParents({&first, &second}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentAngleVisitor search(this, quadrant, objects[0], objects[1]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    Placement placement;
    placement.belowFirstOf = held;
    return InConstraintStep(
        *this, wxGetTranslation("Add Angle Constraint"), placement,
        [&]() -> tqItemPtr
        {
            const auto* a = dynamic_cast<const tqLine*>(held[0].get());
            const auto* b = dynamic_cast<const tqLine*>(held[1].get());
            if (a == nullptr || b == nullptr)
                return nullptr;
            int firstSign = 0;
            int secondSign = 0;
            quadrant.GetLineSides(a->GetNumericLine(), b->GetNumericLine(), firstSign, secondSign);
            SetAngleVariableRange(scalar);
            const RefCountPtr edge = GetEngine()->AddAngleConstraintIfNew(objects[0], objects[1], scalar,
                                                                          firstSign, secondSign, false);
            if (!edge)
                return nullptr;
            return std::make_shared<tqAngleConstraint>(quadrant, edge, first, second, value);
        });
}

tqItemWeakPtr tqDoc::AddAngleMeasure(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                     const tqItemWeakPtr& second, int valueMode, const SymExpression* exact,
                                     const tqResultDisplayOptions* options, bool stale)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain12(FindSelectionTypeOfTwo(first, second)) ||
        !LockParents({&first, &second}, held, objects))
        return tqItemWeakPtr();
    FindEquivalentAngleVisitor search(this, quadrant, objects[0], objects[1]);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    auto record = MeasureRecord<tqAngleMeasureRecord>(*this, first, second, valueMode, exact, options);
    record.quadrant = quadrant;
    return AddMeasureItem(*this, wxGetTranslation("Add Angle Measure"),
                          std::make_shared<tqAngleMeasure>(record), stale);
}

namespace
{
// The frame of both angle annotations; the congruence mark draws its arc
// without arrowheads.
tqItemWeakPtr AddAngleAnnotationItem(tqDoc& document, const wxString& label, bool congruence,
                                     const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                     const tqItemWeakPtr& second, const RefCountPtr& labelObject)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain12(FindSelectionTypeOfTwo(first, second)) ||
        !LockParents({&first, &second}, held, objects))
        return tqItemWeakPtr();
    tqDoc::FindEquivalentAngleVisitor search(&document, quadrant, objects[0], objects[1]);
    const tqItemWeakPtr found = FindAndShow(document, search);
    if (!found.expired())
        return found;
    return InConstraintStep(document, label, Placement(),
                            [&]() -> tqItemPtr
                            {
                                auto annotation =
                                    std::make_shared<tqAngleAnnotation>(quadrant, first, second, labelObject);
                                if (congruence)
                                {
                                    tqDisplayProperties properties = annotation->GetDisplayProperties();
                                    properties.SetShowArrowheads(false);
                                    annotation->SetDisplayProperties(properties);
                                }
                                return annotation;
                            });
}
} // namespace

tqItemWeakPtr tqDoc::AddAngleAnnotation(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                        const tqItemWeakPtr& second, const RefCountPtr& labelObject)
{
    return AddAngleAnnotationItem(*this, wxGetTranslation("Add Angle Annotation"), false, quadrant, first,
                                  second, labelObject);
}

tqItemWeakPtr tqDoc::AddAngleCongruenceAnnotation(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                                  const tqItemWeakPtr& second, const RefCountPtr& labelObject)
{
    return AddAngleAnnotationItem(*this, wxGetTranslation("Add Angle Congruence Annotation"), true, quadrant,
                                  first, second, labelObject);
}

bool tqDoc::ChooseAngleQuadrant(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                bzAngleQuadrant& quadrant, const s_point& point)
{
    std::vector<tqItemPtr> held;
    std::vector<RefCountPtr> objects;
    if (!SelectionTypesContain12(FindSelectionTypeOfTwo(first, second)) ||
        !LockParents({&first, &second}, held, objects))
        return false;
    const auto* a = dynamic_cast<const tqLine*>(held[0].get());
    const auto* b = dynamic_cast<const tqLine*>(held[1].get());
    if (a == nullptr || b == nullptr)
        return false;
    FindEquivalentAngleVisitor used(this, objects[0], objects[1]);
    VisitItemsOrdered(used, false);
    // An angle on the two lines that measures how far each free quadrant
    // lies from the point.
    const tqAngleAnnotation probe(bzAngleQuadrant(), first, second, RefCountPtr());
    ZRReal best(0);
    bool found = false;
    for (int i = 0; i < 4; ++i)
    {
        if ((used.GetQuadrantMask() & (1 << i)) != 0)
            continue;
        const bzAngleQuadrant candidate((i & 1) != 0, (i & 2) != 0);
        ZRReal distance(0);
        probe.AngularDistanceToQuadrant(distance, *a, *b, candidate, point);
        if (!found || distance < best)
        {
            quadrant = candidate;
            best = distance;
            found = true;
        }
    }
    return found;
}

// Areas and perimeters: measures only; the step names the region's kind.

tqItemWeakPtr tqDoc::AddAreaMeasure(const tqItemWeakPtr& region, int valueMode, const SymExpression* exact,
                                    const tqResultDisplayOptions* options, bool stale)
{
    const tqSelectionType type = FindSelectionTypeOfItem(region);
    const char* label = type.Contains(8)    ? "Add Polygon Area Measure"
                        : type.Contains(4)  ? "Add Circle Area Measure"
                        : type.Contains(34) ? "Add Ngon Area Measure"
                        : type.Contains(5)  ? "Add Conic Area Measure"
                                            : nullptr;
    const tqItemPtr held = region.lock();
    if (label == nullptr || !held)
        return tqItemWeakPtr();
    FindEquivalentAreaVisitor search(this, held->GetEngineObject());
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    const auto record = MeasureRecord<tqAreaPerimeterMeasure::Record>(*this, region, tqItemWeakPtr(),
                                                                      valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation(label), std::make_shared<tqAreaMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddPerimeterMeasure(const tqItemWeakPtr& region, int valueMode,
                                         const SymExpression* exact, const tqResultDisplayOptions* options,
                                         bool stale)
{
    const tqItemPtr held = region.lock();
    if (!held)
        return tqItemWeakPtr();
    static const char* const labels[] = {nullptr, "Add Polygon Perimeter Measure",
                                         "Add Circle Perimeter Measure", "Add Ngon Perimeter Measure"};
    const char* label = labels[RegionItemKind(*held, region)];
    if (label == nullptr)
        return tqItemWeakPtr();
    FindEquivalentPerimeterVisitor search(this, held->GetEngineObject());
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    const auto record = MeasureRecord<tqAreaPerimeterMeasure::Record>(*this, region, tqItemWeakPtr(),
                                                                      valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation(label), std::make_shared<tqPerimeterMeasure>(record),
                          stale);
}
