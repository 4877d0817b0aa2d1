// The drawing tools under a moving pointer, driven by the real pointer: a move
// shows what the pointer is near, but leaves the selection the user made and
// the tool's step alone; a press or release acts as it always did; and the
// preview, repainted only where it was and where it is, leaves nothing behind.

#include "document/items/tqLineSegment.h"
#include "view/core/ModeFactory.h"
#include "view/core/ModeKinds.h"
#include "view/modes/tqPointLineModes.h"
#include "view/tests/DrawingToolFixture.h"

namespace
{
struct HoverCase
{
    const char* name;
    int tool;
    // What the tool shows selected while the pointer is over the segment's
    // middle (the segment) or over its end A (the point A).
    bool showsSegment;
    bool showsEndPoint;
    // Whether a press in empty space lets the selection go (the infinite
    // line's press only anchors the line).
    bool pressClears;
};

// A segment AB, and a free point C that the user selected after choosing
// the tool.
class PointerMoves : public DrawingToolFixture, public testing::WithParamInterface<HoverCase>
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        a = PointAt(wxPoint(100, 200));
        b = PointAt(wxPoint(300, 200));
        segment = Doc().AddLineSegment(a, b).lock();
        c = PointAt(wxPoint(200, 100));
        view->PaintNow();
        Settle();
    }

    void InstallTool(int kind)
    {
        Doc().DeselectAll();
        view->SetMode(ModeFactory::MakeToolMode(kind, view));
        Settle();
        c->SetSelected(true);
        Doc().SelectionChanged();
        Settle();
    }

    std::vector<tqItemPtr> Selected()
    {
        std::vector<tqItemPtr> selected;
        for (const tqItemPtr& item : ItemsOf<tqItem>())
            if (item->IsSelected())
                selected.push_back(item);
        return selected;
    }

    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr segment;
    tqItemPtr c;
};
} // namespace

TEST_P(PointerMoves, ShowWhatThePointerIsNearAndKeepTheUsersSelection)
{
    const HoverCase& param = GetParam();
    InstallTool(param.tool);
    ASSERT_EQ(view->GetCurrentModeKind(), param.tool);

    MoveTo(wxPoint(200, 101));
    EXPECT_EQ(Selected(), std::vector<tqItemPtr>{c}) << "over the selected point itself";

    MoveTo(wxPoint(200, 201));
    EXPECT_TRUE(c->IsSelected()) << "over the segment";
    EXPECT_EQ(segment->IsSelected(), param.showsSegment);

    MoveTo(wxPoint(101, 200));
    EXPECT_TRUE(c->IsSelected()) << "over A";
    EXPECT_EQ(a->IsSelected(), param.showsEndPoint);

    MoveTo(wxPoint(250, 320));
    EXPECT_EQ(Selected(), std::vector<tqItemPtr>{c}) << "in empty space the shown items go, the user's stays";
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(view->GetCurrentModeKind(), param.tool) << "the moves leave the tool current";
}

TEST_P(PointerMoves, APressActsOnTheSelectionAsBefore)
{
    InstallTool(GetParam().tool);
    MoveTo(wxPoint(250, 320));
    ASSERT_TRUE(c->IsSelected());
    Press(wxPoint(250, 320));
    EXPECT_EQ(c->IsSelected(), !GetParam().pressClears);
    Release();
    EXPECT_EQ(c->IsSelected(), !GetParam().pressClears);
}

INSTANTIATE_TEST_SUITE_P(Tools, PointerMoves,
                         testing::Values(HoverCase{"Point", ModeKind::DrawPoint, true, true, true},
                                         HoverCase{"Segment", ModeKind::DrawLineSegment, true, true, true},
                                         HoverCase{"InfiniteLine", ModeKind::DrawLineInfinite, false, true,
                                                   false}),
                         [](const testing::TestParamInfo<HoverCase>& info)
                         { return std::string(info.param.name); });

TEST_F(PointerMoves, ASegmentUnderWayKeepsItsStartThroughMovesOverTheSelection)
{
    InstallTool(ModeKind::DrawLineSegment);
    Click(wxPoint(150, 300));
    // The user selects C again while the segment is under way.
    c->SetSelected(true);
    Doc().SelectionChanged();
    Settle();
    for (const wxPoint& at : {wxPoint(200, 101), wxPoint(200, 201), wxPoint(330, 320)})
    {
        MoveTo(at);
        EXPECT_TRUE(c->IsSelected()) << at.x << "," << at.y;
    }
    OutwaitDoubleClick();
    const std::vector<tqItemPtr> added = Added([this] { Click(wxPoint(330, 320)); });
    const auto made = std::find_if(added.begin(), added.end(),
                                   [](const tqItemPtr& item)
                                   { return std::dynamic_pointer_cast<tqLineSegment>(item) != nullptr; });
    ASSERT_NE(made, added.end()) << "the second click ends the segment begun before the moves";
    EXPECT_EQ(ItemsOf<tqLineSegment>().size(), 2u);
    const tqItemPtr start = PointNearest(wxPoint(150, 300));
    ASSERT_TRUE(start);
    EXPECT_LT(Distance(PositionOf(start), Model(wxPoint(150, 300))), 1e-9);
    EXPECT_FALSE(c->IsSelected()) << "the click lets the selection go";
}

TEST_F(PointerMoves, ThePreviewSegmentLeavesNothingBehindWhereItWas)
{
    InstallTool(ModeKind::DrawLineSegment);
    Click(wxPoint(60, 300));
    MoveTo(wxPoint(360, 300));
    EXPECT_TRUE(HasInkNear(CaptureWindow(view->GetCanvas()), wxPoint(210, 300), 1));
    MoveTo(wxPoint(60, 360));
    const wxImage capture = CaptureWindow(view->GetCanvas());
    EXPECT_FALSE(HasInkNear(capture, wxPoint(210, 300), 2)) << "the preview's old place is clean";
    EXPECT_TRUE(HasInkNear(capture, wxPoint(60, 330), 1)) << "the preview is where the pointer is";
}

TEST_F(PointerMoves, ThePreviewRepaintedAloneShowsWhatAFullRepaintShows)
{
    InstallTool(ModeKind::DrawLineSegment);
    Click(wxPoint(60, 300));
    // The preview crosses the segment AB and passes near C: where it was,
    // the figure under it comes back as drawn.
    MoveTo(wxPoint(250, 150));
    wxRect repainted;
    {
        PaintCounter paints(view->GetCanvas());
        for (const wxPoint& at : {wxPoint(240, 160), wxPoint(320, 140), wxPoint(330, 260), wxPoint(180, 330)})
            MoveTo(at);
        ASSERT_GT(paints.count, 0);
        repainted = paints.area;
    }
    const wxImage moved = CaptureWindow(view->GetCanvas());
    const wxSize client = view->GetCanvas()->GetClientSize();
    EXPECT_LT(repainted.width * repainted.height, client.x * client.y) << "the moves repaint the preview's places only";
    view->PaintNow();
    Settle();
    EXPECT_EQ(CountDiffering(moved, CaptureWindow(view->GetCanvas())), 0);
}
