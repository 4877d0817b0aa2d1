// Every state a figure built through the edit operations passes through
// writes the same text each time it is reached (undone, redone, reopened,
// restored from a snapshot), and no two points share a name.

#include "fileformat/tests/EditedFigures.h"

#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/tqParametricCurve.h"
#include "document/undo/tqDocXmlCommand.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
class EditedFigure : public ::testing::TestWithParam<FigureCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

// Every state the figure went through, reached again by undoing back to the
// empty document and redoing to the end, writes the text it wrote at first
// and keeps its point names.
TEST_P(EditedFigure, EveryUndoAndRedoStateWritesTheSameText)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    wxCommandProcessor* history = document->GetCommandProcessor();
    for (size_t state = steps.texts.size() - 1; state > 0; --state)
    {
        SCOPED_TRACE("undone to state " + std::to_string(state - 1));
        ASSERT_TRUE(history->Undo());
        EXPECT_EQ(FirstDifference(steps.texts[state - 1], SettledText(*document)), L"");
        EXPECT_EQ(PointNames(*document), steps.names[state - 1]);
    }
    EXPECT_FALSE(history->CanUndo());
    for (size_t state = 1; state < steps.texts.size(); ++state)
    {
        SCOPED_TRACE("redone to state " + std::to_string(state));
        ASSERT_TRUE(history->Redo());
        EXPECT_EQ(FirstDifference(steps.texts[state], SettledText(*document)), L"");
        EXPECT_EQ(PointNames(*document), steps.names[state]);
    }
}

// Saved, opened and saved again: the same text, the same point names, and
// none of them twice.
TEST_P(EditedFigure, OpeningWhatWasSavedWritesTheSameText)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    const std::vector<std::wstring> names = PointNames(*document);
    EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()).size(), names.size());
    const std::wstring saved = steps.texts.back();

    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, saved));
    EXPECT_EQ(FirstDifference(saved, SettledText(*opened)), L"");
    EXPECT_EQ(PointNames(*opened), names);
    TestDocument again;
    ASSERT_TRUE(ReadDocumentText(*again, SettledText(*opened)));
    EXPECT_EQ(FirstDifference(saved, SettledText(*again)), L"");
}

// An undo snapshot restored into the emptied document writes the snapshot
// it was restored from.
TEST_P(EditedFigure, ARestoredSnapshotWritesItself)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    const auto snapshot = [&]
    {
        tqDocXmlCommand command(document.Get(), "state");
        EXPECT_TRUE(tqDocIO::WriteSnapshot(*document, command));
        return TextOf(std::vector<uint8_t>(command.RawData(), command.RawData() + command.RawSize()));
    };
    tqDocXmlCommand taken(document.Get(), "step");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*document, taken));
    const std::wstring written =
        TextOf(std::vector<uint8_t>(taken.RawData(), taken.RawData() + taken.RawSize()));
    document->ClearContents();
    ASSERT_TRUE(tqDocIO::RestoreSnapshot(*document, taken));
    Resolve(*document);
    EXPECT_EQ(FirstDifference(written, snapshot()), L"");
}

// The reader keeps the parser library's parsers from one reading to the
// next: a reading cut off halfway, and one refused outright, leave the
// restore that follows them to rebuild the same figure.
TEST_P(EditedFigure, AFailedReadingBeforeARestoreChangesNothing)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    tqDocXmlCommand taken(document.Get(), "step");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*document, taken));
    const std::vector<uint8_t> bytes(taken.RawData(), taken.RawData() + taken.RawSize());
    const std::wstring written = TextOf(bytes);
    {
        TestDocument broken;
        const std::vector<uint8_t> half(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
        EXPECT_FALSE(tqDocIO::ReadDocumentBytes(*broken, half, false));
        std::vector<uint8_t> declared(bytes);
        const std::string doctype = "<!DOCTYPE tq>";
        // Before the root element, "<tq" in UTF-16 units.
        const uint8_t root[] = {'<', 0, 't', 0, 'q', 0};
        const auto rootAt = std::search(declared.begin(), declared.end(), std::begin(root), std::end(root));
        ASSERT_NE(rootAt, declared.end());
        std::vector<uint8_t> units;
        for (const char c : doctype)
        {
            units.push_back(static_cast<uint8_t>(c));
            units.push_back(0);
        }
        declared.insert(rootAt, units.begin(), units.end());
        EXPECT_FALSE(tqDocIO::ReadDocumentBytes(*broken, declared, false));
    }
    document->ClearContents();
    ASSERT_TRUE(tqDocIO::RestoreSnapshot(*document, taken));
    Resolve(*document);
    tqDocXmlCommand again(document.Get(), "again");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*document, again));
    EXPECT_EQ(FirstDifference(written, TextOf(std::vector<uint8_t>(again.RawData(), again.RawData() + again.RawSize()))),
              L"");
}

// The text of an undo snapshot is a document: read as an opened file is,
// it gives the figure the snapshot was taken of.
TEST_P(EditedFigure, ASnapshotReadsAsADocument)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    tqDocXmlCommand taken(document.Get(), "step");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*document, taken));
    ASSERT_NE(taken.RawData(), nullptr);
    const std::vector<uint8_t> bytes(taken.RawData(), taken.RawData() + taken.RawSize());
    TestDocument opened;
    ASSERT_TRUE(tqDocIO::ReadDocumentBytes(*opened, bytes, false));
    EXPECT_EQ(FirstDifference(steps.texts.back(), SettledText(*opened)), L"");
    EXPECT_EQ(PointNames(*opened), steps.names.back());
}

