#include "view/core/tqDrawView.h"
#include "view/generators/tqMeasureGenerators.h"

// Each calculate or mechanics command builds its generator afresh, symbolic
// or real as the command says, and applies it; the generator reads the
// selection itself.

void tqDrawView::OnCalcAngleSymbolic(wxCommandEvent&)
{
    AngleMeasureGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcAngleReal(wxCommandEvent&)
{
    AngleMeasureGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcAreaSymbolic(wxCommandEvent&)
{
    AreaMeasureGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcAreaReal(wxCommandEvent&)
{
    AreaMeasureGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcCircleRadiusSymbolic(wxCommandEvent&)
{
    CircleRadiusMeasureGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcCircleRadiusReal(wxCommandEvent&)
{
    CircleRadiusMeasureGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcCoordinateSymbolic(wxCommandEvent&)
{
    CoordinateMeasureGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcCoordinateReal(wxCommandEvent&)
{
    CoordinateMeasureGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcDirectionSymbolic(wxCommandEvent&)
{
    DirectionMeasureGenerator generator;
    generator.direction = 1;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcDirectionReal(wxCommandEvent&)
{
    DirectionMeasureGenerator generator;
    generator.direction = 1;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcSlopeSymbolic(wxCommandEvent&)
{
    DirectionMeasureGenerator generator;
    generator.direction = 0;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcSlopeReal(wxCommandEvent&)
{
    DirectionMeasureGenerator generator;
    generator.direction = 0;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcDistanceSymbolic(wxCommandEvent&)
{
    DistanceMeasureGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcDistanceReal(wxCommandEvent&)
{
    DistanceMeasureGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcEquationImplicitSymbolic(wxCommandEvent&)
{
    EquationMeasureGenerator generator;
    generator.implicit = 1;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcEquationImplicitReal(wxCommandEvent&)
{
    EquationMeasureGenerator generator;
    generator.implicit = 1;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcEquationParametricSymbolic(wxCommandEvent&)
{
    EquationMeasureGenerator generator;
    generator.implicit = 0;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcEquationParametricReal(wxCommandEvent&)
{
    EquationMeasureGenerator generator;
    generator.implicit = 0;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcPerimeterSymbolic(wxCommandEvent&)
{
    PerimeterMeasureGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcPerimeterReal(wxCommandEvent&)
{
    PerimeterMeasureGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcVectorCoefficientSymbolic(wxCommandEvent&)
{
    VectorCoefficientMeasureGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnCalcVectorCoefficientReal(wxCommandEvent&)
{
    VectorCoefficientMeasureGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnMechanicsPinReactionSymbolic(wxCommandEvent&)
{
    PinReactionMeasureGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnMechanicsPinReactionReal(wxCommandEvent&)
{
    PinReactionMeasureGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnMechanicsReactionForceSymbolic(wxCommandEvent&)
{
    ReactionForceMeasureGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnMechanicsReactionForceReal(wxCommandEvent&)
{
    ReactionForceMeasureGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnMechanicsResultantAccelerationSymbolic(wxCommandEvent&)
{
    ResultantAccelerationGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnMechanicsResultantAccelerationReal(wxCommandEvent&)
{
    ResultantAccelerationGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnMechanicsVelocityAccelerationSymbolic(wxCommandEvent&)
{
    VelocityAccelerationMeasureGenerator generator;
    generator.real = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnMechanicsVelocityAccelerationReal(wxCommandEvent&)
{
    VelocityAccelerationMeasureGenerator generator;
    generator.real = 1;
    ApplyGenerator(generator);
}
