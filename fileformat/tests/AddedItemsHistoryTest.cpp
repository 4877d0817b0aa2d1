// Steps that only add free points and segments are kept in the history as
// the items they added, not as whole-document snapshots: recording such a
// step, taking it back and running it again write no snapshot, and each
// leaves the text of the state it stands for. A step of another kind after
// them is a snapshot again, and its undo gives back the state before it.

#include "document/undo/tqDocAddedItems.h"
#include "document/undo/tqDocStorage.h"
#include "fileformat/tests/EditedFigures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The document file format as the storage, counting the snapshots written.
class CountingStorage : public tqDocStorage
{
public:
    bool WriteSnapshot(tqDoc& document, tqDocXmlCommand& command) override
    {
        ++written;
        return tqDocIO::WriteSnapshot(document, command);
    }
    bool RestoreSnapshot(tqDoc& document, tqDocXmlCommand& command) override
    {
        return tqDocIO::RestoreSnapshot(document, command);
    }
    bool SaveDocument(tqDoc& document, wxOutputStream& stream, bool compressed) override
    {
        return tqDocIO::SaveDocument(document, stream, compressed);
    }

    static int written;
};
int CountingStorage::written = 0;

class AddedItemsHistory : public ::testing::TestWithParam<FigureCase>
{
protected:
    void SetUp() override { tqDocStorage::Install(std::make_unique<CountingStorage>()); }
    void TearDown() override { InstallDocumentStorage(); }

    // Runs the action and answers how many snapshots it wrote.
    static int SnapshotsOf(const std::function<void()>& action)
    {
        const int before = CountingStorage::written;
        action();
        return CountingStorage::written - before;
    }
};

bool Edit(tqDoc& document, const std::function<void()>& operation)
{
    tqDocUndo step(&document, "step");
    operation();
    step.unchanged = false;
    return true;
}

TEST_P(AddedItemsHistory, WriteNoSnapshotAndGiveBackEachState)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    wxCommandProcessor& history = *document->GetCommandProcessor();

    // Two points, then a segment between them, each its own step.
    std::vector<std::wstring> states = {SettledText(*document)};
    tqItemPtr added;
    tqItemPtr other;
    EXPECT_EQ(SnapshotsOf([&] { Edit(*document, [&] { added = steps.Point(-4.5, 2.75); }); }), 0);
    states.push_back(SettledText(*document));
    EXPECT_EQ(SnapshotsOf([&] { Edit(*document, [&] { other = steps.Point(3.25, -1.5); }); }), 0);
    states.push_back(SettledText(*document));
    ASSERT_TRUE(added && other);
    EXPECT_EQ(SnapshotsOf([&] { Edit(*document, [&] { document->AddLineSegment(added, other); }); }), 0);
    states.push_back(SettledText(*document));

    // Back to the built figure and forward again, through the added items,
    // then back by one.
    const std::pair<bool, size_t> moves[] = {{true, 2},  {true, 1},  {true, 0}, {false, 1},
                                             {false, 2}, {false, 3}, {true, 2}};
    for (const auto& [undo, state] : moves)
    {
        SCOPED_TRACE(std::string(undo ? "undo to state " : "redo to state ") + std::to_string(state));
        bool moved = false;
        EXPECT_EQ(SnapshotsOf([&] { moved = undo ? history.Undo() : history.Redo(); }), 0);
        EXPECT_TRUE(moved);
        EXPECT_EQ(SettledText(*document), states[state]);
    }

    // An edit that is not an add is a snapshot; its undo is the state
    // before it, its redo the state after it. The redo made the items
    // anew: the newest point is taken away.
    const auto points = AllItemsOf<tqPoint>(*document);
    ASSERT_FALSE(points.empty());
    document->SetItemsSelected({points.back()}, true, true);
    EXPECT_EQ(SnapshotsOf([&] { Edit(*document, [&] { document->RemoveSelectedItems(); }); }), 1);
    const std::wstring removed = SettledText(*document);
    EXPECT_NE(removed, states[2]);
    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(SettledText(*document), states[2]);
    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(SettledText(*document), states[1]);
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(SettledText(*document), states[2]);
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(SettledText(*document), removed);
}

