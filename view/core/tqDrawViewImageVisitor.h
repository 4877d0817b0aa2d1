#pragma once

#include "document/items/tqItemVisitor.h"
#include "view/core/tqDrawView.h"

class tqItemImage;

// Every item class the document visits, in the order of the item visitor.
#define QUORRIN_IMAGE_VISITOR_CLASSES(QUORRIN_IMAGE_CLASS) \
    QUORRIN_IMAGE_CLASS(tqAngleAnnotation) \
    QUORRIN_IMAGE_CLASS(tqAngleBisectorConstraint) \
    QUORRIN_IMAGE_CLASS(tqAngleConstraint) \
    QUORRIN_IMAGE_CLASS(tqAngleMeasure) \
    QUORRIN_IMAGE_CLASS(tqAppliedForce) \
    QUORRIN_IMAGE_CLASS(tqAppliedTorque) \
    QUORRIN_IMAGE_CLASS(tqArc) \
    QUORRIN_IMAGE_CLASS(tqArcDistanceAnnotation) \
    QUORRIN_IMAGE_CLASS(tqArcDistanceMeasure) \
    QUORRIN_IMAGE_CLASS(tqAreaMeasure) \
    QUORRIN_IMAGE_CLASS(tqCartesianFunction) \
    QUORRIN_IMAGE_CLASS(tqConic) \
    QUORRIN_IMAGE_CLASS(tqCircle) \
    QUORRIN_IMAGE_CLASS(tqCircleRadiusAnnotation) \
    QUORRIN_IMAGE_CLASS(tqCircleRadiusMeasure) \
    QUORRIN_IMAGE_CLASS(tqCircleRadiusConstraint) \
    QUORRIN_IMAGE_CLASS(tqCongruenceAnnotation) \
    QUORRIN_IMAGE_CLASS(tqCongruenceConstraint) \
    QUORRIN_IMAGE_CLASS(tqCoordinateAnnotation) \
    QUORRIN_IMAGE_CLASS(tqCoordinateConstraint) \
    QUORRIN_IMAGE_CLASS(tqCoordinateMeasure) \
    QUORRIN_IMAGE_CLASS(tqCurveApproximation) \
    QUORRIN_IMAGE_CLASS(tqDilation) \
    QUORRIN_IMAGE_CLASS(tqDirectionAnnotation) \
    QUORRIN_IMAGE_CLASS(tqDirectionConstraint) \
    QUORRIN_IMAGE_CLASS(tqDirectionMeasure) \
    QUORRIN_IMAGE_CLASS(tqDistanceAnnotation) \
    QUORRIN_IMAGE_CLASS(tqDistanceConstraint) \
    QUORRIN_IMAGE_CLASS(tqDistanceMeasure) \
    QUORRIN_IMAGE_CLASS(tqEnvelope) \
    QUORRIN_IMAGE_CLASS(tqExpression) \
    QUORRIN_IMAGE_CLASS(tqFunction) \
    QUORRIN_IMAGE_CLASS(tqFunctionEquationConstraint) \
    QUORRIN_IMAGE_CLASS(tqIncidence) \
    QUORRIN_IMAGE_CLASS(tqExpressionAnnotation) \
    QUORRIN_IMAGE_CLASS(tqLabel) \
    QUORRIN_IMAGE_CLASS(tqLine) \
    QUORRIN_IMAGE_CLASS(tqLineAxis) \
    QUORRIN_IMAGE_CLASS(tqLineInfinite) \
    QUORRIN_IMAGE_CLASS(tqLineSegment) \
    QUORRIN_IMAGE_CLASS(tqLocus) \
    QUORRIN_IMAGE_CLASS(tqEquationConstraint) \
    QUORRIN_IMAGE_CLASS(tqEquationMeasure) \
    QUORRIN_IMAGE_CLASS(tqMass) \
    QUORRIN_IMAGE_CLASS(tqMidpointConstraint) \
    QUORRIN_IMAGE_CLASS(tqMoment) \
    QUORRIN_IMAGE_CLASS(tqNgon) \
    QUORRIN_IMAGE_CLASS(tqParallelAnnotation) \
    QUORRIN_IMAGE_CLASS(tqParallelConstraint) \
    QUORRIN_IMAGE_CLASS(tqParametricCurve) \
    QUORRIN_IMAGE_CLASS(tqPerimeterMeasure) \
    QUORRIN_IMAGE_CLASS(tqPerpendicularConstraint) \
    QUORRIN_IMAGE_CLASS(tqPerpendicularAnnotation) \
    QUORRIN_IMAGE_CLASS(tqPerpendicularBisectorConstraint) \
    QUORRIN_IMAGE_CLASS(tqPicture) \
    QUORRIN_IMAGE_CLASS(tqPinReactionMeasure) \
    QUORRIN_IMAGE_CLASS(tqPlotBox) \
    QUORRIN_IMAGE_CLASS(tqPoint) \
    QUORRIN_IMAGE_CLASS(tqPolarFunction) \
    QUORRIN_IMAGE_CLASS(tqPolygon) \
    QUORRIN_IMAGE_CLASS(tqPointProportional) \
    QUORRIN_IMAGE_CLASS(tqReflection) \
    QUORRIN_IMAGE_CLASS(tqResultantAcceleration) \
    QUORRIN_IMAGE_CLASS(tqRotation) \
    QUORRIN_IMAGE_CLASS(tqSpringDamperActuatorLinear) \
    QUORRIN_IMAGE_CLASS(tqSpringDamperActuatorRotational) \
    QUORRIN_IMAGE_CLASS(tqTableBox) \
    QUORRIN_IMAGE_CLASS(tqTangency) \
    QUORRIN_IMAGE_CLASS(tqText) \
    QUORRIN_IMAGE_CLASS(tqTranslation) \
    QUORRIN_IMAGE_CLASS(tqVector) \
    QUORRIN_IMAGE_CLASS(tqVectorCoefficientAnnotation) \
    QUORRIN_IMAGE_CLASS(tqVectorCoefficientMeasure) \
    QUORRIN_IMAGE_CLASS(tqVectorCoefficientConstraint) \
    QUORRIN_IMAGE_CLASS(tqVelocityAcceleration) \
    QUORRIN_IMAGE_CLASS(tqVelocityAccelerationMeasure)

