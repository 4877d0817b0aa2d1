// Segments, lines, vectors, circles and conics through the document's
// operations over the real engine facade: reuse of equivalent items in
// either order where the kind allows it, placement beneath the defining
// points, and what each records.

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqArc.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqVector.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/solver/gcurve_approximation.h"
#include "numeric/s_line.h"

namespace
{
using Labels = std::vector<wxString>;

class GeometricOperations : public EditOperations
{
protected:
    GeometricOperations() : a(Point(0, 0)), b(Point(4, 0)), c(Point(1, 2)) {}

    // The operation inside a step of its own that commits when the result
    // is alive, as the tools call it.
    template <class Operation> tqItemPtr InStep(const char* label, Operation operation)
    {
        tqDocUndo step(document.Get(), label);
        tqItemPtr made = operation().lock();
        if (made)
            step.unchanged = false;
        return made;
    }

    tqItemPtr Segment(const tqItemPtr& p, const tqItemPtr& q)
    {
        return InStep("Add Line Segment", [&] { return document->AddLineSegment(p, q); });
    }

    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr c;
};

TEST_F(GeometricOperations, ASegmentOverTheSamePointsInEitherOrderIsReused)
{
    const tqItemPtr ab = Segment(a, b);
    ASSERT_TRUE(ab);
    EXPECT_NE(gobject_ptr_as_gsegment(ab->GetEngineObject()), nullptr);
    const Labels after = Entries();
    EXPECT_EQ(document->AddLineSegment(a, b).lock(), ab);
    EXPECT_EQ(document->AddLineSegment(b, a).lock(), ab);
    EXPECT_EQ(Entries(), after);
}

TEST_F(GeometricOperations, DrawingABWhenBAExistsReturnsBA)
{
    const tqItemPtr ba = Segment(b, a);
    EXPECT_EQ(Segment(a, b), ba);
}

TEST_F(GeometricOperations, SegmentsAndVectorsStandForEachOther)
{
    const tqItemPtr vector = InStep("Add Vector", [&] { return document->AddVector(a, b); });
    ASSERT_NE(dynamic_cast<tqVector*>(vector.get()), nullptr);
    // A segment over the vector's points, and a vector back from its head.
    EXPECT_EQ(Segment(b, a), vector);
    EXPECT_EQ(document->AddVector(b, a).lock(), vector);
    const tqItemPtr bc = Segment(b, c);
    EXPECT_EQ(document->AddVector(c, b).lock(), bc);
}

TEST_F(GeometricOperations, AVectorCommitsItsOwnStep)
{
    EXPECT_TRUE(document->AddVector(a, c).lock());
    EXPECT_EQ(Entries().back(), "Add Vector");
}

TEST_F(GeometricOperations, ASegmentAloneRecordsNothingInsideACommittedStepOneEntry)
{
    const size_t before = Entries().size();
    EXPECT_TRUE(document->AddLineSegment(a, b).lock());
    EXPECT_EQ(Entries().size(), before);
    Segment(b, c);
    EXPECT_EQ(Entries().size(), before + 1);
    EXPECT_EQ(Entries().back(), "Add Line Segment");
}

TEST_F(GeometricOperations, ANewSegmentIsDrawnBeforeTheEarlierOfItsEndPoints)
{
    const tqItemPtr cb = Segment(c, b);
    ASSERT_TRUE(cb);
    EXPECT_EQ(DrawIndex(cb) + 1, DrawIndex(b));
    EXPECT_LT(DrawIndex(b), DrawIndex(c));
    const tqItemPtr vector = document->AddVector(c, a).lock();
    EXPECT_EQ(DrawIndex(vector) + 1, DrawIndex(a));
}

TEST_F(GeometricOperations, AHiddenEquivalentSegmentIsShownInItsOwnStep)
{
    const tqItemPtr ab = Segment(a, b);
    document->SetItemHidden(ab, true);
    const Labels before = Entries();
    const size_t items = ItemCount();
    EXPECT_EQ(document->AddLineSegment(b, a).lock(), ab);
    EXPECT_TRUE(Visible(ab));
    Labels expected = before;
    expected.push_back("Show Item");
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(ItemCount(), items);
}

struct RefusedCase
{
    const char* what;
    bool expired;
    bool notAPoint;
};

class RefusedSegments : public GeometricOperations, public testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedSegments, MakeNothingAndRecordNothing)
{
    tqItemPtr other = c;
    if (GetParam().expired)
        other = std::make_shared<TestItem>();
    if (GetParam().notAPoint)
        other = Segment(b, c);
    const tqItemWeakPtr weak = other;
    if (GetParam().expired)
        other.reset();
    const Labels before = Entries();
    const size_t items = ItemCount();
    EXPECT_TRUE(document->AddLineSegment(a, weak).expired());
    EXPECT_TRUE(document->AddVector(weak, a).expired());
    EXPECT_TRUE(document->AddCircle(a, weak).expired());
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(ItemCount(), items);
}

