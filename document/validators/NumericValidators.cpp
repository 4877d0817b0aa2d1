#include "document/validators/NumericValidators.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqCatalogueFormat.h"

#include <wx/intl.h>

// The comparisons are those of the extended reals: `<` and `<=` follow the
// extended order, `>`, `>=` and `!=` compare the stored doubles.

bool ScaleValidator::Check(const SymExpression& typed)
{
    tooSmall = false;
    tooLarge = false;
    const SymScalar* number = TypedNumericConstant(typed);
    if (number == nullptr)
        return SetValid(true);
    const ZRReal magnitude = fabs(number->Value());
    tooSmall = magnitude != ZRReal(0) && magnitude < ZRReal(SmallestMagnitude);
    tooLarge = magnitude > ZRReal(LargestMagnitude);
    return SetValid(!tooSmall && !tooLarge);
}

wxString ScaleValidator::GetMessage() const
{
    if (tooSmall)
        return wxString::Format(CatalogueFormat("Input must be greater than %f or less than -%f"),
                                SmallestMagnitude, SmallestMagnitude);
    return wxString::Format(CatalogueFormat("Input must be between -%.1e and %.1e."), LargestMagnitude,
                            LargestMagnitude);
}

bool PositiveScaleValidator::Check(const SymExpression& typed)
{
    const SymScalar* number = TypedNumericConstant(typed);
    if (number == nullptr)
        return SetValid(true);
    const ZRReal value = number->Value();
    return SetValid(value >= ZRReal(SmallestMagnitude) && value <= ZRReal(LargestMagnitude));
}

wxString PositiveScaleValidator::GetMessage() const
{
    return wxString::Format(CatalogueFormat("Input must be between %f and %.1e."), SmallestMagnitude,
                            LargestMagnitude);
}

bool IsPositiveValidator::Check(const SymExpression& typed)
{
    const SymScalar* scalar = TypedScalar(typed);
    return SetValid(scalar == nullptr || scalar->Node() == nullptr || !scalar->Node()->IsNegative());
}

wxString IsPositiveValidator::GetMessage() const
{
    return wxGetTranslation("Input must be a positive value.");
}

IsPositiveIntegerValidator::IsPositiveIntegerValidator(int32_t smallest, int32_t largest)
    : smallest(smallest), largest(largest)
{
}

bool IsPositiveIntegerValidator::Check(const SymExpression& typed)
{
    const SymScalar* scalar = TypedScalar(typed);
    if (scalar == nullptr)
        return SetValid(false);
    if (HasType(*scalar, VariableTypeCode))
        return SetValid(true);
    const ZRReal value = scalar->Value();
    return SetValid(HasType(*scalar, IntegerTypeCode) && ZRReal(smallest) <= value &&
                    value <= ZRReal(largest));
}

wxString IsPositiveIntegerValidator::GetMessage() const
{
    return wxString::Format(CatalogueFormat("Input must be an integer value in the range %d to %d"), smallest,
                            largest);
}

bool IsANumberValidator::Check(const SymExpression& typed)
{
    const SymScalar* number = TypedNumericConstant(typed);
    return SetValid(number == nullptr || !number->Node()->IsInfinite());
}

wxString IsANumberValidator::GetMessage() const
{
    return wxGetTranslation("Input must be a valid number.");
}
