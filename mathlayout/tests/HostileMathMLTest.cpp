#include "xml/tests/HostileXmlDocuments.h"
#include "mathlayout/MathMLTextEntry.h"
#include "mathlayout/tests/DocumentTextSupport.h"

#include <gtest/gtest.h>

#include <string>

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

TEST_P(HostileMathML, ContentReaderRefusesIt)
{
    const hostile_xml::HostileDocument document = Document();
    SymExpression value;
    EXPECT_FALSE(MathMLToSymExpression(value, document.text, false)) << document.what;
    EXPECT_TRUE(value.IsEmpty());
}

TEST_P(HostileMathML, ContentReaderRefusesItFromACDataSection)
{
    const hostile_xml::HostileDocument document = Document();
    const std::wstring text = ThroughCDataSection(document.text);
    EXPECT_NE(text.find(document.text), std::wstring::npos) << document.what;
    SymExpression value;
    EXPECT_FALSE(MathMLToSymExpression(value, text, false)) << document.what;
    EXPECT_EQ(value.Print(15).find(hostile_xml::Marker), std::wstring::npos);
}

TEST_P(HostileMathML, PresentationReaderRefusesIt)
{
    const hostile_xml::HostileDocument document = Document();
    RefCountPtr layout;
    EXPECT_FALSE(MathMLToMUIObject(layout, document.text)) << document.what;
    EXPECT_FALSE(layout);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileMathML,
                         ::testing::ValuesIn(hostile_xml::HostileTexts(::testing::TempDir())),
                         [](const ::testing::TestParamInfo<size_t>& info)
                         { return hostile_xml::TestName(hostile_xml::HostileDocuments(::testing::TempDir()).at(info.param)); });
} // namespace
