// Setting a constraint's value with the document's real snapshots: one
// undo entry, which undo and redo restore exactly.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "document/undo/tqDocXmlCommand.h"
#include "fileformat/DocXmlSwitches.h"
#include "fileformat/tqDocIO.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The document as its snapshot writes it.
std::wstring State(tqDoc& document)
{
    tqDocXmlCommand command(&document, "state");
    EXPECT_TRUE(tqDocIO::WriteSnapshot(document, command));
    const uint8_t* data = command.RawData();
    std::wstring text;
    for (uint32_t i = 0; i + 1 < command.RawSize(); i += 2)
        text += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    return text;
}

tqValueObjectPtr Value(const wchar_t* text)
{
    return tqValueObjectPtr(text, 0);
}

SymExpression Parsed(const wchar_t* text)
{
    return Value(text).GetExpression(0);
}

tqItemPtr Point(tqDoc& document, double x, double y)
{
    return document.AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock();
}

// A figure made in committed steps, and the change of one of its values.
struct UndoCase
{
    const char* name;
    std::function<tqItemPtr(tqDoc&)> make;
    std::function<bool(tqDoc&, tqItem*)> set;
    const char* label;
    // Whether the written document comes back to the very text; an n-gon
    // read back from a snapshot takes other engine and draw indices, so
    // only its elements are compared.
    bool sameText;
};

// The number of elements of the name in the written document.
size_t ElementCount(const std::wstring& text, const std::wstring& name)
{
    const std::wstring open = L"<" + name + L" ";
    size_t count = 0;
    for (size_t at = text.find(open); at != std::wstring::npos; at = text.find(open, at + 1))
        ++count;
    return count;
}

class ConstraintValueUndo : public testing::TestWithParam<UndoCase>
{
protected:
    ConstraintValueUndo()
    {
        InstallDocumentStorage();
        SetXmlSaving(false);
        SetConvertOnLoad(false);
    }
};

TEST_P(ConstraintValueUndo, OneEntryThatUndoAndRedoRestoreExactly)
{
    const UndoCase& c = GetParam();
    TestDocument document;
    tqItemPtr item;
    {
        tqDocUndo step(document.Get(), "figure");
        item = c.make(*document);
        step.unchanged = false;
    }
    ASSERT_TRUE(item);
    const std::wstring before = State(*document);
    wxCommandProcessor* history = document->GetCommandProcessor();
    const size_t entries = history->GetCommands().GetCount();

    ASSERT_TRUE(c.set(*document, item.get()));
    const std::wstring after = State(*document);
    EXPECT_NE(after, before);
    EXPECT_EQ(history->GetCommands().GetCount(), entries + 1);
    EXPECT_EQ(history->GetCurrentCommand()->GetName(), c.label);

    ASSERT_TRUE(history->Undo());
    const std::wstring undone = State(*document);
    ASSERT_TRUE(history->Redo());
    const std::wstring redone = State(*document);
    for (const wchar_t* element : {L"point", L"line_segment"})
    {
        EXPECT_EQ(ElementCount(undone, element), ElementCount(before, element)) << element;
        EXPECT_EQ(ElementCount(redone, element), ElementCount(after, element)) << element;
    }
    if (c.sameText)
    {
        EXPECT_EQ(undone, before);
        EXPECT_EQ(redone, after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConstraintValueUndo,
    testing::Values(
        UndoCase{"distance",
                 [](tqDoc& d)
                 { return d.AddDistanceConstraint(Point(d, 0, 0), Point(d, 3, 0), Value(L"3")).lock(); },
                 [](tqDoc& d, tqItem* item)
                 { return d.SetDistanceConstraintValue(item, Parsed(L"5"), true); },
                 "Set Distance Constraint Value", true},
        UndoCase{"angle",
                 [](tqDoc& d)
                 {
                     const tqItemPtr a = Point(d, 0, 0);
                     const tqItemPtr ab = d.AddLineSegment(a, Point(d, 4, 0)).lock();
                     const tqItemPtr ac = d.AddLineSegment(a, Point(d, 1, 3)).lock();
                     return d.AddAngleConstraint(bzAngleQuadrant(true, true), ab, ac, Value(L"pi/3")).lock();
                 },
                 [](tqDoc& d, tqItem* item)
                 { return d.SetAngleConstraintValueKeepQuadrant(item, Parsed(L"pi/4"), true); },
                 "Set Angle Constraint Value", true},
        UndoCase{"ngon",
                 [](tqDoc& d)
                 { return tqItemPtr(d.AddNgon(Point(d, 0, 0), Point(d, 2, 0), SymScalar(5), {}).lock()); },
                 [](tqDoc& d, tqItem* item) { return d.SetNgonValue(item, Parsed(L"7"), true); },
                 "Set N-gon Value", false}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });
} // namespace
