// The figure's texts escaped for each literal of the generated applets and
// pages: quotes, backslashes and line ends, characters beyond ASCII in
// UTF-16 escapes, and the marks that would end a page's script element or
// an HTML attribute.

#include "export/applet/TargetText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
struct TargetTextCase
{
    const char* name;
    std::function<std::wstring(const std::wstring&)> escape;
    std::wstring text;
    std::wstring escaped;
};

class TargetTextEscape : public testing::TestWithParam<TargetTextCase>
{
};

TEST_P(TargetTextEscape, WritesTheLiteralsInside)
{
    EXPECT_EQ(GetParam().escape(GetParam().text), GetParam().escaped);
}

const std::wstring Hostile = L"A\"); x=1; (\"";
const std::wstring ScriptElement = L"</script><script>top.hit=1</script>";
const std::wstring NotebookCode = L"\"]<>Run[\"x\"]<>\"";

INSTANTIATE_TEST_SUITE_P(
    Texts, TargetTextEscape,
    testing::Values(
        TargetTextCase{"JavaPlain", JavaStringText, L"A b-1", L"A b-1"},
        TargetTextCase{"JavaQuoteAndBackslash", JavaStringText, L"a\"b\\c", L"a\\\"b\\\\c"},
        TargetTextCase{"JavaHostileCall", JavaStringText, Hostile, L"A\\\"); x=1; (\\\""},
        // A backslash before u stays doubled, so Java reads no escape there.
        TargetTextCase{"JavaBackslashU", JavaStringText, L"\\u0022", L"\\\\u0022"},
        TargetTextCase{"JavaLineEndsAsLetters", JavaStringText, L"a\nb\rc\td", L"a\\nb\\rc\\td"},
        TargetTextCase{"JavaControlAndBeyondAscii", JavaStringText, L"\x01\x7f\u00e9\u03b1",
                       L"\\u0001\\u007f\\u00e9\\u03b1"},
        TargetTextCase{"JavaAstralAsHalves", JavaStringText, L"\U0001F600", L"\\ud83d\\ude00"},
        TargetTextCase{"JavaNoCodePoint", JavaStringText, std::wstring(1, static_cast<wchar_t>(0x110000)),
                       L"\\ufffd"},
        TargetTextCase{"JavaKeepsTheAngle", JavaStringText, L"a<b", L"a<b"},
        TargetTextCase{"ScriptAngle", JavaScriptStringText, L"a<b>c", L"a\\u003cb>c"},
        TargetTextCase{"ScriptElement", JavaScriptStringText, ScriptElement,
                       L"\\u003c/script>\\u003cscript>top.hit=1\\u003c/script>"},
        TargetTextCase{"ScriptLineSeparators", JavaScriptStringText, L"a\u2028b\u2029", L"a\\u2028b\\u2029"},
        TargetTextCase{"ScriptQuote", JavaScriptStringText, Hostile, L"A\\\"); x=1; (\\\""},
        TargetTextCase{"NotebookCode", MathematicaStringText, NotebookCode, L"\\\"]<>Run[\\\"x\\\"]<>\\\""},
        TargetTextCase{"NotebookBackslash", MathematicaStringText, L"back\\slash", L"back\\\\slash"},
        TargetTextCase{"NotebookLineEnds", MathematicaStringText, L"a\r\nb\t", L"a\\r\\nb\\t"},
        TargetTextCase{"NotebookKeepsLetters", MathematicaStringText, L"\u03b1\U0001F600", L"\u03b1\U0001F600"},
        TargetTextCase{"HtmlMarks", HtmlText, L"<a href='x'>\"&\"</a>",
                       L"&lt;a href=&#39;x&#39;&gt;&quot;&amp;&quot;&lt;/a&gt;"},
        TargetTextCase{"HtmlKeepsLineEnds", HtmlText, L"a\nb", L"a\nb"},
        TargetTextCase{"AttributeLineEnds", HtmlAttributeText, L"a\nb\r\tc'", L"a&#10;b&#13;&#9;c&#39;"},
        TargetTextCase{"EmptyStaysEmpty", JavaScriptStringText, L"", L""}),
    [](const testing::TestParamInfo<TargetTextCase>& info) { return std::string(info.param.name); });
} // namespace
