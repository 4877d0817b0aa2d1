#pragma once

// Expressions for the tests of values, results and their evaluation.

#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"

#include <gtest/gtest.h>
#include <string>

// The typed text as an expression, pending operations left pending.
inline SymExpression Parsed(const std::wstring& text)
{
    AlgebraParser parser(true);
    SymExpression parsed = parser.Parse(text, false);
    EXPECT_EQ(parser.ErrorNumber(), NoParseError) << std::string(text.begin(), text.end());
    return parsed;
}

inline const SymScalar& ScalarIn(const SymExpression& expression)
{
    return *static_cast<const SymScalar*>(expression.Object());
}

// The plain text of an expression, for comparisons that name what differs.
inline std::string Printed(const SymExpression& expression)
{
    const std::wstring text = expression.Print(15);
    return std::string(text.begin(), text.end());
}

// The vector (x, y) of two variables of the given names.
inline SymExpression VectorOfVariables(const std::wstring& x, const std::wstring& y)
{
    return SymExpression(SymExpressionObject::CreateKind(VectorExpressionKind, SymScalar(x, ZRReal(0)),
                                                         SymScalar(y, ZRReal(0))));
}
