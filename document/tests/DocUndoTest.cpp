// Edit steps record whole-document snapshots; undo and redo move between
// them, restoring into the document the snapshot came from.

#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "document/tests/GermanCatalogue.h"
#include "document/undo/tqDocUndo.h"
#include "document/undo/tqDocXmlCommandProcessor.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <zlib.h>

namespace
{
class EditSteps : public testing::Test
{
protected:
    size_t Commands() const { return document->GetCommandProcessor()->GetCommands().GetCount(); }
    wxCommandProcessor& History() const { return *document->GetCommandProcessor(); }

    // One committed outermost step that sets the header text.
    void Edit(const wxString& label, const wxString& header)
    {
        tqDocUndo step(document.Get(), label);
        document->SetHeaderText(header);
        step.unchanged = false;
    }

    MarkerStorageScope storage;
    TestDocument document;
};

TEST_F(EditSteps, OnlyTheOuterCloseRecords)
{
    {
        tqDocUndo outer(document.Get(), "Outer");
        {
            tqDocUndo inner(document.Get(), "Inner");
            inner.unchanged = false;
        }
        EXPECT_EQ(Commands(), 1u);
        EXPECT_EQ(document->GetEditStepDepth(), 1);
        outer.unchanged = false;
    }
    EXPECT_EQ(Commands(), 2u);
    EXPECT_EQ(History().GetCurrentCommand()->GetName(), "Outer");
}

TEST_F(EditSteps, AnUncommittedStepRecordsOnlyTheStartingSnapshot)
{
    {
        tqDocUndo first(document.Get(), "First");
    }
    EXPECT_EQ(Commands(), 1u);
    EXPECT_EQ(History().GetCurrentCommand()->GetName(), "First");
    {
        tqDocUndo second(document.Get(), "Second");
    }
    EXPECT_EQ(Commands(), 1u);
    document->ClearUndoHistory();
    EXPECT_EQ(Commands(), 0u);
    {
        tqDocUndo third(document.Get(), "Third");
    }
    EXPECT_EQ(Commands(), 1u);
}

TEST_F(EditSteps, UndoNeedsAStepBeforeTheCurrentOne)
{
    {
        tqDocUndo first(document.Get(), "First");
    }
    EXPECT_FALSE(History().CanUndo());
    EXPECT_FALSE(History().Undo());
}

TEST_F(EditSteps, UndoRestoresTheStartingSnapshotAndOffersRedo)
{
    document->SetHeaderText("start");
    Edit("Set Header", "changed");
    ASSERT_TRUE(History().CanUndo());
    EXPECT_TRUE(History().Undo());
    EXPECT_EQ(document->GetHeaderText(), "start");
    EXPECT_TRUE(History().CanRedo());
    EXPECT_FALSE(History().CanUndo());
    EXPECT_TRUE(History().Redo());
    EXPECT_EQ(document->GetHeaderText(), "changed");
    // The restores themselves record nothing.
    EXPECT_EQ(Commands(), 2u);
}

TEST_F(EditSteps, ANewStepAfterAnUndoRemovesRedo)
{
    Edit("First", "one");
    ASSERT_TRUE(History().Undo());
    Edit("Second", "two");
    EXPECT_FALSE(History().CanRedo());
    EXPECT_EQ(Commands(), 2u);
    EXPECT_EQ(History().GetCurrentCommand()->GetName(), "Second");
}

TEST_F(EditSteps, RestoresRebuildTheItems)
{
    Edit("Empty", "");
    {
        tqDocUndo step(document.Get(), "Add Items");
        document->AddItem(std::make_shared<TestItem>());
        document->AddItem(std::make_shared<TestItem>());
        step.unchanged = false;
    }
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(document->GetItemSet()->Size(), 0u);
    ASSERT_TRUE(History().Redo());
    EXPECT_EQ(document->GetItemSet()->Size(), 2u);
}

TEST_F(EditSteps, ADamagedSnapshotLeavesTheDocumentAsItWas)
{
    document->SetHeaderText("start");
    Edit("Set Header", "changed");
    auto* previous = static_cast<tqDocXmlCommand*>(
        static_cast<tqDocXmlCommandProcessor&>(History()).GetPreviousCommand());
    ASSERT_NE(previous, nullptr);
    for (uint32_t i = 0; i < previous->CompressedSize(); ++i)
        previous->CompressedData()[i] ^= 0x5a;
    document->AddItem(std::make_shared<TestItem>());
    EXPECT_FALSE(History().Undo());
    EXPECT_EQ(document->GetHeaderText(), "changed");
    EXPECT_EQ(document->GetItemSet()->Size(), 1u);
    EXPECT_EQ(History().GetCurrentCommand()->GetName(), "Set Header");
    EXPECT_EQ(storage->restores, 0);
}

TEST_F(EditSteps, AnAbandonedStepRollsBackAndRecordsNothing)
{
    document->SetHeaderText("start");
    Edit("Set Header", "kept");
    {
        tqDocUndo step(document.Get(), "Drag");
        document->SetHeaderText("dragged");
        document->AddItem(std::make_shared<TestItem>());
        step.unchanged = false;
        step.Abandon();
    }
    EXPECT_EQ(document->GetHeaderText(), "kept");
    EXPECT_EQ(document->GetItemSet()->Size(), 0u);
    EXPECT_EQ(Commands(), 2u);
    EXPECT_EQ(History().GetCurrentCommand()->GetName(), "Set Header");
}

TEST_F(EditSteps, AnAbandonedStepWithoutHistoryIsOnlyClosed)
{
    document->ClearUndoHistory();
    storage->failWrites = true;
    {
        tqDocUndo step(document.Get(), "Drag");
        document->SetHeaderText("dragged");
        step.Abandon();
    }
    EXPECT_EQ(document->GetHeaderText(), "dragged");
    EXPECT_EQ(document->GetEditStepDepth(), 0);
    EXPECT_EQ(Commands(), 0u);
}

TEST_F(EditSteps, AnIncompleteSnapshotIsNotStored)
{
    Edit("First", "one");
    storage->failWrites = true;
    Edit("Second", "two");
    EXPECT_EQ(Commands(), 2u);
    EXPECT_EQ(History().GetCurrentCommand()->GetName(), "First");
}

TEST_F(EditSteps, UnmatchedClosesAreIgnored)
{
    document->EndEditStep(false);
    EXPECT_EQ(document->GetEditStepDepth(), 0);
    EXPECT_EQ(Commands(), 0u);
    tqDocUndo withoutDocument(nullptr, "Nothing");
    withoutDocument.Abandon();
}

TEST_F(EditSteps, NoStepCarriesTheRestoreLabel)
{
    Edit("First", "one");
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Redo());
    Edit("Second", "two");
    for (const wxObject* command : History().GetCommands())
        EXPECT_NE(static_cast<const wxCommand*>(command)->GetName(), "dummy");
}

