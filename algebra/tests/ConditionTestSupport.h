#pragma once

#include "algebra/nodes/LogicalRValue.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/Relations.h"
#include "algebra/scalar/SymScalar.h"

#include <initializer_list>
#include <string>

// Builders of variables, relations, connectives and conditional nodes shared
// by the tests of conditions.

// A variable with a value and, optionally, a stored sign code.
inline SymScalar Variable(const wchar_t* name, double value, int32_t sign = SignUnknown)
{
    SymScalar variable{std::wstring(name), ZRReal(value)};
    variable.Node()->SetSignCode(sign);
    return variable;
}

inline SymScalar Equation(const SymScalar& lhs, const SymScalar& rhs, uint8_t userFlag = 0, uint8_t clear = 1)
{
    return SymScalar(new EqualRValue(lhs, rhs, userFlag, clear));
}

inline SymScalar Inequality(const SymScalar& lhs, const SymScalar& rhs, int32_t kind)
{
    return SymScalar(new InequalityRValue(lhs, rhs, kind));
}

inline SymScalar Less(const SymScalar& lhs, const SymScalar& rhs)
{
    return Inequality(lhs, rhs, InequalityRValue::LessThan);
}

inline SymScalar Greater(const SymScalar& lhs, const SymScalar& rhs)
{
    return Inequality(lhs, rhs, InequalityRValue::GreaterThan);
}

inline SymScalar And(const SymScalar& a, const SymScalar& b)
{
    return SymScalar(new LogicalAndRValue(a, b));
}

inline SymScalar Or(const SymScalar& a, const SymScalar& b)
{
    return SymScalar(new LogicalOrRValue(a, b));
}

inline SymScalar Not(const SymScalar& a)
{
    return SymScalar(new LogicalNotRValue(a));
}

inline SymScalar Piece(const SymScalar& value, const SymScalar& condition)
{
    return SymScalar(new PieceRValue(value, condition));
}

inline SymScalar Otherwise(const SymScalar& value)
{
    return SymScalar(new OtherwiseRValue(value));
}

inline SymScalar Piecewise(std::initializer_list<SymScalar> elements)
{
    SymScalarList list;
    for (const SymScalar& element : elements)
        list.AppendCopy(element);
    return SymScalar(new PiecewiseRValue(list));
}

inline SymScalar IfZero(const SymScalar& tested, const SymScalar& whenZero, const SymScalar& otherwise)
{
    return SymScalar(new IfZeroRValue(tested, whenZero, otherwise));
}

inline SymScalar EitherOr(const SymScalar& first, const SymScalar& second)
{
    return SymScalar(new EitherOrRValue(first, second));
}
