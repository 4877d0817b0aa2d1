#include "document/core/tqFindSelectionTypeVisitor.h"

#include "document/items/EngineObjectQueries.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gpolygon_segment.h"

namespace
{
// The kind of a polygon side along a curve approximation.
constexpr int32_t CurvedSideKind = 37;
} // namespace

int32_t CountCurvedSides(const RefCountPtr& engineObject)
{
    const auto* polygon = static_cast<gcurvilinear_polygon*>(gobject_ptr_as_gcurvilinear_polygon(engineObject));
    if (polygon == nullptr)
        return 0;
    int32_t count = 0;
    for (int32_t i = 0; i < polygon->side_count(); ++i)
        if (const gpolygon_segment* side = polygon->side(i); side != nullptr && side->kind_code() == CurvedSideKind)
            ++count;
    return count;
}

void tqFindSelectionTypeVisitor::Count(int32_t& counter)
{
    ++total;
    ++counter;
}

void tqFindSelectionTypeVisitor::VisitItem(tqItem&, const tqItemWeakPtr&)
{
    ++total;
}

void tqFindSelectionTypeVisitor::Visit(tqPoint&, const tqItemWeakPtr&)
{
    Count(points);
}

void tqFindSelectionTypeVisitor::Visit(tqLine&, const tqItemWeakPtr&)
{
    Count(lines);
}

void tqFindSelectionTypeVisitor::Visit(tqLineInfinite&, const tqItemWeakPtr&)
{
    Count(lines);
}

void tqFindSelectionTypeVisitor::Visit(tqLineAxis&, const tqItemWeakPtr&)
{
    Count(lines);
    ++axes;
}

void tqFindSelectionTypeVisitor::Visit(tqLineSegment&, const tqItemWeakPtr&)
{
    Count(segments);
    ++lines;
}

void tqFindSelectionTypeVisitor::Visit(tqVector&, const tqItemWeakPtr&)
{
    Count(vectors);
    ++segments;
    ++lines;
}

void tqFindSelectionTypeVisitor::Visit(tqCircle&, const tqItemWeakPtr&)
{
    Count(circles);
}

void tqFindSelectionTypeVisitor::Visit(tqConic&, const tqItemWeakPtr&)
{
    Count(conics);
}

void tqFindSelectionTypeVisitor::Visit(tqLocus&, const tqItemWeakPtr&)
{
    Count(loci);
}

void tqFindSelectionTypeVisitor::Visit(tqEnvelope&, const tqItemWeakPtr&)
{
    Count(envelopes);
}

void tqFindSelectionTypeVisitor::Visit(tqCartesianFunction&, const tqItemWeakPtr&)
{
    Count(functions);
}

void tqFindSelectionTypeVisitor::Visit(tqFunction&, const tqItemWeakPtr&)
{
    Count(functions);
}

void tqFindSelectionTypeVisitor::Visit(tqParametricCurve&, const tqItemWeakPtr&)
{
    Count(functions);
}

void tqFindSelectionTypeVisitor::Visit(tqPolarFunction&, const tqItemWeakPtr&)
{
    Count(functions);
}

void tqFindSelectionTypeVisitor::Visit(tqPolygon&, const tqItemWeakPtr& self)
{
    Count(polygons);
    // The curved sides of a polygon are arcs of its selection.
    arcs += CountCurvedSides(GetItemEngineObject(self));
}

void tqFindSelectionTypeVisitor::Visit(tqArc&, const tqItemWeakPtr&)
{
    Count(arcs);
}

void tqFindSelectionTypeVisitor::Visit(tqNgon&, const tqItemWeakPtr&)
{
    Count(ngons);
}

void tqFindSelectionTypeVisitor::Visit(tqCurveApproximation&, const tqItemWeakPtr&)
{
    Count(curveApproximations);
}

void tqFindSelectionTypeVisitor::Visit(tqPicture&, const tqItemWeakPtr&)
{
    Count(picturesAndTexts);
}

void tqFindSelectionTypeVisitor::Visit(tqText&, const tqItemWeakPtr&)
{
    Count(picturesAndTexts);
}

