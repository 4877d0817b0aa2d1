#include "render/context/bzShapeSquares.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/drawing/MeasuringContext.h"
#include "view/drawing/tqDrawViewVisitors.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <set>

namespace
{
// The key's pick rectangle, widened by a highlight as thick as it looks.
wxRect PickRectFor(tqItemImage& image, const tqItemPtr& item, int key, const wxRect& rect)
{
    int width = 0;
    wxRect widened = rect;
    if (image.GetHighlightStyle(item, key, &width, nullptr))
        widened.Inflate(width, width);
    return widened;
}

// How far from the pick rectangle an item's bounds may lie and its shapes
// still be picked: the widest highlight widens the rectangle, and a pixel
// more each side covers shapes that touch the rectangle's edge.
int ReachOfHighlights()
{
    return tqItemImage::WidestHighlight() + 2;
}

// The side of the squares of the canvas that a pick asks an item's outline
// to reach or not.
constexpr int PickSquareSide = 16;

// Whether the item's shapes may meet the pick rectangle widened by the
// reach: the squares their outline reaches, kept with the shapes, answer at
// once for a ring whose bounds hold the pointer far from its line. The
// squares are kept only across the canvas: a rectangle reaching past it is
// left to the shapes' own tests.
bool MayMeetPick(const tqShapeCache& cache, const tqItemPtr& item, const wxRect& pickRect, int reach,
                 const wxWindow* canvas)
{
    if (!canvas)
        return true;
    wxRect window(canvas->GetClientSize());
    if (!window.Contains(pickRect))
        return true;
    window.Inflate(PickSquareSide);
    bzShapeSquares* squares = cache.FindItemSquares(item, PickSquareSide, reach, window);
    return squares == nullptr || squares->MeetsRect(pickRect);
}

// The items of a walk, one per visit, in the walk's order.
class WalkVisits : public tqItemVisitor
{
public:
    void VisitItem(tqItem&, const tqItemWeakPtr& self) override { visits.push_back(self); }

    std::vector<tqItemWeakPtr> visits;
};

// The visits of the pick's nearby items, in the order of a walk of the
// whole figure (top first when asked), handed to the visitor as that walk
// would hand them; false, and nothing visited, when the shapes keep no draw
// order to follow.
bool VisitNearby(const tqShapeCache& cache, tqItemVisitor& visitor, const wxRect& rect, int reach, bool topFirst)
{
    if (!cache.HasDrawOrder())
        return false;
    for (const tqItemWeakPtr& handle : cache.VisitsNear(rect, reach, topFirst))
        if (const tqItemPtr item = handle.lock(); item && !item->HasLostParent())
            item->Accept(visitor, item);
    return true;
}

// Whether the item is among those the shape cache found near the pick.
bool IsNear(const std::vector<const tqItem*>& nearby, const tqItemPtr& item)
{
    return std::binary_search(nearby.begin(), nearby.end(), item.get(), std::less<const tqItem*>());
}

// The visible part of the model in device pixels, what a recording cuts
// lines and curves to.
wxRect VisibleDeviceRect(tqZoom& zoom)
{
    return zoom.ModelRegionToDeviceRect(zoom.GetVisibleRegion());
}
} // namespace

tqDrawView::PickItemTargetVisitor::PickItemTargetVisitor(tqDrawView* view, const wxRect& pickRect, int flags)
    : ImageVisitor(view), flags(flags), pickRect(pickRect),
      lookup(view->GetDoc() ? view->GetDoc()->MakeItemLookup() : nullptr), reach(ReachOfHighlights()),
      nearby(view->m_shapeCache.ItemsNear(pickRect, reach))
{
}

