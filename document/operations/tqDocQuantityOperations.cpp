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

// Runs the search in priority order; a match is shown when hidden. Every
// quantity item is a constraint, an annotation or a measure, so the walk
// passes over the rest: reading a file asks this once per quantity.
tqItemWeakPtr FindAndShow(tqDoc& document, tqEquivalentQuantitySearch& search)
{
    if (tqDoc::ItemSet* items = document.GetItemSet())
        items->AcceptKinds(search, {tqItem::ConstraintKind, tqItem::AnnotationKind, tqItem::MeasureKind});
    const tqItemWeakPtr found = search.GetFound();
    if (!found.expired())
        document.SetItemHidden(found, false);
    return found;
}

// The parents of a request, held for the operation, with their engine
// objects in the same order.
struct Parents
{
    std::vector<tqItemPtr> items;
    std::vector<RefCountPtr> objects;
};

// The first steps of every operation: when the value and the parents'
// classification allow it, the parents are locked (each must be alive and
// have an engine object) and the search made from them runs in priority
// order; a match is shown when hidden and becomes the result. True when the
// operation goes on to make its item.
template <class MakeSearch>
bool NothingEquivalent(tqDoc& document, bool accepted, std::initializer_list<const tqItemWeakPtr*> parents,
                       Parents& held, tqItemWeakPtr& result, MakeSearch makeSearch)
{
    if (!accepted)
        return false;
    for (const tqItemWeakPtr* parent : parents)
    {
        tqItemPtr item = parent->lock();
        if (!item || !item->GetEngineObject())
            return false;
        held.objects.push_back(item->GetEngineObject());
        held.items.push_back(std::move(item));
    }
    auto search = makeSearch();
    result = FindAndShow(document, search);
    return result.expired();
}

// The searches of each quantity over the held parents.
bool NoDistance(tqDoc& document, bool accepted, const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                Parents& held, tqItemWeakPtr& result)
{
    accepted = accepted && SelectionTypesContain12_19_11(FindSelectionTypeOfTwo(first, second));
    return NothingEquivalent(
        document, accepted, {&first, &second}, held, result,
        [&] { return tqDoc::FindEquivalentDistanceVisitor(&document, held.objects[0], held.objects[1]); });
}

bool NoArcDistance(tqDoc& document, const tqItemWeakPtr& arc, Parents& held, tqItemWeakPtr& result)
{
    const bool accepted = SelectionTypesContain10(FindSelectionTypeOfItem(arc));
    return NothingEquivalent(document, accepted, {&arc}, held, result,
                             [&]
                             { return tqDoc::FindEquivalentArcDistanceVisitor(&document, held.objects[0]); });
}

bool NoRadius(tqDoc& document, bool accepted, const tqItemWeakPtr& circle, Parents& held,
              tqItemWeakPtr& result)
{
    accepted = accepted && SelectionTypesContain4(FindSelectionTypeOfItem(circle));
    return NothingEquivalent(
        document, accepted, {&circle}, held, result,
        [&] { return tqDoc::FindEquivalentCircleRadiusVisitor(&document, held.objects[0]); });
}

bool NoCoordinate(tqDoc& document, bool accepted, const tqItemWeakPtr& point, Parents& held,
                  tqItemWeakPtr& result)
{
    accepted = accepted && SelectionTypesContain2(FindSelectionTypeOfItem(point));
    return NothingEquivalent(document, accepted, {&point}, held, result,
                             [&]
                             { return tqDoc::FindEquivalentCoordinateVisitor(&document, held.objects[0]); });
}

// A measure needs a vector (code 7), a constraint or annotation any single
// straight object (code 11 or 3).
bool NoCoefficient(tqDoc& document, bool accepted, bool measure, const tqItemWeakPtr& line, Parents& held,
                   tqItemWeakPtr& result)
{
    const tqSelectionType type = FindSelectionTypeOfItem(line);
    accepted = accepted && (measure ? SelectionTypesContain7(type) : SelectionTypesContain11_3(type));
    return NothingEquivalent(document, accepted, {&line}, held, result,
                             [&] { return tqDoc::FindEquivalentVectorVisitor(&document, held.objects[0]); });
}

