// The circle, ellipse, hyperbola and parabola tools driven by the real
// pointer: what their clicks and drags make, what they record and what
// they show while an object is under way.

#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqLineSegment.h"
#include "document/undo/tqDocUndo.h"
#include "document/items/EngineObjectQueries.h"
#include "geometry/solver/gobject.h"
#include "numeric/s_ellipse.h"
#include "view/modes/tqCircleConicModes.h"
#include "view/tests/DrawingToolFixture.h"

namespace
{
class CurveTools : public DrawingToolFixture
{
protected:
    tqDrawView::DrawCentralConicMode* InstallConic(int hyperbola)
    {
        auto tool = std::make_shared<tqDrawView::DrawCentralConicMode>(view, hyperbola);
        Doc().DeselectAll();
        view->SetMode(tool);
        Settle();
        installed.push_back(tool);
        return tool.get();
    }
    void ClickApart(const wxPoint& at)
    {
        OutwaitDoubleClick();
        Click(at);
    }
    // Undo as the command offers it to the tool first; true when the tool
    // kept it from the document.
    bool UndoInTool(tqDrawView::Mode& tool)
    {
        wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
        tool.OnUndo(undo);
        Settle();
        return !undo.GetSkipped();
    }
    // A point the undo history holds, so that undo goes back to it.
    tqItemPtr RecordedPointAt(const wxPoint& pixel)
    {
        Doc().ClearUndoHistory();
        tqItemPtr point;
        {
            tqDocUndo step(&Doc(), "Add Point");
            point = PointAt(pixel);
            step.unchanged = false;
        }
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
        return point;
    }
    static s_ellipse ConicOf(const std::shared_ptr<tqConic>& conic)
    {
        return gobject_ptr_object(conic->GetEngineObject())->get_conic();
    }

    // The conic's equation at the point, relative to the size of its
    // quadratic part.
    static double Residual(const s_ellipse& conic, const s_point& p)
    {
        const double x = p.x.Value();
        const double y = p.y.Value();
        const double value = conic.a1.Value() * x * x + conic.a2.Value() * y * y + 2 * conic.a3.Value() * x * y +
                             2 * conic.a4.Value() * x + 2 * conic.a5.Value() * y + conic.a6.Value();
        const double size = std::abs(conic.a1.Value()) + std::abs(conic.a2.Value()) + std::abs(conic.a3.Value());
        return std::abs(value) / (size * (1 + x * x + y * y));
    }

    const wxPoint centre{200, 160};
    const wxPoint rim{260, 160};
};

bool IsInked(const wxImage& capture, const wxPoint& at)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (capture.GetRed(at.x + dx, at.y + dy) + capture.GetGreen(at.x + dx, at.y + dy) +
                    capture.GetBlue(at.x + dx, at.y + dy) <
                600)
                return true;
    return false;
}

struct ConicCase
{
    const char* what;
    int hyperbola;
    const char* status;
    int kind;
    const char* step;
    wxPoint third;
};

std::ostream& operator<<(std::ostream& out, const ConicCase& c)
{
    return out << c.what;
}

class ConicTool : public CurveTools, public testing::WithParamInterface<ConicCase>
{
};
} // namespace

TEST_F(CurveTools, TwoClicksMakeACircleAndItsTwoPointsInOneStep)
{
    Install<tqDrawView::DrawCircleMode>();
    EXPECT_EQ(host.GetStatusField(1), "Drawing Circles");
    EXPECT_EQ(view->GetCurrentModeKind(), 9);
    Click(centre);
    EXPECT_TRUE(ItemsOf<tqPoint>().empty()) << "a click in place keeps the centre";
    ClickApart(rim);
    ASSERT_EQ(ItemsOf<tqCircle>().size(), 1u);
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 2u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Circle"});
}

TEST_F(CurveTools, ARimClickOnASegmentPutsTheRimPointOnIt)
{
    const tqItemPtr a = PointAt(wxPoint(300, 100));
    const tqItemPtr b = PointAt(wxPoint(300, 260));
    ASSERT_TRUE(Doc().AddLineSegment(a, b).lock());
    view->PaintNow();
    Settle();
    Install<tqDrawView::DrawCircleMode>();
    Click(centre);
    ClickApart(wxPoint(302, 170));
    ASSERT_EQ(ItemsOf<tqCircle>().size(), 1u);
    const auto points = ItemsOf<tqPoint>();
    ASSERT_EQ(points.size(), 4u);
    int onSegment = 0;
    for (const auto& point : points)
        if (point != a && point != b && std::abs((PositionOf(point).x - PositionOf(a).x).Value()) < 1e-9)
            ++onSegment;
    EXPECT_EQ(onSegment, 1) << "the rim point lies on the segment, not where the pointer was";
}

