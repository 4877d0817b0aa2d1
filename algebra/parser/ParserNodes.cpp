#include "algebra/parser/ParserNodes.h"

int32_t InequalityKindOfText(const std::wstring& text)
{
    if (text == L"<=" || text == L"\u2264")
        return 1;
    if (text == L">=" || text == L"\u2265")
        return 2;
    return text == L">" ? 3 : 0;
}

std::optional<SymScalar> NewEqual(const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewInequality(const SymScalar&, const SymScalar&, int32_t)
{
    return std::nullopt;
}

std::optional<SymScalar> NewLogicalAnd(const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewLogicalOr(const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewLogicalNot(const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewFunctionApplication(const SymFunction&, const SymScalar&)
{
    return std::nullopt;
}

SymFunction FunctionOfApplication(const SymScalar&)
{
    return SymFunction();
}

std::optional<SymScalar> NewFunctionDefinition(const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewPiece(const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewOtherwise(const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewPiecewise(const std::vector<SymScalar>&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewExpand(const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewSimplify(const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewGCD(const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewDerivative(const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewImplicitize(const SymScalar&, const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewSolve(const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewIndefiniteIntegral(const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewIntegral(const SymScalar&, const SymScalar&, const SymScalar&, const SymScalar&)
{
    return std::nullopt;
}

std::optional<SymScalar> NewUnevaluatedSum(const SymScalar&, const SymScalar&, const SymScalar&,
                                           const SymScalar&)
{
    return std::nullopt;
}
