// The bytes every writing path gives for a table of figures stay the bytes
// it gave when the expected texts were recorded: the undo snapshot's text,
// the saved file inflated, and the clipboard's fragment. The expected texts
// are kept as UTF-8 files beside this test; the program's version is
// written in them as "@VERSION@". Run the test with
// QUORRIN_RECORD_WRITTEN=1 in the environment to record them again after a
// change of the format that is meant.

#include "cmake/TestFolders.h"
#include "fileformat/tests/EditedFigures.h"

#include "document/items/tqLabel.h"
#include "document/undo/tqDocXmlCommand.h"
#include "platform/ProgramVersion.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include <wx/mstream.h>
#include <wx/strconv.h>
#include <wx/string.h>

namespace
{
// The text as the expected files hold it: UTF-8, the version replaced.
std::string RecordedForm(const std::vector<uint8_t>& bytes)
{
    // The toolkit's conversion joins surrogate pairs and refuses whatever
    // is no UTF-16, which then compares with no recorded text.
    const wxString text(reinterpret_cast<const char*>(bytes.data()), wxMBConvUTF16LE(), bytes.size());
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string recorded(utf8.data(), utf8.length());
    if (recorded.empty() && !bytes.empty())
        return "(not UTF-16)";
    const std::wstring wide = tqDocIO::FormatVersion(ApplicationVersion.major, ApplicationVersion.minor,
                                                     ApplicationVersion.build);
    const std::string version = "version=\"" + std::string(wide.begin(), wide.end()) + "\"";
    const size_t at = recorded.find(version);
    if (at != std::string::npos)
        recorded.replace(at, version.size(), "version=\"@VERSION@\"");
    return recorded;
}

std::string ExpectedPath(const std::string& name)
{
    return std::string(TestFolders::FileFormatWritten) + "/" + name + ".xml";
}

// The first line at which the texts differ, from each.
std::string FirstDifferentLine(const std::string& expected, const std::string& written)
{
    size_t start = 0;
    while (true)
    {
        const size_t endA = expected.find('\n', start);
        const size_t endB = written.find('\n', start);
        const std::string a = expected.substr(start, endA == std::string::npos ? endA : endA - start);
        const std::string b = written.substr(start, endB == std::string::npos ? endB : endB - start);
        if (a != b || endA == std::string::npos || endB == std::string::npos)
            return "expected: " + a + "\nwritten:  " + b;
        start = endA + 1;
    }
}

// Compares the bytes with the recorded text of the name, or records them.
void ExpectRecorded(const std::string& name, const std::vector<uint8_t>& bytes)
{
    SCOPED_TRACE(name);
    const std::string written = RecordedForm(bytes);
    if (std::getenv("QUORRIN_RECORD_WRITTEN") != nullptr)
    {
        std::ofstream(ExpectedPath(name), std::ios::binary) << written;
        return;
    }
    std::ifstream file(ExpectedPath(name), std::ios::binary);
    ASSERT_TRUE(file.is_open()) << "no recorded text " << ExpectedPath(name);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (expected != written)
        ADD_FAILURE() << FirstDifferentLine(expected, written);
}

std::vector<uint8_t> SnapshotBytes(tqDoc& document)
{
    tqDocXmlCommand command(&document, "recorded");
    EXPECT_TRUE(tqDocIO::WriteSnapshot(document, command));
    const uint8_t* data = command.RawData();
    return data == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t>(data, data + command.RawSize());
}

// The saved file's text, inflated: a file starts with its byte-order mark.
std::vector<uint8_t> SavedBytes(tqDoc& document)
{
    wxMemoryOutputStream stream;
    EXPECT_TRUE(tqDocIO::SaveDocument(document, stream, true));
    std::vector<uint8_t> compressed(stream.GetSize());
    stream.CopyTo(compressed.data(), compressed.size());
    std::vector<uint8_t> text;
    EXPECT_TRUE(tqDocIO::Inflate(compressed, text));
    EXPECT_GE(text.size(), 2u);
    if (text.size() >= 2)
    {
        EXPECT_EQ(text[0], 0xFF);
        EXPECT_EQ(text[1], 0xFE);
        text.erase(text.begin(), text.begin() + 2);
    }
    return text;
}

std::vector<uint8_t> FragmentBytes(tqDoc& document)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(tqDocIO::WriteClipboardFragment(document, bytes));
    return bytes;
}

class RecordedFigure : public ::testing::TestWithParam<FigureCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

TEST_P(RecordedFigure, WritesTheRecordedSnapshotFileAndFragment)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    Resolve(*document);
    const std::string name = GetParam().name;
    ExpectRecorded(name + "-snapshot", SnapshotBytes(*document));
    ExpectRecorded(name + "-file", SavedBytes(*document));
    // Every second item selected, the items it needs brought along.
    bool select = true;
    for (const tqItemPtr& item : AllItemsOf<tqItem>(*document))
    {
        item->SetSelected(select);
        select = !select;
    }
    document->SelectionChanged();
    ExpectRecorded(name + "-fragment", FragmentBytes(*document));
}

INSTANTIATE_TEST_SUITE_P(Figures, RecordedFigure, ::testing::ValuesIn(EditedFigures()),
                         [](const auto& info) { return std::string(info.param.name); });

// A chain of labelled points joined by segments, its header and footer
// holding what the writer escapes, leaves out or writes as surrogate pairs.
TEST(RecordedTexts, AChainWithTextsToEscape)
{
    InstallDocumentStorage();
    TestDocument document;
    tqItemWeakPtr previous;
    for (int i = 0; i < 12; ++i)
    {
        const tqItemWeakPtr point =
            document->AddPoint(s_point(ZRReal(0.3 * i * i - 1.0 / 3.0), ZRReal(-2.5e-7 * i)), ZRReal(0));
        if (i % 3 == 0)
        {
            auto label = std::make_shared<tqLabel>();
            label->SetParent(point, 0);
            document->AddItem(label);
        }
        if (!previous.expired())
            document->AddLineSegment(previous, point);
        previous = point;
    }
    document->SetHeaderText(wxString(L"a < b & c > \"d\" 'e' \u00e9\u03b1 \x01\x1f tab\there"));
    std::wstring footer = L"line\nnext ]]> -- ";
    footer += static_cast<wchar_t>(0x1D11E);
    footer += static_cast<wchar_t>(0xFFFE);
    footer += static_cast<wchar_t>(0xD800);
    footer += L" end";
    document->SetFooterText(wxString(footer));
    Resolve(*document);
    ExpectRecorded("Chain-snapshot", SnapshotBytes(*document));
    ExpectRecorded("Chain-file", SavedBytes(*document));
    for (const tqItemPtr& item : AllItemsOf<tqPoint>(*document))
        item->SetSelected(true);
    document->SelectionChanged();
    ExpectRecorded("Chain-fragment", FragmentBytes(*document));
}
} // namespace
