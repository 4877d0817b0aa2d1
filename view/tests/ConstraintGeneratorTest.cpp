// The constrain commands through the view's command table: what each makes
// of a selection, the undo step it leaves, the editor it opens on a typed
// value, and where the new constraint is first placed.

#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqConic.h"
#include "document/items/tqLineLineAngleAttachment.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqPointProportionalAttachment.h"
#include "document/items/tqTwoPointAttachment.h"
#include "document/operations/tqFreshValues.h"
#include "document/tests/DocumentTestSupport.h"
#include "render/context/bzDC.h"
#include "view/generators/tqConstraintGenerators.h"
#include "view/generators/tqPlacementRules.h"
#include "view/tests/DrawingToolFixture.h"

#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <wx/xrc/xmlres.h>

namespace
{
// A triangle A B C with its three sides, and an ellipse pair far off.
class ConstraintCommands : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        a = PointAt(wxPoint(100, 300));
        b = PointAt(wxPoint(300, 300));
        c = PointAt(wxPoint(200, 150));
        ab = Doc().AddLineSegment(a, b).lock();
        bc = Doc().AddLineSegment(b, c).lock();
        ca = Doc().AddLineSegment(c, a).lock();
        Settle();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }

    void Select(const std::vector<tqItemWeakPtr>& items)
    {
        Doc().SetItemsSelected(items, true, true);
        Doc().SelectionChanged();
    }

    // The text of a new item's value, or of the fresh value of the kind the
    // engine would give now.
    static std::wstring ValueText(const tqItemPtr& item) { return item->GetValueExpression(0).Print(15); }
    std::wstring FreshName(int32_t kind)
    {
        return SymExpression(FreshValues::Variable(Doc(), kind)).Print(15);
    }

    tqItemPtr a, b, c, ab, bc, ca;
};

TEST_F(ConstraintCommands, ErrorCodesReadAsTheirTexts)
{
    EXPECT_EQ(EditErrorMessage(tqDrawView::ItemGenerator::NoError), "No error");
    EXPECT_EQ(EditErrorMessage(tqDrawView::ItemGenerator::ObjectNotFound), "Object not found");
    EXPECT_EQ(EditErrorMessage(tqDrawView::ItemGenerator::OverConstrained), "Over constrained");
    EXPECT_EQ(EditErrorMessage(tqDrawView::ItemGenerator::WrongObjectType), "Wrong object type");
}

TEST_F(ConstraintCommands, ASelectionThatDoesNotFitLeavesNoStepAndKeepsTheSelection)
{
    Select({a});
    EXPECT_TRUE(Added([&] { Run("CONSTRAIN_DISTANCE"); }).empty());
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(Doc().GetSelectionCount(), 1);
    EXPECT_FALSE(view->GetInPlaceEditor());
}

TEST_F(ConstraintCommands, DistanceOfTwoPointsOpensTheEditorAndIsOneUndoStep)
{
    Select({a, b});
    const std::wstring expected = FreshName(FreshValues::DistanceNames);
    const std::vector<tqItemPtr> added = Added([&] { Run("CONSTRAIN_DISTANCE"); });
    ASSERT_EQ(added.size(), 1u);
    ASSERT_TRUE(std::dynamic_pointer_cast<tqDistanceConstraint>(added[0]));
    EXPECT_EQ(ValueText(added[0]), expected);
    EXPECT_EQ(expected, L"a");
    EXPECT_EQ(Doc().GetSelectionCount(), 0);
    view->EndInPlaceEditing();
    Settle();
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Distance Constraint"});
    Doc().GetCommandProcessor()->Undo();
    Settle();
    EXPECT_TRUE(ItemsOf<tqDistanceConstraint>().empty());
}

// What each constrain command makes of a selection of the triangle, given
// by the names of the items in selection order.
struct SelectionCase
{
    const char* what;
    const char* command;
    std::vector<std::string> selection;
    // The name kind of the fresh value; Made when something is made whose
    // value is not checked here, Refused when nothing is.
    int32_t nameKind;
    const char* label;
};

