// The calculate and mechanics commands through the view's command table:
// what each makes of a selection and the undo step it leaves, and when a
// new measure's symbolic evaluation starts.

#include "document/items/equations/tqEquation.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "view/generators/tqMeasureGenerators.h"
#include "view/tests/GeneratorFixture.h"

#include <functional>

namespace
{
class MeasureSelections : public GeneratorCommands, public testing::WithParamInterface<SelectionCase>
{
};

TEST_P(MeasureSelections, MakeTheMeasureOrNothing)
{
    const SelectionCase& current = GetParam();
    Select(current.selection);
    const std::vector<tqItemPtr> added = Added([&] { Run(current.command); });
    if (std::string(current.label).empty())
    {
        EXPECT_TRUE(added.empty());
        EXPECT_TRUE(Steps().empty());
        EXPECT_EQ(Doc().GetSelectionCount(), static_cast<int32_t>(current.selection.size()));
        return;
    }
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(current.isExpected(added[0])) << added[0]->GetTypeName();
    EXPECT_EQ(Steps(), std::vector<wxString>{current.label});
    EXPECT_EQ(Doc().GetSelectionCount(), 0);
    EXPECT_FALSE(view->GetInPlaceEditor());
    Doc().GetCommandProcessor()->Undo();
    Settle();
    const std::vector<tqItemPtr> after = ItemsOf<tqItem>();
    EXPECT_EQ(std::find(after.begin(), after.end(), added[0]), after.end());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureSelections,
    testing::Values(
        SelectionCase{"distance_two_points", "CALC_DISTANCE_SYMBOLIC", {"A", "B"}, "Add Distance Measure",
                      Is<tqDistanceMeasure>()},
        SelectionCase{"distance_point_and_line", "CALC_DISTANCE_REAL", {"C", "AB"}, "Add Distance Measure",
                      Is<tqDistanceMeasure>()},
        SelectionCase{"distance_one_arc", "CALC_DISTANCE_SYMBOLIC", {"Arc"}, "Add Distance Measure",
                      Is<tqArcDistanceMeasure>()},
        SelectionCase{"distance_one_segment", "CALC_DISTANCE_SYMBOLIC", {"AB"}, "Add Distance Measure",
                      Is<tqDistanceMeasure>()},
        SelectionCase{"distance_one_segment_real", "CALC_DISTANCE_REAL", {"QR"}, "Add Distance Measure",
                      Is<tqDistanceMeasure>()},
        SelectionCase{"angle_two_lines", "CALC_ANGLE_SYMBOLIC", {"AB", "BC"}, "Add Angle Measure",
                      Is<tqAngleMeasure>()},
        SelectionCase{"angle_one_line", "CALC_ANGLE_REAL", {"AB"}, "", nullptr},
        SelectionCase{"coordinate_one_point", "CALC_COORDINATE_SYMBOLIC", {"C"}, "Add Coordinate Measure",
                      Is<tqCoordinateMeasure>()},
        SelectionCase{"coordinate_two_points", "CALC_COORDINATE_SYMBOLIC", {"A", "C"}, "", nullptr},
        // A segment counts as its two ends, which have no one coordinate pair.
        SelectionCase{"coordinate_one_segment", "CALC_COORDINATE_REAL", {"AB"}, "", nullptr},
        SelectionCase{"radius_circle", "CALC_CIRCLE_RADIUS_REAL", {"Circle"}, "Add Circle Radius Measure",
                      Is<tqCircleRadiusMeasure>()},
        SelectionCase{"radius_ellipse", "CALC_CIRCLE_RADIUS_SYMBOLIC", {"Ellipse"}, "", nullptr},
        SelectionCase{"area_conic", "CALC_AREA_SYMBOLIC", {"Ellipse"}, "Add Area Measure", Is<tqAreaMeasure>()},
        SelectionCase{"perimeter_conic", "CALC_PERIMETER_SYMBOLIC", {"Ellipse"}, "", nullptr},
        SelectionCase{"perimeter_circle", "CALC_PERIMETER_REAL", {"Circle"}, "Add Perimeter Measure",
                      Is<tqPerimeterMeasure>()},
        SelectionCase{"slope_line", "CALC_SLOPE_REAL", {"BC"}, "Add Slope Measure", Is<tqDirectionMeasure>()},
        SelectionCase{"direction_line", "CALC_DIRECTION_SYMBOLIC", {"BC"}, "Add Direction Measure",
                      Is<tqDirectionMeasure>()},
        SelectionCase{"equation_circle", "CALC_EQUATION_PARAMETRIC_REAL", {"Circle"}, "Add Equation Measure",
                      Is<tqEquationMeasure>()},
        SelectionCase{"equation_point", "CALC_EQUATION_IMPLICIT_SYMBOLIC", {"A"}, "", nullptr},
        // The document measures the coefficients of vectors only.
        SelectionCase{"coefficient_segment", "CALC_VECTOR_COEFFICIENT_MEASUREMENT_SYMBOLIC", {"AB"}, "", nullptr},
        SelectionCase{"pin_line_then_point", "MECHANICS_PIN_REACTION_SYMBOLIC", {"AB", "D"},
                      "Add Pin Reaction Measure", Is<tqPinReactionMeasure>()},
        SelectionCase{"pin_two_points", "MECHANICS_PIN_REACTION_SYMBOLIC", {"A", "B"}, "", nullptr},
        SelectionCase{"reaction_incidence", "MECHANICS_REACTION_FORCE_SYMBOLIC", {"Incidence"},
                      "Add Reaction Force Measure", Is<tqReactionForceMeasure>()},
        SelectionCase{"resultant_incidence", "MECHANICS_RESULTANT_ACCELERATION_SYMBOLIC", {"Incidence"}, "",
                      nullptr},
        SelectionCase{"velocity_of_a_measure", "MECHANICS_VELOCITY_ACCELERATION_REAL", {"Measure"},
                      "Add Velocity Acceleration Measure", Is<tqVelocityAccelerationMeasure>()}),
    CaseNameOf());

TEST_F(GeneratorCommands, APinReactionTakesThePointFirstWhateverTheOrder)
{
    Select({"AB", "D"});
    Run("MECHANICS_PIN_REACTION_REAL");
    const auto made = ItemsOf<tqPinReactionMeasure>();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->IsFirstParentPoint());
}