bool NoDirection(tqDoc& document, bool accepted, const tqItemWeakPtr& line, Parents& held,
                 tqItemWeakPtr& result)
{
    accepted = accepted && SelectionTypesContain3(FindSelectionTypeOfItem(line));
    return NothingEquivalent(document, accepted, {&line}, held, result,
                             [&]
                             { return tqDoc::FindEquivalentDirectionVisitor(&document, held.objects[0]); });
}

bool NoAngle(tqDoc& document, bool accepted, const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
             const tqItemWeakPtr& second, Parents& held, tqItemWeakPtr& result)
{
    accepted = accepted && SelectionTypesContain12(FindSelectionTypeOfTwo(first, second));
    return NothingEquivalent(
        document, accepted, {&first, &second}, held, result,
        [&]
        { return tqDoc::FindEquivalentAngleVisitor(&document, quadrant, held.objects[0], held.objects[1]); });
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
    Parents held;
    tqItemWeakPtr result;
    if (!NoDistance(*this, ScalarOf(value, scalar), first, second, held, result))
        return result;
    return InConstraintStep(
        *this, wxGetTranslation("Add Distance Constraint"), Placement(),
        [&]() -> tqItemPtr
        {
            const RefCountPtr edge =
                GetEngine()->AddDistanceConstraintIfNew(held.objects[0], held.objects[1], scalar);
            return edge ? std::make_shared<tqDistanceConstraint>(edge, first, second, value) : nullptr;
        });
}

tqItemWeakPtr tqDoc::AddDistanceMeasure(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                        int valueMode, const SymExpression* exact,
                                        const tqResultDisplayOptions* options, bool stale)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoDistance(*this, true, first, second, held, result))
        return result;
    const auto record =
        MeasureRecord<tqQuantityMeasureRecord>(*this, first, second, valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation("Add Distance Measure"),
                          std::make_shared<tqDistanceMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddDistanceAnnotation(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                           const RefCountPtr& labelObject)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoDistance(*this, true, first, second, held, result))
        return result;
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
    Parents held;
    tqItemWeakPtr result;
    if (!NoArcDistance(*this, arc, held, result))
        return result;
    auto record = MeasureRecord<tqArcDistanceMeasure::Record>(*this, tqItemWeakPtr(), tqItemWeakPtr(),
                                                              valueMode, exact, options);
    record.arc = arc;
    return AddMeasureItem(*this, wxGetTranslation("Add Arc Distance Measure"),
                          std::make_shared<tqArcDistanceMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddArcDistanceAnnotation(const tqItemWeakPtr& arc, const RefCountPtr& labelObject)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoArcDistance(*this, arc, held, result))
        return result;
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
    Parents held;
    tqItemWeakPtr result;
    if (!NoRadius(*this, ScalarOf(value, scalar), circle, held, result))
        return result;
    return InConstraintStep(
        *this, wxGetTranslation("Add Circle Radius Constraint"), Placement(),
        [&]() -> tqItemPtr
        {
            const RefCountPtr edge = GetEngine()->AddRadiusConstraintIfNew(held.objects[0], scalar);
            return edge ? std::make_shared<tqCircleRadiusConstraint>(edge, circle, value) : nullptr;
        });
}

tqItemWeakPtr tqDoc::AddCircleRadiusMeasure(const tqItemWeakPtr& circle, int valueMode,
                                            const SymExpression* exact, const tqResultDisplayOptions* options,
                                            bool stale)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoRadius(*this, true, circle, held, result))
        return result;
    const auto record =
        MeasureRecord<tqQuantityMeasureRecord>(*this, circle, tqItemWeakPtr(), valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation("Add Circle Radius Measure"),
                          std::make_shared<tqCircleRadiusMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddCircleRadiusAnnotation(const tqItemWeakPtr& circle, const RefCountPtr& labelObject)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoRadius(*this, true, circle, held, result))
        return result;
    return InConstraintStep(*this, wxGetTranslation("Add Circle Radius Annotation"), Placement(),
                            [&]() -> tqItemPtr
                            { return std::make_shared<tqCircleRadiusAnnotation>(circle, labelObject); });
}

// Coordinates of a point; the value is tested before the parents.

