// The table grid filled from its record: the variable's evenly spaced
// values, each output's values at them with infinities and indeterminate
// values shown as such, the labels, the sizes and fonts, and the variables'
// new values taken in.

#include "document/items/tqTableBox.h"
#include "document/variables/SymVariableArray.h"
#include "plots/PlotsWindowFactory.h"
#include "plots/table/tqTable.h"
#include "plots/tests/PlotTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <wx/frame.h>

namespace
{
const wxString Infinity(wxUniChar(0x221E));

tqResult Output(const wchar_t* name, const wchar_t* expression)
{
    tqResult result(tqValueObjectPtr(std::wstring(expression), 0), ResultComplete);
    result.name = ZRName::FromText(name);
    return result;
}

std::shared_ptr<tqTableData> Record(double start, double end, int rows,
                                    const std::vector<std::pair<const wchar_t*, const wchar_t*>>& outputs)
{
    auto data = std::make_shared<tqTableData>();
    data->SetVariable(tqVariable(ZRName::FromText(L"x"), SymScalar(ZRName::FromText(L"x"), ZRReal(0)), false));
    data->SetRange(start, end);
    data->SetRows(rows);
    for (const auto& [name, expression] : outputs)
        data->AddResult(Output(name, expression));
    return data;
}

class TableFixture : public testing::Test
{
protected:
    TableFixture() : frame(new wxFrame(nullptr, wxID_ANY, "table")) {}
    ~TableFixture() override
    {
        frame->Destroy();
        Settle();
    }

    tqTable& Make(const std::shared_ptr<tqTableData>& data)
    {
        table = new tqTable(data, frame);
        return *table;
    }

    std::vector<wxString> Column(int column) const
    {
        std::vector<wxString> texts;
        for (int row = 0; row < table->GetNumberRows(); ++row)
            texts.push_back(table->GetCellValue(row, column));
        return texts;
    }