void tqDrawView::PickItemTargetVisitor::VisitImage(const tqItemWeakPtr& handle, tqItemImage* image)
{
    const tqItemPtr item = handle.lock();
    if (!view || !lookup || !item || !image || !IsNear(nearby, item))
        return;
    const bzShapeSet* recorded = view->m_shapeCache.FindItemShapesNear(item, pickRect, reach);
    if (recorded == nullptr || (askSquares && !MayMeetPick(view->m_shapeCache, item, pickRect, reach, view->m_canvas)))
        return;
    if (!item->IsShown(0, view->m_showHidden) && !(flags & 2))
        return;
    std::set<int> keys;
    recorded->GetTargets(keys);
    const bzShapeSet& shapes = *recorded;
    bool takenHere = false;
    for (const int key : keys)
    {
        const wxRect rect = PickRectFor(*image, item, key, pickRect);
        if (!shapes.TargetIntersectsRect(rect, key))
            continue;
        const bool outside = !shapes.TargetIntersectsRect(pickRect, key);
        const int priority = image->GetPickPriority(item.get(), view->GetZoom(), &rect);
        // Touching the pointer's own square beats touching only the widened
        // one; then the lowest priority wins, and between equal ones the
        // larger sub-part key, so a lower item of equal priority still gets
        // the pick through a larger key. Once this item holds the pick, its
        // later sub-parts replace it whenever their priority differs.
        if (outside != bestOutside)
        {
            if (outside)
                continue;
        }
        else if (bestPriority != -1 && priority > bestPriority && !takenHere)
            continue;
        else if (priority == bestPriority && bestSubPart != -1 && key <= bestSubPart)
            continue;
        const wxRect bounds = shapes.GetTargetBounds(key);
        std::shared_ptr<tqItemTarget> target = image->CreateTarget(item, &bounds, key);
        if (!target)
            continue;
        result = std::move(target);
        takenHere = true;
        bestItem = item;
        bestSubPart = key;
        bestPriority = priority;
        bestOutside = outside;
    }
}

tqDrawView::PickClosestItemsTargetVisitor::PickClosestItemsTargetVisitor(tqDrawView* view,
                                                                         const wxRect& pickRect)
    : ImageVisitor(view), pickRect(pickRect),
      lookup(view->GetDoc() ? view->GetDoc()->MakeItemLookup() : nullptr), reach(ReachOfHighlights()),
      nearby(view->m_shapeCache.ItemsNear(pickRect, reach))
{
}

void tqDrawView::PickClosestItemsTargetVisitor::VisitImage(const tqItemWeakPtr& handle, tqItemImage* image)
{
    const tqItemPtr item = handle.lock();
    if (!view || !lookup || !item || !image || !IsNear(nearby, item))
        return;
    const bzShapeSet* recorded = view->m_shapeCache.FindItemShapesNear(item, pickRect, reach);
    if (recorded == nullptr || !item->IsShown(0, view->m_showHidden) ||
        (askSquares && !MayMeetPick(view->m_shapeCache, item, pickRect, reach, view->m_canvas)))
        return;
    std::set<int> keys;
    recorded->GetTargets(keys);
    const bzShapeSet& shapes = *recorded;
    for (const int key : keys)
    {
        if (!shapes.TargetOutlineIntersectsRect(PickRectFor(*image, item, key, pickRect), key))
            continue;
        const int kind = item->GetKind();
        if (bestKind != -1 && kind > bestKind)
            continue;
        const wxRect bounds = shapes.GetTargetBounds(key);
        if (std::shared_ptr<tqItemTarget> target = image->CreateTarget(item, &bounds, key))
        {
            result.push_back(std::move(target));
            bestKind = kind;
        }
    }
}

std::vector<double> tqDrawView::DrawingBasis(bool withVisible)
{
    std::vector<double> basis;
    if (tqZoom* zoom = GetZoom())
    {
        for (const s_point& model : {s_point(0, 0), s_point(1, 0), s_point(0, 1)})
        {
            const s_point device = zoom->ModelToDeviceUnrounded(model);
            basis.push_back(device.x.Value());
            basis.push_back(device.y.Value());
        }
        basis.push_back(zoom->GetSizeScale().Value());
        // Lines and curves are cut to the visible part, taken in whole
        // pixels: a trace's drawing sets it aside and back by way of them.
        if (withVisible)
        {
            const wxRect visible = VisibleDeviceRect(*zoom);
            for (const int side : {visible.x, visible.y, visible.width, visible.height})
                basis.push_back(side);
        }
    }
    basis.push_back(m_showHidden ? 1 : 0);
    basis.push_back(m_renderingForOutput ? 1 : 0);
    basis.push_back(GetCurrentModeKind() == 22 ? 1 : 0);
    return basis;
}

