// Dragging with the mouse: the move-geometry and pan tools, the right-button
// drag in any tool, and a drag of the selection. Input comes from the
// simulated mouse and keyboard of the X server; the results are read from
// the document's undo history, the view's modes and the pixels of the items.

#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/modes/tqDragModes.h"
#include "view/modes/tqPointLineModes.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/cmdproc.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// The selection tool as far as a drag goes: a left press pushes the drag
// mode at the pressed pixel.
class PressDragTool : public TestMode
{
public:
    using Maker = std::function<tqDrawView::ModePtr(tqDrawView*, const wxPoint&)>;
    PressDragTool(tqDrawView* view, Maker maker) : TestMode(view, 0), maker(std::move(maker)) {}
    void OnMouse(wxMouseEvent& event) override
    {
        TestMode::OnMouse(event);
        if (event.LeftDown())
            view->PushMode(maker(view, event.GetPosition()));
    }
    Maker maker;
};

// A drag whose every step the document refuses.
class RefusedDragMode : public tqDrawView::DragMode
{
public:
    using DragMode::DragMode;
    bool DragStep(const wxPoint&, const wxPoint&) override
    {
        ++steps;
        return false;
    }
    static int steps;
};
int RefusedDragMode::steps = 0;

class DragModes : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        tqDrawView::SetZoomByDefault(true);
        InstallDragModes();
        OpenDocument();
        view->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { ++contextMenus; });
        // The point is the first step of the history, which undo goes back to.
        Doc().ClearUndoHistory();
        {
            tqDocUndo step(&Doc(), "Add Point");
            point = Doc().AddPoint(Zoom().DevicePixelToModel(start), ZRReal(0)).lock();
            step.unchanged = false;
        }
        view->PaintNow();
        Settle();
        Doc().Modify(false);
        stepsBefore = Steps();
    }
    void TearDown() override
    {
        tqDrawView::SetZoomByDefault(true);
        FreeDefaultTable();
    }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }
    size_t Steps() { return Doc().GetCommandProcessor()->GetCommands().GetCount(); }
    wxString LastStep()
    {
        const wxList& commands = Doc().GetCommandProcessor()->GetCommands();
        return commands.empty() ? wxString() : static_cast<const wxCommand*>(commands.GetLast()->GetData())->GetName();
    }
    // Where the document's one point is shown now; undo replaces the items.
    wxPoint PointPixel()
    {
        const auto points = AllItemsOf<tqPoint>(Doc());
        EXPECT_EQ(points.size(), 1u);
        return points.empty() ? wxPoint() : Zoom().ModelToDevicePixel(points.front()->Position());
    }
    wxPoint OnScreen(const wxPoint& inCanvas) const { return view->GetCanvas()->ClientToScreen(inCanvas); }
    // The view starts in a selection tool, which choosing another one of
    // the same kind would replace.
    void InstallTool(const tqDrawView::ModePtr& tool)
    {
        view->ClearModes();
        view->SetMode(tool);
    }
    // The selection tool as far as a drag goes, with the point selected.
    tqDrawView::ModePtr InstallDragToolOnThePoint()
    {
        auto tool = std::make_shared<PressDragTool>(
            view, [](tqDrawView* v, const wxPoint& press) { return std::make_shared<tqDrawView::DragMode>(v, press); });
        InstallTool(tool);
        Doc().SetItemsSelected({point}, true, true);
        Doc().SelectionChanged();
        return tool;
    }
    void FocusCanvas()
    {
        view->GetCanvas()->SetFocus();
        Settle();
    }

    // Presses at from, moves in equal steps to to and releases; answers the
    // kind of the mode current while the button was held.
    int Drag(int button, const wxPoint& from, const wxPoint& to, int steps)
    {
        MovePointer(simulator, OnScreen(from));
        Settle();
        PressButton(simulator, button);
        Settle();
        for (int step = 1; step <= steps; ++step)
        {
            MovePointer(simulator, OnScreen(from + (to - from) * step / steps));
            Settle();
        }
        const int kind = view->GetCurrentModeKind();
        ReleaseButton(simulator, button);
        Settle();
        return kind;
    }

    // The drag-grid mode takes its first motion as the start: the figure
    // follows the pointer from there.
    static constexpr int DragSteps = 4;
    const wxPoint start{200, 150};
    const wxPoint offset{40, 28};
    const wxPoint followed = offset - offset / DragSteps;

    wxUIActionSimulator simulator;
    tqItemPtr point;
    size_t stepsBefore = 0;
    int contextMenus = 0;
};

