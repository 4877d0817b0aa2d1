#include "render/images/base/tqItemImageTable.h"

#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/expressions/tqMath2D.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/items/tqText.h"
#include "document/items/tqLabel.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/boxes/tqPlotTableBoxImages.h"
#include "render/images/boxes/tqResizeableBoxImages.h"
#include "render/images/boxes/tqTextImage.h"
#include "render/images/curves/tqArcImage.h"
#include "render/images/curves/tqCircleImage.h"
#include "render/images/curves/tqConicImage.h"
#include "render/images/curves/tqEnvelopeImage.h"
#include "render/images/curves/tqFunctionImages.h"
#include "render/images/expressions/tqEquationImages.h"
#include "render/images/expressions/tqPinnedImages.h"
#include "render/images/formulas/tqMath2DImage.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/images/labels/tqMechanicsMeasureImages.h"
#include "render/images/lines/tqIncidenceImage.h"
#include "render/images/lines/tqLineImages.h"
#include "render/images/mechanics/tqMechanicsInputImages.h"
#include "render/images/mechanics/tqSpringDamperActuatorImages.h"
#include "render/images/mechanics/tqVelocityImages.h"
#include "render/images/points/tqPointImage.h"
#include "render/images/polygons/tqPolygonImages.h"
#include "render/images/quantities/tqAngleImages.h"
#include "render/images/quantities/tqArcDistanceImages.h"
#include "render/images/quantities/tqAreaPerimeterImages.h"
#include "render/images/quantities/tqCircleRadiusImages.h"
#include "render/images/quantities/tqCoordinateImages.h"
#include "render/images/quantities/tqDirectionImages.h"
#include "render/images/quantities/tqDistanceImages.h"
#include "render/images/relations/tqCongruenceImages.h"
#include "render/images/relations/tqParallelImages.h"
#include "render/images/relations/tqPerpendicularImages.h"
#include "render/images/transformations/tqTransformImages.h"
#include "render/images/transformations/tqVectorImages.h"