constexpr int32_t Made = -1;
constexpr int32_t Refused = -2;

class ConstraintSelections : public ConstraintCommands, public testing::WithParamInterface<SelectionCase>
{
protected:
    std::vector<tqItemWeakPtr> Named(const std::vector<std::string>& names)
    {
        const std::map<std::string, tqItemPtr> items{{"A", a},   {"B", b},   {"C", c},
                                                     {"AB", ab}, {"BC", bc}, {"CA", ca}};
        std::vector<tqItemWeakPtr> found;
        for (const std::string& name : names)
            found.push_back(items.at(name));
        return found;
    }
};

TEST_P(ConstraintSelections, MakeTheConstraintOrNothing)
{
    const SelectionCase& current = GetParam();
    Select(Named(current.selection));
    const std::wstring expected = current.nameKind >= 0 ? FreshName(current.nameKind) : L"";
    const std::vector<tqItemPtr> added = Added([&] { Run(current.command); });
    view->EndInPlaceEditing();
    Settle();
    if (current.nameKind == Refused)
    {
        EXPECT_TRUE(added.empty());
        EXPECT_TRUE(Steps().empty());
        EXPECT_EQ(Doc().GetSelectionCount(), static_cast<int32_t>(current.selection.size()));
        return;
    }
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(Steps(), std::vector<wxString>{current.label});
    if (current.nameKind >= 0)
    {
        EXPECT_EQ(ValueText(added.front()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConstraintSelections,
    testing::Values(
        SelectionCase{"distance_two_points",
                      "CONSTRAIN_DISTANCE",
                      {"A", "C"},
                      FreshValues::DistanceNames,
                      "Add Distance Constraint"},
        SelectionCase{"distance_point_and_line",
                      "CONSTRAIN_DISTANCE",
                      {"C", "AB"},
                      FreshValues::DistanceNames,
                      "Add Distance Constraint"},
        SelectionCase{"distance_one_segment",
                      "CONSTRAIN_DISTANCE",
                      {"AB"},
                      FreshValues::DistanceNames,
                      "Add Distance Constraint"},
        SelectionCase{"coordinate_one_segment", "CONSTRAIN_COORDINATE", {"AB"}, Refused, ""},
        SelectionCase{"angle_two_lines",
                      "CONSTRAIN_ANGLE",
                      {"AB", "BC"},
                      FreshValues::AngleNames,
                      "Add Angle Constraint"},
        SelectionCase{
            "slope_one_line", "CONSTRAIN_SLOPE", {"BC"}, FreshValues::SlopeNames, "Add Slope Constraint"},
        SelectionCase{"direction_one_line",
                      "CONSTRAIN_DIRECTION",
                      {"BC"},
                      FreshValues::AngleNames,
                      "Add Direction Constraint"},
        SelectionCase{"direction_two_lines", "CONSTRAIN_DIRECTION", {"AB", "BC"}, Refused, ""},
        SelectionCase{"incidence_point_and_line", "CONSTRAIN_INCIDENCE", {"C", "AB"}, Made, "Add Incidence"},
        SelectionCase{"incidence_two_points", "CONSTRAIN_INCIDENCE", {"A", "B"}, Refused, ""},
        SelectionCase{
            "parallel_two_lines", "CONSTRAIN_PARALLEL", {"AB", "BC"}, Made, "Add Parallel Constraint"},
        SelectionCase{"perpendicular_two_lines",
                      "CONSTRAIN_PERPENDICULAR",
                      {"AB", "CA"},
                      Made,
                      "Add Perpendicular Constraint"},
        SelectionCase{
            "perpendicular_three_lines", "CONSTRAIN_PERPENDICULAR", {"AB", "BC", "CA"}, Refused, ""},
        SelectionCase{"congruence_two_segments",
                      "CONSTRAIN_CONGRUENCE",
                      {"AB", "BC"},
                      Made,
                      "Add Congruence Constraint"},
        SelectionCase{"proportion_line_then_point",
                      "CONSTRAIN_POINT_PROPORTIONAL",
                      {"AB", "C"},
                      Made,
                      "Add Point Proportionality"},
        SelectionCase{"proportion_two_points", "CONSTRAIN_POINT_PROPORTIONAL", {"A", "B"}, Refused, ""},
        SelectionCase{"coefficient_two_points", "CONSTRAIN_VECTOR_COEFFICIENT", {"A", "B"}, Refused, ""},
        SelectionCase{"tangency_two_segments", "CONSTRAIN_TANGENCY", {"AB", "BC"}, Refused, ""}),
    CaseNameOf());

TEST_F(ConstraintCommands, CongruenceOfThreeSegmentsIsOneConstraintOverAll)
{
    Select({ab, bc, ca});
    const std::vector<tqItemPtr> added = Added([&] { Run("CONSTRAIN_CONGRUENCE"); });
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Congruence Constraint"});
    ASSERT_EQ(added.size(), 1u);
}

TEST_F(ConstraintCommands, CoordinateOfAPointIsAPairWithOneSubscript)
{
    Select({c});
    const std::wstring expected = FreshValues::Point(Doc()).Print(15);
    const std::vector<tqItemPtr> added = Added([&] { Run("CONSTRAIN_COORDINATE"); });
    view->EndInPlaceEditing();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(ValueText(added[0]), expected);
    EXPECT_NE(expected.find(L"x"), std::wstring::npos);
    EXPECT_NE(expected.find(L"y"), std::wstring::npos);
}

TEST_F(ConstraintCommands, ProportionPassesThePointFirstAndStartsAtASixthOfAHalfTurn)
{
    Select({ab, c});
    Run("CONSTRAIN_POINT_PROPORTIONAL");
    view->EndInPlaceEditing();
    const auto made = ItemsOf<tqPointProportional>();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetPointObject().Get(), c->GetEngineObject().Get());
    const auto attachment = std::dynamic_pointer_cast<tqPointProportionalAttachment>(made[0]->GetBehavior());
    ASSERT_TRUE(attachment);
    EXPECT_NEAR(attachment->GetAngle().Value(), std::numbers::pi / 6, 1e-12);
}

TEST_F(ConstraintCommands, TwoConicsGetNoTangency)
{
    const tqItemPtr p = PointAt(wxPoint(500, 100));
    const tqItemPtr q = PointAt(wxPoint(560, 100));
    const tqItemPtr r = PointAt(wxPoint(530, 130));
    const tqItemPtr first = Doc().AddEllipse(p, q, r).lock();
    const tqItemPtr second = Doc().AddEllipse(a, b, c).lock();
    ASSERT_TRUE(first && second);
    stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    Select({first, second});
    EXPECT_TRUE(Added([&] { Run("CONSTRAIN_TANGENCY"); }).empty());
    EXPECT_TRUE(Steps().empty());
}
// The side a new distance between two points takes: the segments at the
// triangle's base both rise from it, so the label goes below, whichever
// end was selected first.
struct SideCase
{
    const char* what;
    bool baseFromA;
    bool side;
};

class DistanceSide : public ConstraintCommands, public testing::WithParamInterface<SideCase>
{
};

TEST_P(DistanceSide, IsTheEmptierOne)
{
    const SideCase& current = GetParam();
    tqDrawView::DistanceGenerator::ChooseSideVisitor chooser(current.baseFromA ? a : b,
                                                             current.baseFromA ? b : a);
    Doc().VisitItems(chooser, tqDoc::PriorityOrder);
    EXPECT_EQ(chooser.GetVote(), current.side ? 1 : -1);
    Select(current.baseFromA ? std::vector<tqItemWeakPtr>{a, b} : std::vector<tqItemWeakPtr>{b, a});
    Run("CONSTRAIN_DISTANCE");
    view->EndInPlaceEditing();
    const auto made = ItemsOf<tqDistanceConstraint>();
    ASSERT_EQ(made.size(), 1u);
    // Below the base on the page either way.
    EXPECT_LT(made[0]->GetAttachPoint(0).y.Value(), PositionOf(a).y.Value());
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceSide,
                         testing::Values(SideCase{"a_then_b", true, false},
                                         SideCase{"b_then_a", false, true}),
                         CaseNameOf());

// Two free points with no segment at either: the label goes to the side
// away from the middle of the window.
struct CentreCase
{
    const char* what;
    bool nearTop;
    bool side;
};

class DistanceSideWithoutSegments : public ConstraintCommands, public testing::WithParamInterface<CentreCase>
{
};

TEST_P(DistanceSideWithoutSegments, FollowsTheViewCentre)
{
    const wxSize size = view->GetCanvasClientSize();
    const int y = GetParam().nearTop ? 20 : size.y - 20;
    const tqItemPtr p = PointAt(wxPoint(400, y));
    const tqItemPtr q = PointAt(wxPoint(500, y));
    tqDrawView::DistanceGenerator::ChooseSideVisitor chooser(p, q);
    Doc().VisitItems(chooser, tqDoc::PriorityOrder);
    EXPECT_EQ(chooser.GetVote(), 0);
    Select({p, q});
    Run("CONSTRAIN_DISTANCE");
    view->EndInPlaceEditing();
    const auto made = ItemsOf<tqDistanceConstraint>();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<tqTwoPointAttachment>(made[0]->GetBehavior())->GetSide(),
              GetParam().side);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceSideWithoutSegments,
                         testing::Values(CentreCase{"near_top", true, true},
                                         CentreCase{"near_bottom", false, false}),
                         CaseNameOf());

TEST_F(ConstraintCommands, ADistanceBetweenAPointAndALineTakesSideOne)
{
    Select({c, ab});
    Run("CONSTRAIN_DISTANCE");
    view->EndInPlaceEditing();
    const auto made = ItemsOf<tqDistanceConstraint>();
    ASSERT_EQ(made.size(), 1u);
    const auto attachment = std::dynamic_pointer_cast<tqTwoPointAttachment>(made[0]->GetBehavior());
    ASSERT_TRUE(attachment);
    EXPECT_TRUE(attachment->GetSide());
}

TEST_F(ConstraintCommands, ARightAngleTakesFiveCharactersPerRadian)
{
    const tqItemPtr corner = PointAt(wxPoint(500, 300));
    const tqItemPtr east = PointAt(wxPoint(600, 300));
    const tqItemPtr north = PointAt(wxPoint(500, 200));
    const tqItemPtr first = Doc().AddLineSegment(corner, east).lock();
    const tqItemPtr second = Doc().AddLineSegment(corner, north).lock();
    Settle();
    Select({first, second});
    Run("CONSTRAIN_ANGLE");
    view->EndInPlaceEditing();
    const auto made = ItemsOf<tqAngleConstraint>();
    ASSERT_EQ(made.size(), 1u);
    const auto attachment = std::dynamic_pointer_cast<tqLineLineAngleAttachment>(made[0]->GetBehavior());
    ASSERT_TRUE(attachment);
    const std::shared_ptr<bzDC> dc = view->CreateCanvasDC(false, false);
    ASSERT_TRUE(dc && dc->GetDC());
    wxFont font = made[0]->GetDisplayProperties().GetTextFont(made[0]->GetCategory());
    font.SetPointSize(std::max(1, static_cast<int>(font.GetPointSize() * view->GetSizeScale())));
    dc->GetDC()->SetFont(font);
    const int width = dc->GetDC()->GetCharWidth();
    const int pixels = static_cast<int>(std::lround(std::numbers::pi / 2 * 5 * width));
    EXPECT_NEAR(attachment->GetRadius().Value(), Zoom().PixelsToModelLength(pixels).Value(), 1e-9);
}
} // namespace
