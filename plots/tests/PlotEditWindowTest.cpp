// The Edit Plot window on a real plot box of a real document: its view at
// the box's scale, zooming and panning kept on OK and dropped on Cancel, the
// mode tools, the popup menu, the sub-dialogs and the stored geometry.

#include <gtest/gtest.h>

#include "cmake/TestFolders.h"
#include "document/items/tqPlotBox.h"
#include "document/undo/tqDocUndo.h"
#include "plots/PlotsLibrary.h"
#include "plots/edit/tqPlotEditDialog.h"
#include "plots/edit/tqPlotPropertiesDialog.h"
#include "plots/plot/tqPlot.h"
#include "plots/tests/PlotEditFixture.h"
#include "dialogs/tests/GridRowsShown.h"
#include "widgets/tests/SimulatedPointer.h"

#include <cmath>
#include <wx/config.h>
#include <wx/confbase.h>
#include <wx/dcmemory.h>
#include <wx/memconf.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

namespace
{
// The box shows a from -2.5 to 2.5 and f from -2 to 4 in 200 by 150 pixels:
// 40 pixels per unit across and 25 up, centred on (0, 1).
const wxRect2DDouble BoxView(-2.5, -2, 5, 6);
const wxSize BoxSize(200, 150);

// An edit window that records where its popup menu opens instead of
// showing a menu that waits for a choice.
class RecordingEditWindow : public tqPlotEditDialog
{
public:
    using tqPlotEditDialog::tqPlotEditDialog;

    std::vector<wxPoint> popups;

protected:
    void ShowPopup(const wxPoint& position) override { popups.push_back(position); }
};

void Command(wxWindow& window, const char* id)
{
    SendCommand(window, XRCID(id));
}

bool ToolOn(tqPlotEditDialog& window, const char* id)
{
    return window.GetToolBar()->GetToolState(XRCID(id));
}

// Drags with the real pointer over the plot window, in its pixels.
void Drag(tqPlot& plot, wxPoint from, wxPoint to)
{
    wxUIActionSimulator simulator;
    MovePointer(simulator, plot.ClientToScreen(from));
    PressButton(simulator);
    MovePointer(simulator, plot.ClientToScreen((from + to) / 2));
    MovePointer(simulator, plot.ClientToScreen(to));
    ReleaseButton(simulator);
}


wxPropertyGrid& GridOf(wxWindow& dialog)
{
    return *dynamic_cast<wxPropertyGrid*>(wxWindow::FindWindowByName("wxPropertyGrid", &dialog));
}

class PlotEditWindow : public PlotEditFixture
{
protected:
    void SetUp() override
    {
        InitializePlotsLibrary();
        previousConfig = wxConfigBase::Set(new wxMemoryConfig());
        SetVariables({{L"a", -2, 2}});
        Expression(L"f", L"a^2-1");
        tqVariable variable;
        ASSERT_TRUE(document->GetVariables().GetVariable(L"a", variable));
        auto data = std::make_shared<tqPlotData>();
        data->SetVariable(variable);
        data->SetRange(-2, 2);
        tqResult f;
        ASSERT_TRUE(document->FindExpressionResult("f", f));
        data->AddResult(f);
        data->SetViewRect(BoxView, BoxSize.x, BoxSize.y);
        tqDocUndo step(document.Get(), "Add Plot");
        box = document->AddPlotBox(wxRect2DDouble(0, 0, BoxSize.x, BoxSize.y), data);
        step.unchanged = !box;
        ASSERT_TRUE(box);
    }
    void TearDown() override { delete wxConfigBase::Set(previousConfig); }

    // A shown window on a copy of the box's record, not modal.
    template <class Window = tqPlotEditDialog> std::unique_ptr<Window> Opened()
    {
        auto window = std::make_unique<Window>(document.Get(), nullptr,
                                               std::make_shared<tqPlotData>(*box->GetPlotData()), BoxView,
                                               BoxSize, wxID_ANY, "Plot");
        window->Show();
        Painted(*window);
        return window;
    }
    static void Painted(tqPlotEditDialog& window)
    {
        Settle();
        window.GetPlotWindow()->Refresh();
        window.GetPlotWindow()->Update();
        Settle();
    }

    // The box drawn into a bitmap of its size.
    wxImage Drawing()
    {
        wxBitmap bitmap(BoxSize.x, BoxSize.y);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            box->Draw(dc, wxRect(BoxSize), 255);
        }
        return bitmap.ConvertToImage();
    }

    static wxPoint2DDouble Centre(const wxRect2DDouble& r) { return r.GetCentre(); }

    wxConfigBase* previousConfig = nullptr;
    std::shared_ptr<tqPlotBox> box;
};

