#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The token numbers of the typed-expression language. White space has a
// number but never reaches the parser; a lexical error is reported as the
// error token.
enum AlgebraTokenNumber : int32_t
{
    EndOfTextToken = -1,
    ErrorToken = -2,
    WhiteSpaceToken = 51,
    PlusToken = 52,
    MinusToken = 53,
    TimesToken = 54,
    DivideToken = 55,
    PowerToken = 56,
    EqualToken = 57,
    InequalityToken = 58,
    CommaToken = 59,
    OpenParenthesisToken = 60,
    CloseParenthesisToken = 61,
    OpenBracketToken = 62,
    CloseBracketToken = 63,
    ListOpenToken = 64,
    ListCloseToken = 65,
    SemicolonToken = 66,
    PrimeToken = 67,
    TIInverseToken = 68,
    SqrtToken = 69,
    ExpToken = 70,
    DiffToken = 71,
    IdentifierToken = 72,
    AndToken = 73,
    OrToken = 74,
    NotToken = 75,
    NumberToken = 76,
    IntegerToken = 77
};

// One token of the text: its number, its lexeme and the position of its first
// character, counted from 0.
struct AlgebraToken
{
    int32_t number = EndOfTextToken;
    std::wstring text;
    int32_t position = 0;
};

// The lexer of typed expressions. It takes the longest token at each place
// and skips space, tab and line feed; any character the language does not
// know (a carriage return included) is a lexical error.
class AlgebraParserLexClass
{
public:
    // The text is read up to its first NUL character; it must outlive the
    // lexer.
    explicit AlgebraParserLexClass(std::wstring_view text);

    // The next token: the end of the text as the end token (again on every
    // later call), an unknown character as the error token.
    AlgebraToken Next();

    // The name of a token number: "eof", "%error", the name of each
    // language token, else "SSLexTokenNotFound".
    static std::wstring TokenName(int32_t number);

private:
    // The length of the number literal at the current place (0 when there
    // is none) and whether it is an integer literal.
    size_t NumberLength(bool& isInteger) const;
    // The length of an exponent E[+|-]digits at the position, or 0.
    size_t ExponentLength(size_t at) const;
    // The number of digits from the position on.
    size_t DigitsFrom(size_t at) const;
    // The length of the identifier or keyword at the current place.
    size_t IdentifierLength() const;
    // The number of a one- or two-character operator at the current place,
    // and its length; 0 when there is none.
    int32_t OperatorAt(size_t& length) const;
    AlgebraToken Take(int32_t number, size_t length);

    std::wstring_view text;
    size_t position = 0;
};