INSTANTIATE_TEST_SUITE_P(Inputs, RefusedSegments,
                         testing::Values(RefusedCase{"expired point", true, false},
                                         RefusedCase{"segment for a point", false, true}),
                         CaseNameOf());

TEST_F(GeometricOperations, AnInfiniteLineIsNeverReused)
{
    const s_line line(ZRReal(0), ZRReal(1), ZRReal(-2));
    const tqItemPtr first = document->AddLineInfinite(line, {}).lock();
    const tqItemPtr second = document->AddLineInfinite(line, {}).lock();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(Entries().back(), "Add Line Infinite");
    // On top without a list; beneath the first listed item with one.
    EXPECT_EQ(DrawIndex(second), static_cast<int>(ItemCount()) - 1);
    const tqItemPtr third = document->AddLineInfinite(line, {c, b}).lock();
    EXPECT_EQ(DrawIndex(third) + 1, DrawIndex(b));
    EXPECT_NE(dynamic_cast<tqLineInfinite*>(first.get()), nullptr);
    EXPECT_NE(gobject_ptr_as_linear(first->GetEngineObject()), nullptr);
}

TEST_F(GeometricOperations, ACircleTwiceIsOneCircleWithTheRolesExchangedTwo)
{
    const tqItemPtr circle = InStep("Add Circle", [&] { return document->AddCircle(a, b); });
    ASSERT_NE(dynamic_cast<tqCircle*>(circle.get()), nullptr);
    EXPECT_EQ(Entries().back(), "Add Circle");
    // Beneath its defining points.
    EXPECT_EQ(DrawIndex(circle) + 1, DrawIndex(a));
    const size_t entries = Entries().size();
    EXPECT_EQ(document->AddCircle(a, b).lock(), circle);
    EXPECT_EQ(Entries().size(), entries);
    const tqItemPtr other = document->AddCircle(b, a).lock();
    ASSERT_TRUE(other);
    EXPECT_NE(other, circle);
}

TEST_F(GeometricOperations, ACentralConicOfAnyOtherKindIsRefused)
{
    const Labels before = Entries();
    EXPECT_TRUE(document->AddCentralConic(a, b, c, tqConic::Parabola).expired());
    EXPECT_TRUE(document->AddCentralConic(a, b, c, -1).expired());
    EXPECT_EQ(Entries(), before);
}

TEST_F(GeometricOperations, ConicsMatchByKindAndByTheirPointsInOrder)
{
    const tqItemPtr far = Point(2, 6);
    const tqItemPtr ellipse = document->AddEllipse(a, b, far).lock();
    ASSERT_TRUE(ellipse);
    EXPECT_EQ(dynamic_cast<tqConic*>(ellipse.get())->GetConicKind(), tqConic::Ellipse);
    EXPECT_EQ(Entries().back(), "Add Ellipse");
    EXPECT_EQ(document->AddEllipse(a, b, far).lock(), ellipse);
    EXPECT_EQ(DrawIndex(ellipse) + 1, DrawIndex(a));

    const tqItemPtr hyperbola = document->AddHyperbola(a, b, c).lock();
    ASSERT_TRUE(hyperbola);
    EXPECT_NE(hyperbola, ellipse);
    EXPECT_EQ(Entries().back(), "Add Hyperbola");
    EXPECT_EQ(document->AddHyperbola(a, b, c).lock(), hyperbola);

    const tqItemPtr swapped = document->AddEllipse(b, a, far).lock();
    ASSERT_TRUE(swapped);
    EXPECT_NE(swapped, ellipse);
}

