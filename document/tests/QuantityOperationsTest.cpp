// The operations that put distances, radii, coordinates, coefficients,
// slopes and directions, angles, areas and perimeters on a figure over the
// real engine facade: what each reuses, refuses and records.

#include "algebra/scalar/AngleScalar.h"
#include "document/core/tqDocAreaPerimeterVisitors.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqArc.h"
#include "document/items/tqLine.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocumentTestSupport.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymVector.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <wx/app.h>

namespace
{
using Labels = std::vector<wxString>;

tqValueObjectPtr Number(double value)
{
    return tqValueObjectPtr(SymExpression(SymScalar(ZRReal(value))), 0);
}

tqValueObjectPtr PointValue(double x, double y)
{
    return tqValueObjectPtr(SymExpression(SymVector(SymScalar(ZRReal(x)), SymScalar(ZRReal(y)))), 0);
}

class QuantityOperations : public EditOperations
{
protected:
    tqItemPtr Vector(const tqItemPtr& tail, const tqItemPtr& head)
    {
        return Tool("Add Vector", [&] { return document->AddVector(tail, head); });
    }

    tqItemPtr Circle(double radius)
    {
        const tqItemPtr centre = Point(0, 0);
        const tqItemPtr through = Point(radius, 0);
        return Tool("Add Circle", [&] { return document->AddCircle(centre, through); });
    }

    // The measure's complete result once the evaluations the document
    // started have ended.
    double Evaluated(const tqItemPtr& measure)
    {
        document->UpdateSymbolicResults(false);
        EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        const tqResult result = measure->GetResultAt(0);
        EXPECT_EQ(result.state, ResultComplete);
        const SymExpression value = result.value.GetExpression(0);
        if (value.IsEmpty())
            return NAN;
        return ScalarIn(value).Value().Value();
    }
};

// The area and the perimeter of a circle of radius 2 are both 4 pi, as
// drawn and exactly; neither converts to a constraint nor gives plots a
// value.
TEST_F(QuantityOperations, CircleOfRadiusTwoHasAreaAndPerimeterFourPi)
{
    const tqItemPtr circle = Circle(2);
    ASSERT_TRUE(circle);
    const tqItemPtr area = document->AddAreaMeasure(circle, 0, nullptr, nullptr, false).lock();
    const tqItemPtr perimeter = document->AddPerimeterMeasure(circle, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(area && perimeter);
    EXPECT_EQ(Entries(), (Labels{"Add Point", "Add Point", "Add Circle", "Add Circle Area Measure",
                                 "Add Circle Perimeter Measure"}));
    for (const tqItemPtr& measure : {area, perimeter})
    {
        const auto& result = dynamic_cast<tqItemSymbolicResult&>(*measure);
        EXPECT_NEAR(result.GetNumericValue().Value(), 4 * std::numbers::pi, 1e-12);
        EXPECT_TRUE(result.IsExtentResult());
        EXPECT_FALSE(measure->CanConvertToConstraint());
        EXPECT_EQ(measure->GetValueCount(), 0);
        EXPECT_TRUE(measure->GetValueExpression(0).IsEmpty());
        EXPECT_EQ(measure->GetCategory(), 4);
        EXPECT_EQ(measure->GetKind(), 9);
        EXPECT_NEAR(Evaluated(measure), 4 * std::numbers::pi, 1e-9);
    }
    EXPECT_EQ(area->GetTypeName(), "area");
    EXPECT_EQ(perimeter->GetTypeName(), "perimeter");

    // Asked for again, the same measures come back and nothing is recorded.
    EXPECT_EQ(document->AddAreaMeasure(circle, 1, nullptr, nullptr, false).lock(), area);
    EXPECT_EQ(document->AddPerimeterMeasure(circle, 0, nullptr, nullptr, false).lock(), perimeter);
    EXPECT_EQ(Entries().size(), 5u);
}

// A polygon drawn clockwise has a positive area; a regular hexagon's
// measures are named after the n-gon. Polygons, circles and n-gons are the
// regions with an area and a perimeter.
TEST_F(QuantityOperations, PolygonAndNgonRegions)
{
    std::vector<RefCountPtr> clockwise;
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(0, 2), std::pair(2, 2), std::pair(2, 0)})
        clockwise.push_back(Point(x, y)->GetEngineObject());
    const tqItemPtr polygon =
        Tool("Add Polygon", [&] { return document->AddPolygonFromPoints(clockwise, {}); });
    const tqItemPtr centre = Point(10, 0);
    const tqItemPtr vertex = Point(12, 0);
    const tqItemPtr hexagon =
        Tool("Add N-gon", [&] { return document->AddNgon(centre, vertex, SymScalar(6), {}); });
    ASSERT_TRUE(polygon && hexagon);

