// The small items hanging on a point spread evenly about it, a new point's
// label placed away from the window's middle, the incidences drawn to the
// selection while an item is drawn, and the list of attached items.

#include "document/items/quantities/tqCoordinate.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqPoint.h"
#include "document/items/tqRelationItems.h"
#include "document/properties/CategoryDefaults.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemImageTable.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawViewAround.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/dcmemory.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace
{
double Distance(const s_point& a, const s_point& b)
{
    return std::hypot((a.x - b.x).Value(), (a.y - b.y).Value());
}

class AroundPoint : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
    }
    void TearDown() override { FreeDefaultTable(); }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }
    std::shared_ptr<tqLabel> LabelOf(const tqItemPtr& point)
    {
        return std::dynamic_pointer_cast<tqLabel>(Doc().FindLabelForPoint(point).lock());
    }
    // A coordinate label of the point at the offset from it.
    std::shared_ptr<tqAttachedItem> Coordinate(const tqItemPtr& point, double dx, double dy)
    {
        auto item = std::dynamic_pointer_cast<tqAttachedItem>(
            Doc().AddItem(std::make_shared<tqCoordinateAnnotation>(point, RefCountPtr())));
        if (item)
            item->SetAttachPoint(s_point(point->Position().x + ZRReal(dx), point->Position().y + ZRReal(dy)), 0);
        return item;
    }
    // The polar angle in degrees of the item's place about the point.
    static double DegreesAbout(const tqAttachedItem& item, const s_point& centre)
    {
        const s_point place = item.GetAttachPoint(0);
        double degrees = std::atan2((place.y - centre.y).Value(), (place.x - centre.x).Value()) * 180 / std::numbers::pi;
        return degrees < -1e-6 ? degrees + 360 : degrees;
    }
};
} // namespace

TEST_F(AroundPoint, SpreadsThreeCoordinateItemsIntoTheFreeQuarters)
{
    const tqItemPtr point = Doc().AddPoint(s_point(1, 2), ZRReal(0)).lock();
    ASSERT_TRUE(point);
    const auto label = LabelOf(point);
    ASSERT_TRUE(label);
    label->SetAttachPoint(s_point(3, 2), 0);
    const std::vector<std::shared_ptr<tqAttachedItem>> items = {
        Coordinate(point, 0.5, 0.5), Coordinate(point, 0, 3), Coordinate(point, 0, 0)};
    const std::vector<double> distances = {std::sqrt(0.5), 3, 2};

    ASSERT_TRUE(view->DistributeAroundPoint(point));
    const std::vector<double> degrees = {90, 180, 270};
    for (size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_NEAR(DegreesAbout(*items[i], point->Position()), degrees[i], 1e-9) << i;
        // The item on the point goes to the label's distance.
        EXPECT_NEAR(Distance(items[i]->GetAttachPoint(0), point->Position()), distances[i], 1e-9) << i;
    }
    EXPECT_NEAR(Distance(label->GetAttachPoint(0), s_point(3, 2)), 0, 1e-12) << "the label keeps its place";
}

TEST_F(AroundPoint, MovesNothingWithoutALabelAwayFromThePoint)
{
    const tqItemPtr point = Doc().AddPoint(s_point(0, 0), ZRReal(0)).lock();
    ASSERT_TRUE(point);
    const auto first = Coordinate(point, 1, 0);
    const auto second = Coordinate(point, 0, 1);
    const auto label = LabelOf(point);
    ASSERT_TRUE(label);

    label->SetAttachPoint(point->Position(), 0);
    EXPECT_FALSE(view->DistributeAroundPoint(point)) << "a label lying on the point";
    // A label hung on another item is no longer the point's.
    label->ClearParents();
    EXPECT_FALSE(view->DistributeAroundPoint(point)) << "no label";
    EXPECT_NEAR(Distance(first->GetAttachPoint(0), s_point(1, 0)), 0, 1e-12);
    EXPECT_NEAR(Distance(second->GetAttachPoint(0), s_point(0, 1)), 0, 1e-12);
    EXPECT_FALSE(view->DistributeAroundPoint(first)) << "not a point";
}