TEST_F(PlotEditWindow, OpensOnTheBoxsRegionAtTheBoxsScaleOutlinedByThePageBox)
{
    const auto window = Opened();
    tqPlot& plot = *window->GetPlotWindow();
    EXPECT_DOUBLE_EQ(plot.GetScaleX(), 40);
    EXPECT_DOUBLE_EQ(plot.GetScaleY(), 25);
    EXPECT_DOUBLE_EQ(plot.GetPosX(), 0);
    EXPECT_DOUBLE_EQ(plot.GetPosY(), 1);
    const wxRect page = plot.GetPageBoxPixels();
    EXPECT_NEAR(page.width, BoxSize.x, 2);
    EXPECT_NEAR(page.height, BoxSize.y, 2);
    const wxSize client = plot.GetClientSize();
    EXPECT_NEAR(page.x + page.width / 2.0, client.x / 2.0, 2);
    EXPECT_NEAR(page.y + page.height / 2.0, client.y / 2.0, 2);
    EXPECT_EQ(window->GetSize(), wxSize(640, 480));
    EXPECT_EQ(window->GetName(), "dialogBox");
    // The window opens tracing.
    EXPECT_TRUE(ToolOn(*window, "PE_TRACE_MODE"));
    EXPECT_FALSE(ToolOn(*window, "PE_PAN_MODE"));

    window->SetSize(900, 700);
    Painted(*window);
    EXPECT_DOUBLE_EQ(plot.GetScaleX(), 40);
    EXPECT_DOUBLE_EQ(plot.GetScaleY(), 25);
}

TEST_F(PlotEditWindow, ZoomingInThenOKHalvesTheBoxsRegionAroundItsCentre)
{
    ModalDriver driver({[](wxDialog& shown) { Command(shown, "PE_ZOOM_IN"); }});
    driver.Arm();
    EXPECT_TRUE(EditPlotBox(document.Get(), box, BoxSize));
    EXPECT_TRUE(driver.Ended());
    const wxRect2DDouble view = box->GetPlotData()->GetBoundary();
    EXPECT_DOUBLE_EQ(view.m_width, 2.5);
    EXPECT_DOUBLE_EQ(view.m_height, 3);
    EXPECT_DOUBLE_EQ(Centre(view).m_x, 0);
    EXPECT_DOUBLE_EQ(Centre(view).m_y, 1);
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Plot", "Edit Plot"}));
}

TEST_F(PlotEditWindow, APanThenOKCentresTheBoxOnTheWindowsCentreAtClosing)
{
    wxRealPoint closing;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            auto& window = dynamic_cast<tqPlotEditDialog&>(shown);
                            Command(window, "PE_PAN_MODE");
                            Drag(*window.GetPlotWindow(), {100, 100}, {160, 130});
                            closing = {window.GetPlotWindow()->GetPosX(), window.GetPlotWindow()->GetPosY()};
                        }});
    driver.Arm();
    EXPECT_TRUE(EditPlotBox(document.Get(), box, BoxSize));
    // The pointer moved 60 pixels right and 30 down: the view moved 1.5 left
    // and 1.2 up.
    EXPECT_NEAR(closing.x, -1.5, 1e-9);
    EXPECT_NEAR(closing.y, 2.2, 1e-9);
    const wxRect2DDouble view = box->GetPlotData()->GetBoundary();
    EXPECT_NEAR(Centre(view).m_x, closing.x, 1e-9);
    EXPECT_NEAR(Centre(view).m_y, closing.y, 1e-9);
    EXPECT_DOUBLE_EQ(view.m_width, 5);
}

TEST_F(PlotEditWindow, ACompletedZoomBoxSwitchesBackToTracing)
{
    const auto window = Opened();
    Command(*window, "PE_ZOOM_SELECTION");
    EXPECT_TRUE(ToolOn(*window, "PE_ZOOM_SELECTION"));
    EXPECT_FALSE(ToolOn(*window, "PE_TRACE_MODE"));
    Drag(*window->GetPlotWindow(), {100, 80}, {180, 140});
    Settle();
    EXPECT_TRUE(ToolOn(*window, "PE_TRACE_MODE"));
    EXPECT_FALSE(ToolOn(*window, "PE_ZOOM_SELECTION"));
    EXPECT_FALSE(ToolOn(*window, "PE_PAN_MODE"));
    EXPECT_GT(window->GetPlotWindow()->GetScaleX(), 40);
}