void tqDrawView::ValidateShapes()
{
    // The cache keeps what lies inside a visible part that shrank.
    tqZoom* zoom = GetZoom();
    m_shapeCache.Validate(DrawingBasis(false), zoom ? VisibleDeviceRect(*zoom) : wxRect());
}

void tqDrawView::PrepareShapes()
{
    // The shapes are recorded when a pick or a highlight asks, from the
    // figure as it is then; a paint of the overlay alone draws no figure
    // and comes not here.
    m_shapeCache.MarkStale();
    // A figure with variables may next take a value step, whose start
    // reads the shapes of every item: the idle time records them first,
    // and takes the figure's census for the step's end.
    tqDoc* doc = GetDoc();
    m_idleRecordingNext = 0;
    m_idleRecordingQueue.clear();
    m_idleRecording = doc && !doc->GetVariables().Variables().empty();
}

namespace
{
// Whether the view's figure can be recorded: before the first paint there
// is none to follow yet.
bool CanRecord(tqCanvas* canvas, tqDoc* doc, tqZoom* zoom, bool zoomReady)
{
    return canvas && doc && !doc->IsLoading() && zoom && zoomReady;
}
} // namespace

void tqDrawView::RecordShapes(const tqItemPtr& only)
{
    if (only)
    {
        RecordShapesOf({only});
        return;
    }
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    if (!CanRecord(m_canvas, doc, zoom, zoom && ZoomReady(zoom)))
        return;
    ValidateShapes();
    if (m_shapeCache.IsComplete())
        return;
    MeasuringContext measuring(*m_canvas);
    DrawVisitor recording(this, &measuring.Get(), true, GetCurrentModeKind() == ModeKind::HideShow);
    recording.selectedOnly = m_renderingForOutput;
    doc->VisitItemsOrdered(recording, true);
    m_shapeCache.SetComplete();
    // A pick then walks only the items near the pointer, in the same order.
    WalkVisits walk;
    doc->VisitItems(walk, tqDoc::DrawOrder);
    m_shapeCache.SetDrawOrder(walk.visits);
    TakeFigureCensus(std::move(walk.visits));
}

void tqDrawView::RecordShapesOf(const std::vector<tqItemPtr>& items)
{
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    if (items.empty() || !CanRecord(m_canvas, doc, zoom, zoom && ZoomReady(zoom)))
        return;
    ValidateShapes();
    if (m_shapeCache.IsComplete())
        return;
    // A measuring context costs a graphics context of the window: one
    // serves all the items, and none is made when every item has shapes.
    std::optional<MeasuringContext> measuring;
    std::optional<DrawVisitor> recording;
    for (const tqItemPtr& item : items)
    {
        if (!item || m_shapeCache.FindItemShapes(item) != nullptr)
            continue;
        if (!recording)
        {
            measuring.emplace(*m_canvas);
            recording.emplace(this, &measuring->Get(), true, GetCurrentModeKind() == 22);
            recording->selectedOnly = m_renderingForOutput;
        }
        item->Accept(*recording, item);
    }
}

