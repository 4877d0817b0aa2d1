#include "document/validators/DocumentValidators.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/equations/tqEquation.h"
#include "geometry/engine/EngineFacade.h"

#include <wx/intl.h>

IsLineEQValidator::IsLineEQValidator(tqDoc* document, const tqItemWeakPtr& constraint)
    : document(document), constraint(constraint)
{
}

bool IsLineEQValidator::Check(const SymExpression& typed)
{
    message.clear();
    SetValid(false);
    const tqItemPtr item = constraint.lock();
    const auto* equation = dynamic_cast<const tqEquationConstraint*>(item.get());
    if (equation == nullptr)
        return false;
    if (equation->GetForm() != tqEquation::ImplicitForm)
    {
        message = wxGetTranslation("Input must be an implicit equation.");
        return false;
    }
    const SymScalar* scalar = TypedScalar(typed);
    if (!equation->GetEngineObject() || scalar == nullptr)
        return false;
    const EngineFacade& facade = *document->GetEngine();
    switch (ClassifyCurveObject(equation->GetParent(0)))
    {
    case 1:
        if (!SetValid(facade.IsCircleEquation(*scalar)))
            message = wxGetTranslation("Invalid equation for a circle.");
        break;
    case 2:
        if (!SetValid(facade.IsLineEquation(*scalar)))
            message = wxGetTranslation("Invalid equation for a line.");
        break;
    default:
        if (!SetValid(facade.IsConicEquation(*scalar)))
            message = wxGetTranslation("Invalid equation for a conic.");
        break;
    }
    return IsValid();
}

wxString IsLineEQValidator::GetMessage() const
{
    return message.empty() ? wxGetTranslation("Invalid Equation.") : message;
}

ConstraintContentsValidator::ConstraintContentsValidator(tqDoc* document) : document(document) {}

bool ConstraintContentsValidator::Check(const SymExpression& typed)
{
    return SetValid(!document->ValueUsesResultName(typed));
}

wxString ConstraintContentsValidator::GetMessage() const
{
    return wxGetTranslation("Constraints cannot contain measurement or expression names.");
}