struct ToolDragCase
{
    const char* what;
    bool panTool;
    int heldModifiers;
    int kindDuringDrag;
    int kindAfter;
    size_t steps;
};

std::ostream& operator<<(std::ostream& out, const ToolDragCase& c)
{
    return out << c.what;
}

class ToolDrag : public DragModes, public testing::WithParamInterface<ToolDragCase>
{
};

struct RightDragCase
{
    const char* what;
    bool zoomByDefault;
    int kindDuringDrag;
    size_t steps;
};

std::ostream& operator<<(std::ostream& out, const RightDragCase& c)
{
    return out << c.what;
}

class RightDrag : public DragModes, public testing::WithParamInterface<RightDragCase>
{
};
} // namespace

TEST_P(ToolDrag, MovesTheFigureOnTheScreenAndRecordsOnlyAMoveOfTheGeometry)
{
    const ToolDragCase& c = GetParam();
    tqDrawView::DragGridMode::ChooseFromCommand(view, c.panTool);
    EXPECT_EQ(host.GetStatusField(1), c.panTool ? "Panning view" : "Moving geometry");
    FocusCanvas();
    int kind = -1;
    {
        HeldModifiers held(c.heldModifiers);
        kind = Drag(wxMOUSE_BTN_LEFT, start, start + offset, DragSteps);
    }
    EXPECT_EQ(kind, c.kindDuringDrag);
    EXPECT_EQ(view->GetCurrentModeKind(), c.kindAfter) << "releasing Control moves again";
    EXPECT_EQ(PointPixel(), start + followed);
    ASSERT_EQ(Steps(), stepsBefore + c.steps);
    if (c.steps == 0)
        return;
    EXPECT_EQ(LastStep(), "Move Geometry");
    ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
    EXPECT_EQ(PointPixel(), start) << "undo puts the figure back";
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolDrag,
                         testing::Values(ToolDragCase{"the move tool moves the geometry", false, 0, 3, 3, 1},
                                         ToolDragCase{"with Control held it pans", false, wxMOD_CONTROL, 30, 3, 0},
                                         ToolDragCase{"the pan tool pans", true, 0, 30, 30, 0},
                                         ToolDragCase{"the pan tool pans with Control", true, wxMOD_CONTROL, 30,
                                                      30, 0}));

TEST_F(DragModes, ThePanToolStaysAPanToolWhateverKeysArePressed)
{
    tqDrawView::DragGridMode::ChooseFromCommand(view, true);
    const tqDrawView::ModePtr panTool = view->GetCurrentMode();
    host.notifications.clear();
    tqDrawView::DragGridMode::ChooseFromCommand(view, true);
    EXPECT_EQ(view->GetCurrentMode(), panTool) << "choosing the pan tool again changes nothing";
    EXPECT_TRUE(host.notifications.empty());

    FocusCanvas();
    TypeKey(simulator, 'a');
    {
        HeldModifiers control(wxMOD_CONTROL);
    }
    EXPECT_EQ(view->GetCurrentModeKind(), 30);
    EXPECT_EQ(Drag(wxMOUSE_BTN_LEFT, start, start + offset, DragSteps), 30);
    EXPECT_EQ(PointPixel(), start + followed);
    EXPECT_EQ(Steps(), stepsBefore);

    // The move tool chosen from the pan tool replaces it.
    tqDrawView::DragGridMode::ChooseFromCommand(view, false);
    EXPECT_EQ(view->GetCurrentModeKind(), 3);
}

TEST_P(RightDrag, DragsTheFigureAndReturnsToThePointTool)
{
    const RightDragCase& c = GetParam();
    tqDrawView::SetZoomByDefault(c.zoomByDefault);
    auto tool = std::make_shared<tqDrawView::DrawPointMode>(view);
    view->SetMode(tool);
    EXPECT_EQ(Drag(wxMOUSE_BTN_RIGHT, start, start + offset, DragSteps), c.kindDuringDrag);
    EXPECT_EQ(view->GetCurrentMode(), tool);
    EXPECT_EQ(contextMenus, 0) << "the release that ends a drag opens no menu";
    EXPECT_EQ(PointPixel(), start + followed);
    EXPECT_EQ(Steps(), stepsBefore + c.steps);
    if (c.steps > 0)
        EXPECT_EQ(LastStep(), "Move Geometry");
}