TEST_F(PlotEditWindow, RightClickingThePlotShowsThePopupWhosePanSelectsThePanToolAlone)
{
    const auto window = Opened<RecordingEditWindow>();
    PointerDriver pointer(window->GetPlotWindow());
    pointer.Click({50, 40}, wxMOUSE_BTN_RIGHT);
    ASSERT_EQ(window->popups, (std::vector<wxPoint>{{50, 40}}));
    // A left click shows nothing.
    pointer.Click({60, 40});
    EXPECT_EQ(window->popups.size(), 1u);

    wxMenu& menu = window->GetPopupMenu();
    const int pan = menu.FindItem(_("Pan"));
    ASSERT_EQ(pan, XRCID("PE_PAN_MODE"));
    EXPECT_EQ(menu.FindItem(_("Properties...")), XRCID("PE_PROPERTIES"));
    // The menu's choice reaches the window as its command.
    wxCommandEvent chosen(wxEVT_MENU, pan);
    window->GetPlotWindow()->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_TRUE(ToolOn(*window, "PE_PAN_MODE"));
    EXPECT_FALSE(ToolOn(*window, "PE_TRACE_MODE"));
    EXPECT_FALSE(ToolOn(*window, "PE_ZOOM_SELECTION"));
}

TEST_F(PlotEditWindow, CancelAfterZoomPanAndPropertiesLeavesTheBoxAsItWas)
{
    const std::shared_ptr<tqPlotData> record = box->GetPlotData();
    const tqPlotData before = *record;
    const wxImage drawn = Drawing();
    const auto answered = std::make_shared<int>(0);
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            auto& window = dynamic_cast<tqPlotEditDialog&>(shown);
                            Command(window, "PE_ZOOM_IN");
                            Command(window, "PE_PAN_MODE");
                            Drag(*window.GetPlotWindow(), {100, 100}, {140, 120});
                            AnswerNext<tqPlotPropertiesDialog>(
                                [](tqPlotPropertiesDialog& properties)
                                {
                                    GridOf(properties).ChangePropertyValue("GraphColor0", WXVARIANT(*wxRED));
                                    GridOf(properties).ChangePropertyValue("MinX", -10.0);
                                },
                                wxID_OK, answered);
                            Command(window, "PE_PROPERTIES");
                        }},
                       wxID_CANCEL);
    driver.Arm();
    EXPECT_FALSE(EditPlotBox(document.Get(), box, BoxSize));
    EXPECT_EQ(*answered, 1);
    EXPECT_EQ(box->GetPlotData(), record);
    EXPECT_EQ(record->GetBoundary(), before.GetBoundary());
    EXPECT_EQ(record->GetXScale(), before.GetXScale());
    EXPECT_EQ(record->GetYScale(), before.GetYScale());
    EXPECT_EQ(record->GetXPan(), before.GetXPan());
    EXPECT_EQ(record->GetYPan(), before.GetYPan());
    EXPECT_EQ(record->GetLayerColour(0), before.GetLayerColour(0));
    const wxImage after = Drawing();
    EXPECT_EQ(memcmp(after.GetData(), drawn.GetData(), BoxSize.x * BoxSize.y * 3), 0);
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Plot"}));
}

TEST_F(PlotEditWindow, BoundsTypedInThePropertiesDialogGiveWayToTheWindowsViewOnOK)
{
    auto data = box->GetPlotData();
    const auto answered = std::make_shared<int>(0);
    wxRealPoint centre;
    double scale = 0;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            auto& window = dynamic_cast<tqPlotEditDialog&>(shown);
                            AnswerNext<tqPlotPropertiesDialog>(
                                [](tqPlotPropertiesDialog& properties)
                                {
                                    wxPropertyGrid& grid = GridOf(properties);
                                    grid.ChangePropertyValue("MinX", -100.0);
                                    grid.ChangePropertyValue("MaxX", 100.0);
                                    grid.ChangePropertyValue("MinY", -50.0);
                                    grid.ChangePropertyValue("MaxY", 50.0);
                                },
                                wxID_OK, answered);
                            Command(window, "PE_PROPERTIES");
                            tqPlot& plot = *window.GetPlotWindow();
                            centre = {plot.GetPosX(), plot.GetPosY()};
                            scale = plot.GetScaleX();
                        }});
    driver.Arm();
    EXPECT_TRUE(EditPlotRecord(document.Get(), data, BoxSize));
    EXPECT_EQ(*answered, 1);
    EXPECT_DOUBLE_EQ(centre.x, 0);
    EXPECT_DOUBLE_EQ(centre.y, 1);
    EXPECT_DOUBLE_EQ(scale, 40);
    EXPECT_NE(data, box->GetPlotData());
    const wxRect2DDouble view = data->GetBoundary();
    EXPECT_DOUBLE_EQ(view.m_x, -2.5);
    EXPECT_DOUBLE_EQ(view.m_y, -2);
    EXPECT_DOUBLE_EQ(view.m_width, 5);
    EXPECT_DOUBLE_EQ(view.m_height, 6);
}