// A state restored from a snapshot read thousands of items without noting
// them for the history: the next step that only adds is still kept as its
// items, and taking it back and running it again gives each state back.
TEST_P(AddedItemsHistory, AStepAfterARestoreIsStillItsItems)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    wxCommandProcessor& history = *document->GetCommandProcessor();

    tqItemPtr point;
    Edit(*document, [&] { point = steps.Point(-4.5, 2.75); });
    ASSERT_TRUE(point);
    const std::wstring withPoint = SettledText(*document);
    document->SetItemsSelected({point}, true, true);
    EXPECT_EQ(SnapshotsOf([&] { Edit(*document, [&] { document->RemoveSelectedItems(); }); }), 1);
    const std::wstring removed = SettledText(*document);
    ASSERT_TRUE(history.Undo());
    ASSERT_EQ(SettledText(*document), withPoint);

    EXPECT_EQ(SnapshotsOf([&] { Edit(*document, [&] { steps.Point(3.25, -1.5); }); }), 0);
    const std::wstring withTwo = SettledText(*document);
    EXPECT_NE(withTwo, withPoint);
    EXPECT_EQ(SnapshotsOf([&] { EXPECT_TRUE(history.Undo()); }), 0);
    EXPECT_EQ(SettledText(*document), withPoint);
    EXPECT_EQ(SnapshotsOf([&] { EXPECT_TRUE(history.Redo()); }), 0);
    EXPECT_EQ(SettledText(*document), withTwo);
    EXPECT_NE(withTwo, removed);
}

// Taking back a segment added between points leaves its ends, new or of the
// figure, with their labels: only the segment goes.
class SegmentUndo : public AddedItemsHistory
{
};

TEST_P(SegmentUndo, KeepsItsEnds)
{
    const struct
    {
        const char* ends;
        bool fromFigure;
    } cases[] = {{"two new points", false}, {"a new point and the figure's first point", true}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.ends);
        TestDocument document;
        Steps steps(*document);
        GetParam().build(steps);
        const auto figurePoints = AllItemsOf<tqPoint>(*document);
        if (each.fromFigure && figurePoints.empty())
            continue;
        tqItemPtr first;
        tqItemPtr second = each.fromFigure ? tqItemPtr(figurePoints.front()) : tqItemPtr();
        Edit(*document, [&] { first = steps.Point(-4.5, 2.75); });
        if (!each.fromFigure)
            Edit(*document, [&] { second = steps.Point(3.25, -1.5); });
        ASSERT_TRUE(first && second);
        const std::wstring before = SettledText(*document);
        const std::vector<std::wstring> names = PointNames(*document);
        const size_t count = document->GetItemSet()->Size();
        Edit(*document, [&] { document->AddLineSegment(first, second); });
        ASSERT_EQ(document->GetItemSet()->Size(), count + 1);

        EXPECT_EQ(SnapshotsOf([&] { EXPECT_TRUE(document->GetCommandProcessor()->Undo()); }), 0);
        EXPECT_EQ(document->GetItemSet()->Size(), count);
        for (const tqItemPtr& end : {first, second})
        {
            EXPECT_EQ(document->GetItemSet()->FindShared(*end), end);
            EXPECT_TRUE(document->FindLabelForPoint(end).lock());
            EXPECT_TRUE(document->GetEngine()->Engine().objects().holds(end->GetEngineObject().Get()));
        }
        EXPECT_EQ(PointNames(*document), names);
        EXPECT_EQ(SettledText(*document), before);
    }
}

// A state read back from a snapshot keeps the names it was written with,
// which the name generator did not hand out: a point made after it must
// still take a name no other object holds.
class NewPointName : public ::testing::TestWithParam<FigureCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

TEST_P(NewPointName, IsFreeAfterARestore)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    wxCommandProcessor& history = *document->GetCommandProcessor();
    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.Redo());
    ASSERT_TRUE(Edit(*document, [&] { document->AddPoint(s_point(ZRReal(-4.5), ZRReal(2.75)), ZRReal(0)); }));
    std::vector<std::wstring> names;
    for (gobject* object : document->GetEngine()->Engine().objects().live())
        if (!object->name().Text().empty())
            names.push_back(object->name().Text());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end())
        << "a name is held twice";
}

INSTANTIATE_TEST_SUITE_P(Figures, AddedItemsHistory, ::testing::ValuesIn(EditedFigures()),
                         [](const ::testing::TestParamInfo<FigureCase>& info)
                         { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Figures, NewPointName, ::testing::ValuesIn(EditedFigures()),
                         [](const ::testing::TestParamInfo<FigureCase>& info)
                         { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Figures, SegmentUndo, ::testing::ValuesIn(EditedFigures()),
                         [](const ::testing::TestParamInfo<FigureCase>& info)
                         { return std::string(info.param.name); });
} // namespace