    struct Case
    {
        const char* label;
        std::function<tqItemWeakPtr()> add;
        double value;
    };
    const double hexagonArea = 3 * std::sqrt(3.0) / 2 * 4;
    const std::vector<Case> cases = {
        {"Add Polygon Area Measure",
         [&] { return document->AddAreaMeasure(polygon, 0, nullptr, nullptr, false); }, 4},
        {"Add Polygon Perimeter Measure",
         [&] { return document->AddPerimeterMeasure(polygon, 0, nullptr, nullptr, false); }, 8},
        {"Add Ngon Area Measure",
         [&] { return document->AddAreaMeasure(hexagon, 0, nullptr, nullptr, false); }, hexagonArea},
        {"Add Ngon Perimeter Measure",
         [&] { return document->AddPerimeterMeasure(hexagon, 1, nullptr, nullptr, false); }, 12},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const tqItemPtr measure = c.add().lock();
        ASSERT_TRUE(measure);
        EXPECT_EQ(Entries().back(), c.label);
        EXPECT_NEAR(dynamic_cast<tqItemSymbolicResult&>(*measure).GetNumericValue().Value(), c.value, 1e-9);
        EXPECT_NEAR(Evaluated(measure), c.value, 1e-9);
    }
}

// A real area of a conic shows the area the engine measures, not 0.
TEST_F(QuantityOperations, RealConicAreaIsTheEnginesNumber)
{
    const tqItemPtr f1 = Point(-3, 0);
    const tqItemPtr f2 = Point(3, 0);
    const tqItemPtr on = Point(5, 0);
    const tqItemPtr ellipse = document->AddEllipse(f1, f2, on).lock();
    ASSERT_TRUE(ellipse);
    const tqItemPtr area = document->AddAreaMeasure(ellipse, 1, nullptr, nullptr, false).lock();
    ASSERT_TRUE(area);
    EXPECT_EQ(Entries().back(), "Add Conic Area Measure");
    ASSERT_TRUE(area->UpdateSymbolicResult(*document->GetEngine()));
    const tqResult result = area->GetResultAt(0);
    ASSERT_EQ(result.state, ResultComplete);
    // Semi-axes 5 and 4.
    EXPECT_NEAR(ScalarIn(result.value.GetExpression(0)).Value().Value(), 20 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(dynamic_cast<tqItemSymbolicResult&>(*area).GetNumericValue().Value(), 20 * std::numbers::pi,
                1e-9);

    // A conic has no perimeter measure.
    EXPECT_TRUE(document->AddPerimeterMeasure(ellipse, 0, nullptr, nullptr, false).expired());
}

// A measure given an exact result keeps it unless marked stale, when the
// document's symbolic pass derives it anew.
TEST_F(QuantityOperations, AnExactResultIsCompleteUnlessStale)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr c = Point(1, 1);
    const SymExpression five(SymScalar(ZRReal(5)));
    const tqItemPtr known = document->AddDistanceMeasure(a, b, 0, &five, nullptr, false).lock();
    const tqItemPtr stale = document->AddDistanceMeasure(a, c, 0, &five, nullptr, true).lock();
    ASSERT_TRUE(known && stale);
    EXPECT_EQ(known->GetResultAt(0).state, ResultComplete);
    EXPECT_DOUBLE_EQ(Evaluated(known), 5);
    EXPECT_NEAR(Evaluated(stale), std::sqrt(2.0), 1e-12);
}