void tqFindSelectionTypeVisitor::Visit(tqPlotBox&, const tqItemWeakPtr&)
{
    Count(plots);
}

void tqFindSelectionTypeVisitor::Visit(tqTableBox&, const tqItemWeakPtr&)
{
    Count(tables);
}

void tqFindSelectionTypeVisitor::Visit(tqExpression&, const tqItemWeakPtr&)
{
    Count(expressions);
}

void tqFindSelectionTypeVisitor::Visit(tqLabel&, const tqItemWeakPtr&)
{
    Count(labels);
}

void tqFindSelectionTypeVisitor::Visit(tqAngleMeasure&, const tqItemWeakPtr&)
{
    Count(measurements);
}

void tqFindSelectionTypeVisitor::Visit(tqAreaMeasure&, const tqItemWeakPtr&)
{
    Count(measurements);
}

void tqFindSelectionTypeVisitor::Visit(tqCircleRadiusMeasure&, const tqItemWeakPtr&)
{
    Count(measurements);
}

void tqFindSelectionTypeVisitor::Visit(tqCoordinateMeasure&, const tqItemWeakPtr&)
{
    Count(measurements);
}

void tqFindSelectionTypeVisitor::Visit(tqDirectionMeasure&, const tqItemWeakPtr&)
{
    Count(measurements);
}

void tqFindSelectionTypeVisitor::Visit(tqDistanceMeasure&, const tqItemWeakPtr&)
{
    Count(measurements);
}

void tqFindSelectionTypeVisitor::Visit(tqEquationMeasure&, const tqItemWeakPtr&)
{
    Count(measurements);
}

void tqFindSelectionTypeVisitor::Visit(tqPerimeterMeasure&, const tqItemWeakPtr&)
{
    Count(measurements);
}

void tqFindSelectionTypeVisitor::Visit(tqPinReactionMeasure&, const tqItemWeakPtr&)
{
    Count(measurements);
}

void tqFindSelectionTypeVisitor::Visit(tqVectorCoefficientMeasure&, const tqItemWeakPtr&)
{
    Count(measurements);
}

void tqFindSelectionTypeVisitor::Visit(tqCircleRadiusConstraint&, const tqItemWeakPtr&)
{
    Count(distanceConstraints);
}

void tqFindSelectionTypeVisitor::Visit(tqDistanceConstraint&, const tqItemWeakPtr&)
{
    Count(distanceConstraints);
}

void tqFindSelectionTypeVisitor::Visit(tqPointProportional&, const tqItemWeakPtr&)
{
    Count(distanceConstraints);
}

void tqFindSelectionTypeVisitor::Visit(tqCoordinateConstraint&, const tqItemWeakPtr&)
{
    Count(coordinateConstraints);
}

void tqFindSelectionTypeVisitor::Visit(tqVectorCoefficientConstraint&, const tqItemWeakPtr&)
{
    Count(coordinateConstraints);
}

void tqFindSelectionTypeVisitor::Visit(tqAngleConstraint&, const tqItemWeakPtr&)
{
    Count(angleConstraints);
}

void tqFindSelectionTypeVisitor::Visit(tqDirectionConstraint&, const tqItemWeakPtr&)
{
    Count(angleConstraints);
}

void tqFindSelectionTypeVisitor::Visit(tqIncidence&, const tqItemWeakPtr&)
{
    Count(incidences);
}

void tqFindSelectionTypeVisitor::Visit(tqSpringDamperActuatorLinear&, const tqItemWeakPtr&)
{
    Count(springDamperActuators);
}

void tqFindSelectionTypeVisitor::Visit(tqSpringDamperActuatorRotational&, const tqItemWeakPtr&)
{
    Count(springDamperActuators);
}

