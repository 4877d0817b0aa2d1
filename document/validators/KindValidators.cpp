#include "document/validators/KindValidators.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/scalar/SymScalar.h"

#include <wx/intl.h>

bool IsVectorValidator::Check(const SymExpression& typed)
{
    const SymExpressionObject* object = typed.Object();
    return SetValid(object != nullptr && (object->TypeCode() == VectorExpressionKind ||
                                          object->TypeCode() == PointExpressionKind));
}

wxString IsVectorValidator::GetMessage() const
{
    return wxGetTranslation("Input must be a vector.");
}

wxString IsCoordinateValidator::GetMessage() const
{
    return wxGetTranslation("Input must be a coordinate pair.");
}

bool IsScalarValidator::Check(const SymExpression& typed)
{
    return SetValid(TypedScalar(typed) != nullptr);
}

wxString IsScalarValidator::GetMessage() const
{
    return wxGetTranslation("Input must be a scalar.");
}

bool IsNotEquality::Check(const SymExpression& typed)
{
    const SymScalar* scalar = TypedScalar(typed);
    return SetValid(scalar == nullptr || !HasType(*scalar, EqualTypeCode));
}

wxString IsNotEquality::GetMessage() const
{
    return wxGetTranslation("Input cannot be an equation.");
}
