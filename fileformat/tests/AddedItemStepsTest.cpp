// A step that only added free points and segments is recorded as what it
// added: undoing it writes the text from before the step, redoing it the
// text after, and any sequence of steps, undos and redos writes what the
// same sequence writes when every step is a whole-document snapshot.

#include "fileformat/tests/EditedFigures.h"

#include "document/items/tqAttachedItem.h"
#include "document/undo/tqDocAddedItems.h"
#include "document/undo/tqDocXmlCommandProcessor.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The item of the point with that engine name; empty when there is none.
tqItemPtr PointNamed(tqDoc& document, const std::wstring& name)
{
    for (const auto& point : AllItemsOf<tqPoint>(document))
        if (AddedItemEngineName(point) == name)
            return point;
    return nullptr;
}

// A triangle ABC with its sides and a loose point D, each part its own step.
void Base(tqDoc& document)
{
    Steps steps(document);
    const std::vector<tqItemPtr> parts = Triangle(steps, 0, 0);
    steps([&] { steps.Point(5, 4); });
}

bool CurrentIsAddedItems(tqDoc& document)
{
    return dynamic_cast<tqDocAddedItemsCommand*>(document.GetCommandProcessor()->GetCurrentCommand()) != nullptr;
}

enum class Recorded
{
    AsAddedItems,
    AsSnapshot,
    // Either is right as long as the texts are.
    Either
};

struct StepCase
{
    const char* name;
    std::function<void(tqDoc&)> step;
    // How the step is recorded.
    Recorded recorded;
    // Done to the figure before the step, as a step of its own.
    std::function<void(tqDoc&)> prepare = nullptr;
};

