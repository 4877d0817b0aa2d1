// The angle constraint, measure and annotation between two lines, the
// choice among the four angles, and the angle bisector constraint.

#include "document/items/quantities/tqAngle.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/QuantityTestSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gbisector.h"
#include "geometry/solver/gline.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
// The lines y = 0 and x = 0.
class AngleItems : public ::testing::Test, public QuantityFigure
{
protected:
    tqItemPtr horizontal = AddLine(0, 1, 0);
    tqItemPtr vertical = AddLine(1, 0, 0);

    std::shared_ptr<tqAngleMeasure> Measure(const bzAngleQuadrant& quadrant, int mode = 0)
    {
        tqAngleMeasureRecord record;
        static_cast<tqQuantityMeasureRecord&>(record) = Record(horizontal, vertical, mode);
        record.quadrant = quadrant;
        auto measure = std::make_shared<tqAngleMeasure>(record);
        document->AddItem(measure);
        return measure;
    }

    std::shared_ptr<tqAngleAnnotation> Annotation(const bzAngleQuadrant& quadrant)
    {
        return std::make_shared<tqAngleAnnotation>(quadrant, horizontal, vertical, RefCountPtr());
    }

    // Turns the label about the vertex by the angle, from the bisector.
    static void TurnLabel(tqAngle& angle, double turn)
    {
        tqAngle::Arc arc;
        ASSERT_TRUE(angle.GetArc(arc, 0));
        const s_vector bisector = s_vector_add(arc.ray1, arc.ray2);
        const double start = std::atan2(bisector.y.Value(), bisector.x.Value());
        // In steps below a half turn, as a drag goes.
        const int steps = 8;
        for (int i = 0; i < steps; ++i)
        {
            const double a = start + turn * i / steps;
            const double b = start + turn * (i + 1) / steps;
            angle.DragLabel(s_point(std::cos(a), std::sin(a)), s_point(std::cos(b), std::sin(b)));
        }
    }
};

TEST_F(AngleItems, EachQuadrantOfARightAngleMeasuresAQuarterTurn)
{
    for (int i = 0; i < 4; ++i)
    {
        const bzAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0);
        auto measure = Measure(quadrant, 1);
        EXPECT_NEAR(measure->GetNumericValue().Value(), M_PI / 2, 1e-12) << i;
        // The other order of the rays: the reflex angle.
        measure->SetOrientation(false);
        EXPECT_NEAR(measure->GetNumericValue().Value(), 3 * M_PI / 2, 1e-12) << i;
    }
}

// A drag of less than a quarter of a right angle keeps the quadrant; past
// it the quadrant whose bisector is nearest is proposed, the first in the
// order (false, false), (true, false), (false, true), (true, true) on a tie.
struct DragCase
{
    const char* what;
    double turn;
    bool proposes;
    bzAngleQuadrant proposed;
};

class AngleLabelDrag : public AngleItems, public ::testing::WithParamInterface<DragCase>
{
};

TEST_P(AngleLabelDrag, ProposesTheNearestQuadrant)
{
    const DragCase& c = GetParam();
    auto measure = Measure(bzAngleQuadrant(true, true));
    TurnLabel(*measure, c.turn);
    EXPECT_NEAR(measure->GetPendingLabelAngle().Value(), c.turn, 1e-9);
    measure->CheckQuadrantFromLabel();
    EXPECT_EQ(measure->GetPendingLabelAngle().Value(), 0);
    bzAngleQuadrant pending;
    ASSERT_EQ(measure->GetPendingQuadrant(pending), c.proposes);
    if (c.proposes)
    {
        EXPECT_EQ(pending, c.proposed);
    }
    EXPECT_TRUE(measure->IsLabelDistanceSet());
    EXPECT_NEAR(measure->GetLabelDistance().Value(), 1, 1e-9);
}

// (true, true) of y = 0 and x = 0 is the angle from (0, -1) to (1, 0); the
// bisectors of the others lie a quarter turn on ((true, false), from (1, 0)
// to (0, 1)), a half turn on (false, false), and a quarter turn back on
// (false, true).
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleLabelDrag,
    ::testing::Values(DragCase{"Small", 0.7, false, {}},
                      DragCase{"QuarterTurn", M_PI / 2, true, {true, false}},
                      DragCase{"BackQuarterTurn", -M_PI / 2, true, {false, true}},
                      DragCase{"HalfTurn", 3.1, true, {false, false}},
                      DragCase{"TieOfHalfAndQuarter", 3 * M_PI / 4, true, {false, false}},
                      DragCase{"TieOfHalfAndBackQuarter", -3 * M_PI / 4, true, {false, false}},
                      DragCase{"JustPastAQuarterOfARightAngle", M_PI / 4 + 1e-6, true, {true, false}}),
    CaseNameOf());