INSTANTIATE_TEST_SUITE_P(Cases, RightDrag,
                         testing::Values(RightDragCase{"scaling by default moves the geometry", true, 3, 1},
                                         RightDragCase{"zooming by default pans", false, 30, 0}));

TEST_F(DragModes, ASelectionDraggedOverManyMotionsIsOneStep)
{
    const tqDrawView::ModePtr tool = InstallDragToolOnThePoint();
    Settle();
    const int motions = 50;
    const wxPoint to = start + wxPoint(motions, motions / 2);

    EXPECT_EQ(Drag(wxMOUSE_BTN_LEFT, start, to, motions), 1);
    EXPECT_EQ(view->GetCurrentMode(), tool) << "the release ends the drag";
    const wxPoint moved = PointPixel();
    EXPECT_NEAR(moved.x, to.x, 1);
    EXPECT_NEAR(moved.y, to.y, 1);
    ASSERT_EQ(Steps(), stepsBefore + 1);
    EXPECT_EQ(LastStep(), "Drag");

    ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
    const wxPoint restored = PointPixel();
    EXPECT_NEAR(restored.x, start.x, 1);
    EXPECT_NEAR(restored.y, start.y, 1);
}

// A step of the drag is a motion and the idle time after it: the canvas
// paints once for it, and the status bar reads where the point went, on the
// screen as well.
TEST_F(DragModes, EachStepOfADragPaintsOnceAndReadsOutWhereThePointWent)
{
    const tqDrawView::ModePtr tool = InstallDragToolOnThePoint();
    MovePointer(simulator, OnScreen(start));
    Settle();
    PressButton(simulator, wxMOUSE_BTN_LEFT);
    Settle();
    wxStatusBar* bar = host.frame->GetStatusBar();
    wxRect readOut;
    ASSERT_TRUE(bar->GetFieldRect(2, readOut));
    for (int step = 1; step <= 3; ++step)
    {
        SCOPED_TRACE(step);
        const wxImage before = CaptureWindow(bar).GetSubImage(readOut);
        PaintCounter paints(view->GetCanvas());
        MovePointer(simulator, OnScreen(start + wxPoint(12 * step, 0)));
        Settle();
        EXPECT_EQ(paints.count, 1);
        const wxPoint moved = PointPixel();
        EXPECT_NEAR(moved.x, start.x + 12 * step, 1);
        EXPECT_NEAR(moved.y, start.y, 1);
        const s_point at = AllItemsOf<tqPoint>(Doc()).front()->Position();
        EXPECT_EQ(host.GetStatusField(2), wxString::Format("(%g,%g)", at.x.Value(), at.y.Value()));
        const wxImage after = CaptureWindow(bar).GetSubImage(readOut);
        EXPECT_NE(std::memcmp(before.GetData(), after.GetData(), static_cast<size_t>(readOut.width) * readOut.height * 3),
                  0)
            << "the read-out is painted";
    }
    ReleaseButton(simulator, wxMOUSE_BTN_LEFT);
    Settle();
    EXPECT_EQ(view->GetCurrentMode(), tool);
    ASSERT_EQ(Steps(), stepsBefore + 1);
    EXPECT_EQ(LastStep(), "Drag");
}

TEST_F(DragModes, AClickWithoutMotionLeavesNoStep)
{
    const tqDrawView::ModePtr tool = InstallDragToolOnThePoint();
    Doc().Modify(false);
    MovePointer(simulator, OnScreen(start));
    Settle();
    ClickButton(simulator, wxMOUSE_BTN_LEFT);
    EXPECT_EQ(view->GetCurrentMode(), tool);
    EXPECT_EQ(Steps(), stepsBefore);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DragModes, ADragStepTheDocumentRefusesEndsTheDrag)
{
    RefusedDragMode::steps = 0;
    auto tool = std::make_shared<PressDragTool>(
        view, [](tqDrawView* v, const wxPoint& press) { return std::make_shared<RefusedDragMode>(v, press); });
    InstallTool(tool);
    Doc().SetItemsSelected({point}, true, true);
    Doc().SelectionChanged();
    MovePointer(simulator, OnScreen(start));
    Settle();
    PressButton(simulator, wxMOUSE_BTN_LEFT);
    Settle();
    EXPECT_EQ(view->GetCurrentModeKind(), 1);
    EXPECT_EQ(host.GetStatusField(1), "Dragging");
    for (int step = 1; step <= 3; ++step)
    {
        MovePointer(simulator, OnScreen(start + wxPoint(10 * step, 0)));
        Settle();
    }
    EXPECT_EQ(view->GetCurrentMode(), tool) << "the selection tool is current again";
    EXPECT_EQ(RefusedDragMode::steps, 1);
    ReleaseButton(simulator, wxMOUSE_BTN_LEFT);
    Settle();
    EXPECT_EQ(Steps(), stepsBefore);
    EXPECT_EQ(PointPixel(), start);
}