TEST_F(CurveTools, DraggingFromTheCentreShowsThePreviewAndTheReleaseDrawsTheCircle)
{
    Install<tqDrawView::DrawCircleMode>();
    Press(centre);
    for (int step = 1; step <= 4; ++step)
        MoveTo(centre + wxPoint(15 * step, 0));
    const int radius = rim.x - centre.x;
    const wxImage capture = CaptureWindow(view->GetCanvas());
    EXPECT_TRUE(IsInked(capture, centre - wxPoint(radius, 0))) << "the preview's rim opposite the pointer";
    EXPECT_TRUE(IsInked(capture, centre + wxPoint(0, radius)));
    EXPECT_TRUE(ItemsOf<tqCircle>().empty());
    Release();
    EXPECT_EQ(ItemsOf<tqCircle>().size(), 1u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Circle"});
}

TEST_F(CurveTools, TheSameCircleDrawnAgainOverItsPointsRecordsNothing)
{
    Install<tqDrawView::DrawCircleMode>();
    Click(centre);
    ClickApart(rim);
    ASSERT_EQ(Steps(), std::vector<wxString>{"Add Circle"});
    OutwaitDoubleClick();
    Click(centre);
    ClickApart(rim);
    EXPECT_EQ(ItemsOf<tqCircle>().size(), 1u);
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 2u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Circle"}) << "finding the circle again is no step";
}

TEST_F(CurveTools, TwoClicksOnOneExistingPointMakeNothing)
{
    PointAt(centre);
    Install<tqDrawView::DrawCircleMode>();
    Click(centre);
    ClickApart(centre);
    EXPECT_TRUE(ItemsOf<tqCircle>().empty());
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 1u);
    EXPECT_TRUE(Steps().empty());
}

TEST_P(ConicTool, ThreeClicksMakeTheConicWithItsFociAtTheFirstTwo)
{
    const ConicCase& c = GetParam();
    InstallConic(c.hyperbola);
    EXPECT_EQ(host.GetStatusField(1), c.status);
    EXPECT_EQ(view->GetCurrentModeKind(), c.kind);
    const wxPoint first(160, 160);
    const wxPoint second(260, 160);
    Click(first);
    ClickApart(second);
    ClickApart(c.third);
    const auto conics = ItemsOf<tqConic>();
    ASSERT_EQ(conics.size(), 1u);
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 3u);
    EXPECT_EQ(Steps(), std::vector<wxString>{c.step});
    const s_ellipse conic = ConicOf(conics[0]);
    EXPECT_EQ(conic.conicType, c.hyperbola);
    s_point f1(0, 0);
    s_point f2(0, 0);
    conic.foci(f1, f2);
    const double tolerance = 1e-6;
    const bool inOrder = Distance(f1, Model(first)) < tolerance && Distance(f2, Model(second)) < tolerance;
    const bool swapped = Distance(f2, Model(first)) < tolerance && Distance(f1, Model(second)) < tolerance;
    EXPECT_TRUE(inOrder || swapped);
    EXPECT_LT(Residual(conic, Model(c.third)), tolerance) << "the conic passes through the third click";
}

INSTANTIATE_TEST_SUITE_P(Cases, ConicTool,
                         testing::Values(ConicCase{"the ellipse tool", 0, "Drawing Ellipses", 10, "Add Conic",
                                                   wxPoint(210, 100)},
                                         ConicCase{"the hyperbola tool", 1, "Drawing Hyperbolas", 11,
                                                   "Add Hyperbola", wxPoint(240, 100)}));

TEST_F(CurveTools, UndoAfterTheSecondFocusReturnsToIdleWithTheDocumentUntouched)
{
    auto* tool = InstallConic(0);
    Click(wxPoint(160, 160));
    ClickApart(wxPoint(260, 160));
    EXPECT_TRUE(UndoInTool(*tool));
    EXPECT_TRUE(ItemsOf<tqPoint>().empty());
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(UndoInTool(*tool)) << "an idle tool leaves undo to the document";
    // The next click is a first focus again.
    ClickApart(wxPoint(200, 200));
    EXPECT_TRUE(ItemsOf<tqPoint>().empty());
}

TEST_F(CurveTools, AThirdClickOnTheSecondFocusMakesNothing)
{
    InstallConic(0);
    Click(wxPoint(160, 160));
    ClickApart(wxPoint(260, 160));
    ClickApart(wxPoint(261, 161));
    EXPECT_TRUE(ItemsOf<tqConic>().empty());
    EXPECT_TRUE(ItemsOf<tqPoint>().empty());
    EXPECT_TRUE(Steps().empty());
}

TEST_F(CurveTools, PointsACommitAddsWithoutItsObjectAreOneStepThatUndoTakesBack)
{
    // Both foci land on one existing point: no conic, but the point on
    // the curve is new.
    const wxPoint existing(160, 160);
    RecordedPointAt(existing);
    InstallConic(0);
    Click(existing + wxPoint(3, 0));
    ClickApart(existing - wxPoint(3, 0));
    ClickApart(wxPoint(260, 100));
    EXPECT_TRUE(ItemsOf<tqConic>().empty());
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 2u);
    ASSERT_EQ(Steps(), std::vector<wxString>{"Add Conic"});
    ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 1u);
}

TEST_F(CurveTools, TwoClicksMakeAParabolaWithItsFocusAtTheFirst)
{
    Install<tqDrawView::DrawParabolaMode>();
    EXPECT_EQ(host.GetStatusField(1), "Drawing Parabolas");
    EXPECT_EQ(view->GetCurrentModeKind(), 12);
    Click(centre);
    ClickApart(rim);
    const auto conics = ItemsOf<tqConic>();
    ASSERT_EQ(conics.size(), 1u);
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 2u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Parabola"});
    const s_ellipse parabola = ConicOf(conics[0]);
    EXPECT_EQ(parabola.conicType, s_ellipse::parabola);
    s_point vertex(0, 0);
    s_point focus(0, 0);
    parabola.foci(vertex, focus);
    EXPECT_LT(Distance(focus, Model(centre)), 1e-6);
    EXPECT_LT(Distance(vertex, Model(rim)), 1e-6);
}