// Opened from its saved file as the user opens one: the loaded figure is
// the history's only state, unmodified and writing what was saved, and an
// edit undone brings the figure back as it was loaded.
TEST_P(EditedFigure, OpeningItsFileLeavesTheLoadedFigureAsTheOnlyState)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("quorrin-opened-" + std::to_string(::getpid()) + ".qv");
    document->SetFilename(path.wstring(), false);
    document->SetTitle(path.filename().wstring());
    const std::wstring saved = SettledText(*document);
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*document, path.wstring()));

    TestDocument opened;
    ASSERT_TRUE(opened->OnOpenDocument(path.wstring()));
    std::filesystem::remove(path);
    wxCommandProcessor* history = opened->GetCommandProcessor();
    EXPECT_EQ(history->GetCommands().GetCount(), 1u);
    EXPECT_FALSE(history->CanUndo());
    EXPECT_FALSE(opened->IsModified());
    EXPECT_EQ(FirstDifference(saved, SettledText(*opened)), L"");
    {
        tqDocUndo step(opened.Get(), "step");
        opened->AddPoint(s_point(ZRReal(40), ZRReal(40)), ZRReal(0));
        step.unchanged = false;
    }
    ASSERT_TRUE(history->Undo());
    EXPECT_FALSE(history->CanUndo());
    EXPECT_EQ(FirstDifference(saved, SettledText(*opened)), L"");
}

INSTANTIATE_TEST_SUITE_P(Figures, EditedFigure, ::testing::ValuesIn(EditedFigures()),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

// The variable's value comes back from the file bit for bit.
TEST(EditedFigureVariable, ReadsBackBitForBit)
{
    InstallDocumentStorage();
    TestDocument document;
    Steps steps(*document);
    RightTriangleByValue(steps);
    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, steps.texts.back()));
    tqVariable read;
    ASSERT_TRUE(opened->GetVariables().GetVariable(L"a", read));
    const double value = read.GetNumber().Value();
    EXPECT_EQ(std::memcmp(&value, &VariableValue, sizeof value), 0) << value;
}

// A locus constrained by its own equations, as a parametric curve's: the
// constraint is written as the parametric one it was made as and comes back.
TEST(EditedFigureLocus, ItsEquationConstraintReadsBack)
{
    InstallDocumentStorage();
    TestDocument document;
    Steps steps(*document);
    LocusOfAPointOnACircle(steps);
    const auto loci = AllItemsOf<tqLocus>(*document);
    ASSERT_EQ(loci.size(), 1u);
    ASSERT_TRUE(document->AddFunctionEquationConstraint(loci[0], Value(L"(2*cos(t), 2*sin(t))"), 2).lock());
    const std::wstring saved = SettledText(*document);
    EXPECT_NE(saved.find(L"function_type=\"2\""), std::wstring::npos);
    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, saved));
    EXPECT_EQ(AllItemsOf<tqFunctionEquationConstraint>(*opened).size(), 1u);
    EXPECT_EQ(FirstDifference(saved, SettledText(*opened)), L"");
}
} // namespace

namespace
{
// The expressions that use each other are both kept as circular references,
// in the figure as built and as opened.
TEST(EditedFigureCycle, BothExpressionsAreCircularReferencesBeforeAndAfterOpening)
{
    InstallDocumentStorage();
    TestDocument document;
    Steps steps(*document);
    CycleOfExpressions(steps);
    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, steps.texts.back()));
    Resolve(*opened);
    for (tqDoc* figure : {document.Get(), opened.Get()})
    {
        const auto expressions = AllItemsOf<tqExpression>(*figure);
        ASSERT_EQ(expressions.size(), 2u);
        for (const auto& expression : expressions)
        {
            EXPECT_TRUE(expression->IsCircularReference()) << expression->GetResultName();
            EXPECT_EQ(expression->GetResult().text, L"Circular Reference");
        }
    }
}

// Each expression's value as text, by name.
std::map<wxString, std::wstring> ExpressionValues(tqDoc& figure)
{
    std::map<wxString, std::wstring> values;
    for (const auto& expression : AllItemsOf<tqExpression>(figure))
    {
        const SymExpression value = expression->GetResult().GetExpression().GetExpression(0);
        values[expression->GetResultName()] = value.IsEmpty() ? std::wstring() : value.Print(15);
    }
    return values;
}

// Reading the cycle back, once or twice, and recalculating it leave the
// values it was saved with: evaluated again from the values of the cycle
// itself they grew at each reading.
TEST(EditedFigureCycle, KeepsItsValuesThroughOpeningsAndRecalculations)
{
    InstallDocumentStorage();
    TestDocument document;
    Steps steps(*document);
    CycleOfExpressions(steps);
    const std::map<wxString, std::wstring> saved = ExpressionValues(*document);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_FALSE(saved.at("p").empty());
    EXPECT_FALSE(saved.at("q").empty());

    TestDocument once;
    ASSERT_TRUE(ReadDocumentText(*once, steps.texts.back()));
    const std::wstring reopened = SettledText(*once);
    EXPECT_EQ(ExpressionValues(*once), saved);
    TestDocument twice;
    ASSERT_TRUE(ReadDocumentText(*twice, reopened));
    Resolve(*twice);
    Resolve(*twice);
    EXPECT_EQ(ExpressionValues(*twice), saved);
    EXPECT_EQ(FirstDifference(steps.texts.back(), SettledText(*twice)), L"");
}
} // namespace
