// Plot and table boxes and their records: the records' reset values and
// refreshes, the boxes' codes, their windows behind the installed factory,
// and the drawing of a table at the view's scale.

#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/tests/ResultTestSupport.h"
#include "document/tests/VisualOutputWindowFakes.h"
#include "document/variables/SymVariableArray.h"

#include <cmath>
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace
{
tqResult NamedResult(const wchar_t* name, const wchar_t* value)
{
    tqResult result(tqValueObjectPtr(std::wstring(value), 0), ResultComplete);
    result.name = ZRName::FromText(name);
    return result;
}

tqVariable DocumentVariable(const wchar_t* name, double value)
{
    return tqVariable(ZRName::FromText(name), SymScalar(ZRName::FromText(name), ZRReal(value)), false);
}

// A table of engine variables of the names, each with the value and range.
SymVariableArray VariableTable(const std::vector<std::wstring>& names, double value, double lower,
                               double upper)
{
    SymVariableArray table;
    table.Resize(static_cast<int32_t>(names.size()));
    for (size_t i = 0; i < names.size(); ++i)
    {
        SymScalar variable(ZRName::FromText(names[i]), ZRReal(value));
        variable.SetVariableRange(ZRReal(lower), ZRReal(upper));
        table.SetEntry(static_cast<int32_t>(i), variable);
    }
    return table;
}

std::vector<std::wstring> ResultNames(const tqVisualOutputData& data)
{
    std::vector<std::wstring> names;
    for (size_t i = 0; i < data.GetResults().size(); ++i)
        names.push_back(data.GetResultName(static_cast<int>(i)).ToStdWstring());
    return names;
}

const wxRect2DDouble BoxRectangle(10, 20, 200, 100);
} // namespace

TEST(PlotData, StartsFromTheResetValues)
{
    tqPlotData data;
    EXPECT_TRUE(data.GetResults().empty());
    EXPECT_EQ(data.GetXScale(), 1.0);
    EXPECT_EQ(data.GetYScale(), 1.0);
    EXPECT_EQ(data.GetXPan(), 0.0);
    EXPECT_EQ(data.GetYPan(), 0.0);
    EXPECT_EQ(data.GetBoundaryWidth(), 0.0);
    EXPECT_EQ(data.GetMinimum(), 0.0);
    EXPECT_EQ(data.GetMaximum(), 10.0);
    EXPECT_TRUE(data.GetPlotProperties() == tqDisplayProperties().GetPlotProperties(30));
}

TEST(PlotData, ResetForgetsLayersRangeAndView)
{
    tqPlotData data;
    data.AddResult(NamedResult(L"d", L"3"));
    data.SetRange(-5, 5);
    data.SetScale(2, 3);
    data.SetPan(4, 5);
    data.SetBoundary(1, 2, 3, 4);
    data.SetVariable(DocumentVariable(L"t", 2));
    tqPlotProperties styled;
    styled.title = "Mine";
    styled.SetLayer(0, *wxRED, 5, 100);
    data.SetPlotProperties(styled);
    data.Reset();
    EXPECT_TRUE(data.GetResults().empty());
    EXPECT_TRUE(data.GetPlotProperties() == tqDisplayProperties().GetPlotProperties(30));
    EXPECT_EQ(data.GetVariable().GetNameText(), L"t") << "the variable stays";
    EXPECT_EQ(data.GetMinimum(), 0.0);
    EXPECT_EQ(data.GetMaximum(), 10.0);
    EXPECT_EQ(data.GetXScale(), 1.0);
    EXPECT_EQ(data.GetYPan(), 0.0);
    EXPECT_EQ(data.GetBoundaryHeight(), 0.0);
}

