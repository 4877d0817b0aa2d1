#include "xml/tests/HostileXmlDocuments.h"
#include "xml/tqXMLDOM.h"
#include "xml/tqXMLParser.h"
#include "xml/XmlText.h"

#include <gtest/gtest.h>
#include <xercesc/dom/DOMText.hpp>

#include <cctype>
#include <string>

namespace
{
// Gathers the text of every element.
class TextCollector : public tqXMLHandler
{
public:
    explicit TextCollector(std::wstring& all) : all(all) {}
    void EndElement(const std::wstring&, std::wstring text) override { all += text; }

private:
    std::wstring& all;
};

// Gathers every node's value.
class ValueCollector : public tqXMLDOM::DOMVisitor
{
public:
    std::wstring all;
    void StartText(xercesc::DOMText* text) override { all += WideFromXmlText(text->getData()); }
};

class HostileInput : public ::testing::TestWithParam<size_t>
{
protected:
    hostile_xml::HostileDocument Document() const
    {
        return hostile_xml::HostileDocuments(::testing::TempDir()).at(GetParam());
    }
};

TEST_P(HostileInput, EventReaderRefusesIt)
{
    const hostile_xml::HostileDocument document = Document();
    std::wstring all;
    tqXMLParser parser;
    for (const wchar_t* name : {L"math", L"mi", L"ci", L"mrow"})
        parser.RegisterHandler(name, std::make_shared<TextCollector>(all));
    const std::string bytes = hostile_xml::BytesOf(document);
    EXPECT_FALSE(parser.ParseMemory(bytes.data(), bytes.size())) << document.what;
    EXPECT_EQ(all.find(hostile_xml::Marker), std::wstring::npos) << document.what;
}

// The library's parsers are kept from one parse to the next: a refused
// document must leave nothing behind that changes how the next reader
// reads a sound one.
TEST_P(HostileInput, LeavesTheNextReaderUntouched)
{
    const hostile_xml::HostileDocument document = Document();
    {
        std::wstring ignored;
        tqXMLParser refusing;
        refusing.RegisterHandler(L"mi", std::make_shared<TextCollector>(ignored));
        const std::string bytes = hostile_xml::BytesOf(document);
        ASSERT_FALSE(refusing.ParseMemory(bytes.data(), bytes.size())) << document.what;
    }
    std::wstring all;
    tqXMLParser parser;
    parser.RegisterHandler(L"mi", std::make_shared<TextCollector>(all));
    const std::string sound = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<math><mi>a&amp;b</mi><mi>c</mi></math>";
    EXPECT_TRUE(parser.ParseMemory(sound.data(), sound.size())) << document.what;
    EXPECT_TRUE(parser.Refusal().empty()) << document.what;
    EXPECT_EQ(all, L"a&bc") << document.what;
}

class HostileText : public HostileInput
{
};

TEST_P(HostileText, TreeReaderRefusesIt)
{
    const hostile_xml::HostileDocument document = Document();
    tqXMLDOM dom;
    ValueCollector collector;
    const bool read = dom.Parse(document.text) && dom.Accept(collector);
    EXPECT_FALSE(read) << document.what;
    EXPECT_EQ(collector.all.find(hostile_xml::Marker), std::wstring::npos) << document.what;
}

std::string CaseName(const ::testing::TestParamInfo<size_t>& info)
{
    return hostile_xml::TestName(hostile_xml::HostileDocuments(::testing::TempDir()).at(info.param));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileInput, ::testing::ValuesIn(hostile_xml::AllDocuments(::testing::TempDir())),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Cases, HostileText, ::testing::ValuesIn(hostile_xml::HostileTexts(::testing::TempDir())),
                         CaseName);
} // namespace