TEST_F(GeometricOperations, AParabolaMatchesOnlyWithItsPointsInOrder)
{
    const tqItemPtr parabola = document->AddParabola(a, c).lock();
    ASSERT_TRUE(parabola);
    EXPECT_EQ(dynamic_cast<tqConic*>(parabola.get())->GetConicKind(), tqConic::Parabola);
    EXPECT_EQ(Entries().back(), "Add Parabola");
    EXPECT_EQ(document->AddParabola(a, c).lock(), parabola);
    const tqItemPtr other = document->AddParabola(c, a).lock();
    ASSERT_TRUE(other);
    EXPECT_NE(other, parabola);
}

TEST_F(GeometricOperations, AConicNeedsThreeOrTwoPoints)
{
    const tqItemPtr ab = Segment(a, b);
    const Labels before = Entries();
    EXPECT_TRUE(document->AddEllipse(a, ab, c).expired());
    EXPECT_TRUE(document->AddParabola(ab, c).expired());
    EXPECT_EQ(Entries(), before);
}

class Arcs : public GeometricOperations
{
protected:
    // The circle about a through b: radius 4 about the origin.
    Arcs() : circle(document->AddCircle(a, b).lock()) {}

    tqItemPtr Arc(const tqItemWeakPtr& from, const tqItemWeakPtr& to)
    {
        return document->AddArc(circle, ZRReal(0), ZRReal(std::acos(-1.0) / 2), from, to).lock();
    }

    tqItemPtr circle;
};

TEST_F(Arcs, WithoutEndPointsMakesTwoLabelledPointsOnTheCircle)
{
    // A hidden point where the second end goes is not reused.
    const tqItemPtr hidden = Point(0, 4);
    document->SetItemHidden(hidden, true);
    const size_t items = ItemCount();
    const tqItemPtr arc = Arc(tqItemWeakPtr(), tqItemWeakPtr());
    ASSERT_NE(dynamic_cast<tqArc*>(arc.get()), nullptr);
    EXPECT_EQ(Entries().back(), "Add Arc");
    // Two points with their labels, and the arc.
    EXPECT_EQ(ItemCount(), items + 5);
    const auto* made = dynamic_cast<tqArc*>(arc.get());
    const tqItemPtr start = made->GetPoint1().lock();
    const tqItemPtr end = made->GetPoint2().lock();
    ASSERT_TRUE(start);
    ASSERT_TRUE(end);
    EXPECT_NE(end, hidden);
    EXPECT_FALSE(Visible(hidden));
    s_point at(0, 0);
    ASSERT_TRUE(start->GetPosition(at));
    EXPECT_NEAR(at.x.Value(), 4, 1e-9);
    EXPECT_NEAR(at.y.Value(), 0, 1e-9);
    ASSERT_TRUE(end->GetPosition(at));
    EXPECT_NEAR(at.x.Value(), 0, 1e-9);
    EXPECT_NEAR(at.y.Value(), 4, 1e-9);
    EXPECT_FALSE(document->FindLabelForPoint(start).expired());
    EXPECT_FALSE(document->FindLabelForPoint(end).expired());
    EXPECT_EQ(made->GetCurve().lock(), circle);
    EXPECT_FALSE(document->IsUnsolvable());
    const auto* approximation =
        static_cast<const gcurve_approximation*>(gobject_ptr_as_gcurve_approximation(arc->GetEngineObject()));
    ASSERT_NE(approximation, nullptr);
    EXPECT_TRUE(approximation->is_arc());
    EXPECT_EQ(approximation->curve(), as_gobject(circle->GetEngineObject()));
}

TEST_F(Arcs, IsAppendedWithItsEndPointsBroughtInFrontOfIt)
{
    const tqItemPtr arc = Arc(b, c);
    ASSERT_TRUE(arc);
    const int last = static_cast<int>(ItemCount()) - 1;
    EXPECT_EQ(DrawIndex(c), last);
    EXPECT_EQ(DrawIndex(b), last - 1);
    EXPECT_EQ(DrawIndex(arc), last - 2);
}

