// A constraint, a prescribed velocity and the area under an arc as the user
// makes them: points picked with the real pointer, commands given by their
// accelerators, the value typed on the real keyboard, and the canvas's
// pixels read from the screen.

#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/tests/DocTestSupport.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqArc.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"
#include "view/tests/ValueTyping.h"

#include <wx/accel.h>
#include <wx/cmdproc.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <cmath>

namespace
{
class MechanicsAreaEndToEnd : public CommandFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        BuildMenusAndAccelerators();
        OpenDocument();
        view->GetCanvas()->SetSize(wxSize(560, 330));
        Settle();
    }
    void TearDown() override
    {
        if (shiftHeld)
            LetGoOfKey(simulator, WXK_SHIFT);
        Settle();
        FreeDefaultTable();
    }

    void BuildMenusAndAccelerators()
    {
        auto* commands = new wxMenu;
        for (const char* name : {"CONSTRAIN_DISTANCE", "MECHANICS_VELOCITY_ACCELERATION", "CONSTRUCT_AREA_UNDER_ARC"})
            commands->Append(XRCID(name), name);
        auto* bar = new wxMenuBar;
        bar->Append(commands, "Commands");
        host.frame->SetMenuBar(bar);
        wxAcceleratorEntry keys[] = {wxAcceleratorEntry(wxACCEL_CTRL, 'D', XRCID("CONSTRAIN_DISTANCE")),
                                     wxAcceleratorEntry(wxACCEL_CTRL, 'J', XRCID("MECHANICS_VELOCITY_ACCELERATION")),
                                     wxAcceleratorEntry(wxACCEL_CTRL, 'U', XRCID("CONSTRUCT_AREA_UNDER_ARC"))};
        host.frame->SetAcceleratorTable(wxAcceleratorTable(3, keys));
    }

    wxPoint Pixel(const s_point& model) { return view->GetZoom()->ModelToDevicePixel(model); }
    void Click(const wxPoint& inCanvas)
    {
        MovePointer(simulator, view->GetCanvas()->ClientToScreen(inCanvas));
        Settle();
        ClickButton(simulator);
    }
    void Press(int key, int modifiers) { PressOnCanvas(*view, key, modifiers); }
    void PressAccelerator(char key)
    {
        // The frame enables its menu items before the key is taken.
        host.frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Press(key, wxMOD_CONTROL);
    }
    wxImage Capture() { return CaptureWindow(view->GetCanvas()); }
    // Whether a pixel of the square about the point is darker than light grey.
    static bool InkNear(const wxImage& capture, const wxPoint& centre, int radius)
    {
        return DarkerNear(capture, centre, radius, 600);
    }
    // The same for any pixel that is not white, as the light hatching is.
    static bool TintNear(const wxImage& capture, const wxPoint& centre, int radius)
    {
        return DarkerNear(capture, centre, radius, 750);
    }
    static bool DarkerNear(const wxImage& capture, const wxPoint& centre, int radius, int brightness)
    {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
            {
                const int x = centre.x + dx;
                const int y = centre.y + dy;
                if (x >= 0 && y >= 0 && x < capture.GetWidth() && y < capture.GetHeight() &&
                    capture.GetRed(x, y) + capture.GetGreen(x, y) + capture.GetBlue(x, y) < brightness)
                    return true;
            }
        return false;
    }
    template <class Item>
    std::vector<std::shared_ptr<Item>> ItemsOf()
    {
        return AllItemsOf<Item>(Doc());
    }
    std::vector<wxString> StepsSince(size_t count)
    {
        const std::vector<wxString> all = Steps();
        return std::vector<wxString>(all.begin() + std::min(count, all.size()), all.end());
    }

    wxUIActionSimulator simulator;
    bool shiftHeld = false;
};

double Distance(const s_point& a, const s_point& b)
{
    return std::hypot((a.x - b.x).Value(), (a.y - b.y).Value());
}
} // namespace

