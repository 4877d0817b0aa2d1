// The reflection, rotation, dilation and translation tools driven by their
// commands and the real pointer: the reference picked, reused or drawn on
// the spot, the one step each tool records, and Undo and Escape meanwhile.

#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqTransform.h"
#include "document/items/tqVector.h"
#include "render/images/base/tqItemTarget.h"
#include "view/core/ModeKinds.h"
#include "view/modes/tqPointLineModes.h"
#include "view/modes/tqTransformModes.h"
#include "view/tests/DrawingToolFixture.h"

#include <wx/cmdproc.h>

#include <ostream>

namespace
{
// A triangle of three points and three segments, selected, with the point
// tool current, as the user leaves it before choosing a transformation.
class TransformToolTest : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        corners = {PointAt(wxPoint(100, 100)), PointAt(wxPoint(200, 100)), PointAt(wxPoint(150, 180))};
        for (size_t side = 0; side < 3; ++side)
            sides.push_back(Doc().AddLineSegment(corners[side], corners[(side + 1) % 3]).lock());
        Install<tqDrawView::DrawPointMode>();
        Record();
    }

    // Records the figure as one step, as drawing it would have, so that
    // the tool's step has something to go back to; the triangle selected.
    void Record()
    {
        {
            tqDocUndo step(&Doc(), "Figure");
            step.unchanged = false;
        }
        view->PaintNow();
        Settle();
        SelectTriangle();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }

    void SelectTriangle()
    {
        std::vector<tqItemWeakPtr> triangle(corners.begin(), corners.end());
        triangle.insert(triangle.end(), sides.begin(), sides.end());
        Doc().SetItemsSelected(triangle, true, true);
        Doc().SelectionChanged();
    }

    tqItemPtr Segment(const wxPoint& from, const wxPoint& to)
    {
        const tqItemPtr segment = Doc().AddLineSegment(PointAt(from), PointAt(to)).lock();
        view->PaintNow();
        Settle();
        return segment;
    }

    // A pixel at which the view picks the item, searched about the pixel.
    std::optional<wxPoint> PixelOf(const tqItemPtr& item, const wxPoint& near, int reach)
    {
        view->PaintNow();
        Settle();
        for (int radius = 0; radius <= reach; ++radius)
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                {
                    const wxPoint pixel = near + wxPoint(dx, dy);
                    const auto target = view->GetTargetAt(pixel, 2, 0);
                    if (target && target->GetItem().lock() == item)
                        return pixel;
                }
        return std::nullopt;
    }

    template <class Transform>
    std::shared_ptr<Transform> OnlyTransform()
    {
        const auto found = ItemsOf<Transform>();
        return found.size() == 1 ? found[0] : nullptr;
    }

    // Each image of a corner, by the transformation's pairs.
    std::vector<s_point> ImagesOfCorners(const tqTransform& transform)
    {
        std::vector<s_point> images;
        for (const tqItemPtr& corner : corners)
            for (size_t index = 0; index < transform.GetSourceItems().size(); ++index)
                if (transform.GetSourceItems()[index].item.lock() == corner)
                    if (const tqItemPtr image = transform.GetImageItems()[index].item.lock())
                        images.push_back(PositionOf(image));
        return images;
    }

    std::vector<tqItemPtr> corners;
    std::vector<tqItemPtr> sides;
};

struct ToolCase
{
    const char* command;
    int kind;
    const char* status;
    wxCursor (*cursor)();
};

class TransformToolCommand : public TransformToolTest, public testing::WithParamInterface<ToolCase>
{
};
} // namespace

TEST_P(TransformToolCommand, TakesTheSelectionClearsItAndGoesOverTheCurrentTool)
{
    const ToolCase& tool = GetParam();
    Run(tool.command);
    ASSERT_EQ(view->GetCurrentModeKind(), tool.kind);
    EXPECT_EQ(host.GetStatusField(1), tool.status);
    EXPECT_EQ(Doc().GetSelectionCount(), 0);
    const auto mode = std::dynamic_pointer_cast<tqDrawView::TransformMode>(view->GetCurrentMode());
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->GetItems().size(), 6u);
    EXPECT_TRUE(mode->GetCursor().IsSameAs(tool.cursor()));
    // Escape ends the tool without a step: it changed nothing.
    view->GetCanvas()->SetFocus();
    Settle();
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_NE(view->GetCurrentModeKind(), tool.kind);
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(ItemsOf<tqTransform>().empty());
}

INSTANTIATE_TEST_SUITE_P(
    TransformToolCommands, TransformToolCommand,
    testing::Values(ToolCase{"CONSTRUCT_REFLECTION", ModeKind::Reflection, "Choose the axis of reflection",
                             [] { return *wxSTANDARD_CURSOR; }},
                    ToolCase{"CONSTRUCT_ROTATION", ModeKind::Rotation, "Choose the center of rotation",
                             [] { return *wxCROSS_CURSOR; }},
                    ToolCase{"CONSTRUCT_DILATION", ModeKind::Dilation, "Choose the center of dilation",
                             [] { return *wxCROSS_CURSOR; }},
                    ToolCase{"CONSTRUCT_TRANSLATION", ModeKind::Translation, "Choose the vector of translation",
                             [] { return *wxCROSS_CURSOR; }}));

