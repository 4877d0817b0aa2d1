#include "mathlayout/layout/MUICompositeObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
RefCountPtr Text(const wchar_t* text)
{
    return NewMUIString(text);
}

RefCountPtr Row(std::initializer_list<RefCountPtr> children)
{
    auto* row = new MUILinearObject();
    RefCountPtr layout(row);
    for (auto child = std::rbegin(children); child != std::rend(children); ++child)
        row->AddFront(*child);
    return layout;
}

RefCountPtr Table()
{
    auto* array = new MUIArray(2, 2);
    RefCountPtr layout(array);
    array->SetCell(0, 0, Text(L"a"));
    array->SetCell(1, 1, Text(L"d"));
    return layout;
}

struct MathMLCase
{
    const char* what;
    std::function<RefCountPtr()> layout;
    const wchar_t* markup;
};

class LayoutMathML : public ::testing::TestWithParam<MathMLCase>
{
};

TEST_P(LayoutMathML, IsThePresentationMarkup)
{
    EXPECT_EQ(MathMLOf(GetParam().layout()), GetParam().markup) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutMathML,
    ::testing::Values(
        MathMLCase{"tokens", [] { return Text(L"x2+3.5"); }, L"<mrow><mi>x2</mi><mo>+</mo><mn>3.5</mn></mrow>"},
        MathMLCase{"escaped operators", [] { return Text(L"a<b&c>d"); },
                   L"<mrow><mi>a</mi><mo>&lt;</mo><mi>b</mi><mo>&amp;</mo><mi>c</mi><mo>&gt;</mo><mi>d</mi></mrow>"},
        MathMLCase{"identifier keeps digits and blanks", [] { return Text(L"a 1(2.5.3)\u00B7|"); },
                   L"<mrow><mi>a 1</mi><mo>(</mo><mn>2.5.3</mn><mo>)</mo><mo>\u00B7</mo><mo>|</mo></mrow>"},
        MathMLCase{"empty leaf", [] { return Text(L""); }, L"<mrow><mi></mi></mrow>"},
        MathMLCase{"row", [] { return Row({Text(L"a"), Text(L"b")}); },
                   L"<mrow> <mrow><mi>a</mi></mrow><mrow><mi>b</mi></mrow></mrow>"},
        MathMLCase{"root", [] { return RefCountPtr(new MUISqrt(Text(L"2"))); },
                   L"<msqrt><mrow><mn>2</mn></mrow></msqrt>"},
        MathMLCase{"fraction", [] { return RefCountPtr(new MUIDivide(Text(L"1"), Text(L"n"))); },
                   L"<mfrac><mrow><mn>1</mn></mrow><mrow><mi>n</mi></mrow></mfrac>"},
        MathMLCase{"superscript", [] { return RefCountPtr(new MUISuperscript(Text(L"x"), Text(L"2"))); },
                   L"<msup> <mrow><mi>x</mi></mrow><mrow><mn>2</mn></mrow></msup>"},
        MathMLCase{"subscript", [] { return RefCountPtr(new MUISubscript(Text(L"x"), Text(L"1"))); },
                   L"<msub> <mrow><mi>x</mi></mrow><mrow><mn>1</mn></mrow></msub>"},
        MathMLCase{"parentheses", [] { return RefCountPtr(new MUIParentheses(Text(L"a"))); },
                   L"<mfenced><mrow><mi>a</mi></mrow></mfenced>"},
        MathMLCase{"absolute value", [] { return RefCountPtr(new MUIAbs(Text(L"a"))); },
                   L"<mfenced open = '|' close = '|'><mrow><mi>a</mi></mrow></mfenced>"},
        MathMLCase{"pieces", [] { return RefCountPtr(new MUIPiecewise(Text(L"a"))); },
                   L"<mfenced open = '{' close = ''><mrow><mi>a</mi></mrow></mfenced>"},
        MathMLCase{"summation", [] { return RefCountPtr(new MUISummation(Text(L"n"), Text(L"1"), Text(L"k"))); },
                   L"<mrow><munderover><mo>&sum;</mo> <mrow><mn>1</mn></mrow><mrow><mi>n</mi></mrow>"
                   L"</munderover> <mrow><mi>k</mi></mrow></mrow>"},
        MathMLCase{"integration", [] { return RefCountPtr(new MUIIntegration(Text(L"b"), Text(L"a"), Text(L"f"))); },
                   L"<mrow><munderover><mo>&int;</mo><mrow><mi>a</mi></mrow><mrow><mi>b</mi></mrow>"
                   L" </munderover> <mrow><mi>f</mi></mrow></mrow>"},
        MathMLCase{"table", [] { return Table(); },
                   L"<mtable><mtr><mtd><mrow><mi>a</mi></mrow></mtd><mtd><mrow><mi></mi></mrow></mtd></mtr>"
                   L"<mtr><mtd><mrow><mi></mi></mrow></mtd><mtd><mrow><mi>d</mi></mrow></mtd></mtr></mtable>"},
        MathMLCase{"empty pointer", [] { return RefCountPtr(); }, L""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });
} // namespace
