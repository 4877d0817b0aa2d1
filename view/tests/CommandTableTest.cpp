// The view's command table as the frame reaches it: which commands and
// events the view takes, the tool commands, and the enabling rules.

#include "document/items/tqLineAxis.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"

#include <ostream>
#include <string>

namespace
{
class Commands : public CommandFixture
{
protected:
    void SetUp() override { OpenDocument(); }
};

struct DispatchCase
{
    const char* what;
    const char* command;
    wxEventType type;
    bool taken;
    int kindAfter;
};

std::ostream& operator<<(std::ostream& out, const DispatchCase& c)
{
    return out << c.what;
}

class Dispatch : public Commands, public testing::WithParamInterface<DispatchCase>
{
};
} // namespace

TEST_P(Dispatch, ReachesTheViewOnlyForTheEventKindsItIsBoundFor)
{
    const DispatchCase& c = GetParam();
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_EQ(Send(c.command, c.type), c.taken);
    EXPECT_EQ(view->GetCurrentModeKind(), c.kindAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dispatch,
    testing::Values(DispatchCase{"the drag-grid menu command", "EDIT_DRAG_GRID_MODE", wxEVT_MENU, true, 3},
                    DispatchCase{"a drag-grid button", "EDIT_DRAG_GRID_MODE", wxEVT_BUTTON, false, 0},
                    DispatchCase{"the pan menu command", "VIEW_PAN_MODE", wxEVT_MENU, true, 30},
                    DispatchCase{"a pan button", "VIEW_PAN_MODE", wxEVT_BUTTON, false, 0},
                    DispatchCase{"the circle menu command", "DRAW_CIRCLE_MODE", wxEVT_MENU, true, 9},
                    DispatchCase{"the circle panel button", "DRAW_CIRCLE_MODE", wxEVT_BUTTON, true, 9},
                    DispatchCase{"a result setting's check box", "CALC_SHOW_ON_DIAGRAM", wxEVT_CHECKBOX, true, 0},
                    DispatchCase{"a result setting's menu item", "CALC_SHOW_ON_DIAGRAM", wxEVT_MENU, true, 0},
                    DispatchCase{"the too-big check box", "CALC_TOO_BIG_FOR_DIAGRAM", wxEVT_CHECKBOX, true, 0},
                    DispatchCase{"no too-big menu item", "CALC_TOO_BIG_FOR_DIAGRAM", wxEVT_MENU, false, 0},
                    DispatchCase{"no close-tab check box", "CALC_CLOSE_OUTPUT_TAB", wxEVT_CHECKBOX, false, 0}));

TEST_F(Commands, TheIgnoredTestCommandsAreTakenAndGoNoFurther)
{
    const std::vector<wxString> before = Steps();
    for (const char* name : {"TEST_SAVE_TO_DB", "TEST_LOAD_FROM_DB", "TEST_EDIT_FIGURE_CATEGORIES"})
    {
        SCOPED_TRACE(name);
        int* reached = CountAtFrame(name);
        EXPECT_TRUE(Send(name));
        EXPECT_EQ(*reached, 0);
    }
    EXPECT_EQ(Steps(), before);
    // A command the view leaves alone does reach the frame.
    int* passed = CountAtFrame("TEST_RUN_SUITE");
    Send("TEST_RUN_SUITE");
    EXPECT_EQ(*passed, 1);
}

namespace
{
wxMouseEvent WheelEvent(tqCanvas* canvas)
{
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    wheel.SetPosition(wxPoint(100, 100));
    wheel.SetEventObject(canvas);
    return wheel;
}

wxMouseEvent RightDrag(tqCanvas* canvas, int x)
{
    wxMouseEvent drag(wxEVT_MOTION);
    drag.m_rightDown = true;
    drag.SetPosition(wxPoint(x, 100));
    drag.SetEventObject(canvas);
    return drag;
}
} // namespace

TEST_F(Commands, TheWheelZoomsWhenTheMouseHandlerPassesTheWheelOn)
{
    std::vector<tqDrawView::ZoomKey> zooms;
    tqDrawView::InstallZoomKeyHandler([&](tqDrawView&, tqDrawView::ZoomKey key) { zooms.push_back(key); });
    TestMode* mode = SetTestMode(4);
    wxMouseEvent wheel = WheelEvent(view->GetCanvas());
    view->ProcessEvent(wheel);
    EXPECT_EQ(zooms.size(), 1u);
    EXPECT_GE(mode->mouseEvents, 1);

    // The wheel that ends a right-button pan that moved is kept from the zoom.
    zooms.clear();
    for (int x : {100, 140, 180})
    {
        wxMouseEvent drag = RightDrag(view->GetCanvas(), x);
        view->ProcessEvent(drag);
    }
    ASSERT_NE(view->GetCurrentModeKind(), 4) << "the right drag pans";
    wxMouseEvent ending = WheelEvent(view->GetCanvas());
    view->ProcessEvent(ending);
    EXPECT_EQ(view->GetCurrentModeKind(), 4);
    EXPECT_TRUE(zooms.empty());
    tqDrawView::InstallZoomKeyHandler(nullptr);
}

namespace
{
struct ToolCase
{
    const char* what;
    int currentKind; // -1: no mode at all
    const char* command;
    int kindAfter;
    bool sameModeStays;
    bool selectionKept;
    int outgoingResets;
};

std::ostream& operator<<(std::ostream& out, const ToolCase& c)
{
    return out << c.what;
}

class Tools : public Commands, public testing::WithParamInterface<ToolCase>
{
};
} // namespace

TEST_P(Tools, InstallAsTheToolTableSays)
{
    const ToolCase& c = GetParam();
    const tqItemPtr point = Point(1, 1);
    Select({point});
    // Held here, so that the outgoing tool can still be asked afterwards.
    std::shared_ptr<TestMode> current;
    if (c.currentKind < 0)
        view->ClearModes();
    else
    {
        current = std::make_shared<TestMode>(view, c.currentKind);
        view->SetMode(current);
    }

    Send(c.command);

    EXPECT_EQ(view->GetCurrentModeKind(), c.kindAfter);
    if (c.sameModeStays)
        EXPECT_EQ(view->GetCurrentMode(), current);
    EXPECT_EQ(point->IsSelected(), c.selectionKept);
    if (current)
        EXPECT_EQ(current->resets, c.outgoingResets);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tools,
    testing::Values(
        ToolCase{"a drawing tool clears the selection and resets the outgoing tool", 20, "DRAW_CIRCLE_MODE", 9, false,
                 false, 1},
        ToolCase{"the current drawing tool again gives the select tool", 9, "DRAW_CIRCLE_MODE", 0, false, false, 1},
        ToolCase{"the select tool keeps the selection", 20, "EDIT_SELECT_MODE", 0, false, true, 0},
        ToolCase{"the drag-grid tool keeps the selection", 20, "EDIT_DRAG_GRID_MODE", 3, false, true, 0},
        ToolCase{"the pan tool keeps the selection", 20, "VIEW_PAN_MODE", 30, false, true, 0},
        ToolCase{"the drag-grid tool over itself changes nothing", 3, "EDIT_DRAG_GRID_MODE", 3, true, true, 0},
        ToolCase{"the pan tool over itself changes nothing", 30, "VIEW_PAN_MODE", 30, true, true, 0},
        ToolCase{"without a mode the drag-grid tool does nothing", -1, "EDIT_DRAG_GRID_MODE", -1, false, true, 0},
        ToolCase{"without a mode the pan tool does nothing", -1, "VIEW_PAN_MODE", -1, false, true, 0},
        ToolCase{"without a mode a drawing tool installs", -1, "DRAW_POINT_MODE", 4, false, false, 0},
        ToolCase{"the segment tool", 20, "DRAW_LINE_SEGMENT_MODE", 5, false, false, 1},
        ToolCase{"the ellipse tool", 20, "DRAW_ELLIPSE_MODE", 10, false, false, 1},
        ToolCase{"the hyperbola tool", 20, "DRAW_HYPERBOLA_MODE", 11, false, false, 1}));

TEST_F(Commands, SelectAllLeavesTheAxesOut)
{
    const tqItemPtr point = Point(1, 1);
    const std::shared_ptr<tqLineAxis> axis = Doc().EnsureHorizontalAxis().lock();
    ASSERT_TRUE(axis);
    SetTestMode(9);

    Send("EDIT_SELECT_ALL");

    EXPECT_TRUE(point->IsSelected());
    EXPECT_FALSE(axis->IsSelected());
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);

    Send("EDIT_CLEAR_SELECTION");
    EXPECT_FALSE(point->IsSelected());
}

