// The plot's look and bounds in one property grid, written into the record
// only after OK, and the properties command's step for a plot box.

#include <gtest/gtest.h>

#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/GridDriver.h"
#include "dialogs/tests/GridRowsShown.h"
#include "dialogs/tests/ModalDriver.h"
#include "dialogs/properties/tqBoxPropertiesEditor.h"
#include "dialogs/properties/tqFontDataProperty.h"
#include "document/items/tqPlotBox.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "plots/edit/tqPlotPropertiesDialog.h"

#include <wx/propgrid/propgrid.h>

namespace
{
// A record of the named outputs (each x times its index) with the bounds
// (-4, -3) to (4, 3).
std::shared_ptr<tqPlotData> Record(const std::vector<std::wstring>& names)
{
    auto data = std::make_shared<tqPlotData>();
    int index = 1;
    for (const std::wstring& name : names)
    {
        tqResult result(tqValueObjectPtr(L"x*" + std::to_wstring(index++), 0), ResultComplete);
        result.name = ZRName::FromText(name);
        data->AddResult(result);
    }
    data->SetBoundary(-4, -3, 8, 6);
    return data;
}

wxPropertyGrid* GridOf(wxWindow& dialog)
{
    return dynamic_cast<wxPropertyGrid*>(wxWindow::FindWindowByName("wxPropertyGrid", &dialog));
}

std::vector<wxString> Categories(wxPropertyGrid& grid)
{
    std::vector<wxString> labels;
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_CATEGORIES); !it.AtEnd(); ++it)
        labels.push_back((*it)->GetLabel());
    return labels;
}

TEST(PlotPropertiesDialog, ShowsACategoryForEachCurveBetweenTheAxesAndTheBounds)
{
    auto data = Record({L"A", L"B", L"C"});
    tqPlotPropertiesDialog dialog(nullptr, data, PlotPropertiesTitle(*data));
    ASSERT_NE(GridOf(dialog), nullptr);
    EXPECT_EQ(Categories(*GridOf(dialog)), (std::vector<wxString>{"Graph Title", "Axes", "Graph of A", "Graph of B",
                                                                   "Graph of C", "Bounds"}));
    EXPECT_EQ(GridOf(dialog)->GetPropertyValueAsDouble("MaxX"), 4);
    EXPECT_EQ(GridOf(dialog)->GetPropertyValueAsDouble("MinY"), -3);
    EXPECT_TRUE(dialog.GetTitle().StartsWith("Properties of "));
}

// At the default font the dialog opens tall enough for the rows of its
// curves and its bounds, without scrolling.
TEST(PlotPropertiesDialog, ShowsEveryCurvesRowsWithoutScrolling)
{
    auto data = Record({L"A", L"B", L"C", L"D"});
    tqPlotPropertiesDialog dialog(nullptr, data, PlotPropertiesTitle(*data));
    dialog.Show();
    Settle();
    wxPropertyGrid* grid = GridOf(dialog);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(RowsNotShown(*grid).empty()) << "first hidden row: " << RowsNotShown(*grid).front();
    EXPECT_TRUE(InsideItsWindow(*grid));
    ASSERT_NE(dialog.FindWindow(wxID_OK), nullptr);
    EXPECT_TRUE(InsideItsWindow(*dialog.FindWindow(wxID_OK)));
    dialog.Hide();
}

TEST(PlotPropertiesDialog, CurvesBeyondTheTenthAreShownDisabledAndNotStored)
{
    std::vector<std::wstring> names;
    for (int index = 0; index < 12; ++index)
        names.push_back(L"c" + std::to_wstring(index));
    auto data = Record(names);
    tqPlotPropertiesDialog dialog(nullptr, data, "Properties");
    wxPropertyGrid& grid = *GridOf(dialog);
    EXPECT_EQ(Categories(grid).size(), 12u + 3u);
    for (int curve = 0; curve < 12; ++curve)
        EXPECT_EQ(grid.GetProperty(tqPlotPropertiesDialog::CurveRow("GraphColor", curve))->IsEnabled(), curve < 10)
            << curve;
    ModalDriver driver({[&](wxDialog&)
                        {
                            for (int curve = 0; curve < 12; ++curve)
                                grid.ChangePropertyValue(tqPlotPropertiesDialog::CurveRow("GraphThickness", curve),
                                                         5L);
                        }});
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(data->GetPlotProperties().GetLayerLineWidth(9), 5);
    EXPECT_EQ(data->GetPlotProperties().GetLayerLineWidth(10), 2);
    EXPECT_EQ(data->GetPlotProperties().GetLayerLineWidth(11), 2);
}