tqSelectionType tqFindSelectionTypeVisitor::GetSelectionType() const
{
    tqSelectionType type;
    type.SetArcCount(arcs);
    type.SetNgonCount(ngons);
    if (total == 0)
        return type;
    // 1. Geometry without boxes, texts, expressions or envelopes.
    if (points + lines + circles + loci + polygons + functions + conics + arcs > 0 &&
        picturesAndTexts + expressions + envelopes + tables + plots == 0)
        type.Add(30);
    // 2. An axis among the items.
    if (axes > 0)
        type.Add(40);
    // 3. One item that is no drawn object of the figure.
    if (labels + picturesAndTexts + envelopes + functions + polygons + loci + circles + lines + points + arcs +
                tables + plots ==
            0 &&
        total == 1)
    {
        type.Add(35);
        if (total == measurements)
            type.Add(37);
    }
    // 4, 5. Only segments with curve approximations, or with n-gons.
    if (segments + curveApproximations == total)
        type.Add(25);
    if (segments + ngons == total)
        type.Add(26);
    // 6. Several measurements.
    if (total == measurements && total > 1)
        type.Add(38);
    if (total == 1)
        AddCodesOfOne(type);
    else if (total == 2)
        AddCodesOfTwo(type);
    else if (total == 3)
        AddCodesOfThree(type);
    if (type.IsEmpty())
        type.Add(46);
    return type;
}

void tqFindSelectionTypeVisitor::AddCodesOfOne(tqSelectionType& type) const
{
    struct Rule
    {
        int32_t count;
        // Ended by 0 where fewer than three.
        int32_t codes[3];
    };
    const bool singleAxis = axes == 1;
    // The first rule that holds decides.
    const Rule rules[] = {
        {points, {2}},
        {singleAxis ? 1 : 0, {39, 40}},
        {vectors, {3, 7, 11}},
        {segments, {3, 11}},
        {lines, {3}},
        {circles, {4}},
        {conics, {5}},
        {loci, {6, 9}},
        {envelopes, {36}},
        {polygons, {8}},
        {functions, {9}},
        {curveApproximations, {33}},
        {ngons, {34}},
        {tables, {32}},
        {plots, {31}},
        {arcs, {10}},
        {springDamperActuators, {41}},
        {distanceConstraints, {42}},
        {coordinateConstraints, {43}},
        {angleConstraints, {44}},
    };
    for (const Rule& rule : rules)
    {
        if (rule.count <= 0)
            continue;
        for (const int32_t code : rule.codes)
            if (code != 0)
                type.Add(code);
        break;
    }
    if (incidences > 0)
        type.Add(45);
}

void tqFindSelectionTypeVisitor::AddCodesOfTwo(tqSelectionType& type) const
{
    if (points == 2)
        type.Add(11);
    else if (axes == 2)
    {
        type.Add(39);
        type.Add(40);
    }
    else if (segments == 2)
    {
        type.Add(13);
        type.Add(12);
    }
    else if (lines == 2)
    {
        type.Add(12);
        if (segments == 1)
            type.Add(29);
        if (axes > 0)
            type.Add(40);
    }
    else if (circles == 2)
        type.Add(14);
    else if (conics == 2)
        type.Add(15);
    else if (points == 1)
    {
        if (lines == 1)
        {
            type.Add(19);
            if (segments == 1)
                type.Add(16);
            if (axes > 0)
                type.Add(40);
        }
        else if (circles == 1)
        {
            type.Add(20);
            type.Add(21);
        }
        else if (conics == 1)
        {
            type.Add(20);
            type.Add(22);
        }
        else if (loci == 1 || functions == 1)
            type.Add(20);
        else if (polygons == 1)
            type.Add(23);
    }
    else if (lines == 1)
    {
        if (circles == 1)
        {
            type.Add(24);
            type.Add(27);
        }
        if (conics == 1)
        {
            type.Add(24);
            type.Add(28);
        }
        else if (loci == 1 || functions == 1)
            type.Add(24);
        if (axes > 0)
            type.Add(40);
    }
}

void tqFindSelectionTypeVisitor::AddCodesOfThree(tqSelectionType& type) const
{
    if (points == 3)
        type.Add(16);
    else if (segments == 3)
    {
        type.Add(18);
        type.Add(17);
    }
    else if (lines == 3)
    {
        type.Add(17);
        if (axes > 0)
            type.Add(40);
    }
    else if (points == 2 && segments == 1)
        type.Add(16);
    else if (points == 2 && lines == 1)
    {
        type.Add(29);
        if (axes > 0)
            type.Add(40);
    }
    else if (axes > 0)
        type.Add(40);
}