TEST(EditStepsWithoutHistory, StoreNothing)
{
    MarkerStorageScope storage;
    tqDoc* document = new tqDoc();
    {
        tqDocUndo step(document, "Step");
        step.unchanged = false;
    }
    EXPECT_EQ(document->GetCommandProcessor(), nullptr);
    EXPECT_EQ(storage->writes, 2);
    tqDocXmlCommand command(document, "Lost");
    EXPECT_FALSE(document->StoreUndoCommand(&command));
    document->RollbackUndoStep();
    delete document;
}

TEST(SnapshotCommand, WithNothingWrittenDoesNothing)
{
    MarkerStorageScope storage;
    TestDocument document;
    tqDocXmlCommand command(document.Get(), "Empty");
    EXPECT_FALSE(command.Do());
    EXPECT_FALSE(command.Undo());
    EXPECT_EQ(storage->restores, 0);
}

TEST(SnapshotCommand, OutlivingItsDocumentDoesNothing)
{
    MarkerStorageScope storage;
    auto document = std::make_unique<TestDocument>();
    tqDocXmlCommand command(document->Get(), "Orphan");
    ASSERT_TRUE(storage->WriteSnapshot(**document, command));
    document.reset();
    EXPECT_EQ(command.GetDocument(), nullptr);
    EXPECT_FALSE(command.Do());
    EXPECT_EQ(storage->restores, 0);
}

TEST(SnapshotCommand, KeepsOnlyTheCompressedBytes)
{
    tqDocXmlCommand command(nullptr, "Buffers");
    uint8_t* raw = command.AllocateRaw(1000);
    for (int i = 0; i < 1000; ++i)
        raw[i] = static_cast<uint8_t>(i % 7);
    EXPECT_EQ(command.AllocateRaw(0), raw);
    ASSERT_TRUE(command.Compress());
    EXPECT_FALSE(command.HasRawBuffer());
    EXPECT_EQ(command.RawSize(), 1000u);
    EXPECT_LT(command.CompressedSize(), 1000u);
    const uint8_t* restored = command.RawData();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored[999], 999 % 7);
    command.ReleaseRaw();
    EXPECT_FALSE(command.HasRawBuffer());
}

