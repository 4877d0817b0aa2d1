// Undo and the menus' keys while a tool is current, through a frame that
// hands its commands to the document manager and the active view as the
// program's does: Ctrl+Z pressed on the real keyboard takes back the step a
// tool holds between its clicks before the document's history, the Edit
// menu names that step, and a key a menu owns reaches the frame whichever
// tool is current.

#include "document/items/quantities/tqDistance.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "render/transform/tqZoom.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUIObject.h"
#include "view/core/tqCanvas.h"
#include "view/core/ModeKinds.h"
#include "view/modes/tqEditModes.h"
#include "view/tests/CommandSupport.h"

#include <wx/cmdproc.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <ostream>

namespace
{
class ToolUndoKeys : public CommandFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
        // The Edit menu's items and keys as the program's menu bar has them;
        // the probe stands for any command of a menu with a key of its own.
        auto* file = new wxMenu;
        file->Append(XRCID("TOOL_KEYS_PROBE"), "&Probe\tCtrl+K");
        auto* edit = new wxMenu;
        edit->Append(wxID_UNDO, "&Undo\tCtrl+Z");
        edit->Append(wxID_REDO, "&Redo\tCtrl+Y");
        auto* bar = new wxMenuBar;
        bar->Append(file, "&File");
        bar->Append(edit, "&Edit");
        host.frame->SetMenuBar(bar);
        probes = CountAtFrame("TOOL_KEYS_PROBE");
        // One step in the history before the tool is chosen.
        {
            tqDocUndo step(&Doc(), "Add Point");
            Doc().AddPoint(view->GetZoom()->DevicePixelToModel(wxPoint(60, 60)), ZRReal(0));
            step.unchanged = false;
        }
        view->PaintNow();
        Settle();
    }
    void TearDown() override { FreeDefaultTable(); }

    const wxCommand* CurrentStep() { return Doc().GetCommandProcessor()->GetCurrentCommand(); }
    size_t Points() { return AllItemsOf<tqPoint>(Doc()).size(); }
    wxString Pending() { return view->GetCurrentMode() ? view->GetCurrentMode()->GetPendingStep() : wxString(); }

    // The Edit menu's labels and states after the frame updated them, as
    // it does when the menu opens.
    wxMenuItem* EditItem(int id)
    {
        wxMenuBar* bar = host.frame->GetMenuBar();
        bar->GetMenu(1)->UpdateUI(host.frame->GetEventHandler());
        return bar->FindItem(id);
    }

    void Click(const wxPoint& at)
    {
        MovePointer(simulator, view->GetCanvas()->ClientToScreen(at));
        Settle();
        ClickButton(simulator);
    }
    void MoveTo(const wxPoint& at)
    {
        MovePointer(simulator, view->GetCanvas()->ClientToScreen(at));
        Settle();
    }

    wxUIActionSimulator simulator;
    int* probes = nullptr;
};

// A tool chosen through its command, and how many clicks leave it between
// its clicks with an object under way.
struct ToolCase
{
    const char* command;
    int kind;
    int clicks;
};

std::ostream& operator<<(std::ostream& out, const ToolCase& c)
{
    return out << c.command;
}

class UndoInATool : public ToolUndoKeys, public testing::WithParamInterface<ToolCase>
{
};
} // namespace