namespace
{
// A tool that remembers the mouse events it was given.
class RecordingTool : public TestMode
{
public:
    explicit RecordingTool(tqDrawView* view) : TestMode(view, 0) {}
    void OnMouse(wxMouseEvent& event) override
    {
        TestMode::OnMouse(event);
        seen.push_back(event.GetEventType());
        if (capturesAtPress && event.LeftDown())
            view->CaptureMouse(false);
        else if (event.LeftUp())
            view->ReleaseMouse(false);
    }
    bool SawDragOrRelease() const
    {
        return std::any_of(seen.begin(), seen.end(),
                           [](wxEventType type) { return type == wxEVT_MOTION || type == wxEVT_LEFT_UP; });
    }
    bool capturesAtPress = false;
    std::vector<wxEventType> seen;
};
} // namespace

TEST_F(DragModes, ADragFromOutsideIsTheOutsideDragModesAndNotTheTools)
{
    auto tool = std::make_shared<RecordingTool>(view);
    InstallTool(tool);
    // The button goes down on the bare screen beside the frame, where no
    // window takes the press, and the pointer comes into the canvas with it
    // held: a drag from another program as the canvas meets it. (A press in
    // another window of this program would give that window the pointer
    // until the release; a real file cannot be dragged by the simulator.)
    const wxRect frame = host.GetFrameWindow()->GetScreenRect();
    ASSERT_GT(wxGetDisplaySize().x, frame.GetRight() + 100);
    MovePointer(simulator, wxPoint(frame.GetRight() + 50, frame.y + 100));
    Settle();
    PressButton(simulator, wxMOUSE_BTN_LEFT);
    Settle();
    const wxPoint inside(200, 150);
    std::vector<int> kinds;
    for (const wxPoint& at : {inside, inside + wxPoint(30, 10), inside + wxPoint(60, 20)})
    {
        MovePointer(simulator, OnScreen(at));
        Settle();
        kinds.push_back(view->GetCurrentModeKind());
    }
    EXPECT_EQ(kinds, std::vector<int>(3, ModeKind::DragFromOutside));
    ReleaseButton(simulator, wxMOUSE_BTN_LEFT);
    Settle();
    EXPECT_EQ(view->GetCurrentMode(), tool) << "the release takes the mode off";
    EXPECT_FALSE(tool->SawDragOrRelease()) << "the tool saw nothing of the drag";
    EXPECT_EQ(Steps(), stepsBefore);

    // Afterwards the pointer is the tool's again.
    MovePointer(simulator, OnScreen(inside));
    Settle();
    EXPECT_TRUE(tool->SawDragOrRelease());
}

TEST_F(DragModes, ComingBackIntoTheCanvasDuringTheToolsOwnDragPushesNothing)
{
    // A drawing tool holds the pointer from its press to its release.
    auto tool = std::make_shared<RecordingTool>(view);
    tool->capturesAtPress = true;
    InstallTool(tool);
    MovePointer(simulator, OnScreen(start));
    Settle();
    PressButton(simulator, wxMOUSE_BTN_LEFT);
    Settle();
    const wxSize client = view->GetCanvasClientSize();
    for (const wxPoint& at : {wxPoint(client.x + 30, start.y), start + wxPoint(20, 0)})
    {
        MovePointer(simulator, OnScreen(at));
        Settle();
        EXPECT_EQ(view->GetCurrentMode(), tool);
    }
    ReleaseButton(simulator, wxMOUSE_BTN_LEFT);
    Settle();
    EXPECT_EQ(view->GetCurrentMode(), tool);
    EXPECT_EQ(tool->seen.back(), wxEVT_LEFT_UP) << "the tool's drag ended with its release";
}
