// The region tools driven by the real pointer: the dragged rectangle zooms
// the view or scales the figure, and the tool underneath comes back.

#include "view/modes/DrawingTools.h"
#include "view/tests/DrawingToolFixture.h"

namespace
{
struct RegionCase
{
    const char* name;
    const char* command;
    bool scale;
};

class ZoomRegion : public DrawingToolFixture, public testing::WithParamInterface<RegionCase>
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        // Other tests of the program may have put stand-ins in their place.
        DrawingTools::InstallToolModes();
        PointAt({200, 150});
        Doc().Modify(false);
        Run("DRAW_POINT_MODE");
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }
    // What the rectangle changes: the figure's scale or the view's zoom.
    double Measure() { return GetParam().scale ? view->GetScale().Value() : view->GetZoomFactor().Value(); }
    void DragRegion(const wxPoint& from, const wxPoint& to)
    {
        Run(GetParam().command);
        ASSERT_EQ(view->GetCurrentModeKind(), 20);
        Drag(from, to);
    }

    const wxPoint topLeft{120, 90};
    const wxPoint bottomRight{240, 180};
};
} // namespace

TEST_P(ZoomRegion, AClickWithoutDraggingChangesNothingAndGivesBackTheTool)
{
    const double before = Measure();
    Run(GetParam().command);
    EXPECT_EQ(view->GetCurrentModeKind(), 20);
    Click(topLeft);
    EXPECT_EQ(view->GetCurrentModeKind(), 4) << "the point tool again";
    EXPECT_EQ(Measure(), before);
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(Doc().IsModified());
}

TEST_P(ZoomRegion, EitherDragDirectionGivesTheSameResult)
{
    const double before = Measure();
    const double scaleBefore = view->GetScale().Value();
    const double zoomBefore = view->GetZoomFactor().Value();
    const s_vector panBefore = view->GetPan();
    DragRegion(topLeft, bottomRight);
    const double forward = Measure();
    EXPECT_GT(forward, before) << "a region smaller than the window enlarges";
    EXPECT_EQ(view->GetCurrentModeKind(), 4);
    view->SetScale(ZRReal(scaleBefore), false);
    view->SetPanAndZoom(ZRReal(zoomBefore), panBefore, false);
    Settle();
    // Back where it started, the opposite drag.
    ASSERT_DOUBLE_EQ(Measure(), before);
    DragRegion(bottomRight, topLeft);
    // The view is put back through its pan and zoom, which the scroll
    // range rounds; the two results agree to that rounding.
    EXPECT_NEAR(Measure(), forward, forward * 0.02);
}

TEST_P(ZoomRegion, TheDocumentIsModifiedAndOnlyAScaleIsAStep)
{
    const double before = Measure();
    DragRegion(topLeft, bottomRight);
    EXPECT_TRUE(Doc().IsModified());
    if (!GetParam().scale)
    {
        EXPECT_TRUE(Steps().empty()) << "a zoom is no edit";
        return;
    }
    ASSERT_EQ(Steps(), std::vector<wxString>{"Scale to Selection"});
    ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
    Settle();
    EXPECT_NEAR(Measure(), before, before * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Regions, ZoomRegion,
                         testing::Values(RegionCase{"zoom", "VIEW_ZOOM_SELECTION", false},
                                         RegionCase{"scale", "GEOMETRY_SCALE_SELECTION", true}),
                         [](const auto& info) { return std::string(info.param.name); });
