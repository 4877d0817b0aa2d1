#include "mathlayout/layout/MUIObject.h"

#include "mathlayout/layout/MUICompositeObjects.h"
#include "mathlayout/tests/LayoutTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
RefCountPtr Text(const wchar_t* text)
{
    return NewMUIString(text);
}

RefCountPtr Fraction(const wchar_t* numerator, const wchar_t* denominator)
{
    return RefCountPtr(new MUIDivide(Text(numerator), Text(denominator)));
}

RefCountPtr RowOf(const RefCountPtr& first, const RefCountPtr& second)
{
    return MUIAppend(RefCountPtr(new MUILinearObject()), MUIAppend(first, second));
}
} // namespace

TEST(MUIAppend, JoinsByTheRulesOfTheFirstObject)
{
    struct AppendCase
    {
        const char* what;
        RefCountPtr first;
        RefCountPtr second;
        const wchar_t* joined;
    };
    const AppendCase cases[] = {
        {"two texts make one leaf", Text(L"x"), Text(L"+1"), L"x+1"},
        {"an empty first gives the second", NewEmptyMUIString(), Fraction(L"1", L"x"), L"frac[1|x]"},
        {"an empty second gives the first", Fraction(L"1", L"x"), NewEmptyMUIString(), L"frac[1|x]"},
        {"an empty pointer gives the other", RefCountPtr(), Text(L"x"), L"x"},
        {"a text then a fraction start a row", Text(L"2"), Fraction(L"1", L"x"), L"row[2|frac[1|x]]"},
        {"a fraction then a text start a row", Fraction(L"1", L"x"), Text(L"+"), L"row[frac[1|x]|+]"},
        {"a row takes a text into its last text", RowOf(Fraction(L"1", L"x"), Text(L"+")), Text(L"y"),
         L"row[frac[1|x]|+y]"},
        {"a row takes a row's children as they are", RowOf(Fraction(L"1", L"x"), Text(L"+")),
         RowOf(Text(L"y"), Fraction(L"1", L"z")), L"row[frac[1|x]|+|y|frac[1|z]]"},
        {"a text before a row stays its own leaf", Text(L"a"), RowOf(Text(L"b"), Fraction(L"1", L"z")),
         L"row[a|b|frac[1|z]]"},
    };
    for (const AppendCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Describe(MUIAppend(c.first, c.second)), c.joined);
    }
}

TEST(MUIAppend, NoObjectChangesItself)
{
    const RefCountPtr row = RowOf(Fraction(L"1", L"x"), Text(L"+"));
    EXPECT_NE(MUIAppend(row, Text(L"y")).Get(), row.Get());
    EXPECT_EQ(Describe(row), L"row[frac[1|x]|+]");
    const RefCountPtr leaf = Text(L"x");
    MUIAppend(leaf, Text(L"y"));
    EXPECT_EQ(Describe(leaf), L"x");
    const RefCountPtr self = RowOf(Text(L"a"), Fraction(L"1", L"x"));
    EXPECT_EQ(Describe(MUIAppend(self, self)), L"row[a|frac[1|x]|a|frac[1|x]]");
    EXPECT_EQ(Describe(self), L"row[a|frac[1|x]]");
}

TEST(MUIObject, WrapInParenthesesBracketsTextsInTheirText)
{
    EXPECT_EQ(Describe(WrapInParentheses(Text(L"x+1"))), L"(x+1)");
    EXPECT_EQ(Describe(WrapInParentheses(Fraction(L"1", L"x"))), L"paren[frac[1|x]]");
    EXPECT_FALSE(WrapInParentheses(RefCountPtr()));
}

TEST(MUIObject, KindsAndLinearTexts)
{
    struct TextCase
    {
        const char* what;
        RefCountPtr layout;
        int32_t kind;
        const wchar_t* linear;
    };
    const TextCase cases[] = {
        {"text", Text(L"x"), MUIStringKind, L"x"},
        {"row", RowOf(Text(L"2"), Fraction(L"1", L"x")), MUILinearKind, L"2(1)/(x)"},
        {"fraction", Fraction(L"1", L"x"), MUIDivideKind, L"(1)/(x)"},
        {"superscript", RefCountPtr(new MUISuperscript(Text(L"x"), Text(L"2"))), MUISuperscriptKind,
         L"x^(2)"},
        {"subscript", RefCountPtr(new MUISubscript(Text(L"x"), Text(L"1"))), MUISubscriptKind, L"x[1]"},
        {"square root", RefCountPtr(new MUISqrt(Text(L"x"))), MUISqrtKind, L"sqrt(x)"},
        {"absolute value", RefCountPtr(new MUIAbs(Text(L"x"))), MUIAbsKind, L"abs(x)"},
        {"parentheses", RefCountPtr(new MUIParentheses(Fraction(L"1", L"x"))), MUIParenthesesKind,
         L"((1)/(x))"},
        {"piecewise", RefCountPtr(new MUIPiecewise(Text(L"x"))), MUIPiecewiseKind, L"piecewise(x)"},
        {"summation", RefCountPtr(new MUISummation(Text(L"n"), Text(L"k=1"), Text(L"k"))), MUISummationKind,
         L"sum(k,k=1,n)"},
        {"integration", RefCountPtr(new MUIIntegration(Text(L"1"), Text(L"0"), Text(L"x"))),
         MUIIntegrationKind, L"integrate(x,0,1)"},
        {"table of empty cells", RefCountPtr(new MUIArray(2, 2)), MUIArrayKind, L""},
        {"base object", RefCountPtr(new MUIObject()), MUIOtherKind, L""},
    };
    for (const TextCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AsMUIObject(c.layout)->Kind(), c.kind);
        EXPECT_EQ(AsMUIObject(c.layout)->ToLinearText(), c.linear);
    }
    EXPECT_EQ(LinearTextOf(RefCountPtr()), L"");
}

TEST(MUIArray, CellsStartEmptyAndAreReplacedInsideTheTable)
{
    MUIArray table(2, 1);
    EXPECT_EQ(Describe(table.Cell(1, 0)), L"");
    EXPECT_TRUE(dynamic_cast<MUIString*>(table.Cell(1, 0).Get())->IsEmpty());
    EXPECT_NE(table.Cell(0, 0).Get(), table.Cell(1, 0).Get());
    table.SetCell(1, 0, Text(L"x"));
    table.SetCell(2, 0, Text(L"outside"));
    table.SetCell(0, -1, Text(L"outside"));
    EXPECT_EQ(table.ToLinearText(), L",x");
    EXPECT_FALSE(table.Cell(0, 1));
    MUIArray none(-1, 3);
    EXPECT_EQ(none.Rows(), 0);
    EXPECT_EQ(none.ToLinearText(), L"");
}
