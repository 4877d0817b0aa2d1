#pragma once

// Values as the in-place editor hands them over, for the tests of the checks
// of typed values.

#include "algebra/parser/AlgebraParser.h"

#include <gtest/gtest.h>
#include <string>

// The typed text parsed, with pending operations carried out.
inline SymExpression TypedValue(const std::wstring& text)
{
    AlgebraParser parser(true);
    SymExpression typed = parser.Parse(text, true);
    EXPECT_EQ(parser.ErrorNumber(), NoParseError) << std::string(text.begin(), text.end());
    return typed;
}
