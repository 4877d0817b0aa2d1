// An author's texts made page markup, expression texts made safe for the
// page's script strings, and the names an applet may take.

#include "export/AppletName.h"
#include "export/html/HtmlText.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace
{
struct TextCase
{
    const char* name;
    const wchar_t* text;
    const wchar_t* markup;
};

class AuthorText : public testing::TestWithParam<TextCase>
{
};

// Every tag of the markup is one of the kept elements without attributes
// or a web link, so it can carry no script.
void ExpectHarmless(const wxString& markup)
{
    static const std::wregex kept(
        L"</?(b|i|u|em|strong|p|span|div|sub|sup|ul|ol|li|h[1-6]|a)>|<br/>|<a href=\"https?://[^\"<>]*\">");
    const std::wstring text = markup.ToStdWstring();
    for (size_t at = text.find(L'<'); at != std::wstring::npos; at = text.find(L'<', at + 1))
    {
        const size_t end = text.find(L'>', at);
        ASSERT_NE(end, std::wstring::npos) << markup;
        EXPECT_TRUE(std::regex_match(text.substr(at, end + 1 - at), kept)) << text.substr(at, end + 1 - at);
    }
}
} // namespace

TEST_P(AuthorText, BecomesHarmlessMarkup)
{
    const wxString markup = ToHtmlText(GetParam().text);
    EXPECT_EQ(markup, wxString(GetParam().markup));
    ExpectHarmless(markup);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AuthorText,
    testing::Values(
        TextCase{"LineEndsBreakPlainText", L"a\nb", L"a<br/>b"},
        TextCase{"WindowsLineEndIsOneBreak", L"a\r\nb\r\n", L"a<br/>b<br/>"},
        TextCase{"MarkupLosesItsLineEnds", L"<p>x</p>\n<p>y</p>", L"<p>x</p><p>y</p>"},
        TextCase{"PlainTextIsEscaped", L"a<b & \"c\"", L"a&lt;b &amp; &quot;c&quot;"},
        TextCase{"ScriptBecomesText", L"<script>x()</script>\n", L"&lt;script&gt;x()&lt;/script&gt;"},
        TextCase{"AttributesWithoutClosingTagStayText", L"<p onclick=\"x()\">",
                 L"&lt;p onclick=&quot;x()&quot;&gt;"},
        TextCase{"AttributesAreDropped", L"<p onclick=\"x()\" style='a'>y</p>", L"<p>y</p>"},
        TextCase{"WebLinksKeepTheirAddress", L"<a href=\"https://example.org/?a=1&b=2\" onmouseover=\"x()\">e</a>",
                 L"<a href=\"https://example.org/?a=1&amp;b=2\">e</a>"},
        TextCase{"OtherLinksLoseTheirAddress", L"<a href=\"javascript:x()\">e</a>", L"<a>e</a>"},
        TextCase{"UnclosedElementsAreClosed", L"<b><i>x</b> y</p>", L"<b><i>x</i></b> y"},
        TextCase{"ImagesBecomeText", L"<img src=x onerror=x()></b>", L"&lt;img src=x onerror=x()&gt;"},
        TextCase{"CharacterReferencesStay", L"&lt;&#62;&#x3c;&amp &x</b>", L"&lt;&#62;&#x3c;&amp;amp &amp;x"},
        TextCase{"BreaksAndHeadingsStay", L"<h2>T</h2><br><BR/>u", L"<h2>T</h2><br/><br/>u"},
        TextCase{"CommentsBecomeText", L"<!-- x --></i>", L"&lt;!-- x --&gt;"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(ScriptText, EscapesWhatWouldEndTheStringOrTheAttribute)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* escaped;
    } cases[] = {
        {L"a<b", L"a&lt;b"},
        {L"\"q\"", L"\\\"q\\\""},
        {L"a\\b", L"a\\\\b"},
        {L"x<\"\\", L"x&lt;\\\"\\\\"},
        {L"it's > 1", L"it&#039;s &gt; 1"},
        {L"a\nb\r", L"a\\nb\\r"},
        {L"&lt;", L"&amp;lt;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeForScript(c.text), wxString(c.escaped)) << c.text;
}

TEST(AppletName, IsAnIdentifierOfBothLanguages)
{
    const struct
    {
        const char* name;
        bool allowed;
    } cases[] = {
        {"Figure", true},    {"_f2", true},      {"a", true},        {"", false},
        {"../x", false},     {"A B", false},     {"2d", false},      {"class", false},
        {"function", false}, {"null", false},    {"_", false},       {"x-y", false},
        {"caf\xc3\xa9", false}, {"a.b", false},  {"Class", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAppletIdentifier(wxString::FromUTF8(c.name)), c.allowed) << c.name;
    EXPECT_TRUE(IsAppletIdentifier(wxString(64, 'a')));
    EXPECT_FALSE(IsAppletIdentifier(wxString(65, 'a')));
}
