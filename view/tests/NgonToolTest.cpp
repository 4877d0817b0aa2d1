// The n-gon tool driven by the real pointer: its command, the regular n-gon
// its generator makes, the circle it previews and the steps it records.

#include "document/items/tqPolyLineCollection.h"
#include "document/undo/tqDocUndo.h"
#include "view/modes/tqCircleConicModes.h"
#include "view/tests/DrawingToolFixture.h"

namespace
{
class NgonTool : public DrawingToolFixture
{
protected:
    void Choose()
    {
        Doc().DeselectAll();
        wxCommandEvent event(wxEVT_MENU, XRCID("DRAW_NGON_MODE"));
        view->ProcessEvent(event);
        Settle();
    }
    void ClickApart(const wxPoint& at)
    {
        OutwaitDoubleClick();
        Click(at);
    }
    // The count's editor opens after a new n-gon; ending it closes the step.
    void EndEditing()
    {
        view->EndInPlaceEditing();
        Settle();
    }

    const wxPoint centre{200, 160};
    const wxPoint vertex{260, 160};
};
} // namespace

TEST_F(NgonTool, ItsCommandInstallsTheTool)
{
    Choose();
    EXPECT_EQ(view->GetCurrentModeKind(), 39);
    EXPECT_EQ(host.GetStatusField(1), "Drawing N-gons");
}

TEST_F(NgonTool, CentreAndVertexClicksMakeAFiveSidedNgonInOneStep)
{
    Choose();
    Click(centre);
    EXPECT_TRUE(ItemsOf<tqNgon>().empty()) << "a click in place keeps the centre";
    ClickApart(vertex);
    EndEditing();
    const auto ngons = ItemsOf<tqNgon>();
    ASSERT_EQ(ngons.size(), 1u);
    EXPECT_TRUE(ngons[0]->IsCountSymbolic()) << "the side count is a name the user can retype";
    EXPECT_EQ(ngons[0]->GetCountValue().Value(), 5.0);
    EXPECT_EQ(ngons[0]->GetCountText().Left(1), "n");
    // The centre, the vertex and the four vertices the n-gon adds.
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 6u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add N-gon"});
    ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
    Settle();
    EXPECT_TRUE(ItemsOf<tqNgon>().empty());
    EXPECT_TRUE(ItemsOf<tqPoint>().empty());
}

TEST_F(NgonTool, DraggingFromTheCentrePreviewsTheCircleThroughThePointer)
{
    Choose();
    Press(centre);
    for (int step = 1; step <= 4; ++step)
        MoveTo(centre + wxPoint(15 * step, 0));
    const int radius = vertex.x - centre.x;
    const wxImage capture = CaptureWindow(view->GetCanvas());
    EXPECT_TRUE(HasInkNear(capture, centre - wxPoint(radius, 0), 1)) << "the rim opposite the pointer";
    EXPECT_TRUE(HasInkNear(capture, centre + wxPoint(0, radius), 1));
    EXPECT_FALSE(HasInkNear(capture, centre + wxPoint(radius / 2, radius / 2), 1)) << "inside the rim";
    EXPECT_TRUE(ItemsOf<tqNgon>().empty());
    Release();
    EndEditing();
    EXPECT_EQ(ItemsOf<tqNgon>().size(), 1u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add N-gon"});
}

TEST_F(NgonTool, TwoClicksOnOnePointMakeAndRecordNothing)
{
    // Both clicks land on the existing point, the second outside the pick
    // box of the first: the generator runs and refuses.
    const wxPoint existing(160, 160);
    PointAt(existing);
    Choose();
    Click(existing + wxPoint(3, 0));
    ClickApart(existing - wxPoint(3, 0));
    EndEditing();
    EXPECT_TRUE(ItemsOf<tqNgon>().empty());
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 1u);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(view->GetCurrentModeKind(), 39) << "the tool stays, ready for the next centre";
}

TEST_F(NgonTool, AVertexOnAnExistingPointReusesItAndUndoKeepsIt)
{
    // The centre is new and belongs to the step; the vertex was there before.
    const wxPoint existing(300, 200);
    {
        tqDocUndo step(&Doc(), "Add Point");
        PointAt(existing);
        step.unchanged = false;
    }
    stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    Choose();
    Click(centre);
    ClickApart(existing + wxPoint(2, 0));
    EndEditing();
    ASSERT_EQ(ItemsOf<tqNgon>().size(), 1u);
    ASSERT_EQ(Steps(), std::vector<wxString>{"Add N-gon"});
    ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
    Settle();
    EXPECT_TRUE(ItemsOf<tqNgon>().empty());
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 1u) << "the existing vertex stays, the new centre goes";
}
