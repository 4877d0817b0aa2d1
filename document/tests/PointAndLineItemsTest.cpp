// Point and line items read their engine objects at every query: positions,
// coincidence, equivalence, common ends, meeting points and where a point
// lies along a segment.

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqPoint.h"
#include "document/items/tqVector.h"
#include "document/tests/DocumentTestSupport.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gvector.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
RefCountPtr EnginePoint(double x, double y)
{
    return RefCountPtr(new gpoint(s_point(x, y)));
}

template <class Segment>
RefCountPtr EngineSegment(const RefCountPtr& first, const RefCountPtr& second)
{
    auto* segment = new Segment(as_gobject(first), as_gobject(second));
    segment->update_from_end_points();
    return RefCountPtr(segment);
}

RefCountPtr EngineLine(double a, double b, double c)
{
    return RefCountPtr(new gline(s_line(a, b, c)));
}

void ExpectAt(const s_point& point, double x, double y)
{
    EXPECT_NEAR(point.x.Value(), x, 1e-12);
    EXPECT_NEAR(point.y.Value(), y, 1e-12);
}

struct CoincidenceCase
{
    const char* what;
    double offset;
    bool coincide;
};

class PointCoincidence : public testing::TestWithParam<CoincidenceCase>
{
};

TEST_P(PointCoincidence, DependsOnTheDistanceOnly)
{
    const tqPoint point(EnginePoint(2, 3));
    EXPECT_EQ(point.CoincidesWith(EnginePoint(2 + GetParam().offset, 3)), GetParam().coincide);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointCoincidence,
                         testing::Values(CoincidenceCase{"same place", 0, true},
                                         CoincidenceCase{"1e-7 apart", 1e-7, true},
                                         CoincidenceCase{"1e-5 apart", 1e-5, false},
                                         CoincidenceCase{"1 apart", 1, false}));

TEST(PointItem, AnEmptyHandleStandsForTheOrigin)
{
    const tqPoint point{RefCountPtr()};
    EXPECT_TRUE(point.CoincidesWith(EnginePoint(0, 0)));
    EXPECT_FALSE(point.CoincidesWith(EnginePoint(1, 0)));
}

TEST(PointItem, IsEquivalentToAnotherAtTheSamePlaceButNotToItself)
{
    const auto point = std::make_shared<tqPoint>(EnginePoint(1, 1));
    const auto twin = std::make_shared<tqPoint>(EnginePoint(1, 1));
    const auto line = std::make_shared<tqLineInfinite>(EngineLine(1, 0, -1));
    EXPECT_FALSE(point->IsEquivalent(point));
    EXPECT_TRUE(point->IsEquivalent(twin));
    EXPECT_FALSE(point->IsEquivalent(line));
    EXPECT_FALSE(point->IsEquivalent(tqItemWeakPtr()));
}

TEST(PointItem, ReadsItsPositionAtEveryQuery)
{
    const RefCountPtr engine = EnginePoint(1, 2);
    const tqPoint point(engine);
    EXPECT_EQ(point.GetEngineObject().Get(), engine.Get());
    ExpectAt(point.Position(), 1, 2);
    static_cast<gpoint*>(as_gobject(engine))->SetPosition(s_vector(4, 5));
    ExpectAt(point.Position(), 4, 5);
}

TEST(PointItem, WithoutEngineObjectHasNoPosition)
{
    const tqPoint point{RefCountPtr()};
    s_point out(7, 8);
    EXPECT_FALSE(point.GetPosition(out));
    ExpectAt(out, 7, 8);
    ExpectAt(point.Position(), 0, 0);
}

TEST(PointItem, AnswersItsClass)
{
    const tqPoint point{RefCountPtr()};
    EXPECT_EQ(point.GetKind(), 1);
    EXPECT_EQ(point.GetSecondaryKind(), 1);
    EXPECT_EQ(point.GetCategory(), 0);
    EXPECT_EQ(point.GetTypeName(), "point");
}

// A figure of three points and the straight objects between them.
class LineItems : public testing::Test
{
protected:
    RefCountPtr a = EnginePoint(0, 0);
    RefCountPtr b = EnginePoint(4, 0);
    RefCountPtr c = EnginePoint(4, 3);
    tqLineSegment ab{EngineSegment<gsegment>(a, b)};
    tqLineSegment ba{EngineSegment<gsegment>(b, a)};
    tqLineSegment bc{EngineSegment<gsegment>(b, c)};
    tqVector vectorAB{EngineSegment<gvector>(a, b)};
};

TEST_F(LineItems, SegmentsSharingOneEndGiveThatEnd)
{
    s_point out(9, 9);
    EXPECT_TRUE(ab.GetCommonEndPoint(bc, out));
    ExpectAt(out, 4, 0);
}

