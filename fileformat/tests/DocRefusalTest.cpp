// Document texts the reader refuses as a whole: each is refused when opened,
// leaving the new document empty with the reason kept, and when pasted,
// leaving the receiving document as it was, while its twin at the limit
// reads.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqLabel.h"
#include "document/items/tqTableBox.h"
#include "document/items/tqText.h"
#include "document/items/tqVisualOutputData.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tqDocXmlParser.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct RefusalCase
{
    const char* what;
    // A document that reads, and one just like it that is refused.
    std::wstring accepted;
    std::wstring refused;
};

std::wstring PointNamed(const std::wstring& name)
{
    return L"<point name=\"" + name + L"\" id=\"1\" index=\"0\" x=\"1\" y=\"2\"/>";
}

// A document text with a document type declaration in front of its root.
std::wstring WithDoctype(const std::wstring& doctype, const std::wstring& elements)
{
    return L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + doctype + L"<tq><document>" + elements +
           L"</document></tq>";
}

// A point, so that a paste shows, and then so many label elements, the
// cheapest item elements there are.
std::wstring PointAndLabels(size_t items)
{
    std::wstring elements = PointNamed(L"A");
    for (size_t i = 1; i < items; ++i)
        elements += L"<label x=\"0\" y=\"0\"/>";
    return DocumentText(elements);
}

// A text box whose HTML nests its tags so deep, the "html" tag included.
std::wstring TextNesting(int depth)
{
    std::wstring html = L"<html>";
    for (int i = 1; i < depth; ++i)
        html += L"<b>";
    html += L"x";
    for (int i = 1; i < depth; ++i)
        html += L"</b>";
    html += L"</html>";
    return DocumentText(PointNamed(L"A") + L"<text x=\"0\" y=\"0\" width=\"5\" height=\"5\"><![CDATA[" + html +
                        L"]]></text>");
}

std::vector<RefusalCase> RefusalCases()
{
    const std::wstring longest(tqDocXmlParser::MaxNameLength, L'n');
    return {
        {"internal_subset_entity", DocumentText(PointNamed(L"hello")),
         WithDoctype(L"<!DOCTYPE tq [<!ENTITY x \"hello\">]>", PointNamed(L"&x;"))},
        {"external_DTD", DocumentText(PointNamed(L"A")),
         WithDoctype(L"<!DOCTYPE tq SYSTEM \"file:///tmp/quorrin-absent.dtd\">", PointNamed(L"A"))},
        {"bare_document_type", DocumentText(PointNamed(L"A")), WithDoctype(L"<!DOCTYPE tq>", PointNamed(L"A"))},
        {"name_length", DocumentText(PointNamed(longest)), DocumentText(PointNamed(longest + L"n"))},
        {"items", PointAndLabels(tqDocXmlParser::MaxItems), PointAndLabels(tqDocXmlParser::MaxItems + 1)},
        {"rich_text_nesting", TextNesting(tqText::MaxTextNesting), TextNesting(tqText::MaxTextNesting + 1)},
    };
}

class RefusedDocument : public ::testing::TestWithParam<RefusalCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

TEST_P(RefusedDocument, OpeningLeavesTheNewDocumentEmptyWithTheReason)
{
    TestDocument sound;
    EXPECT_TRUE(ReadDocumentText(*sound, GetParam().accepted));
    EXPECT_GT(sound->GetItemSet()->Size(), 0u);
    EXPECT_TRUE(sound->GetReadRefusal().empty());

    TestDocument refused;
    EXPECT_FALSE(ReadDocumentText(*refused, GetParam().refused));
    EXPECT_EQ(refused->GetItemSet()->Size(), 0u);
    EXPECT_FALSE(refused->GetReadRefusal().empty());
}

