// The table's look and run in one property grid, written into the record
// only after OK and checked before.

#include <gtest/gtest.h>

#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/ModalDriver.h"
#include "document/items/tqVisualOutputData.h"
#include "plots/edit/tqTablePropertiesDialog.h"
#include "plots/table/tqTable.h"
#include "widgets/tests/WindowTestSupport.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>

namespace
{
// A table of y against x from 0 to 1 in 10 rows.
std::shared_ptr<tqTableData> Record()
{
    auto data = std::make_shared<tqTableData>();
    data->SetVariable(tqVariable(ZRName::FromText(L"x"), SymScalar(std::wstring(L"x"), ZRReal(0)), false));
    tqResult result(tqValueObjectPtr(L"x^2", 0), ResultComplete);
    result.name = ZRName::FromText(L"y");
    data->AddResult(result);
    data->SetRange(0, 1);
    data->SetRows(10);
    return data;
}

wxPropertyGrid& GridOf(wxWindow& dialog)
{
    return *dynamic_cast<wxPropertyGrid*>(wxWindow::FindWindowByName("wxPropertyGrid", &dialog));
}

struct RunCase
{
    const char* what;
    const char* minimum;
    const char* maximum;
    long rows;
    const char* message;
};

class TablePropertiesRefusal : public testing::TestWithParam<RunCase>
{
};

TEST_P(TablePropertiesRefusal, NamesTheWrongValueAndKeepsTheDialogOpen)
{
    const RunCase& c = GetParam();
    auto data = Record();
    tqTablePropertiesDialog dialog(nullptr, data, "Table Properties");
    bool keptOpen = false;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            wxPropertyGrid& grid = GridOf(shown);
                            grid.ChangePropertyValue("min", wxString(c.minimum));
                            grid.ChangePropertyValue("max", wxString(c.maximum));
                            grid.ChangePropertyValue("rows", c.rows);
                            wxTEST_DIALOG(PressOk(shown), ExpectMessageBox(c.message, "Validation Error"));
                            keptOpen = shown.IsModal();
                        }},
                       wxID_CANCEL);
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(data->GetRows(), 10);
    EXPECT_EQ(data->GetMaximum(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TablePropertiesRefusal,
    testing::Values(RunCase{"EqualBounds", "1", "1", 5,
                            "There is an error with the table bounds.  Please make sure the min value is less than "
                            "the max value."},
                    RunCase{"NoRows", "0", "1", 0,
                            "The number of rows in a table must be an integer greater than zero and less than 5001."},
                    RunCase{"TextBound", "a", "1", 5,
                            "There is an error with your input.  Please make sure all values are valid numbers."}),
    [](const auto& info) { return info.param.what; });

TEST(TablePropertiesDialog, OkWritesTheRunAndTheLook)
{
    auto data = Record();
    tqTablePropertiesDialog dialog(nullptr, data, "Table Properties");
    EXPECT_EQ(GridOf(dialog).GetPropertyByName("min")->GetLabel(), "x Min");
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            wxPropertyGrid& grid = GridOf(shown);
                            grid.ChangePropertyValue("min", wxString("0"));
                            grid.ChangePropertyValue("max", wxString("2"));
                            grid.ChangePropertyValue("rows", 5000L);
                            grid.ChangePropertyValue("horz", tqTableProperties::CentreAlignment);
                            grid.ChangePropertyValue("labels", false);
                            grid.ChangePropertyValue("title", wxString("Squares"));
                        }});
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(data->GetMinimum(), 0);
    EXPECT_EQ(data->GetMaximum(), 2);
    EXPECT_EQ(data->GetRows(), 5000);
    EXPECT_EQ(data->GetTableProperties().horizontalAlignment, tqTableProperties::CentreAlignment);
    EXPECT_FALSE(data->GetTableProperties().showLabels);
    EXPECT_EQ(MakeTableTitle(*data), "Squares");
}