TEST_F(TransformToolTest, ReflectionInAnExistingSegmentMirrorsTheTriangleAsOneStep)
{
    const tqItemPtr axis = Segment(wxPoint(300, 60), wxPoint(300, 250));
    Record();
    Run("CONSTRUCT_REFLECTION");
    Click(wxPoint(300, 150));
    const auto reflection = OnlyTransform<tqReflection>();
    ASSERT_TRUE(reflection);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Reflection"});
    const std::vector<s_point> images = ImagesOfCorners(*reflection);
    ASSERT_EQ(images.size(), 3u);
    for (size_t corner = 0; corner < 3; ++corner)
    {
        const s_point source = PositionOf(corners[corner]);
        const s_point mirror = Model(wxPoint(300, 150));
        EXPECT_NEAR(images[corner].x.Value(), 2 * mirror.x.Value() - source.x.Value(), 1e-9);
        EXPECT_NEAR(images[corner].y.Value(), source.y.Value(), 1e-9);
    }
    Doc().GetCommandProcessor()->Undo();
    EXPECT_TRUE(ItemsOf<tqTransform>().empty());
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 5u);
}

TEST_F(TransformToolTest, ReflectionPressedOnEmptySpaceDrawsTheAxisThere)
{
    Run("CONSTRUCT_REFLECTION");
    Drag(wxPoint(350, 60), wxPoint(350, 300));
    ASSERT_EQ(ItemsOf<tqLineInfinite>().size(), 1u);
    const auto reflection = OnlyTransform<tqReflection>();
    ASSERT_TRUE(reflection);
    EXPECT_TRUE(reflection->IsInLine(ItemsOf<tqLineInfinite>()[0]->GetEngineObject()));
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Reflection"});
}

namespace
{
struct CentralCase
{
    const char* command;
    int kind;
    const char* label;
    const wchar_t* identity; // the number a plain amount would print
};

std::ostream& operator<<(std::ostream& out, const CentralCase& c)
{
    return out << c.command;
}

class CentralTransformTool : public TransformToolTest, public testing::WithParamInterface<CentralCase>
{
protected:
    // The rotation or dilation the tool made, and its amount.
    std::shared_ptr<tqTransform> OnlyCentral(SymExpression& amount)
    {
        if (const auto rotation = OnlyTransform<tqRotation>())
        {
            amount = rotation->GetValue().GetExpression(0);
            return rotation;
        }
        if (const auto dilation = OnlyTransform<tqDilation>())
        {
            amount = dilation->GetValue().GetExpression(0);
            return dilation;
        }
        return nullptr;
    }
};
} // namespace

// A new rotation or dilation starts as the identity: its amount a new
// variable worth 0 or 1, each image standing on its corner, and the edit of
// that amount open over the tool below.
TEST_P(CentralTransformTool, AboutAnExistingPointStartsAsTheIdentityAndEditsTheNewVariable)
{
    const CentralCase& tool = GetParam();
    PointAt(wxPoint(300, 200));
    Record();
    Run(tool.command);
    Click(wxPoint(300, 200));
    SymExpression amount;
    const std::shared_ptr<tqTransform> transform = OnlyCentral(amount);
    ASSERT_TRUE(transform);
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 7u);
    // The amount is a variable, not a number.
    EXPECT_NE(amount.Print(15), tool.identity);
    const auto expectOnCorners = [&](const char* when)
    {
        const std::vector<s_point> images = ImagesOfCorners(*transform);
        ASSERT_EQ(images.size(), 3u) << when;
        for (size_t corner = 0; corner < 3; ++corner)
        {
            const s_point source = PositionOf(corners[corner]);
            EXPECT_NEAR(images[corner].x.Value(), source.x.Value(), 1e-9) << when << " " << corner;
            EXPECT_NEAR(images[corner].y.Value(), source.y.Value(), 1e-9) << when << " " << corner;
        }
    };
    expectOnCorners("right after the tool applied");
    EXPECT_NE(view->GetCurrentModeKind(), tool.kind);
    const int kind = view->GetCurrentModeKind();
    EXPECT_TRUE(view->GetInPlaceEditor() || kind == ModeKind::EditExpression || kind == ModeKind::EditSymbolic ||
                kind == ModeKind::EditAnnotation)
        << kind;
    view->EndInPlaceEditing();
    Settle();
    expectOnCorners("once the edit was left");
    EXPECT_EQ(Steps(), std::vector<wxString>{tool.label});
}