TEST_F(LineItems, SegmentsOverTheSameTwoPointsHaveNoCommonEnd)
{
    s_point out(9, 9);
    EXPECT_FALSE(ab.GetCommonEndPoint(ba, out));
    ExpectAt(out, 9, 9);
}

TEST_F(LineItems, SegmentAndVectorOverTheSameEndsDoNotHaveTheSameEnds)
{
    EXPECT_TRUE(ab.HasSameEnds(ba));
    EXPECT_FALSE(ab.HasSameEnds(vectorAB));
    EXPECT_FALSE(ab.HasSameEnds(bc));
    EXPECT_TRUE(vectorAB.IsBetween(as_gobject(b), as_gobject(a)));
    EXPECT_FALSE(ab.IsBetween(as_gobject(a), as_gobject(ab.GetEngineObject())));
}

TEST_F(LineItems, VectorAnswersItsEndsOnlyForAVector)
{
    EXPECT_EQ(vectorAB.GetFirstPoint(), as_gobject(a));
    EXPECT_EQ(vectorAB.GetSecondPoint(), as_gobject(b));
    const tqVector onSegment(ab.GetEngineObject());
    EXPECT_EQ(onSegment.GetFirstPoint(), nullptr);
    EXPECT_EQ(onSegment.GetCategory(), 32);
}

TEST_F(LineItems, PositionIsTheMiddleOfASegment)
{
    ExpectAt(ab.Position(), 2, 0);
}

struct LocateCase
{
    const char* what;
    double x;
    double y;
    int location;
};

class LocatePointAlong : public LineItems, public testing::WithParamInterface<LocateCase>
{
};

TEST_P(LocatePointAlong, ClassifiesAgainstTheEnds)
{
    EXPECT_EQ(ab.LocatePointAlong(s_point(GetParam().x, GetParam().y), 1e-8), GetParam().location);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocatePointAlong,
                         testing::Values(LocateCase{"at the first end", 0, 0, tqLine::AtFirstEnd},
                                         LocateCase{"at the second end", 4, 0, tqLine::AtSecondEnd},
                                         LocateCase{"past the second end", 6, 0, tqLine::BeyondSecondEnd},
                                         LocateCase{"before the first end", -2, 0, tqLine::BeyondFirstEnd},
                                         LocateCase{"between the ends", 1, 0, tqLine::BetweenEnds}));

TEST(LineItem, WithoutEndsLocatesEverythingBetween)
{
    const tqLineInfinite line(EngineLine(0, 1, 0));
    EXPECT_EQ(line.LocatePointAlong(s_point(100, 0), 1e-8), tqLine::BetweenEnds);
}

TEST(LineItem, IntersectsLinesAndRefusesParallels)
{
    const tqLineInfinite vertical(EngineLine(1, 0, -2));
    const tqLineInfinite horizontal(EngineLine(0, 1, -3));
    const tqLineInfinite parallel(EngineLine(1, 0, -5));
    s_point out(9, 9);
    EXPECT_TRUE(vertical.IntersectWith(horizontal, out));
    ExpectAt(out, 2, 3);
    s_point untouched(9, 9);
    EXPECT_FALSE(vertical.IntersectWith(parallel, untouched));
    ExpectAt(untouched, 9, 9);
}

TEST(LineItem, NonStraightObjectGivesNeutralAnswers)
{
    const tqLineInfinite line(EnginePoint(1, 1));
    s_point out(9, 9);
    EXPECT_FALSE(line.GetPosition(out));
    const s_line numeric = line.GetNumericLine();
    EXPECT_EQ(numeric.normal.x.Value(), s_line().normal.x.Value());
    EXPECT_EQ(numeric.constant.Value(), s_line().constant.Value());
    ExpectAt(line.GetDirection(), 0, -1);
}

struct EquivalenceCase
{
    const char* what;
    s_line other;
    bool equivalent;
};

class InfiniteLineEquivalence : public testing::TestWithParam<EquivalenceCase>
{
};

TEST_P(InfiniteLineEquivalence, NeedsSamePointsAndOrientation)
{
    const auto line = std::make_shared<tqLineInfinite>(EngineLine(0, 1, -1));
    const auto other = std::make_shared<tqLineInfinite>(RefCountPtr(new gline(GetParam().other)));
    EXPECT_EQ(line->IsEquivalent(other), GetParam().equivalent);
    EXPECT_FALSE(line->IsEquivalent(line));
}

INSTANTIATE_TEST_SUITE_P(Cases, InfiniteLineEquivalence,
                         testing::Values(EquivalenceCase{"same line", s_line(0, 1, -1), true},
                                         EquivalenceCase{"opposite normal", s_line(0, -1, 1), false},
                                         EquivalenceCase{"parallel", s_line(0, 1, -2), false},
                                         EquivalenceCase{"crossing", s_line(1, 0, -1), false}));