// A request in any role finds an existing item of any role of the same
// quantity, the parents in either order; nothing new is made or recorded.
TEST_F(QuantityOperations, DistanceRequestsReuseAnyRole)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(measure);
    const size_t items = ItemCount();
    const size_t entries = Entries().size();
    EXPECT_EQ(document->AddDistanceConstraint(a, b, Number(4)).lock(), measure);
    EXPECT_EQ(document->AddDistanceConstraint(b, a, Number(4)).lock(), measure);
    EXPECT_EQ(document->AddDistanceAnnotation(b, a, RefCountPtr()).lock(), measure);
    EXPECT_EQ(ItemCount(), items);
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_EQ(Entries().back(), "Add Distance Measure");
}

// A hidden match is shown again in a step of its own.
TEST_F(QuantityOperations, AHiddenMatchIsShownAgain)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr constraint = document->AddDistanceConstraint(a, b, Number(4)).lock();
    ASSERT_TRUE(constraint);
    EXPECT_EQ(Entries().back(), "Add Distance Constraint");
    ASSERT_EQ(document->SetItemHidden(constraint, true), 1);
    EXPECT_EQ(document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock(), constraint);
    EXPECT_TRUE(Visible(constraint));
    EXPECT_EQ(Entries().back(), "Show Item");
}

struct DistanceParentsCase
{
    const char* what;
    // 0 a point, 1 the horizontal axis, 2 the vertical axis, 3 a segment.
    int first;
    int second;
    bool accepted;
};

class DistanceParents : public QuantityOperations, public testing::WithParamInterface<DistanceParentsCase>
{
protected:
    tqItemPtr Parent(int which)
    {
        std::weak_ptr<tqLineAxis> horizontal;
        std::weak_ptr<tqLineAxis> vertical;
        switch (which)
        {
        case 0:
            return Point(3, 2);
        case 1:
            return document->EnsureHorizontalAxis().lock();
        case 2:
            return document->EnsureVerticalAxis().lock();
        default:
            return Segment(Point(1, 5), Point(6, 7));
        }
    }
};

