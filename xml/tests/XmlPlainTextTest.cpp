// The reading of plain texts without the parser library against the
// library's reading of the same bytes: the same calls of the handlers, the
// same answer and the same refusal, for texts that are plain and for texts
// that only just are not (which the library reads).

#include "cmake/TestFolders.h"
#include "xml/XmlPlainText.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/PlainTextExercise.h"
#include "xml/tqXMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
const std::wstring PlainDeclaration = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>";

struct PlainCase
{
    const char* what;
    // After the declaration, unless whole.
    std::wstring text;
    bool plain;
    bool whole = false;
};

std::wstring Repeated(const std::wstring& piece, int count)
{
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::wstring Nested(int depth)
{
    return Repeated(L"<a>", depth) + Repeated(L"</a>", depth);
}

std::wstring ManyAttributes(int count)
{
    std::wstring text = L"<a";
    for (int i = 0; i < count; ++i)
        text += L" x" + std::to_wstring(i) + L"=\"" + std::to_wstring(i) + L"\"";
    return text + L"/>";
}

class PlainTexts : public ::testing::TestWithParam<PlainCase>
{
};

TEST_P(PlainTexts, ReadAsTheParserLibraryReadsThem)
{
    const PlainCase& c = GetParam();
    const std::wstring text = c.whole ? c.text : PlainDeclaration + c.text;
    for (const bool mark : {false, true})
    {
        SCOPED_TRACE(mark ? "with a byte-order mark" : "without a byte-order mark");
        const std::string bytes = PlainTextUnits(text, mark);
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        EXPECT_EQ(IsPlainXmlText(data, bytes.size()), c.plain);
        const PlainTextReading alone = ReadForComparison(bytes, true);
        const PlainTextReading library = ReadForComparison(bytes, false);
        EXPECT_EQ(alone.read, library.read);
        EXPECT_EQ(alone.refusal, library.refusal);
        EXPECT_EQ(alone.log, library.log);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainTexts,
    ::testing::Values(
        PlainCase{"one empty root", L"<a/>", true},
        PlainCase{"root with space before the slash", L"<a />", true},
        PlainCase{"texts around children", L"<a>x<b>y</b>z<c/>w</a>", true},
        PlainCase{"elements without handlers", L"<root><b p=\"1\">x<q>y</q></b><q/></root>", true},
        PlainCase{"white space between elements", L"\n<a>\n  <b/>\n\t<c> </c>\n</a>\n", true},
        PlainCase{"the writer's element", L"<tq app=\"Q\" version=\"1.2.3\">\n  <document name=\"\" id=\"7\">\n"
                                          L"    <point name=\"A\" id=\"1\" index=\"0\" x=\"0.5\" y=\"-1e-07\" "
                                          L"draw_index=\"3\"/>\n  </document>\n</tq>\n",
                  true},
        PlainCase{"references in values and texts",
                  L"<a p=\"&lt;&amp;&gt;&quot;&apos;\" q='&quot;'>&lt;b&gt; &amp; &apos;&quot;</a>", true},
        PlainCase{"quotes of either kind inside values", L"<a p='\"' q=\"'\"/>", true},
        PlainCase{"spaces around the equals sign", L"<a p = \"1\"\tq\n=\n'2' ></a >", true},
        PlainCase{"tabs and line feeds of values", L"<a p=\"x\ty\nz\" q=\"\t\n\"/>", true},
        PlainCase{"empty values", L"<a p=\"\" q=''/>", true},
        PlainCase{"greater-than and brackets in texts", L"<a p=\"]]>\">a > b ] ]] ]>]</a>", true},
        PlainCase{"comments everywhere", L"<!-- before --><a><!---->x<!-- a - b -->y</a><!--after-->\n", true},
        PlainCase{"letters beyond ASCII", L"<a p=\"\u03b1\u00e9\u4e2d\">\u03b2\uFEFF\uFFFD\u00a0</a>", true},
        PlainCase{"surrogate pair in a value", L"<a p=\"x\xD83D\xDE00y\"/>", true},
        PlainCase{"surrogate pair in a comment", L"<a><!--\xD83D\xDE00--></a>", true},
        PlainCase{"names of every unit a name takes", L"<A_b.c-9 _x.y-z=\"1\" Z9=\"2\"></A_b.c-9>", true},
        PlainCase{"many references", L"<a p=\"" + Repeated(L"&amp;", 300) + L"\">" + Repeated(L"&lt;", 300) + L"</a>",
                  true},
        PlainCase{"the most attributes", ManyAttributes(static_cast<int>(MaxPlainAttributes)), true},
        PlainCase{"nesting as deep as taken", Nested(999), true},
        PlainCase{"nesting deeper than taken", Nested(1001), true},
        PlainCase{"same attribute names in other elements", L"<a p=\"1\"><b p=\"2\"/><b p=\"3\" q=\"4\"/></a>", true},
        // Texts the library reads.
        PlainCase{"more attributes", ManyAttributes(static_cast<int>(MaxPlainAttributes) + 1), false},
        PlainCase{"carriage return in a text", L"<a>x\r\ny</a>", false},
        PlainCase{"carriage return in a value", L"<a p=\"x\r\ny\"/>", false},
        PlainCase{"character reference", L"<a>&#65;&#x42;</a>", false},
        PlainCase{"character reference in a value", L"<a p=\"&#10;\"/>", false},
        PlainCase{"unknown entity", L"<a>&nbsp;</a>", false},
        PlainCase{"bare ampersand", L"<a>a & b</a>", false},
        PlainCase{"CDATA section", L"<a>x<![CDATA[<x> & ] ]] ]>]]>y</a>", true},
        PlainCase{"empty CDATA section", L"<a><![CDATA[]]></a>", true},
        PlainCase{"CDATA sections side by side", L"<b><![CDATA[a]]><![CDATA[&amp;]]></b>", true},
        PlainCase{"CDATA section with a declaration inside",
                  L"<a><![CDATA[<?xml version=\"1.0\" encoding=\"UTF-16\"?><math/>]]></a>", true},
        PlainCase{"CDATA section with a carriage return", L"<a><![CDATA[x\r\ny]]></a>", false},
        PlainCase{"CDATA section with a surrogate pair", L"<a><![CDATA[\xD83D\xDE00]]></a>", false},
        PlainCase{"CDATA section never closed", L"<a><![CDATA[x</a>", false},
        PlainCase{"CDATA section outside the root", L"<![CDATA[x]]><a/>", false},
        PlainCase{"CDATA section of a wrong start", L"<a><![CDAT[x]]></a>", false},
        PlainCase{"processing instruction", L"<a><?pi data?></a>", false},
        PlainCase{"processing instruction before the root", L"<?pi data?><a/>", false},
        PlainCase{"document type declaration", L"<!DOCTYPE a><a/>", false},
        PlainCase{"document type with entities",
                  L"<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", false},
        PlainCase{"name with a colon", L"<m:a xmlns:m=\"u\"/>", false},
        PlainCase{"attribute with a colon", L"<a xml:space=\"preserve\"/>", false},
        PlainCase{"name beyond ASCII", L"<\u03b1/>", false},
        PlainCase{"name starting with a digit", L"<9a/>", false},
        PlainCase{"repeated attribute", L"<a p=\"1\" p=\"2\"/>", false},
        PlainCase{"attributes without space between", L"<a p=\"1\"q=\"2\"/>", false},
        PlainCase{"attribute without value", L"<a p/>", false},
        PlainCase{"value without quotes", L"<a p=1/>", false},
        PlainCase{"less-than in a value", L"<a p=\"<\"/>", false},
        PlainCase{"end of text inside a value", L"<a p=\"1", false},
        PlainCase{"ends that do not match", L"<a><b>x</c></a>", false},
        PlainCase{"end without start", L"<a></a></b>", false},
        PlainCase{"root never closed", L"<a><b/>", false},
        PlainCase{"two roots", L"<a/><b/>", false},
        PlainCase{"text after the root", L"<a/>x", false},
        PlainCase{"text before the root", L"x<a/>", false},
        PlainCase{"no root", L"\n<!-- only -->\n", false},
        PlainCase{"double dash in a comment", L"<a><!-- a -- b --></a>", false},
        PlainCase{"comment ending in a dash", L"<a><!-- a ---></a>", false},
        PlainCase{"comment never closed", L"<a><!-- a </a>", false},
        PlainCase{"end of CDATA in a text", L"<a>x]]>y</a>", false},
        PlainCase{"lone surrogate in a value", L"<a p=\"\xD83D\"/>", false},
        PlainCase{"lone low surrogate in a text", L"<a>\xDE00</a>", false},
        PlainCase{"surrogate pair in a text", L"<a>\xD83D\xDE00</a>", false},
        PlainCase{"null unit", std::wstring(L"<a>x") + L'\0' + L"</a>", false},
        PlainCase{"control character", L"<a>\x01</a>", false},
        PlainCase{"unit that is no character", L"<a p=\"\xFFFE\"/>", false},
        PlainCase{"next line unit", L"<a>\x85</a>", false},
        PlainCase{"line separator", L"<a p=\"\x2028\"/>", false},
        PlainCase{"space inside the end tag's name", L"<a></ a>", false},
        PlainCase{"no declaration", L"<a/>", false, true},
        PlainCase{"declaration of another encoding", L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", false, true},
        PlainCase{"declaration of XML 1.1", L"<?xml version=\"1.1\" encoding=\"UTF-16\"?><a/>", false, true},
        PlainCase{"standalone declaration",
                  L"<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?><a/>", false, true},
        PlainCase{"space before the declaration", L" <?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>", false, true},
        PlainCase{"declaration alone", L"", false}));

TEST(PlainTextBytes, OthersThanUnitsAreLeftToTheLibrary)
{
    // Half a unit at the end, the units high byte first, and the UTF-8
    // bytes of a plain text.
    std::string odd = PlainTextUnits(PlainDeclaration + L"<a/>", false) + "x";
    std::string high = PlainTextUnits(PlainDeclaration + L"<a/>", false);
    for (size_t i = 0; i + 1 < high.size(); i += 2)
        std::swap(high[i], high[i + 1]);
    const std::string narrow = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>";
    for (const std::string& bytes : {odd, high, narrow})
    {
        EXPECT_FALSE(IsPlainXmlText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        const PlainTextReading alone = ReadForComparison(bytes, true);
        const PlainTextReading library = ReadForComparison(bytes, false);
        EXPECT_EQ(alone.read, library.read);
        EXPECT_EQ(alone.log, library.log);
    }
    EXPECT_FALSE(IsPlainXmlText(nullptr, 0));
}

// A text of as many pieces as the reading keeps is plain, one of more is
// the library's; both read as the library reads them.
TEST(PlainTextBytes, TextsPastTheKeptPiecesAreLeftToTheLibrary)
{
    for (const size_t pieces : {MaxPlainTokens, MaxPlainTokens + 1})
    {
        // The root's start and end, and empty elements without handlers.
        const std::wstring text = PlainDeclaration + L"<a>" + Repeated(L"<z/>", static_cast<int>(pieces - 2)) + L"</a>";
        const std::string bytes = PlainTextUnits(text, false);
        EXPECT_EQ(IsPlainXmlText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                  pieces == MaxPlainTokens);
        const PlainTextReading alone = ReadForComparison(bytes, true);
        const PlainTextReading library = ReadForComparison(bytes, false);
        EXPECT_TRUE(library.read);
        EXPECT_EQ(alone.read, library.read);
        EXPECT_EQ(alone.log, library.log);
    }
}
} // namespace

namespace
{
// The plain-text fuzz target's seeds and every input that once made it fail.
TEST(PlainTextFuzzReplay, SeedsAndRegressionsReadAsTheLibraryReadsThem)
{
    std::vector<std::filesystem::path> inputs = FuzzFilesIn("corpus-xml-plain-text");
    EXPECT_FALSE(inputs.empty());
    if (std::filesystem::exists(std::string(TestFolders::Fuzz) + "/regressions/xml-plain-text"))
        for (const std::filesystem::path& regression : FuzzFilesIn("regressions/xml-plain-text"))
            inputs.push_back(regression);
    for (const std::filesystem::path& input : inputs)
    {
        SCOPED_TRACE(input.filename().string());
        const std::string bytes = FuzzFileBytes(input);
        // Aborts when the readings differ.
        ExercisePlainTextReading(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}
} // namespace
