// The construct commands through the view's command table: what each makes
// of a selection and the undo step it leaves.

#include "document/items/tqLine.h"
#include "document/items/tqPolygon.h"
#include "document/tests/DocTestSupport.h"
#include "view/generators/tqConstructionGenerators.h"
#include "view/tests/GeneratorFixture.h"

namespace
{
class ConstructionSelections : public GeneratorCommands, public testing::WithParamInterface<SelectionCase>
{
};

TEST_P(ConstructionSelections, MakeTheConstructionOrNothing)
{
    const SelectionCase& current = GetParam();
    Select(current.selection);
    const std::vector<tqItemPtr> added = Added([&] { Run(current.command); });
    ExpectMadeOrNothing(added, current.selection.size(), current.label, current.isExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConstructionSelections,
    testing::Values(
        SelectionCase{"midpoint_one_segment", "CONSTRUCT_MIDPOINT", {"AB"}, "Add Midpoint", Is<tqPoint>()},
        SelectionCase{"midpoint_two_points", "CONSTRUCT_MIDPOINT", {"A", "B"}, "Add Midpoint", Is<tqPoint>()},
        SelectionCase{"bisector_one_segment", "CONSTRUCT_PERP_BISECTOR", {"AB"}, "Add Perpendicular Bisector",
                      Is<tqLine>()},
        SelectionCase{"bisector_two_points", "CONSTRUCT_PERP_BISECTOR", {"A", "C"}, "Add Perpendicular Bisector",
                      Is<tqLine>()},
        SelectionCase{"intersection_two_conics", "CONSTRUCT_INTERSECTION", {"Ellipse", "Ellipse2"}, "", nullptr},
        SelectionCase{"intersection_line_and_circle", "CONSTRUCT_INTERSECTION", {"QR", "Circle"},
                      "Add Intersection", Is<tqPoint>()},
        SelectionCase{"intersection_two_lines", "CONSTRUCT_INTERSECTION", {"BC", "QR"}, "Add Intersection",
                      Is<tqPoint>()},
        SelectionCase{"tangent_one_circle", "CONSTRUCT_TANGENT_TO_CURVE", {"Circle"}, "Add Tangent to Curve",
                      Is<tqLine>()},
        SelectionCase{"tangent_point_and_circle", "CONSTRUCT_TANGENT_TO_CURVE", {"E", "Circle"},
                      "Add Tangent to Curve", Is<tqLine>()},
        SelectionCase{"tangent_two_points", "CONSTRUCT_TANGENT_TO_CURVE", {"A", "E"}, "", nullptr},
        SelectionCase{"parallel_line_then_point", "CONSTRUCT_PARALLEL", {"AB", "C"}, "Add Parallel Line",
                      Is<tqLine>()},
        SelectionCase{"parallel_point_then_line", "CONSTRUCT_PARALLEL", {"C", "AB"}, "Add Parallel Line",
                      Is<tqLine>()},
        SelectionCase{"parallel_two_lines", "CONSTRUCT_PARALLEL", {"AB", "BC"}, "", nullptr},
        SelectionCase{"perpendicular_point_and_line", "CONSTRUCT_PERPENDICULAR", {"C", "AB"},
                      "Add Perpendicular Line", Is<tqLine>()},
        SelectionCase{"angle_bisector_two_lines", "CONSTRUCT_ANGLE_BISECTOR", {"AB", "CA"}, "Add Angle Bisector",
                      Is<tqLine>()},
        SelectionCase{"angle_bisector_one_line", "CONSTRUCT_ANGLE_BISECTOR", {"AB"}, "", nullptr},
        SelectionCase{"polygon_three_sides", "CONSTRUCT_POLYGON", {"AB", "BC", "CA"}, "Add Polygon",
                      Is<tqPolygon>()},
        SelectionCase{"polygon_points", "CONSTRUCT_POLYGON", {"A", "B", "C"}, "", nullptr}),
    CaseNameOf());

TEST_F(GeneratorCommands, TheMidpointOfOneSegmentIsTheMidpointOfItsEnds)
{
    Select({"AB"});
    const std::vector<tqItemPtr> added = Added([&] { Run("CONSTRUCT_MIDPOINT"); });
    const auto midpoint = std::find_if(added.begin(), added.end(), Is<tqPoint>());
    ASSERT_NE(midpoint, added.end());
    const s_point a = PositionOf(items["A"]);
    const s_point b = PositionOf(items["B"]);
    EXPECT_NEAR(PositionOf(*midpoint).x.Value(), (a.x.Value() + b.x.Value()) / 2, 1e-9);
    EXPECT_NEAR(PositionOf(*midpoint).y.Value(), (a.y.Value() + b.y.Value()) / 2, 1e-9);
}
} // namespace
