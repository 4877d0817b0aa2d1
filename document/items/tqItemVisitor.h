#pragma once

#include "document/items/tqItem.h"

class tqAngleAnnotation;
class tqAngleBisectorConstraint;
class tqAngleConstraint;
class tqAngleMeasure;
class tqAppliedForce;
class tqAppliedTorque;
class tqArc;
class tqArcDistanceAnnotation;
class tqArcDistanceMeasure;
class tqAreaMeasure;
class tqCartesianFunction;
class tqCircle;
class tqCircleRadiusAnnotation;
class tqCircleRadiusConstraint;
class tqCircleRadiusMeasure;
class tqCongruenceAnnotation;
class tqCongruenceConstraint;
class tqConic;
class tqCoordinateAnnotation;
class tqCoordinateConstraint;
class tqCoordinateMeasure;
class tqCurveApproximation;
class tqDilation;
class tqDirectionAnnotation;
class tqDirectionConstraint;
class tqDirectionMeasure;
class tqDistanceAnnotation;
class tqDistanceConstraint;
class tqDistanceMeasure;
class tqEnvelope;
class tqEquationConstraint;
class tqEquationMeasure;
class tqExpression;
class tqExpressionAnnotation;
class tqFunction;
class tqFunctionEquationConstraint;
class tqIncidence;
class tqLabel;
class tqLine;
class tqLineAxis;
class tqLineInfinite;
class tqLineSegment;
class tqLocus;
class tqMass;
class tqMidpointConstraint;
class tqMoment;
class tqNgon;
class tqParallelAnnotation;
class tqParallelConstraint;
class tqParametricCurve;
class tqPerimeterMeasure;
class tqPerpendicularAnnotation;
class tqPerpendicularBisectorConstraint;
class tqPerpendicularConstraint;
class tqPicture;
class tqPinReactionMeasure;
class tqPlotBox;
class tqPoint;
class tqPointProportional;
class tqPolarFunction;
class tqPolygon;
class tqReactionForceMeasure;
class tqReflection;
class tqResultantAcceleration;
class tqRotation;
class tqSpringDamperActuatorLinear;
class tqSpringDamperActuatorRotational;
class tqTableBox;
class tqTangency;
class tqText;
class tqTranslation;
class tqVector;
class tqVectorCoefficientAnnotation;
class tqVectorCoefficientConstraint;
class tqVectorCoefficientMeasure;
class tqVelocityAcceleration;
class tqVelocityAccelerationMeasure;

// The double dispatch over a document's items. An item's Accept calls the
// operation for its own class; a visitor overrides the operations it needs,
// and every operation it leaves alone falls back to VisitItem. No class
// hierarchy is folded: an angle constraint is seen by its own operation,
// never by one of its bases' (the vector's operation does not fall back to
// the segment's either).
//
// Every operation receives the item and the weak reference to it through
// which the visitor can keep the item or hand it on.
class tqItemVisitor
{
public:
    virtual ~tqItemVisitor();

    // The generic operation; does nothing.
    virtual void VisitItem(tqItem& item, const tqItemWeakPtr& self);

    virtual void Visit(tqAngleAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqAngleBisectorConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqAngleConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqAngleMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqAppliedForce& item, const tqItemWeakPtr& self);
    virtual void Visit(tqAppliedTorque& item, const tqItemWeakPtr& self);
    virtual void Visit(tqArc& item, const tqItemWeakPtr& self);
    virtual void Visit(tqArcDistanceAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqAreaMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCartesianFunction& item, const tqItemWeakPtr& self);
    virtual void Visit(tqConic& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCircle& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCircleRadiusAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCongruenceAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCongruenceConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqCurveApproximation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqDilation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqDirectionAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqDistanceAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqEnvelope& item, const tqItemWeakPtr& self);
    virtual void Visit(tqExpression& item, const tqItemWeakPtr& self);
    virtual void Visit(tqFunction& item, const tqItemWeakPtr& self);
    // Visits the cartesian, parametric and polar function equations too.
    virtual void Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self);
    // Visits temporary incidences too.
    virtual void Visit(tqIncidence& item, const tqItemWeakPtr& self);
    virtual void Visit(tqExpressionAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqLabel& item, const tqItemWeakPtr& self);
    virtual void Visit(tqLine& item, const tqItemWeakPtr& self);
    virtual void Visit(tqLineAxis& item, const tqItemWeakPtr& self);
    virtual void Visit(tqLineInfinite& item, const tqItemWeakPtr& self);
    // Visits system-variable lines too.
    virtual void Visit(tqLineSegment& item, const tqItemWeakPtr& self);
    virtual void Visit(tqLocus& item, const tqItemWeakPtr& self);
    virtual void Visit(tqEquationConstraint& item, const tqItemWeakPtr& self);
    // Visits function equation measures too.
    virtual void Visit(tqEquationMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqMass& item, const tqItemWeakPtr& self);
    // 45: belongs to no item class; the document writer writes "math2d" here.
    virtual void VisitMath2d(tqItem& item, const tqItemWeakPtr& self);
    virtual void Visit(tqMidpointConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqMoment& item, const tqItemWeakPtr& self);
    virtual void Visit(tqNgon& item, const tqItemWeakPtr& self);
    virtual void Visit(tqParallelAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqParallelConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqParametricCurve& item, const tqItemWeakPtr& self);
    virtual void Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqPerpendicularConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqPerpendicularAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqPerpendicularBisectorConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqPicture& item, const tqItemWeakPtr& self);
    virtual void Visit(tqPinReactionMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqPlotBox& item, const tqItemWeakPtr& self);
    virtual void Visit(tqPoint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqPolarFunction& item, const tqItemWeakPtr& self);
    virtual void Visit(tqPolygon& item, const tqItemWeakPtr& self);
    // Visits system-variable proportional points too.
    virtual void Visit(tqPointProportional& item, const tqItemWeakPtr& self);
    virtual void Visit(tqReactionForceMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqReflection& item, const tqItemWeakPtr& self);
    virtual void Visit(tqResultantAcceleration& item, const tqItemWeakPtr& self);
    virtual void Visit(tqRotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqSpringDamperActuatorLinear& item, const tqItemWeakPtr& self);
    virtual void Visit(tqSpringDamperActuatorRotational& item, const tqItemWeakPtr& self);
    virtual void Visit(tqTableBox& item, const tqItemWeakPtr& self);
    virtual void Visit(tqTangency& item, const tqItemWeakPtr& self);
    virtual void Visit(tqText& item, const tqItemWeakPtr& self);
    virtual void Visit(tqTranslation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqVector& item, const tqItemWeakPtr& self);
    virtual void Visit(tqVectorCoefficientAnnotation& item, const tqItemWeakPtr& self);
    virtual void Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self);
    virtual void Visit(tqVectorCoefficientConstraint& item, const tqItemWeakPtr& self);
    virtual void Visit(tqVelocityAcceleration& item, const tqItemWeakPtr& self);
    virtual void Visit(tqVelocityAccelerationMeasure& item, const tqItemWeakPtr& self);

private:
    // The fallback of an operation whose class is only declared here: the
    // item is reached through its self reference, which every walk passes
    // alive.
    void VisitThroughSelf(const tqItemWeakPtr& self);
};
