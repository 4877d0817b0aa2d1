#include "document/items/tqItemVisitor.h"

#include "document/items/tqLineAxis.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"

// Most item classes are declared, not defined, here, so a fallback cannot
// convert the class reference to its tqItem base; it visits the item behind
// the self reference, which is the same object. The axis, infinite and
// segment lines fall back to the line's operation, so that a visitor of all
// lines overrides that one alone.

tqItemVisitor::~tqItemVisitor() = default;

void tqItemVisitor::VisitItem(tqItem&, const tqItemWeakPtr&) {}

void tqItemVisitor::VisitThroughSelf(const tqItemWeakPtr& self)
{
    if (const tqItemPtr item = self.lock())
        VisitItem(*item, self);
}

void tqItemVisitor::Visit(tqAngleAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqAngleBisectorConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqAngleConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqAngleMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqAppliedForce&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqAppliedTorque&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqArc&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqArcDistanceAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqArcDistanceMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqAreaMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCartesianFunction&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqConic&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCircle&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCircleRadiusAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCircleRadiusMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCircleRadiusConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCongruenceAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCongruenceConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCoordinateAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCoordinateConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCoordinateMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqCurveApproximation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqDilation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqDirectionAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqDirectionConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqDirectionMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqDistanceAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqDistanceConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqDistanceMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqEnvelope&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqExpression&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqFunction&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqFunctionEquationConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqIncidence&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqExpressionAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqLabel&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqLine&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqLineAxis& item, const tqItemWeakPtr& self)
{
    Visit(static_cast<tqLine&>(item), self);
}

void tqItemVisitor::Visit(tqLineInfinite& item, const tqItemWeakPtr& self)
{
    Visit(static_cast<tqLine&>(item), self);
}

void tqItemVisitor::Visit(tqLineSegment& item, const tqItemWeakPtr& self)
{
    Visit(static_cast<tqLine&>(item), self);
}

void tqItemVisitor::Visit(tqLocus&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqEquationConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqEquationMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqMass&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::VisitMath2d(tqItem& item, const tqItemWeakPtr& self)
{
    VisitItem(item, self);
}

void tqItemVisitor::Visit(tqMidpointConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqMoment&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqNgon&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqParallelAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqParallelConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqParametricCurve&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPerimeterMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPerpendicularConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPerpendicularAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPerpendicularBisectorConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPicture&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPinReactionMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPlotBox&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPoint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPolarFunction&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPolygon&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqPointProportional&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqReactionForceMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqReflection&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqResultantAcceleration&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqRotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqSpringDamperActuatorLinear&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqSpringDamperActuatorRotational&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqTableBox&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqTangency&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqText&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqTranslation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqVector&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqVectorCoefficientAnnotation&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqVectorCoefficientMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqVectorCoefficientConstraint&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqVelocityAcceleration&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}

void tqItemVisitor::Visit(tqVelocityAccelerationMeasure&, const tqItemWeakPtr& self)
{
    VisitThroughSelf(self);
}