TEST_P(DistanceParents, TwoAxesAreRefused)
{
    const DistanceParentsCase& c = GetParam();
    const tqItemPtr first = Parent(c.first);
    const tqItemPtr second = Parent(c.second);
    ASSERT_TRUE(first && second);
    const size_t entries = Entries().size();
    const tqItemPtr made = document->AddDistanceMeasure(first, second, 0, nullptr, nullptr, false).lock();
    EXPECT_EQ(made != nullptr, c.accepted);
    EXPECT_EQ(Entries().size(), entries + (c.accepted ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceParents,
                         testing::Values(DistanceParentsCase{"two axes", 1, 2, false},
                                         DistanceParentsCase{"axis and point", 1, 0, true},
                                         DistanceParentsCase{"point and axis", 0, 2, true},
                                         DistanceParentsCase{"axis and segment", 2, 3, true}),
                         CaseNameOf());

// A direction request on a line with a slope measure gets the slope
// measure; the kinds are not told apart.
TEST_F(QuantityOperations, ADirectionRequestFindsTheSlopeMeasure)
{
    const tqItemPtr line = Segment(Point(0, 0), Point(4, 2));
    const tqItemPtr slope = document->AddDirectionMeasure(line, 0, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(slope);
    EXPECT_EQ(Entries().back(), "Add Slope Measure");
    EXPECT_EQ(document->AddDirectionMeasure(line, 1, 0, nullptr, nullptr, false).lock(), slope);
    EXPECT_EQ(document->AddDirectionConstraint(line, 1, Number(1)).lock(), slope);
    EXPECT_EQ(Entries().back(), "Add Slope Measure");
}

// Two quadrants on the same lines are two angles; the lines asked for the
// other way round, with the quadrant's flags exchanged, name the same angle.
TEST_F(QuantityOperations, AnglesAreToldApartByQuadrant)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr ab = Segment(a, Point(4, 0));
    const tqItemPtr ac = Segment(a, Point(1, 3));
    const tqItemPtr first =
        document->AddAngleMeasure(bzAngleQuadrant(true, false), ab, ac, 0, nullptr, nullptr, false).lock();
    const tqItemPtr second =
        document->AddAngleMeasure(bzAngleQuadrant(false, false), ab, ac, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    const size_t entries = Entries().size();
    EXPECT_EQ(document->AddAngleConstraint(bzAngleQuadrant(false, true), ac, ab, Number(1)).lock(), first);
    EXPECT_EQ(document->AddAngleAnnotation(bzAngleQuadrant(false, false), ac, ab, RefCountPtr()).lock(),
              second);
    EXPECT_EQ(Entries().size(), entries);
}

// Each new item's step label and draw place; a direction or angle
// constraint is drawn beneath its lines, every other item on top.
TEST_F(QuantityOperations, LabelsAndDrawPlaces)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr c = Point(1, 3);
    const tqItemPtr ab = Segment(a, b);
    const tqItemPtr ac = Segment(a, c);
    const tqItemPtr bc = Segment(b, c);
    const tqItemPtr circle = Circle(1);
    const tqItemPtr vector = Vector(Point(5, 5), Point(6, 7));
    const auto arc = [&](double from, double to)
    {
        return Tool(
            "Add Arc", [&]
            { return document->AddArc(circle, ZRReal(from), ZRReal(to), tqItemWeakPtr(), tqItemWeakPtr()); });
    };
    const tqItemPtr arc1 = arc(0, 1);
    const tqItemPtr arc2 = arc(2, 3);
    ASSERT_TRUE(ab && ac && bc && circle && vector && arc1 && arc2);

    struct Case
    {
        const char* label;
        std::function<tqItemWeakPtr()> add;
        tqItemPtr beneath;
    };
    const bzAngleQuadrant q(true, true);
    const std::vector<Case> cases = {
        {"Add Distance Annotation", [&] { return document->AddDistanceAnnotation(a, b, RefCountPtr()); },
         nullptr},
        {"Add Arc Distance Measure",
         [&] { return document->AddArcDistanceMeasure(arc1, 0, nullptr, nullptr, false); }, nullptr},
        // The arc-length annotation's step carries the measure's label.
        {"Add Arc Distance Measure", [&] { return document->AddArcDistanceAnnotation(arc2, RefCountPtr()); },
         nullptr},
        {"Add Circle Radius Constraint",
         [&] { return document->AddCircleRadiusConstraint(circle, Number(1)); }, nullptr},
        {"Add Coordinate Constraint", [&] { return document->AddCoordinateConstraint(c, PointValue(1, 3)); },
         nullptr},
        {"Add Coefficient Measure",
         [&] { return document->AddVectorCoefficientMeasure(vector, 0, nullptr, nullptr, false); }, nullptr},
        {"Add Direction Constraint", [&] { return document->AddDirectionConstraint(bc, 1, Number(2)); }, bc},
        {"Add Angle Constraint", [&] { return document->AddAngleConstraint(q, ab, ac, Number(1.2)); }, ab},
        {"Add Angle Congruence Annotation",
         [&] {
             return document->AddAngleCongruenceAnnotation(bzAngleQuadrant(false, false), ab, ac,
                                                           RefCountPtr());
         },
         nullptr},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.label);
        const tqItemPtr made = item.add().lock();
        ASSERT_TRUE(made);
        EXPECT_EQ(Entries().back(), item.label);
        if (item.beneath)
            EXPECT_EQ(DrawIndex(made) + 1, DrawIndex(item.beneath));
        else
            EXPECT_EQ(DrawIndex(made) + 1, static_cast<int>(DrawOrder().size()));
    }
}

// The congruence mark is an angle annotation whose arc has no arrowheads;
// the plain annotation keeps them.
TEST_F(QuantityOperations, TheCongruenceMarkHasNoArrowheads)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr ab = Segment(a, Point(4, 0));
    const tqItemPtr ac = Segment(a, Point(1, 3));
    const tqItemPtr mark =
        document->AddAngleCongruenceAnnotation(bzAngleQuadrant(true, true), ab, ac, RefCountPtr()).lock();
    const tqItemPtr plain =
        document->AddAngleAnnotation(bzAngleQuadrant(false, true), ab, ac, RefCountPtr()).lock();
    ASSERT_TRUE(mark && plain);
    EXPECT_NE(mark, plain);
    EXPECT_FALSE(mark->GetDisplayProperties().GetShowArrowheads(mark->GetCategory()));
    EXPECT_EQ(plain->GetDisplayProperties().GetShowArrowheads(plain->GetCategory()),
              tqDisplayProperties().GetShowArrowheads(plain->GetCategory()));
}

