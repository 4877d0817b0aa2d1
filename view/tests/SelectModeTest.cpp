// The selection tool as the user meets it: the real pointer and keyboard of
// the X server click, drag a rectangle, drag items, nudge them with the arrow
// keys and type over them; the results are read from the document's
// selection, highlights, items and undo history and from captures of the
// canvas.

#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPolygon.h"
#include "document/properties/tqDisplayProperties.h"
#include "geometry/values/SymVector.h"
#include "render/images/base/tqEditRequest.h"
#include "view/core/ModeFactory.h"
#include "view/modes/tqDragModes.h"
#include "view/modes/tqPointLineModes.h"
#include "view/modes/tqSelectMode.h"
#include "view/tests/DrawingToolFixture.h"

#include <wx/utils.h>

#include <X11/Xlib.h>

#include <ostream>
#include <string>

namespace
{
// Points A and B, a segment from C to D below them and empty space around.
class SelectTool : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        InstallSelectTool();
        InstallDragModes();
        DrawingToolFixture::SetUp();
        a = PointAt(pixelA);
        b = PointAt(pixelB);
        c = PointAt(pixelC);
        d = PointAt(pixelD);
        cd = Doc().AddLineSegment(c, d).lock();
        view->InstallSelectMode();
        view->PaintNow();
        Settle();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
        FocusCanvas();
    }
    void TearDown() override
    {
        for (int key : heldKeys)
            simulator.KeyUp(key);
        DrawingToolFixture::TearDown();
        // The other tests keep the view's inert default tool.
        ModeFactory::InstallToolMode(ModeKind::Select, nullptr);
    }

    tqDrawView::SelectMode* Mode() { return dynamic_cast<tqDrawView::SelectMode*>(view->GetCurrentMode().get()); }
    void FocusCanvas()
    {
        view->GetCanvas()->SetFocus();
        Settle();
    }
    void Hold(int key)
    {
        HoldKey(simulator, key);
        heldKeys.push_back(key);
    }
    void Let(int key)
    {
        LetGoOfKey(simulator, key);
        std::erase(heldKeys, key);
    }
    void Select(const std::vector<tqItemWeakPtr>& items)
    {
        Doc().SetItemsSelected(items, true, true);
        Doc().SelectionChanged();
        Settle();
    }
    std::vector<tqItemPtr> Selected()
    {
        std::vector<tqItemPtr> selected;
        for (const tqItemWeakPtr& item : Doc().GetSelectedItems())
            selected.push_back(item.lock());
        return selected;
    }
    tqItemPtr Named(const std::string& name)
    {
        if (name == "A")
            return a;
        if (name == "B")
            return b;
        return cd;
    }
    wxPoint PixelOf(const tqItemPtr& point) { return Zoom().ModelToDevicePixel(PositionOf(point)); }
    void PressMoveRelease(const wxPoint& from, const wxPoint& to)
    {
        Press(from);
        MoveTo(to);
        Release();
    }

    const wxPoint pixelA{120, 100};
    const wxPoint pixelB{220, 100};
    const wxPoint pixelC{100, 250};
    const wxPoint pixelD{400, 250};
    const wxPoint empty{300, 160};
    tqItemPtr a, b, c, d, cd;
    std::vector<int> heldKeys;
};

TEST_F(SelectTool, IsTheViewsDefaultToolAndComesBackWithEscape)
{
    ASSERT_TRUE(Mode());
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_EQ(Mode()->GetStatusText(), "Selecting");
    Install<tqDrawView::DrawPointMode>();
    ASSERT_NE(view->GetCurrentModeKind(), ModeKind::Select);
    Hold(WXK_ESCAPE);
    Let(WXK_ESCAPE);
    EXPECT_TRUE(Mode());
}

// A click with the modifiers held, on an item or on empty space, after the
// selection was set; what is selected afterwards and whether the document
// heard of a change.
struct ClickCase
{
    const char* name;
    std::vector<std::string> before;
    int modifier;
    const char* on;
    std::vector<std::string> after;
    bool notified;
};

