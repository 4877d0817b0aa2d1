#include "document/results/ExpressionText.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"

bool ParseScalarText(const wxString& text, SymScalar& scalar, int parserFlag)
{
    AlgebraParser parser(parserFlag != 0);
    const SymExpression parsed = parser.Parse(text.ToStdWstring(), true);
    if (parser.ErrorNumber() != NoParseError || parsed.IsEmpty() ||
        parsed.Object()->TypeCode() != ScalarExpressionKind)
        return false;
    scalar = *static_cast<const SymScalar*>(parsed.Object());
    return true;
}

bool ParseNumberText(const wxString& text, ZRReal& value)
{
    SymScalar scalar;
    if (!ParseScalarText(text, scalar, 1) || !scalar.Node() || !scalar.Node()->IsConstant())
        return false;
    value = scalar.Value();
    return true;
}

bool ParseVariableText(const wxString& text, SymScalar& variable)
{
    SymScalar scalar;
    if (!ParseScalarText(text, scalar, 1) || !scalar.Node() || scalar.Node()->TypeCode() != VariableTypeCode)
        return false;
    variable = scalar;
    return true;
}
