// The texts a figure writes after each action of a fixed sequence of edits,
// undos and redos are the ones the program wrote when they were recorded:
// the document's bookkeeping of items, draw order, labels and refreshes may
// change how it works, never what it leaves. Each text is kept as its
// CRC-32; a failure prints the checksums the run wrote.

#include "document/items/Crc32.h"
#include "fileformat/tests/EditedFigures.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
uint32_t TextChecksum(tqDoc& document)
{
    const std::wstring text = SettledText(document);
    return Crc32(text.data(), text.size() * sizeof(wchar_t));
}

// The figure's point that a walk in priority order meets first.
tqItemPtr FirstPoint(tqDoc& document)
{
    const auto points = AllItemsOf<tqPoint>(document);
    return points.empty() ? nullptr : tqItemPtr(points.front());
}

bool Edit(tqDoc& document, const std::function<void()>& operation)
{
    tqDocUndo step(&document, "step");
    operation();
    step.unchanged = false;
    return true;
}

// A point with a segment to the figure's first point, each its own step;
// the new point removed with what hangs on it; moves through the history
// over both kinds of steps.
const std::vector<std::pair<const char*, std::function<bool(tqDoc&)>>> Actions = {
    {"undo", [](tqDoc& d) { return d.GetCommandProcessor()->Undo(); }},
    {"undo", [](tqDoc& d) { return d.GetCommandProcessor()->Undo(); }},
    {"redo", [](tqDoc& d) { return d.GetCommandProcessor()->Redo(); }},
    {"add point",
     [](tqDoc& d) { return Edit(d, [&] { d.AddPoint(s_point(ZRReal(-4.5), ZRReal(2.75)), ZRReal(0)); }); }},
    {"add segment",
     [](tqDoc& d)
     {
         const auto points = AllItemsOf<tqPoint>(d);
         const tqItemPtr first = FirstPoint(d);
         if (points.size() < 2)
             return false;
         return Edit(d, [&] { d.AddLineSegment(points.back(), first); });
     }},
    {"remove the new point",
     [](tqDoc& d)
     {
         const auto points = AllItemsOf<tqPoint>(d);
         if (points.empty())
             return false;
         d.SetItemsSelected({points.back()}, true, true);
         return Edit(d, [&] { d.RemoveSelectedItems(); });
     }},
    {"undo", [](tqDoc& d) { return d.GetCommandProcessor()->Undo(); }},
    {"undo", [](tqDoc& d) { return d.GetCommandProcessor()->Undo(); }},
    {"undo", [](tqDoc& d) { return d.GetCommandProcessor()->Undo(); }},
    {"redo", [](tqDoc& d) { return d.GetCommandProcessor()->Redo(); }},
    {"redo", [](tqDoc& d) { return d.GetCommandProcessor()->Redo(); }},
    {"add point",
     [](tqDoc& d) { return Edit(d, [&] { d.AddPoint(s_point(ZRReal(6.25), ZRReal(-1.5)), ZRReal(0)); }); }},
};

