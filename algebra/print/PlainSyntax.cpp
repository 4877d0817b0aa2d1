#include "algebra/print/PlainSyntax.h"

#include "algebra/scalar/SymScalar.h"

std::wstring Bracketed(const std::wstring& text)
{
    return L"(" + text + L")";
}

void AppendBracketed(std::wstring& text, const SymScalar& operand, int digits)
{
    text += L'(';
    operand.AppendText(text, digits);
    text += L')';
}

void AppendJoined(std::wstring& text, const SymScalar& a, std::wstring_view op, const SymScalar& b, int digits)
{
    a.AppendText(text, digits);
    text += op;
    b.AppendText(text, digits);
}

void AppendBracketedJoined(std::wstring& text, const SymScalar& a, std::wstring_view op, const SymScalar& b, int digits)
{
    AppendBracketed(text, a, digits);
    text += op;
    AppendBracketed(text, b, digits);
}

void AppendCall(std::wstring& text, std::wstring_view name, std::initializer_list<const SymScalar*> operands,
                int digits)
{
    text += name;
    text += L'(';
    bool first = true;
    for (const SymScalar* operand : operands)
    {
        if (!first)
            text += L',';
        operand->AppendText(text, digits);
        first = false;
    }
    text += L')';
}
