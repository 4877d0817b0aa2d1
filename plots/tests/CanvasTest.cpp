#include "plots/tests/PlotTestSupport.h"
#include "widgets/tests/SimulatedPointer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <wx/uiaction.h>

namespace
{

class PlotCanvas : public ::testing::Test
{
protected:
    CanvasFrame window;
    TestCanvas& canvas = *window.canvas;
};

TEST_F(PlotCanvas, IsNamedPlotAndFillsTheFrame)
{
    EXPECT_EQ(canvas.GetName(), "plot");
    EXPECT_EQ(canvas.GetClientSize(), wxSize(400, 300));
    EXPECT_EQ(canvas.GetMinSize(), wxSize(128, 128));
}

TEST_F(PlotCanvas, WithoutLayersKeepsItsBoxAndFitDoesNothing)
{
    canvas.SetView(3, 4, 2, 5);
    canvas.refreshes = 0;
    canvas.Fit();
    EXPECT_EQ(canvas.refreshes, 0) << "not even a repaint";
    EXPECT_EQ(canvas.GetScaleX(), 2);
    EXPECT_EQ(canvas.GetScaleY(), 5);
    EXPECT_EQ(canvas.GetPosX(), 3);
    EXPECT_EQ(canvas.GetPosY(), 4);
    EXPECT_FALSE(canvas.UpdateBBox());
    EXPECT_EQ(canvas.GetMinX(), 0);
    EXPECT_EQ(canvas.GetMaxY(), 0);
    canvas.RefreshView();
    EXPECT_EQ(canvas.refreshes, 1) << "a view update still repaints";
}

TEST_F(PlotCanvas, AxisLikeLayersWithoutABoxCountAsNoLayers)
{
    canvas.AddLayer(new TestLayer(-5, 5, -5, 5, false));
    EXPECT_FALSE(canvas.UpdateBBox());
    EXPECT_EQ(canvas.GetMaxX(), 0);
}

TEST_F(PlotCanvas, RefusesANullLayer)
{
    EXPECT_FALSE(canvas.AddLayer(nullptr));
    EXPECT_TRUE(canvas.GetLayers().empty());
}

TEST_F(PlotCanvas, BoundingBoxJoinsLayersAndSkipsUndefinedBounds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    canvas.AddLayer(new TestLayer(-1, 2, 0, 3));
    canvas.AddLayer(new TestLayer(nan, 5, -4, nan));
    canvas.AddLayer(new TestLayer(-3, 1, 1, 2));
    ASSERT_TRUE(canvas.UpdateBBox());
    EXPECT_EQ(canvas.GetMinX(), -3);
    EXPECT_EQ(canvas.GetMaxX(), 5);
    EXPECT_EQ(canvas.GetMinY(), -4);
    EXPECT_EQ(canvas.GetMaxY(), 3);
}

TEST_F(PlotCanvas, FitKeepsTheXViewOfALayerOfOneXValue)
{
    canvas.SetView(7, 8, 3, 9);
    canvas.AddLayer(new TestLayer(2, 2, -1, 5));
    canvas.Fit();
    EXPECT_EQ(canvas.GetScaleX(), 3);
    EXPECT_EQ(canvas.GetPosX(), 7);
    EXPECT_EQ(canvas.GetScaleY(), 300.0 / 6);
    EXPECT_EQ(canvas.GetPosY(), 2);
}

TEST_F(PlotCanvas, FitWithTheAspectLockedGivesBothTheMeanScale)
{
    canvas.AddLayer(new TestLayer(0, 4, 0, 10));
    canvas.LockAspect(true);
    canvas.Fit();
    EXPECT_EQ(canvas.GetScaleX(), (100.0 + 30.0) * 0.5);
    EXPECT_EQ(canvas.GetScaleY(), canvas.GetScaleX());
    EXPECT_EQ(canvas.GetPosX(), 2);
    EXPECT_EQ(canvas.GetPosY(), 5);
}

TEST_F(PlotCanvas, ZoomInThenOutRestoresTheScalesExactly)
{
    canvas.SetView(0, 0, 0.3, 7.1);
    canvas.ZoomIn();
    EXPECT_EQ(canvas.GetScaleX(), 0.6);
    canvas.ZoomOut();
    EXPECT_EQ(canvas.GetScaleX(), 0.3);
    EXPECT_EQ(canvas.GetScaleY(), 7.1);
}

TEST_F(PlotCanvas, SetScaleXIgnoresZeroButStillRepaints)
{
    canvas.refreshes = 0;
    canvas.SetScaleX(0);
    EXPECT_EQ(canvas.GetScaleX(), 1);
    canvas.SetScaleX(2.5);
    EXPECT_EQ(canvas.GetScaleX(), 2.5);
    EXPECT_EQ(canvas.refreshes, 2);
}

TEST_F(PlotCanvas, LayersDrawInTheOrderAddedAroundTheCentre)
{
    std::string order;
    for (char name : {'a', 'b', 'c'})
    {
        auto* layer = new TestLayer(-1, 1, -1, 1);
        layer->onPlot = [&order, name](wxDC& dc, tqPlotCanvas&)
        {
            order += name;
            EXPECT_EQ(dc.GetDeviceOrigin(), wxPoint(200, 150));
        };
        canvas.AddLayer(layer);
    }
    canvas.Refresh();
    canvas.Update();
    Settle();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order.substr(0, 3), "abc");
}

