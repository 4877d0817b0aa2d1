#include "view/generators/tqExpressionGenerators.h"

#include "algebra/print/FormulaLayoutFactory.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/expressions/tqExpressionAnnotation.h"

#include <wx/translation.h>

tqItemWeakPtr tqExpressionGenerator::Generate(tqDoc& doc)
{
    const RefCountPtr layout = FormulaLayoutFactory::Current().NewMUIString(L"0");
    return doc.AddExpression(x, y, layout, flag, nullptr, nullptr, false);
}

wxString tqExpressionGenerator::GetCommandName()
{
    return _("Add Expression");
}

tqItemWeakPtr tqExpressionAnnotationGenerator::Generate(tqDoc& doc)
{
    const RefCountPtr layout = FormulaLayoutFactory::Current().NewMUIString(L"");
    return doc.AddAnnotationExpression(x, y, layout);
}

wxString tqExpressionAnnotationGenerator::GetCommandName()
{
    return _("Add Annotation Expression");
}