TEST_F(Arcs, LeaveTheCircleAsVisibleOrAsHiddenAsItWas)
{
    for (const bool hidden : {false, true})
    {
        document->SetItemHidden(circle, hidden);
        ASSERT_TRUE(Arc(tqItemWeakPtr(), tqItemWeakPtr()));
        EXPECT_EQ(Visible(circle), !hidden);
    }
}

TEST_F(Arcs, AreNeverReused)
{
    const tqItemPtr first = Arc(b, c);
    const tqItemPtr second = Arc(b, c);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
}

// The graph runs over the carrier's parameters between the arc's ends.
TEST_F(Arcs, GraphTheirCarrierBetweenTheirEnds)
{
    const tqItemPtr ellipse = InStep(
        "Add Ellipse", [&] { return document->AddEllipse(Point(-3, -5), Point(3, -5), Point(0, -3)); });
    ASSERT_TRUE(ellipse);
    for (const tqItemPtr& carrier : {circle, ellipse})
    {
        const auto arc = std::dynamic_pointer_cast<tqArc>(
            document->AddArc(carrier, ZRReal(0), ZRReal(std::acos(-1.0) / 2), {}, {}).lock());
        ASSERT_TRUE(arc);
        const std::unique_ptr<Graph> graph = arc->CreateGraph();
        ASSERT_TRUE(graph) << carrier->GetTypeName();
        const ZRRealPair range = graph->ParameterInterval();
        s_point first(0, 0);
        s_point second(0, 0);
        ASSERT_TRUE(arc->GetPoint1Coordinates(first));
        ASSERT_TRUE(arc->GetPoint2Coordinates(second));
        EXPECT_NEAR(graph->X(range.first).Value(), first.x.Value(), 1e-9);
        EXPECT_NEAR(graph->Y(range.first).Value(), first.y.Value(), 1e-9);
        EXPECT_NEAR(graph->X(range.second).Value(), second.x.Value(), 1e-9);
        EXPECT_NEAR(graph->Y(range.second).Value(), second.y.Value(), 1e-9);
    }
}

// A label placed on an arc's length keeps to the carrier: it stays where it
// was put and follows the circle when the circle grows.
TEST_F(Arcs, KeepTheirLengthLabelWhereItIsPlaced)
{
    const tqItemPtr arc = Arc(tqItemWeakPtr(), tqItemWeakPtr());
    ASSERT_TRUE(arc);
    const auto measure = std::dynamic_pointer_cast<tqAttachedItem>(InStep(
        "Add Arc Length", [&] { return document->AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false); }));
    ASSERT_TRUE(measure);
    measure->SetAttachPoint(s_point(ZRReal(4), ZRReal(4)), 0);
    s_point at = measure->GetAttachPoint(0);
    EXPECT_NEAR(at.x.Value(), 4, 1e-9);
    EXPECT_NEAR(at.y.Value(), 4, 1e-9);
    Select({b});
    document->DragSelection(s_point(ZRReal(4), ZRReal(0)), s_point(ZRReal(6), ZRReal(0)), s_point(0, 0),
                            s_point(0, 0));
    document->DragSelectedItems();
    at = measure->GetAttachPoint(0);
    // Offset (4 - 2 sqrt 2) along both axes from the rim point at 45 degrees.
    const double onRim = 6 / std::sqrt(2.0) + 4 - 2 * std::sqrt(2.0);
    EXPECT_NEAR(at.x.Value(), onRim, 1e-6);
    EXPECT_NEAR(at.y.Value(), onRim, 1e-6);
}

TEST_F(Arcs, NeedALiveCircleWithAnEngineObject)
{
    const Labels before = Entries();
    const size_t items = ItemCount();
    EXPECT_TRUE(document->AddArc(tqItemWeakPtr(), ZRReal(0), ZRReal(1), b, c).expired());
    const auto bare = std::make_shared<TestItem>();
    EXPECT_TRUE(document->AddArc(bare, ZRReal(0), ZRReal(1), b, c).expired());
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(ItemCount(), items);
}
} // namespace
