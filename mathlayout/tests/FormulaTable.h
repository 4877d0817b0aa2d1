#pragma once

#include "algebra/expr/SymExpression.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/values/SymPoint.h"
#include "geometry/values/SymVector.h"

#include <string>
#include <vector>

// The expressions whose layouts the end-to-end and TeX tests write: typed
// texts read by the parser, and a vector and a point.
struct FormulaCase
{
    std::string what;
    SymExpression value;
};

inline SymExpression Parsed(const wchar_t* text)
{
    AlgebraParser parser(true);
    return parser.Parse(text, false);
}

inline std::vector<FormulaCase> FormulaTable()
{
    const SymScalar x = Parsed(L"x").Object()->ToScalar();
    const SymScalar half = Parsed(L"1/2").Object()->ToScalar();
    return {
        {"root of a sum of squares", Parsed(L"sqrt(x^2+y^2)")},
        {"fraction of sums", Parsed(L"(x+1)/(y-2)")},
        {"power of a subscripted base", Parsed(L"x[1]^2")},
        {"power of a Greek base", Parsed(L"\u03B1^3")},
        {"absolute value", Parsed(L"abs(x-1)")},
        {"piecewise value", Parsed(L"piecewise({x, x > 0}, {-x, otherwise})")},
        {"sum", Parsed(L"sum(k^2, k = 1, n)")},
        {"integral", Parsed(L"integrate(sin(x), x, 0, 1)")},
        {"integral over a subscripted variable", Parsed(L"integrate(t[1]^2, t[1], 0, 1)")},
        {"pi", Parsed(L"pi")},
        {"product with its middle dot", Parsed(L"2*x*y")},
        {"Greek letter times a Latin one", Parsed(L"\u03B1*x")},
        {"vector", SymExpression(SymVector(x, half))},
        {"point", SymExpression(SymPoint(half, x))},
    };
}