// A text compressed straight from the writer's bytes replaces what the
// command held and inflates back to those bytes; nothing to compress leaves
// the command empty.
TEST(SnapshotCommand, CompressesTextItDoesNotOwn)
{
    tqDocXmlCommand command(nullptr, "Written");
    command.AllocateRaw(16)[0] = 1;
    std::vector<uint8_t> text(3000);
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<uint8_t>(i % 11);
    ASSERT_TRUE(command.CompressFrom(text.data(), static_cast<uint32_t>(text.size())));
    EXPECT_FALSE(command.HasRawBuffer());
    EXPECT_EQ(command.RawSize(), 3000u);
    EXPECT_LT(command.CompressedSize(), 3000u);
    const uint8_t* restored = command.RawData();
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(std::equal(text.begin(), text.end(), restored));

    EXPECT_FALSE(command.CompressFrom(text.data(), 0));
    EXPECT_EQ(command.RawSize(), 0u);
    EXPECT_EQ(command.RawData(), nullptr);
}

struct BoundCase
{
    const char* what;
    uint32_t size;
    uint32_t bound;
};

class CompressionBound : public testing::TestWithParam<BoundCase>
{
};

TEST_P(CompressionBound, SufficesForOneCall)
{
    EXPECT_EQ(tqDocXmlCommand::CompressionBound(GetParam().size), GetParam().bound);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompressionBound,
                         testing::Values(BoundCase{"a large snapshot", 100000, 100043},
                                         BoundCase{"a small snapshot", 10, 23}));

TEST(SnapshotCommand, IncompressibleDataStillFitsTheScratchArea)
{
    tqDocXmlCommand command(nullptr, "Noise");
    uint8_t* raw = command.AllocateRaw(4096);
    uint32_t state = 12345;
    for (int i = 0; i < 4096; ++i)
    {
        state = state * 1103515245u + 12345u;
        raw[i] = static_cast<uint8_t>(state >> 24);
    }
    EXPECT_TRUE(command.Compress());
    EXPECT_GT(command.CompressedSize(), 4096u);
}

// A text of UTF-16 units handed over in pieces comes back unit for unit
// whatever the units and wherever the pieces split them; what the command
// holds inflates with zlib alone to the units packed as UTF-8 writes them.
struct UnitTextCase
{
    const char* what;
    std::vector<uint16_t> units;
    // The bytes of the last unit left out: a text that ends in half a unit.
    bool halfUnitAtTheEnd;
    size_t piece;
    std::string packed;
};

class UnitCompression : public testing::TestWithParam<UnitTextCase>
{
};

// count units 'a', the unit, then count units 'b'.
std::vector<uint16_t> AroundUnit(size_t count, uint16_t unit)
{
    std::vector<uint16_t> units(count, 'a');
    units.push_back(unit);
    units.insert(units.end(), count, 'b');
    return units;
}

// Runs of 1 to 40 letters, each followed by an alpha: the runs end at
// every place of the eight and sixteen units plain text is taken in at once.
// The letters of a run change along it, so that a run taken in at once
// comes back in its order.
std::vector<uint16_t> RunsBetweenAlphas()
{
    std::vector<uint16_t> units;
    for (size_t run = 1; run <= 40; ++run)
    {
        for (size_t letter = 0; letter < run; ++letter)
            units.push_back(static_cast<uint16_t>('a' + letter % 26));
        units.push_back(0x3B1);
    }
    return units;
}

std::string PackedRunsBetweenAlphas()
{
    std::string packed;
    for (size_t run = 1; run <= 40; ++run)
    {
        for (size_t letter = 0; letter < run; ++letter)
            packed += static_cast<char>('a' + letter % 26);
        packed += "\xCE\xB1";
    }
    return packed;
}

