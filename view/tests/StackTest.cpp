// The mode stack as the tools meet it: choosing tools, Escape and emptying
// the stack, with the notifications the tool panels get.

#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

#include <vector>

namespace
{
enum class Action
{
    SetMode,
    Escape,
    ClearModes
};

struct StackCase
{
    const char* what;
    int tool;                     // installed with SetMode first
    std::vector<int> transients;  // pushed on top of it
    Action action;
    int kind;                     // of the mode SetMode installs
    int expectedKind;
    ViewTestHost::Notification lastToDrawingPanel;
};

std::ostream& operator<<(std::ostream& out, const StackCase& c)
{
    return out << c.what;
}

class StackTest : public ViewFixture, public testing::WithParamInterface<StackCase>
{
};

// The key goes to the canvas as the toolkit delivers it; the keyboard
// itself is driven in the end-to-end test.
void PressEscape(tqCanvas* canvas)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(key);
}
}

TEST_P(StackTest, LeavesTheExpectedToolCurrent)
{
    const StackCase& c = GetParam();
    OpenDocument();
    SetTestMode(c.tool);
    std::vector<std::weak_ptr<tqDrawView::Mode>> transients;
    for (int kind : c.transients)
    {
        PushTestMode(kind);
        transients.push_back(view->GetCurrentMode());
    }
    auto current = std::static_pointer_cast<TestMode>(view->GetCurrentMode());
    Settle();
    PaintCounter paints(view->GetCanvas());
    host.notifications.clear();

    switch (c.action)
    {
    case Action::SetMode:
        view->SetMode(std::make_shared<TestMode>(view, c.kind));
        break;
    case Action::Escape:
        PressEscape(view->GetCanvas());
        EXPECT_EQ(current->cancels, 1);
        break;
    case Action::ClearModes:
        view->ClearModes();
        break;
    }

    EXPECT_EQ(view->GetCurrentModeKind(), c.expectedKind);
    const auto sent = host.NotificationsTo("wxID_PANEL_DRAWING_AUI");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), c.lastToDrawingPanel);
    current.reset();
    for (const auto& transient : transients)
        EXPECT_TRUE(transient.expired()) << "a transient mode below the new tool is discarded";
    if (c.action == Action::Escape)
    {
        Settle();
        EXPECT_GT(paints.count, 0) << "Escape repaints";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StackTest,
    testing::Values(
        StackCase{"the circle tool chosen again selects", 9, {}, Action::SetMode, 9, 0, {"wxID_PANEL_DRAWING_AUI", 1, 0}},
        StackCase{"the ellipse tool replaces the hyperbola tool", 11, {}, Action::SetMode, 10, 10,
                  {"wxID_PANEL_DRAWING_AUI", 1, 10}},
        StackCase{"Escape in a drawing tool selects", 4, {}, Action::Escape, 0, 0, {"wxID_PANEL_DRAWING_AUI", 1, 0}},
        StackCase{"Escape in a transient mode discards the stack", 9, {35}, Action::Escape, 0, 0,
                  {"wxID_PANEL_DRAWING_AUI", 1, 0}},
        StackCase{"emptying the stack leaves no tool", 5, {3}, Action::ClearModes, 0, -1,
                  {"wxID_PANEL_DRAWING_AUI", 0, 0}}));

using ModeStackTest = ViewFixture;

TEST_F(ModeStackTest, PoppingATransientModeReactivatesTheTool)
{
    OpenDocument();
    auto tool = std::make_shared<TestMode>(view, 5);
    view->SetMode(tool);
    PushTestMode(35);
    EXPECT_EQ(tool->deactivations, 1);
    view->PopMode();
    EXPECT_EQ(view->GetCurrentModeKind(), 5);
    EXPECT_EQ(tool->activations, 2);
    const ViewTestHost::Notification toolAgain{"wxID_PANEL_ANNOTATIONS_AUI", 1, 5};
    EXPECT_EQ(host.NotificationsTo("wxID_PANEL_ANNOTATIONS_AUI").back(), toolAgain);
}
