#include "view/core/tqDrawView.h"
#include "view/generators/tqAnnotationGenerators.h"

// Each create-annotation command builds its generator afresh and applies
// it; the generator reads the selection itself.

void tqDrawView::OnAnnotateAngle(wxCommandEvent&)
{
    AngleAnnotationGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnAnnotateAngleCongruence(wxCommandEvent&)
{
    AngleCongruenceAnnotationGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnAnnotateCircleRadius(wxCommandEvent&)
{
    CircleRadiusAnnotationGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnAnnotateCongruence(wxCommandEvent&)
{
    CongruenceAnnotationGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnAnnotateCoordinate(wxCommandEvent&)
{
    CoordinateAnnotationGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnAnnotateDirection(wxCommandEvent&)
{
    DirectionAnnotationGenerator generator;
    generator.direction = 1;
    ApplyGenerator(generator);
}

void tqDrawView::OnAnnotateDistance(wxCommandEvent&)
{
    DistanceAnnotationGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnAnnotateSlope(wxCommandEvent&)
{
    DirectionAnnotationGenerator generator;
    generator.direction = 0;
    ApplyGenerator(generator);
}

void tqDrawView::OnAnnotateVectorCoefficient(wxCommandEvent&)
{
    VectorCoefficientAnnotationGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnAnnotatePerpendicular(wxCommandEvent&)
{
    PerpendicularAnnotationGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnAnnotateParallel(wxCommandEvent&)
{
    ParallelAnnotationGenerator generator;
    ApplyGenerator(generator);
}