// The quadrant nearest to a click: the angle between the click and the
// quadrant's bisector, and a half turn more for a quadrant whose rays leave
// the segments.
TEST_F(AngleItems, TheDistanceToAQuadrantCountsWhereTheSegmentsRun)
{
    const tqItemPtr a = AddPoint(0, 0);
    const tqItemPtr along = AddSegment(a, AddPoint(4, 0));
    const tqItemPtr up = AddSegment(a, AddPoint(0, 3));
    tqAngleAnnotation angle(bzAngleQuadrant(true, true), along, up, RefCountPtr());
    const tqLine& first = static_cast<tqLine&>(*along);
    const tqLine& second = static_cast<tqLine&>(*up);
    // Of the four quadrants only the one between (1, 0) and (0, 1) runs
    // along both segments.
    int fitting = 0;
    for (int i = 0; i < 4; ++i)
    {
        const bzAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0);
        ZRReal distance(0);
        angle.AngularDistanceToQuadrant(distance, first, second, quadrant, s_point(1, 1));
        if (tqAngle::QuadrantFitsLines(first, second, s_point(0, 0), quadrant))
        {
            ++fitting;
            EXPECT_NEAR(distance.Value(), 0, 1e-12) << i;
        }
        else
            EXPECT_GT(distance.Value(), M_PI) << i;
    }
    EXPECT_EQ(fitting, 1);

    // Infinite lines run both ways: every quadrant fits.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(tqAngle::QuadrantFitsLines(static_cast<tqLine&>(*horizontal),
                                               static_cast<tqLine&>(*vertical), s_point(0, 0),
                                               bzAngleQuadrant((i & 1) != 0, (i & 2) != 0)));
    // Parallel lines give no angle.
    tqAngleAnnotation parallel(bzAngleQuadrant(true, true), horizontal, AddLine(0, 1, -1), RefCountPtr());
    ZRReal none(0);
    parallel.AngularDistanceToQuadrant(none, first, second, bzAngleQuadrant(true, true), s_point(1, 1));
    EXPECT_NEAR(none.Value(), 2 * M_PI, 1e-12);
}

TEST_F(AngleItems, APendingQuadrantIsAppliedOrDropped)
{
    auto measure = Measure(bzAngleQuadrant(true, true));
    measure->SetRestartRequested(false);
    measure->SetPendingQuadrant(bzAngleQuadrant(false, false));
    EXPECT_FALSE(measure->ApplyPendingQuadrant(false));
    EXPECT_EQ(measure->GetQuadrant(), bzAngleQuadrant(true, true));
    bzAngleQuadrant pending;
    EXPECT_FALSE(measure->GetPendingQuadrant(pending));

    measure->SetPendingQuadrant(bzAngleQuadrant(false, false));
    EXPECT_TRUE(measure->ApplyPendingQuadrant(true));
    EXPECT_EQ(measure->GetQuadrant(), bzAngleQuadrant(false, false));
    EXPECT_TRUE(measure->IsRestartRequested());
}

// An item on (L1, L2) with (true, false) is the one asked for on (L2, L1)
// with (false, true).
TEST_F(AngleItems, TheEquivalentAngleIsSeenFromEitherOrder)
{
    auto annotation = Annotation(bzAngleQuadrant(true, false));
    const RefCountPtr first = horizontal->GetEngineObject();
    const RefCountPtr second = vertical->GetEngineObject();
    EXPECT_TRUE(annotation->IsEquivalentAngle(bzAngleQuadrant(false, true), second, first));
    EXPECT_TRUE(annotation->IsEquivalentAngle(bzAngleQuadrant(true, false), first, second));
    EXPECT_FALSE(annotation->IsEquivalentAngle(bzAngleQuadrant(true, false), second, first));
    document->GetItemSet()->Remove(vertical);
    vertical.reset();
    EXPECT_FALSE(annotation->JoinsLines(first, second));
}

