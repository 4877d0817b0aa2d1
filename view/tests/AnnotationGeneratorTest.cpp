// The create-annotation commands through the view's command table: what
// each makes of a selection, the formula a valued annotation starts with,
// and the one undo step of the signs made per selected item.

#include "algebra/print/FormulaLayoutFactory.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqAnnotation.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqRelationItems.h"
#include "document/operations/tqFreshValues.h"
#include "view/core/ModeKinds.h"
#include "view/generators/tqAnnotationGenerators.h"
#include "view/tests/GeneratorFixture.h"

namespace
{
class AnnotationCommands : public GeneratorCommands
{
protected:
    static std::wstring FormulaText(const tqItemPtr& item)
    {
        const auto annotation = std::dynamic_pointer_cast<tqAnnotation>(item);
        if (!annotation || !annotation->GetLabelObject())
            return L"";
        return FormulaLayoutFactory::Current().LinearText(annotation->GetLabelObject());
    }
    std::wstring FreshName(int32_t kind) { return SymExpression(FreshValues::Variable(Doc(), kind)).Print(15); }
};

class AnnotationSelections : public AnnotationCommands, public testing::WithParamInterface<SelectionCase>
{
};

TEST_P(AnnotationSelections, MakeTheAnnotationOrNothing)
{
    const SelectionCase& current = GetParam();
    Select(current.selection);
    const std::vector<tqItemPtr> added = Added([&] { Run(current.command); });
    view->EndInPlaceEditing();
    Settle();
    if (std::string(current.label).empty())
    {
        EXPECT_TRUE(added.empty());
        EXPECT_TRUE(Steps().empty());
        return;
    }
    ASSERT_FALSE(added.empty());
    EXPECT_TRUE(std::all_of(added.begin(), added.end(), current.isExpected));
    EXPECT_EQ(Steps(), std::vector<wxString>{current.label});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnnotationSelections,
    testing::Values(
        SelectionCase{"distance_two_points", "CREATE_DISTANCE_ANNOTATION", {"A", "B"}, "Add Distance Annotation",
                      Is<tqDistanceAnnotation>()},
        SelectionCase{"distance_one_arc", "CREATE_DISTANCE_ANNOTATION", {"Arc"}, "Add Distance Annotation",
                      Is<tqArcDistanceAnnotation>()},
        SelectionCase{"distance_one_segment", "CREATE_DISTANCE_ANNOTATION", {"AB"}, "Add Distance Annotation",
                      Is<tqDistanceAnnotation>()},
        SelectionCase{"angle_two_lines", "CREATE_ANGLE_ANNOTATION", {"AB", "BC"}, "Add Angle Annotation",
                      Is<tqAngleAnnotation>()},
        SelectionCase{"radius_circle", "CREATE_CIRCLE_RADIUS_ANNOTATION", {"Circle"},
                      "Add Circle Radius Annotation", Is<tqCircleRadiusAnnotation>()},
        SelectionCase{"radius_ellipse", "CREATE_CIRCLE_RADIUS_ANNOTATION", {"Ellipse"}, "", nullptr},
        SelectionCase{"coordinate_point", "CREATE_COORDINATE_ANNOTATION", {"C"}, "Add Coordinate Annotation",
                      Is<tqCoordinateAnnotation>()},
        SelectionCase{"coordinate_one_segment", "CREATE_COORDINATE_ANNOTATION", {"AB"}, "", nullptr},
        SelectionCase{"coefficient_segment", "CREATE_VECTOR_COEFFICIENT_ANNOTATION", {"AB"},
                      "Add Coefficient Annotation", Is<tqVectorCoefficientAnnotation>()},
        SelectionCase{"perpendicular_two_lines", "CREATE_PERPENDICULAR_ANNOTATION", {"AB", "CA"},
                      "Add Perpendicular Annotation", Is<tqPerpendicularAnnotation>()},
        SelectionCase{"perpendicular_one_line", "CREATE_PERPENDICULAR_ANNOTATION", {"AB"}, "", nullptr},
        SelectionCase{"parallel_three_lines", "CREATE_PARALLEL_ANNOTATION", {"AB", "BC", "CA"},
                      "Add Parallel Annotation", Is<tqParallelAnnotation>()},
        SelectionCase{"congruence_one_segment", "CREATE_CONGRUENCE_ANNOTATION", {"AB"},
                      "Add Congruence Annotation", Is<tqCongruenceAnnotation>()},
        SelectionCase{"congruence_two_points", "CREATE_CONGRUENCE_ANNOTATION", {"A", "B"}, "", nullptr}),
    CaseNameOf());

TEST_F(AnnotationCommands, ParallelSignsOnThreeLinesAreThreeInOneStep)
{
    Select({"AB", "BC", "CA"});
    const std::vector<tqItemPtr> added = Added([&] { Run("CREATE_PARALLEL_ANNOTATION"); });
    EXPECT_EQ(added.size(), 3u);
    EXPECT_EQ(ItemsOf<tqParallelAnnotation>().size(), 3u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Parallel Annotation"});
    Doc().GetCommandProcessor()->Undo();
    Settle();
    EXPECT_TRUE(ItemsOf<tqParallelAnnotation>().empty());
}

TEST_F(AnnotationCommands, OneInfiniteLineGetsNoCongruenceSign)
{
    const tqItemPtr line = Doc().AddLineInfinite(s_line(0, 1, -2), {}).lock();
    ASSERT_TRUE(line);
    items["Line"] = line;
    stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    Select({"Line"});
    EXPECT_TRUE(Added([&] { Run("CREATE_CONGRUENCE_ANNOTATION"); }).empty());
    EXPECT_TRUE(Steps().empty());
}

TEST_F(AnnotationCommands, SignsMadeBeforeARefusedItemAreKeptAsOneStep)
{
    // The third item is a point, which takes no parallel sign: the last
    // call is refused after the first two made theirs. No selection has
    // that shape, so the items are handed to the per-item step directly.
    class ThreeItems : public tqDrawView::ParallelAnnotationGenerator
    {
    public:
        std::vector<tqItemWeakPtr> items;

    protected:
        bool Fetch(tqDoc&, std::vector<tqItemWeakPtr>& fetched) override
        {
            fetched = items;
            return true;
        }
    };
    ThreeItems three;
    three.items = {items["AB"], items["BC"], items["A"]};
    view->ApplyGenerator(three);
    Settle();
    EXPECT_EQ(ItemsOf<tqParallelAnnotation>().size(), 2u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Parallel Annotation"});
    Doc().GetCommandProcessor()->Undo();
    Settle();
    EXPECT_TRUE(ItemsOf<tqParallelAnnotation>().empty());
}

TEST_F(AnnotationCommands, AngleCongruenceIsBlankAndOpensNoEditor)
{
    Select({"AB", "BC"});
    const std::vector<tqItemPtr> added = Added([&] { Run("CREATE_ANGLE_CONGRUENCE_ANNOTATION"); });
    ASSERT_EQ(added.size(), 1u);
    EXPECT_FALSE(view->GetInPlaceEditor());
    EXPECT_EQ(FormulaText(added[0]), L" ");
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Angle Congruence Annotation"});
}

// The fresh name a direction annotation starts with, by its flag.
struct NameCase
{
    const char* what;
    const char* command;
    int32_t kind;
    const char* line;
};

class AnnotationNames : public AnnotationCommands, public testing::WithParamInterface<NameCase>
{
};

TEST_P(AnnotationNames, ComeFromTheKindsGenerator)
{
    Select({GetParam().line});
    const std::wstring expected = FreshName(GetParam().kind);
    const std::vector<tqItemPtr> added = Added([&] { Run(GetParam().command); });
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::EditAnnotation) << "the new name is open for typing";
    view->EndInPlaceEditing();
    // The names are laid out with subscripts; their stems agree.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FormulaText(added[0]).substr(0, 1), expected.substr(0, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnnotationNames,
    testing::Values(NameCase{"slope", "CREATE_SLOPE_ANNOTATION", FreshValues::SlopeNames, "BC"},
                    NameCase{"direction", "CREATE_DIRECTION_ANNOTATION", FreshValues::AngleNames, "BC"},
                    NameCase{"slope_of_a_level_side", "CREATE_SLOPE_ANNOTATION", FreshValues::SlopeNames, "AB"},
                    NameCase{"direction_of_a_level_side", "CREATE_DIRECTION_ANNOTATION", FreshValues::AngleNames,
                             "AB"}),
    CaseNameOf());
} // namespace