// The checksums of the figure's texts: after each step that built it, then
// after each action.
const std::map<std::string, std::vector<uint32_t>> Recorded = {
    {"RightTriangleByValue",
     {0xc153609, 0xf8444c6c, 0x4910ca4f, 0xdcb17e62, 0x577f0e1a, 0x57a784f2, 0x42521bd1, 0x57a784f2,
      0x577f0e1a, 0x57a784f2, 0x52f8ff1d, 0x181d9444, 0x57a784f2, 0x181d9444, 0x52f8ff1d, 0x57a784f2,
      0x52f8ff1d, 0x181d9444, 0x568f739f}},
    {"TrussWithAReactionOnAnIncidence",
     {0xc153609, 0x4c750e67, 0xe01e5d1a, 0xf6e68769, 0x5738e5ca, 0x41138a66, 0x43cb8ca3, 0x41138a66,
      0x5738e5ca, 0x41138a66, 0x55d39f0b, 0x395b5f9c, 0x41138a66, 0x395b5f9c, 0x55d39f0b, 0x41138a66,
      0x55d39f0b, 0x395b5f9c, 0x2cfec3df}},
    {"RotatedTranslatedAndDilatedTriangle",
     {0xc153609,  0xfa7ff6a3, 0x318d922e, 0x91abba71, 0x2ec5516b, 0xa340f9d7, 0xa64be0af,
      0x2712de04, 0xa64be0af, 0xa340f9d7, 0xa64be0af, 0x24b313bc, 0xa66012cd, 0xa64be0af,
      0xa66012cd, 0x24b313bc, 0xa64be0af, 0x24b313bc, 0xa66012cd, 0x883623e1}},
    {"RegularPentagon",
     {0xc153609, 0x8ea23913, 0x8c7e96e3, 0x8ea23913, 0xc153609, 0x8ea23913, 0x67886c5c, 0xe005c191,
      0x18c19ff9, 0xe005c191, 0x67886c5c, 0x8ea23913, 0x67886c5c, 0xe005c191, 0xf860dbf6}},
    {"LocusOfAPointOnACircle",
     {0xc153609, 0xd18100c0, 0xabfc7e49, 0xafe9ec1b, 0xabfc7e49, 0xd18100c0, 0xabfc7e49, 0xbe5f1a59,
      0x4ab792ac, 0xabfc7e49, 0x4ab792ac, 0xbe5f1a59, 0xabfc7e49, 0xbe5f1a59, 0x4ab792ac, 0xb89b831}},
    {"NamedExpression",
     {0xc153609, 0xf80061d9, 0xc153609, 0xc153609, 0xf80061d9, 0x64b02498, 0x64b02498, 0xf80061d9, 0x64b02498,
      0xf80061d9, 0xc153609, 0xf80061d9, 0x64b02498, 0x13e15466}},
    {"CycleOfExpressions",
     {0xc153609, 0x99194d36, 0xacaaa86a, 0x69084016, 0xacaaa86a, 0x99194d36, 0xacaaa86a, 0x930f516d,
      0x930f516d, 0xacaaa86a, 0x930f516d, 0xacaaa86a, 0x99194d36, 0xacaaa86a, 0x930f516d, 0x631a5e09}},
    {"TextBox",
     {0xc153609, 0xb14ba25f, 0xc153609, 0xc153609, 0xb14ba25f, 0x330958b, 0x330958b, 0xb14ba25f, 0x330958b,
      0xb14ba25f, 0xc153609, 0xb14ba25f, 0x330958b, 0xb3bc2bae}},
    {"RelationsMadeInReverseOrder",
     {0xc153609,  0xa443f1f6, 0xa7850faf, 0x2aff4293, 0xab5f7b23, 0xc59484c6, 0xac9521c5,
      0x8b48e76b, 0xac9521c5, 0xc59484c6, 0xac9521c5, 0x55c123fc, 0xa0ff66b4, 0xac9521c5,
      0xa0ff66b4, 0x55c123fc, 0xac9521c5, 0x55c123fc, 0xa0ff66b4, 0x5c29ba33}},
};

class EditHistoryTexts : public ::testing::TestWithParam<FigureCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

TEST_P(EditHistoryTexts, AreTheRecordedOnes)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    std::vector<uint32_t> written;
    for (const std::wstring& text : steps.texts)
        written.push_back(Crc32(text.data(), text.size() * sizeof(wchar_t)));
    for (const auto& [name, run] : Actions)
    {
        SCOPED_TRACE(name);
        run(*document);
        written.push_back(TextChecksum(*document));
    }
    std::ostringstream printed;
    printed << "{\"" << GetParam().name << "\", {";
    for (size_t i = 0; i < written.size(); ++i)
        printed << (i == 0 ? "" : ", ") << "0x" << std::hex << written[i];
    printed << "}},";
    const auto recorded = Recorded.find(GetParam().name);
    ASSERT_NE(recorded, Recorded.end()) << printed.str();
    EXPECT_EQ(recorded->second, written) << printed.str();
}

INSTANTIATE_TEST_SUITE_P(Figures, EditHistoryTexts, ::testing::ValuesIn(EditedFigures()),
                         [](const ::testing::TestParamInfo<FigureCase>& info)
                         { return std::string(info.param.name); });
} // namespace