void tqDrawView::RecordShapesWhileIdle(wxIdleEvent& event)
{
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    // A paint of the whole figure to come drops the shapes at its start.
    if (!m_idleRecording || m_fullRepaintPending || m_figureStepDepth > 0 ||
        !CanRecord(m_canvas, doc, zoom, zoom && ZoomReady(zoom)))
        return;
    ValidateShapes();
    if (m_shapeCache.IsComplete())
    {
        m_idleRecording = false;
        m_idleRecordingQueue.clear();
        return;
    }
    if (m_idleRecordingNext == 0 && m_idleRecordingQueue.empty())
    {
        WalkVisits walk;
        doc->VisitItems(walk, tqDoc::DrawOrder);
        m_idleRecordingQueue = std::move(walk.visits);
    }
    MeasuringContext measuring(*m_canvas);
    DrawVisitor recording(this, &measuring.Get(), true, GetCurrentModeKind() == ModeKind::HideShow);
    recording.selectedOnly = m_renderingForOutput;
    const auto end = std::chrono::steady_clock::now() + IdleRecordingSlice;
    while (m_idleRecordingNext < m_idleRecordingQueue.size() && std::chrono::steady_clock::now() < end)
        for (size_t count = 0; count < 16 && m_idleRecordingNext < m_idleRecordingQueue.size(); ++count)
            if (const tqItemPtr item = m_idleRecordingQueue[m_idleRecordingNext++].lock();
                item && m_shapeCache.FindItemShapes(item) == nullptr)
                item->Accept(recording, item);
    if (m_idleRecordingNext < m_idleRecordingQueue.size())
    {
        event.RequestMore();
        return;
    }
    // The figure's walk as it is now: what came or lost its shapes since
    // the first slice records now, and the walk gives the draw order, as a
    // recording of the whole figure leaves them.
    m_idleRecording = false;
    m_idleRecordingQueue.clear();
    WalkVisits walk;
    doc->VisitItems(walk, tqDoc::DrawOrder);
    for (const tqItemWeakPtr& visit : walk.visits)
        if (const tqItemPtr item = visit.lock(); item && m_shapeCache.FindItemShapes(item) == nullptr)
            item->Accept(recording, item);
    m_shapeCache.SetComplete();
    m_shapeCache.SetDrawOrder(walk.visits);
    TakeFigureCensus(std::move(walk.visits));
    EnsureValueCensus(*doc);
}

const tqShapeCache& tqDrawView::GetShapeCache() const
{
    // The cache is the view's lazily kept answer, not state of its own: a
    // reader gets the shapes of the figure as it is.
    const_cast<tqDrawView*>(this)->RecordShapes(nullptr);
    return m_shapeCache;
}

const bzShapeSet* tqDrawView::GetRecordedShapes(const tqItemPtr& item, std::set<int>& keys) const
{
    const_cast<tqDrawView*>(this)->RecordShapes(item);
    const bzShapeSet* shapes = m_shapeCache.FindItemShapes(item);
    if (shapes != nullptr)
        shapes->GetTargets(keys);
    return shapes;
}

std::shared_ptr<tqItemTarget> tqDrawView::GetTargetAt(const wxPoint& point, int radius, int flags)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return nullptr;
    GetShapeCache();
    PickItemTargetVisitor visitor(this, wxRect(point.x - radius, point.y - radius, 2 * radius, 2 * radius), flags);
    if (!visitor.nearby.empty() && !VisitNearby(m_shapeCache, visitor, visitor.pickRect, visitor.reach, true))
        doc->VisitItems(visitor, tqDoc::ReverseDrawOrder);
    return visitor.result;
}

std::vector<std::shared_ptr<tqItemTarget>> tqDrawView::GetTargetsAt(const wxPoint& point, int size)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return {};
    const wxRect rect(point.x - size / 2, point.y - size / 2, size, size);
    GetShapeCache();
    PickClosestItemsTargetVisitor visitor(this, rect);
    if (!visitor.nearby.empty() && !VisitNearby(m_shapeCache, visitor, visitor.pickRect, visitor.reach, false))
        doc->VisitItemsOrdered(visitor, true);
    return visitor.result;
}

void tqDrawView::SelectItemsInRect(int x, int y, int width, int height, int mode)
{
    tqZoom* zoom = GetZoom();
    const bool hasCentre = zoom != nullptr;
    const s_point centre =
        hasCentre ? zoom->DevicePixelToModel(wxPoint((2 * x + width - 1) / 2, (2 * y + height - 1) / 2)) : s_point(0, 0);
    std::vector<tqShapeCache::ItemTarget> found;
    const wxRect rect(x, y, width, height);
    const tqShapeCache& shapes = GetShapeCache();
    if (mode == 1)
        shapes.GetTargetsInsideRect(found, rect);
    else
        shapes.GetTargetsTouchingRect(found, rect);
    for (const auto& [handle, target] : found)
        if (const tqItemPtr item = handle.lock())
        {
            item->SetSelected(true);
            if (hasCentre)
                item->SetSelectionPoint(centre);
        }
}
