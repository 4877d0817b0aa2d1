#include "view/core/tqDrawView.h"
#include "view/generators/tqConstructionGenerators.h"

// Each construct command builds its generator afresh and applies it; the
// generator reads the selection itself.

void tqDrawView::OnConstructAngleBisector(wxCommandEvent&)
{
    AngleBisectorGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstructIntersection(wxCommandEvent&)
{
    IntersectionGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstructMidpoint(wxCommandEvent&)
{
    MidpointGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstructParallel(wxCommandEvent&)
{
    ParallelGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstructPerpendicularBisector(wxCommandEvent&)
{
    PerpendicularBisectorGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstructPolygon(wxCommandEvent&)
{
    PolygonGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstructPerpendicular(wxCommandEvent&)
{
    PerpendicularGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnConstructTangentToCurve(wxCommandEvent&)
{
    TangencyGenerator generator;
    ApplyGenerator(generator);
}
