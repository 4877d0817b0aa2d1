#include "algebra/parser/AlgebraParserLex.h"

#include <array>
#include <utility>

namespace
{
bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool IsLatinLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

bool IsGreekLetter(wchar_t c)
{
    return (c >= 0x0391 && c <= 0x03A9) || (c >= 0x03B1 && c <= 0x03C9);
}

bool IsWhiteSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n';
}

// The characters that are a token by themselves.
constexpr std::array<std::pair<wchar_t, AlgebraTokenNumber>, 23> SingleCharacterTokens = {{
    {L'+', PlusToken},
    {L'-', MinusToken},
    {0x2212, MinusToken},
    {L'*', TimesToken},
    {0x00B7, TimesToken},
    {L'/', DivideToken},
    {L'^', PowerToken},
    {L'=', EqualToken},
    {0x2264, InequalityToken},
    {0x2265, InequalityToken},
    {L',', CommaToken},
    {L'(', OpenParenthesisToken},
    {L')', CloseParenthesisToken},
    {L'[', OpenBracketToken},
    {L']', CloseBracketToken},
    {L'{', ListOpenToken},
    {L'}', ListCloseToken},
    {L';', SemicolonToken},
    {L'\'', PrimeToken},
    {0xF005, TIInverseToken},
    {0x221A, SqrtToken},
    {0xF03F, ExpToken},
    {0xF008, DiffToken},
}};

constexpr std::array<std::pair<const wchar_t*, AlgebraTokenNumber>, 6> Keywords = {{
    {L"and", AndToken},
    {L"AND", AndToken},
    {L"or", OrToken},
    {L"OR", OrToken},
    {L"not", NotToken},
    {L"NOT", NotToken},
}};

// The names of the tokens 52 to 77, in order.
constexpr std::array<const wchar_t*, 26> TokenNames = {
    L"+",   L"-",     L"*",          L"/",          L"^",          L"=",         L"inequality_tok",
    L",",   L"(",     L")",          L"[",          L"]",          L"list_open", L"list_close",
    L";",   L"prime", L"TI_inverse", L"sqrt",       L"exp",        L"diff",      L"ident_tok",
    L"and", L"or",    L"not",        L"number_tok", L"integer_tok"};
} // namespace

AlgebraParserLexClass::AlgebraParserLexClass(std::wstring_view text) : text(text.substr(0, text.find(L'\0')))
{
}

AlgebraToken AlgebraParserLexClass::Next()
{
    while (position < text.size() && IsWhiteSpace(text[position]))
        ++position;
    if (position == text.size())
        return Take(EndOfTextToken, 0);

    bool isInteger = false;
    if (const size_t length = NumberLength(isInteger))
        return Take(isInteger ? IntegerToken : NumberToken, length);
    if (const size_t length = IdentifierLength())
    {
        AlgebraToken token = Take(IdentifierToken, length);
        for (const auto& [word, number] : Keywords)
            if (token.text == word)
                token.number = number;
        return token;
    }
    size_t length = 0;
    if (const int32_t number = OperatorAt(length))
        return Take(number, length);
    return Take(ErrorToken, 1);
}

std::wstring AlgebraParserLexClass::TokenName(int32_t number)
{
    if (number == EndOfTextToken)
        return L"eof";
    if (number == ErrorToken)
        return L"%error";
    if (number >= PlusToken && number <= IntegerToken)
        return TokenNames[static_cast<size_t>(number - PlusToken)];
    return L"SSLexTokenNotFound";
}

size_t AlgebraParserLexClass::DigitsFrom(size_t at) const
{
    size_t end = at;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - at;
}

size_t AlgebraParserLexClass::ExponentLength(size_t at) const
{
    if (at >= text.size() || (text[at] != L'E' && text[at] != L'e'))
        return 0;
    size_t signLength = at + 1 < text.size() && (text[at + 1] == L'+' || text[at + 1] == L'-') ? 1 : 0;
    const size_t digits = DigitsFrom(at + 1 + signLength);
    return digits == 0 ? 0 : 1 + signLength + digits;
}

size_t AlgebraParserLexClass::NumberLength(bool& isInteger) const
{
    // Digits, with a point and further digits after them, or a point followed
    // by at least one digit; then an optional exponent. Only digits without
    // a leading 0, a point or an exponent make an integer literal.
    const size_t digits = DigitsFrom(position);
    size_t length = digits;
    bool hasPoint = false;
    if (position + length < text.size() && text[position + length] == L'.')
    {
        const size_t fraction = DigitsFrom(position + length + 1);
        if (digits == 0 && fraction == 0)
            return 0;
        hasPoint = true;
        length += 1 + fraction;
    }
    if (length == 0)
        return 0;
    const size_t exponent = ExponentLength(position + length);
    isInteger = !hasPoint && exponent == 0 && text[position] != L'0';
    return length + exponent;
}

size_t AlgebraParserLexClass::IdentifierLength() const
{
    const wchar_t first = text[position];
    if (IsGreekLetter(first))
        return 1;
    if (!IsLatinLetter(first) && first != L'_')
        return 0;
    size_t end = position + 1;
    while (end < text.size() &&
           (IsLatinLetter(text[end]) || IsDigit(text[end]) || text[end] == L'_' || IsGreekLetter(text[end])))
        ++end;
    return end - position;
}

int32_t AlgebraParserLexClass::OperatorAt(size_t& length) const
{
    const wchar_t c = text[position];
    if (c == L'<' || c == L'>')
    {
        length = position + 1 < text.size() && text[position + 1] == L'=' ? 2 : 1;
        return InequalityToken;
    }
    length = 1;
    for (const auto& [character, number] : SingleCharacterTokens)
        if (c == character)
            return number;
    return 0;
}

AlgebraToken AlgebraParserLexClass::Take(int32_t number, size_t length)
{
    AlgebraToken token{number, std::wstring(text.substr(position, length)), static_cast<int32_t>(position)};
    position += length;
    return token;
}