// Hands each visited item to VisitImage with the view's image of the item's
// class, so the drawing, highlighting and picking passes decide what to do
// with an item in one place. The classes without image reach the generic
// visit and are skipped. A pass overrides a class's visit (calling this
// one) where that class needs more than its image.
class tqDrawView::ImageVisitor : public tqItemVisitor
{
public:
    explicit ImageVisitor(tqDrawView* view) : view(view) {}

    virtual void VisitImage(const tqItemWeakPtr& item, tqItemImage* image) = 0;

    void VisitMath2d(tqItem& item, const tqItemWeakPtr& self) override;
    // While a reaction force is visited, the item it acts on counts as shown
    // even when it would hide itself.
    void Visit(tqReactionForceMeasure& item, const tqItemWeakPtr& self) override;
#define QUORRIN_DECLARE_IMAGE_VISIT(Item) void Visit(Item& item, const tqItemWeakPtr& self) override;
    QUORRIN_IMAGE_VISITOR_CLASSES(QUORRIN_DECLARE_IMAGE_VISIT)
#undef QUORRIN_DECLARE_IMAGE_VISIT

protected:
    tqDrawView* view;

private:
    // False when the class has no image.
    bool HandToImage(tqItemImage* image, const tqItemWeakPtr& self);
};

// Finds the image that paints one item.
class tqDrawView::GetItemImageVisitor : public tqDrawView::ImageVisitor
{
public:
    GetItemImageVisitor(tqDrawView* view, tqItemPtr sought) : ImageVisitor(view), sought(std::move(sought)) {}
    void VisitImage(const tqItemWeakPtr& item, tqItemImage* image) override;

    tqItemPtr sought;
    tqItemImage* result = nullptr;
};