std::vector<uint8_t> BytesOf(const UnitTextCase& text)
{
    std::vector<uint8_t> bytes;
    for (const uint16_t unit : text.units)
    {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    if (text.halfUnitAtTheEnd)
        bytes.pop_back();
    return bytes;
}

TEST_P(UnitCompression, GivesTheUnitsBack)
{
    const std::vector<uint8_t> bytes = BytesOf(GetParam());
    tqDocXmlCommand command(nullptr, "Units");
    command.StartUnitCompression();
    for (size_t at = 0; at < bytes.size(); at += GetParam().piece)
        ASSERT_TRUE(command.CompressPiece(bytes.data() + at, std::min(GetParam().piece, bytes.size() - at)));
    ASSERT_TRUE(command.FinishCompression());
    EXPECT_EQ(command.RawSize(), bytes.size());

    std::vector<uint8_t> inflated(3 * bytes.size() + 16);
    uLongf length = static_cast<uLongf>(inflated.size());
    ASSERT_EQ(uncompress(inflated.data(), &length, command.CompressedData(), command.CompressedSize()), Z_OK);
    EXPECT_EQ(std::string(inflated.begin(), inflated.begin() + static_cast<std::ptrdiff_t>(length)),
              GetParam().packed);

    const uint8_t* restored = command.RawData();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(restored, restored + command.RawSize()), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitCompression,
    testing::Values(UnitTextCase{"plain text", {'<', 'a', '/', '>', '\n'}, false, 1000, "<a/>\n"},
                    UnitTextCase{"units of two and three bytes", {0x7F, 0x80, 0x7FF, 0x800, 0xFFFF}, false, 1000,
                                 "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
                    UnitTextCase{"a surrogate pair, each unit alone", {0xD834, 0xDD1E}, false, 1000,
                                 "\xED\xA0\xB4\xED\xB4\x9E"},
                    UnitTextCase{"pieces that split the units", {'x', 0x3B1, 0x20AC, 'y'}, false, 3,
                                 "x\xCE\xB1\xE2\x82\xAC" "y"},
                    UnitTextCase{"one byte a piece", {0x3B1, 'z'}, false, 1, "\xCE\xB1z"},
                    UnitTextCase{"half a unit at the end", {'a', 0xE9}, true, 1000, "a\xC3\xA9"},
                    UnitTextCase{"a long text, one unit of two bytes in it", AroundUnit(70, 0xE9), false, 1000,
                                 std::string(70, 'a') + "\xC3\xA9" + std::string(70, 'b')},
                    UnitTextCase{"a long text, one unit with a high byte only", AroundUnit(45, 0x100), false, 1000,
                                 std::string(45, 'a') + "\xC4\x80" + std::string(45, 'b')},
                    UnitTextCase{"a long text in pieces of odd sizes", AroundUnit(100, 0x4E2D), false, 77,
                                 std::string(100, 'a') + "\xE4\xB8\xAD" + std::string(100, 'b')},
                    UnitTextCase{"a long text ending in half a unit", AroundUnit(64, 0x80), true, 1000,
                                 std::string(64, 'a') + "\xC2\x80" + std::string(63, 'b') + "b"},
                    UnitTextCase{"plain runs of every length between wide units", RunsBetweenAlphas(), false, 1000,
                                 PackedRunsBetweenAlphas()}),
    [](const auto& info)
    {
        std::string name = info.param.what;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST(UnitCompression, ADamagedTextGivesNoUnits)
{
    const std::vector<uint8_t> bytes = {'a', 0, 0xB1, 0x03, 'b', 0};
    tqDocXmlCommand command(nullptr, "Units");
    command.StartUnitCompression();
    ASSERT_TRUE(command.CompressPiece(bytes.data(), bytes.size()));
    ASSERT_TRUE(command.FinishCompression());
    for (uint32_t i = 0; i < command.CompressedSize(); ++i)
        command.CompressedData()[i] ^= 0x5a;
    EXPECT_EQ(command.RawData(), nullptr);
    EXPECT_FALSE(command.HasRawBuffer());
}

TEST(SnapshotHistory, PreviousCommandNeedsACurrentOneThatIsNotFirst)
{
    tqDocXmlCommandProcessor history;
    EXPECT_EQ(history.GetPreviousCommand(), nullptr);
    auto* first = new tqDocXmlCommand(nullptr, "First");
    history.Store(first);
    EXPECT_EQ(history.GetPreviousCommand(), nullptr);
    history.Store(new tqDocXmlCommand(nullptr, "Second"));
    EXPECT_EQ(history.GetPreviousCommand(), first);
    EXPECT_EQ(history.GetMaxCommands(), -1);
}

// The modified flag after one outermost step that changes the document:
// a step rolled back leaves it as the step found it; a step that could not
// be rolled back leaves its change, and the flag says so.
struct ModifiedFlagCase
{
    const char* name;
    bool modifiedBefore;
    bool abandoned;
    bool snapshotsWritten;
    bool modifiedAfter;
};

class EditStepModifiedFlag : public EditSteps, public testing::WithParamInterface<ModifiedFlagCase>
{
};

TEST_P(EditStepModifiedFlag, FollowsWhatTheStepLeft)
{
    const ModifiedFlagCase& c = GetParam();
    Edit("Set Header", "start");
    storage->failWrites = !c.snapshotsWritten;
    if (!c.snapshotsWritten)
        document->ClearUndoHistory();
    document->Modify(c.modifiedBefore);
    {
        tqDocUndo step(document.Get(), "Drag");
        {
            // A nested step neither remembers nor restores the flag.
            tqDocUndo inner(document.Get(), "Inner");
            document->Modify(false);
        }
        document->SetHeaderText("dragged");
        document->Modify(true);
        step.unchanged = false;
        if (c.abandoned)
            step.Abandon();
    }
    EXPECT_EQ(document->IsModified(), c.modifiedAfter);
    EXPECT_EQ(document->GetHeaderText(), c.abandoned && c.snapshotsWritten ? "start" : "dragged");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditStepModifiedFlag,
    testing::Values(ModifiedFlagCase{"CleanRolledBack", false, true, true, false},
                    ModifiedFlagCase{"ModifiedRolledBack", true, true, true, true},
                    ModifiedFlagCase{"CleanCommitted", false, false, true, true},
                    ModifiedFlagCase{"CleanNotRollable", false, true, false, true}),
    [](const testing::TestParamInfo<ModifiedFlagCase>& info) { return std::string(info.param.name); });
} // namespace

namespace
{
// Operations whose steps take the translated names of what they do, with
// the untranslated labels their history is to carry, in order.
struct StepLabelCase
{
    const char* name;
    bool inGerman;
    std::function<void(tqDoc&)> edit;
    std::vector<const char*> labels;
};

class TranslatedStepLabels : public testing::TestWithParam<StepLabelCase>
{
};

tqItemPtr AddPointAt(tqDoc& document, double x, double y)
{
    return document.AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock();
}

// The history carries each outermost step under the translation of its
// name as the catalogue in force gives it, whether the operations look it up
// as they open their steps or only when theirs is the outermost one; a
// nested step's name is never the label.
TEST_P(TranslatedStepLabels, AreTheCatalogueTranslationsOfTheOutermostSteps)
{
    const StepLabelCase& c = GetParam();
    std::unique_ptr<InGerman> german;
    if (c.inGerman)
        german = std::make_unique<InGerman>(std::vector<std::pair<std::string, std::string>>{
            {"Add Point", "Punkt hinzuf\xc3\xbcgen"},
            {"Add Line Segment", "Strecke hinzuf\xc3\xbcgen"},
            {"Build", "Bauen"}});
    MarkerStorageScope storage;
    TestDocument document;
    c.edit(*document);
    std::vector<wxString> expected;
    for (const char* label : c.labels)
        expected.push_back(wxGetTranslation(label));
    if (c.inGerman)
        ASSERT_NE(expected.front(), wxString(c.labels.front())) << "the catalogue was not loaded";
    std::vector<wxString> recorded;
    for (const wxObject* command : document->GetCommandProcessor()->GetCommands())
        recorded.push_back(static_cast<const wxCommand*>(command)->GetName());
    EXPECT_EQ(recorded, expected);
}

// An operation left to itself opens the outermost step, which records the
// starting snapshot under its label and leaves committing to its caller:
// the history is started again before the segment, so that its step is the
// one that records.
void TwoPointsAndTheirSegment(tqDoc& d)
{
    const tqItemPtr a = AddPointAt(d, 0, 0);
    const tqItemPtr b = AddPointAt(d, 3, 4);
    d.ClearUndoHistory();
    d.AddLineSegment(a, b);
}

void BuiltInOneStep(tqDoc& d)
{
    tqDocUndo outer(&d, wxGetTranslation("Build"));
    d.AddLineSegment(AddPointAt(d, 0, 0), AddPointAt(d, 3, 4));
    outer.unchanged = false;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslatedStepLabels,
    testing::Values(
        StepLabelCase{"APointInGerman", true, [](tqDoc& d) { AddPointAt(d, 1, 2); }, {"Add Point"}},
        StepLabelCase{"PointsAndASegmentInGerman", true, TwoPointsAndTheirSegment,
                      {"Add Line Segment"}},
        StepLabelCase{"NestedInAnotherStepInGerman", true, BuiltInOneStep, {"Build", "Build"}},
        StepLabelCase{"PointsAndASegmentUntranslated", false, TwoPointsAndTheirSegment,
                      {"Add Line Segment"}},
        StepLabelCase{"NestedInAnotherStepUntranslated", false, BuiltInOneStep, {"Build", "Build"}}),
    [](const testing::TestParamInfo<StepLabelCase>& info) { return std::string(info.param.name); });
} // namespace