tqItemWeakPtr tqDoc::AddCoordinateConstraint(const tqItemWeakPtr& point, const tqValueObjectPtr& value)
{
    SymScalar x;
    SymScalar y;
    Parents held;
    tqItemWeakPtr result;
    if (!NoCoordinate(*this, VectorOf(value, x, y), point, held, result))
        return result;
    return InConstraintStep(
        *this, wxGetTranslation("Add Coordinate Constraint"), Placement(),
        [&]() -> tqItemPtr
        {
            const RefCountPtr edge = GetEngine()->AddCoordinatesConstraintIfNew(held.objects[0], x, y);
            return edge ? std::make_shared<tqCoordinateConstraint>(edge, point, value) : nullptr;
        });
}

tqItemWeakPtr tqDoc::AddCoordinateMeasure(const tqItemWeakPtr& point, int valueMode,
                                          const SymExpression* exact, const tqResultDisplayOptions* options,
                                          bool stale)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoCoordinate(*this, true, point, held, result))
        return result;
    const auto record =
        MeasureRecord<tqQuantityMeasureRecord>(*this, point, tqItemWeakPtr(), valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation("Add Coordinate Measure"),
                          std::make_shared<tqCoordinateMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddCoordinateAnnotation(const tqItemWeakPtr& point, const RefCountPtr& labelObject)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoCoordinate(*this, true, point, held, result))
        return result;
    return InConstraintStep(*this, wxGetTranslation("Add Coordinate Annotation"), Placement(),
                            [&]() -> tqItemPtr
                            { return std::make_shared<tqCoordinateAnnotation>(point, labelObject); });
}

// Vector coefficients. The search does not see coefficient constraints.

tqItemWeakPtr tqDoc::AddVectorCoefficientConstraint(const tqItemWeakPtr& line, const tqValueObjectPtr& value)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoCoefficient(*this, !value.GetExpression(0).IsEmpty(), false, line, held, result))
        return result;
    return InConstraintStep(
        *this, wxGetTranslation("Add Coefficient Constraint"), Placement(),
        [&]() -> tqItemPtr
        {
            // Only a vector runs from a first end to a second.
            const auto* vector = dynamic_cast<const tqVector*>(held.items[0].get());
            SymScalar x;
            SymScalar y;
            if (vector == nullptr || vector->GetFirstPoint() == nullptr ||
                vector->GetSecondPoint() == nullptr || !VectorOf(value, x, y))
                return nullptr;
            const RefCountPtr edge = GetEngine()->AddVectorDifferenceConstraintIfNew(
                RefCountPtr(vector->GetFirstPoint()), RefCountPtr(vector->GetSecondPoint()), x, y);
            return edge ? std::make_shared<tqVectorCoefficientConstraint>(edge, line, value) : nullptr;
        });
}

tqItemWeakPtr tqDoc::AddVectorCoefficientMeasure(const tqItemWeakPtr& vector, int valueMode,
                                                 const SymExpression* exact,
                                                 const tqResultDisplayOptions* options, bool stale)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoCoefficient(*this, true, true, vector, held, result))
        return result;
    const auto record =
        MeasureRecord<tqQuantityMeasureRecord>(*this, vector, tqItemWeakPtr(), valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation("Add Coefficient Measure"),
                          std::make_shared<tqVectorCoefficientMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddVectorCoefficientAnnotation(const tqItemWeakPtr& line, const RefCountPtr& labelObject)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoCoefficient(*this, true, false, line, held, result))
        return result;
    return InConstraintStep(*this, wxGetTranslation("Add Coefficient Annotation"), Placement(),
                            [&]() -> tqItemPtr
                            { return std::make_shared<tqVectorCoefficientAnnotation>(line, labelObject); });
}

// Slopes (kind 0) and directions (kind 1) of a line. The kind is not
// compared by the search.

