#include "xml/tqXMLParser.h"
#include "xml/wxUnicodeOutputStream.h"
#include "xml/wxXmlOutputStream.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// The text of UTF-16LE bytes, one wide character per unit.
std::wstring UnitsOf(const wxMemoryOutputStream& bytes)
{
    std::vector<unsigned char> data(bytes.GetSize());
    bytes.CopyTo(data.data(), data.size());
    std::wstring text;
    for (size_t i = 0; i + 1 < data.size(); i += 2)
        text += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    return text;
}

const std::wstring Prolog = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";

struct WriterCase
{
    const char* what;
    std::function<void(wxXmlOutputStream&)> write;
    std::wstring written; // after the prolog
};

class XmlWriter : public ::testing::TestWithParam<WriterCase>
{
};

TEST_P(XmlWriter, WritesTheLayout)
{
    wxMemoryOutputStream bytes;
    wxUnicodeOutputStream text(bytes, false);
    wxXmlOutputStream xml(text, L"1.0", L"UTF-16");
    GetParam().write(xml);
    EXPECT_EQ(UnitsOf(bytes), Prolog + GetParam().written);
    EXPECT_TRUE(xml.IsOk());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlWriter,
    ::testing::Values(
        WriterCase{"empty element", [](wxXmlOutputStream& x)
                   {
                       x.StartElement(L"a");
                       x.WriteAttribute(L"k", L"v");
                       x.EndElement();
                   },
                   L"<a k=\"v\"/>\n"},
        WriterCase{"five entities, ampersand first", [](wxXmlOutputStream& x)
                   {
                       x.StartElement(L"a");
                       x.WriteAttribute(L"k", L"&<>\"' &lt;");
                       x.EndElement();
                   },
                   L"<a k=\"&amp;&lt;&gt;&quot;&apos; &amp;lt;\"/>\n"},
        WriterCase{"null attribute value", [](wxXmlOutputStream& x)
                   {
                       x.StartElement(L"a");
                       x.WriteAttribute(L"k", static_cast<const wchar_t*>(nullptr));
                       x.EndElement();
                   },
                   L"<a k=\"\"/>\n"},
        WriterCase{"numbers", [](wxXmlOutputStream& x)
                   {
                       x.StartElement(L"a");
                       x.WriteDoubleAttribute(L"h", 0.5);
                       x.WriteDoubleAttribute(L"m", -2);
                       x.WriteLongAttribute(L"l", -2147483647 - 1);
                       x.WriteUnsignedAttribute(L"u", 4294967295u);
                       x.EndElement();
                   },
                   L"<a h=\"0.5\" m=\"-2\" l=\"-2147483648\" u=\"4294967295\"/>\n"},
        WriterCase{"attribute after content is dropped", [](wxXmlOutputStream& x)
                   {
                       x.StartElement(L"a");
                       x.WriteComment(L"c");
                       x.WriteAttribute(L"k", L"v");
                       x.WriteLongAttribute(L"l", 1);
                       x.WriteDoubleAttribute(L"d", 1);
                       x.EndElement();
                   },
                   L"<a>\n\t<!--c-->\n</a>\n"},
        WriterCase{"layout of a small document", [](wxXmlOutputStream& x)
                   {
                       x.StartElement(L"root");
                       x.WriteLongAttribute(L"v", 1);
                       x.WriteBanner(L"page settings", L"*", 3);
                       x.StartElement(L"empty");
                       x.WriteAttribute(L"a", L"b");
                       x.EndElement();
                       x.StartElement(L"text");
                       x.WriteText(L"x<y");
                       x.EndElement();
                       x.EndElement();
                   },
                   L"<root v=\"1\">\n"
                   L"\t<!--*********************-->\n"
                   L"\t<!--*** page settings ***-->\n"
                   L"\t<!--*********************-->\n"
                   L"\t<empty a=\"b\"/>\n"
                   L"\t<text>\n"
                   L"\t\tx&lt;y</text>\n"
                   L"</root>\n"},
        WriterCase{"CDATA completes the start tag", [](wxXmlOutputStream& x)
                   {
                       x.StartElement(L"a");
                       x.WriteCData(L"<b>&");
                       x.EndElement();
                   },
                   L"<a>\n\t<![CDATA[<b>&]]>\n</a>\n"},
        WriterCase{"CDATA holding its own end is split", [](wxXmlOutputStream& x)
                   {
                       x.StartElement(L"a");
                       x.WriteCData(L"x]]>y");
                       x.EndElement();
                   },
                   L"<a>\n\t<![CDATA[x]]]]><![CDATA[>y]]>\n</a>\n"},
        WriterCase{"comment with hyphens stays one comment", [](wxXmlOutputStream& x)
                   { x.WriteComment(L"a--b---c-"); },
                   L"<!--a- -b- - -c- -->\n"},
        WriterCase{"line feed and astral character", [](wxXmlOutputStream& x)
                   {
                       x.StartElement(L"a");
                       x.WriteText(L"1\n\U0001D465");
                       x.EndElement();
                   },
                   L"<a>\n\t1\n\xD835\xDC65</a>\n"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(XmlWriterStream, ByteOrderMarkThenPrologInUtf16LittleEndian)
{
    wxMemoryOutputStream bytes;
    wxUnicodeOutputStream text(bytes, true);
    wxXmlOutputStream xml(text, L"1.0", L"UTF-16");
    std::vector<unsigned char> data(bytes.GetSize());
    bytes.CopyTo(data.data(), data.size());
    ASSERT_GE(data.size(), 4u);
    EXPECT_EQ(data[0], 0xFF);
    EXPECT_EQ(data[1], 0xFE);
    EXPECT_EQ(data[2], '<');
    EXPECT_EQ(data[3], 0);
    std::wstring rest;
    for (size_t i = 2; i + 1 < data.size(); i += 2)
        rest += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    EXPECT_EQ(rest, Prolog);
}

TEST(XmlWriterStream, NullVersionAndEncodingWriteEmpty)
{
    wxMemoryOutputStream bytes;
    wxUnicodeOutputStream text(bytes, false);
    wxXmlOutputStream xml(text, nullptr, nullptr);
    EXPECT_EQ(UnitsOf(bytes), L"<?xml version=\"\" encoding=\"\"?>\n");
}

// Switches LC_NUMERIC to a German locale, building it into the test's
// temporary folder when the machine has none installed; false when neither
// works.
bool UseDecimalCommaLocale()
{
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    const std::string folder = ::testing::TempDir() + "locales";
    const std::string build = "mkdir -p '" + folder + "' && localedef -i de_DE -f UTF-8 -c '" + folder +
                              "/de_DE.UTF-8' > /dev/null 2>&1";
    if (std::system(build.c_str()) != 0)
        return false;
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST(XmlWriterStream, DoublesIgnoreADecimalCommaLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!UseDecimalCommaLocale())
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    wxMemoryOutputStream bytes;
    wxUnicodeOutputStream text(bytes, false);
    wxXmlOutputStream xml(text, L"1.0", L"UTF-16");
    xml.StartElement(L"a");
    xml.WriteDoubleAttribute(L"h", 0.5);
    xml.WriteDoubleAttribute(L"m", -2);
    xml.EndElement();
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_STREQ(printed, "0,5");
    EXPECT_EQ(UnitsOf(bytes), Prolog + L"<a h=\"0.5\" m=\"-2\"/>\n");
}

// A real is written so that it reads back to the same double: a value that
// ten decimals cannot hold would otherwise drift a little at every save.
struct DoubleCase
{
    const char* what;
    double value;
    const wchar_t* written;
};

class WrittenDoubleReadsBack : public ::testing::TestWithParam<DoubleCase>
{
};

TEST_P(WrittenDoubleReadsBack, BitForBitInItsShortestText)
{
    wxMemoryOutputStream bytes;
    wxUnicodeOutputStream text(bytes, false);
    wxXmlOutputStream xml(text, L"1.0", L"UTF-16");
    xml.StartElement(L"a");
    xml.WriteDoubleAttribute(L"v", GetParam().value);
    xml.EndElement();
    const std::wstring element = UnitsOf(bytes).substr(Prolog.size());
    ASSERT_EQ(element, L"<a v=\"" + std::wstring(GetParam().written) + L"\"/>\n");
    const std::string narrow(GetParam().written, GetParam().written + std::wcslen(GetParam().written));
    double read = 0;
    const std::from_chars_result end = std::from_chars(narrow.data(), narrow.data() + narrow.size(), read);
    ASSERT_EQ(end.ptr, narrow.data() + narrow.size());
    if (std::isnan(GetParam().value))
        EXPECT_TRUE(std::isnan(read));
    else
        EXPECT_EQ(std::memcmp(&read, &GetParam().value, sizeof read), 0) << narrow;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenDoubleReadsBack,
    ::testing::Values(DoubleCase{"more digits than ten decimals", 1.58113883008419, L"1.58113883008419"},
                      DoubleCase{"a third", 1.0 / 3.0, L"0.3333333333333333"},
                      DoubleCase{"a tenth", 0.1, L"0.1"},
                      DoubleCase{"whole", -2, L"-2"},
                      DoubleCase{"negative zero", -0.0, L"-0"},
                      DoubleCase{"below ten decimals", 1.25e-12, L"1.25e-12"},
                      DoubleCase{"smallest", std::numeric_limits<double>::denorm_min(), L"5e-324"},
                      DoubleCase{"largest", std::numeric_limits<double>::max(), L"1.7976931348623157e+308"},
                      DoubleCase{"infinite", -std::numeric_limits<double>::infinity(), L"-inf"},
                      DoubleCase{"not a number", std::numeric_limits<double>::quiet_NaN(), L"nan"}),
    [](const ::testing::TestParamInfo<DoubleCase>& info)
    {
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(XmlWriterStream, FailedWriteIsVisible)
{
    wxFileOutputStream full(wxString("/dev/full"));
    ASSERT_TRUE(full.IsOk());
    wxUnicodeOutputStream text(full, true);
    wxXmlOutputStream xml(text, L"1.0", L"UTF-16");
    xml.StartElement(L"a");
    xml.EndElement();
    EXPECT_FALSE(xml.IsOk());
}

// What the writer writes, the reader reads back unchanged.
class TextCollector : public tqXMLHandler
{
public:
    std::wstring text;
    void EndElement(const std::wstring&, std::wstring gathered) override { text = gathered; }
};

class WrittenCDataReadsBack : public ::testing::TestWithParam<std::wstring>
{
};

// The text the reader gathers in the element "a" the writer writes into.
std::wstring ReadBackFromA(const std::function<void(wxXmlOutputStream&)>& write)
{
    wxMemoryOutputStream bytes;
    wxUnicodeOutputStream text(bytes, true);
    wxXmlOutputStream xml(text, L"1.0", L"UTF-16");
    xml.StartElement(L"a");
    write(xml);
    xml.EndElement();
    std::vector<unsigned char> data(bytes.GetSize());
    bytes.CopyTo(data.data(), data.size());
    tqXMLParser parser;
    auto collector = std::make_shared<TextCollector>();
    parser.RegisterHandler(L"a", collector);
    EXPECT_TRUE(parser.ParseMemory(data.data(), data.size()));
    return collector->text;
}

TEST_P(WrittenCDataReadsBack, WholeText)
{
    EXPECT_EQ(ReadBackFromA([](wxXmlOutputStream& xml) { xml.WriteCData(GetParam()); }),
              L"\n\t" + GetParam() + L"\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenCDataReadsBack,
                         ::testing::Values(L"", L"]]>", L"a]]>b]]>c", L"]]]]>>", L"<apply>&amp;</apply>",
                                           L"\U0001D465 \u222B"));

// Characters XML 1.0 cannot carry are left out wherever they stand, the
// output reads back, and every character XML can carry is written as it is.
struct UnwritableCase
{
    const char* what;
    std::function<void(wxXmlOutputStream&, const std::wstring&)> write;
};

class CharactersXmlCannotCarry : public ::testing::TestWithParam<UnwritableCase>
{
protected:
    std::vector<unsigned char> Written(const std::wstring& content) const
    {
        wxMemoryOutputStream bytes;
        wxUnicodeOutputStream text(bytes, true);
        wxXmlOutputStream xml(text, L"1.0", L"UTF-16");
        xml.StartElement(L"a");
        GetParam().write(xml, content);
        xml.EndElement();
        std::vector<unsigned char> data(bytes.GetSize());
        bytes.CopyTo(data.data(), data.size());
        return data;
    }
};

TEST_P(CharactersXmlCannotCarry, AreLeftOutAndTheRestIsWrittenAsIs)
{
    // Wide characters hold code points; 0xD835 0xDC65 is a surrogate pair
    // standing together, which XML can carry.
    const std::wstring legal = std::wstring(L"a\tb\nc\rd \uD7FF\uE000\uFFFD\U00010000\U0010FFFF") +
                               L"\xD835\xDC65" + L"\u00e9]]>--]]>--";
    std::wstring mixed;
    mixed += L'\x01';
    mixed += L"a\tb";
    mixed += L'\x08';
    mixed += L"\nc";
    mixed += L'\x0B';
    mixed += L"\rd";
    mixed += L'\x0C';
    mixed += L' ';
    mixed += L'\x0E';
    mixed += L"\uD7FF";
    mixed += L'\x1F';
    mixed += L"\uE000";
    mixed += L'\xD800';
    mixed += L"\uFFFD";
    mixed += L'\xDFFF';
    mixed += L"\U00010000";
    mixed += L'\xFFFE';
    mixed += L"\U0010FFFF";
    mixed += L'\xFFFF';
    mixed += L"\xD835\xDC65";
    mixed += L'\0';
    mixed += L"\u00e9]]>";
    mixed += L'\xDC00';
    mixed += L"--";
    // Left out before a CDATA end or hyphens are looked for, so that what
    // comes together around one is still split or spaced.
    mixed += L"]]";
    mixed += L'\x02';
    mixed += L">-";
    mixed += L'\x03';
    mixed += L"-";
    mixed += L'\xDBFF';

    const std::vector<unsigned char> written = Written(mixed);
    EXPECT_EQ(written, Written(legal));
    tqXMLParser parser;
    EXPECT_TRUE(parser.ParseMemory(written.data(), written.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharactersXmlCannotCarry,
    ::testing::Values(
        UnwritableCase{"attribute", [](wxXmlOutputStream& x, const std::wstring& t) { x.WriteAttribute(L"k", t); }},
        UnwritableCase{"text", [](wxXmlOutputStream& x, const std::wstring& t) { x.WriteText(t); }},
        UnwritableCase{"CDATA", [](wxXmlOutputStream& x, const std::wstring& t) { x.WriteCData(t); }},
        UnwritableCase{"comment", [](wxXmlOutputStream& x, const std::wstring& t) { x.WriteComment(t); }},
        UnwritableCase{"banner", [](wxXmlOutputStream& x, const std::wstring& t) { x.WriteBanner(t, L"*", 2); }},
        UnwritableCase{"element name", [](wxXmlOutputStream& x, const std::wstring& t)
                       {
                           x.StartElement(L"b" + std::wstring(1, L'\x01'));
                           x.WriteText(t);
                           x.EndElement();
                       }}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A text with control characters reads back without them, everything else
// whole.
TEST(XmlWriterStream, TextWithControlCharactersReadsBackWithoutThem)
{
    EXPECT_EQ(ReadBackFromA([](wxXmlOutputStream& xml) { xml.WriteText(L"one\x01two\x0Bthree\tfour"); }),
              L"\n\tonetwothree\tfour");
}

// A document file written with its byte-order mark reads back from the file,
// and a missing file then gives no success.
TEST(XmlWriterStream, WrittenFileReadsBack)
{
    const std::string path = ::testing::TempDir() + "written-document.xml";
    {
        wxFileOutputStream file{wxString(path)};
        ASSERT_TRUE(file.IsOk());
        wxUnicodeOutputStream text(file, true);
        wxXmlOutputStream xml(text, L"1.0", L"UTF-16");
        xml.StartElement(L"a");
        xml.WriteText(L"\u222B & \U0001D465");
        xml.EndElement();
        EXPECT_TRUE(xml.IsOk());
    }
    tqXMLParser parser;
    auto collector = std::make_shared<TextCollector>();
    parser.RegisterHandler(L"a", collector);
    EXPECT_TRUE(parser.ParseFile(std::wstring(path.begin(), path.end())));
    EXPECT_EQ(collector->text, L"\n\t\u222B & \U0001D465");
    EXPECT_FALSE(parser.ParseFile(L"/nonexistent/folder/document.xml"));
}
} // namespace
