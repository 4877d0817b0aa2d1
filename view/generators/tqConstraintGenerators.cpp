#include "view/generators/tqConstraintGenerators.h"

#include "document/items/bzAngleQuadrant.h"
#include "document/items/equations/tqEquation.h"
#include "document/operations/tqFreshValues.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqValueObjectPtr.h"
#include "view/generators/tqGeneratorSelection.h"
#include "view/generators/tqPlacementRules.h"

#include <wx/translation.h>

using namespace GeneratorSelection;

namespace
{
tqValueObjectPtr ScalarValue(tqDoc& doc, int32_t kind)
{
    return tqValueObjectPtr(SymExpression(FreshValues::Variable(doc, kind)), GetCurrentAngleMode());
}
} // namespace

tqItemWeakPtr tqDrawView::AngleConstraintGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {TwoLines}, first, second))
        return {};
    // The last click picks which of the four angles between the lines is meant.
    bzAngleQuadrant quadrant(true, true);
    doc.ChooseAngleQuadrant(first, second, quadrant, doc.GetLastClickPosition());
    return doc.AddAngleConstraint(quadrant, first, second, ScalarValue(doc, FreshValues::AngleNames));
}

wxString tqDrawView::AngleConstraintGenerator::GetCommandName()
{
    return _("Add Angle Constraint");
}

void tqDrawView::AngleConstraintGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceAngle(view, item);
}

tqItemWeakPtr tqDrawView::CircleRadiusConstraintGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr circle;
    if (!FetchOne(doc, {OneCircle}, circle))
        return {};
    return doc.AddCircleRadiusConstraint(circle, ScalarValue(doc, FreshValues::RadiusNames));
}

wxString tqDrawView::CircleRadiusConstraintGenerator::GetCommandName()
{
    return _("Add Circle Radius Constraint");
}

tqItemWeakPtr tqDrawView::CoordinateConstraintGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr point;
    if (!FetchOne(doc, {OnePoint}, point))
        return {};
    const SymExpression value = FreshValues::Point(doc);
    if (value.IsEmpty())
        return {};
    return doc.AddCoordinateConstraint(point, tqValueObjectPtr(value, GetCurrentAngleMode()));
}

wxString tqDrawView::CoordinateConstraintGenerator::GetCommandName()
{
    return _("Add Coordinate Constraint");
}

void tqDrawView::CoordinateConstraintGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceCoordinate(view, item);
}

tqItemWeakPtr tqDrawView::DirectionConstraintGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr line;
    if (!FetchOne(doc, {OneLine}, line))
        return {};
    const int32_t kind = direction == 1 ? FreshValues::AngleNames : FreshValues::SlopeNames;
    return doc.AddDirectionConstraint(line, direction, ScalarValue(doc, kind));
}

wxString tqDrawView::DirectionConstraintGenerator::GetCommandName()
{
    return direction == 1 ? _("Add Direction Constraint") : _("Add Slope Constraint");
}

void tqDrawView::DirectionConstraintGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceDirection(view, item);
}

tqItemWeakPtr tqDrawView::DistanceConstraintGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {TwoLines, PointAndLine, TwoPointsOrSegment}, first, second))
        return {};
    return doc.AddDistanceConstraint(first, second, ScalarValue(doc, FreshValues::DistanceNames));
}

wxString tqDrawView::DistanceConstraintGenerator::GetCommandName()
{
    return _("Add Distance Constraint");
}

void tqDrawView::DistanceConstraintGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceDistance(view, item);
}

tqItemWeakPtr tqDrawView::EquationConstraintGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr curve;
    if (!FetchOne(doc, {OneConic, OneLine, OneCircle}, curve))
        return {};
    SymScalar equation;
    if (implicit == 1)
        equation = doc.BuildEquationTemplate(ClassifyCurveObject(curve));
    return doc.AddEquationConstraint(curve, implicit,
                                     tqValueObjectPtr(SymExpression(equation), GetCurrentAngleMode()));
}

wxString tqDrawView::EquationConstraintGenerator::GetCommandName()
{
    return _("Add Equation Constraint");
}

tqItemWeakPtr tqDrawView::IncidenceConstraintGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {PointAndLine, PointAndCurve}, first, second))
        return {};
    return doc.AddIncidence(first, second);
}

wxString tqDrawView::IncidenceConstraintGenerator::GetCommandName()
{
    return _("Add Incidence");
}

tqItemWeakPtr tqDrawView::ParallelConstraintGenerator::Generate(tqDoc& doc)
{
    if (!SelectionHasAny(doc, {TwoLines, ThreeLines}))
        return {};
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    tqItemWeakPtr third;
    if (doc.GetSelectionCount() == 2 && doc.GetTwoSelectedItems(first, second))
        return doc.AddParallelConstraint(first, second, true);
    if (doc.GetThreeSelectedItems(first, second, third))
        return doc.AddParallelConstraint(first, second, third, true);
    return {};
}

wxString tqDrawView::ParallelConstraintGenerator::GetCommandName()
{
    return _("Add Parallel Constraint");
}

tqItemWeakPtr tqDrawView::PerpendicularConstraintGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {TwoLines}, first, second))
        return {};
    return doc.AddPerpendicularConstraint(first, second);
}

wxString tqDrawView::PerpendicularConstraintGenerator::GetCommandName()
{
    return _("Add Perpendicular Constraint");
}

tqItemWeakPtr tqDrawView::PointProportionalGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {PointAndCurve, PointAndLine}, first, second))
        return {};
    // The point and the path by their roles, whichever was selected first.
    if (IsPoint(first) == IsPoint(second))
        return {};
    const tqItemWeakPtr& point = IsPoint(first) ? first : second;
    const tqItemWeakPtr& path = IsPoint(first) ? second : first;
    return doc.AddPointProportionality(path, point, ScalarValue(doc, FreshValues::ProportionNames));
}

wxString tqDrawView::PointProportionalGenerator::GetCommandName()
{
    return _("Add Point Proportionality");
}

void tqDrawView::PointProportionalGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceProportion(view, item);
}

tqItemWeakPtr tqDrawView::CongruenceConstraintGenerator::Generate(tqDoc& doc)
{
    if (!SelectionHasAny(doc, {TwoSegments, ThreeSegments}))
        return {};
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    tqItemWeakPtr third;
    if (doc.GetSelectionCount() == 2 && doc.GetTwoSelectedItems(first, second))
        return doc.AddCongruenceConstraint(first, second, true);
    if (doc.GetThreeSelectedItems(first, second, third))
        return doc.AddCongruenceConstraint(first, second, third, true);
    return {};
}

wxString tqDrawView::CongruenceConstraintGenerator::GetCommandName()
{
    return _("Add Congruence Constraint");
}

tqItemWeakPtr tqDrawView::TangencyConstraintGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {LineAndConic, LineAndCircle, TwoCircles}, first, second))
        return {};
    return doc.AddTangency(first, second, tqItemWeakPtr());
}

wxString tqDrawView::TangencyConstraintGenerator::GetCommandName()
{
    return _("Add Tangency");
}

tqItemWeakPtr tqDrawView::VectorCoefficientConstraintGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr line;
    if (!FetchOne(doc, {TwoPointsOrSegment, OneLine}, line))
        return {};
    const SymExpression value = FreshValues::Vector(doc);
    if (value.IsEmpty())
        return {};
    return doc.AddVectorCoefficientConstraint(line, tqValueObjectPtr(value, GetCurrentAngleMode()));
}

wxString tqDrawView::VectorCoefficientConstraintGenerator::GetCommandName()
{
    return _("Add Coefficient Constraint");
}