tqItemWeakPtr tqDoc::AddDirectionConstraint(const tqItemWeakPtr& line, int kind,
                                            const tqValueObjectPtr& value)
{
    // A direction is an angle: its value is taken in its angle form, a
    // slope's out of it.
    tqValueObjectPtr shared = value;
    shared.SetAngleFlag(kind == 1);
    SymScalar scalar;
    Parents held;
    tqItemWeakPtr result;
    if (!NoDirection(*this, ScalarOf(shared, scalar), line, held, result))
        return result;
    Placement beneathLine;
    beneathLine.below = held.items[0];
    return InConstraintStep(
        *this, DirectionLabel(kind, "Add Slope Constraint", "Add Direction Constraint"), beneathLine,
        [&]() -> tqItemPtr
        {
            RefCountPtr edge;
            if (kind == 0)
                edge = GetEngine()->AddSlopeConstraintIfNew(held.objects[0], scalar);
            else if (kind == 1)
            {
                SetAngleVariableRange(scalar);
                edge = GetEngine()->AddDirectionConstraintIfNew(held.objects[0], scalar, false);
            }
            return edge ? std::make_shared<tqDirectionConstraint>(edge, line, kind, value) : nullptr;
        });
}

tqItemWeakPtr tqDoc::AddDirectionMeasure(const tqItemWeakPtr& line, int kind, int valueMode,
                                         const SymExpression* exact, const tqResultDisplayOptions* options,
                                         bool stale)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoDirection(*this, true, line, held, result))
        return result;
    auto record =
        MeasureRecord<tqDirectionMeasureRecord>(*this, line, tqItemWeakPtr(), valueMode, exact, options);
    record.kind = kind;
    return AddMeasureItem(*this, DirectionLabel(kind, "Add Slope Measure", "Add Direction Measure"),
                          std::make_shared<tqDirectionMeasure>(record), stale);
}

tqItemWeakPtr tqDoc::AddDirectionAnnotation(const tqItemWeakPtr& line, int kind,
                                            const RefCountPtr& labelObject)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoDirection(*this, true, line, held, result))
        return result;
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
    Parents held;
    tqItemWeakPtr result;
    if (!NoAngle(*this, ScalarOf(angle, scalar), quadrant, first, second, held, result))
        return result;
    Placement beneathLines;
    beneathLines.belowFirstOf = held.items;
    return InConstraintStep(
        *this, wxGetTranslation("Add Angle Constraint"), beneathLines,
        [&]() -> tqItemPtr
        {
            const auto* a = dynamic_cast<const tqLine*>(held.items[0].get());
            const auto* b = dynamic_cast<const tqLine*>(held.items[1].get());
            if (a == nullptr || b == nullptr)
                return nullptr;
            int firstSign = 0;
            int secondSign = 0;
            quadrant.GetLineSides(a->GetNumericLine(), b->GetNumericLine(), firstSign, secondSign);
            SetAngleVariableRange(scalar);
            const RefCountPtr edge = GetEngine()->AddAngleConstraintIfNew(
                held.objects[0], held.objects[1], scalar, firstSign, secondSign, false);
            return edge ? std::make_shared<tqAngleConstraint>(quadrant, edge, first, second, value) : nullptr;
        });
}

tqItemWeakPtr tqDoc::AddAngleMeasure(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                     const tqItemWeakPtr& second, int valueMode, const SymExpression* exact,
                                     const tqResultDisplayOptions* options, bool stale)
{
    Parents held;
    tqItemWeakPtr result;
    if (!NoAngle(*this, true, quadrant, first, second, held, result))
        return result;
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
    Parents held;
    tqItemWeakPtr result;
    if (!NoAngle(document, true, quadrant, first, second, held, result))
        return result;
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
    if (!SelectionTypesContain12(FindSelectionTypeOfTwo(first, second)))
        return false;
    const auto a = std::dynamic_pointer_cast<tqLine>(first.lock());
    const auto b = std::dynamic_pointer_cast<tqLine>(second.lock());
    if (!a || !b || !a->GetEngineObject() || !b->GetEngineObject())
        return false;
    FindEquivalentAngleVisitor used(this, a->GetEngineObject(), b->GetEngineObject());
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
    FindEquivalentAreaVisitor search(this, held->GetEngineObject(), region);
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
    FindEquivalentPerimeterVisitor search(this, held->GetEngineObject(), region);
    const tqItemWeakPtr found = FindAndShow(*this, search);
    if (!found.expired())
        return found;
    const auto record = MeasureRecord<tqAreaPerimeterMeasure::Record>(*this, region, tqItemWeakPtr(),
                                                                      valueMode, exact, options);
    return AddMeasureItem(*this, wxGetTranslation(label), std::make_shared<tqPerimeterMeasure>(record),
                          stale);
}