TEST_F(AngleItems, MeasureIsEvaluatedInDegreeForm)
{
    auto measure = Measure(bzAngleQuadrant(true, true));
    Solve();
    ASSERT_TRUE(measure->UpdateSymbolicResult(facade));
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    const tqResult result = measure->GetResult();
    ASSERT_EQ(result.state, ResultComplete);
    EXPECT_TRUE(result.value.GetAngleFlag());
    EXPECT_NEAR(ScalarIn(result.value.GetExpression(0)).Value().Value(), M_PI / 2, 1e-12);
    EXPECT_FALSE(measure->NeedsEvaluation());

    // The first line turned round: the sides the result was built for no
    // longer hold, so the measure is evaluated again.
    static_cast<gline*>(as_gobject(horizontal->GetEngineObject()))->set_geometry(s_line(0, -1, 0));
    EXPECT_TRUE(measure->LineSignsChanged());
    EXPECT_TRUE(measure->NeedsEvaluation());
    EXPECT_TRUE(measure->UpdateSymbolicResult(facade));
    EXPECT_FALSE(measure->LineSignsChanged());
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
}

TEST_F(AngleItems, RealMeasureIsInDegreeForm)
{
    auto measure = Measure(bzAngleQuadrant(true, true), 1);
    const tqResult result = measure->GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_TRUE(result.value.GetAngleFlag());
    EXPECT_FALSE(measure->LineSignsChanged()) << "never in real mode";
}

TEST_F(AngleItems, ConstraintKeepsItsValueInDegreeForm)
{
    bool added = false;
    const RefCountPtr edge = facade.AddAngleConstraint(
        horizontal->GetEngineObject(), vertical->GetEngineObject(), SymScalar(90), added, 1, 1, true);
    ASSERT_TRUE(edge);
    tqAngleConstraint constraint(bzAngleQuadrant(true, true), edge, horizontal, vertical, tqValueObjectPtr());
    EXPECT_TRUE(constraint.GetValue().GetAngleFlag());
    EXPECT_EQ(constraint.GetResult().state, ResultComplete);
    EXPECT_EQ(constraint.GetConstraintKind(), 2);
    // The selection the user gave is kept even when the edge's bit goes.
    constraint.SetSelected(true);
    EXPECT_TRUE(constraint.GetRawSelection());
    gobject_ptr_object(edge)->clear_status(gobject::SelectedStatus);
    EXPECT_FALSE(constraint.GetRawSelection());
    EXPECT_TRUE(constraint.IsSelected());
}

// Dragged alone while only the user's selection is left (the engine cleared
// the edge's bit), the label turns about the vertex, and the end of the
// drag proposes the quadrant it was dragged into.
TEST_F(AngleItems, DraggingTheLabelAloneProposesAQuadrant)
{
    bool added = false;
    const RefCountPtr edge = facade.AddAngleConstraint(
        horizontal->GetEngineObject(), vertical->GetEngineObject(), SymScalar(90), added, 1, 1, true);
    tqAngleConstraint constraint(bzAngleQuadrant(true, true), edge, horizontal, vertical, tqValueObjectPtr());
    constraint.SetSelected(true);
    gobject_ptr_object(edge)->clear_status(gobject::SelectedStatus);
    // From the bisector of (true, true), at -pi/4, a half turn round.
    const double start = -M_PI / 4;
    for (int i = 0; i < 8; ++i)
    {
        const double a = start + M_PI * i / 8;
        const double b = start + M_PI * (i + 1) / 8;
        constraint.MoveFromTo(s_point(std::cos(a), std::sin(a)), s_point(std::cos(b), std::sin(b)), 1);
    }
    EXPECT_NEAR(constraint.GetPendingLabelAngle().Value(), M_PI, 1e-9);
    constraint.OnNotify(1);
    bzAngleQuadrant pending;
    ASSERT_TRUE(constraint.GetPendingQuadrant(pending));
    EXPECT_EQ(pending, bzAngleQuadrant(false, false));
    EXPECT_FALSE(constraint.IsSelected()) << "the user's selection ends with the drag";
}

TEST_F(AngleItems, DraggedWithOthersTheItemFollowsItsLines)
{
    auto annotation = Annotation(bzAngleQuadrant(true, true));
    annotation->SetAttachPoint(s_point(1, -1), 0);
    annotation->SetSelected(true);
    annotation->MoveFromTo(s_point(1, -1), s_point(3, -3), 2);
    ExpectPoint(annotation->GetAttachPoint(0), 1, -1);
    // Alone and selected, the whole item moves and the quadrant stays.
    annotation->MoveFromTo(s_point(1, -1), s_point(2, -2), 1);
    ExpectPoint(annotation->GetAttachPoint(0), 2, -2);
    annotation->OnNotify(1);
    bzAngleQuadrant pending;
    EXPECT_FALSE(annotation->GetPendingQuadrant(pending));
}

