#include "view/generators/tqCurveGenerators.h"

#include "dialogs/items/tqEnvelopeDialog.h"
#include "dialogs/items/tqFunctionDialog.h"
#include "dialogs/items/tqLocusDialog.h"
#include "document/core/tqSelectionType.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/tqFunction.h"
#include "document/items/tqParametricCurve.h"
#include "document/results/tqValueObjectPtr.h"
#include "geometry/values/SymVector.h"
#include "view/generators/tqGeneratorSelection.h"

#include <wx/translation.h>

using namespace GeneratorSelection;

tqItemWeakPtr tqDrawView::FunctionGenerator::Generate(tqDoc& doc)
{
    tqFunctionDialog dialog(&doc);
    int type = tqFunctionDialog::Cartesian;
    SymScalar first;
    SymScalar second;
    ZRReal start{0};
    ZRReal end{0};
    if (!dialog.ShowForNew(&type, &first, &second, &start, &end))
        return {};
    // The variable's value only serves numeric evaluation before the curve
    // is sampled over its domain.
    const SymScalar variable(std::wstring(type == tqFunctionDialog::Cartesian ? L"X" : L"T"), ZRReal(1));
    switch (type)
    {
    case tqFunctionDialog::Cartesian:
    case tqFunctionDialog::Polar:
        function = doc.AddFunction(variable, first, variable, type, start, end);
        break;
    case tqFunctionDialog::Parametric:
        function = doc.AddFunction(first, second, variable, type, start, end);
        break;
    default:
        return {};
    }
    return function;
}

wxString tqDrawView::FunctionGenerator::GetCommandName()
{
    return _("Add Function");
}

tqItemWeakPtr tqDrawView::FunctionEquationConstraintGenerator::Generate(tqDoc& doc)
{
    const auto curve = std::dynamic_pointer_cast<tqFunction>(function.lock());
    if (!curve)
        return {};
    SymScalar first;
    SymScalar second;
    curve->GetXExpression(first);
    const auto* polar = dynamic_cast<const tqPolarFunction*>(curve.get());
    if (!(polar ? polar->GetRadiusExpression(second) : curve->GetYExpression(second)))
        return {};
    const int type = curve->GetFunctionType();
    const SymExpression value = type == tqFunctionDialog::Parametric ? SymExpression(SymVector(first, second))
                                                                      : SymExpression(second);
    return doc.AddFunctionEquationConstraint(function, tqValueObjectPtr(value, 0), type);
}

wxString tqDrawView::FunctionEquationConstraintGenerator::GetCommandName()
{
    return _("Add Function Equation Constraint");
}

tqItemWeakPtr tqDrawView::LocusGenerator::Generate(tqDoc& doc)
{
    tqItemWeakPtr traced;
    if (!FetchOne(doc, {OnePoint, OneLine, OneCircle}, traced))
        return {};
    tqLocusDialog dialog(&doc);
    SymScalar variable;
    ZRReal start{0};
    ZRReal end{0};
    if (!dialog.ShowForNew(&variable, &start, &end))
        return {};
    tqItemWeakPtr locus = doc.AddLocus(traced, variable, start, end, true);
    if (!locus.expired())
    {
        // The locus is sampled now rather than at the next recalculation.
        doc.RefreshAfterUpdate();
        doc.UpdateLocusParametric();
    }
    return locus;
}

wxString tqDrawView::LocusGenerator::GetCommandName()
{
    return _("Add Locus");
}

tqItemWeakPtr tqDrawView::EnvelopeGenerator::Generate(tqDoc& doc)
{
    if (!doc.GetSelectionType().FirstCodeIsGeometry())
        return {};
    tqEnvelopeDialog dialog(&doc);
    SymScalar variable;
    ZRReal start{0};
    ZRReal end{0};
    int stepCount = 0;
    if (!dialog.ShowForNew(&variable, &start, &end, &stepCount))
        return {};
    return doc.AddTraceOfSelection(variable, start, end, ZRReal(stepCount), true);
}

wxString tqDrawView::EnvelopeGenerator::GetCommandName()
{
    return _("Add Trace");
}
