// The program's frame as the user meets it: a circle and a triangle drawn
// with the tools, an arc traced along the circle, the triangle reflected in
// one of its sides, then a vertex of the original dragged, all with the
// real pointer and the frame's commands.

#include "app/tests/FrameFixture.h"
#include "document/items/tqArc.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTransform.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <wx/cmdproc.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cmath>
#include <numbers>

// After the test framework: the X headers' macros clash with its names.
#include "widgets/tests/RootCapture.h"

namespace
{
class ArcReflectionProgram : public Frame
{
protected:
    void SetUp() override
    {
        frameSize = wxSize(900, 700);
        Frame::SetUp();
        doc = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        ASSERT_NE(doc, nullptr);
        view = dynamic_cast<tqDrawView*>(doc->GetFirstView());
        ASSERT_NE(view, nullptr);
        Settle();
    }

    static void Settle()
    {
        for (int round = 0; round < 6; ++round)
        {
            wxTheApp->ProcessPendingEvents();
            wxYield();
            wxMilliSleep(10);
        }
    }

    void Send(const char* command)
    {
        wxCommandEvent event(wxEVT_MENU, XRCID(command));
        frame->GetEventHandler()->ProcessEvent(event);
        Settle();
    }

    void MoveTo(const wxPoint& at)
    {
        simulator.MouseMove(view->GetCanvas()->ClientToScreen(at));
        Settle();
    }
    void Click(const wxPoint& at)
    {
        MoveTo(at);
        simulator.MouseDown();
        Settle();
        simulator.MouseUp();
        Settle();
        // The next click is no double click.
        wxMilliSleep(700);
    }
    void Drag(const wxPoint& from, const wxPoint& to)
    {
        MoveTo(from);
        simulator.MouseDown();
        Settle();
        for (int step = 1; step <= 5; ++step)
            MoveTo(from + wxPoint((to.x - from.x) * step / 5, (to.y - from.y) * step / 5));
        simulator.MouseUp();
        Settle();
        wxMilliSleep(700);
    }

    s_point Model(const wxPoint& pixel) { return view->GetZoom()->DevicePixelToModel(pixel); }
    wxPoint Pixel(const s_point& model) { return view->GetZoom()->ModelToDevicePixel(model); }
    static s_point PositionOf(const tqItemPtr& item)
    {
        s_point at(0, 0);
        item->GetPosition(at);
        return at;
    }
    tqItemPtr PointNear(const wxPoint& pixel)
    {
        return doc->FindPointAt(view->GetZoom()->PickRegionAround(Model(pixel), 5)).lock();
    }

    std::vector<wxString> LastSteps(size_t count)
    {
        std::vector<wxString> labels;
        for (const wxObject* command : doc->GetCommandProcessor()->GetCommands())
            labels.push_back(static_cast<const wxCommand*>(command)->GetName());
        if (labels.size() > count)
            labels.erase(labels.begin(), labels.end() - static_cast<long>(count));
        return labels;
    }

    bool InkNear(const wxImage& capture, const wxPoint& at)
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
            {
                const int x = at.x + dx;
                const int y = at.y + dy;
                if (x >= 0 && y >= 0 && x < capture.GetWidth() && y < capture.GetHeight() &&
                    capture.GetRed(x, y) + capture.GetGreen(x, y) + capture.GetBlue(x, y) < 600)
                    return true;
            }
        return false;
    }

    tqDoc* doc = nullptr;
    tqDrawView* view = nullptr;
    wxUIActionSimulator simulator;
};
} // namespace

TEST_F(ArcReflectionProgram, TheReflectedTriangleFollowsADraggedVertexBesideTheTracedArc)
{
    const wxPoint centre(420, 300);
    const wxPoint rim(500, 300);
    Send("DRAW_CIRCLE_MODE");
    Click(centre);
    Click(rim);

    const wxPoint a(100, 150), b(200, 150), c(150, 230);
    Send("DRAW_POLYGON_MODE");
    for (const wxPoint& vertex : {a, b, c, a})
    {
        MoveTo(vertex + wxPoint(3, 3));
        Click(vertex);
    }

    // A quarter of the circle, counter-clockwise from the rim point.
    Send("DRAW_ARC");
    Click(rim);
    for (int degrees = 10; degrees <= 90; degrees += 10)
    {
        const double angle = degrees * std::numbers::pi / 180;
        MoveTo(centre + wxPoint(static_cast<int>(std::lround(80 * std::cos(angle))),
                                -static_cast<int>(std::lround(80 * std::sin(angle)))));
    }
    Click(centre + wxPoint(0, -80));
    ASSERT_EQ(LastSteps(1), std::vector<wxString>{"Add Arc"});

    // The triangle by a marquee, reflected in its side from a to b.
    Send("EDIT_SELECT_MODE");
    Drag(wxPoint(80, 130), wxPoint(230, 260));
    ASSERT_GT(doc->GetSelectionCount(), 3);
    Send("CONSTRUCT_REFLECTION");
    Click(wxPoint(150, 150));
    std::shared_ptr<tqReflection> reflection;
    struct Find : tqItemVisitor
    {
        void VisitItem(tqItem&, const tqItemWeakPtr& self) override
        {
            if (auto found = std::dynamic_pointer_cast<tqReflection>(self.lock()))
                reflection = found;
        }
        std::shared_ptr<tqReflection> reflection;
    } find;
    doc->VisitItems(find, tqDoc::PriorityOrder);
    reflection = find.reflection;
    ASSERT_TRUE(reflection);

    // The vertex off the axis, dragged down; its image stays its mirror.
    Send("EDIT_SELECT_MODE");
    const tqItemPtr apex = PointNear(c);
    ASSERT_TRUE(apex);
    Drag(c, c + wxPoint(20, 40));
    EXPECT_EQ(LastSteps(3), (std::vector<wxString>{"Add Arc", "Add Reflection", "Drag"}));
    const s_point moved = PositionOf(apex);
    EXPECT_GT(std::abs((moved.y - Model(c).y).Value()), 1e-6) << "the vertex moved";
    const s_point axisA = PositionOf(PointNear(a));
    tqItemPtr image;
    for (size_t index = 0; index < reflection->GetSourceItems().size(); ++index)
        if (reflection->GetSourceItems()[index].item.lock() == apex)
            image = reflection->GetImageItems()[index].item.lock();
    ASSERT_TRUE(image);
    const s_point mirrored = PositionOf(image);
    EXPECT_NEAR(mirrored.x.Value(), moved.x.Value(), 1e-9);
    EXPECT_NEAR(mirrored.y.Value(), 2 * axisA.y.Value() - moved.y.Value(), 1e-9);

    view->PaintNow();
    Settle();
    const wxRect canvas(view->GetCanvas()->GetScreenPosition(), view->GetCanvas()->GetClientSize());
    const wxImage capture = CaptureRootWithXlib(canvas);
    EXPECT_TRUE(InkNear(capture, Pixel(moved))) << "the dragged triangle";
    EXPECT_TRUE(InkNear(capture, Pixel(mirrored))) << "its mirror image";
    EXPECT_TRUE(InkNear(capture, centre + wxPoint(57, -57))) << "the arc";
}
