#include "fileformat/xml/tests/HostileXmlDocuments.h"
#include "fileformat/xml/tqXMLParser.h"
#include "fileformat/xml/wxUnicodeOutputStream.h"
#include "fileformat/xml/wxXmlOutputStream.h"
#include "mathlayout/MathMLTextEntry.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace
{
class HostileMathML : public ::testing::TestWithParam<size_t>
{
protected:
    hostile_xml::HostileDocument Document() const
    {
        return hostile_xml::HostileDocuments(::testing::TempDir()).at(GetParam());
    }
};

// The text of the "value" element of a document whose only content is the
// text in a CDATA section, as the document reader gets it.
class ValueText : public tqXMLHandler
{
public:
    std::wstring text;
    void EndElement(const std::wstring&, std::wstring gathered) override { text = gathered; }
};

std::wstring ThroughCData(const std::wstring& text)
{
    wxMemoryOutputStream bytes;
    wxUnicodeOutputStream stream(bytes, true);
    wxXmlOutputStream xml(stream, L"1.0", L"UTF-16");
    xml.StartElement(L"value");
    xml.WriteCData(text);
    xml.EndElement();
    std::vector<char> data(bytes.GetSize());
    bytes.CopyTo(data.data(), data.size());
    tqXMLParser parser;
    auto handler = std::make_shared<ValueText>();
    parser.RegisterHandler(L"value", handler);
    EXPECT_TRUE(parser.ParseMemory(data.data(), data.size()));
    return handler->text;
}

TEST_P(HostileMathML, ContentReaderRefusesIt)
{
    const hostile_xml::HostileDocument document = Document();
    if (document.bytesOnly)
        GTEST_SKIP() << "only the bytes are hostile";
    SymExpression value;
    EXPECT_FALSE(MathMLToSymExpression(value, document.text, false)) << document.what;
    EXPECT_TRUE(value.IsEmpty());
}

TEST_P(HostileMathML, ContentReaderRefusesItFromACDataSection)
{
    const hostile_xml::HostileDocument document = Document();
    if (document.bytesOnly)
        GTEST_SKIP() << "only the bytes are hostile";
    const std::wstring text = ThroughCData(document.text);
    EXPECT_NE(text.find(document.text), std::wstring::npos) << document.what;
    SymExpression value;
    EXPECT_FALSE(MathMLToSymExpression(value, text, false)) << document.what;
    EXPECT_EQ(value.Print(15).find(hostile_xml::Marker), std::wstring::npos);
}

TEST_P(HostileMathML, PresentationReaderRefusesIt)
{
    const hostile_xml::HostileDocument document = Document();
    if (document.bytesOnly)
        GTEST_SKIP() << "only the bytes are hostile";
    RefCountPtr layout;
    EXPECT_FALSE(MathMLToMUIObject(layout, document.text)) << document.what;
    EXPECT_FALSE(layout);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileMathML,
                         ::testing::Range(size_t{0}, hostile_xml::HostileDocuments(::testing::TempDir()).size()),
                         [](const auto& info)
                         { return hostile_xml::TestName(hostile_xml::HostileDocuments(::testing::TempDir()).at(info.param)); });
} // namespace