TEST_F(AngleItems, ParallelLinesNeverMatchAnEdgesOrientation)
{
    const tqItemPtr lower = AddLine(0, 1, 0);
    const tqItemPtr upper = AddLine(0, 1, -2);
    const RefCountPtr edge(new gangle(as_gobject(lower->GetEngineObject()),
                                      as_gobject(upper->GetEngineObject()), ZRReal(0), 1, 1));
    tqAngleConstraint constraint(bzAngleQuadrant(true, true), edge, lower, upper, tqValueObjectPtr());
    EXPECT_FALSE(constraint.MatchesEdgeOrientation());

    bool added = false;
    const RefCountPtr crossing = facade.AddAngleConstraint(
        horizontal->GetEngineObject(), vertical->GetEngineObject(), SymScalar(90), added, 1, 1, true);
    bzAngleQuadrant quadrant;
    quadrant.SetFromLineSides(static_cast<tqLine&>(*horizontal).GetNumericLine(),
                              static_cast<tqLine&>(*vertical).GetNumericLine(), 1, 1);
    tqAngleConstraint matching(quadrant, crossing, horizontal, vertical, tqValueObjectPtr());
    EXPECT_TRUE(matching.MatchesEdgeOrientation());
    tqAngleConstraint other(bzAngleQuadrant(!quadrant.firstDirection, quadrant.secondDirection), crossing,
                            horizontal, vertical, tqValueObjectPtr());
    EXPECT_FALSE(other.MatchesEdgeOrientation());
}

// A new angle annotation looks like the last one the user styled in this
// run; the first of a run has one tick, congruence style 0 and arrowheads.
TEST_F(AngleItems, NewAnnotationsTakeTheRememberedStyle)
{
    tqAngleAnnotation::ForgetRememberedStyle();
    auto first = Annotation(bzAngleQuadrant(true, true));
    const int category = first->GetCategory();
    EXPECT_EQ(first->GetDisplayProperties().GetTicCount(category), 1);
    EXPECT_EQ(first->GetDisplayProperties().GetAngleCongruenceStyle(category), 0);
    EXPECT_TRUE(first->GetDisplayProperties().GetShowArrowheads(category));

    tqDisplayProperties styled = first->GetDisplayProperties();
    styled.SetTicCount(3);
    styled.SetShowArrowheads(false);
    first->SetDisplayProperties(styled);
    first->RememberStyle(styled);
    auto second = Annotation(bzAngleQuadrant(false, false));
    EXPECT_EQ(second->GetDisplayProperties().GetTicCount(category), 3);
    EXPECT_FALSE(second->GetDisplayProperties().GetShowArrowheads(category));
    tqAngleAnnotation::ForgetRememberedStyle();

    tqPropertyMask added = 0;
    tqPropertyMask kept = 0;
    second->GetPropertyMasks(added, kept);
    EXPECT_NE(added & PropertySelector(DP_TIC_COUNT), 0u);
    EXPECT_NE(added & PropertySelector(DP_SHOW_ARROWHEADS), 0u);
    EXPECT_EQ(kept & PropertySelector(DP_DECIMAL_DIGITS), 0u);
}

TEST_F(AngleItems, ABisectorIsEquivalentForTheOppositeQuadrant)
{
    const tqItemPtr bisector = AddLine(1, -1, 0);
    const RefCountPtr first = horizontal->GetEngineObject();
    const RefCountPtr second = vertical->GetEngineObject();
    const RefCountPtr relation(new gangle_bisector(as_gobject(first), as_gobject(second),
                                                   as_gobject(bisector->GetEngineObject()), 1, 1));
    tqAngleBisectorConstraint constraint(relation);
    const bzAngleQuadrant quadrant = constraint.GetQuadrant();
    const bzAngleQuadrant opposite(!quadrant.firstDirection, !quadrant.secondDirection);
    const bzAngleQuadrant mixed(quadrant.firstDirection, !quadrant.secondDirection);
    EXPECT_TRUE(constraint.IsEquivalentBisector(first, second, quadrant, RefCountPtr()));
    EXPECT_TRUE(constraint.IsEquivalentBisector(second, first, opposite, bisector->GetEngineObject()));
    EXPECT_FALSE(constraint.IsEquivalentBisector(first, second, mixed, RefCountPtr()));
    EXPECT_FALSE(constraint.IsEquivalentBisector(first, second, quadrant, first));
    EXPECT_EQ(constraint.GetConstraintKind(), 1);
    EXPECT_EQ(constraint.GetTypeName(), "angle bisector");
}
} // namespace