namespace
{
struct LabelSideCase
{
    const char* name;
    int dx;
    int dy;
    // The expected direction of the label's centre from the point.
    double ux;
    double uy;
};

class NewPointLabel : public AroundPoint, public testing::WithParamInterface<LabelSideCase>
{
};
} // namespace

TEST_P(NewPointLabel, SitsAwayFromTheWindowsMiddle)
{
    const wxRect client = view->GetCanvas()->GetClientRect();
    const wxPoint middle(client.x + client.width / 2, client.y + client.height / 2);
    const s_point position = Zoom().DevicePixelToModel(wxPoint(middle.x + GetParam().dx, middle.y + GetParam().dy));
    const tqItemPtr point = Doc().AddPoint(position, ZRReal(0)).lock();
    ASSERT_TRUE(point);
    const auto label = LabelOf(point);
    ASSERT_TRUE(label);
    ASSERT_FALSE(label->GetText().empty());

    view->PlaceNewPointLabel(point, position);
    // The label's box, measured as the view measures it.
    const std::shared_ptr<bzDC> dc = view->CreateCanvasDC(true, true);
    ASSERT_TRUE(dc);
    SetLabelFont(label.get(), &Zoom(), dc.get());
    const s_vector size = Zoom().DeviceOffsetToModel(dc->TextExtentOf(label->GetText()));
    const s_point corner = label->GetAttachPoint(0);
    const s_vector offset(corner.x + ZRReal(0.5) * size.x - position.x, corner.y + ZRReal(0.5) * size.y - position.y);
    const double reach = 0.75 * std::hypot(size.x.Value(), size.y.Value());
    EXPECT_NEAR(offset.x.Value(), reach * GetParam().ux, 1e-9);
    EXPECT_NEAR(offset.y.Value(), reach * GetParam().uy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sides, NewPointLabel,
                         testing::Values(LabelSideCase{"LeftOfTheMiddle", -100, 0, -1, 0},
                                         LabelSideCase{"AtTheMiddle", 0, 0, 1, 0},
                                         LabelSideCase{"AboveTheMiddle", 0, -80, 0, 1}),
                         [](const testing::TestParamInfo<LabelSideCase>& info) { return std::string(info.param.name); });

TEST_F(AroundPoint, DrawsTheIncidenceToASelectedLineOnly)
{
    const tqItemPtr point = Doc().AddPoint(Zoom().DevicePixelToModel(wxPoint(200, 150)), ZRReal(0)).lock();
    const s_point onLine = point->Position();
    const tqItemPtr line = Doc().AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(0) - onLine.y), {}).lock();
    ASSERT_TRUE(point && line);
    const auto drawnInk = [&]
    {
        wxBitmap bitmap(400, 300);
        int dark = 0;
        {
            wxMemoryDC memory(bitmap);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            bzDC dc(&memory);
            view->DrawIncidenceToSelected(&dc, point, s_line(ZRReal(0), ZRReal(1), ZRReal(0) - onLine.y));
        }
        const wxImage image = bitmap.ConvertToImage();
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                dark += image.GetRed(x, y) < 200 ? 1 : 0;
        return dark;
    };
    EXPECT_EQ(drawnInk(), 0) << "nothing selected";
    line->SetSelected(true);
    EXPECT_GT(drawnInk(), 0);
}

// Which items are selected while a point is drawn: each case names the
// items whose flags are raised, and whether through the document.
struct SelectedCase
{
    const char* name;
    std::vector<int> selected; // 0 the line through the point, 1 the circle through it, 2 the other line
    bool throughDocument;
    bool drawsInk;
};

class IncidenceToSelection : public AroundPoint, public testing::WithParamInterface<SelectedCase>
{
};