TEST(TableData, StartsEmptyWithStandardSizes)
{
    tqTableData data;
    EXPECT_EQ(data.GetRows(), 0);
    EXPECT_TRUE(data.GetResults().empty());
    EXPECT_EQ(data.GetScrollY(), 0);
    EXPECT_TRUE(data.GetColumnWidths().empty());
    EXPECT_TRUE(data.GetTableProperties().showLabels);
    EXPECT_EQ(data.GetTableProperties().horizontalAlignment, 0x200);
    EXPECT_EQ(data.GetTableProperties().verticalAlignment, 0x900);
    EXPECT_EQ(data.GetCellFont().GetPointSize(), 10);
    EXPECT_EQ(data.GetTitleFont().GetPointSize(), 14);
    EXPECT_EQ(data.GetCellTextColour(), *wxBLACK);
    EXPECT_EQ(data.GetTitleColour(), *wxBLACK);
    EXPECT_TRUE(data.GetTitle().empty());
    EXPECT_EQ(data.GetMinimum(), 0.0);
    EXPECT_EQ(data.GetMaximum(), 0.0);
    EXPECT_EQ(data.GetColumnWidth(3), 80);
    EXPECT_EQ(data.GetRowHeight(7), 25);
    data.SetColumnWidth(3, 120);
    data.SetRowHeight(7, 40);
    data.SetRows(9);
    data.SetScroll(2, 3);
    EXPECT_EQ(data.GetColumnWidth(3), 120);
    EXPECT_EQ(data.GetColumnWidth(2), 80);
    EXPECT_EQ(data.GetRowHeight(7), 40);
    data.Reset();
    EXPECT_EQ(data.GetColumnWidth(3), 80);
    EXPECT_EQ(data.GetRowHeight(7), 25);
    EXPECT_EQ(data.GetRows(), 0);
    EXPECT_EQ(data.GetScrollX(), 0);
}

TEST(TableData, ResetKeepsTheLookAndForgetsTheContents)
{
    tqTableData data;
    tqTableProperties look;
    look.title = "Mine";
    look.showLabels = false;
    data.SetTableProperties(look);
    data.AddResult(NamedResult(L"d", L"3"));
    data.SetRange(2, 5);
    data.Reset();
    EXPECT_EQ(data.GetTitle(), "Mine");
    EXPECT_FALSE(data.GetTableProperties().showLabels);
    EXPECT_TRUE(data.GetResults().empty());
    EXPECT_EQ(data.GetMinimum(), 0.0);
    EXPECT_EQ(data.GetMaximum(), 0.0);
}

TEST(TableData, CopiesAreIndependent)
{
    tqTableData data;
    data.SetColumnWidth(1, 90);
    tqTableData copy(data);
    copy.SetColumnWidth(1, 60);
    tqTableProperties look;
    look.title = "Copy";
    copy.SetTableProperties(look);
    EXPECT_EQ(data.GetColumnWidth(1), 90);
    EXPECT_TRUE(data.GetTitle().empty());
    data = copy;
    EXPECT_EQ(data.GetColumnWidth(1), 60);
    EXPECT_EQ(data.GetTitle(), "Copy");
}

struct TableTitleCase
{
    const char* what;
    std::vector<const wchar_t*> outputs;
    const char* titleProperty;
    const char* title;
};

class TableTitle : public testing::TestWithParam<TableTitleCase>
{
};

