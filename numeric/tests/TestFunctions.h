#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRFunction.h"

#include <functional>
#include <memory>
#include <utility>

// A function given by a formula, for the tests; it counts its evaluations.
class FormulaFunction : public ZRFunction
{
public:
    explicit FormulaFunction(std::function<ZRReal(ZRReal)> formula) : formula(std::move(formula)) {}

    ZRReal Evaluate(ZRReal x) override
    {
        ++evaluations;
        return formula(x);
    }
    std::unique_ptr<ZRFunction> Clone() const override { return std::make_unique<FormulaFunction>(formula); }

    int evaluations = 0;

private:
    std::function<ZRReal(ZRReal)> formula;
};

inline FormulaFunction Identity()
{
    return FormulaFunction([](ZRReal x) { return x; });
}

inline FormulaFunction SquareRoot()
{
    return FormulaFunction([](ZRReal x) { return sqrt(x); });
}

inline FormulaFunction Reciprocal()
{
    return FormulaFunction([](ZRReal x) { return x.Reciprocal(); });
}

inline FormulaFunction SquareMinusTwo()
{
    return FormulaFunction([](ZRReal x) { return x * x - 2; });
}

inline FormulaFunction Square()
{
    return FormulaFunction([](ZRReal x) { return x * x; });
}

inline FormulaFunction SquarePlusOne()
{
    return FormulaFunction([](ZRReal x) { return x * x + 1; });
}

inline FormulaFunction ShiftedSquare()
{
    return FormulaFunction([](ZRReal x) { return (x - 1) * (x - 1); });
}

inline FormulaFunction Cube()
{
    return FormulaFunction([](ZRReal x) { return x * x * x; });
}

inline FormulaFunction Sine()
{
    return FormulaFunction([](ZRReal x) { return sin(x); });
}

inline FormulaFunction Cosine()
{
    return FormulaFunction([](ZRReal x) { return cos(x); });
}

inline FormulaFunction Tan()
{
    return FormulaFunction([](ZRReal x) { return tan(x); });
}

inline FormulaFunction Absolute()
{
    return FormulaFunction([](ZRReal x) { return fabs(x); });
}

// sqrt(1 - x^2): defined on [-1, 1] only.
inline FormulaFunction HalfCircle()
{
    return FormulaFunction([](ZRReal x) { return sqrt(1 - x * x); });
}

inline FormulaFunction Nowhere()
{
    return FormulaFunction([](ZRReal) { return ZRReal(ZRReal::Indeterminate); });
}