struct BoundsCase
{
    const char* what;
    double minX;
    double maxX;
    double minY;
    double maxY;
};

class PlotPropertiesBounds : public ::testing::TestWithParam<BoundsCase>
{
};

// Bounds typed into the rows as the user does.
TEST_P(PlotPropertiesBounds, AreRefusedUnlessEachMinimumIsBelowItsMaximum)
{
    const BoundsCase& c = GetParam();
    auto data = Record({L"A"});
    tqPlotPropertiesDialog dialog(nullptr, data, "Properties");
    bool keptOpen = false;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            GridDriver rows(GridOf(shown));
                            // The maximum first, so that no row is ever refused
                            // on its own.
                            rows.Type("MaxX", wxString::FromCDouble(c.maxX));
                            rows.Type("MinX", wxString::FromCDouble(c.minX));
                            rows.Type("MaxY", wxString::FromCDouble(c.maxY));
                            rows.Type("MinY", wxString::FromCDouble(c.minY));
                            wxTEST_DIALOG(PressOk(shown),
                                          ExpectMessageBox("There is an error with the graph bounds.  Please make sure "
                                                           "all min values are less than the max values.",
                                                           "Error in bounds"));
                            keptOpen = shown.IsModal();
                        }},
                       wxID_CANCEL);
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(data->GetBoundary(), wxRect2DDouble(-4, -3, 8, 6));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotPropertiesBounds,
                         ::testing::Values(BoundsCase{"EqualX", 5, 5, 0, 1}, BoundsCase{"ReversedX", 10, 1, 0, 1},
                                           BoundsCase{"EqualY", 0, 1, 2, 2}),
                         [](const auto& info) { return info.param.what; });

TEST(PlotPropertiesDialog, OkWritesTheBoundsAsTheViewRectangle)
{
    auto data = Record({L"A"});
    tqPlotPropertiesDialog dialog(nullptr, data, "Properties");
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            GridDriver rows(GridOf(shown));
                            rows.Type("MinX", "-1");
                            rows.Type("MaxX", "1");
                            rows.Type("MinY", "0");
                            rows.Type("MaxY", "2");
                        }});
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(data->GetBoundary(), wxRect2DDouble(-1, 0, 2, 2));
    EXPECT_EQ(dialog.GetPlotData(), data);
}

TEST(PlotPropertiesDialog, CancelLeavesTheRecordAsItWas)
{
    auto data = Record({L"A", L"B"});
    const tqPlotProperties before = data->GetPlotProperties();
    tqPlotPropertiesDialog dialog(nullptr, data, "Properties");
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            wxPropertyGrid& grid = *GridOf(shown);
                            grid.ChangePropertyValue("GraphTitle", wxString("Changed"));
                            grid.ChangePropertyValue("AxesThickness", 4L);
                            grid.ChangePropertyValue("GraphColor0", WXVARIANT(*wxRED));
                            grid.ChangePropertyValue("GraphStyle1", 102L);
                            grid.ChangePropertyValue("MinX", -10.0);
                        }},
                       wxID_CANCEL);
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(data->GetPlotProperties() == before);
    EXPECT_EQ(data->GetBoundary(), wxRect2DDouble(-4, -3, 8, 6));
}

TEST(PlotPropertiesDialog, TheTitleColourComesFromTheTitleFontsColourChild)
{
    auto data = Record({L"A"});
    tqPlotPropertiesDialog dialog(nullptr, data, "Properties");
    wxPropertyGrid& grid = *GridOf(dialog);
    ModalDriver driver({[&](wxDialog&)
                        {
                            grid.ChangePropertyValue("GraphTitle", wxString("Growth"));
                            wxPGProperty* font = grid.GetProperty("GraphTitleFont");
                            grid.ChangePropertyValue(font->Item(tqFontDataProperty::ColourChild),
                                                     WXVARIANT(wxColour(0, 128, 0)));
                        }});
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(data->GetPlotProperties().title, "Growth");
    EXPECT_EQ(data->GetPlotProperties().titleColour, wxColour(0, 128, 0));

    auto titled = Record({L"A"});
    tqPlotPropertiesDialog second(nullptr, titled, "Properties");
    ModalDriver titleOnly({[&](wxDialog& shown) { GridOf(shown)->ChangePropertyValue("GraphTitle", wxString("T")); }});
    titleOnly.Arm();
    EXPECT_EQ(second.ShowModal(), wxID_OK);
    EXPECT_EQ(titled->GetPlotProperties().title, "T");
    EXPECT_EQ(titled->GetPlotProperties().titleColour, wxColour(0, 0, 0));
}
} // namespace
