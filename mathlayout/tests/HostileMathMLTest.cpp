#include "fileformat/xml/tests/HostileXmlDocuments.h"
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
    const std::wstring text = ThroughCDataSection(document.text);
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
