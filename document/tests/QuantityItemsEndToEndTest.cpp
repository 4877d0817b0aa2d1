// A triangle over the real engine facade with measures of an angle at a
// vertex, the radius of a circle and the coordinates of a vertex: each is
// evaluated in the background and stored, the angle is found again when
// asked for the other way round, and it is switched to real and back.

#include "document/core/tqDocQuantityVisitors.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/QuantityTestSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "document/undo/tqDocUndo.h"

#include <cmath>
#include <gtest/gtest.h>
#include <wx/app.h>

namespace
{
class QuantityItemsEndToEnd : public ::testing::Test, public QuantityFigure
{
protected:
    QuantityItemsEndToEnd()
    {
        tqDocUndo step(document.Get(), "Add Figure");
        a = AddPoint(0, 0);
        b = AddPoint(4, 0);
        c = AddPoint(0, 3);
        ab = AddSegment(a, b);
        ac = AddSegment(a, c);
        AddSegment(b, c);
        circle = AddCircle(a, b);

        tqAngleMeasureRecord angleRecord;
        static_cast<tqQuantityMeasureRecord&>(angleRecord) = Record(ab, ac);
        angleRecord.quadrant = RightAngleAtA();
        angle = std::make_shared<tqAngleMeasure>(angleRecord);
        radius = std::make_shared<tqCircleRadiusMeasure>(Record(circle));
        coordinates = std::make_shared<tqCoordinateMeasure>(Record(c));
        for (const tqItemPtr& measure : {tqItemPtr(angle), tqItemPtr(radius), tqItemPtr(coordinates)})
        {
            document->AddItem(measure);
            static_cast<tqAttachedItem&>(*measure).PlaceAttached();
        }
        step.unchanged = false;
    }

    // The quadrant of AB and AC whose rays run from A towards B and C.
    bzAngleQuadrant RightAngleAtA() const
    {
        const s_line first = static_cast<tqLine&>(*ab).GetNumericLine();
        const s_line second = static_cast<tqLine&>(*ac).GetNumericLine();
        const bool towardsB = s_vector_dot(bzAngleQuadrant::Direction(first), s_vector(1, 0)).Value() > 0;
        const bool towardsC = s_vector_dot(bzAngleQuadrant::Direction(second), s_vector(0, 1)).Value() > 0;
        return bzAngleQuadrant(towardsB, towardsC);
    }

    // Evaluates the measure in the background; the result the document
    // stored. A plain number is complete at once, without a worker, and is
    // the measure's own result.
    tqResult EvaluatedAndStored(tqItem& measure)
    {
        EXPECT_TRUE(measure.NeedsSymbolicUpdate());
        EXPECT_TRUE(measure.UpdateSymbolicResult(facade));
        const tqResult started = measure.GetResultAt(0);
        EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(measure.GetResultAt(0).state, ResultComplete);
        if (started.index < 0)
        {
            EXPECT_EQ(started.state, ResultComplete);
            return measure.GetResultAt(0);
        }
        return document->GetResult(started.index);
    }

    size_t Steps() { return document->GetCommandProcessor()->GetCommands().GetCount(); }

    MarkerStorageScope storage;
    tqItemPtr a, b, c, ab, ac, circle;
    std::shared_ptr<tqAngleMeasure> angle;
    std::shared_ptr<tqCircleRadiusMeasure> radius;
    std::shared_ptr<tqCoordinateMeasure> coordinates;
};

TEST_F(QuantityItemsEndToEnd, MeasuresAreEvaluatedAndStored)
{
    ASSERT_FALSE(document->IsUnsolvable());
    EXPECT_NEAR(angle->GetNumericValue().Value(), M_PI / 2, 1e-12);
    EXPECT_NEAR(radius->GetNumericValue().Value(), 4, 1e-12);

    const tqResult storedAngle = EvaluatedAndStored(*angle);
    ASSERT_EQ(storedAngle.state, ResultComplete);
    EXPECT_NEAR(ScalarIn(storedAngle.value.GetExpression(0)).Value().Value(), M_PI / 2, 1e-12);

    const tqResult storedRadius = EvaluatedAndStored(*radius);
    ASSERT_EQ(storedRadius.state, ResultComplete);
    EXPECT_NEAR(ScalarIn(storedRadius.value.GetExpression(0)).Value().Value(), 4, 1e-12);

    const tqResult storedCoordinates = EvaluatedAndStored(*coordinates);
    ASSERT_EQ(storedCoordinates.state, ResultComplete);
    const SymExpression point = storedCoordinates.value.GetExpression(0);
    const auto* exact = dynamic_cast<const SymVector*>(point.Object());
    ASSERT_NE(exact, nullptr);
    EXPECT_NEAR(exact->X().Value().Value(), 0, 1e-12);
    EXPECT_NEAR(exact->Y().Value().Value(), 3, 1e-12);

    // The radius label started at the middle of the drawn radius.
    ExpectPoint(radius->GetAttachPoint(0), 2, 0);
}

TEST_F(QuantityItemsEndToEnd, TheAngleAskedForTheOtherWayRoundIsTheSame)
{
    const bzAngleQuadrant quadrant = angle->GetQuadrant();
    tqDoc::FindEquivalentAngleVisitor search(
        document.Get(), bzAngleQuadrant(quadrant.secondDirection, quadrant.firstDirection),
        ac->GetEngineObject(), ab->GetEngineObject());
    document->VisitItems(search, tqDoc::PriorityOrder);
    EXPECT_EQ(search.GetFound().lock(), angle);
}

TEST_F(QuantityItemsEndToEnd, TheAngleIsSwitchedToRealAndBackOneStepEach)
{
    EvaluatedAndStored(*angle);
    ZRName name;
    angle->GetResultName(name);
    tqDisplayProperties properties = angle->GetDisplayProperties();
    properties.SetTextColour(*wxGREEN);
    angle->SetDisplayProperties(properties);
    angle->SetAttachPoint(s_point(1, 1), 0);
    const s_point place = angle->GetAttachPoint(0);
    const size_t before = Steps();

    tqItemPtr current = angle;
    angle.reset();
    for (const int mode : {1, 0})
    {
        tqDoc::ConvertMeasurementVisitor convert(document.Get());
        current->Accept(convert, current);
        current = convert.GetNewMeasurement().lock();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->GetCalculationMode(), mode);
        ZRName kept;
        current->GetResultName(kept);
        EXPECT_EQ(kept.Text(), name.Text());
        EXPECT_EQ(current->GetDisplayProperties().GetTextColour(current->GetCategory()), *wxGREEN);
        ExpectPoint(static_cast<tqAttachedItem&>(*current).GetAttachPoint(0), place.x.Value(),
                    place.y.Value());
    }
    EXPECT_EQ(Steps(), before + 2);
    EXPECT_NEAR(static_cast<tqAngleMeasure&>(*current).GetNumericValue().Value(), M_PI / 2, 1e-12);
    EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
}
} // namespace