namespace
{
// Learns the class under which the visitor sees an item.
class ClassOfItem : public tqItemVisitor
{
public:
    void VisitMath2d(tqItem&, const tqItemWeakPtr&) override { key = tqItemImageTable::ClassKey<tqMath2D>(); }

#define QUORRIN_CLASS_OF(Item)                                                                               \
    void Visit(Item&, const tqItemWeakPtr&) override                                                         \
    {                                                                                                        \
        key = tqItemImageTable::ClassKey<Item>();                                                            \
    }
    QUORRIN_CLASS_OF(tqAngleAnnotation)
    QUORRIN_CLASS_OF(tqAngleBisectorConstraint)
    QUORRIN_CLASS_OF(tqAngleConstraint)
    QUORRIN_CLASS_OF(tqAngleMeasure)
    QUORRIN_CLASS_OF(tqAppliedForce)
    QUORRIN_CLASS_OF(tqAppliedTorque)
    QUORRIN_CLASS_OF(tqArc)
    QUORRIN_CLASS_OF(tqArcDistanceAnnotation)
    QUORRIN_CLASS_OF(tqArcDistanceMeasure)
    QUORRIN_CLASS_OF(tqAreaMeasure)
    QUORRIN_CLASS_OF(tqCartesianFunction)
    QUORRIN_CLASS_OF(tqConic)
    QUORRIN_CLASS_OF(tqCircle)
    QUORRIN_CLASS_OF(tqCircleRadiusAnnotation)
    QUORRIN_CLASS_OF(tqCircleRadiusMeasure)
    QUORRIN_CLASS_OF(tqCircleRadiusConstraint)
    QUORRIN_CLASS_OF(tqCongruenceAnnotation)
    QUORRIN_CLASS_OF(tqCongruenceConstraint)
    QUORRIN_CLASS_OF(tqCoordinateAnnotation)
    QUORRIN_CLASS_OF(tqCoordinateConstraint)
    QUORRIN_CLASS_OF(tqCoordinateMeasure)
    QUORRIN_CLASS_OF(tqCurveApproximation)
    QUORRIN_CLASS_OF(tqDilation)
    QUORRIN_CLASS_OF(tqDirectionAnnotation)
    QUORRIN_CLASS_OF(tqDirectionConstraint)
    QUORRIN_CLASS_OF(tqDirectionMeasure)
    QUORRIN_CLASS_OF(tqDistanceAnnotation)
    QUORRIN_CLASS_OF(tqDistanceConstraint)
    QUORRIN_CLASS_OF(tqDistanceMeasure)
    QUORRIN_CLASS_OF(tqEnvelope)
    QUORRIN_CLASS_OF(tqExpression)
    QUORRIN_CLASS_OF(tqFunction)
    QUORRIN_CLASS_OF(tqFunctionEquationConstraint)
    QUORRIN_CLASS_OF(tqIncidence)
    QUORRIN_CLASS_OF(tqExpressionAnnotation)
    QUORRIN_CLASS_OF(tqLabel)
    QUORRIN_CLASS_OF(tqLine)
    QUORRIN_CLASS_OF(tqLineAxis)
    QUORRIN_CLASS_OF(tqLineInfinite)
    QUORRIN_CLASS_OF(tqLineSegment)
    QUORRIN_CLASS_OF(tqLocus)
    QUORRIN_CLASS_OF(tqEquationConstraint)
    QUORRIN_CLASS_OF(tqEquationMeasure)
    QUORRIN_CLASS_OF(tqMass)
    QUORRIN_CLASS_OF(tqMidpointConstraint)
    QUORRIN_CLASS_OF(tqMoment)
    QUORRIN_CLASS_OF(tqNgon)
    QUORRIN_CLASS_OF(tqParallelAnnotation)
    QUORRIN_CLASS_OF(tqParallelConstraint)
    QUORRIN_CLASS_OF(tqParametricCurve)
    QUORRIN_CLASS_OF(tqPerimeterMeasure)
    QUORRIN_CLASS_OF(tqPerpendicularConstraint)
    QUORRIN_CLASS_OF(tqPerpendicularAnnotation)
    QUORRIN_CLASS_OF(tqPerpendicularBisectorConstraint)
    QUORRIN_CLASS_OF(tqPicture)
    QUORRIN_CLASS_OF(tqPinReactionMeasure)
    QUORRIN_CLASS_OF(tqPlotBox)
    QUORRIN_CLASS_OF(tqPoint)
    QUORRIN_CLASS_OF(tqPolarFunction)
    QUORRIN_CLASS_OF(tqPolygon)
    QUORRIN_CLASS_OF(tqPointProportional)
    QUORRIN_CLASS_OF(tqReactionForceMeasure)
    QUORRIN_CLASS_OF(tqReflection)
    QUORRIN_CLASS_OF(tqResultantAcceleration)
    QUORRIN_CLASS_OF(tqRotation)
    QUORRIN_CLASS_OF(tqSpringDamperActuatorLinear)
    QUORRIN_CLASS_OF(tqSpringDamperActuatorRotational)
    QUORRIN_CLASS_OF(tqTableBox)
    QUORRIN_CLASS_OF(tqTangency)
    QUORRIN_CLASS_OF(tqText)
    QUORRIN_CLASS_OF(tqTranslation)
    QUORRIN_CLASS_OF(tqVector)
    QUORRIN_CLASS_OF(tqVectorCoefficientAnnotation)
    QUORRIN_CLASS_OF(tqVectorCoefficientMeasure)
    QUORRIN_CLASS_OF(tqVectorCoefficientConstraint)
    QUORRIN_CLASS_OF(tqVelocityAcceleration)
    QUORRIN_CLASS_OF(tqVelocityAccelerationMeasure)
#undef QUORRIN_CLASS_OF

    tqItemImageTable::Key key = nullptr;
};
} // namespace

