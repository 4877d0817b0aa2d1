// The length of an arc as a measure and an annotation: its parents and
// placement on circles and other curves, its search, and its updates.

#include "document/core/tqDocQuantityVisitors.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/tqArc.h"
#include "document/items/tqCurveAttachment.h"
#include "document/items/tqTwoPointAttachment.h"
#include "document/tests/QuantityTestSupport.h"
#include "geometry/solver/gpoint.h"

#include <gtest/gtest.h>

namespace
{
class ArcDistanceItems : public ::testing::Test, public QuantityFigure
{
protected:
    // An arc item on the curve between P and Q, with an engine object of its
    // own to be found by.
    tqItemPtr AddArc(const tqItemPtr& curve)
    {
        auto arc = std::make_shared<tqArc>(RefCountPtr(new gpoint(s_point(0, 0))), curve, p, q);
        return document->AddItem(arc);
    }

    std::shared_ptr<tqArcDistanceMeasure> Measure(const tqItemPtr& arc, int mode = 0)
    {
        tqArcDistanceMeasure::Record record;
        static_cast<tqQuantityMeasureRecord&>(record) = Record(p, q, mode);
        record.arc = arc;
        auto measure = std::make_shared<tqArcDistanceMeasure>(record);
        document->AddItem(measure);
        return measure;
    }

    tqItemPtr centre = AddPoint(0, 0);
    tqItemPtr p = AddPoint(2, 0);
    tqItemPtr q = AddPoint(0, 2);
    tqItemPtr circle = AddCircle(centre, p);
};

// On a circle the arc is the only parent and the label follows the curve.
TEST_F(ArcDistanceItems, OnACircleTheArcIsTheOnlyParent)
{
    const tqItemPtr arc = AddArc(circle);
    auto measure = Measure(arc);
    ASSERT_EQ(measure->GetParentCount(), 1);
    EXPECT_EQ(measure->GetParent(0).lock(), arc);
    EXPECT_NE(dynamic_cast<tqCurveAttachment*>(measure->GetBehavior().get()), nullptr);
    ExpectPoint(measure->GetEndPoint(0), 2, 0);
    ExpectPoint(measure->GetEndPoint(1), 0, 2);
    ExpectPoint(measure->GetEndPoint(2), 0, 0);
}

TEST_F(ArcDistanceItems, OnAnotherCurveTheArcIsTheThirdParent)
{
    const tqItemPtr arc = AddArc(AddSegment(p, q));
    tqArcDistanceAnnotation annotation(p, q, arc, RefCountPtr());
    ASSERT_EQ(annotation.GetParentCount(), 3);
    EXPECT_EQ(annotation.GetParent(0).lock(), p);
    EXPECT_EQ(annotation.GetParent(2).lock(), arc);
    EXPECT_NE(dynamic_cast<tqTwoPointAttachment*>(annotation.GetBehavior().get()), nullptr);
    // Unlike the other quantity annotations it keeps decimal digits.
    tqPropertyMask added = 0;
    tqPropertyMask kept = 0;
    annotation.GetPropertyMasks(added, kept);
    EXPECT_NE(kept & PropertySelector(DP_DECIMAL_DIGITS), 0u);
    EXPECT_EQ(annotation.GetTypeName(), "arc measure");
}

TEST_F(ArcDistanceItems, IsAnExtentNeverConvertedToAConstraint)
{
    auto measure = Measure(AddArc(circle));
    EXPECT_TRUE(measure->IsExtentResult());
    EXPECT_FALSE(measure->CanConvertToConstraint());
    EXPECT_TRUE(measure->CanConvertToReal());
    EXPECT_EQ(measure->GetTypeName(), "arc measure");
}

// A real measure keeps no exact input, so every update renews its number.
TEST_F(ArcDistanceItems, RealLengthIsRenewedAtEveryUpdate)
{
    auto measure = Measure(AddArc(circle), 1);
    EXPECT_TRUE(measure->UpdateSymbolicResult(facade));
    EXPECT_EQ(measure->GetResult().state, ResultComplete);
    EXPECT_TRUE(measure->NeedsSymbolicUpdate());
    EXPECT_TRUE(measure->UpdateSymbolicResult(facade));
}

TEST_F(ArcDistanceItems, WithoutTheArcNothingIsMeasured)
{
    tqItemPtr arc = AddArc(circle);
    auto measure = Measure(arc);
    document->GetItemSet()->Remove(arc);
    arc.reset();
    EXPECT_FALSE(measure->UpdateSymbolicResult(facade));
    EXPECT_EQ(measure->GetNumericValue().Value(), 0);
    ExpectPoint(measure->GetEndPoint(0), 0, 0);
}

TEST_F(ArcDistanceItems, IsFoundByItsArc)
{
    const tqItemPtr arc = AddArc(circle);
    const tqItemPtr other = AddArc(circle);
    auto measure = Measure(arc);
    tqDoc::FindEquivalentArcDistanceVisitor search(document.Get(), arc->GetEngineObject());
    document->VisitItems(search, tqDoc::PriorityOrder);
    EXPECT_EQ(search.GetFound().lock(), measure);
    tqDoc::FindEquivalentArcDistanceVisitor none(document.Get(), other->GetEngineObject());
    document->VisitItems(none, tqDoc::PriorityOrder);
    EXPECT_TRUE(none.GetFound().expired());
}
} // namespace
