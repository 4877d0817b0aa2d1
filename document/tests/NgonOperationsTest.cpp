// Regular n-gons: the collection item with its count label, and "Add
// N-gon" with its reuse and the vertices the engine makes.

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gngon.h"

#include <gtest/gtest.h>

namespace
{
class Ngons : public EditOperations
{
protected:
    std::shared_ptr<tqNgon> Ngon(const SymScalar& n)
    {
        return document->AddNgon(centre, vertex, n, {}).lock();
    }

    int Sides(const tqNgon& ngon) const
    {
        const auto* engine = static_cast<const gngon*>(gobject_ptr_as_gngon(ngon.GetEngineObject()));
        return engine != nullptr ? engine->sides() : 0;
    }

    tqItemPtr centre = Point(0, 0);
    tqItemPtr vertex = Point(2, 0);
};

TEST_F(Ngons, CountIsCutDownToAWholeNumberOfAtLeastThree)
{
    const std::shared_ptr<tqNgon> triangle = Ngon(SymScalar(ZRReal(2.7)));
    ASSERT_TRUE(triangle);
    EXPECT_EQ(Sides(*triangle), 3);
    EXPECT_EQ(Entries().back(), "Add N-gon");
    EXPECT_EQ(triangle->GetTypeName(), "N-gon");
    EXPECT_EQ(triangle->GetKind(), 10);
}

TEST_F(Ngons, SameCentreAndVertexReturnsTheExistingNgonWhateverItsCount)
{
    const std::shared_ptr<tqNgon> first = Ngon(SymScalar(5));
    ASSERT_TRUE(first);
    const size_t items = ItemCount();
    const size_t entries = Entries().size();
    document->SetItemHidden(first, true);
    EXPECT_EQ(Ngon(SymScalar(8)), first);
    EXPECT_EQ(ItemCount(), items);
    // Hidden it stays: "Add N-gon" shows nothing.
    EXPECT_FALSE(Visible(first));
    EXPECT_EQ(Entries().size(), entries + 1);
    // The other way round is another n-gon.
    EXPECT_NE(document->AddNgon(vertex, centre, SymScalar(5), {}).lock(), first);
}

TEST_F(Ngons, EngineVerticesBecomeItemsInFrontAndTheNgonBeneathItsDefiningPoints)
{
    EXPECT_TRUE(tqDoc::EngineCreatedItems.empty());
    const std::shared_ptr<tqNgon> square = Ngon(SymScalar(4));
    ASSERT_TRUE(square);
    EXPECT_TRUE(tqDoc::EngineCreatedItems.empty());
    EXPECT_FALSE(tqDoc::CollectEngineCreatedItems);
    // Three new vertices and four sides.
    ASSERT_EQ(square->Points().size(), 3u);
    EXPECT_EQ(square->Sides().size(), 4u);
    const std::vector<tqItemPtr> order = DrawOrder();
    for (const tqItemWeakPtr& point : square->Points())
        EXPECT_GT(DrawIndex(point.lock()), DrawIndex(square));
    EXPECT_LT(DrawIndex(square), DrawIndex(centre));
    EXPECT_LT(DrawIndex(square), DrawIndex(vertex));
    EXPECT_TRUE(square->GetBehavior());
}

TEST_F(Ngons, RefusedCountsMakeNothingAndLeaveTheCollectedListEmpty)
{
    for (const double n : {1001.0, 1e9})
    {
        SCOPED_TRACE(n);
        const size_t items = ItemCount();
        const size_t entries = Entries().size();
        EXPECT_FALSE(Ngon(SymScalar(ZRReal(n))));
        EXPECT_EQ(ItemCount(), items);
        EXPECT_EQ(Entries().size(), entries);
        EXPECT_TRUE(tqDoc::EngineCreatedItems.empty());
        EXPECT_FALSE(tqDoc::CollectEngineCreatedItems);
    }
}

TEST_F(Ngons, NgonOverItemsThatAreNotBothPointsIsRefused)
{
    const tqItemPtr segment = document->AddLineSegment(centre, vertex).lock();
    ASSERT_TRUE(segment);
    EXPECT_FALSE(document->AddNgon(centre, segment, SymScalar(4), {}).lock());
}

TEST_F(Ngons, SelectingTheCollectionMakesItsPartsNonPermanent)
{
    const std::shared_ptr<tqNgon> pentagon = Ngon(SymScalar(5));
    ASSERT_TRUE(pentagon);
    auto permanent = [](const tqItemWeakPtr& part)
    {
        const tqItemPtr item = part.lock();
        return item->GetDisplayProperties().GetPermanent(item->GetCategory());
    };
    pentagon->SetSelected(true);
    EXPECT_TRUE(pentagon->IsSelected());
    for (const auto* list : {&pentagon->Points(), &pentagon->Sides()})
        for (const tqItemWeakPtr& part : *list)
            EXPECT_FALSE(permanent(part));
    pentagon->SetSelected(false);
    EXPECT_FALSE(pentagon->IsSelected());
    for (const auto* list : {&pentagon->Points(), &pentagon->Sides()})
        for (const tqItemWeakPtr& part : *list)
            EXPECT_TRUE(permanent(part));
}

TEST_F(Ngons, DetachingASelectedVertexUnbindsItFromTheNgon)
{
    const std::shared_ptr<tqNgon> square = Ngon(SymScalar(4));
    ASSERT_TRUE(square);
    const auto* engine = static_cast<const gngon*>(gobject_ptr_as_gngon(square->GetEngineObject()));
    ASSERT_NE(engine, nullptr);
    const tqItemPtr point = square->Points().front().lock();
    ASSERT_TRUE(point);
    ASSERT_EQ(engine->PointAt(1), as_gobject(point->GetEngineObject()));
    Select({point});
    square->DetachSelectedPoints(*document.Get());
    EXPECT_NE(engine->PointAt(1), as_gobject(point->GetEngineObject()));
    EXPECT_EQ(engine->PointAt(0), as_gobject(vertex->GetEngineObject()));
}

TEST_F(Ngons, CountTextIsTheWholeNumberOrTheExpression)
{
    const std::shared_ptr<tqNgon> hexagon = Ngon(SymScalar(6));
    ASSERT_TRUE(hexagon);
    EXPECT_FALSE(hexagon->IsCountSymbolic());
    EXPECT_EQ(hexagon->GetCountText(), "6");

    tqNgon symbolic(RefCountPtr(), RefCountPtr(), document.Get(), SymScalar(std::wstring(L"n"), ZRReal(7)),
                    centre, vertex);
    EXPECT_TRUE(symbolic.IsCountSymbolic());
    EXPECT_EQ(symbolic.GetCountText(), "n");
}

TEST_F(Ngons, CountLabelSitsOnTheRightOfItsSide)
{
    const std::shared_ptr<tqNgon> square = Ngon(SymScalar(4));
    ASSERT_TRUE(square);
    s_point a(0, 0);
    s_point b(0, 0);
    square->GetLabelSide(a, b);
    tqTwoPointAttachment::Frame frame;
    ASSERT_TRUE(square->GetBehavior());
    auto* behavior = dynamic_cast<tqPolyLineCollection::AttachmentBehavior*>(square->GetBehavior().get());
    ASSERT_NE(behavior, nullptr);
    ASSERT_TRUE(behavior->GetFrame(*square, frame));
    const s_vector ab = s_vector_sub(b, a);
    // The normal points to the right of A -> B: their cross product is
    // negative.
    EXPECT_LT((ab.x * frame.v.y - ab.y * frame.v.x).Value(), 0.0);
}

TEST_F(Ngons, DraggingMovesOnlyTheCountLabelAndOnlyWhileTheCountIsSelected)
{
    const std::shared_ptr<tqNgon> square = Ngon(SymScalar(4));
    ASSERT_TRUE(square);
    square->PlaceAttached();
    const s_point before = square->GetAttachPoint(0);
    square->MoveFromTo(s_point(0, 0), s_point(1, 1), 1);
    ExpectPoint(square->GetAttachPoint(0), before.x.Value(), before.y.Value());

    square->SetCountSelected(true);
    EXPECT_TRUE(square->IsSelected());
    square->MoveFromTo(s_point(0, 0), s_point(1, 1), 2);
    ExpectPoint(square->GetAttachPoint(0), before.x.Value(), before.y.Value());
    square->MoveFromTo(s_point(0, 0), s_point(1, 1), 1);
    ExpectPoint(square->GetAttachPoint(0), before.x.Value() + 1, before.y.Value() + 1);
    // The vertices stay where they are.
    ExpectPoint(vertex->Position(), 2, 0);
}

TEST_F(Ngons, CurveApproximationReadsItsCountAndEndsFromTheEngine)
{
    const tqItemPtr circle = document->AddCircle(centre, vertex).lock();
    const tqItemPtr end = Point(0, 2);
    ASSERT_TRUE(circle && end);
    bool added = false;
    const RefCountPtr handle = document->GetEngine()->CreateCurveApproximation(
        circle->GetEngineObject(), SymScalar(4), vertex->GetEngineObject(), end->GetEngineObject(), added);
    ASSERT_TRUE(handle && added);
    tqCurveApproximation approximation(handle, RefCountPtr(), document.Get(), SymScalar(4), circle, ZRReal(0),
                                       ZRReal(1), vertex, end);
    EXPECT_EQ(approximation.GetCount().Value().Value(), 4.0);
    EXPECT_FALSE(approximation.IsClosed());
    EXPECT_EQ(approximation.GetTypeName(), "Curve Approximate");
    EXPECT_EQ(approximation.GetKind(), 2);
    s_point a(9, 9);
    s_point b(9, 9);
    approximation.GetLabelSide(a, b);
    EXPECT_FALSE(a.x.Value() == 9.0 && b.x.Value() == 9.0);
}

struct LabelSideCase
{
    const char* what;
    SymScalar count;
    int index;
};

class LabelSide : public ::testing::TestWithParam<LabelSideCase>
{
};

TEST_P(LabelSide, IndexFollowsTheCountAtConstruction)
{
    tqNgon ngon(RefCountPtr(), RefCountPtr(), nullptr, GetParam().count, {}, {});
    EXPECT_EQ(ngon.GetLabelSideIndex(), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelSide,
    ::testing::Values(LabelSideCase{"five", SymScalar(5), 2}, LabelSideCase{"three", SymScalar(3), 1},
                      LabelSideCase{"two", SymScalar(2), 1}, LabelSideCase{"one", SymScalar(1), 1},
                      LabelSideCase{"zero", SymScalar(0), 1}, LabelSideCase{"negative", SymScalar(-4), 1},
                      LabelSideCase{"symbolic", SymScalar(std::wstring(L"n"), ZRReal(7.9)), 3}),
    [](const ::testing::TestParamInfo<LabelSideCase>& info) { return std::string(info.param.what); });
} // namespace
