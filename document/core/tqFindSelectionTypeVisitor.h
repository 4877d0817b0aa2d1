#pragma once

#include "document/core/tqSelectionType.h"
#include "document/items/tqItemVisitor.h"

#include <cstdint>

// Counts the items it visits by kind and turns the counts into the
// selection type. Every visit adds to the total; the classes of a kind add
// to its counter as well.
class tqFindSelectionTypeVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
    void Visit(tqPoint& item, const tqItemWeakPtr& self) override;
    void Visit(tqLine& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineInfinite& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineAxis& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineSegment& item, const tqItemWeakPtr& self) override;
    void Visit(tqVector& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircle& item, const tqItemWeakPtr& self) override;
    void Visit(tqConic& item, const tqItemWeakPtr& self) override;
    void Visit(tqLocus& item, const tqItemWeakPtr& self) override;
    void Visit(tqEnvelope& item, const tqItemWeakPtr& self) override;
    void Visit(tqCartesianFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqParametricCurve& item, const tqItemWeakPtr& self) override;
    void Visit(tqPolarFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqPolygon& item, const tqItemWeakPtr& self) override;
    void Visit(tqArc& item, const tqItemWeakPtr& self) override;
    void Visit(tqNgon& item, const tqItemWeakPtr& self) override;
    void Visit(tqCurveApproximation& item, const tqItemWeakPtr& self) override;
    void Visit(tqPicture& item, const tqItemWeakPtr& self) override;
    void Visit(tqText& item, const tqItemWeakPtr& self) override;
    void Visit(tqPlotBox& item, const tqItemWeakPtr& self) override;
    void Visit(tqTableBox& item, const tqItemWeakPtr& self) override;
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;
    void Visit(tqLabel& item, const tqItemWeakPtr& self) override;
    void Visit(tqAngleMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqAreaMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPinReactionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqPointProportional& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqAngleConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqIncidence& item, const tqItemWeakPtr& self) override;
    void Visit(tqSpringDamperActuatorLinear& item, const tqItemWeakPtr& self) override;
    void Visit(tqSpringDamperActuatorRotational& item, const tqItemWeakPtr& self) override;

    // The codes the counts give.
    tqSelectionType GetSelectionType() const;

    // The counts, in the order of the kinds.
    int32_t total = 0;
    int32_t points = 0;
    int32_t segments = 0;
    int32_t lines = 0;
    int32_t circles = 0;
    int32_t loci = 0;
    int32_t vectors = 0;
    int32_t polygons = 0;
    int32_t picturesAndTexts = 0;
    int32_t expressions = 0;
    int32_t labels = 0;
    int32_t functions = 0;
    int32_t axes = 0;
    int32_t envelopes = 0;
    int32_t conics = 0;
    int32_t measurements = 0;
    int32_t curveApproximations = 0;
    int32_t tables = 0;
    int32_t plots = 0;
    int32_t ngons = 0;
    int32_t arcs = 0;
    int32_t springDamperActuators = 0;
    int32_t distanceConstraints = 0;
    int32_t coordinateConstraints = 0;
    int32_t angleConstraints = 0;
    int32_t incidences = 0;

private:
    // Counts one item in the total and in the counter given.
    void Count(int32_t& counter);
    void AddCodesOfOne(tqSelectionType& type) const;
    void AddCodesOfTwo(tqSelectionType& type) const;
    void AddCodesOfThree(tqSelectionType& type) const;
};

// The sides of a curvilinear polygon that run along a curve; 0 for any other
// engine object.
int32_t CountCurvedSides(const RefCountPtr& engineObject);
