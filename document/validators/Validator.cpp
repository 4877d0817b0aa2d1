#include "document/validators/Validator.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/scalar/SymScalar.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

bool Validator::IsValid() const
{
    return valid;
}

int Validator::Report() const
{
    if (valid)
        return 0;
    const int answer =
        wxMessageBox(GetMessage(), wxGetTranslation("Input Error"), wxOK | wxCANCEL | wxICON_ERROR);
    return answer == wxOK ? 1 : 2;
}

int Validator::CheckAndReport(const SymExpression& typed)
{
    return Check(typed) ? 0 : Report();
}

bool Validator::SetValid(bool passes)
{
    valid = passes;
    return valid;
}

const SymScalar* Validator::TypedScalar(const SymExpression& typed)
{
    const SymExpressionObject* object = typed.Object();
    if (object == nullptr || object->TypeCode() != ScalarExpressionKind)
        return nullptr;
    return static_cast<const SymScalar*>(object);
}

const SymScalar* Validator::TypedNumericConstant(const SymExpression& typed)
{
    const SymScalar* scalar = TypedScalar(typed);
    return scalar != nullptr && HoldsConstant(*scalar) ? scalar : nullptr;
}
