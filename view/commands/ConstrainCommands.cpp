#include "view/core/tqDrawView.h"
#include "view/generators/tqConstraintGenerators.h"

// Each constrain command builds its generator afresh and applies it; the
// generator reads the selection itself.

void tqDrawView::OnConstrainAngle(wxCommandEvent&)
{
    AngleConstraintGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainCircleRadius(wxCommandEvent&)
{
    CircleRadiusConstraintGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainCongruence(wxCommandEvent&)
{
    CongruenceConstraintGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainCoordinate(wxCommandEvent&)
{
    CoordinateConstraintGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainDirection(wxCommandEvent&)
{
    DirectionConstraintGenerator generator;
    generator.direction = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainSlope(wxCommandEvent&)
{
    DirectionConstraintGenerator generator;
    generator.direction = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainDistance(wxCommandEvent&)
{
    DistanceConstraintGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainEquationImplicit(wxCommandEvent&)
{
    EquationConstraintGenerator generator;
    generator.implicit = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainIncidence(wxCommandEvent&)
{
    IncidenceConstraintGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainParallel(wxCommandEvent&)
{
    ParallelConstraintGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainPerpendicular(wxCommandEvent&)
{
    PerpendicularConstraintGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainPointProportional(wxCommandEvent&)
{
    PointProportionalGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainTangency(wxCommandEvent&)
{
    TangencyConstraintGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstrainVectorCoefficient(wxCommandEvent&)
{
    VectorCoefficientConstraintGenerator generator;
    ApplyGenerator(generator);
}