TEST_P(RefusedDocument, PastingLeavesTheReceivingDocumentAsItWas)
{
    TestDocument document;
    document->AddPoint(s_point(ZRReal(3), ZRReal(4)), ZRReal(0));
    const std::wstring before = WrittenDocument(*document);

    const std::vector<unsigned char> refused = Utf16Bytes(GetParam().refused);
    EXPECT_FALSE(tqDocIO::ReadFragment(*document, refused.data(), refused.size(), true));
    EXPECT_EQ(WrittenDocument(*document), before);
    EXPECT_FALSE(document->GetReadRefusal().empty());

    const std::vector<unsigned char> accepted = Utf16Bytes(GetParam().accepted);
    EXPECT_TRUE(tqDocIO::ReadFragment(*document, accepted.data(), accepted.size(), true));
    EXPECT_NE(WrittenDocument(*document), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedDocument, ::testing::ValuesIn(RefusalCases()),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.what; });

TEST(RefusedDocumentFile, TheFailureBoxGivesTheReason)
{
    InstallDocumentStorage();
    TempFolder folder;
    const std::wstring path = folder.File(L"doctype.xml");
    const std::vector<unsigned char> bytes = Utf16Bytes(L"\xFEFF" + RefusalCases()[0].refused);
    std::ofstream(std::filesystem::path(path), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::vector<wxString> shown;
    tqDoc::ShowOpenFailure = [&](const wxString& text, const wxString&) { shown.push_back(text); };
    TestDocument document;
    EXPECT_FALSE(document->OnOpenDocument(path));
    tqDoc::ShowOpenFailure = nullptr;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Sorry, could not open this file.\nThe text carries a document type declaration.");
    EXPECT_EQ(document->GetItemSet()->Size(), 0u);
}
} // namespace

namespace
{
// A text far past the item cap is refused before a single item is made: the
// next item made has the next serial after one made just before the reading.
TEST(RefusedDocumentText, FarPastTheItemCapNothingIsBuilt)
{
    InstallDocumentStorage();
    std::wstring elements;
    for (size_t i = 0; i <= tqDocXmlParser::MaxItems + 1000; ++i)
        elements += L"<label x=\"0\" y=\"0\"/>";
    const std::wstring text = DocumentText(elements);
    TestDocument document;
    const uint64_t before = std::make_shared<tqLabel>()->GetCreationSerial();
    EXPECT_FALSE(ReadDocumentText(*document, text));
    EXPECT_EQ(std::make_shared<tqLabel>()->GetCreationSerial(), before + 1);
    EXPECT_EQ(document->GetReadRefusal(),
              wxString("The text holds more than " + std::to_string(tqDocXmlParser::MaxItems) + " items."));
}
} // namespace

namespace
{
// A table's row count is not a reason to refuse a text: it is clamped, so a
// crafted count cannot make the grid build millions of rows and a start
// above the end stays as written.
struct TableRowsCase
{
    const char* what;
    int32_t written;
    int32_t read;
};

class TableRowsFromText : public ::testing::TestWithParam<TableRowsCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

TEST_P(TableRowsFromText, AreClampedIntoTheTableLimits)
{
    TestDocument document;
    const std::wstring text =
        DocumentText(PointNamed(L"A") + L"<table id=\"3\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" var=\"t\" " +
                     L"min=\"5\" max=\"-5\" rows=\"" + std::to_wstring(GetParam().written) +
                     L"\"/><variables><variable name=\"t\" value=\"1\" min=\"0\" max=\"2\"/></variables>");
    ASSERT_TRUE(ReadDocumentText(*document, text));
    EXPECT_TRUE(document->GetReadRefusal().empty());
    const auto tables = AllItemsOf<tqTableBox>(*document);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->GetTableData()->GetRows(), GetParam().read);
    EXPECT_EQ(tables[0]->GetTableData()->GetMinimum(), 5.0) << "a start above the end stays";
    EXPECT_EQ(tables[0]->GetTableData()->GetMaximum(), -5.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableRowsFromText,
                         ::testing::Values(TableRowsCase{"ordinary", 7, 7},
                                           TableRowsCase{"most", tqTableData::MaxRows, tqTableData::MaxRows},
                                           TableRowsCase{"one_more", tqTableData::MaxRows + 1, tqTableData::MaxRows},
                                           TableRowsCase{"billions", 2000000000, tqTableData::MaxRows},
                                           TableRowsCase{"negative", -4, 0}),
                         [](const ::testing::TestParamInfo<TableRowsCase>& info) { return info.param.what; });
} // namespace