TEST_F(PlotCanvas, TheBackBufferIsMadeOnlyWhenTheSizeChanges)
{
    canvas.SetDoubleBuffer(true);
    canvas.Refresh();
    canvas.Update();
    Settle();
    const wxBitmap* first = canvas.GetBackBuffer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSize(), wxSize(400, 300));
    canvas.Refresh();
    canvas.Update();
    Settle();
    EXPECT_EQ(canvas.GetBackBuffer(), first);
    window.frame->SetClientSize(300, 200);
    Settle();
    canvas.Refresh();
    canvas.Update();
    Settle();
    ASSERT_NE(canvas.GetBackBuffer(), nullptr);
    EXPECT_EQ(canvas.GetBackBuffer()->GetSize(), wxSize(300, 200));
}

// The pointer's own events, simulated through the X server.
class PlotCanvasPointer : public PlotCanvas
{
protected:
    wxPoint OnScreen(const wxPoint& inCanvas) const { return canvas.ClientToScreen(inCanvas); }

    void MoveTo(const wxPoint& inCanvas) { MovePointer(simulator, OnScreen(inCanvas)); }

    wxUIActionSimulator simulator;
};

TEST_F(PlotCanvasPointer, ARightDragPansInSinglePrecisionStepsAndOpensNoPopup)
{
    canvas.SetView(0, 0, 2, 4);
    const wxPoint start(200, 150);
    MoveTo(start);
    PressButton(simulator, wxMOUSE_BTN_RIGHT);
    MoveTo(start + wxPoint(-4, 2));
    MoveTo(start + wxPoint(-10, 5));
    ReleaseButton(simulator, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(canvas.GetPosX(), 5.0);
    EXPECT_EQ(canvas.GetPosY(), 1.25);
    EXPECT_TRUE(canvas.popups.empty());
}

TEST_F(PlotCanvasPointer, ARightClickOpensThePopupWhereItWasClicked)
{
    const wxPoint click(123, 77);
    MoveTo(click);
    ClickButton(simulator, wxMOUSE_BTN_RIGHT);
    ASSERT_EQ(canvas.popups.size(), 1u);
    EXPECT_EQ(canvas.popups[0], click);
}

// Wheel and motion events made by hand: the wheel's rotation is the case.
wxMouseEvent WheelEvent(int rotation, bool control, bool shift)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_controlDown = control;
    event.m_shiftDown = shift;
    return event;
}

struct WheelCase
{
    const char* what;
    int rotation;
    bool control;
    bool shift;
    double posX;
    double posY;
    double scale;
};

class PlotCanvasWheel : public PlotCanvas, public ::testing::WithParamInterface<WheelCase>
{
};

