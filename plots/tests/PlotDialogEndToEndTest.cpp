// A plot box made by the plot-box tool's dialog in a real document, and
// its look set by the properties command's step for boxes.

#include <gtest/gtest.h>

#include "dialogs/properties/tqBoxPropertiesEditor.h"
#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/GridDriver.h"
#include "document/items/tqPlotBox.h"
#include "plots/PlotsLibrary.h"
#include "plots/edit/tqPlotDialog.h"
#include "plots/tests/PlotEditFixture.h"

#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/propgrid/propgrid.h>

namespace
{
class PlotDialogEndToEnd : public PlotEditFixture
{
protected:
    // The variable a over [-2, 2] with f = a^2 - 1 and g = a^3, and a box
    // made through the plot-box tool's dialog choosing a, f and g.
    std::shared_ptr<tqPlotBox> MadeBox()
    {
        SetVariables({{L"a", -2, 2}});
        Expression(L"f", L"a^2-1");
        Expression(L"g", L"a^3");
        ModalDriver driver({[&](wxDialog& shown)
                            {
                                ChooseEntry(shown, "PLOT_VARIABLES", "a");
                                auto* list = Find<wxListBox>(shown, "PLOT_EXPRESSIONS");
                                list->SetStringSelection("f");
                                list->SetStringSelection("g");
                            }});
        driver.Arm();
        const auto data = CreatePlotData(document.Get(), nullptr);
        EXPECT_TRUE(driver.Ended());
        if (!data)
            return nullptr;
        tqDocUndo step(document.Get(), "Add Plot");
        auto box = document->AddPlotBox(wxRect2DDouble(0, 0, 200, 150), data);
        step.unchanged = !box;
        return box;
    }

    // The red pixels of the box drawn into a bitmap.
    int RedPixels(tqPlotBox& box)
    {
        wxBitmap bitmap(200, 150);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            box.Draw(dc, wxRect(0, 0, 200, 150), 255);
        }
        const wxImage image = bitmap.ConvertToImage();
        int red = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                red += image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
        return red;
    }
};

TEST_F(PlotDialogEndToEnd, TheToolsDialogFillsTheRecordOfTheAddedBox)
{
    const auto box = MadeBox();
    ASSERT_TRUE(box);
    const auto data = box->GetPlotData();
    EXPECT_EQ(data->GetVariable().GetNameText(), L"a");
    EXPECT_EQ(data->GetMinimum(), -2);
    EXPECT_EQ(data->GetMaximum(), 2);
    ASSERT_EQ(data->GetResults().size(), 2u);
    EXPECT_EQ(data->GetResultName(0), "f");
    EXPECT_EQ(data->GetResultName(1), "g");
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Plot"}));
}

TEST_F(PlotDialogEndToEnd, TheCancelledToolsDialogGivesNoRecord)
{
    SetVariables({{L"a", -2, 2}});
    Expression(L"f", L"a^2-1");
    ModalDriver driver({}, wxID_CANCEL);
    driver.Arm();
    EXPECT_EQ(CreatePlotData(document.Get(), nullptr), nullptr);
}

// The first curve's colour set to red in the properties command's step.
TEST_F(PlotDialogEndToEnd, ThePropertiesStepGivesTheBoxItsNewLook)
{
    InitializePlotsLibrary();
    const auto box = MadeBox();
    ASSERT_TRUE(box);
    const auto before = box->GetPlotData();
    tqBoxPropertiesEditor* editor = tqBoxPropertiesEditor::Installed();
    ASSERT_NE(editor, nullptr);
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            auto* grid = dynamic_cast<wxPropertyGrid*>(
                                wxWindow::FindWindowByName("wxPropertyGrid", &shown));
                            ASSERT_NE(grid, nullptr);
                            grid->ChangePropertyValue("GraphColor0", WXVARIANT(*wxRED));
                        }});
    driver.Arm();
    {
        tqDocUndo step(document.Get(), "Set Properties");
        step.unchanged = !editor->Edit(document.Get(), nullptr, box);
    }
    EXPECT_EQ(box->GetPlotData()->GetLayerColour(0), *wxRED);
    EXPECT_EQ(box->GetDisplayProperties().GetPlotProperties(box->GetCategory()).GetLayerColour(0), *wxRED);
    // The box took a new record: the old one is as it was.
    EXPECT_NE(before->GetLayerColour(0), *wxRED);
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Plot", "Set Properties"}));
    EXPECT_GT(RedPixels(*box), 20);
}

TEST_F(PlotDialogEndToEnd, ACancelledPropertiesStepLeavesTheBox)
{
    InitializePlotsLibrary();
    const auto box = MadeBox();
    ASSERT_TRUE(box);
    const auto before = box->GetPlotData();
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            auto* grid = dynamic_cast<wxPropertyGrid*>(
                                wxWindow::FindWindowByName("wxPropertyGrid", &shown));
                            grid->ChangePropertyValue("GraphColor0", WXVARIANT(*wxRED));
                        }},
                       wxID_CANCEL);
    driver.Arm();
    EXPECT_FALSE(tqBoxPropertiesEditor::Installed()->Edit(document.Get(), nullptr, box));
    EXPECT_EQ(box->GetPlotData(), before);
    EXPECT_NE(before->GetLayerColour(0), *wxRED);
}
} // namespace