    wxFrame* frame;
    tqTable* table = nullptr;
};

struct StepCase
{
    const char* what;
    double start;
    double end;
    int rows;
    std::vector<wxString> variable;
};

class TableSteps : public TableFixture, public testing::WithParamInterface<StepCase>
{
};

TEST_P(TableSteps, RunFromStartToEndInEvenSteps)
{
    const StepCase& c = GetParam();
    tqTable& grid = Make(Record(c.start, c.end, c.rows, {{L"y", L"x"}}));
    EXPECT_EQ(grid.GetNumberRows(), c.rows);
    ASSERT_EQ(grid.GetNumberCols(), 2);
    EXPECT_EQ(grid.GetColLabelValue(0), "x");
    EXPECT_EQ(grid.GetColLabelValue(1), "y");
    EXPECT_EQ(Column(0), c.variable);
    EXPECT_EQ(Column(1), c.variable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableSteps,
    testing::Values(StepCase{"three_rows", 0, 1, 3, {"0.000000", "0.500000", "1.000000"}},
                    StepCase{"one_row_shows_the_start", 2, 5, 1, {"2.000000"}},
                    StepCase{"descending", 1, 0, 2, {"1.000000", "0.000000"}},
                    StepCase{"no_rows", 0, 1, 0, {}}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.what; });

using TableValues = TableFixture;

// At x = 0, 1/x is an infinity of the sign the evaluation gives and sin(x)/x
// is indeterminate; elsewhere both are ordinary numbers.
TEST_F(TableValues, InfinitiesAndIndeterminateValuesAreNamed)
{
    tqTable& grid = Make(Record(-1, 1, 3, {{L"z", L"1/x"}, {L"q", L"sin(x)/x"}}));
    EXPECT_EQ(grid.GetCellValue(0, 1), "-1.000000");
    const wxString pole = grid.GetCellValue(1, 1);
    EXPECT_TRUE(pole == Infinity || pole == "-" + Infinity) << pole;
    EXPECT_EQ(grid.GetCellValue(2, 1), "1.000000");
    EXPECT_EQ(grid.GetCellValue(1, 2), "Indeterminate");
    EXPECT_EQ(grid.GetCellValue(2, 2), wxString::Format("%f", std::sin(1.0)));
}

// Every occurrence of the variable takes the row's value, not only the first.
TEST_F(TableValues, EveryOccurrenceOfTheVariableTakesTheRowsValue)
{
    tqTable& grid = Make(Record(-10, 10, 5, {{L"y", L"sin(20*x)*x^2"}}));
    for (int row = 0; row < 5; ++row)
    {
        const double x = -10 + 5.0 * row;
        EXPECT_EQ(grid.GetCellValue(row, 1), wxString::Format("%f", std::sin(20 * x) * x * x)) << "x = " << x;
    }
}

TEST_F(TableValues, AVectorOutputKeepsItsLabelAndShowsNoValues)
{
    tqTable& grid = Make(Record(0, 1, 2, {{L"v", L"(x, 2)"}, {L"y", L"2*x"}}));
    EXPECT_EQ(grid.GetColLabelValue(1), "v");
    EXPECT_EQ(Column(1), (std::vector<wxString>{"", ""}));
    EXPECT_EQ(Column(2), (std::vector<wxString>{"0.000000", "2.000000"}));
    EXPECT_EQ(Column(0), (std::vector<wxString>{"0.000000", "1.000000"}));
}

TEST_F(TableValues, WithoutAScalarOutputTheVariableColumnStaysEmpty)
{
    tqTable& grid = Make(Record(0, 1, 2, {{L"v", L"(x, 2)"}}));
    EXPECT_EQ(grid.GetColLabelValue(0), "x");
    EXPECT_EQ(Column(0), (std::vector<wxString>{"", ""}));
}

// Shrinking deletes rows and rewrites every cell; every cell is read-only.
TEST_F(TableValues, ShrinkingRewritesEveryCell)
{
    tqTable& grid = Make(Record(0, 9, 10, {{L"y", L"x^2"}}));
    ASSERT_EQ(grid.GetNumberRows(), 10);
    EXPECT_EQ(grid.GetCellValue(9, 1), "81.000000");
    const std::shared_ptr<tqTableData> smaller = Record(0, 3, 4, {{L"y", L"x^2"}, {L"w", L"x+1"}});
    grid.SetTableData(smaller);
    EXPECT_EQ(grid.GetTableData(), smaller) << "the same record, not a copy";
    ASSERT_EQ(grid.GetNumberRows(), 4);
    ASSERT_EQ(grid.GetNumberCols(), 3);
    EXPECT_EQ(Column(0), (std::vector<wxString>{"0.000000", "1.000000", "2.000000", "3.000000"}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"0.000000", "1.000000", "4.000000", "9.000000"}));
    EXPECT_EQ(Column(2), (std::vector<wxString>{"1.000000", "2.000000", "3.000000", "4.000000"}));
    EXPECT_EQ(grid.GetColLabelValue(2), "w");
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_TRUE(grid.IsReadOnly(row, column)) << row << ", " << column;
}

// A record holding more rows than a table has fills the most it has.
TEST_F(TableValues, FillsAtMostTheRowsATableHas)
{
    tqTable& grid = Make(Record(0, 1, tqTableData::MaxRows + 1, {{L"y", L"x"}}));
    EXPECT_EQ(grid.GetNumberRows(), tqTableData::MaxRows);
}

using TableLook = TableFixture;

TEST_F(TableLook, SizesFontsAndAlignmentComeFromTheRecord)
{
    const std::shared_ptr<tqTableData> data = Record(0, 1, 3, {{L"y", L"x"}});
    data->SetColumnWidth(1, 120);
    data->SetRowHeight(2, 40);
    tqTableProperties look;
    look.textFont = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
    look.textColour = wxColour(10, 20, 30);
    look.horizontalAlignment = wxALIGN_CENTRE;
    look.verticalAlignment = wxALIGN_TOP;
    data->SetTableProperties(look);
    tqTable& grid = Make(data);
    EXPECT_EQ(grid.GetColSize(0), 80);
    EXPECT_EQ(grid.GetColSize(1), 120);
    EXPECT_EQ(grid.GetRowSize(0), 25);
    EXPECT_EQ(grid.GetRowSize(2), 40);
    EXPECT_EQ(grid.wxGridEx::GetDefaultCellFont().GetPointSize(), 12);
    EXPECT_EQ(grid.wxGridEx::GetLabelFont().GetPointSize(), 12);
    EXPECT_EQ(grid.wxGridEx::GetLabelFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(grid.GetDefaultCellTextColour(), wxColour(10, 20, 30));
    EXPECT_EQ(grid.GetLabelTextColour(), wxColour(10, 20, 30));
    int horizontal = 0;
    int vertical = 0;
    grid.GetDefaultCellAlignment(&horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_CENTRE);
    EXPECT_EQ(vertical, wxALIGN_TOP);
}

TEST_F(TableLook, RowLabelsAreAsWideAsTheWidestRowNumber)
{
    const std::shared_ptr<tqTableData> data = Record(0, 1, 1000, {{L"y", L"x"}});
    tqTable& grid = Make(data);
    wxFont bold = data->GetCellFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    int width = 0;
    int height = 0;
    grid.GetTextExtent(" 1000 ", &width, &height, nullptr, nullptr, &bold);
    EXPECT_GT(width, 0);
    EXPECT_EQ(grid.GetRowLabelSize(), width);

    tqTableProperties hidden;
    hidden.showLabels = false;
    data->SetTableProperties(hidden);
    grid.SetTableData(data);
    EXPECT_EQ(grid.GetRowLabelSize(), 0);
}

using TableVariables = TableFixture;

// The table's own variable and those of its outputs count as used; new
// values of the others reach the outputs, whose nodes the record shares.
TEST_F(TableVariables, NewValuesReachTheOutputs)
{
    const std::shared_ptr<tqTableData> data = Record(1, 3, 3, {{L"w", L"b*x"}});
    tqTable& grid = Make(data);
    SymVariableArray b;
    b.Resize(1);
    b.SetEntry(0, SymScalar(ZRName::FromText(L"b"), ZRReal(2)));
    SymVariableArray x;
    x.Resize(1);
    x.SetEntry(0, SymScalar(ZRName::FromText(L"x"), ZRReal(0)));
    EXPECT_FALSE(grid.UsesVariable(b));
    EXPECT_TRUE(grid.UsesVariable(x));
    EXPECT_TRUE(grid.DependsOn({L"b", L"x"}));
    EXPECT_TRUE(grid.DependsOn({L"b"}));
    EXPECT_FALSE(grid.DependsOn({L"c"}));
    grid.UpdateVariableValues(b);
    EXPECT_EQ(Column(1), (std::vector<wxString>{"2.000000", "4.000000", "6.000000"}));
    EXPECT_EQ(Column(0), (std::vector<wxString>{"1.000000", "2.000000", "3.000000"}));
    EXPECT_EQ(grid.GetText(), L"1.000000\t2.000000\n2.000000\t4.000000\n3.000000\t6.000000");
}

// The edit window's popup menu hears of right clicks on cells. The grid
// event is sent to the grid directly: the test needs only its routing.
TEST_F(TableVariables, ARightClickOnACellGoesToTheParent)
{
    tqTable& grid = Make(Record(0, 1, 2, {{L"y", L"x"}}));
    int heard = -1;
    frame->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, [&](wxGridEvent& event) { heard = event.GetRow(); });
    wxGridEvent event(grid.GetId(), wxEVT_GRID_CELL_RIGHT_CLICK, &grid, 1, 0);
    grid.GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(heard, 1);
}

// The plots library makes a table box's grid: a tqTable over the box's
// record, whose text the box answers.
TEST(TableWindowFactory, GivesTableBoxesATable)
{
    const std::shared_ptr<tqTableData> data = Record(0, 1, 2, {{L"y", L"3*x"}});
    tqTableBox box(wxRect2DDouble(0, 0, 200, 100), data);
    auto* table = dynamic_cast<tqTable*>(box.GetTableWindow());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTableData(), data);
    EXPECT_EQ(box.GetText(), L"0.000000\t0.000000\n1.000000\t3.000000");
    // The same factory makes the plot boxes' windows.
    tqPlotsWindowFactory factory;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "plot");
    EXPECT_NE(factory.CreatePlotWindow(*frame, std::make_shared<tqPlotData>()), nullptr);
    frame->Destroy();
}
} // namespace