TEST_P(PlotCanvasWheel, MovesOrZooms)
{
    const WheelCase& c = GetParam();
    canvas.SetView(1, 1, 4, 4);
    wxMouseEvent event = WheelEvent(c.rotation, c.control, c.shift);
    event.SetEventObject(&canvas);
    EXPECT_TRUE(canvas.ProcessWindowEvent(event));
    EXPECT_EQ(canvas.GetPosX(), c.posX);
    EXPECT_EQ(canvas.GetPosY(), c.posY);
    EXPECT_EQ(canvas.GetScaleX(), c.scale);
    EXPECT_EQ(canvas.GetScaleY(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotCanvasWheel,
                         ::testing::Values(WheelCase{"CtrlUpZoomsIn", 120, true, false, 1, 1, 8},
                                           WheelCase{"CtrlZeroZoomsOut", 0, true, false, 1, 1, 2},
                                           WheelCase{"CtrlDownZoomsOut", -120, true, false, 1, 1, 2},
                                           WheelCase{"UpScrollsUp", 120, false, false, 1, 31, 4},
                                           WheelCase{"ShiftUpScrollsLeft", 120, false, true, -29, 1, 4}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlotCanvas, WithoutMouseNavigationWheelAndMotionPassOnAndTheCursorStays)
{
    canvas.SetMouseNavigation(false);
    canvas.SetView(1, 1, 4, 4);
    wxMouseEvent wheel = WheelEvent(120, true, false);
    wheel.SetEventObject(&canvas);
    EXPECT_FALSE(canvas.ProcessWindowEvent(wheel));

    wxMouseEvent down(wxEVT_RIGHT_DOWN);
    down.SetPosition(wxPoint(10, 10));
    down.SetEventObject(&canvas);
    canvas.ProcessWindowEvent(down);
    wxMouseEvent motion(wxEVT_MOTION);
    motion.m_rightDown = true;
    motion.SetPosition(wxPoint(30, 30));
    motion.SetEventObject(&canvas);
    EXPECT_FALSE(canvas.ProcessWindowEvent(motion));

    EXPECT_EQ(canvas.GetScaleX(), 4);
    EXPECT_EQ(canvas.GetPosX(), 1);
    EXPECT_EQ(canvas.GetPosY(), 1);
    EXPECT_FALSE(canvas.GetCursor().IsOk());
}

TEST_F(PlotCanvas, TheMenuCentresOnTheClickBeforeZoomingIn)
{
    canvas.SetView(0, 0, 2, 4);
    wxMouseEvent up(wxEVT_RIGHT_UP);
    up.SetPosition(wxPoint(300, 50));
    up.SetEventObject(&canvas);
    canvas.ProcessWindowEvent(up);
    wxCommandEvent zoomIn(wxEVT_MENU, tqPlotCanvas::ID_ZOOM_IN);
    canvas.ProcessWindowEvent(zoomIn);
    EXPECT_EQ(canvas.GetPosX(), 50.0);
    EXPECT_EQ(canvas.GetPosY(), 25.0);
    EXPECT_EQ(canvas.GetScaleX(), 4);
    wxCommandEvent zoomOut(wxEVT_MENU, tqPlotCanvas::ID_ZOOM_OUT);
    canvas.ProcessWindowEvent(zoomOut);
    EXPECT_EQ(canvas.GetPosX(), 50.0) << "zooming out does not centre";
    EXPECT_EQ(canvas.GetScaleX(), 2);
}

struct ScrollCase
{
    const char* what;
    int orientation;
    double posX;
    double posY;
};

class PlotCanvasScroll : public PlotCanvas, public ::testing::WithParamInterface<ScrollCase>
{
};

// The box is 10 by 10 units at 100 pixels per unit, its corner (-5, -5);
// the view starts centred on (1, 2), the scroll position follows, and a
// scroll event puts the centre back where that position shows it, whatever
// the view held since.
TEST_P(PlotCanvasScroll, FollowsTheScrollPositionBeforeTheEvent)
{
    const ScrollCase& c = GetParam();
    auto* scrolled = new TestCanvas(window.frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
    scrolled->AddLayer(new TestLayer(-5, 5, -5, 5));
    scrolled->SetView(1, 2, 100, 100);
    scrolled->RefreshView();
    Settle();
    int px = 0;
    int py = 0;
    scrolled->GetViewStart(&px, &py);
    EXPECT_GT(px, 0);
    EXPECT_GT(py, 0);
    scrolled->SetView(-3, -3, 100, 100);
    wxScrollWinEvent event(wxEVT_SCROLLWIN_THUMBTRACK, 0, c.orientation);
    event.SetEventObject(scrolled);
    scrolled->ProcessWindowEvent(event);
    EXPECT_DOUBLE_EQ(scrolled->GetPosX(), c.posX);
    EXPECT_DOUBLE_EQ(scrolled->GetPosY(), c.posY);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotCanvasScroll,
                         ::testing::Values(ScrollCase{"Across", wxHORIZONTAL, 1, -3},
                                           ScrollCase{"Down", wxVERTICAL, -3, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlotCanvas, TheLockAspectCommandTogglesAndChecksTheMenu)
{
    canvas.SetView(0, 0, 2, 4);
    wxCommandEvent lock(wxEVT_MENU, tqPlotCanvas::ID_LOCK_ASPECT);
    canvas.ProcessWindowEvent(lock);
    EXPECT_TRUE(canvas.IsAspectLocked());
    EXPECT_EQ(canvas.GetScaleX(), 3);
    EXPECT_EQ(canvas.GetScaleY(), 3);
    canvas.ProcessWindowEvent(lock);
    EXPECT_FALSE(canvas.IsAspectLocked());
}

} // namespace