class SelectToolClicks : public SelectTool, public testing::WithParamInterface<ClickCase>
{
};

TEST_P(SelectToolClicks, ChangeTheSelectionAsTheModifiersSay)
{
    const ClickCase& k = GetParam();
    std::vector<tqItemWeakPtr> before;
    for (const std::string& name : k.before)
        before.push_back(Named(name));
    Select(before);
    Doc().SetSelectionChanged(false);
    const std::string on = k.on;
    const wxPoint at = on == "A" ? pixelA : on == "B" ? pixelB : on == "CD" ? wxPoint(250, 250) : empty;
    if (k.modifier)
        Hold(k.modifier);
    Click(at);
    if (k.modifier)
        Let(k.modifier);
    std::vector<tqItemPtr> expected;
    for (const std::string& name : k.after)
        expected.push_back(Named(name));
    std::vector<tqItemPtr> selected = Selected();
    std::sort(expected.begin(), expected.end());
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, expected);
    EXPECT_EQ(Doc().IsSelectionChanged(), k.notified);
    EXPECT_TRUE(Steps().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectToolClicks,
    testing::Values(ClickCase{"EmptySpaceDeselectsAll", {"A", "B"}, 0, "empty", {}, true},
                    ClickCase{"EmptySpaceWithControlKeepsAll", {"A", "B"}, WXK_CONTROL, "empty", {"A", "B"}, false},
                    ClickCase{"EmptySpaceWithShiftKeepsAll", {"A", "B"}, WXK_SHIFT, "empty", {"A", "B"}, false},
                    ClickCase{"PlainClickSelectsThatItemAlone", {"A"}, 0, "B", {"B"}, true},
                    ClickCase{"PlainClickOnASegment", {"A", "B"}, 0, "CD", {"CD"}, true},
                    ClickCase{"ShiftClickAddsTheItem", {"A"}, WXK_SHIFT, "B", {"A", "B"}, true},
                    ClickCase{"ShiftClickOnASelectedItemKeepsItQuietly", {"A", "B"}, WXK_SHIFT, "A", {"A", "B"},
                              false},
                    ClickCase{"ControlClickAddsAnUnselectedItem", {"A"}, WXK_CONTROL, "B", {"A", "B"}, true},
                    ClickCase{"ControlClickDropsASelectedItem", {"A", "B"}, WXK_CONTROL, "A", {"B"}, true}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(SelectTool, OnATouchBoardAClickOnEmptySpaceKeepsAndAClickTogglesTheSelection)
{
    tqDisplayProperties::SetSmartboardDefault(true, 0);
    view->InstallSelectMode();
    tqDisplayProperties::SetSmartboardDefault(false, 0);
    ASSERT_TRUE(Mode() && Mode()->smartboard);
    Select({a});
    Click(empty);
    EXPECT_EQ(Selected(), std::vector<tqItemPtr>{a});
    OutwaitDoubleClick();
    Click(pixelB);
    EXPECT_EQ(Selected().size(), 2u);
    OutwaitDoubleClick();
    Click(pixelA);
    EXPECT_EQ(Selected(), std::vector<tqItemPtr>{b});
}

// A press that moves a few pixels before the release: up to 2 it is a
// click, from 3 on a marquee on empty space or a drag on an item.
struct MoveCase
{
    const char* name;
    bool onItem;
    int pixels;
    bool drags;
};

class SelectToolPressMoves : public SelectTool, public testing::WithParamInterface<MoveCase>
{
};

TEST_P(SelectToolPressMoves, AreClicksUpToTwoPixels)
{
    const MoveCase& k = GetParam();
    Select({b});
    const wxPoint from = k.onItem ? pixelA : empty;
    const s_point startA = PositionOf(a);
    Press(from);
    MoveTo(from + wxPoint(k.pixels, 0));
    const bool marquee = Mode() && Mode()->IsMarqueeActive();
    const int kindWhileHeld = view->GetCurrentModeKind();
    Release();
    if (k.onItem)
    {
        EXPECT_EQ(kindWhileHeld, k.drags ? ModeKind::Drag : ModeKind::Select);
        EXPECT_EQ(Selected(), std::vector<tqItemPtr>{a});
        EXPECT_EQ(Distance(PositionOf(a), startA) > 0, k.drags);
        EXPECT_EQ(Steps(), k.drags ? std::vector<wxString>{"Drag"} : std::vector<wxString>{});
    }
    else
    {
        EXPECT_EQ(marquee, k.drags);
        // A click on empty space deselects; a marquee over nothing too.
        EXPECT_TRUE(Selected().empty());
        EXPECT_TRUE(Steps().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectToolPressMoves,
                         testing::Values(MoveCase{"TwoPixelsOnAnItemSelectIt", true, 2, false},
                                         MoveCase{"ThreePixelsOnAnItemDragIt", true, 3, true},
                                         MoveCase{"TwoPixelsOnEmptySpaceClick", false, 2, false},
                                         MoveCase{"ThreePixelsOnEmptySpaceStartAMarquee", false, 3, true}),
                         [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(SelectTool, DraggingAnUnselectedItemSelectsItAloneAndMovesItInOneStep)
{
    Select({b});
    const s_point startA = PositionOf(a);
    const s_point startB = PositionOf(b);
    Drag(pixelA, pixelA + wxPoint(40, 30));
    EXPECT_EQ(Selected(), std::vector<tqItemPtr>{a});
    EXPECT_NEAR(Distance(PositionOf(a), startA), 50 * Pixel(), 2 * Pixel());
    EXPECT_LT(Distance(PositionOf(b), startB), 1e-9);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Drag"});
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
}

// A press after a drag, its undo and a zoom of the view takes what is shown
// under the pointer then: the shapes a pick tests follow the figure as it is
// drawn after the zoom, not as it was drawn before.
struct PressAfterZoomCase
{
    const char* what;
    const char* pressed;
};

void PrintTo(const PressAfterZoomCase& c, std::ostream* out)
{
    *out << c.what;
}

class SelectToolAfterZoom : public SelectTool, public testing::WithParamInterface<PressAfterZoomCase>
{
};

TEST_P(SelectToolAfterZoom, PressesWhatIsShownWhereItIsShown)
{
    // The fixture made the figure outside the history, which a step taken
    // back would not keep: a first drag records it.
    Drag(pixelB, pixelB + wxPoint(0, 40));
    // The places in the model: taking the second drag back may give the
    // figure new items.
    const bool segment = std::string(GetParam().pressed) == "CD";
    const s_point place = segment ? s_point((PositionOf(c).x + PositionOf(d).x) * ZRReal(0.5), PositionOf(c).y)
                                  : PositionOf(Named(GetParam().pressed));
    Drag(pixelA, pixelA + wxPoint(40, 30));
    ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
    Settle();
    // The zoom command's own step: the menus that run it are the frame's.
    const wxPoint before = Zoom().ModelToDevicePixel(place);
    view->ZoomIn();
    Settle();
    const wxPoint at = Zoom().ModelToDevicePixel(place);
    ASSERT_GT(std::abs(at.x - before.x) + std::abs(at.y - before.y), 6) << "the zoom moved the place";
    Doc().DeselectAll();
    Settle();
    OutwaitDoubleClick();
    Click(at);
    const std::vector<tqItemPtr> selected = Selected();
    ASSERT_EQ(selected.size(), 1u);
    if (segment)
        EXPECT_TRUE(std::dynamic_pointer_cast<tqLineSegment>(selected.front()));
    else
        EXPECT_LT(Distance(PositionOf(selected.front()), place), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectToolAfterZoom,
                         testing::Values(PressAfterZoomCase{"the point dragged and put back", "A"},
                                         PressAfterZoomCase{"a point left where it was", "B"},
                                         PressAfterZoomCase{"the middle of the segment", "CD"}));

// The marquee about A from above-left of it down across the segment: A lies
// wholly inside, the segment only crosses it.
class SelectToolMarquee : public SelectTool
{
protected:
    const wxPoint from{90, 70};
    const wxPoint to{160, 280};
    // On the marquee's left edge, away from every item.
    const wxPoint edge{90, 180};

    void DragHeld()
    {
        Press(from);
        for (int step = 1; step <= 4; ++step)
            MoveTo(from + (to - from) * step / 4);
    }
};

TEST_F(SelectToolMarquee, SelectsWhatItTouchesAndShowsItsOutlineWhileDragged)
{
    EXPECT_FALSE(HasInkNear(CaptureWindow(view->GetCanvas()), edge, 2));
    DragHeld();
    EXPECT_TRUE(HasInkNear(CaptureWindow(view->GetCanvas()), edge, 2));
    Release();
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(cd->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_FALSE(d->IsSelected());
    EXPECT_FALSE(HasInkNear(CaptureWindow(view->GetCanvas()), edge, 2));
}

TEST_F(SelectToolMarquee, EndsWhereTheButtonGoesUpPastTheLastMotion)
{
    // The toolkit may merge the last motions of a quick drag into the
    // release, which then comes from a place no motion reported. The
    // simulator cannot release the button away from the pointer: the
    // release is posted there, and the real button let go after it.
    Press(from);
    MoveTo(from + (to - from) / 2);
    ASSERT_TRUE(a->IsSelected());
    ASSERT_FALSE(cd->IsSelected());
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition(to);
    up.SetEventObject(view->GetCanvas());
    view->GetCanvas()->GetEventHandler()->ProcessEvent(up);
    Release();
    Settle();
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(cd->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_FALSE(d->IsSelected());
}

TEST_F(SelectToolMarquee, WithControlSelectsOnlyWhatLiesWhollyInside)
{
    Hold(WXK_CONTROL);
    DragHeld();
    Release();
    Let(WXK_CONTROL);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(cd->IsSelected());
    EXPECT_FALSE(b->IsSelected());
}

TEST_F(SelectToolMarquee, PressingControlMidDragSwitchesAtOnce)
{
    DragHeld();
    EXPECT_TRUE(cd->IsSelected());
    Hold(WXK_CONTROL);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(cd->IsSelected());
    Let(WXK_CONTROL);
    EXPECT_TRUE(cd->IsSelected());
    Release();
}

// Holding the right arrow for five key repeats with a modifier.
struct NudgeCase
{
    const char* name;
    int modifier;
    int pixelsPerKey;
};

// The server's own repeat of a held key is off, so that the repeats are
// exactly those the test sends however slowly it runs.
class SelectToolNudges : public SelectTool, public testing::WithParamInterface<NudgeCase>
{
protected:
    void SetUp() override
    {
        SetServerAutoRepeat(false);
        SelectTool::SetUp();
    }
    void TearDown() override
    {
        SelectTool::TearDown();
        SetServerAutoRepeat(true);
    }
    static void SetServerAutoRepeat(bool on)
    {
        if (Display* display = XOpenDisplay(nullptr))
        {
            if (on)
                XAutoRepeatOn(display);
            else
                XAutoRepeatOff(display);
            XCloseDisplay(display);
        }
    }
};

TEST_P(SelectToolNudges, MoveTheSelectionInOneStep)
{
    const NudgeCase& k = GetParam();
    Select({a});
    const s_point start = PositionOf(a);
    if (k.modifier)
        Hold(k.modifier);
    Hold(WXK_RIGHT);
    // The four repeats the keyboard would send while the key is held are
    // sent to the canvas as the toolkit delivers them, with the modifiers
    // held: the test extension of the X server cannot make them.
    for (int repeat = 1; repeat < 5; ++repeat)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = WXK_RIGHT;
        event.m_shiftDown = k.modifier == WXK_SHIFT;
        event.m_controlDown = k.modifier == WXK_CONTROL;
        event.SetEventObject(view->GetCanvas());
        view->GetCanvas()->GetEventHandler()->ProcessEvent(event);
        Settle();
    }
    Let(WXK_RIGHT);
    if (k.modifier)
        Let(k.modifier);
    const s_point moved = PositionOf(a);
    EXPECT_NEAR((moved.x - start.x).Value(), 5 * k.pixelsPerKey * Pixel(), 1e-6 * Pixel());
    EXPECT_NEAR((moved.y - start.y).Value(), 0, 1e-6 * Pixel());
    EXPECT_EQ(Steps(), std::vector<wxString>{"Drag Selection"});
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectToolNudges,
                         testing::Values(NudgeCase{"Shift", WXK_SHIFT, 5}, NudgeCase{"Control", WXK_CONTROL, 2},
                                         NudgeCase{"None", 0, 1}),
                         [](const testing::TestParamInfo<NudgeCase>& info) { return std::string(info.param.name); });

TEST_F(SelectTool, ArrowKeysWithoutASelectionMoveNothingAndRecordNothing)
{
    const s_point start = PositionOf(a);
    Hold(WXK_LEFT);
    Let(WXK_LEFT);
    EXPECT_LT(Distance(PositionOf(a), start), 1e-12);
    EXPECT_TRUE(Steps().empty());
}

// A distance constraint between A and B, whose value the keyboard and the
// double click edit.
class SelectToolEdits : public SelectTool
{
protected:
    void SetUp() override
    {
        SelectTool::SetUp();
        distance = Doc().AddDistanceConstraint(a, b, tqValueObjectPtr(SymExpression(SymScalar(7)), 0)).lock();
        ASSERT_TRUE(distance);
        view->PaintNow();
        Settle();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }
    void TearDown() override
    {
        for (int kind = tqEditRequest::Symbolic; kind <= tqEditRequest::OutputName; ++kind)
            ModeFactory::InstallEditMode(kind, nullptr);
        view->SetInPlaceEditor(nullptr);
        SelectTool::TearDown();
    }
    // The value's edit modes, as the edit tools will install them; here a
    // stand-in that records the request it was made for and the characters
    // it is given.
    class StandInEditMode : public TestMode
    {
    public:
        StandInEditMode(tqDrawView* view, std::wstring& typed) : TestMode(view, ModeKind::EditSymbolic), typed(typed) {}
        void OnChar(wxKeyEvent& event) override { typed += static_cast<wchar_t>(event.GetUnicodeKey()); }
        std::wstring& typed;
    };
    void InstallStandInEditModes()
    {
        for (int kind = tqEditRequest::Symbolic; kind <= tqEditRequest::OutputName; ++kind)
            ModeFactory::InstallEditMode(kind, [this](tqDrawView* v, std::shared_ptr<tqEditRequest> request, std::shared_ptr<tqDocUndo>,
                                                      std::shared_ptr<tqDocUpdateBatch>, bool) {
                opened = request;
                return std::make_shared<StandInEditMode>(v, typed);
            });
    }
    std::shared_ptr<tqEditRequest> opened;
    std::wstring typed;
    void Type(int key)
    {
        TypeKey(simulator, key);
    }
    tqItemPtr distance;
};

TEST_F(SelectToolEdits, APrintableCharacterOverOneSelectedItemStartsItsEditWithThatCharacter)
{
    InstallStandInEditModes();
    Select({distance});
    Type('5');
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->item.lock(), distance);
    EXPECT_EQ(typed, L"5");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::EditSymbolic);
}

TEST_F(SelectToolEdits, ACharacterWithControlHeldOrOverTwoItemsIsPassedOn)
{
    InstallStandInEditModes();
    Select({distance});
    Hold(WXK_CONTROL);
    Type('5');
    Let(WXK_CONTROL);
    EXPECT_FALSE(opened);
    Select({distance, a});
    Type('5');
    EXPECT_FALSE(opened);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
}

TEST_F(SelectToolEdits, ADoubleClickOnTheValueOpensTheEditOfItsTarget)
{
    InstallStandInEditModes();
    bzShapeSet shapes;
    ASSERT_TRUE(view->GetShapeCache().GetItemShapes(distance, shapes));
    const int valuePart = view->GetImage(distance)->GetValueSubpart();
    const wxRect box = shapes.GetTargetBounds(valuePart);
    const wxPoint centre(box.x + box.width / 2, box.y + box.height / 2);
    MoveTo(centre);
    simulator.MouseDblClick();
    Settle();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->item.lock(), distance);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::EditSymbolic);
}

TEST_F(SelectTool, ASingleSelectionHighlightsItsParentsForThreeSeconds)
{
    const wxImage before = CaptureWindow(view->GetCanvas());
    OutwaitDoubleClick();
    Click(wxPoint(250, 250));
    ASSERT_EQ(Selected(), std::vector<tqItemPtr>{cd});
    EXPECT_EQ(c->GetHighlightCategory(), 20);
    EXPECT_EQ(d->GetHighlightCategory(), 20);
    EXPECT_EQ(a->GetHighlightCategory(), -1);
    const wxImage lit = CaptureWindow(view->GetCanvas());
    // The highlight shows about the end point, outside the point's own dot.
    int changed = 0;
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx)
        {
            const wxPoint p = pixelC + wxPoint(dx, dy);
            changed += before.GetRed(p.x, p.y) != lit.GetRed(p.x, p.y) ||
                       before.GetGreen(p.x, p.y) != lit.GetGreen(p.x, p.y) ||
                       before.GetBlue(p.x, p.y) != lit.GetBlue(p.x, p.y);
        }
    EXPECT_GT(changed, 0);
    // The highlight's timer goes off after three seconds.
    SettleUntil([&] { return c->GetHighlightCategory() == -1; }, std::chrono::seconds(4));
    EXPECT_EQ(c->GetHighlightCategory(), -1);
    EXPECT_EQ(d->GetHighlightCategory(), -1);
    const wxImage after = CaptureWindow(view->GetCanvas());
    int differs = 0;
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx)
        {
            const wxPoint p = pixelC + wxPoint(dx, dy);
            differs += after.GetRed(p.x, p.y) != lit.GetRed(p.x, p.y);
        }
    EXPECT_GT(differs, 0);
}

TEST_F(SelectTool, APerimeterOfAClosedChainHighlightsItsPointsAndSides)
{
    const tqItemPtr ab = Doc().AddLineSegment(a, b).lock();
    const tqItemPtr bc = Doc().AddLineSegment(b, c).lock();
    const tqItemPtr ca = Doc().AddLineSegment(c, a).lock();
    const tqItemPtr triangle = Doc().AddPolygonFromPoints({a->GetEngineObject(), b->GetEngineObject(),
                                                           c->GetEngineObject()}, {}).lock();
    ASSERT_TRUE(triangle);
    const tqItemPtr perimeter = Doc().AddPerimeterMeasure(triangle, 1, nullptr, nullptr, false).lock();
    ASSERT_TRUE(perimeter);
    Select({perimeter});
    Mode()->OnSelectionChanged(&Doc(), nullptr, true);
    for (const tqItemPtr& item : {a, b, c, ab, bc, ca})
        EXPECT_EQ(item->GetHighlightCategory(), 20);
    EXPECT_EQ(cd->GetHighlightCategory(), -1);
    EXPECT_EQ(d->GetHighlightCategory(), -1);
}

TEST_F(SelectTool, ASelectedCoordinateMeasureWatchesBothOfItsVariables)
{
    const SymScalar x(std::wstring(L"X"), ZRReal(1));
    const SymScalar y(std::wstring(L"Y"), ZRReal(2));
    const SymExpression exact(SymVector(x, y));
    const tqItemPtr measure = Doc().AddCoordinateMeasure(a, 0, &exact, nullptr, false).lock();
    ASSERT_TRUE(measure);
    Select({measure});
    Mode()->OnSelectionChanged(&Doc(), nullptr, true);
    auto& handler = const_cast<tqSystemVariableHandler&>(Mode()->GetSystemVariableHandler());
    EXPECT_TRUE(handler.Watched().Contains(x));
    EXPECT_TRUE(handler.Watched().Contains(y));
}
} // namespace
