// The area under an arc of a graph: when the command is offered, what it
// builds between the arc and the x axis, the draw order and selection it
// leaves, and its one undo step.

#include "document/items/tqArc.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPolygon.h"
#include "document/tests/ResultTestSupport.h"
#include "view/tests/DrawingToolFixture.h"

#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace
{
class AreaUnderArc : public DrawingToolFixture
{
protected:
    // An arc of the curve of the kind (0 graph y = f(x), 1 polar, 2
    // parametric) between two points of the curve.
    std::shared_ptr<tqArc> ArcOn(int kind, bool transformFlag = false)
    {
        const SymScalar x(std::wstring(L"X"), ZRReal(0));
        const SymScalar t(std::wstring(L"T"), ZRReal(0));
        tqItemPtr curve;
        tqItemPtr first;
        tqItemPtr second;
        if (kind == 0)
        {
            curve = Doc().AddFunction(x, ScalarIn(Parsed(L"X^2/4+1")), x, 0, ZRReal(0), ZRReal(0)).lock();
            first = Point(1, 1.25);
            second = Point(3, 3.25);
        }
        else if (kind == 1)
        {
            curve = Doc().AddFunction(t, ScalarIn(Parsed(L"2")), t, 1, ZRReal(0), ZRReal(0)).lock();
            first = Point(2, 0);
            second = Point(0, 2);
        }
        else
        {
            curve = Doc()
                        .AddFunction(ScalarIn(Parsed(L"T")), ScalarIn(Parsed(L"T^2")), t, 2, ZRReal(-3), ZRReal(3))
                        .lock();
            first = Point(1, 1);
            second = Point(2, 4);
        }
        if (auto function = std::dynamic_pointer_cast<tqFunction>(curve))
            function->SetTransform(transformFlag);
        auto arc = Doc().AddArc(curve, ZRReal(0), ZRReal(0), first, second).lock();
        Settle();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
        return arc;
    }
    tqItemPtr Point(double x, double y) { return Doc().AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock(); }
    void SelectOnly(const tqItemPtr& item)
    {
        Doc().SetItemsSelected({item}, true, true);
        Doc().SelectionChanged();
    }
    bool Offered()
    {
        wxUpdateUIEvent update(XRCID("CONSTRUCT_AREA_UNDER_ARC"));
        view->ProcessEvent(update);
        return update.GetSetEnabled() && update.GetEnabled();
    }
    static std::multiset<std::string> TypeNames(const std::vector<tqItemPtr>& items)
    {
        std::multiset<std::string> names;
        for (const tqItemPtr& item : items)
            names.insert(item->GetTypeName().ToStdString());
        return names;
    }
    std::vector<tqItemPtr> InDrawOrder()
    {
        struct Collect : tqItemVisitor
        {
            void VisitItem(tqItem&, const tqItemWeakPtr& self) override { found.push_back(self.lock()); }
            std::vector<tqItemPtr> found;
        } collect;
        Doc().VisitItems(collect, tqDoc::DrawOrder);
        return collect.found;
    }
};

struct OfferCase
{
    const char* what;
    int kind;
    bool transformFlag;
    bool offered;
};

class AreaUnderArcOffer : public AreaUnderArc, public testing::WithParamInterface<OfferCase>
{
};

TEST_P(AreaUnderArcOffer, OnlyForAnArcOfAPlainGraph)
{
    const std::shared_ptr<tqArc> arc = ArcOn(GetParam().kind, GetParam().transformFlag);
    ASSERT_TRUE(arc);
    SelectOnly(arc);
    EXPECT_EQ(Offered(), GetParam().offered);
    if (GetParam().offered)
        return;
    // Sent all the same, it builds nothing.
    EXPECT_TRUE(Added([&] { Run("CONSTRUCT_AREA_UNDER_ARC"); }).empty());
    EXPECT_TRUE(Steps().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AreaUnderArcOffer,
                         testing::Values(OfferCase{"graph", 0, false, true},
                                         OfferCase{"graph_with_its_flag_set", 0, true, false},
                                         OfferCase{"polar_curve", 1, false, false},
                                         OfferCase{"parametric_curve", 2, false, false}),
                         [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.what); });

TEST_F(AreaUnderArc, NotOfferedForTheArcWithAnotherItemOrForItsPoint)
{
    const std::shared_ptr<tqArc> arc = ArcOn(0);
    ASSERT_TRUE(arc);
    Doc().SetItemsSelected({arc, arc->GetPoint1()}, true, true);
    Doc().SelectionChanged();
    EXPECT_FALSE(Offered());
    SelectOnly(arc->GetPoint1().lock());
    EXPECT_FALSE(Offered());
}

TEST_F(AreaUnderArc, BuildsTheRegionBehindTheArcAsOneStep)
{
    const std::shared_ptr<tqArc> arc = ArcOn(0);
    ASSERT_TRUE(arc);
    const std::vector<tqItemPtr> before = ItemsOf<tqItem>();
    SelectOnly(arc);
    const std::vector<tqItemPtr> added = Added([&] { Run("CONSTRUCT_AREA_UNDER_ARC"); });
    EXPECT_EQ(Steps(), std::vector<wxString>{"Construct Area Under Arc"});

    // Only the polygon is selected.
    const std::vector<tqItemWeakPtr> selected = Doc().GetSelectedItems();
    ASSERT_EQ(selected.size(), 1u);
    const auto polygon = std::dynamic_pointer_cast<tqPolygon>(selected[0].lock());
    ASSERT_TRUE(polygon);
    EXPECT_NE(std::find(added.begin(), added.end(), polygon), added.end());

    // The feet of the arc's ends on the axis, and three new segments.
    std::vector<s_point> feet;
    for (const tqItemPtr& item : added)
        if (std::dynamic_pointer_cast<tqPoint>(item))
            feet.push_back(PositionOf(item));
    ASSERT_EQ(feet.size(), 2u);
    std::sort(feet.begin(), feet.end(), [](const s_point& a, const s_point& b) { return a.x < b.x; });
    EXPECT_NEAR(Distance(feet[0], s_point(1, 0)), 0, 1e-9);
    EXPECT_NEAR(Distance(feet[1], s_point(3, 0)), 0, 1e-9);
    const auto segments = ItemsOf<tqLineSegment>();
    EXPECT_EQ(segments.size(), 3u);
    EXPECT_EQ(ItemsOf<tqLineAxis>().size(), 1u);

    // Drawn first, so that the arc and the sides stay over its fill.
    const std::vector<tqItemPtr> order = InDrawOrder();
    const auto at = [&](const tqItemPtr& item) { return std::find(order.begin(), order.end(), item) - order.begin(); };
    EXPECT_LT(at(polygon), at(arc));
    for (const auto& segment : segments)
        EXPECT_LT(at(polygon), at(segment));

    Doc().GetCommandProcessor()->Undo();
    Settle();
    // The history restores the figure's items afresh: compared by kind.
    EXPECT_EQ(TypeNames(ItemsOf<tqItem>()), TypeNames(before));
    EXPECT_TRUE(ItemsOf<tqPolygon>().empty());
}

TEST_F(AreaUnderArc, ReusesTheAxisThereAlready)
{
    const std::shared_ptr<tqLineAxis> axis = Doc().EnsureHorizontalAxis().lock();
    ASSERT_TRUE(axis);
    const std::shared_ptr<tqArc> arc = ArcOn(0);
    ASSERT_TRUE(arc);
    SelectOnly(arc);
    Run("CONSTRUCT_AREA_UNDER_ARC");
    EXPECT_EQ(ItemsOf<tqLineAxis>(), std::vector<std::shared_ptr<tqLineAxis>>{axis});
    ASSERT_EQ(Doc().GetSelectionCount(), 1);
}
} // namespace
