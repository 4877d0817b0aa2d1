// A plot box made through the plot-box tool's dialog in a real document,
// then edited in the Edit Plot window that a double click on the box opens:
// the real pointer zooms, pans and traces, and OK records one step.

#include <gtest/gtest.h>

#include "dialogs/tests/FieldDriver.h"
#include "document/items/tqPlotBox.h"
#include "document/undo/tqDocUndo.h"
#include "plots/PlotsLibrary.h"
#include "plots/edit/tqPlotDialog.h"
#include "plots/edit/tqPlotEditDialog.h"
#include "plots/plot/tqPlot.h"
#include "plots/tests/PlotEditFixture.h"
#include "render/images/base/tqImageDialogs.h"
#include "render/images/boxes/tqPlotTableBoxImages.h"
#include "render/images/boxes/tqResizeableBoxImages.h"
#include "render/transform/tqZoom.h"
#include "widgets/tests/SimulatedPointer.h"

#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

namespace
{
// The box shows a from -2.5 to 2.5 and f from -2 to 4 in 200 by 150 pixels.
const wxRect2DDouble BoxView(-2.5, -2, 5, 6);
const wxSize BoxSize(200, 150);

// A click on the tool: GTK's toolbar does not tell where its tools are, so
// the tool's command is sent as the click sends it.
void ClickTool(tqPlotEditDialog& window, const char* id)
{
    wxCommandEvent command(wxEVT_TOOL, XRCID(id));
    command.SetEventObject(window.GetToolBar());
    window.GetToolBar()->GetEventHandler()->ProcessEvent(command);
    Settle();
}

class PlotEditEndToEnd : public PlotEditFixture
{
protected:
    // The variable a over [-2, 2] with f = a^2 - 1 and g = a^3, and a box
    // made through the plot-box tool's dialog choosing a, f and g.
    void SetUp() override
    {
        InitializePlotsLibrary();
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
        ASSERT_TRUE(data);
        data->SetViewRect(BoxView, BoxSize.x, BoxSize.y);
        tqDocUndo step(document.Get(), "Add Plot");
        box = document->AddPlotBox(wxRect2DDouble(0, 0, BoxSize.x, BoxSize.y), data);
        step.unchanged = !box;
        ASSERT_TRUE(box);
    }

    wxImage Drawing(tqPlotBox& drawn)
    {
        wxBitmap bitmap(BoxSize.x, BoxSize.y);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            drawn.Draw(dc, wxRect(BoxSize), 255);
        }
        return bitmap.ConvertToImage();
    }

    // Whether a pixel near the point is drawn.
    static bool DrawnNear(const wxImage& image, wxPoint point)
    {
        for (int y = point.y - 2; y <= point.y + 2; ++y)
            for (int x = point.x - 2; x <= point.x + 2; ++x)
                if (image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 || image.GetBlue(x, y) < 200)
                    return true;
        return false;
    }

    std::shared_ptr<tqPlotBox> box;
};

TEST_F(PlotEditEndToEnd, ADoubleClickOpensTheWindowWhoseZoomPanAndTraceOKRecordsOneStep)
{
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Plot"}));
    const wxImage before = Drawing(*box);
    const wxRect2DDouble viewBefore = box->GetPlotData()->GetBoundary();

    wxString traced;
    wxRealPoint closing;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            auto& window = dynamic_cast<tqPlotEditDialog&>(shown);
                            ASSERT_NE(window.GetToolBar(), nullptr);
                            tqPlot& plot = *window.GetPlotWindow();
                            const double scale = plot.GetScaleX();
                            ClickTool(window, "PE_ZOOM_IN");
                            EXPECT_DOUBLE_EQ(plot.GetScaleX(), 2 * scale);
                            ClickTool(window, "PE_PAN_MODE");
                            wxUIActionSimulator simulator;
                            MovePointer(simulator, plot.ClientToScreen(wxPoint(100, 100)));
                            PressButton(simulator);
                            MovePointer(simulator, plot.ClientToScreen(wxPoint(120, 100)));
                            MovePointer(simulator, plot.ClientToScreen(wxPoint(140, 100)));
                            ReleaseButton(simulator);
                            ClickTool(window, "PE_TRACE_MODE");
                            // f(-1.5) = 1.25 lies on the curve.
                            const wxPoint on = plot.PlotToPixel(wxRealPoint(-1.5, 1.25));
                            MovePointer(simulator, plot.ClientToScreen(on + wxPoint(0, 3)));
                            MovePointer(simulator, plot.ClientToScreen(on));
                            traced = window.GetCoordText()->GetValue();
                            closing = {plot.GetPosX(), plot.GetPosY()};
                        }});
    driver.Arm();
    tqZoom zoom;
    tqPlotBoxImage image;
    const wxRect device = box->GetDeviceRect(zoom);
    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(box, &device, BoxFrameSubpart);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Edit(document.Get(), &zoom), nullptr);
    EXPECT_TRUE(driver.Ended());

    EXPECT_TRUE(traced.StartsWith("(")) << traced;
    // Forty pixels to the right at twice the box's scale, which is its
    // device width over the width it shows.
    const double left = -40 / (2 * device.width / BoxView.m_width);
    EXPECT_NEAR(closing.x, left, 1e-9);
    EXPECT_NEAR(closing.y, 1, 1e-9);
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Plot", "Edit Plot"}));
    const wxRect2DDouble view = box->GetPlotData()->GetBoundary();
    EXPECT_NEAR(view.m_width, viewBefore.m_width / 2, 1e-9);
    EXPECT_NEAR(view.m_height, viewBefore.m_height / 2, 1e-9);
    EXPECT_NEAR(view.GetCentre().m_x, left, 1e-9);
    EXPECT_NEAR(view.GetCentre().m_y, 1, 1e-9);

    // The box shows a from -1.75 to 0.75 and f from -0.5 to 2.5: f(-1.5)
    // at pixel (20, 62), f(-1.25) at (40, 97); the old view drew neither.
    const wxImage after = Drawing(*box);
    for (const wxPoint& point : {wxPoint(20, 62), wxPoint(40, 97)})
    {
        EXPECT_TRUE(DrawnNear(after, point)) << point.x << "," << point.y;
        EXPECT_FALSE(DrawnNear(before, point)) << point.x << "," << point.y;
    }

}

TEST_F(PlotEditEndToEnd, TheInstalledEditorsOpenTheEditPlotWindow)
{
    bool opened = false;
    ModalDriver driver({[&](wxDialog& shown) { opened = dynamic_cast<tqPlotEditDialog*>(&shown) != nullptr; }},
                       wxID_CANCEL);
    driver.Arm();
    std::shared_ptr<tqPlotData> data = box->GetPlotData();
    tqImageDialogs* dialogs = tqImageDialogs::Installed();
    ASSERT_NE(dialogs, nullptr);
    EXPECT_FALSE(dialogs->EditPlot(document.Get(), data, data->GetBoundary(), wxRect(BoxSize)));
    EXPECT_TRUE(opened);
    EXPECT_EQ(data, box->GetPlotData());
}
} // namespace