// Whether a measure is evaluated exactly at once, asked of the generator
// after it made its item from the selection.
struct EvaluationCase
{
    const char* what;
    std::vector<std::string> selection;
    std::function<bool(tqDoc&)> generateAndAsk;
    bool evaluates;
};

template <class Generator>
std::function<bool(tqDoc&)> Evaluates(int32_t real)
{
    return [real](tqDoc& doc) {
        Generator generator;
        generator.real = real;
        EXPECT_FALSE(generator.Generate(doc).expired());
        return generator.NeedsEvaluation();
    };
}

class MeasureEvaluation : public GeneratorCommands, public testing::WithParamInterface<EvaluationCase>
{
};

TEST_P(MeasureEvaluation, StartsAsTheCommandSays)
{
    Select(GetParam().selection);
    EXPECT_EQ(GetParam().generateAndAsk(Doc()), GetParam().evaluates);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureEvaluation,
    testing::Values(
        EvaluationCase{"real_distance_of_an_arc", {"Arc"}, Evaluates<tqDrawView::DistanceMeasureGenerator>(1), true},
        EvaluationCase{"real_distance_of_two_points", {"A", "B"}, Evaluates<tqDrawView::DistanceMeasureGenerator>(1),
                       false},
        EvaluationCase{"symbolic_distance", {"A", "B"}, Evaluates<tqDrawView::DistanceMeasureGenerator>(0), true},
        EvaluationCase{"real_radius", {"Circle"}, Evaluates<tqDrawView::CircleRadiusMeasureGenerator>(1), false},
        EvaluationCase{"real_angle", {"AB", "BC"}, Evaluates<tqDrawView::AngleMeasureGenerator>(1), true},
        EvaluationCase{"real_area", {"Circle"}, Evaluates<tqDrawView::AreaMeasureGenerator>(1), true}),
    CaseNameOf());
} // namespace