const StepCase StepCases[] = {
    {"OneFreePoint", [](tqDoc& d) { d.AddPoint(s_point(ZRReal(-2), ZRReal(1.25)), ZRReal(0)); }, Recorded::AsAddedItems},
    {"ThreeFreePoints",
     [](tqDoc& d)
     {
         for (int i = 0; i < 3; ++i)
             d.AddPoint(s_point(ZRReal(10 + i), ZRReal(-i)), ZRReal(0));
     },
     Recorded::AsAddedItems},
    {"SegmentBetweenPointsThere",
     [](tqDoc& d) { d.AddLineSegment(PointNamed(d, L"A"), PointNamed(d, L"D")); }, Recorded::AsAddedItems},
    {"PointAndASegmentToIt",
     [](tqDoc& d)
     {
         const tqItemPtr point = d.AddPoint(s_point(ZRReal(7), ZRReal(-3)), ZRReal(0)).lock();
         d.AddLineSegment(PointNamed(d, L"B"), point);
     },
     Recorded::AsAddedItems},
    {"TwoSegmentsFromOnePoint",
     [](tqDoc& d)
     {
         d.AddLineSegment(PointNamed(d, L"D"), PointNamed(d, L"B"));
         d.AddLineSegment(PointNamed(d, L"D"), PointNamed(d, L"C"));
     },
     Recorded::AsAddedItems},
    // A segment that is there already is shown, not added.
    {"SegmentThatIsThere", [](tqDoc& d) { d.AddLineSegment(PointNamed(d, L"A"), PointNamed(d, L"B")); }, Recorded::AsSnapshot},
    // Near a hidden point, the point is that one, shown again.
    {"PointOnAHiddenPoint", [](tqDoc& d) { d.AddPoint(s_point(ZRReal(5.01), ZRReal(4)), ZRReal(0.1)); }, Recorded::AsSnapshot,
     [](tqDoc& d) { d.SetItemHidden(PointNamed(d, L"D"), true); }},
    {"DistanceConstraint",
     [](tqDoc& d) { d.AddDistanceConstraint(PointNamed(d, L"A"), PointNamed(d, L"D"), Value(L"3")); }, Recorded::AsSnapshot},
    {"PointThenAConstraintOnIt",
     [](tqDoc& d)
     {
         const tqItemPtr point = d.AddPoint(s_point(ZRReal(-4), ZRReal(-4)), ZRReal(0)).lock();
         d.AddDistanceConstraint(PointNamed(d, L"A"), point, Value(L"5"));
     },
     Recorded::AsSnapshot},
    {"PointThenHidden",
     [](tqDoc& d)
     {
         const tqItemPtr point = d.AddPoint(s_point(ZRReal(-4), ZRReal(2)), ZRReal(0)).lock();
         d.SetItemHidden(point, true);
     },
     Recorded::AsSnapshot},
    {"VariableAndAPoint",
     [](tqDoc& d)
     {
         d.GetEngine()->SetVariables({SymScalar(std::wstring(L"t"), ZRReal(0))});
         d.AddPoint(s_point(ZRReal(2), ZRReal(2)), ZRReal(0));
     },
     Recorded::AsSnapshot},
    {"CircleThroughAPoint",
     [](tqDoc& d) { d.AddCircle(PointNamed(d, L"A"), PointNamed(d, L"D")); }, Recorded::AsSnapshot},
    // The view places a new point's label away from the point, in the same
    // step.
    {"PointWithItsLabelPlaced",
     [](tqDoc& d)
     {
         const tqItemPtr point = d.AddPoint(s_point(ZRReal(-6), ZRReal(2)), ZRReal(0)).lock();
         const auto label = std::dynamic_pointer_cast<tqAttachedItem>(d.FindLabelForPoint(point).lock());
         ASSERT_NE(label, nullptr);
         label->SetAttachPoint(s_point(ZRReal(-5.25), ZRReal(2.5)), 0);
     },
     Recorded::AsAddedItems},
    {"DistanceMeasure",
     [](tqDoc& d) { d.AddDistanceMeasure(PointNamed(d, L"A"), PointNamed(d, L"D"), 0, nullptr, nullptr, false); },
     Recorded::AsSnapshot},
    // Points and segments added beside a circle, a constraint and a measure
    // leave those, their results and the labels of every point as they were.
    {"PointBesideACircle", [](tqDoc& d) { d.AddPoint(s_point(ZRReal(-3), ZRReal(5)), ZRReal(0)); },
     Recorded::AsAddedItems, [](tqDoc& d) { d.AddCircle(PointNamed(d, L"A"), PointNamed(d, L"D")); }},
    {"SegmentBesideAConstraint",
     [](tqDoc& d)
     {
         const tqItemPtr point = d.AddPoint(s_point(ZRReal(6), ZRReal(1)), ZRReal(0)).lock();
         d.AddLineSegment(PointNamed(d, L"D"), point);
     },
     Recorded::AsAddedItems,
     [](tqDoc& d) { d.AddDistanceConstraint(PointNamed(d, L"A"), PointNamed(d, L"D"), Value(L"6")); }},
    {"SegmentToAMeasuredPoint", [](tqDoc& d) { d.AddLineSegment(PointNamed(d, L"C"), PointNamed(d, L"D")); },
     Recorded::AsAddedItems,
     [](tqDoc& d) { d.AddDistanceMeasure(PointNamed(d, L"B"), PointNamed(d, L"D"), 0, nullptr, nullptr, false); }},
    // A pasted point is made as the reader makes it, which may name it
    // otherwise than the point operation would.
    {"PasteOfAPoint",
     [](tqDoc& d)
     {
         d.SetItemsSelected({PointNamed(d, L"D")}, true, true);
         std::vector<uint8_t> bytes;
         ASSERT_TRUE(tqDocIO::WriteClipboardFragment(d, bytes));
         d.DeselectAll();
         ASSERT_TRUE(tqDocIO::ReadFragment(d, bytes.data(), bytes.size(), true));
     },
     Recorded::Either},
};

class AddedItemStep : public ::testing::TestWithParam<StepCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