TEST_P(UndoInATool, TakesBackTheToolsStepBeforeTheHistory)
{
    const ToolCase& c = GetParam();
    ASSERT_TRUE(Send(c.command));
    ASSERT_EQ(view->GetCurrentModeKind(), c.kind);
    EXPECT_EQ(Pending(), "");
    const std::vector<wxPoint> clicks{wxPoint(200, 150), wxPoint(320, 190)};
    for (int click = 0; click < c.clicks; ++click)
    {
        Click(clicks[size_t(click)]);
        OutwaitDoubleClick();
    }
    MoveTo(wxPoint(260, 240));
    ASSERT_EQ(Pending(), "Point");
    const wxCommand* before = CurrentStep();
    const size_t points = Points();
    EXPECT_EQ(EditItem(wxID_UNDO)->GetItemLabelText(), "Undo Point");
    EXPECT_TRUE(EditItem(wxID_UNDO)->IsEnabled());
    EXPECT_FALSE(EditItem(wxID_REDO)->IsEnabled()) << "Redo waits while the tool holds its step";

    PressOnCanvas(*view, 'z', wxMOD_CONTROL);

    EXPECT_EQ(Pending(), "") << "the object under way is dropped";
    EXPECT_EQ(view->GetCurrentModeKind(), c.kind) << "the tool stays";
    EXPECT_EQ(CurrentStep(), before) << "the history is untouched";
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(EditItem(wxID_UNDO)->GetItemLabelText(), "Undo Add Point");

    // Nothing under way: the history undoes its step.
    PressOnCanvas(*view, 'z', wxMOD_CONTROL);
    EXPECT_NE(CurrentStep(), before);
    EXPECT_EQ(Points(), 0u);
    EXPECT_EQ(view->GetCurrentModeKind(), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Tools, UndoInATool,
                         testing::Values(ToolCase{"DRAW_LINE_SEGMENT_MODE", ModeKind::DrawLineSegment, 1},
                                         ToolCase{"DRAW_LINE_VECTOR_MODE", ModeKind::DrawVector, 1},
                                         ToolCase{"DRAW_POLYGON_MODE", ModeKind::DrawPolygon, 1},
                                         ToolCase{"DRAW_LINE_INFINITE_MODE", ModeKind::DrawLineInfinite, 1},
                                         ToolCase{"DRAW_CIRCLE_MODE", ModeKind::DrawCircle, 1},
                                         ToolCase{"DRAW_NGON_MODE", ModeKind::DrawNgon, 1},
                                         ToolCase{"DRAW_ELLIPSE_MODE", ModeKind::DrawEllipse, 2},
                                         ToolCase{"DRAW_HYPERBOLA_MODE", ModeKind::DrawHyperbola, 1},
                                         ToolCase{"DRAW_PARABOLA_MODE", ModeKind::DrawParabola, 1}));

TEST_F(ToolUndoKeys, ATransformationToolsStepGoesFirstAndTheToolWithIt)
{
    const tqItemPtr point = AllItemsOf<tqPoint>(Doc()).front();
    Select({point});
    ASSERT_TRUE(Send("CONSTRUCT_ROTATION"));
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Rotation);
    const wxCommand* before = CurrentStep();
    EXPECT_EQ(Pending(), "Rotation");
    EXPECT_EQ(EditItem(wxID_UNDO)->GetItemLabelText(), "Undo Rotation");

    PressOnCanvas(*view, 'z', wxMOD_CONTROL);

    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_EQ(CurrentStep(), before);
    EXPECT_EQ(Points(), 1u);

    PressOnCanvas(*view, 'z', wxMOD_CONTROL);
    EXPECT_EQ(Points(), 0u);
}

TEST_F(ToolUndoKeys, RedoGoesToTheHistoryWhenTheToolHoldsNoStep)
{
    PressOnCanvas(*view, 'z', wxMOD_CONTROL);
    ASSERT_EQ(Points(), 0u);
    ASSERT_TRUE(Send("DRAW_LINE_SEGMENT_MODE"));
    EXPECT_TRUE(EditItem(wxID_REDO)->IsEnabled());

    PressOnCanvas(*view, 'y', wxMOD_CONTROL);

    EXPECT_EQ(Points(), 1u);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawLineSegment);
}

namespace
{
// A tool chosen through its command; some are first given an object under
// way by clicks.
struct KeyToolCase
{
    const char* what;
    const char* command;
    int clicks;
};

std::ostream& operator<<(std::ostream& out, const KeyToolCase& c)
{
    return out << c.what;
}

class MenuKeyInATool : public ToolUndoKeys, public testing::WithParamInterface<KeyToolCase>
{
};
} // namespace

