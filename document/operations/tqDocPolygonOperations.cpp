// Polygons over points and sides, and regular n-gons.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/core/tqSelectionType.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gpolygon_segment.h"

#include <wx/intl.h>

namespace
{
// Selection code of two points.
constexpr int32_t TwoPoints = 11;

std::vector<tqItemPtr> LiveItems(const std::vector<tqItemWeakPtr>& items)
{
    std::vector<tqItemPtr> live;
    for (const tqItemWeakPtr& item : items)
        if (tqItemPtr held = item.lock())
            live.push_back(std::move(held));
    return live;
}

// The side the record stands for, or null when it does not fit.
gpolygon_segment* MakeSide(const gcurvilinear_polygon& polygon, const tqDoc::PolygonSideRecord& record)
{
    const tqItemPtr start = record.start.lock();
    const tqItemPtr end = record.end.lock();
    if (!start || !end)
        return nullptr;
    gobject* first = gobject_ptr_as_gpoint(start->GetEngineObject());
    gobject* second = gobject_ptr_as_gpoint(end->GetEngineObject());
    if (first == nullptr || second == nullptr)
        return nullptr;
    const RefCountPtr carrier = GetItemEngineObject(record.carrier);
    switch (record.kind)
    {
    case 0:
        return polygon.straight_segment(first, second);
    case 1:
        if (gobject* curve = gobject_ptr_as_gcurve_approximation(carrier))
            return polygon.approximation_segment(first, second, static_cast<gcurve_approximation*>(curve));
        return nullptr;
    case 2:
        if (gobject* ngon = gobject_ptr_as_gngon(carrier))
            return polygon.ngon_segment(first, second, static_cast<gngon*>(ngon));
        return nullptr;
    default:
        return nullptr;
    }
}

// Places a new polygon beneath the first placement item, or on top
// without one, and commits the step.
std::weak_ptr<tqPolygon> InsertPolygon(tqDoc& document, tqDocUndo& step, const RefCountPtr& handle,
                                       const std::vector<tqItemWeakPtr>& placement)
{
    tqDoc::ItemSet* items = document.GetItemSet();
    if (items == nullptr)
        return std::weak_ptr<tqPolygon>();
    auto polygon = std::make_shared<tqPolygon>(handle);
    const std::vector<tqItemPtr> below = LiveItems(placement);
    if (below.empty())
        items->Insert(polygon);
    else
        items->InsertBelow(polygon, below);
    document.Modify(true);
    step.unchanged = false;
    return polygon;
}
} // namespace

std::weak_ptr<tqPolygon> tqDoc::AddPolygonFromSelection(const std::vector<tqItemWeakPtr>& items)
{
    tqDocUndo step(this, wxGetTranslation("Add Polygon"));
    tqDocUpdateBatch batch(this);
    bool built = false;
    const RefCountPtr handle = GetEngine()->CreatePolygonFromSelection(built, 0);
    if (!built || !handle)
        return std::weak_ptr<tqPolygon>();
    return InsertPolygon(*this, step, handle, items);
}

std::weak_ptr<tqPolygon> tqDoc::AddPolygonFromPoints(const std::vector<RefCountPtr>& objects,
                                                     const std::vector<tqItemWeakPtr>& placement)
{
    tqDocUndo step(this, wxGetTranslation("Add Polygon"));
    tqDocUpdateBatch batch(this);
    std::vector<RefCountPtr> corners;
    for (const RefCountPtr& object : objects)
        corners.push_back(gobject_ptr_as_gpoint(object) != nullptr ? object : RefCountPtr());
    bool built = false;
    const RefCountPtr handle = GetEngine()->CreatePolygonFromPoints(corners, built);
    if (!built || !handle)
        return std::weak_ptr<tqPolygon>();
    return InsertPolygon(*this, step, handle, placement);
}

