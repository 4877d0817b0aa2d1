#include "mathlayout/MathMLTextEntry.h"
#include "mathlayout/tests/LayoutTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct ReadCase
{
    const char* what;
    const wchar_t* text;
    const wchar_t* layout; // as Describe writes it; null: the reading fails
};

class PresentationReader : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(PresentationReader, BuildsTheLayout)
{
    const ReadCase& c = GetParam();
    RefCountPtr layout = NewMUIString(L"unchanged");
    const bool read = MathMLToMUIObject(layout, c.text);
    if (!c.layout)
    {
        EXPECT_FALSE(read) << c.what;
        EXPECT_EQ(Describe(layout), L"unchanged") << c.what;
        return;
    }
    ASSERT_TRUE(read) << c.what;
    EXPECT_EQ(Describe(layout), c.layout) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresentationReader,
    ::testing::Values(
        ReadCase{"one token", L"<math><mi>x</mi></math>", L"x"},
        ReadCase{"tokens keep their blanks", L"<math><mrow><mi> a </mi><mo>+</mo></mrow></math>", L"row[ a |+]"},
        ReadCase{"two tokens form the implied row", L"<math><mi>a</mi><mi>b</mi></math>", L"row[a|b]"},
        ReadCase{"row of one child is the child", L"<math><mrow><mi>x</mi></mrow></math>", L"x"},
        ReadCase{"empty row adds nothing", L"<math><mrow><mrow/><mi>x</mi></mrow></math>", L"x"},
        ReadCase{"integral with limits and body",
                 L"<math><mrow><munderover><mo>&int;</mo><mi>a</mi><mi>b</mi></munderover><mi>f</mi></mrow></math>",
                 L"int[b|a|f]"},
        ReadCase{"sum with a row as body",
                 L"<math><mrow><mi>s</mi><mo>=</mo><munderover><mo>&sum;</mo><mn>1</mn><mi>n</mi></munderover>"
                 L"<mi>k</mi><mo>+</mo><mn>1</mn></mrow></math>",
                 L"row[s|=|sum[n|1|row[k|+|1]]]"},
        ReadCase{"integral without body", L"<math><mrow><munderover><mo>&int;</mo><mi>a</mi><mi>b</mi>"
                                          L"</munderover></mrow></math>",
                 L"int[b|a|]"},
        ReadCase{"parentheses", L"<math><mfenced open='[' close=']'><mi>x</mi></mfenced></math>", L"paren[x]"},
        ReadCase{"absolute value", L"<math><mfenced open = '|' close = '|'><mi>x</mi></mfenced></math>",
                 L"abs[x]"},
        ReadCase{"a brace without a closing fence: piecewise",
                 L"<math><mfenced open = '{' close = ''><mi>x</mi></mfenced></math>", L"piecewise[x]"},
        ReadCase{"a brace with a closing fence: parentheses",
                 L"<math><mfenced open = '{' close = '}'><mi>x</mi></mfenced></math>", L"paren[x]"},
        ReadCase{"root of a row", L"<math><msqrt><mi>x</mi><mo>+</mo><mn>1</mn></msqrt></math>",
                 L"sqrt[row[x|+|1]]"},
        ReadCase{"fraction, power, subscript",
                 L"<math><mfrac><msup><mi>x</mi><mn>2</mn></msup><msub><mi>y</mi><mn>1</mn></msub></mfrac></math>",
                 L"frac[sup[x|2]|sub[y|1]]"},
        ReadCase{"three rows", L"<math><mtable><mtr><mtd><mi>a</mi></mtd></mtr><mtr><mtd><mi>b</mi></mtd></mtr>"
                               L"<mtr><mtd><mi>c</mi></mtd></mtr></mtable></math>",
                 L"array[a;b;c]"},
        ReadCase{"rows without cells", L"<math><mtable><mtr><mi>a</mi></mtr><mtr><mi>b</mi></mtr></mtable></math>",
                 L"array[a;b]"},
        ReadCase{"two columns", L"<math><mtable><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr>"
                                L"<mtr><mtd><mi>c</mi></mtd></mtr></mtable></math>",
                 L"array[a|b;c|]"},
        ReadCase{"table inside a cell keeps the outer rows",
                 L"<math><mtable><mtr><mtd><mtable><mtr><mtd><mi>x</mi></mtd></mtr><mtr><mtd><mi>y</mi></mtd>"
                 L"</mtr></mtable></mtd></mtr><mtr><mtd><mi>b</mi></mtd></mtr></mtable></math>",
                 L"array[array[x;y];b]"},
        ReadCase{"unknown elements are transparent",
                 L"<math><mstyle><semantics><mi>x</mi><annotation>y</annotation></semantics></mstyle></math>",
                 L"x"},
        ReadCase{"white space between elements is dropped",
                 L"<math>\n\t<mrow>\n\t\t<mi>x</mi>\r\n\t</mrow>\n</math>", L"x"},
        ReadCase{"named reference inside a token", L"<math><mi>&alpha;</mi></math>", L"\u03B1"},
        ReadCase{"integral sign", L"<math><mo>&int;</mo></math>", L"\u222B"},
        ReadCase{"sum sign", L"<math><mo>&sum;</mo></math>", L"\u2211"},
        ReadCase{"quot inside an attribute", L"<math><mfenced open=\"&quot;\"><mi>x</mi></mfenced></math>",
                 L"paren[x]"},
        ReadCase{"no math element", L"<mrow><mi>x</mi></mrow>", nullptr},
        ReadCase{"empty math", L"<math></math>", nullptr},
        ReadCase{"fraction of one part", L"<math><mfrac><mi>x</mi></mfrac></math>", nullptr},
        ReadCase{"superscript of three parts", L"<math><msup><mi>x</mi><mi>y</mi><mi>z</mi></msup></math>",
                 nullptr},
        ReadCase{"limits over another sign",
                 L"<math><mrow><munderover><mo>x</mo><mi>a</mi><mi>b</mi></munderover></mrow></math>", nullptr},
        ReadCase{"limits missing", L"<math><mrow><munderover><mo>&int;</mo></munderover></mrow></math>", nullptr},
        ReadCase{"table row outside a table", L"<math><mtr><mi>x</mi></mtr></math>", nullptr},
        ReadCase{"table content outside its rows", L"<math><mtable><mi>x</mi></mtable></math>", nullptr},
        ReadCase{"undefined reference", L"<math><mi>&undefined;</mi></math>", nullptr},
        ReadCase{"not XML", L"<math><mi>x</math>", nullptr}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// What a layout writes, the reader reads back as the same tree.
class PresentationRoundTrip : public ::testing::TestWithParam<const wchar_t*>
{
};

TEST_P(PresentationRoundTrip, GivesTheSameLayout)
{
    RefCountPtr first;
    ASSERT_TRUE(MathMLToMUIObject(first, GetParam()));
    RefCountPtr second;
    ASSERT_TRUE(MathMLToMUIObject(second, L"<math>" + MathMLOf(first) + L"</math>"));
    EXPECT_EQ(Describe(second), Describe(first));
    EXPECT_EQ(LinearTextOf(second), LinearTextOf(first));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresentationRoundTrip,
    ::testing::Values(L"<math><mrow><munderover><mo>&int;</mo><mi>a</mi><mi>b</mi></munderover><mi>f</mi></mrow></math>",
                      L"<math><mrow><munderover><mo>&sum;</mo><mi>a</mi><mi>b</mi></munderover><mi>f</mi></mrow></math>",
                      L"<math><mtable><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr></mtable></math>",
                      L"<math><mfenced open='|'><mfrac><mi>x</mi><msqrt><mn>2</mn></msqrt></mfrac></mfenced></math>",
                      L"<math><msub><mi>x</mi><mn>1</mn></msub></math>"));
} // namespace
