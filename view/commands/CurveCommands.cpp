#include "document/undo/tqDocUndo.h"
#include "view/core/tqDrawView.h"
#include "view/generators/tqCurveGenerators.h"

#include <wx/translation.h>

void tqDrawView::OnDrawFunction(wxCommandEvent&)
{
    if (tqDoc* doc = GetDoc())
    {
        // The curve and the constraint that holds its definition are one
        // step; a cancelled dialog leaves none.
        tqDocUndo step(doc, _("Add Function"));
        FunctionGenerator function;
        ApplyGenerator(function);
        if (!function.function.expired())
        {
            FunctionEquationConstraintGenerator equation(function.function);
            ApplyGenerator(equation);
            step.unchanged = false;
        }
    }
    InstallSelectMode();
}

void tqDrawView::OnDrawLocus(wxCommandEvent&)
{
    LocusGenerator generator;
    ApplyGenerator(generator);
}

void tqDrawView::OnDrawEnvelope(wxCommandEvent&)
{
    EnvelopeGenerator generator;
    ApplyGenerator(generator);
}