TEST_F(MechanicsAreaEndToEnd, DistanceVelocityAndAreaFromTheKeyboard)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    ASSERT_TRUE(a && b);
    view->PaintNow();
    Settle();
    const wxPoint atA = Pixel(PositionOf(a));
    const wxPoint atB = Pixel(PositionOf(b));
    ASSERT_TRUE(wxRect(view->GetCanvas()->GetClientSize()).Contains(atA));
    ASSERT_TRUE(wxRect(view->GetCanvas()->GetClientSize()).Contains(atB));

    // Both picked with the select tool, the second with Shift held.
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    Click(atA);
    HoldKey(simulator, WXK_SHIFT);
    shiftHeld = true;
    Click(atB);
    LetGoOfKey(simulator, WXK_SHIFT);
    shiftHeld = false;
    ASSERT_EQ(Doc().GetSelectionCount(), 2);

    // The distance constraint, its value box between the points and the
    // editor over it.
    const size_t before = Steps().size();
    PressAccelerator('D');
    const auto distances = ItemsOf<tqDistanceConstraint>();
    ASSERT_EQ(distances.size(), 1u);
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::EditSymbolic);
    view->PaintNow();
    Settle();
    const wxImage editing = Capture();
    const wxPoint middle = (atA + atB) / 2;
    EXPECT_TRUE(InkNear(editing, middle, 30)) << "the value box and its editor lie between the points";
    EXPECT_FALSE(InkNear(editing, wxPoint(middle.x, middle.y - 60), 8)) << "and nothing far off";

    // "3" and Enter on the real keyboard.
    TypeIntoValue(*view, simulator, '3');
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_NEAR(Distance(PositionOf(a), PositionOf(b)), 3.0, 1e-9);
    view->PaintNow();
    Settle();
    const wxImage solved = Capture();
    const wxPoint newB = Pixel(PositionOf(b));
    const double scale = view->GetZoom()->ModelToDevicePixel(s_point(1, 0)).x - Pixel(s_point(0, 0)).x;
    EXPECT_NEAR(std::hypot(newB.x - Pixel(PositionOf(a)).x, newB.y - Pixel(PositionOf(a)).y), 3 * scale, 1.5);
    EXPECT_TRUE(InkNear(solved, newB, 2)) << "B is drawn at its new place";
    // The creation and the typed value make one entry under the creation's label.
    EXPECT_EQ(StepsSince(before), std::vector<wxString>{"Add Distance Constraint"});

    // A velocity and acceleration on the constraint, from its own series.
    Select({distances[0]});
    PressAccelerator('J');
    const auto motions = ItemsOf<tqVelocityAcceleration>();
    ASSERT_EQ(motions.size(), 1u);
    SymExpression velocity;
    SymExpression acceleration;
    ASSERT_TRUE(motions[0]->GetValues(velocity, acceleration));
    // A new variable of the linear velocities' series.
    EXPECT_NE(std::wstring(L"vw").find(velocity.Print(15).substr(0, 1)), std::wstring::npos) << velocity.Print(15);
    EXPECT_NE(view->GetCurrentModeKind(), ModeKind::Select) << "its value editor is open";
    // Escape abandons the value and, with it, the new item.
    TypeIntoValue(*view, simulator, WXK_ESCAPE);
    EXPECT_TRUE(ItemsOf<tqVelocityAcceleration>().empty());

    // The area between an arc of y = x^2/8 + 1/2 and the x axis.
    const SymScalar x(std::wstring(L"X"), ZRReal(0));
    const tqItemPtr graph = Doc().AddFunction(x, ScalarIn(Parsed(L"X^2/8+1/2")), x, 0, ZRReal(0), ZRReal(0)).lock();
    const tqItemPtr start = Point(-2, 1);
    const tqItemPtr end = Point(2, 1);
    const tqItemPtr arc = Doc().AddArc(graph, ZRReal(0), ZRReal(0), start, end).lock();
    ASSERT_TRUE(graph && arc);
    Select({arc});
    view->PaintNow();
    Settle();
    const wxPoint under = Pixel(s_point(0, 0.25));
    const wxPoint above = Pixel(s_point(0, 0.75));
    const wxImage bare = Capture();
    ASSERT_FALSE(TintNear(bare, under, 6));
    const size_t beforeArea = Steps().size();
    const size_t itemsBefore = ItemsOf<tqItem>().size();
    PressAccelerator('U');
    EXPECT_EQ(StepsSince(beforeArea), std::vector<wxString>{"Construct Area Under Arc"});
    ASSERT_EQ(ItemsOf<tqPolygon>().size(), 1u);
    Doc().DeselectAll();
    view->PaintNow();
    Settle();
    const wxImage filled = Capture();
    // The polygons' hatching fills the region under the arc, and only that.
    EXPECT_TRUE(TintNear(filled, under, 6)) << "the fill lies under the arc";
    EXPECT_FALSE(TintNear(filled, above, 4)) << "and not above it";

    // One undo takes the region, its points and sides away again.
    Doc().GetCommandProcessor()->Undo();
    Settle();
    EXPECT_TRUE(ItemsOf<tqPolygon>().empty());
    EXPECT_EQ(ItemsOf<tqItem>().size(), itemsBefore);
    view->PaintNow();
    Settle();
    EXPECT_FALSE(TintNear(Capture(), under, 6));
}
