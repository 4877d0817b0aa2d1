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
#include "fileformat/tqDocIOAngleMode.h"
#include "fileformat/tqDocXmlParser.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/wfstream.h>
#include <wx/zstream.h>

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

namespace
{
// The parse of a file for its angle mode checks the reader's caps too, so
// that reading the same text needs no quick pass: its verdict is that of the
// quick pass, which counts the elements directly inside a document among
// the reader's own names (others are looked through) and checks every name.
struct CapsCase
{
    const char* what;
    std::wstring text;
    bool within;
};

std::wstring Labels(size_t count)
{
    std::wstring elements;
    for (size_t i = 0; i < count; ++i)
        elements += L"<label x=\"0\" y=\"0\"/>";
    return elements;
}

std::vector<CapsCase> CapsCases()
{
    const size_t past = tqDocXmlParser::MaxItems + 1001;
    const std::wstring longest(tqDocXmlParser::MaxNameLength, L'n');
    return {
        {"a_figure", DocumentText(PointNamed(L"A") + Labels(3)), true},
        {"the_longest_name", DocumentText(PointNamed(longest)), true},
        {"a_longer_name", DocumentText(PointNamed(longest + L"n")), false},
        {"far_past_the_items", DocumentText(Labels(past)), false},
        {"far_past_inside_an_unknown_element", DocumentText(L"<unknown>" + Labels(past) + L"</unknown>"), false},
        {"as_many_inside_an_item", DocumentText(L"<label x=\"0\" y=\"0\">" + Labels(past) + L"</label>"), true},
    };
}

class CapsOfAFile : public ::testing::TestWithParam<CapsCase>
{
};

TEST_P(CapsOfAFile, TheAngleModeParseGivesTheQuickPassVerdict)
{
    const std::vector<unsigned char> bytes = Utf16Bytes(GetParam().text);
    AngleModeXmlParser parser;
    parser.CheckCaps();
    ASSERT_TRUE(parser.ParseMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(parser.caps.Passed(), GetParam().within);
    // A parse starts its check afresh.
    const std::vector<unsigned char> small = Utf16Bytes(DocumentText(PointNamed(L"A")));
    ASSERT_TRUE(parser.ParseMemory(small.data(), small.size()));
    EXPECT_TRUE(parser.caps.Passed());
}

INSTANTIATE_TEST_SUITE_P(Cases, CapsOfAFile, ::testing::ValuesIn(CapsCases()),
                         [](const ::testing::TestParamInfo<CapsCase>& info) { return info.param.what; });

// A parse with handlers for the reader's names only checks the caps
// without telling its names from others: element by element, it refuses
// what the check that tells them refuses.
class BothCapsChecks : public tqXMLParser
{
public:
    BothCapsChecks()
    {
        const auto handler = std::make_shared<tqXMLHandler>();
        for (const std::wstring& name : tqDocXmlParser::ElementNames())
            RegisterHandler(name, handler);
        RegisterHandler(L"document", handler);
    }

    tqDocXmlParser::CapsCheck telling;
    tqDocXmlParser::CapsCheck reading;
    size_t differences = 0;
    size_t refusals = 0;

protected:
    void CheckElement(const std::wstring& name, const tqXMLAttributeTable& attributes) override
    {
        const std::string told = telling.Open(name, attributes);
        differences += told != reading.OpenReaderElement(name, attributes);
        refusals += !told.empty();
    }
    void ElementEnded(const std::wstring& name) override
    {
        telling.Close(name);
        reading.CloseReaderElement();
    }
};

class CapsOfTheReadersNames : public ::testing::TestWithParam<CapsCase>
{
};

TEST_P(CapsOfTheReadersNames, AreCheckedAsByTheCheckThatTellsNames)
{
    const std::vector<unsigned char> bytes = Utf16Bytes(GetParam().text);
    BothCapsChecks parser;
    ASSERT_TRUE(parser.ParseMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(parser.differences, 0u);
    EXPECT_EQ(parser.reading.Passed(), parser.telling.Passed());
    EXPECT_EQ(parser.telling.Passed(), GetParam().within);
    EXPECT_EQ(parser.refusals != 0, !GetParam().within);
}

INSTANTIATE_TEST_SUITE_P(Cases, CapsOfTheReadersNames, ::testing::ValuesIn(CapsCases()),
                         [](const ::testing::TestParamInfo<CapsCase>& info) { return info.param.what; });

// A compressed file is opened from the text its angle-mode parse inflated:
// one past the caps is refused before anything is built, with the reason,
// and one within them reads as its text does.
struct OpenedFileCase
{
    const char* what;
    std::wstring text;
    const char* shown;
};

void WriteCompressed(const std::wstring& path, const std::wstring& text)
{
    const std::vector<unsigned char> bytes = Utf16Bytes(L"\xFEFF" + text);
    wxFFileOutputStream file(path);
    wxZlibOutputStream zlib(file, wxZ_BEST_SPEED, wxZLIB_ZLIB);
    zlib.Write(bytes.data(), bytes.size());
    zlib.Close();
}

class OpenedCompressedFile : public ::testing::TestWithParam<OpenedFileCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

TEST_P(OpenedCompressedFile, KeepsTheReadersCaps)
{
    TempFolder folder;
    const std::wstring path = folder.File(L"figure.qv");
    WriteCompressed(path, GetParam().text);
    std::vector<wxString> shown;
    tqDoc::ShowOpenFailure = [&](const wxString& text, const wxString&) { shown.push_back(text); };
    TestDocument document;
    const uint64_t before = std::make_shared<tqLabel>()->GetCreationSerial();
    const bool opened = document->OnOpenDocument(path);
    tqDoc::ShowOpenFailure = nullptr;
    if (GetParam().shown == nullptr)
    {
        EXPECT_TRUE(opened);
        EXPECT_TRUE(shown.empty());
        // The same file read with the quick pass of its own.
        TestDocument read;
        ASSERT_TRUE(tqDocIO::ReadDocument(*read, path, true));
        read->SetFilename(document->GetFilename());
        EXPECT_EQ(WrittenDocument(*document), WrittenDocument(*read));
        return;
    }
    EXPECT_FALSE(opened);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], wxString("Sorry, could not open this file.\n") + GetParam().shown);
    EXPECT_EQ(document->GetItemSet()->Size(), 0u);
    EXPECT_EQ(std::make_shared<tqLabel>()->GetCreationSerial(), before + 1);
}

std::vector<OpenedFileCase> OpenedFileCases()
{
    static const std::string items = "The text holds more than " + std::to_string(tqDocXmlParser::MaxItems) + " items.";
    static const std::string name =
        "The text holds a name longer than " + std::to_string(tqDocXmlParser::MaxNameLength) + " characters.";
    const std::wstring longest(tqDocXmlParser::MaxNameLength, L'n');
    return {
        {"a_figure", DocumentText(PointNamed(L"A") + Labels(3)), nullptr},
        {"far_past_the_items", DocumentText(Labels(tqDocXmlParser::MaxItems + 1001)), items.c_str()},
        {"a_longer_name", DocumentText(Labels(3) + PointNamed(longest + L"n")), name.c_str()},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenedCompressedFile, ::testing::ValuesIn(OpenedFileCases()),
                         [](const ::testing::TestParamInfo<OpenedFileCase>& info) { return info.param.what; });
} // namespace