// Values of the wrong type, and the engine's refusals, make nothing and
// record nothing.
TEST_F(QuantityOperations, RefusalsRecordNothing)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr ab = Segment(a, b);
    const tqItemPtr vector = Vector(Point(5, 5), Point(6, 7));
    ASSERT_TRUE(vector);
    const tqItemPtr coefficient = document->AddVectorCoefficientConstraint(vector, PointValue(1, 2)).lock();
    ASSERT_TRUE(coefficient);
    EXPECT_EQ(Entries().back(), "Add Coefficient Constraint");
    const size_t items = ItemCount();
    const size_t entries = Entries().size();

    struct Case
    {
        const char* what;
        std::function<tqItemWeakPtr()> add;
    };
    const std::vector<Case> cases = {
        {"distance of a point value",
         [&] { return document->AddDistanceConstraint(a, b, PointValue(1, 1)); }},
        {"distance without a value",
         [&] { return document->AddDistanceConstraint(a, b, tqValueObjectPtr()); }},
        {"coordinates of a number", [&] { return document->AddCoordinateConstraint(a, Number(2)); }},
        {"radius of a point", [&] { return document->AddCircleRadiusConstraint(a, Number(2)); }},
        {"coefficients of a plain segment",
         [&] { return document->AddVectorCoefficientConstraint(ab, PointValue(1, 1)); }},
        {"coefficients of a number",
         [&] { return document->AddVectorCoefficientConstraint(vector, Number(1)); }},
        {"a second coefficient constraint",
         [&] { return document->AddVectorCoefficientConstraint(vector, PointValue(3, 3)); }},
        {"direction of kind 2", [&] { return document->AddDirectionConstraint(ab, 2, Number(1)); }},
        {"area of a segment", [&] { return document->AddAreaMeasure(ab, 0, nullptr, nullptr, false); }},
        {"perimeter of a point",
         [&] { return document->AddPerimeterMeasure(a, 0, nullptr, nullptr, false); }},
        {"coefficient measure of a segment",
         [&] { return document->AddVectorCoefficientMeasure(ab, 0, nullptr, nullptr, false); }},
        {"angle between a line and a point",
         [&] { return document->AddAngleMeasure(bzAngleQuadrant(), ab, a, 0, nullptr, nullptr, false); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.add().expired());
        EXPECT_EQ(ItemCount(), items);
        EXPECT_EQ(Entries().size(), entries);
    }
}