// The incidences drawn to the selection are those a visit of every item
// in priority order draws, in the same order, whether the document heard
// of the selection or only the items' flags changed.
TEST_P(IncidenceToSelection, DrawsWhatAVisitOfEveryItemDraws)
{
    const SelectedCase& c = GetParam();
    const tqItemPtr point = Doc().AddPoint(Zoom().DevicePixelToModel(wxPoint(200, 150)), ZRReal(0)).lock();
    const tqItemPtr centre = Doc().AddPoint(Zoom().DevicePixelToModel(wxPoint(260, 150)), ZRReal(0)).lock();
    ASSERT_TRUE(point && centre);
    const s_point at = point->Position();
    const s_line along(ZRReal(0), ZRReal(1), ZRReal(0) - at.y);
    const tqItemPtr line = Doc().AddLineInfinite(along, {}).lock();
    const tqItemPtr circle = Doc().AddCircle(centre, point).lock();
    // A neighbour of the line through the point, a little below it.
    const s_point below = Zoom().DevicePixelToModel(wxPoint(200, 160));
    const tqItemPtr other = Doc().AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(0) - below.y), {}).lock();
    ASSERT_TRUE(line && circle && other);
    const std::vector<tqItemPtr> items = {line, circle, other};
    std::vector<tqItemWeakPtr> chosen;
    for (const int index : c.selected)
        chosen.push_back(items[index]);
    if (c.throughDocument)
    {
        Doc().SetItemsSelected(chosen, true, true);
        Doc().SelectionChanged();
    }
    else
        for (const tqItemWeakPtr& item : chosen)
            item.lock()->SetSelected(true);

    const auto draw = [&](const std::function<void(bzDC&)>& drawing)
    {
        wxBitmap bitmap(400, 300);
        {
            wxMemoryDC memory(bitmap);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            bzDC dc(&memory);
            drawing(dc);
        }
        return bitmap.ConvertToImage();
    };
    const wxImage drawn = draw([&](bzDC& dc) { view->DrawIncidenceToSelected(&dc, point, along); });
    const wxImage visited = draw(
        [&](bzDC& dc)
        {
            tqDrawView::DrawIncidenceToSelectedVisitor visitor(view->GetImageTable().Get<tqIncidence>(), along,
                                                               view, &dc, point);
            Doc().VisitItemsOrdered(visitor, false);
        });
    ASSERT_EQ(drawn.GetSize(), visited.GetSize());
    int differing = 0;
    int ink = 0;
    for (int y = 0; y < drawn.GetHeight(); ++y)
        for (int x = 0; x < drawn.GetWidth(); ++x)
        {
            differing += drawn.GetRed(x, y) != visited.GetRed(x, y) || drawn.GetGreen(x, y) != visited.GetGreen(x, y) ||
                                 drawn.GetBlue(x, y) != visited.GetBlue(x, y)
                             ? 1
                             : 0;
            ink += drawn.GetRed(x, y) < 200 ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(ink > 0, c.drawsInk);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, IncidenceToSelection,
    testing::Values(SelectedCase{"NothingSelected", {}, false, false},
                    SelectedCase{"TheLineByItsFlag", {0}, false, true},
                    SelectedCase{"TheLineThroughTheDocument", {0}, true, true},
                    SelectedCase{"TheLineAndTheCircle", {0, 1}, true, true},
                    SelectedCase{"TheCircleAndTheLineByTheirFlags", {1, 0}, false, true},
                    SelectedCase{"OnlyTheNeighbourOfTheLine", {2}, true, true},
                    SelectedCase{"AllThree", {0, 1, 2}, true, true}),
    [](const testing::TestParamInfo<SelectedCase>& info) { return std::string(info.param.name); });

TEST_F(AroundPoint, ListsTheAttachedItems)
{
    const tqItemPtr point = Doc().AddPoint(s_point(0, 0), ZRReal(0)).lock();
    const auto coordinate = Coordinate(point, 1, 1);
    tqDrawView::GetAttachedItemListVisitor visitor;
    Doc().VisitItemsOrdered(visitor, false);
    std::set<tqItemPtr> listed;
    for (const tqItemWeakPtr& item : visitor.items)
        listed.insert(item.lock());
    EXPECT_EQ(listed, (std::set<tqItemPtr>{LabelOf(point), coordinate}));
}