namespace
{
const char* const toolCommandNames[] = {
    "EDIT_SELECT_MODE",   "DRAW_POINT_MODE",     "DRAW_LINE_SEGMENT_MODE",
    "DRAW_LINE_VECTOR_MODE", "DRAW_LINE_INFINITE_MODE", "DRAW_CIRCLE_MODE",
    "DRAW_NGON_MODE",     "DRAW_POLYGON_MODE",   "DRAW_ELLIPSE_MODE",
    "DRAW_PARABOLA_MODE", "DRAW_HYPERBOLA_MODE", "DRAW_TEXT_MODE",
    "DRAW_PICTURE_MODE",  "DRAW_PLOT_MODE",      "DRAW_TABLE_MODE",
    "DRAW_EXPRESSION_MODE", "DRAW_EXPRESSION_ANNOTATION_MODE", "DRAW_CURVE_APPROXIMATION",
    "DRAW_ARC",           "EDIT_DRAG_GRID_MODE", "VIEW_PAN_MODE",
    "DRAW_FUNCTION",
};

struct CheckedCase
{
    const char* what;
    int kind;
    const char* checked; // null: none
};

std::ostream& operator<<(std::ostream& out, const CheckedCase& c)
{
    return out << c.what;
}

class CheckedTool : public Commands, public testing::WithParamInterface<CheckedCase>
{
};
} // namespace

