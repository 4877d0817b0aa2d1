#pragma once

#include "algebra/base/ZRFile.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Builders and probes shared by the expression tests.

inline SymScalar Rational(int numerator, int denominator)
{
    return SymScalar(new RVRational(numerator, denominator));
}

inline SymScalar Real(double value)
{
    return SymScalar(ZRReal(value));
}

inline SymScalar Infinity(int sign)
{
    return SymScalar(new RVInfiniteNumber(sign));
}

inline SymScalar Indeterminate()
{
    return SymScalar(new RVIndeterminate());
}

// The typed text parsed with its pending operations carried out, as an
// entered value is.
inline SymScalar Typed(const std::wstring& text)
{
    AlgebraParser parser(false);
    const SymExpression parsed = parser.Parse(text, true);
    EXPECT_EQ(parser.ErrorNumber(), NoParseError);
    return parsed.Object() ? parsed.Object()->ToScalar() : SymScalar();
}

// The scalar written into a blob and read back into a fresh graph.
inline SymScalar ThroughBlob(const SymScalar& scalar)
{
    SymExpression written(scalar);
    SymExpression read;
    read.ReadBlob(written.WriteBlob());
    return read.Object() ? read.Object()->ToScalar() : SymScalar(new RVError(-1));
}

inline std::vector<uint8_t> BytesOf(const RefCountPtr& blob)
{
    const ZRBufObject* buffer = ZRBufObject::From(blob);
    if (!buffer || !buffer->Data())
        return {};
    return std::vector<uint8_t>(buffer->Data(), buffer->Data() + buffer->Length());
}

// Exact plain text, with 15 digits for reals.
inline std::wstring Text(const SymScalar& scalar)
{
    return scalar.AsString(15);
}

// The text with every character that is not ASCII shown as '?', for traces.
inline std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow += c < 128 ? static_cast<char>(c) : '?';
    return narrow;
}
