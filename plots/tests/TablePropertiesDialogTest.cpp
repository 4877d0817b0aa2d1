// The table's look and run in one property grid, written into the record
// only after OK and checked before.

#include <gtest/gtest.h>

#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/ModalDriver.h"
#include "document/items/tqVisualOutputData.h"
#include "plots/edit/tqTablePropertiesDialog.h"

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
} // namespace
