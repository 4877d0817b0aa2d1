#include "view/generators/tqMeasureGenerators.h"

#include "algebra/expr/SymExpression.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "view/generators/tqGeneratorSelection.h"
#include "view/generators/tqPlacementRules.h"

#include <wx/translation.h>

using namespace GeneratorSelection;

tqItemWeakPtr tqDrawView::AngleMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {TwoLines}, first, second))
        return {};
    // The last click picks which of the four angles between the lines is meant.
    bzAngleQuadrant quadrant(true, true);
    doc.ChooseAngleQuadrant(first, second, quadrant, doc.GetLastClickPosition());
    return doc.AddAngleMeasure(quadrant, first, second, real, nullptr, nullptr, false);
}

wxString tqDrawView::AngleMeasureGenerator::GetCommandName()
{
    return _("Add Angle Measure");
}

void tqDrawView::AngleMeasureGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceAngle(view, item);
}

tqItemWeakPtr tqDrawView::AreaMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr region;
    if (!FetchOne(doc, {OnePolygon, OneCircle, OneNgon, OneConic}, region))
        return {};
    return doc.AddAreaMeasure(region, real, nullptr, nullptr, false);
}

wxString tqDrawView::AreaMeasureGenerator::GetCommandName()
{
    return _("Add Area Measure");
}

tqItemWeakPtr tqDrawView::PerimeterMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr region;
    if (!FetchOne(doc, {OnePolygon, OneCircle, OneNgon}, region))
        return {};
    return doc.AddPerimeterMeasure(region, real, nullptr, nullptr, false);
}

wxString tqDrawView::PerimeterMeasureGenerator::GetCommandName()
{
    return _("Add Perimeter Measure");
}

tqItemWeakPtr tqDrawView::CircleRadiusMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr circle;
    if (!FetchOne(doc, {OneCircle}, circle))
        return {};
    return doc.AddCircleRadiusMeasure(circle, real, nullptr, nullptr, false);
}

wxString tqDrawView::CircleRadiusMeasureGenerator::GetCommandName()
{
    return _("Add Circle Radius Measure");
}

tqItemWeakPtr tqDrawView::CoordinateMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr point;
    if (!FetchOne(doc, {OnePoint}, point))
        return {};
    return doc.AddCoordinateMeasure(point, real, nullptr, nullptr, false);
}

wxString tqDrawView::CoordinateMeasureGenerator::GetCommandName()
{
    return _("Add Coordinate Measure");
}

void tqDrawView::CoordinateMeasureGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceCoordinate(view, item);
}

tqItemWeakPtr tqDrawView::VectorCoefficientMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr line;
    if (!FetchOne(doc, {TwoPointsOrSegment, OneLine}, line))
        return {};
    return doc.AddVectorCoefficientMeasure(line, real, nullptr, nullptr, false);
}

wxString tqDrawView::VectorCoefficientMeasureGenerator::GetCommandName()
{
    return _("Add Coefficient Measure");
}

void tqDrawView::VectorCoefficientMeasureGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceCoordinate(view, item);
}

tqItemWeakPtr tqDrawView::DirectionMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr line;
    if (!FetchOne(doc, {OneLine}, line))
        return {};
    return doc.AddDirectionMeasure(line, direction, real, nullptr, nullptr, false);
}

wxString tqDrawView::DirectionMeasureGenerator::GetCommandName()
{
    return direction == 1 ? _("Add Direction Measure") : _("Add Slope Measure");
}

void tqDrawView::DirectionMeasureGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceDirection(view, item);
}

tqItemWeakPtr tqDrawView::DistanceMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (FetchTwo(doc, {TwoLines, PointAndLine, TwoPointsOrSegment}, first, second))
        return doc.AddDistanceMeasure(first, second, real, nullptr, nullptr, false);
    // A single segment is measured between its ends; an arc along itself.
    tqItemWeakPtr arcItem;
    if (!FetchOne(doc, {OneArc}, arcItem))
        return {};
    arc = 1;
    return doc.AddArcDistanceMeasure(arcItem, real, nullptr, nullptr, false);
}

wxString tqDrawView::DistanceMeasureGenerator::GetCommandName()
{
    return _("Add Distance Measure");
}

void tqDrawView::DistanceMeasureGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceDistance(view, item);
}

tqItemWeakPtr tqDrawView::EquationMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr curve;
    if (!FetchOne(doc, {OneConic, OneLocus, OneLine, OneCircle, OneFunction}, curve))
        return {};
    tqItemWeakPtr made = doc.AddEquationMeasure(curve, implicit, real, nullptr, nullptr, 0, false);
    if (!made.expired() && real == 1)
    {
        // The numeric equation is shown at once; the refresh waits for the
        // apply sequence's batch.
        doc.RefreshAfterUpdate();
        doc.UpdateRealEquations();
    }
    return made;
}

wxString tqDrawView::EquationMeasureGenerator::GetCommandName()
{
    return _("Add Equation Measure");
}

void tqDrawView::EquationMeasureGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceEquation(view, item);
}

tqItemWeakPtr tqDrawView::PinReactionMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!FetchTwo(doc, {PointAndLine, PointAndPolygon}, first, second))
        return {};
    // The point and the body by their roles, whichever was selected first.
    if (IsPoint(first) == IsPoint(second))
        return {};
    const tqItemWeakPtr& point = IsPoint(first) ? first : second;
    const tqItemWeakPtr& body = IsPoint(first) ? second : first;
    return doc.AddPinReactionMeasure(point, body, real, SymExpression(), nullptr, false);
}

wxString tqDrawView::PinReactionMeasureGenerator::GetCommandName()
{
    return _("Add Pin Reaction Measure");
}

void tqDrawView::PinReactionMeasureGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlacePinReaction(view, item);
}

tqItemWeakPtr tqDrawView::ReactionForceMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr constraint;
    if (!FetchOne(doc, {OneLengthConstraint, OnePositionConstraint, OneIncidence, OneTurnConstraint}, constraint))
        return {};
    return doc.AddReactionForceMeasure(constraint, real, SymExpression(), nullptr, false);
}

wxString tqDrawView::ReactionForceMeasureGenerator::GetCommandName()
{
    return _("Add Reaction Force Measure");
}

tqItemWeakPtr tqDrawView::ResultantAccelerationGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr constraint;
    if (!FetchOne(doc, {OneLengthConstraint, OnePositionConstraint, OneTurnConstraint}, constraint))
        return {};
    return doc.AddResultantAcceleration(constraint, real, SymExpression(), nullptr, false);
}

wxString tqDrawView::ResultantAccelerationGenerator::GetCommandName()
{
    return _("Add Resultant Acceleration");
}

tqItemWeakPtr tqDrawView::VelocityAccelerationMeasureGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr subject;
    if (!FetchOne(doc, {OneMeasure, OnePoint, OneLine, OneVector}, subject))
        return {};
    return doc.AddVelocityAccelerationMeasure(subject, real, SymExpression(), SymExpression(), nullptr, nullptr,
                                              false);
}

wxString tqDrawView::VelocityAccelerationMeasureGenerator::GetCommandName()
{
    return _("Add Velocity Acceleration Measure");
}

void tqDrawView::VelocityAccelerationMeasureGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceVelocity(view, item);
}
