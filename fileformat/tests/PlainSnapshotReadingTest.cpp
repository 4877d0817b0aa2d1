// An undo snapshot, and the same text opened as a file, read by the XML
// reader's own walk over plain texts rebuild the figure that the parser
// library's reading of the bytes rebuilds: the same text written after it,
// the same point names and the same exact values, for every edited figure
// and for a figure with names and a title beyond ASCII.

#include "fileformat/tests/EditedFigures.h"

#include "document/undo/tqDocXmlCommand.h"
#include "xml/XmlPlainText.h"
#include "xml/tqXMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Rebuilt
{
    bool read = false;
    std::wstring text;
    std::vector<std::wstring> names;
    std::vector<std::wstring> measures;
};

// The snapshot restored into the emptied document, or the bytes opened into
// a fresh one, with the reader's own walk on or off.
Rebuilt Restored(tqDoc& document, tqDocXmlCommand& snapshot, bool alone, bool opened)
{
    const bool before = tqXMLParser::PlainTextsReadAlone();
    tqXMLParser::PlainTextsReadAlone() = alone;
    Rebuilt rebuilt;
    if (opened)
    {
        TestDocument fresh;
        const std::vector<uint8_t> bytes(snapshot.RawData(), snapshot.RawData() + snapshot.RawSize());
        rebuilt.read = tqDocIO::ReadDocumentBytes(*fresh, bytes, false);
        rebuilt.text = SettledText(*fresh);
        rebuilt.names = PointNames(*fresh);
        rebuilt.measures = MeasureValues(*fresh);
    }
    else
    {
        document.ClearContents();
        rebuilt.read = tqDocIO::RestoreSnapshot(document, snapshot);
        rebuilt.text = SettledText(document);
        rebuilt.names = PointNames(document);
        rebuilt.measures = MeasureValues(document);
    }
    tqXMLParser::PlainTextsReadAlone() = before;
    return rebuilt;
}

// With plain, the snapshot is known to be a plain text (a text box's rich
// text, held in a CDATA section, is not).
void ExpectSameRebuilding(tqDoc& document, bool plain)
{
    tqDocXmlCommand snapshot(&document, "state");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(document, snapshot));
    ASSERT_NE(snapshot.RawData(), nullptr);
    if (plain)
    {
        EXPECT_TRUE(IsPlainXmlText(snapshot.RawData(), snapshot.RawSize()));
    }
    for (const bool opened : {false, true})
    {
        SCOPED_TRACE(opened ? "opened as a file" : "restored as a snapshot");
        const Rebuilt library = Restored(document, snapshot, false, opened);
        const Rebuilt alone = Restored(document, snapshot, true, opened);
        EXPECT_TRUE(library.read);
        EXPECT_EQ(alone.read, library.read);
        EXPECT_EQ(FirstDifference(library.text, alone.text), L"");
        EXPECT_EQ(alone.names, library.names);
        EXPECT_EQ(alone.measures, library.measures);
    }
}

class PlainSnapshotReading : public ::testing::TestWithParam<FigureCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

TEST_P(PlainSnapshotReading, RebuildsWhatTheLibrarysReadingRebuilds)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    ExpectSameRebuilding(*document, std::string(GetParam().name) != "TextBox");
}

INSTANTIATE_TEST_SUITE_P(Figures, PlainSnapshotReading, ::testing::ValuesIn(EditedFigures()),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return info.param.name; });

TEST(PlainSnapshotReadingOfNames, RebuildsNamesAndTitlesBeyondAsciiAsTheLibraryDoes)
{
    InstallDocumentStorage();
    TestDocument document;
    Steps step(*document);
    const std::vector<tqItemPtr> corners = Triangle(step, 0, 0);
    step([&] { step.document.RenameObject(corners[0]->GetEngineObject(), L"\u03b1\u2032", false); });
    step([&] { step.document.RenameObject(corners[1]->GetEngineObject(), L"P&<\"'>", false); });
    step([&] { step.document.SetTitle(wxString(L"Tri\u00e1ngulo \u4e09\u89d2 & <x>")); });
    ExpectSameRebuilding(*document, true);
}
} // namespace
