#include "algebra/names/ZRName.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "mathlayout/MathLayoutFactory.h"
#include "mathlayout/layout/MUICompositeObjects.h"
#include "mathlayout/tests/LayoutBuilders.h"
#include "mathlayout/tests/LayoutTestSupport.h"
#include "mathlayout/tests/TestMathDisplay.h"

#include <functional>
#include <gtest/gtest.h>

using namespace layout_build;

namespace
{
struct TextCase
{
    const char* what;
    std::function<RefCountPtr()> make;
    const wchar_t* linear;
    const wchar_t* latex;
};

class LayoutTexts : public ::testing::TestWithParam<TextCase>
{
};

RefCountPtr Piecewise(const RefCountPtr& table)
{
    return RefCountPtr(new MUIPiecewise(table));
}

RefCountPtr IntegralFToB()
{
    return Int(T(L"b"), T(L"a"), T(L"f"));
}
} // namespace

TEST_P(LayoutTexts, WritesItsLinearTextAndLaTeX)
{
    const TextCase& c = GetParam();
    const RefCountPtr layout = c.make();
    EXPECT_EQ(L(layout).ToLinearText(), c.linear);
    if (c.latex)
        EXPECT_EQ(L(layout).ToLaTeX(), c.latex);
}

INSTANTIATE_TEST_SUITE_P(
    Structures, LayoutTexts,
    ::testing::Values(
        TextCase{"superscript", [] { return Sup(T(L"x"), T(L"2")); }, L"x^(2)", L"x^{2}"},
        TextCase{"superscript of a sum: no brackets", [] { return Sup(T(L"x+1"), T(L"2")); }, L"x+1^(2)",
                 nullptr},
        TextCase{"subscript", [] { return Sub(T(L"x"), T(L"1")); }, L"x[1]", L"x_{1}"},
        TextCase{"fraction", [] { return Frac(T(L"a"), T(L"b")); }, L"(a)/(b)", L"\\dfrac{a}{b}"},
        TextCase{"root", [] { return RefCountPtr(new MUISqrt(T(L"x"))); }, L"sqrt(x)", L"\\sqrt{x}"},
        TextCase{"parentheses", [] { return RefCountPtr(new MUIParentheses(T(L"x"))); }, L"(x)",
                 L"\\left (x\\right )"},
        TextCase{"absolute value", [] { return RefCountPtr(new MUIAbs(T(L"x"))); }, L"abs(x)",
                 L"\\left |x\\right |"},
        TextCase{"sum", [] { return Sum(T(L"n"), T(L"k=1"), T(L"k")); }, L"sum(k,k=1,n)",
                 L"\\sum_{k=1}^{n}k"},
        TextCase{"integral", [] { return IntegralFToB(); }, L"integrate(f,a,b)", L"\\int\\limits_{a}^{b}f"},
        TextCase{"two rows of two cells",
                 [] {
                     return Table(2, 2, {L"a", L"b", L"c", L"d"});
                 },
                 L"{a,b},{c,d}", L"\\begin{array}{ll}a & b\\\\c & d\\end{array}"},
        TextCase{"an empty second row is left out",
                 [] {
                     return Table(2, 2, {L"a", L"b"});
                 },
                 L"{a,b}", nullptr},
        TextCase{"an empty first row keeps the comma of the second",
                 [] {
                     return Table(2, 2, {L"", L"", L"c"});
                 },
                 L",{c}", nullptr},
        TextCase{"an empty first cell drops its text, not the comma",
                 [] {
                     return Table(1, 2, {L"", L"b"});
                 },
                 L"{,b}", nullptr},
        TextCase{"piecewise definition",
                 [] {
                     return Piecewise(Table(2, 2, {L"a", L"b"}));
                 },
                 L"piecewise({a,b})", L"\\left\\{\\begin{array}{ll}a & b\\\\ & \\end{array}\\right."},
        TextCase{"one column",
                 [] {
                     return Table(3, 1, {L"a", L"b", L"c"});
                 },
                 L"a,b,c", nullptr},
        TextCase{"one column stops at a bar in second place",
                 [] {
                     return Table(3, 1, {L"x", L" | x>0", L"y"});
                 },
                 L"x", nullptr},
        TextCase{"an empty leaf", [] { return T(L""); }, L"", L""}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    IntegralsInRows, LayoutTexts,
    ::testing::Values(TextCase{"followed by dx",
                               [] {
                                   return Row({IntegralFToB(), T(L"dx")});
                               },
                               L"integrate(f,x,a,b)", L"\\int\\limits_{a}^{b}fdx"},
                      TextCase{"followed by dx+1",
                               [] {
                                   return Row({IntegralFToB(), T(L"dx+1")});
                               },
                               L"integrate(f,x,a,b)+1", nullptr},
                      TextCase{"followed by d and a longer name",
                               [] {
                                   return Row({IntegralFToB(), T(L"dt2*3")});
                               },
                               L"integrate(f,t2,a,b)*3", nullptr},
                      TextCase{"alone", [] { return Row({IntegralFToB()}); }, L"integrate(f,a,b)", nullptr},
                      TextCase{"followed by d and a subscripted name",
                               [] {
                                   return Row({IntegralFToB(), T(L"d"), Sub(T(L"x"), T(L"1")), T(L"+1")});
                               },
                               L"integrate(f,x[1],a,b)+1", nullptr},
                      TextCase{"followed by d alone",
                               [] {
                                   return Row({IntegralFToB(), T(L"d")});
                               },
                               L"integrate(f,a,b)d", nullptr},
                      TextCase{"followed by d and a digit",
                               [] {
                                   return Row({IntegralFToB(), T(L"d2")});
                               },
                               L"integrate(f,a,b)d2", nullptr},
                      TextCase{"followed by something else",
                               [] {
                                   return Row({IntegralFToB(), T(L"+1")});
                               },
                               L"integrate(f,a,b)+1", nullptr},
                      TextCase{"followed by a row that starts with dx",
                               [] {
                                   return Row({IntegralFToB(), Row({T(L"dx"), T(L"+")})});
                               },
                               L"integrate(f,x,a,b)+", nullptr}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    LeavesInTeX, LayoutTexts,
    ::testing::Values(TextCase{"a Greek letter before a Latin one", [] { return T(L"\u03B1x"); }, L"\u03B1x",
                               L"\\alpha x"},
                      TextCase{"a Greek letter in a row before a leaf",
                               [] {
                                   return Row({T(L"\u03B1"), T(L"x")});
                               },
                               L"\u03B1x", L"\\alpha x"},
                      TextCase{"the middle dot", [] { return T(L"2\u00B7x"); }, L"2\u00B7x", L"2\\cdot x"},
                      TextCase{"pi", [] { return T(L"\u03C0"); }, L"\u03C0", L"\\pi"},
                      TextCase{"TeX's special characters", [] { return T(L"\\{}$&#%~^_"); }, L"\\{}$&#%~^_",
                               L"\\backslash\\{\\}\\$\\&\\#\\%\\sim\\hat{}\\_"},
                      TextCase{"a character without a TeX form", [] { return T(L"x\u221E"); }, L"x\u221E",
                               L"x\\text{U+221E}"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return "Case" + std::to_string(info.index); });

TEST(LayoutTexts, AddingARowToAPiecewiseDefinitionKeepsItsCells)
{
    const RefCountPtr table = Table(2, 2, {L"a", L"b", L"c", L"d"});
    const RefCountPtr cellC = dynamic_cast<MUIArray&>(L(table)).Cell(1, 0);
    MUIPiecewise piecewise(table);
    piecewise.AddRow();
    const auto& grown = dynamic_cast<MUIArray&>(L(table));
    EXPECT_EQ(grown.Rows(), 3);
    EXPECT_EQ(grown.Columns(), 2);
    EXPECT_EQ(grown.Cell(1, 0).Get(), cellC.Get());
    EXPECT_EQ(Describe(piecewise.Child()), L"array[a|b;c|d;|]");
    MUIPiecewise notATable(T(L"x"));
    notATable.AddRow();
    EXPECT_EQ(Describe(notATable.Child()), L"x");
}

TEST(LayoutTexts, ATableOfTooManyCellsIsEmpty)
{
    const MUIArray huge(1 << 15, 1 << 15);
    EXPECT_EQ(huge.Rows(), 0);
    EXPECT_EQ(huge.Columns(), 0);
    const MUIArray negative(-2, 3);
    EXPECT_EQ(negative.Rows(), 0);
    EXPECT_EQ(negative.ToLinearText(), L"");
}

namespace
{
class SubscriptedNames : public ::testing::Test
{
protected:
    void SetUp() override { InstallFormulaLayoutFactory(); }
};
} // namespace

TEST_F(SubscriptedNames, LayOutAsASubscriptOfTheirBaseAndSubscript)
{
    const RefCountPtr layout = ZRName::FromText(L"x[1]").ToMUI();
    EXPECT_EQ(L(layout).Kind(), MUISubscriptKind);
    EXPECT_EQ(Describe(layout), L"sub[x|1]");
    EXPECT_EQ(L(layout).ToLinearText(), L"x[1]");
    EXPECT_EQ(Describe(ZRName::FromText(L"x").ToMUI()), L"x");
}

TEST_F(SubscriptedNames, AScalarOfASubscriptedVariableDrawsTheSubscriptOneLevelUpAndBelow)
{
    TestMathDisplay display;
    const MathDisplayScope scope(&display);
    const SymScalar variable(ZRName::FromText(L"x[1]"), ZRReal(0));
    const RefCountPtr layout = variable.BuildLayout(LayoutOptions());
    LayOut(layout);
    L(layout).Draw(0, 0, 0);
    EXPECT_EQ(display.calls,
              (std::vector<std::wstring>{L"text x level 0 at 0,0", L"text 1 level 1 at 8,11"}));
}

TEST(SubscriptedNamesWithPlainTexts, ShowTheirTextThroughAFactoryOfTextsOnly)
{
    class TextsOnly : public FormulaLayoutFactory
    {
    public:
        RefCountPtr NewMUIString(const std::wstring& text) const override { return ::NewMUIString(text); }
    };
    const TextsOnly texts;
    FormulaLayoutFactory::Install(&texts);
    const RefCountPtr layout = ZRName::FromText(L"x[1]").ToMUI();
    InstallFormulaLayoutFactory();
    EXPECT_EQ(Describe(layout), L"x[1]");
}