tqItemImageTable::tqItemImageTable()
{
    Register<tqMath2D>(std::make_shared<tqMath2DImage>(2));
    Register<tqLabel>(std::make_shared<tqLabelImage>(2));
    const auto mechanicsMeasures = std::make_shared<tqMechanicsMeasureImage>(2);
    Register<tqPinReactionMeasure>(mechanicsMeasures);
    Register<tqReactionForceMeasure>(mechanicsMeasures);
    Register<tqResultantAcceleration>(std::make_shared<tqResultantAccelerationImage>(2));
    // Curves.
    Register<tqConic>(std::make_shared<tqConicImage>(2));
    Register<tqCircle>(std::make_shared<tqCircleImage>(2));
    Register<tqArc>(std::make_shared<tqArcImage>(2));
    const auto functions = std::make_shared<tqFunctionImage>(2);
    Register<tqFunction>(functions);
    Register<tqCartesianFunction>(functions);
    const auto parametricCurves = std::make_shared<tqParametricCurveImage>(2);
    Register<tqParametricCurve>(parametricCurves);
    Register<tqPolarFunction>(parametricCurves);
    Register<tqLocus>(std::make_shared<tqLocusImage>(2));
    Register<tqPolygon>(std::make_shared<tqPolygonImage>(2));
    Register<tqNgon>(std::make_shared<tqNgonImage>(2));
    Register<tqCurveApproximation>(std::make_shared<tqCurveApproximationImage>(2));
    // Points, lines and the quantities drawn on them.
    Register<tqPoint>(std::make_shared<tqPointImage>(5));
    Register<tqPointProportional>(std::make_shared<tqPointProportionalImage>(2));
    Register<tqLineInfinite>(std::make_shared<tqLineInfiniteImage>(2));
    Register<tqLineAxis>(std::make_shared<tqLineAxisImage>(2));
    Register<tqLineSegment>(std::make_shared<tqLineSegmentImage>(2));
    Register<tqIncidence>(std::make_shared<tqIncidenceImage>(2));
    Register<tqDistanceMeasure>(std::make_shared<tqDistanceMeasureImage>(2));
    Register<tqDistanceConstraint>(std::make_shared<tqDistanceConstraintImage>(2));
    Register<tqDistanceAnnotation>(std::make_shared<tqDistanceAnnotationImage>(2));
    Register<tqCoordinateMeasure>(std::make_shared<tqCoordinateMeasureImage>(2));
    Register<tqCoordinateConstraint>(std::make_shared<tqCoordinateConstraintImage>(2));
    Register<tqCoordinateAnnotation>(std::make_shared<tqCoordinateAnnotationImage>(2));
    // Relations and transformations.
    Register<tqCongruenceConstraint>(std::make_shared<tqCongruenceConstraintImage>(2));
    Register<tqCongruenceAnnotation>(std::make_shared<tqCongruenceAnnotationImage>(2));
    Register<tqParallelConstraint>(std::make_shared<tqParallelConstraintImage>(2));
    Register<tqParallelAnnotation>(std::make_shared<tqParallelAnnotationImage>(2));
    Register<tqPerpendicularConstraint>(std::make_shared<tqPerpendicularImage>(2));
    Register<tqPerpendicularAnnotation>(std::make_shared<tqPerpendicularAnnotationImage>(2));
    Register<tqTangency>(std::make_shared<tqTangencyImage>(2));
    Register<tqReflection>(std::make_shared<tqReflectionImage>(2));
    Register<tqRotation>(std::make_shared<tqRotationImage>(2));
    Register<tqTranslation>(std::make_shared<tqTranslationImage>(2));
    Register<tqDilation>(std::make_shared<tqDilationImage>(2));
    Register<tqVector>(std::make_shared<tqVectorImage>(2));
    Register<tqVectorCoefficientMeasure>(std::make_shared<tqVectorCoefficientMeasureImage>(2));
    Register<tqVectorCoefficientConstraint>(std::make_shared<tqVectorCoefficientConstraintImage>(2));
    Register<tqVectorCoefficientAnnotation>(std::make_shared<tqVectorCoefficientAnnotationImage>(2));
    // Angles, radii, arc lengths, directions and slopes, areas and perimeters.
    Register<tqAngleMeasure>(std::make_shared<tqAngleMeasureImage>(2));
    Register<tqAngleConstraint>(std::make_shared<tqAngleConstraintImage>(2));
    Register<tqAngleAnnotation>(std::make_shared<tqAngleAnnotationImage>(2));
    Register<tqCircleRadiusMeasure>(std::make_shared<tqCircleRadiusMeasureImage>(2));
    Register<tqCircleRadiusConstraint>(std::make_shared<tqCircleRadiusConstraintImage>(2));
    Register<tqCircleRadiusAnnotation>(std::make_shared<tqCircleRadiusAnnotationImage>(2));
    Register<tqArcDistanceMeasure>(std::make_shared<tqArcDistanceMeasureImage>(2));
    Register<tqArcDistanceAnnotation>(std::make_shared<tqArcDistanceAnnotationImage>(2));
    Register<tqDirectionMeasure>(std::make_shared<tqDirectionMeasureImage>(2));
    Register<tqDirectionConstraint>(std::make_shared<tqDirectionConstraintImage>(2));
    Register<tqDirectionAnnotation>(std::make_shared<tqDirectionAnnotationImage>(2));
    const auto regionMeasures = std::make_shared<tqAreaPerimeterMeasureImage>(2);
    Register<tqAreaMeasure>(regionMeasures);
    Register<tqPerimeterMeasure>(regionMeasures);
    // Equations, expressions and boxes.
    Register<tqEquationConstraint>(std::make_shared<tqEquationConstraintImage>(2));
    Register<tqEquationMeasure>(std::make_shared<tqEquationMeasureImage>(2));
    Register<tqFunctionEquationConstraint>(std::make_shared<tqFunctionEquationConstraintImage>(2));
    Register<tqExpressionAnnotation>(std::make_shared<tqExpressionAnnotationImage>(2));
    Register<tqExpression>(std::make_shared<tqExpressionImage>(2));
    Register<tqPicture>(std::make_shared<tqPictureImage>(2));
    Register<tqPlotBox>(std::make_shared<tqPlotBoxImage>(2));
    Register<tqTableBox>(std::make_shared<tqTableBoxImage>(2));
    Register<tqText>(std::make_shared<tqTextImage>(2));
    // Mechanics inputs and motions, and the envelope's pick target.
    Register<tqAppliedForce>(std::make_shared<tqAppliedForceImage>(2));
    Register<tqAppliedTorque>(std::make_shared<tqAppliedTorqueImage>(2));
    Register<tqMass>(std::make_shared<tqMassImage>(2));
    Register<tqMoment>(std::make_shared<tqMomentImage>(2));
    Register<tqVelocityAcceleration>(std::make_shared<tqVelocityAccelerationImage>(2));
    Register<tqVelocityAccelerationMeasure>(std::make_shared<tqVelocityAccelerationMeasureImage>(2));
    Register<tqSpringDamperActuatorLinear>(std::make_shared<tqSpringDamperActuatorImage>(2));
    Register<tqSpringDamperActuatorRotational>(std::make_shared<tqSpringDamperActuatorRotationalImage>(2));
    Register<tqEnvelope>(std::make_shared<tqEnvelopeImage>(2));
}

tqItemImage* tqItemImageTable::Find(tqItem& item, const tqItemWeakPtr& self) const
{
    ClassOfItem visitor;
    item.Accept(visitor, self);
    const auto found = images.find(visitor.key);
    return found == images.end() ? nullptr : found->second.get();
}

tqItemImage* tqItemImageTable::Find(const tqItemPtr& item) const
{
    return item ? Find(*item, item) : nullptr;
}
