// Runs of zoom and scale steps on a figure in the test host frame, from the
// real keyboard, the menu commands, the zoom buttons and the wheel: the
// point that the step keeps still stays under the canvas centre (or under
// the pointer for the wheel), and as many steps back give back the view
// exactly, with nothing creeping from run to run.

#include "document/properties/CategoryDefaults.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"

#include <cmath>
#include <optional>
#include <vector>

namespace
{
constexpr double root2 = 1.4142135623730951;
constexpr int RunLength = 10;

class ZoomSteps : public CommandFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        tqDrawView::SetZoomByDefault(false);
        OpenDocument();
        Doc().GetPageSetup().SetPaperSize(wxSize(210, 297));
        for (const s_point p : {s_point(-3, -1), s_point(2, -2), s_point(1, 3)})
            Doc().AddPoint(p, ZRReal(0));
        // The scroll bars take their room before the first step.
        for (int i = 0; i < 2; ++i)
        {
            view->UpdateScrollbars();
            view->PaintNow();
            Settle();
        }
    }
    void TearDown() override
    {
        tqDrawView::SetZoomByDefault(true);
        FreeDefaultTable();
    }

    tqZoom& Zoom() { return *view->GetZoom(); }
    wxPoint Centre()
    {
        const wxSize client = view->GetCanvasClientSize();
        return wxPoint(client.x / 2, client.y / 2);
    }
    // Where some model points are drawn, unrounded: the whole view transform.
    std::vector<double> Map()
    {
        std::vector<double> coordinates;
        for (const s_point p : {s_point(0, 0), s_point(1, 0), s_point(0.25, -7)})
        {
            const s_point device = Zoom().ModelToDeviceUnrounded(p);
            coordinates.push_back(device.x.Value());
            coordinates.push_back(device.y.Value());
        }
        return coordinates;
    }
    // How far the model point is drawn from the pixel.
    double Distance(const s_point& model, const wxPoint& pixel)
    {
        const s_point device = Zoom().ModelToDeviceUnrounded(model);
        return std::hypot(device.x.Value() - pixel.x, device.y.Value() - pixel.y);
    }
};

// One way of giving the steps: a key with its modifiers, or a command sent
// as its menu item or tool button sends it, with keys held for the buttons.
struct StepCase
{
    const char* what;
    int in;
    int out;
    int modifiers;
    const char* inCommand;
    const char* outCommand;
    bool scales;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c)
{
    return out << c.what;
}

class StepRuns : public ZoomSteps, public testing::WithParamInterface<StepCase>
{
protected:
    void Step(bool in)
    {
        const StepCase& c = GetParam();
        if (!c.inCommand)
        {
            PressOnCanvas(*view, in ? c.in : c.out, c.modifiers);
            return;
        }
        HeldModifiers held(c.modifiers);
        Send(in ? c.inCommand : c.outCommand);
    }
};
} // namespace

TEST_P(StepRuns, KeepTheCentreAndComeBackExactly)
{
    const StepCase& c = GetParam();
    const wxPoint centre = Centre();
    const s_point model = Zoom().DevicePixelToModel(centre);
    const std::vector<double> before = Map();
    const double sizeScale = Zoom().GetSizeScale().Value();
    const double modelScale = Zoom().GetModelScale();
    for (bool in : {true, false})
        for (int i = 1; i <= RunLength; ++i)
        {
            Step(in);
            ASSERT_EQ(Centre(), centre) << "the canvas keeps its size";
            EXPECT_LE(Distance(model, centre), 0.5) << (in ? "in" : "out") << " step " << i;
            const double factor = std::pow(root2, in ? i : RunLength - i);
            EXPECT_NEAR(Zoom().GetSizeScale().Value(), c.scales ? sizeScale : sizeScale * factor, 1e-9 * factor);
            EXPECT_NEAR(Zoom().GetModelScale(), c.scales ? modelScale * factor : modelScale, 1e-9 * factor);
        }
    // Bit for bit, so that nothing creeps from run to run.
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(Zoom().GetSizeScale().Value(), sizeScale);
    EXPECT_EQ(Zoom().GetModelScale(), modelScale);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StepRuns,
    testing::Values(StepCase{"Ctrl '=' and '-'", '=', '-', wxMOD_CONTROL, nullptr, nullptr, false},
                    StepCase{"Alt '=' and '-'", '=', '-', wxMOD_ALT, nullptr, nullptr, true},
                    StepCase{"the zoom commands", 0, 0, wxMOD_NONE, "VIEW_ZOOM_IN", "VIEW_ZOOM_OUT", false},
                    StepCase{"the scale commands", 0, 0, wxMOD_NONE, "GEOMETRY_SCALE_UP", "GEOMETRY_SCALE_DOWN", true},
                    StepCase{"the zoom buttons", 0, 0, wxMOD_NONE, "VIEW_BUTTON_ZOOM_IN", "VIEW_BUTTON_ZOOM_OUT",
                             false},
                    StepCase{"the zoom buttons with Alt", 0, 0, wxMOD_ALT, "VIEW_BUTTON_ZOOM_IN",
                             "VIEW_BUTTON_ZOOM_OUT", true}));