// In degree mode an angle constraint whose value is the typed variable t
// gives t the range 0 to 360; in radian mode nothing is set.
struct AngleRangeCase
{
    const char* what;
    int angleMode;
    bool ranged;
};

class AngleConstraintRange : public QuantityOperations, public testing::WithParamInterface<AngleRangeCase>
{
protected:
    DefaultTableScope table;
};

TEST_P(AngleConstraintRange, TypedVariableGetsAFullTurnInDegrees)
{
    InitCategoryDefaults();
    SetCurrentAngleMode(GetParam().angleMode);
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr ab = Segment(a, Point(4, 0));
    const tqItemPtr ac = Segment(a, Point(1, 3));
    const SymScalar t(ZRName::FromText(L"t"), ZRReal(50));
    document->GetEngine()->SetVariables({t});
    document->GetVariables().Variables().erase(L"t");
    // The value as typed, in the unit the user works in.
    tqValueObjectPtr value(SymExpression(GetParam().angleMode == 1 ? t : DegreesToRadians(t)),
                           GetParam().angleMode);
    value.SetAngleFlag(true);
    const tqItemPtr made = document->AddAngleConstraint(bzAngleQuadrant(true, true), ab, ac, value).lock();
    SetCurrentAngleMode(0);
    ASSERT_TRUE(made);
    tqVariable variable;
    const bool held = document->GetVariables().GetVariable(L"t", variable);
    if (!GetParam().ranged)
    {
        EXPECT_TRUE(!held || variable.GetMaximum().Value() != 360);
        return;
    }
    ASSERT_TRUE(held);
    EXPECT_DOUBLE_EQ(variable.GetMinimum().Value(), 0);
    EXPECT_DOUBLE_EQ(variable.GetMaximum().Value(), 360);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleConstraintRange,
                         testing::Values(AngleRangeCase{"degrees", 1, true},
                                         AngleRangeCase{"radians", 0, false}),
                         CaseNameOf());

// The quadrant nearest the point among the free ones; none once all four
// are taken.
TEST_F(QuantityOperations, ChooseAngleQuadrantTakesTheNearestFreeOne)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr ab = Segment(a, Point(4, 0));
    const tqItemPtr ac = Segment(a, Point(0, 4));
    ASSERT_TRUE(ab && ac);

    // Each quadrant in turn is the one nearest to a point inside it: the
    // one whose rays run towards the point's side of each line.
    const s_vector alongAB = bzAngleQuadrant::Direction(static_cast<tqLine&>(*ab).GetNumericLine());
    const s_vector alongAC = bzAngleQuadrant::Direction(static_cast<tqLine&>(*ac).GetNumericLine());
    for (const auto& [sx, sy] : {std::pair(1, 1), std::pair(-1, 1), std::pair(-1, -1), std::pair(1, -1)})
    {
        const bzAngleQuadrant expected(s_vector_dot(alongAB, s_vector(sx, 0)).Value() > 0,
                                       s_vector_dot(alongAC, s_vector(0, sy)).Value() > 0);
        bzAngleQuadrant quadrant(true, true);
        ASSERT_TRUE(document->ChooseAngleQuadrant(ab, ac, quadrant, s_point(sx, sy)));
        EXPECT_TRUE(quadrant == expected) << sx << ", " << sy;
        // Taken from now on, whatever the role.
        ASSERT_TRUE(document->AddAngleAnnotation(quadrant, ab, ac, RefCountPtr()).lock());
    }
    const size_t entries = Entries().size();
    bzAngleQuadrant untouched(true, false);
    EXPECT_FALSE(document->ChooseAngleQuadrant(ab, ac, untouched, s_point(1, 1)));
    EXPECT_TRUE(untouched == bzAngleQuadrant(true, false));
    EXPECT_EQ(Entries().size(), entries);
    // Not two lines.
    EXPECT_FALSE(document->ChooseAngleQuadrant(ab, a, untouched, s_point(1, 1)));
}
} // namespace