std::weak_ptr<tqPolygon> tqDoc::AddCurvilinearPolygon(const std::vector<PolygonSideRecord>& sides,
                                                      const std::vector<tqItemWeakPtr>& placement)
{
    tqDocUndo step(this, wxGetTranslation("Add Polygon"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const RefCountPtr handle = GetEngine()->CreateEmptyPolygon();
    auto* polygon = static_cast<gcurvilinear_polygon*>(gobject_ptr_as_gcurvilinear_polygon(handle));
    if (polygon == nullptr)
        return std::weak_ptr<tqPolygon>();
    for (const PolygonSideRecord& record : sides)
        if (gpolygon_segment* side = MakeSide(*polygon, record))
            polygon->append(side);
    // Without a side that fits there is no polygon: the empty engine
    // polygon goes again and nothing is recorded.
    if (polygon->side_count() == 0)
    {
        GetEngine()->RemoveObject(handle, nullptr, false);
        return std::weak_ptr<tqPolygon>();
    }
    guard.Changed();
    std::weak_ptr<tqPolygon> result = InsertPolygon(*this, step, handle, placement);
    if (!result.expired())
        guard.Succeeded();
    return result;
}

std::weak_ptr<tqNgon> tqDoc::AddNgon(const tqItemWeakPtr& centre, const tqItemWeakPtr& vertex,
                                     const SymScalar& n, const std::vector<tqItemWeakPtr>& vertices,
                                     int32_t value1, int32_t value2, bool flag)
{
    std::weak_ptr<tqNgon> result;
    const tqItemPtr c = centre.lock();
    const tqItemPtr v = vertex.lock();
    if (!c || !v || !c->GetEngineObject() || !v->GetEngineObject())
        return result;
    if (!FindSelectionTypeOfTwo(centre, vertex).Contains(TwoPoints))
        return result;
    const RefCountPtr centreObject = c->GetEngineObject();
    const RefCountPtr vertexObject = v->GetEngineObject();

    // An n-gon on the same centre and first vertex is returned as it is,
    // hidden or not.
    FindEquivalentNgonVisitor search(centreObject, vertexObject);
    VisitItemsOrdered(search, false);
    result = std::dynamic_pointer_cast<tqNgon>(search.GetFound().lock());
    if (!result.expired())
        return result;

    tqDocUndo step(this, wxGetTranslation("Add N-gon"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    EngineFacade* facade = GetEngine();
    bool added = false;
    RefCountPtr handle;
    const std::vector<tqItemWeakPtr> made = CollectEngineCreatedItemsDuring(
        [&]
        {
            if (!vertices.empty())
            {
                handle = facade->CreateNgonWithState(centreObject, vertexObject, n, value2, value1, flag);
                added = static_cast<bool>(handle);
            }
            else
                handle = facade->CreateNgon(centreObject, vertexObject, n, added);
        });
    if (!handle || !added)
    {
        if (!made.empty())
            guard.Changed();
        return result;
    }
    guard.Changed();

    bool countAdded = false;
    const RefCountPtr count = facade->AddCountConstraint(handle, n, countAdded);
    auto ngon = std::make_shared<tqNgon>(handle, count, this, n, centre, vertex);
    if (itemSet)
    {
        itemSet->InsertBelow(ngon, {c, v});
        int32_t index = 0;
        for (const tqItemWeakPtr& each : vertices)
        {
            const tqItemPtr point = each.lock();
            if (point)
            {
                facade->AddNgonPointEdge(point->GetEngineObject(), handle, index);
                // The first vertex is the radius point the user gave: it
                // stays the user's, as after the n-gon's creation.
                if (point != v)
                    ngon->Points().push_back(point);
            }
            ++index;
        }
        ngon->EnsureAttachmentBehavior(ngon);
        for (const tqItemWeakPtr& each : made)
        {
            const tqItemPtr item = each.lock();
            if (dynamic_cast<tqPoint*>(item.get()) != nullptr)
            {
                ngon->Points().push_back(item);
                ArrangeItem(item, tqDocDrawOrderList::BringToFrontMode, 1);
            }
            else if (dynamic_cast<tqLineSegment*>(item.get()) != nullptr)
                ngon->Sides().push_back(item);
        }
        Modify(true);
        result = ngon;
        step.unchanged = false;
        guard.Succeeded();
    }
    return result;
}