TEST_F(PlotEditWindow, TheTraceShowsThePointersCoordinatesInTheField)
{
    const auto window = Opened();
    tqPlot& plot = *window->GetPlotWindow();
    wxUIActionSimulator simulator;
    // f(1) = 0 lies on the curve.
    const wxPoint on = plot.PlotToPixel(wxRealPoint(1, 0));
    MovePointer(simulator, plot.ClientToScreen(on + wxPoint(-1, 0)));
    simulator.MouseMove(plot.ClientToScreen(on));
    EXPECT_TRUE(SettleUntil([&] { return window->GetCoordText()->GetValue().StartsWith("("); },
                            std::chrono::seconds(10)))
        << window->GetCoordText()->GetValue();
}

// Zoomed out, the pointer far from the curve reads two long negative
// numbers: the read-out is wide enough for the whole text at the default
// font, and lies inside the window.
TEST_F(PlotEditWindow, TheReadOutShowsItsWholeTextInsideTheWindow)
{
    const auto window = Opened();
    for (int zoom = 0; zoom < 6; ++zoom)
        Command(*window, "PE_ZOOM_OUT");
    Painted(*window);
    tqPlot& plot = *window->GetPlotWindow();
    wxUIActionSimulator simulator;
    const wxSize size = plot.GetClientSize();
    for (const wxPoint& at : {wxPoint(size.x / 2, size.y / 2), wxPoint(3, size.y - 3)})
        MovePointer(simulator, plot.ClientToScreen(at));
    wxTextCtrl* readOut = window->GetCoordText();
    // The corner's read-out comes with the toolkit's motion event, which a
    // loaded machine may deliver after the first round of events.
    ASSERT_TRUE(SettleUntil([&] { return readOut->GetValue().Contains(", -"); }, std::chrono::seconds(10)))
        << readOut->GetValue();
    const wxString text = readOut->GetValue();
    ASSERT_TRUE(text.StartsWith("(-")) << text;
    ASSERT_GE(text.length(), 22u) << text;
    const wxSize needed = readOut->GetSizeFromTextSize(readOut->GetTextExtent(text));
    EXPECT_GE(readOut->GetSize().x, needed.x) << text;
    EXPECT_GE(readOut->GetSize().y, needed.y) << text;
    EXPECT_TRUE(InsideItsWindow(*readOut));
}

TEST_F(PlotEditWindow, ReopeningRestoresThePlaceAndSizeItWasClosedWith)
{
    {
        const auto window = Opened();
        window->SetSize(30, 40, 700, 520);
        Settle();
    }
    const auto window = Opened();
    EXPECT_EQ(window->GetSize(), wxSize(700, 520));
    EXPECT_EQ(window->GetPosition(), wxPoint(30, 40));
    EXPECT_EQ(wxConfigBase::Get()->ReadLong("/Settings/PlotEdit.Width", 0), 700);
}

TEST_F(PlotEditWindow, WithoutAllFourGeometryKeysTheWindowKeepsItsSize)
{
    wxConfigBase* config = wxConfigBase::Get();
    config->Write("/Settings/PlotEdit.PosX", 10L);
    config->Write("/Settings/PlotEdit.PosY", 10L);
    config->Write("/Settings/PlotEdit.Width", 900L);
    const auto window = Opened();
    EXPECT_EQ(window->GetSize(), wxSize(640, 480));
}

TEST_F(PlotEditWindow, WithoutItsToolbarLayoutTheWindowOpensWithoutAToolbar)
{
    const wxString file = wxString(TestFolders::PlotsResources) + "/tq_plot_edit_toolbar.xrc";
    ASSERT_TRUE(wxXmlResource::Get()->Unload(file));
    {
        const auto window = Opened();
        EXPECT_EQ(window->GetToolBar(), nullptr);
        ASSERT_NE(window->GetCoordText(), nullptr);
        // The modes still change through their commands.
        Command(*window, "PE_PAN_MODE");
        EXPECT_NE(window->GetPlotWindow()->GetMode(), nullptr);
    }
    ASSERT_TRUE(wxXmlResource::Get()->Load(file));
}

struct CommandCase
{
    const char* id;
    bool opensProperties;
};

class PlotEditWindowCommands : public PlotEditWindow, public testing::WithParamInterface<CommandCase>
{
};

TEST_P(PlotEditWindowCommands, OnlyThePropertiesCommandOpensThePropertiesDialog)
{
    const auto window = Opened();
    const auto answered = std::make_shared<int>(0);
    // The command runs a dialog's loop before it returns: one round finds it.
    AnswerNext<tqPlotPropertiesDialog>([](tqPlotPropertiesDialog&) {}, wxID_CANCEL, answered, 1);
    Command(*window, GetParam().id);
    Settle();
    EXPECT_EQ(*answered, GetParam().opensProperties ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ids, PlotEditWindowCommands,
                         testing::Values(CommandCase{"PE_PROPERTIES", true}, CommandCase{"PE_NO_SUCH_COMMAND", false},
                                         CommandCase{"wxID_ABOUT", false}));
} // namespace