TEST_P(TableTitle, NamesTheOutputsAgainstTheVariableUnlessTheTableHasATitle)
{
    tqTableData data;
    data.SetVariable(DocumentVariable(L"x", 0));
    for (const wchar_t* name : GetParam().outputs)
        data.AddResult(NamedResult(name, L"1"));
    tqTableProperties look;
    look.title = GetParam().titleProperty;
    data.SetTableProperties(look);
    EXPECT_EQ(MakeTableTitle(data), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableTitle,
                         testing::Values(TableTitleCase{"outputs", {L"y", L"z"}, "", "Table of y, z vs x"},
                                         TableTitleCase{"one output", {L"y"}, "", "Table of y vs x"},
                                         TableTitleCase{"none", {}, "", "Table of x"},
                                         TableTitleCase{"own title", {L"y", L"z"}, "Values", "Values"}));

struct ResultNameCase
{
    const char* what;
    int index;
    const wchar_t* name;
};

class VisualOutputResultName : public testing::TestWithParam<ResultNameCase>
{
};

TEST_P(VisualOutputResultName, IsEmptyOutOfRange)
{
    tqTableData data;
    data.AddResult(NamedResult(L"a", L"1"));
    data.AddResult(NamedResult(L"b", L"2"));
    EXPECT_EQ(data.GetResultName(GetParam().index), wxString(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Cases, VisualOutputResultName,
                         testing::Values(ResultNameCase{"first", 0, L"a"}, ResultNameCase{"last", 1, L"b"},
                                         ResultNameCase{"past the end", 2, L""},
                                         ResultNameCase{"negative", -1, L""}));

TEST(VisualOutputData, AResultReplacesTheEntriesOfItsNameOnly)
{
    tqTableData data;
    data.AddResult(NamedResult(L"a", L"1"));
    data.AddResult(NamedResult(L"b", L"2"));
    tqResult fresh = NamedResult(L"other", L"7");
    EXPECT_TRUE(data.UpdateResult("a", fresh));
    EXPECT_FALSE(data.UpdateResult("c", fresh));
    EXPECT_EQ(ResultNames(data), (std::vector<std::wstring>{L"a", L"b"})) << "the entry keeps its name";
    EXPECT_EQ(Printed(data.GetResults()[0].value.GetExpression(0)), "7");
    EXPECT_EQ(Printed(data.GetResults()[1].value.GetExpression(0)), "2");
}

TEST(VisualOutputData, RenamingFollowsTheResult)
{
    tqPlotData data;
    data.AddResult(NamedResult(L"a", L"1"));
    data.AddResult(NamedResult(L"b", L"2"));
    data.RenameResult("a", "area");
    EXPECT_EQ(ResultNames(data), (std::vector<std::wstring>{L"area", L"b"}));
}

TEST(VisualOutputData, ARenamedOutputIsFoundByItsSubscriptedName)
{
    tqPlotData data;
    data.AddResult(NamedResult(L"a", L"1"));
    data.RenameResult("a", "a[1]");
    EXPECT_EQ(data.GetResultName(0), wxString(ZRName::FromText(L"a[1]").Text()));
    EXPECT_TRUE(data.UpdateResult("a[1]", NamedResult(L"a[1]", L"5")));
    EXPECT_EQ(Printed(data.GetOutput(0).value.GetExpression(0)), "5");
    EXPECT_FALSE(data.HasOutputNamed("a"));
    EXPECT_TRUE(data.HasOutputNamed("a[1]"));
}

TEST(VisualOutputData, NamesAreMatchedWithCase)
{
    tqTableData data;
    data.AddResult(NamedResult(L"A", L"1"));
    EXPECT_FALSE(data.HasOutputNamed("a"));
    data.RemoveOutputNamed(NamedResult(L"a", L"1"));
    EXPECT_EQ(ResultNames(data), (std::vector<std::wstring>{L"A"}));
}

struct OutputAtCase
{
    const char* what;
    int index;
    std::vector<std::wstring> left;
};

class VisualOutputAt : public testing::TestWithParam<OutputAtCase>
{
};

TEST_P(VisualOutputAt, ReadsAndRemovesOnlyInRange)
{
    const OutputAtCase& c = GetParam();
    tqTableData data;
    data.AddResult(NamedResult(L"a", L"1"));
    data.AddResult(NamedResult(L"b", L"2"));
    const bool inRange = c.left.size() == 1;
    EXPECT_EQ(data.GetOutput(c.index).name.Text(),
              inRange ? data.GetResultName(c.index).ToStdWstring() : L"");
    EXPECT_EQ(data.GetOutputExpression(c.index).HasValue(), inRange);
    data.RemoveOutputAt(c.index);
    EXPECT_EQ(ResultNames(data), c.left);
}

INSTANTIATE_TEST_SUITE_P(Cases, VisualOutputAt,
                         testing::Values(OutputAtCase{"First", 0, {L"b"}}, OutputAtCase{"Last", 1, {L"a"}},
                                         OutputAtCase{"PastTheEnd", 2, {L"a", L"b"}},
                                         OutputAtCase{"Negative", -1, {L"a", L"b"}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(VisualOutputData, RemovingANameTakesEveryEntryOfIt)
{
    tqPlotData data;
    data.AddResult(NamedResult(L"a", L"1"));
    data.AddResult(NamedResult(L"b", L"2"));
    data.AddResult(NamedResult(L"a", L"3"));
    EXPECT_FALSE(data.RemoveOutputNamed(NamedResult(L"c", L"1")));
    EXPECT_EQ(data.GetResults().size(), 3u);
    EXPECT_TRUE(data.RemoveOutputNamed(NamedResult(L"a", L"9")));
    EXPECT_EQ(ResultNames(data), (std::vector<std::wstring>{L"b"}));
}

struct ScalarCase
{
    const char* what;
    SymExpression (*input)();
    const char* scalar;
};

class VisualOutputScalar : public testing::TestWithParam<ScalarCase>
{
};

TEST_P(VisualOutputScalar, IsTheInputsScalarElseZero)
{
    tqTableData data;
    data.AddResult(tqResult(tqValueObjectPtr(GetParam().input(), 0), ResultComplete));
    EXPECT_EQ(Printed(SymExpression(data.GetScalar(0))), GetParam().scalar);
    EXPECT_EQ(Printed(SymExpression(data.GetScalar(1))), "0") << "out of range";
}

INSTANTIATE_TEST_SUITE_P(Cases, VisualOutputScalar,
                         testing::Values(ScalarCase{"Scalar", [] { return Parsed(L"x"); }, "x"},
                                         ScalarCase{"Vector", [] { return VectorOfVariables(L"x", L"y"); },
                                                    "0"},
                                         ScalarCase{"Empty", [] { return SymExpression(); }, "0"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(PlotData, PruningKeepsOnlyTheLayersRefreshedSinceTheLastPruning)
{
    tqPlotData data;
    data.AddResult(NamedResult(L"kept", L"1"));
    data.AddResult(NamedResult(L"gone", L"2"));
    data.AddResult(NamedResult(L"calculating", L"3"));
    data.UpdateResult("kept", NamedResult(L"kept", L"4"));
    data.UpdateResult("calculating", tqResult(ResultCalculating));
    EXPECT_FALSE(data.PruneLayers());
    EXPECT_EQ(ResultNames(data), (std::vector<std::wstring>{L"kept", L"calculating"}))
        << "a result still being evaluated keeps its layer";
    EXPECT_TRUE(data.PruneLayers()) << "a layer not refreshed since the last pruning goes";
    EXPECT_TRUE(data.GetResults().empty());
}

TEST(VisualOutputData, FollowsItsVariableInTheEnginesTable)
{
    tqPlotData data;
    data.SetVariable(DocumentVariable(L"t", 1));
    EXPECT_FALSE(data.CanUseVariables(VariableTable({L"s"}, 2, 0, 4)));
    const SymVariableArray table = VariableTable({L"s", L"t"}, 2, -1, 6);
    ASSERT_TRUE(data.CanUseVariables(table));
    data.UpdateVariables(table);
    EXPECT_EQ(data.GetVariable().GetNumber().Value(), 2.0);
    EXPECT_EQ(data.GetVariable().GetMinimum().Value(), -1.0);
    EXPECT_EQ(data.GetVariable().GetMaximum().Value(), 6.0);
}

struct BoxCodeCase
{
    const char* what;
    std::shared_ptr<tqItem> (*make)();
    int category;
    const char* typeName;
};

class BoxCodes : public testing::TestWithParam<BoxCodeCase>
{
};

TEST_P(BoxCodes, NameTheCategoryAndType)
{
    const std::shared_ptr<tqItem> box = GetParam().make();
    EXPECT_EQ(box->GetCategory(), GetParam().category);
    EXPECT_EQ(box->GetKind(), 99);
    EXPECT_EQ(box->GetTypeName(), GetParam().typeName);
}

std::shared_ptr<tqItem> MakePlotBox()
{
    return std::make_shared<tqPlotBox>(BoxRectangle, std::make_shared<tqPlotData>());
}

std::shared_ptr<tqItem> MakeTableBox()
{
    return std::make_shared<tqTableBox>(BoxRectangle, std::make_shared<tqTableData>());
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxCodes,
                         testing::Values(BoxCodeCase{"plot", MakePlotBox, 30, "plot"},
                                         BoxCodeCase{"table", MakeTableBox, 31, "table"}));

TEST(PlotBox, WithoutWindowsKeepsItsRecordAndDrawsNothing)
{
    const auto data = std::make_shared<tqPlotData>();
    tqPlotBox box(BoxRectangle, data);
    EXPECT_EQ(box.GetPlotWindow(), nullptr);
    EXPECT_EQ(box.GetPlotData(), data);
    wxBitmap bitmap(20, 20);
    wxMemoryDC dc(bitmap);
    box.Draw(dc, wxRect(0, 0, 20, 20), 255);
    const auto other = std::make_shared<tqPlotData>();
    box.SetPlotData(other);
    EXPECT_EQ(box.GetPlotData(), other);
}

TEST(PlotBox, ItsWindowShowsTheRecordAndDrawsAtTheRecordedScale)
{
    FakeWindowFactoryScope windows;
    const auto data = std::make_shared<tqPlotData>();
    tqPlotBox box(BoxRectangle, data);
    ASSERT_EQ(windows.factory->plots.size(), 1u);
    FakePlotWindow& window = *windows.factory->plots[0];
    EXPECT_EQ(box.GetPlotWindow(), &window);
    EXPECT_EQ(window.data, data);

    box.SetScale(1.5);
    wxBitmap bitmap(20, 20);
    wxMemoryDC dc(bitmap);
    box.Draw(dc, wxRect(1, 2, 30, 40), 128);
    EXPECT_EQ(window.drawn, (std::array<int, 4>{1, 2, 30, 40}));
    EXPECT_EQ(window.drawnScale, 1.5);
    EXPECT_EQ(window.drawnAlpha, 128);

    const auto other = std::make_shared<tqPlotData>();
    box.SetPlotData(other);
    EXPECT_EQ(window.data, other);
    EXPECT_EQ(box.GetPlotData(), other);
}

TEST(PlotBox, RefreshesRebuildTheWindow)
{
    FakeWindowFactoryScope windows;
    const auto data = std::make_shared<tqPlotData>();
    data->AddResult(NamedResult(L"d", L"1"));
    data->SetVariable(DocumentVariable(L"t", 1));
    tqPlotBox box(BoxRectangle, data);
    FakePlotWindow& window = *windows.factory->plots[0];
    EXPECT_FALSE(box.UpdateResult("e", NamedResult(L"e", L"2")));
    EXPECT_EQ(window.rebuilds, 0) << "a result the plot does not show changes nothing";
    EXPECT_TRUE(box.UpdateResult("d", NamedResult(L"d", L"2")));
    EXPECT_EQ(window.rebuilds, 1);
    box.RenameResult("d", "distance");
    EXPECT_EQ(data->GetResultName(0), "distance");
    EXPECT_EQ(window.rebuilds, 2);
    const SymVariableArray table = VariableTable({L"t"}, 5, 0, 10);
    EXPECT_TRUE(box.CanUseVariables(table));
    box.UpdateVariables(table);
    EXPECT_EQ(data->GetVariable().GetNumber().Value(), 5.0);
    EXPECT_EQ(window.rebuilds, 3);
    EXPECT_TRUE(box.PruneLayers()) << "no layer was refreshed since the rename";
}

TEST(TableBox, WithoutAGridAnswersNothing)
{
    tqTableBox box(BoxRectangle, std::make_shared<tqTableData>());
    EXPECT_EQ(box.GetTableWindow(), nullptr);
    EXPECT_FALSE(box.DependsOn({L"t"}));
    EXPECT_EQ(box.GetText(), L"");
    wxBitmap bitmap(20, 20);
    wxMemoryDC dc(bitmap);
    box.DrawOn(dc, 0, 255);
}

TEST(TableBox, ForwardsToItsGrid)
{
    FakeWindowFactoryScope windows;
    const auto data = std::make_shared<tqTableData>();
    data->AddResult(NamedResult(L"d", L"1"));
    tqTableBox box(BoxRectangle, data);
    ASSERT_EQ(windows.factory->tables.size(), 1u);
    FakeTableWindow& grid = *windows.factory->tables[0];
    EXPECT_EQ(grid.data, data);
    EXPECT_TRUE(box.DependsOn({L"s", L"t"}));
    EXPECT_FALSE(box.DependsOn({L"s"}));
    box.Recalculate(VariableTable({L"t"}, 5, 0, 10));
    EXPECT_EQ(grid.recalculated, (std::vector<std::wstring>{L"t"}));
    EXPECT_EQ(box.GetText(), L"table text");
    EXPECT_TRUE(box.UpdateResult("d", NamedResult(L"d", L"5")));
    EXPECT_EQ(grid.rebuilds, 1);
    const auto other = std::make_shared<tqTableData>();
    box.SetTableData(other);
    EXPECT_EQ(grid.data, other);
    EXPECT_EQ(box.GetTableData(), other);
}

struct TableDrawingCase
{
    const char* what;
    double scale;
    int alpha;
    int columns;
    int rows;
};

class TableDrawing : public testing::TestWithParam<TableDrawingCase>
{
};

TEST_P(TableDrawing, ScalesForTheDrawingAndPutsEverythingBack)
{
    const TableDrawingCase& c = GetParam();
    FakeWindowFactoryScope windows;
    tqTableBox box(BoxRectangle, std::make_shared<tqTableData>());
    FakeTableWindow& grid = *windows.factory->tables[0];
    FakeGridState& state = grid.state;
    state.colours = {wxColour(255, 255, 255), wxColour(0, 0, 0), wxColour(200, 200, 200),
                     wxColour(10, 20, 30), wxColour(128, 128, 128)};
    state.labelFont = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
    state.cellFont = wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
    state.rowLabelWidth = 41;
    state.columnLabelHeight = 25;
    state.columnWidths.assign(static_cast<size_t>(c.columns), 81);
    state.rowHeights.assign(static_cast<size_t>(c.rows), 25);
    const FakeGridState before = state;

    box.SetScale(c.scale);
    wxBitmap bitmap(20, 20);
    wxMemoryDC dc(bitmap);
    box.DrawOn(dc, 7, c.alpha);

    const FakeGridState& drawn = grid.drawnState;
    EXPECT_EQ(grid.drawnFlags, 7);
    EXPECT_FALSE(grid.drawnInBatch) << "the grid draws after the batch ended";
    EXPECT_DOUBLE_EQ(drawn.labelFont.GetFractionalPointSize(), 10 * c.scale);
    EXPECT_DOUBLE_EQ(drawn.cellFont.GetFractionalPointSize(), 9 * c.scale);
    EXPECT_EQ(drawn.rowLabelWidth, static_cast<int>(41 * c.scale));
    EXPECT_EQ(drawn.columnLabelHeight, static_cast<int>(25 * c.scale));
    for (int width : drawn.columnWidths)
        EXPECT_EQ(width, static_cast<int>(81 * c.scale));
    for (int height : drawn.rowHeights)
        EXPECT_EQ(height, static_cast<int>(25 * c.scale));
    for (int which = 0; which < tqTableWindow::GridColourCount; ++which)
    {
        EXPECT_EQ(drawn.colours[which].Alpha(), c.alpha);
        EXPECT_EQ(drawn.colours[which].GetRGB(), before.colours[which].GetRGB());
    }

    EXPECT_EQ(grid.batchDepth, 0);
    EXPECT_EQ(state.labelFont, before.labelFont);
    EXPECT_EQ(state.cellFont, before.cellFont);
    EXPECT_EQ(state.rowLabelWidth, before.rowLabelWidth);
    EXPECT_EQ(state.columnLabelHeight, before.columnLabelHeight);
    EXPECT_EQ(state.columnWidths, before.columnWidths);
    EXPECT_EQ(state.rowHeights, before.rowHeights);
    EXPECT_EQ(state.colours, before.colours) << "the table editor shares the grid's colours";
}

INSTANTIATE_TEST_SUITE_P(Cases, TableDrawing,
                         testing::Values(TableDrawingCase{"scale 2", 2.0, 255, 3, 4},
                                         TableDrawingCase{"half transparent", 1.0, 128, 2, 1},
                                         TableDrawingCase{"no rows or columns", 2.0, 255, 0, 0},
                                         TableDrawingCase{"fractional scale", 1.5, 64, 1, 2}));

TEST(MakeColourWithAlpha, KeepsTheColourAndTakesTheAlpha)
{
    const wxColour colour = MakeColourWithAlpha(wxColour(10, 20, 30, 255), 77);
    EXPECT_EQ(colour, wxColour(10, 20, 30, 77));
}

struct ViewRectCase
{
    const char* what;
    wxRect2DDouble rect;
    int width, height;
    double xScale, yScale, xPan, yPan;
};

class PlotViewRects : public testing::TestWithParam<ViewRectCase>
{
};

TEST_P(PlotViewRects, MakeTheScalesPixelsPerUnitAroundTheCentre)
{
    const ViewRectCase& c = GetParam();
    tqPlotData data;
    data.SetScale(3, 4);
    data.SetPan(7, 8);
    data.SetViewRect(c.rect, c.width, c.height);
    EXPECT_DOUBLE_EQ(data.GetXScale(), c.xScale);
    EXPECT_DOUBLE_EQ(data.GetYScale(), c.yScale);
    EXPECT_DOUBLE_EQ(data.GetXPan(), c.xPan);
    EXPECT_DOUBLE_EQ(data.GetYPan(), c.yPan);
    if (c.xScale == 3)
        return;
    EXPECT_EQ(data.GetBoundary(), c.rect);
    EXPECT_EQ(data.GetViewRect(c.width, c.height), c.rect) << "the same size shows the same rectangle";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotViewRects,
    testing::Values(ViewRectCase{"AroundTheOrigin", {-2, -1, 4, 2}, 400, 100, 100, 50, 0, 0},
                    ViewRectCase{"Shifted", {1, 2, 2, 8}, 100, 100, 50, 12.5, 2, 6},
                    // Not computed yet, or drawn into nothing: kept.
                    ViewRectCase{"EmptyRect", {0, 0, 0, 0}, 400, 100, 3, 4, 7, 8},
                    ViewRectCase{"NoPixels", {-2, -1, 4, 2}, 0, 100, 3, 4, 7, 8},
                    ViewRectCase{"ZeroWidth", {-2, -1, 0, 2}, 400, 100, 3, 4, 7, 8},
                    ViewRectCase{"InfiniteWidth", {-2, -1, HUGE_VAL, 2}, 400, 100, 3, 4, 7, 8},
                    ViewRectCase{"UndefinedHeight", {-2, -1, 4, NAN}, 400, 100, 3, 4, 7, 8}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TableBox, TheTitleSitsOnTheGridsLabelBackground)
{
    {
        const tqTableBox box(BoxRectangle, std::make_shared<tqTableData>());
        EXPECT_FALSE(box.GetLabelBackgroundColour().IsOk());
    }
    const FakeWindowFactoryScope fakes;
    const tqTableBox box(BoxRectangle, std::make_shared<tqTableData>());
    ASSERT_EQ(fakes.factory->tables.size(), 1u);
    fakes.factory->tables[0]->state.colours[tqTableWindow::LabelBackgroundColour] = wxColour(10, 20, 30);
    EXPECT_EQ(box.GetLabelBackgroundColour(), wxColour(10, 20, 30));
}

struct PlotTitleCase
{
    const char* what;
    std::vector<const wchar_t*> outputs;
    const wchar_t* variable;
    const char* title;
    const char* expected;
};

class PlotTitles : public testing::TestWithParam<PlotTitleCase>
{
};

TEST_P(PlotTitles, NameTheResultsAgainstTheVariable)
{
    const PlotTitleCase& c = GetParam();
    tqPlotData data;
    data.SetVariable(DocumentVariable(c.variable, 0));
    for (const wchar_t* name : c.outputs)
        data.AddResult(NamedResult(name, L"1"));
    tqPlotProperties properties = data.GetPlotProperties();
    properties.title = c.title;
    data.SetPlotProperties(properties);
    EXPECT_EQ(MakePlotTitle(data), wxString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotTitles,
    testing::Values(PlotTitleCase{"TwoOutputs", {L"A", L"d"}, L"t", "", "Plot of A, d vs t"},
                    PlotTitleCase{"NoOutputs", {}, L"x", "", "Plot of x"},
                    PlotTitleCase{"OneOutput", {L"A"}, L"x", "", "Plot of A vs x"},
                    PlotTitleCase{"OwnTitle", {L"A", L"d"}, L"t", "Heights", "Heights"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PlotData, StyleGettersReadTheProperties)
{
    tqPlotData data;
    tqPlotProperties properties;
    properties.axesColour = *wxRED;
    properties.axesFontColour = *wxBLUE;
    properties.axesFont = wxFont(wxFontInfo(13).Family(wxFONTFAMILY_ROMAN));
    properties.SetLayer(3, *wxCYAN, 2, 100);
    data.SetPlotProperties(properties);
    EXPECT_EQ(data.GetAxisColour(), *wxRED);
    EXPECT_EQ(data.GetAxisTextColour(), *wxBLUE);
    EXPECT_EQ(data.GetFont().GetPointSize(), 13);
    EXPECT_EQ(data.GetLayerColour(3), *wxCYAN);
    EXPECT_EQ(data.GetLayerColour(10), wxColour(0, 0, 0)) << "a layer past the tenth is drawn, in black";
}
