#include "algebra/print/PlainSyntax.h"

#include "algebra/scalar/SymScalar.h"

std::wstring Bracketed(const std::wstring& text)
{
    return L"(" + text + L")";
}

std::wstring BracketedText(const SymScalar& operand, int digits)
{
    return Bracketed(operand.AsString(digits));
}

std::wstring JoinedText(const SymScalar& a, const std::wstring& op, const SymScalar& b, int digits)
{
    return a.AsString(digits) + op + b.AsString(digits);
}

std::wstring BracketedJoinedText(const SymScalar& a, const std::wstring& op, const SymScalar& b, int digits)
{
    return BracketedText(a, digits) + op + BracketedText(b, digits);
}