INSTANTIATE_TEST_SUITE_P(CentralTransformTools, CentralTransformTool,
                         testing::Values(CentralCase{"CONSTRUCT_ROTATION", ModeKind::Rotation, "Add Rotation", L"0"},
                                         CentralCase{"CONSTRUCT_DILATION", ModeKind::Dilation, "Add Dilation", L"1"}));

TEST_F(TransformToolTest, RotationReleasedOnEmptySpaceMakesTheCentreFirst)
{
    Run("CONSTRUCT_ROTATION");
    Click(wxPoint(420, 300));
    const auto rotation = OnlyTransform<tqRotation>();
    ASSERT_TRUE(rotation);
    const auto points = ItemsOf<tqPoint>();
    const bool centreMade = std::any_of(points.begin(), points.end(), [&](const std::shared_ptr<tqPoint>& point) {
        return Distance(PositionOf(point), Model(wxPoint(420, 300))) < 2 * Pixel();
    });
    EXPECT_TRUE(centreMade);
}

TEST_F(TransformToolTest, TranslationByAnExistingVectorMovesTheTriangleByIt)
{
    const tqItemPtr tail = PointAt(wxPoint(300, 300));
    const tqItemPtr head = PointAt(wxPoint(400, 260));
    const tqItemPtr vector = Doc().AddVector(tail, head).lock();
    Record();
    const std::optional<wxPoint> onVector = PixelOf(vector, wxPoint(350, 280), 4);
    ASSERT_TRUE(onVector);
    Run("CONSTRUCT_TRANSLATION");
    Click(*onVector);
    const auto translation = OnlyTransform<tqTranslation>();
    ASSERT_TRUE(translation);
    EXPECT_TRUE(translation->IsByVector(vector->GetEngineObject()));
    const double shiftX = (PositionOf(head).x - PositionOf(tail).x).Value();
    const double shiftY = (PositionOf(head).y - PositionOf(tail).y).Value();
    const std::vector<s_point> images = ImagesOfCorners(*translation);
    ASSERT_EQ(images.size(), 3u);
    for (size_t corner = 0; corner < 3; ++corner)
    {
        const s_point source = PositionOf(corners[corner]);
        EXPECT_LT(Distance(images[corner], s_point(source.x.Value() + shiftX, source.y.Value() + shiftY)), 1e-9);
    }
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Translation"});
}

TEST_F(TransformToolTest, TranslationPressedOnEmptySpaceDrawsTheVector)
{
    Run("CONSTRUCT_TRANSLATION");
    Drag(wxPoint(300, 300), wxPoint(420, 280));
    ASSERT_EQ(ItemsOf<tqVector>().size(), 1u);
    ASSERT_TRUE(OnlyTransform<tqTranslation>());
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Translation"});
}

TEST_F(TransformToolTest, ClickingAnExistingRotationAppliesItAgainAndEndsTheTool)
{
    const tqItemPtr centre = PointAt(wxPoint(400, 300));
    const tqItemPtr other = PointAt(wxPoint(500, 300));
    const auto rotation = Doc()
                              .AddRotation({other}, centre,
                                           tqValueObjectPtr(SymExpression(SymScalarDivide(SymScalar::Pi(), SymScalar(2))), 0))
                              .lock();
    ASSERT_TRUE(rotation);
    const std::optional<wxPoint> onRotation = PixelOf(rotation, wxPoint(400, 300), 30);
    ASSERT_TRUE(onRotation);
    Record();
    Run("CONSTRUCT_TRANSLATION");
    Click(*onRotation);
    ASSERT_EQ(ItemsOf<tqRotation>().size(), 1u);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
    const std::vector<s_point> images = ImagesOfCorners(*rotation);
    ASSERT_EQ(images.size(), 3u);
    const s_point about = PositionOf(centre);
    for (size_t corner = 0; corner < 3; ++corner)
    {
        const s_point source = PositionOf(corners[corner]);
        EXPECT_NEAR(images[corner].x.Value(), about.x.Value() - (source.y - about.y).Value(), 1e-9);
        EXPECT_NEAR(images[corner].y.Value(), about.y.Value() + (source.x - about.x).Value(), 1e-9);
    }
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Translation"});
}

TEST_F(TransformToolTest, UndoWhileTheToolIsActiveRestoresTheDocumentAndLeavesTheTool)
{
    Run("CONSTRUCT_REFLECTION");
    auto tool = view->GetCurrentMode();
    {
        // A change made while the tool is current, as its drawing tool makes one.
        tqDocUndo change(&Doc(), "Add Point");
        Doc().AddPoint(Model(wxPoint(400, 400)), ZRReal(0));
        change.unchanged = false;
    }
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 4u);
    wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
    tool->OnUndo(undo);
    EXPECT_FALSE(undo.GetSkipped());
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
    // The step closes with the tool's last holder and rolls back.
    tool.reset();
    Settle();
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 3u);
    EXPECT_TRUE(Steps().empty());
}
