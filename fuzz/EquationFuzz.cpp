// Feeds arbitrary text, parsed as an expression, to the readers of typed
// equations in X and Y: every input must be read as a line, circle or conic,
// or refused, without crashing, hanging or exhausting memory, and whatever is
// read must be free of X and Y. Built only by scripts/fuzz-equation.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/parser/AlgebraParser.h"
#include "fuzz/FuzzText.h"
#include "geometry/GeometryLibrary.h"
#include "geometry/symedges/EquationVariables.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymLine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
void RequireFree(const EquationVariables& variables, const SymScalar& coefficient)
{
    if (coefficient.Contains(variables.X(), true) || coefficient.Contains(variables.Y(), true))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeGeometryLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AlgebraParser parser(false);
    const SymExpression parsed = parser.Parse(DecodeUtf8(data, size), true);
    if (parsed.IsEmpty() || parser.ErrorNumber() != NoParseError)
        return 0;
    const SymScalar equation = parsed.Object()->ToScalar();
    const EquationVariables variables(nullptr);
    SymLine line;
    if (variables.LineFromEquation(equation, line))
    {
        if (line.CoefficientX().IsZero() && line.CoefficientY().IsZero())
            std::abort();
        RequireFree(variables, line.CoefficientX());
        RequireFree(variables, line.CoefficientY());
        RequireFree(variables, line.Constant());
    }
    SymCircle circle(SymVector(SymScalar(0), SymScalar(0)), SymScalar(1));
    if (variables.CircleFromEquation(equation, circle))
    {
        RequireFree(variables, circle.CoefficientD());
        RequireFree(variables, circle.CoefficientE());
        RequireFree(variables, circle.CoefficientF());
    }
    SymEllipse conic = SymEllipse::ConstructEmpty(nullptr);
    variables.ConicFromEquation(equation, conic);
    return 0;
}