TEST_P(MenuKeyInATool, ReachesTheFrame)
{
    const KeyToolCase& c = GetParam();
    ASSERT_TRUE(Send(c.command));
    for (int click = 0; click < c.clicks; ++click)
    {
        Click(wxPoint(200 + 90 * click, 150 + 30 * click));
        OutwaitDoubleClick();
    }
    const int tool = view->GetCurrentModeKind();

    PressOnCanvas(*view, 'k', wxMOD_CONTROL);

    EXPECT_EQ(*probes, 1);
    EXPECT_EQ(view->GetCurrentModeKind(), tool);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, MenuKeyInATool,
    testing::Values(KeyToolCase{"the select tool", "EDIT_SELECT_MODE", 0},
                    KeyToolCase{"the point tool", "DRAW_POINT_MODE", 0},
                    KeyToolCase{"the segment tool", "DRAW_LINE_SEGMENT_MODE", 0},
                    KeyToolCase{"the segment tool with a segment under way", "DRAW_LINE_SEGMENT_MODE", 1},
                    KeyToolCase{"the polygon tool after two sides", "DRAW_POLYGON_MODE", 3},
                    KeyToolCase{"the circle tool", "DRAW_CIRCLE_MODE", 0},
                    KeyToolCase{"the infinite-line tool", "DRAW_LINE_INFINITE_MODE", 0},
                    KeyToolCase{"the parabola tool", "DRAW_PARABOLA_MODE", 0},
                    KeyToolCase{"the hide-and-show tool", "VIEW_TOGGLE_SHOW", 0},
                    KeyToolCase{"the text-box tool", "DRAW_TEXT_MODE", 0},
                    KeyToolCase{"the expression tool", "DRAW_EXPRESSION_MODE", 0},
                    KeyToolCase{"the pan tool", "VIEW_PAN_MODE", 0}));

TEST_F(ToolUndoKeys, AnEditorTypesNoMenuKeyAndUndoEndsTheEdit)
{
    InstallEditModes();
    const tqItemPtr distance =
        Doc().AddDistanceConstraint(Point(-3, 0), Point(3, 0), tqValueObjectPtr(std::wstring(L"2"), 0)).lock();
    ASSERT_TRUE(distance);
    view->PaintNow();
    Settle();
    const wxCommand* before = CurrentStep();
    ASSERT_TRUE(view->BeginEditOfNewItem(distance, nullptr, nullptr, nullptr, false));
    auto* editor = dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get());
    ASSERT_NE(editor, nullptr);
    const int kind = view->GetCurrentModeKind();
    view->PaintNow();
    Settle();
    const auto text = [editor] {
        const MUIObject* layout = editor->GetEditor() ? AsMUIObject(editor->GetEditor()->root) : nullptr;
        return layout ? wxString(layout->ToLinearText()) : wxString();
    };
    PressOnCanvas(*view, '5', wxMOD_NONE);
    const wxString typed = text();
    ASSERT_TRUE(typed.Contains("5"));

    // The menu's key reaches the frame and leaves the formula as it was.
    PressOnCanvas(*view, 'k', wxMOD_CONTROL);
    EXPECT_EQ(*probes, 1);
    ASSERT_EQ(view->GetCurrentModeKind(), kind);
    EXPECT_EQ(text(), typed);

    // The edit holds its own step: the Edit menu names it and Redo waits.
    EXPECT_EQ(EditItem(wxID_UNDO)->GetItemLabelText(), "Undo Edit Symbolic Value");
    EXPECT_FALSE(EditItem(wxID_REDO)->IsEnabled());

    // Ctrl+Z abandons the edit; the value and the history stay as they were.
    PressOnCanvas(*view, 'z', wxMOD_CONTROL);
    EXPECT_NE(view->GetCurrentModeKind(), kind);
    EXPECT_EQ(CurrentStep(), before);
    const auto distances = AllItemsOf<tqDistanceConstraint>(Doc());
    ASSERT_EQ(distances.size(), 1u);
    EXPECT_EQ(distances.front()->GetValueExpression(0).Print(15), L"2");
}
