#pragma once

#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "geometry/values/SymPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Builders and probes shared by the exact geometry tests.

inline SymScalar Variable(const wchar_t* name, double value)
{
    return SymScalar(name, ZRReal(value));
}

// The name of a variable, or of the name variable of an intermediate one;
// empty for any other node.
inline std::wstring NameOf(const SymScalar& value)
{
    RValue* node = value.Node();
    if (node->TypeCode() == IntermediateVariableTypeCode)
        node = node->Operand1().Node();
    const auto* variable = dynamic_cast<const RVVariable*>(node);
    return variable ? variable->GetName().Text() : std::wstring();
}

// The two expressions are the same tree (canonical comparison).
inline bool SameExpression(const SymScalar& a, const SymScalar& b)
{
    return a.CompareWith(b, CanonicalComparison()) == 0;
}

inline double ValueOf(const SymScalar& scalar)
{
    return scalar.Value().Value();
}

// The scalar the text parses to; the text must parse.
inline SymScalar Parsed(const wchar_t* text)
{
    AlgebraParser parser(false);
    const SymExpression value = parser.Parse(text, false);
    EXPECT_EQ(parser.ErrorNumber(), NoParseError) << text;
    return value.Object()->ToScalar();
}

// A floating constant.
inline SymScalar Number(double x)
{
    return SymScalar(ZRReal(x));
}

// The point of two floating constants.
inline SymPoint Point(double x, double y)
{
    return SymPoint(Number(x), Number(y));
}

// The cached coordinates of the vector or point are (x, y) within 1e-12.
inline void ExpectPoint(const SymVector& p, double x, double y)
{
    EXPECT_NEAR(ValueOf(p.X()), x, 1e-12);
    EXPECT_NEAR(ValueOf(p.Y()), y, 1e-12);
}

// The value of an expression in the equation variables "X" and "Y" at the
// point (x, y).
inline double ValueAtXY(const SymScalar& expression, double x, double y)
{
    const SymScalar X(std::wstring(L"X"), ZRReal(1));
    const SymScalar Y(std::wstring(L"Y"), ZRReal(1));
    const SymScalar atX = expression.Substitute(X, SymScalar(ZRReal(x)), 0);
    const SymScalar atXY = atX.Substitute(Y, SymScalar(ZRReal(y)), 0);
    return SymScalar(atXY.Node()).Value().Value();
}

// The holder written into a blob and read back into a fresh graph.
inline SymExpression ThroughBlob(SymExpression written)
{
    SymExpression read;
    read.ReadBlob(written.WriteBlob());
    return read;
}
