#include "algebra/parser/AlgebraParserLex.h"

#include "algebra/tests/ExpressionTestSupport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace
{
// The tokens of a text as "number:lexeme" separated by blanks, up to the end
// or the first error.
std::wstring Tokens(const std::wstring& text)
{
    AlgebraParserLexClass lexer(text);
    std::wstring tokens;
    for (AlgebraToken token = lexer.Next();; token = lexer.Next())
    {
        tokens += (tokens.empty() ? L"" : L" ") + std::to_wstring(token.number) + L":" + token.text;
        if (token.number == EndOfTextToken || token.number == ErrorToken)
            return tokens;
    }
}
} // namespace

struct LexCase
{
    const wchar_t* text;
    const wchar_t* tokens;

    friend void PrintTo(const LexCase& c, std::ostream* out) { *out << Narrow(c.text); }
};

class AlgebraLexer : public ::testing::TestWithParam<LexCase>
{
};

TEST_P(AlgebraLexer, SplitsTheTextIntoTokens)
{
    EXPECT_EQ(Tokens(GetParam().text), GetParam().tokens) << Narrow(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlgebraLexer,
    ::testing::Values(
        // Numbers: a leading 0, a point or an exponent make a real literal.
        LexCase{L"42", L"77:42 -1:"}, LexCase{L"0", L"76:0 -1:"}, LexCase{L"007", L"76:007 -1:"},
        LexCase{L"1.5 .5 1. 2.50", L"76:1.5 76:.5 76:1. 76:2.50 -1:"},
        LexCase{L"1e5 2.5E-3 7e+2", L"76:1e5 76:2.5E-3 76:7e+2 -1:"},
        // An exponent without digits is not taken.
        LexCase{L"2e", L"77:2 72:e -1:"}, LexCase{L"2e+x", L"77:2 72:e 52:+ 72:x -1:"},
        LexCase{L"1.2.3", L"76:1.2 76:.3 -1:"},
        // Identifiers, keywords and Greek letters.
        LexCase{L"x_1 _a xα", L"72:x_1 72:_a 72:xα -1:"}, LexCase{L"αβ", L"72:α 72:β -1:"},
        LexCase{L"α1", L"72:α 77:1 -1:"},
        LexCase{L"and AND or OR not NOT", L"73:and 73:AND 74:or 74:OR 75:not 75:NOT -1:"},
        LexCase{L"And android order", L"72:And 72:android 72:order -1:"},
        LexCase{L"sqrt exp diff", L"72:sqrt 72:exp 72:diff -1:"},
        // Operators and signs.
        LexCase{L"+-\u2212*\u00b7/^=", L"52:+ 53:- 53:\u2212 54:* 54:\u00b7 55:/ 56:^ 57:= -1:"},
        LexCase{L"< <= > >= \u2264 \u2265", L"58:< 58:<= 58:> 58:>= 58:\u2264 58:\u2265 -1:"},
        LexCase{L",()[]{};'", L"59:, 60:( 61:) 62:[ 63:] 64:{ 65:} 66:; 67:' -1:"},
        LexCase{L"\uF005\u221A\uF03F\uF008", L"68:\uF005 69:\u221A 70:\uF03F 71:\uF008 -1:"},
        // Space, tab and line feed are skipped; the text ends at a NUL.
        LexCase{L" \tx\n", L"72:x -1:"}, LexCase{L"", L"-1:"},
        // Unknown characters.
        LexCase{L"x\r", L"72:x -2:\r"}, LexCase{L"a!", L"72:a -2:!"}, LexCase{L".", L"-2:."},
        LexCase{L"3.x", L"76:3. 72:x -1:"}, LexCase{L"=<", L"57:= 58:< -1:"}));

TEST(AlgebraLexer, EndsTheTextAtItsFirstNul)
{
    const std::wstring text(L"x\0y", 3);
    EXPECT_EQ(Tokens(text), L"72:x -1:");
}

TEST(AlgebraLexer, NamesItsTokens)
{
    EXPECT_EQ(AlgebraParserLexClass::TokenName(EndOfTextToken), L"eof");
    EXPECT_EQ(AlgebraParserLexClass::TokenName(ErrorToken), L"%error");
    EXPECT_EQ(AlgebraParserLexClass::TokenName(PlusToken), L"+");
    EXPECT_EQ(AlgebraParserLexClass::TokenName(InequalityToken), L"inequality_tok");
    EXPECT_EQ(AlgebraParserLexClass::TokenName(ListOpenToken), L"list_open");
    EXPECT_EQ(AlgebraParserLexClass::TokenName(TIInverseToken), L"TI_inverse");
    EXPECT_EQ(AlgebraParserLexClass::TokenName(IntegerToken), L"integer_tok");
    EXPECT_EQ(AlgebraParserLexClass::TokenName(WhiteSpaceToken), L"SSLexTokenNotFound");
    EXPECT_EQ(AlgebraParserLexClass::TokenName(78), L"SSLexTokenNotFound");
}