struct MaskCase
{
    const char* what;
    // Made when the case runs: an item needs the toolkit, which starts after
    // the cases are registered.
    std::shared_ptr<tqItem> (*make)();
    tqPropertyMask added;
    tqPropertyMask kept;
};

class LinePropertyMasks : public testing::TestWithParam<MaskCase>
{
};

TEST_P(LinePropertyMasks, FollowTheClass)
{
    tqPropertyMask added = 1;
    tqPropertyMask kept = 0;
    GetParam().make()->GetPropertyMasks(added, kept);
    EXPECT_EQ(added, GetParam().added);
    EXPECT_EQ(kept, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinePropertyMasks,
    testing::Values(
        MaskCase{"segment", []() -> std::shared_ptr<tqItem> { return std::make_shared<tqLineSegment>(RefCountPtr()); }, 0,
                 AllPropertyBits & ~PropertySelector(DP_SHOW_ARROWHEADS)},
        MaskCase{"infinite line",
                 []() -> std::shared_ptr<tqItem> { return std::make_shared<tqLineInfinite>(RefCountPtr()); }, 0,
                 AllPropertyBits & ~(PropertySelector(DP_ARROW_PLACEMENT) | PropertySelector(DP_ARROWHEAD_STYLE))},
        MaskCase{"axis", []() -> std::shared_ptr<tqItem> { return std::make_shared<tqLineAxis>(RefCountPtr(), 0); },
                 PropertySelector(DP_AXIS_UNITS),
                 AllPropertyBits & ~(PropertySelector(DP_SHOW_ARROWHEADS) | PropertySelector(DP_VISIBLE))}));

// Records which visit operation a walk reached.
class LineVisitor : public tqItemVisitor
{
public:
    void Visit(tqLine&, const tqItemWeakPtr&) override { ++lines; }
    void Visit(tqVector&, const tqItemWeakPtr&) override { ++vectors; }
    void VisitItem(tqItem&, const tqItemWeakPtr&) override { ++others; }

    int lines = 0;
    int vectors = 0;
    int others = 0;
};

TEST(LineVisits, SegmentInfiniteAndAxisFallBackToTheLine)
{
    LineVisitor visitor;
    std::vector<tqItemPtr> items = {std::make_shared<tqLineSegment>(RefCountPtr()),
                                    std::make_shared<tqLineInfinite>(RefCountPtr()),
                                    std::make_shared<tqLineAxis>(RefCountPtr(), 1),
                                    std::make_shared<tqVector>(RefCountPtr()),
                                    std::make_shared<tqPoint>(RefCountPtr())};
    for (const tqItemPtr& item : items)
        item->Accept(visitor, item);
    EXPECT_EQ(visitor.lines, 3);
    EXPECT_EQ(visitor.vectors, 1);
    EXPECT_EQ(visitor.others, 1);
}

struct KindCase
{
    const char* what;
    gobject* (*test)(const RefCountPtr&);
    bool onPoint;
    bool onSegment;
    bool onVector;
    bool onLine;
};

class KindTests : public testing::TestWithParam<KindCase>
{
};

TEST_P(KindTests, AnswerTheObjectOfTheirKindsOnly)
{
    const RefCountPtr a = EnginePoint(0, 0);
    const RefCountPtr b = EnginePoint(1, 0);
    const RefCountPtr objects[] = {a, EngineSegment<gsegment>(a, b), EngineSegment<gvector>(a, b),
                                   EngineLine(1, 0, 0)};
    const bool expected[] = {GetParam().onPoint, GetParam().onSegment, GetParam().onVector, GetParam().onLine};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(GetParam().test(objects[i]) == as_gobject(objects[i]), expected[i]) << "object " << i;
    EXPECT_EQ(GetParam().test(RefCountPtr()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KindTests,
    testing::Values(
        KindCase{"point", [](const RefCountPtr& h) -> gobject* { return gobject_ptr_as_gpoint(h); }, true, false,
                 false, false},
        KindCase{"segment", [](const RefCountPtr& h) -> gobject* { return gobject_ptr_as_gsegment(h); }, false,
                 true, false, false},
        KindCase{"vector", [](const RefCountPtr& h) -> gobject* { return gobject_ptr_as_gvector(h); }, false,
                 false, true, false},
        KindCase{"segment or vector",
                 [](const RefCountPtr& h) -> gobject* { return gobject_ptr_as_segment_or_vector(h); }, false, true,
                 true, false},
        KindCase{"linear", gobject_ptr_as_linear, false, true, true, true},
        KindCase{"curve", gobject_ptr_as_curve, false, false, false, false},
        KindCase{"congruence", gobject_ptr_as_congruence, false, false, false, false}));
} // namespace