TEST(TablePropertiesDialog, ClearingTheTitleBringsTheDefaultBack)
{
    auto data = Record();
    tqTableProperties properties = data->GetTableProperties();
    properties.title = "Squares";
    data->SetTableProperties(properties);
    tqTablePropertiesDialog dialog(nullptr, data, "Table Properties");
    ModalDriver driver({[&](wxDialog& shown) { GridOf(shown).ChangePropertyValue("title", wxString()); }});
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(MakeTableTitle(*data), "Table of y vs x");
}

TEST(TablePropertiesDialog, CancelLeavesTheRecord)
{
    auto data = Record();
    const tqTableData before = *data;
    tqTablePropertiesDialog dialog(nullptr, data, "Table Properties");
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            wxPropertyGrid& grid = GridOf(shown);
                            grid.ChangePropertyValue("min", wxString("0.5"));
                            grid.ChangePropertyValue("rows", 7L);
                            grid.ChangePropertyValue("title", wxString("Changed"));
                            grid.ChangePropertyValue("vert", 0);
                        }},
                       wxID_CANCEL);
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(data->GetMinimum(), before.GetMinimum());
    EXPECT_EQ(data->GetRows(), before.GetRows());
    EXPECT_EQ(data->GetTableProperties(), before.GetTableProperties());
}

// The blank pixels of a cell on each side of its text: before and after it
// across, then above and below it.
struct TextGaps
{
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
};

// The gaps around the text of the grid's first cell, rendered with a wide
// first column and a tall first row so that any offset shows.
TextGaps FirstCellGaps(const std::shared_ptr<tqTableData>& data)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "table");
    auto* table = new tqTable(data, frame);
    table->SetColSize(0, 200);
    table->SetRowSize(0, 80);
    const wxRect cell(table->GetRowLabelSize(), table->GetColLabelSize(), 200, 80);
    wxBitmap bitmap(cell.GetRight() + 20, cell.GetBottom() + 20, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        table->Render(dc, 0, 0, bitmap.GetWidth(), bitmap.GetHeight());
    }
    frame->Destroy();
    Settle();
    const wxImage image = bitmap.ConvertToImage();
    // The grid lines run along the cell's right and bottom edges: only the
    // inside is looked at.
    const wxRect inside(cell.x + 1, cell.y + 1, cell.width - 3, cell.height - 3);
    wxRect ink;
    for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y)
        for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 384)
                ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
    if (ink.IsEmpty())
        return {};
    return {ink.GetLeft() - inside.GetLeft(), inside.GetRight() - ink.GetRight(), ink.GetTop() - inside.GetTop(),
            inside.GetBottom() - ink.GetBottom()};
}

struct CentreCase
{
    const char* what;
    int horizontal;
    int vertical;
    bool centredAcross;
};

class TableCentredText : public testing::TestWithParam<CentreCase>
{
};

// Each "Center" chosen in the dialog centres the cell text along its own
// direction; the other direction, left or top, keeps the text at its start.
TEST_P(TableCentredText, SitsMidwayInTheCell)
{
    const CentreCase& c = GetParam();
    auto data = Record();
    tqTablePropertiesDialog dialog(nullptr, data, "Table Properties");
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            GridOf(shown).ChangePropertyValue("horz", c.horizontal);
                            GridOf(shown).ChangePropertyValue("vert", c.vertical);
                        }});
    driver.Arm();
    ASSERT_EQ(dialog.ShowModal(), wxID_OK);
    const TextGaps gaps = FirstCellGaps(data);
    ASSERT_GE(gaps.left, 0) << "no text in the cell";
    const auto [before, after] = c.centredAcross ? std::pair(gaps.left, gaps.right) : std::pair(gaps.top, gaps.bottom);
    const auto [start, end] = c.centredAcross ? std::pair(gaps.top, gaps.bottom) : std::pair(gaps.left, gaps.right);
    EXPECT_LE(std::abs(before - after), 2) << before << " before, " << after << " after";
    EXPECT_LT(start + 10, end) << start << " at the start, " << end << " at the end";
}

INSTANTIATE_TEST_SUITE_P(Directions, TableCentredText,
                         testing::Values(CentreCase{"Across", tqTableProperties::CentreAlignment, 0, true},
                                         CentreCase{"Down", 0, tqTableProperties::CentreAlignment, false}),
                         [](const auto& info) { return info.param.what; });
} // namespace