TEST_P(CheckedTool, IsTheOneTheCurrentKindShows)
{
    const CheckedCase& c = GetParam();
    SetTestMode(c.kind);
    for (const char* name : toolCommandNames)
    {
        SCOPED_TRACE(name);
        const State state = Query(name);
        EXPECT_TRUE(state.enabledSet && state.enabled);
        EXPECT_EQ(state.checked, c.checked && std::string(c.checked) == name);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckedTool,
                         testing::Values(CheckedCase{"the select tool", 0, "EDIT_SELECT_MODE"},
                                         CheckedCase{"a drag from the select tool", 1, "EDIT_SELECT_MODE"},
                                         CheckedCase{"the circle tool", 9, "DRAW_CIRCLE_MODE"},
                                         CheckedCase{"the n-gon tool", 39, "DRAW_NGON_MODE"},
                                         CheckedCase{"the drag-grid tool", 3, "EDIT_DRAG_GRID_MODE"},
                                         CheckedCase{"the pan tool", 30, "VIEW_PAN_MODE"},
                                         CheckedCase{"an in-place edit", 18, nullptr},
                                         CheckedCase{"the zoom box", 20, nullptr},
                                         CheckedCase{"a transformation tool", 26, nullptr},
                                         CheckedCase{"the hide/show tool", 22, nullptr}));

namespace
{
const char* const angleCommands[] = {"CONSTRAIN_ANGLE", "CREATE_ANGLE_ANNOTATION",
                                     "CREATE_ANGLE_CONGRUENCE_ANNOTATION", "CREATE_PERPENDICULAR_ANNOTATION"};
} // namespace

TEST_F(Commands, TwoSelectedLinesOfferTheAngleCommandsToTheSelectTool)
{
    const tqItemPtr first = Segment(0, 0, 4, 4);
    const tqItemPtr second = Segment(0, 4, 4, 0);
    Select({first, second});

    for (const char* name : angleCommands)
        EXPECT_TRUE(Enabled(name)) << name;
    const bool distanceOffered = (Doc().GetAvailableTools() >> 20) & 1;
    EXPECT_EQ(Enabled("CONSTRAIN_DISTANCE"), distanceOffered);
    EXPECT_EQ(view->GetCreationCode(XRCID("CONSTRAIN_ANGLE")), 3);
    EXPECT_EQ(view->GetCreationCode(XRCID("CREATE_PERPENDICULAR_ANNOTATION")), 0);

    // Another tool disables every creation command, whatever the selection.
    // The expression-annotation tool is in the map too, but its menu item
    // follows the tool rule.
    SetTestMode(4);
    Select({first, second});
    for (const auto& [id, code] : view->GetCreationCommands())
        if (id != XRCID("DRAW_EXPRESSION_ANNOTATION_MODE"))
            EXPECT_FALSE(Query(id).enabled) << wxXmlResource::FindXRCIDById(id);
}

TEST_F(Commands, TheCreationMapHoldsSixtyTwoCommands)
{
    EXPECT_EQ(view->GetCreationCommands().size(), 62u);
    EXPECT_EQ(view->GetCreationCode(XRCID("EDIT_SELECT_MODE")), -1);
    wxUpdateUIEvent outside(XRCID("EDIT_SELECT_MODE"));
    view->OnUpdateCreationCommand(outside);
    EXPECT_TRUE(outside.GetSetEnabled());
    EXPECT_FALSE(outside.GetEnabled());
}

TEST_F(Commands, WithoutADocumentTheCreationRuleLeavesTheCommandAlone)
{
    tqDrawView bare;
    wxUpdateUIEvent update(XRCID("CONSTRAIN_ANGLE"));
    bare.OnUpdateCreationCommand(update);
    EXPECT_FALSE(update.GetSetEnabled());
}

TEST_F(Commands, WhileAConflictIsResolvedEveryRuledCommandIsDisabled)
{
    const tqItemPtr first = Segment(0, 0, 4, 4);
    const tqItemPtr second = Segment(0, 4, 4, 0);
    Select({first, second});
    ASSERT_TRUE(Enabled("CONSTRAIN_ANGLE"));
    view->SetBusy(true);
    for (const char* name : {"CONSTRAIN_ANGLE", "EDIT_SELECT_MODE", "DRAW_CIRCLE_MODE", "EDIT_DRAG_GRID_MODE",
                             "EDIT_SELECT_ALL", "EDIT_CLEAR_SELECTION", "VIEW_TOGGLE_MARKUP", "EDIT_DELETE",
                             "VIEW_ZOOM_IN", "LANGUAGE_01", "DRAW_FUNCTION"})
    {
        const State state = Query(name);
        EXPECT_TRUE(state.enabledSet && !state.enabled) << name;
    }
    view->SetBusy(false);
}

TEST_F(Commands, TheZoomAndGridCommandsReachTheirHandlersFromTheFrame)
{
    const double before = view->GetSizeScale();
    Send("VIEW_ZOOM_IN");
    EXPECT_GT(view->GetSizeScale(), before);
    EXPECT_TRUE(Enabled("VIEW_ZOOM_IN"));

    const std::vector<wxString> steps = Steps();
    Send("VIEW_TOGGLE_GRID");
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    EXPECT_EQ(Steps().back(), "Toggle Grid");
    EXPECT_TRUE(Query("VIEW_AXES").checkedSet);
}