namespace
{
// Keys held while the wheel turns, and whether they make it scale.
struct WheelCase
{
    const char* what;
    int modifiers;
    bool scales;
};

std::ostream& operator<<(std::ostream& out, const WheelCase& c)
{
    return out << c.what;
}

class Wheel : public ZoomSteps, public testing::WithParamInterface<WheelCase>
{
protected:
    // One notch of the wheel at the pixel. The simulator turns no wheel, so
    // the event is posted to the canvas as the toolkit gives it, with the
    // keys held for real. Answers whether the event was taken: one left to
    // the toolkit would scroll the canvas's bars as well.
    bool Turn(const wxPoint& at, bool up)
    {
        const WheelCase& c = GetParam();
        HeldModifiers held(c.modifiers);
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = up ? 120 : -120;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        wheel.m_altDown = (c.modifiers & wxMOD_ALT) != 0;
        wheel.m_controlDown = (c.modifiers & wxMOD_CONTROL) != 0;
        wheel.SetPosition(at);
        wheel.SetEventObject(view->GetCanvas());
        const bool taken = view->GetCanvas()->GetEventHandler()->ProcessEvent(wheel);
        Settle();
        return taken;
    }
};
} // namespace

TEST_P(Wheel, KeepsThePointUnderThePointerAndReachesTheToolOnce)
{
    const WheelCase& c = GetParam();
    TestMode* tool = SetTestMode(4);
    const wxPoint at = Centre() + wxPoint(130, -80);
    wxUIActionSimulator pointer;
    pointer.MouseMove(view->GetCanvas()->ClientToScreen(at));
    Settle();
    const s_point model = Zoom().DevicePixelToModel(at);
    const std::vector<double> before = Map();
    const double sizeScale = Zoom().GetSizeScale().Value();
    const double modelScale = Zoom().GetModelScale();
    for (bool up : {true, true, false, false, false, true})
    {
        const int seen = tool->mouseEvents;
        EXPECT_TRUE(Turn(at, up)) << "the wheel ends at the view";
        EXPECT_EQ(tool->mouseEvents, seen + 1) << "the tool is given the wheel once";
        EXPECT_LE(Distance(model, at), 0.5);
    }
    EXPECT_EQ(Map(), before) << "as many notches back give back the view";
    EXPECT_EQ(Zoom().GetSizeScale().Value(), sizeScale);
    EXPECT_EQ(Zoom().GetModelScale(), modelScale);
    Turn(at, true);
    if (c.scales)
        EXPECT_NEAR(Zoom().GetModelScale(), modelScale * root2, 1e-9);
    else
        EXPECT_NEAR(Zoom().GetSizeScale().Value(), sizeScale * root2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Keys, Wheel,
                         testing::Values(WheelCase{"alone it zooms", wxMOD_NONE, false},
                                         WheelCase{"with Control it zooms", wxMOD_CONTROL, false},
                                         WheelCase{"with Alt it scales", wxMOD_ALT, true}));