// Undone, the figure writes the text from before the step; redone, the text
// after it; undone again (after the items were added anew), before again.
TEST_P(AddedItemStep, UndoAndRedoWriteTheRecordedTexts)
{
    TestDocument document;
    Base(*document);
    if (GetParam().prepare)
    {
        tqDocUndo step(document.Get(), "prepare");
        GetParam().prepare(*document);
        step.unchanged = false;
    }
    const std::wstring before = SettledText(*document);
    const std::vector<std::wstring> namesBefore = PointNames(*document);
    {
        tqDocUndo step(document.Get(), "step");
        GetParam().step(*document);
        step.unchanged = false;
    }
    if (GetParam().recorded != Recorded::Either)
    {
        EXPECT_EQ(CurrentIsAddedItems(*document), GetParam().recorded == Recorded::AsAddedItems);
    }
    const std::wstring after = SettledText(*document);
    const std::vector<std::wstring> namesAfter = PointNames(*document);
    wxCommandProcessor* history = document->GetCommandProcessor();
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(history->Undo());
        EXPECT_EQ(FirstDifference(before, SettledText(*document)), L"");
        EXPECT_EQ(PointNames(*document), namesBefore);
        ASSERT_TRUE(history->Redo());
        EXPECT_EQ(FirstDifference(after, SettledText(*document)), L"");
        EXPECT_EQ(PointNames(*document), namesAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, AddedItemStep, ::testing::ValuesIn(StepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// One action on a figure: an edit step or a move through the history.
struct Action
{
    const char* name;
    std::function<bool(tqDoc&)> run;
};

bool Edit(tqDoc& document, const std::function<void(tqDoc&)>& operation)
{
    tqDocUndo step(&document, "step");
    operation(document);
    step.unchanged = false;
    return true;
}

const Action AddPoint{"add point", [](tqDoc& d)
                      { return Edit(d, [](tqDoc& e) { e.AddPoint(s_point(ZRReal(3), ZRReal(-2)), ZRReal(0)); }); }};
const Action AddSegment{"add segment",
                        [](tqDoc& d)
                        {
                            return Edit(d, [](tqDoc& e)
                                        { e.AddLineSegment(PointNamed(e, L"C"), PointNamed(e, L"D")); });
                        }};
const Action AddPointAndSegment{
    "add point and segment", [](tqDoc& d)
    {
        return Edit(d,
                    [](tqDoc& e)
                    {
                        const tqItemPtr point = e.AddPoint(s_point(ZRReal(-1), ZRReal(6)), ZRReal(0)).lock();
                        e.AddLineSegment(PointNamed(e, L"A"), point);
                    });
    }};
const Action DeleteD{"delete D",
                     [](tqDoc& d)
                     {
                         const tqItemPtr point = PointNamed(d, L"D");
                         if (!point)
                             return false;
                         d.SetItemsSelected({point}, true, true);
                         return Edit(d, [](tqDoc& e) { e.RemoveSelectedItems(); });
                     }};
const Action MoveByConstraint{
    "move by a constraint", [](tqDoc& d)
    {
        return Edit(d, [](tqDoc& e)
                    { e.AddDistanceConstraint(PointNamed(e, L"A"), PointNamed(e, L"B"), Value(L"4")); });
    }};
const Action MeasureAD{"measure A to D",
                       [](tqDoc& d)
                       {
                           return Edit(d,
                                       [](tqDoc& e)
                                       {
                                           e.AddDistanceMeasure(PointNamed(e, L"A"), PointNamed(e, L"D"), 0, nullptr,
                                                                nullptr, false);
                                       });
                       }};
const Action UndoOne{"undo", [](tqDoc& d) { return d.GetCommandProcessor()->Undo(); }};
const Action RedoOne{"redo", [](tqDoc& d) { return d.GetCommandProcessor()->Redo(); }};

struct SequenceCase
{
    const char* name;
    std::vector<Action> actions;
};

const SequenceCase SequenceCases[] = {
    {"AddDeleteMoveUndoUndoRedoAdd",
     {AddPoint, DeleteD, MoveByConstraint, UndoOne, UndoOne, RedoOne, AddSegment}},
    {"AddsBetweenSnapshots",
     {AddPoint, MoveByConstraint, AddPointAndSegment, AddSegment, UndoOne, UndoOne, UndoOne, UndoOne, RedoOne,
      RedoOne, RedoOne, UndoOne, AddPoint}},
    {"UndoToTheStartAndRedoAll",
     {AddPointAndSegment, AddPoint, MoveByConstraint, AddSegment, DeleteD, UndoOne, UndoOne, UndoOne, UndoOne,
      UndoOne, UndoOne, UndoOne, UndoOne, RedoOne, RedoOne, RedoOne, RedoOne, RedoOne, RedoOne, RedoOne, RedoOne}},
    {"AddAfterUndoingASnapshot", {MoveByConstraint, AddPoint, UndoOne, UndoOne, AddPoint, AddSegment, UndoOne, AddPoint}},
    {"AddsAroundAMeasure",
     {AddPoint, MeasureAD, AddPointAndSegment, AddSegment, UndoOne, UndoOne, UndoOne, RedoOne, AddPoint, UndoOne,
      UndoOne, RedoOne, RedoOne}},
};

class AddedItemHistory : public ::testing::TestWithParam<SequenceCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

// The same actions on the same figure, once with steps recorded as what
// they added and once with every step a snapshot: after each action both
// write the same text and have the same history around them.
TEST_P(AddedItemHistory, KeepsTheTextsOfSnapshotsOnly)
{
    TestDocument figure;
    TestDocument reference;
    reference->SetAddedItemStepsEnabled(false);
    Base(*figure);
    Base(*reference);
    for (const Action& action : GetParam().actions)
    {
        SCOPED_TRACE(action.name);
        const bool done = action.run(*reference);
        EXPECT_EQ(action.run(*figure), done);
        EXPECT_EQ(FirstDifference(SettledText(*reference), SettledText(*figure)), L"");
        EXPECT_EQ(PointNames(*figure), PointNames(*reference));
        EXPECT_EQ(figure->GetCommandProcessor()->CanUndo(), reference->GetCommandProcessor()->CanUndo());
        EXPECT_EQ(figure->GetCommandProcessor()->CanRedo(), reference->GetCommandProcessor()->CanRedo());
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, AddedItemHistory, ::testing::ValuesIn(SequenceCases),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// A step rolled back after steps that only added leaves the figure those
// steps made, rebuilt from the snapshot before them.
TEST(AddedItemRollback, AFailedStepLeavesTheAddedItems)
{
    InstallDocumentStorage();
    TestDocument document;
    Base(*document);
    ASSERT_TRUE(AddPointAndSegment.run(*document));
    ASSERT_TRUE(AddSegment.run(*document));
    ASSERT_TRUE(CurrentIsAddedItems(*document));
    const std::wstring before = SettledText(*document);
    {
        tqDocUndo step(document.Get(), "failing");
        document->AddPoint(s_point(ZRReal(9), ZRReal(9)), ZRReal(0));
        document->AddDistanceConstraint(PointNamed(*document, L"A"), PointNamed(*document, L"C"), Value(L"2"));
        step.Abandon();
    }
    EXPECT_EQ(FirstDifference(before, SettledText(*document)), L"");
    // The history still takes the added items back one step at a time.
    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    EXPECT_EQ(PointNamed(*document, L"E"), nullptr);
}

// The step holds what it added, not a snapshot of the document.
TEST(AddedItemRecord, HoldsNoSnapshot)
{
    InstallDocumentStorage();
    TestDocument document;
    Base(*document);
    ASSERT_TRUE(AddPointAndSegment.run(*document));
    auto* command = dynamic_cast<tqDocAddedItemsCommand*>(document->GetCommandProcessor()->GetCurrentCommand());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->RawSize(), 0u);
    ASSERT_EQ(command->Added().size(), 2u);
    EXPECT_EQ(command->Added()[0].kind, tqDocAddedItem::Kind::FreePoint);
    EXPECT_EQ(command->Added()[0].items.size(), 2u);
    EXPECT_EQ(command->Added()[1].kind, tqDocAddedItem::Kind::Segment);
    EXPECT_EQ(command->Added()[1].first, L"A");
}
} // namespace
