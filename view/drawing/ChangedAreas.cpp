// Repainting the part of the figure that a step changed: the back buffer
// keeps the last frame, and a step that moves or highlights a few items
// repaints the area those items covered and cover now.

#include "document/core/tqDocItemSet.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLine.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTableBox.h"
#include "document/properties/CategoryDefaults.h"
#include "document/properties/tqDisplayProperties.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject.h"
#include "render/context/RectGeometry.h"
#include "render/context/bzDC.h"
#include "render/context/bzShapeSquares.h"
#include "render/images/base/tqItemImage.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/drawing/MeasuringContext.h"
#include "view/drawing/tqDrawViewVisitors.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace
{
// Anti-aliased edges reach a pixel or two past the recorded shapes.
constexpr int EdgeReach = 4;
// The side of the squares of the canvas that a changed item's picture is
// told to reach or not: a ring or a slanted line changes the squares along
// it, not its whole bounding box.
constexpr int PartSide = 16;

class AllItems : public tqItemVisitor
{
public:
    void VisitItem(tqItem&, const tqItemWeakPtr& self) override
    {
        if (tqItemPtr alive = self.lock())
            items.push_back(std::move(alive));
    }

    std::vector<tqItemPtr> items;
};

// The objects whose values the plan computes, directly or not, from the
// objects given, with those objects. A construction reads only objects
// before its own in the plan, through the edges that join them, so the
// walk goes from each object along its edges to the objects after it; the
// edges met are taken too, as their items draw between their ends.
std::unordered_set<const gobject*> ObjectsFollowing(const constraint_engine& engine,
                                                    const std::vector<const gobject*>& start)
{
    std::unordered_map<const gobject*, size_t> position;
    const std::vector<gobject*> plan = engine.plan().targets();
    for (size_t index = 0; index < plan.size(); ++index)
        position.emplace(plan[index], index);
    // An object outside the plan may be read by any: it leads on to all.
    const auto place = [&position](const gobject* object) -> long
    {
        const auto found = position.find(object);
        return found == position.end() ? -1 : static_cast<long>(found->second);
    };
    std::unordered_set<const gobject*> reached;
    std::vector<const gobject*> pending;
    for (const gobject* object : start)
        if (reached.insert(object).second)
            pending.push_back(object);
    while (!pending.empty())
    {
        const gobject* object = pending.back();
        pending.pop_back();
        const long from = place(object);
        for (edge* joining : object->live_edges())
        {
            reached.insert(joining);
            const gobject* other = joining->OtherEnd(object);
            if (other == nullptr || reached.count(other) != 0)
                continue;
            const long to = place(other);
            if (from == -1 || to == -1 || to > from)
            {
                reached.insert(other);
                pending.push_back(other);
            }
        }
    }
    return reached;
}

// The same from the objects the selection moved.
std::unordered_set<const gobject*> ObjectsFollowingMoved(const constraint_engine& engine)
{
    std::vector<const gobject*> moved;
    for (gobject* object : engine.objects().live())
        if (object->is_selected() || object->has_status(gobject::MovesWithSelectionStatus))
            moved.push_back(object);
    return ObjectsFollowing(engine, moved);
}

// The numbers that place a vertex of the graph in the figure: its point,
// line, circle and value, whichever it has (the others are constants).
std::array<double, 9> Placement(const gobject& object)
{
    const s_point point = object.get_point();
    const s_line line = object.get_line();
    const s_circle circle = object.get_circle();
    return {point.x.Value(),         point.y.Value(),       line.normal.x.Value(),
            line.normal.y.Value(),   line.constant.Value(), circle.centre.x.Value(),
            circle.centre.y.Value(), circle.radius.Value(), object.numeric_value().Value()};
}

// The vertices of the graph with where they are now.
std::vector<std::pair<const void*, std::array<double, 9>>> Placements(const constraint_engine& engine)
{
    std::vector<std::pair<const void*, std::array<double, 9>>> placements;
    for (const gobject* object : engine.objects().live())
        if (!object->is_edge())
            placements.emplace_back(object, Placement(*object));
    return placements;
}

// What a value step compares of an object of the graph: a vertex's
// placement, an edge's value, and whether the solve evaluated and defined
// the object (one it did not is drawn otherwise, or not at all).
std::array<double, 11> ValueState(const gobject& object)
{
    std::array<double, 11> state{};
    if (object.is_edge())
        state[9] = static_cast<const edge&>(object).value().Value();
    else
    {
        const std::array<double, 9> placement = Placement(object);
        std::copy(placement.begin(), placement.end(), state.begin());
    }
    state[10] = (object.is_evaluated() ? 1 : 0) + (object.is_defined() ? 2 : 0);
    return state;
}

// The state of every object of the graph, into the kept buffer: a figure's
// many objects would fault in fresh pages at every step.
void TakeValueStates(const constraint_engine& engine,
                     std::vector<std::pair<const void*, std::array<double, 11>>>& states)
{
    const std::vector<gobject*> live = engine.objects().live();
    states.clear();
    states.reserve(live.size());
    for (const gobject* object : live)
        states.emplace_back(object, ValueState(*object));
}

// The objects whose state differs from the one taken, with the ends of
// each changed edge; none when an object came or went since. The objects
// mostly keep their order, so each is first looked for at its old place.
std::optional<std::vector<const gobject*>> ChangedObjects(
    const constraint_engine& engine, const std::vector<std::pair<const void*, std::array<double, 11>>>& before)
{
    const std::vector<gobject*> live = engine.objects().live();
    if (live.size() != before.size())
        return std::nullopt;
    std::unordered_map<const void*, const std::array<double, 11>*> was;
    std::vector<const gobject*> changed;
    for (size_t index = 0; index < live.size(); ++index)
    {
        const gobject* object = live[index];
        const std::array<double, 11>* state = nullptr;
        if (before[index].first == object)
            state = &before[index].second;
        else
        {
            if (was.empty())
                for (const auto& [known, kept] : before)
                    was.emplace(known, &kept);
            const auto found = was.find(object);
            if (found == was.end())
                return std::nullopt;
            state = found->second;
        }
        if (ValueState(*object) == *state)
            continue;
        changed.push_back(object);
        if (object->is_edge())
            for (const gobject* end : {static_cast<const edge*>(object)->first(),
                                       static_cast<const edge*>(object)->second()})
                if (end != nullptr)
                    changed.push_back(end);
    }
    return changed;
}

// Whether a vertex outside the followed objects moved, or came or went,
// since the placements were taken: a solve that fell back on moving other
// parts of the figure.
bool MovedOutside(const constraint_engine& engine, const std::unordered_set<const gobject*>& followed,
                  const std::vector<std::pair<const void*, std::array<double, 9>>>& before)
{
    std::unordered_map<const void*, const std::array<double, 9>*> placed;
    placed.reserve(before.size());
    for (const auto& [object, placement] : before)
        placed.emplace(object, &placement);
    size_t vertices = 0;
    for (const gobject* object : engine.objects().live())
    {
        if (object->is_edge())
            continue;
        ++vertices;
        const auto found = placed.find(object);
        if (found == placed.end())
            return true;
        if (followed.count(object) == 0 && Placement(*object) != *found->second)
            return true;
    }
    return vertices != before.size();
}

// The items drawn from their own engine object, whose pictures the walk
// can follow; attached items follow their parents instead.
bool IsDrawnFromObject(const tqItem& item)
{
    return dynamic_cast<const tqPoint*>(&item) || dynamic_cast<const tqLine*>(&item) ||
           dynamic_cast<const tqCircle*>(&item) || dynamic_cast<const tqConic*>(&item);
}

bool HasChangedParent(const tqAttachedItem& attached, const std::unordered_set<const tqItem*>& changed)
{
    for (int index = 0; index < attached.GetParentCount(); ++index)
        if (const tqItemPtr parent = attached.GetParent(index).lock(); parent && changed.count(parent.get()) != 0)
            return true;
    return false;
}

// How far a highlight of the item reaches past its shapes: the wider of
// the selection's and its own category's highlight pens, whichever shows.
int HighlightReach(const tqItem& item)
{
    // An empty record holds nothing of its own: it answers from the
    // category defaults as they are when asked, so one serves every call.
    static const tqDisplayProperties defaults;
    int widest = defaults.GetLineWidth(DC_SELECTION);
    if (const int category = item.GetHighlightCategory(); category != -1)
        widest = std::max(widest, defaults.GetLineWidth(category));
    return widest + EdgeReach;
}

// How far the pixels a paint gives the item now reach past its shapes:
// an item that shows no highlight reaches only as far as its edges.
int PaintedReach(const tqItem& item)
{
    if (item.GetHighlightCategory() == -1 && !item.IsSelected())
        return EdgeReach;
    return HighlightReach(item);
}

// The squares of the canvas that an item's picture, widened by its reach,
// comes into, kept with its shapes. Squares past the canvas are never seen,
// and a ring far larger than the canvas would mark its whole length there.
bzShapeSquares* SquaresReached(const tqShapeCache& cache, const tqItemPtr& item, int reach, const tqCanvas* canvas)
{
    wxRect window(canvas ? canvas->GetClientSize() : wxSize());
    window.Inflate(PartSide);
    return cache.FindItemSquares(item, PartSide, reach, window);
}
// The visits of a changed area's paint from the draw order's place on, as
// the walk of the whole figure hands them, of only the items whose bounds
// come within the widest highlight's reach of the area's box: the others'
// pictures reach not into the area. False, and nothing visited, while the
// shapes answer for only some of the figure or keep no draw order.
bool VisitItemsNearArea(const tqShapeCache& cache, tqItemVisitor& visitor, const wxRect& box, size_t from)
{
    if (!cache.IsComplete() || !cache.HasDrawOrder())
        return false;
    const int reach = tqItemImage::WidestHighlight() + EdgeReach;
    for (const tqItemWeakPtr& handle : cache.VisitsNear(box, reach, false, from))
        if (const tqItemPtr item = handle.lock(); item && !item->HasLostParent())
            item->Accept(visitor, item);
    return true;
}
} // namespace

void tqDrawView::BeginFigureStep()
{
    BeginStep(true);
}

void tqDrawView::BeginHighlightStep()
{
    // A hover of a drawing tool takes and lets go of highlights at many
    // pointer moves; the placements are a walk of every engine object.
    BeginStep(false);
}

void tqDrawView::BeginStep(bool keepPlacements)
{
    if (m_figureStepDepth++ > 0)
        return;
    m_figureStepUpdated = false;
    m_placementsBefore.clear();
    // Without placements, a drag step's end finds every object moved and
    // repaints the whole canvas, unless the engine moves free points alone
    // and tells what it placed.
    if (tqDoc* doc = GetDoc(); keepPlacements && doc && doc->ExistingEngine() &&
                               !doc->ExistingEngine()->TranslatesFreePoints())
        m_placementsBefore = Placements(doc->ExistingEngine()->Engine());
    // The areas the items cover before the step are read from the shapes
    // of every item, recorded now when a paint of the whole canvas dropped
    // them.
    if (!m_fullRepaintPending && m_canvas)
        GetShapeCache();
}

void tqDrawView::EndDragStep()
{
    if (m_figureStepDepth == 1 && m_figureStepUpdated && !m_fullRepaintPending)
        FinishFigureStep(ItemsFollowingDrag(), true);
    else
        FinishFigureStep(std::nullopt, true);
}

void tqDrawView::EndHighlightStep(const std::vector<tqItemPtr>& items)
{
    FinishFigureStep(items, false);
}

namespace
{
// Whether the figure is drawn its own way while a mode of the kind is
// current: the hide/show tool fades the hidden items in, and the tool that
// resolves a conflict marks the constraints in it.
bool DrawsFigureItsOwnWay(int kind)
{
    return kind == ModeKind::HideShow || kind == ModeKind::ResolveConstraintConflict;
}
} // namespace

void tqDrawView::RecordShapesAnew(const std::vector<tqItemPtr>& items)
{
    for (const tqItemPtr& item : items)
        m_shapeCache.RemoveItem(item);
    if (items.empty())
        return;
    MeasuringContext measuring(*m_canvas);
    DrawVisitor recording(this, &measuring.Get(), true, GetCurrentModeKind() == ModeKind::HideShow);
    recording.selectedOnly = m_renderingForOutput;
    for (const tqItemPtr& item : items)
        item->Accept(recording, item);
}

void tqDrawView::BeginMarkStep()
{
    const bool outermost = m_figureStepDepth == 0;
    BeginStep(false);
    if (!outermost)
        return;
    m_markStepWhole = false;
    m_markStepKind = GetCurrentModeKind();
    tqDoc* doc = GetDoc();
    m_markStepItems = doc && doc->GetItemSet() ? doc->GetItemSet()->Size() : 0;
    // A highlight taken away may have reached further than the item's
    // area reaches once it is gone: the areas are taken now.
    m_marksBefore.clear();
    for (tqItemPtr& item : MarkedItems())
    {
        MarkedItem marked{item, item->IsSelected(), item->GetHighlightCategory(), {}};
        if (!m_fullRepaintPending && m_canvas)
            AddItemParts(item, marked.parts);
        m_marksBefore.push_back(std::move(marked));
    }
}

void tqDrawView::EndMarkStep()
{
    if (m_figureStepDepth == 0 || --m_figureStepDepth > 0)
        return;
    const std::vector<MarkedItem> before = std::move(m_marksBefore);
    m_marksBefore.clear();
    const bool updated = std::exchange(m_figureStepUpdated, false);
    tqDoc* doc = GetDoc();
    const int kind = GetCurrentModeKind();
    const bool drawnAlike =
        kind == m_markStepKind || (!DrawsFigureItsOwnWay(kind) && !DrawsFigureItsOwnWay(m_markStepKind));
    const size_t items = doc && doc->GetItemSet() ? doc->GetItemSet()->Size() : 0;
    if (m_markStepWhole || !drawnAlike || items != m_markStepItems || !m_canvas)
    {
        OnUpdate(nullptr, nullptr);
        return;
    }
    if (!updated || m_fullRepaintPending)
        return;
    ValidateShapes();
    if (!m_shapeCache.IsComplete())
    {
        OnUpdate(nullptr, nullptr);
        return;
    }
    DropPanPicture();
    // The items whose marks changed, and the parts they covered.
    std::unordered_map<const tqItem*, const MarkedItem*> was;
    for (const MarkedItem& marked : before)
        was.emplace(marked.item.get(), &marked);
    std::vector<tqItemPtr> changed;
    std::vector<wxRect> parts;
    std::unordered_set<const tqItem*> markedNow;
    for (tqItemPtr& item : MarkedItems())
    {
        markedNow.insert(item.get());
        const auto found = was.find(item.get());
        if (found != was.end())
        {
            if (found->second->selected == item->IsSelected() &&
                found->second->category == item->GetHighlightCategory())
                continue;
            parts.insert(parts.end(), found->second->parts.begin(), found->second->parts.end());
        }
        changed.push_back(std::move(item));
    }
    for (const MarkedItem& marked : before)
        if (markedNow.count(marked.item.get()) == 0)
        {
            parts.insert(parts.end(), marked.parts.begin(), marked.parts.end());
            changed.push_back(marked.item);
        }
    if (changed.empty())
    {
        // The mode changed, and with it perhaps the overlay, alone.
        m_overlayRect = m_canvas->GetLastOverlayPlace();
        RefreshOverlay(false);
        return;
    }
    // The changed items record their shapes as they are drawn now.
    RecordShapesAnew(changed);
    for (const tqItemPtr& item : changed)
        AddItemParts(item, parts);
    // The mode's overlay may have changed with the mode: its old place and
    // its new one are drawn anew.
    parts.push_back(m_canvas->GetLastOverlayPlace());
    parts.push_back(MeasureOverlay());
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const wxRect& part) { return part.IsEmpty(); }),
                parts.end());
    RequestAreaRepaint(parts, FirstDrawPlace(changed));
}

void tqDrawView::BeginValueStep()
{
    const bool outermost = m_figureStepDepth == 0;
    BeginStep(false);
    if (!outermost)
        return;
    m_valueStepStart.taken = false;
    tqDoc* doc = GetDoc();
    EngineFacade* facade = doc ? doc->ExistingEngine() : nullptr;
    if (!facade || !doc->GetItemSet())
        return;
    TakeValueStates(facade->Engine(), m_valueStepStart.states);
    m_valueStepStart.items = doc->GetItemSet()->Size();
    m_valueStepStart.kind = GetCurrentModeKind();
    m_valueStepStart.taken = true;
}

void tqDrawView::EndValueStep()
{
    // As a drag step ends: the changed items are worked out only when the
    // step's end repaints parts of the canvas.
    std::optional<std::vector<tqItemPtr>> items;
    std::vector<wxRect> overlay;
    ValueStepStart& start = m_valueStepStart;
    if (m_figureStepDepth == 1 && m_figureStepUpdated && !m_fullRepaintPending && m_canvas)
    {
        std::vector<tqItemPtr> also;
        if (start.commit)
        {
            // What the edit showed or marked goes as well: the edited item
            // may show its new value as no engine object does, and the
            // mode's end may take a highlight away.
            also = MarkedItems();
            for (const tqItemWeakPtr& marked : start.marks)
                if (tqItemPtr item = marked.lock())
                    also.push_back(std::move(item));
            if (start.edited)
                also.push_back(start.edited);
            overlay = {m_canvas->GetLastOverlayPlace(), MeasureOverlay()};
        }
        items = ItemsChangedByValues(also);
    }
    if (m_figureStepDepth == 1)
    {
        start.taken = start.commit = false;
        start.marks.clear();
        start.edited.reset();
    }
    FinishFigureStep(items, true, std::move(overlay));
}

bool tqDrawView::BeginCommitStep()
{
    // The edit returns to the mode below it, in which the step's end is
    // drawn.
    if (m_figureStepDepth > 0 || m_fullRepaintPending || !m_canvas || m_modes.size() < 2)
        return false;
    ValidateShapes();
    if (!m_shapeCache.IsComplete())
        return false;
    BeginValueStep();
    if (!m_valueStepStart.taken)
    {
        // Nothing was updated yet: the step ends without a repaint.
        EndValueStep();
        return false;
    }
    m_valueStepStart.kind = (*std::next(m_modes.begin()))->GetKind();
    m_valueStepStart.commit = true;
    for (const tqItemPtr& item : MarkedItems())
        m_valueStepStart.marks.push_back(item);
    return true;
}

void tqDrawView::EndCommitStep(const tqItemPtr& edited)
{
    if (m_figureStepDepth == 1)
        m_valueStepStart.edited = edited;
    EndValueStep();
}

bool tqDrawView::EnsureValueCensus(tqDoc& doc)
{
    // The census holds while the draw order it was taken with holds and no
    // item came or went.
    if (!m_shapeCache.HasDrawOrder() || !doc.GetItemSet())
        return false;
    if (m_valueCensus.order == m_shapeCache.DrawOrderVersion() && m_valueCensus.items == doc.GetItemSet()->Size())
        return true;
    m_valueCensus = ValueCensus();
    m_valueCensus.order = m_shapeCache.DrawOrderVersion();
    m_valueCensus.items = doc.GetItemSet()->Size();
    AllItems all;
    doc.VisitItems(all, tqDoc::DrawOrder);
    for (const tqItemPtr& item : all.items)
    {
        // A trace gathers the places its items took as the variables went;
        // a plot or table box takes its results' new values as it is drawn,
        // which a box away from the repainted area, or off the canvas,
        // would not be.
        if (dynamic_cast<const tqEnvelope*>(item.get()) || dynamic_cast<const tqPlotBox*>(item.get()) ||
            dynamic_cast<const tqTableBox*>(item.get()))
            m_valueCensus.whole = true;
        // A label shows its parent's name where its parent is.
        if (const auto* label = dynamic_cast<const tqLabel*>(item.get()))
        {
            for (int index = 0; index < label->GetParentCount(); ++index)
                if (const tqItemPtr parent = label->GetParent(index).lock())
                    m_valueCensus.labels[parent.get()].push_back(item);
            continue;
        }
        // Any other item drawn from more than its own object's placement
        // may show a value; a conic's placement does not tell its shape.
        const gobject* object = gobject_ptr_object(item->GetEngineObject());
        if (!IsDrawnFromObject(*item) || dynamic_cast<const tqConic*>(item.get()) || object == nullptr)
            m_valueCensus.always.push_back(item);
        else
            m_valueCensus.drawing[object].push_back(item);
    }
    return true;
}

std::optional<std::vector<tqItemPtr>> tqDrawView::ItemsChangedByValues(const std::vector<tqItemPtr>& also)
{
    tqDoc* doc = GetDoc();
    EngineFacade* facade = doc ? doc->ExistingEngine() : nullptr;
    const int kind = GetCurrentModeKind();
    // Another branch of the solution, a figure that grew or shrank, or a
    // mode that draws it otherwise now may have changed anything.
    if (!m_valueStepStart.taken || !facade || facade->PlanChanged() || kind != m_valueStepStart.kind ||
        DrawsFigureItsOwnWay(kind) || !doc->GetItemSet() || doc->GetItemSet()->Size() != m_valueStepStart.items ||
        !EnsureValueCensus(*doc) || m_valueCensus.whole)
        return std::nullopt;
    const std::optional<std::vector<const gobject*>> changed =
        ChangedObjects(facade->Engine(), m_valueStepStart.states);
    if (!changed)
        return std::nullopt;
    // What the plan computes from the changed objects, and the objects
    // next to them: an item drawn between its ends reads them.
    std::unordered_set<const gobject*> objects = ObjectsFollowing(facade->Engine(), *changed);
    for (const gobject* object : *changed)
        for (edge* joining : object->live_edges())
        {
            objects.insert(joining);
            if (const gobject* other = joining->OtherEnd(object))
                objects.insert(other);
        }
    std::unordered_set<const tqItem*> taken;
    std::vector<tqItemPtr> items;
    bool lost = false;
    const auto take = [&taken, &items, &lost](const tqItemWeakPtr& handle)
    {
        const tqItemPtr item = handle.lock();
        if (!item)
            lost = true;
        else if (taken.insert(item.get()).second)
            items.push_back(item);
    };
    for (const tqItemWeakPtr& item : m_valueCensus.always)
        take(item);
    for (const tqItemPtr& item : also)
        take(item);
    for (const gobject* object : objects)
        if (const auto drawn = m_valueCensus.drawing.find(object); drawn != m_valueCensus.drawing.end())
            for (const tqItemWeakPtr& item : drawn->second)
                take(item);
    // Labels follow their parents, which may be labels in turn.
    for (size_t next = 0; next < items.size(); ++next)
        if (const auto labels = m_valueCensus.labels.find(items[next].get()); labels != m_valueCensus.labels.end())
            for (const tqItemWeakPtr& label : labels->second)
                take(label);
    if (lost)
        return std::nullopt;
    // In draw order, as the walk of the figure lists them.
    std::vector<std::pair<size_t, tqItemPtr>> placed;
    for (tqItemPtr& item : items)
    {
        const std::optional<size_t> place = m_shapeCache.FirstPlaceOf({item});
        if (!place)
            return std::nullopt;
        placed.emplace_back(*place, std::move(item));
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    items.clear();
    for (auto& [place, item] : placed)
        items.push_back(std::move(item));
    return items;
}

void tqDrawView::FinishFigureStep(const std::optional<std::vector<tqItemPtr>>& items, bool moved,
                                  std::vector<wxRect> parts)
{
    if (m_figureStepDepth == 0 || --m_figureStepDepth > 0 || !m_figureStepUpdated)
        return;
    m_figureStepUpdated = false;
    if (!items || m_fullRepaintPending || !m_canvas)
    {
        OnUpdate(nullptr, nullptr);
        return;
    }
    if (!moved)
    {
        RepaintItemAreas(*items);
        return;
    }
    // The shapes answer for the figure before the step only when none was
    // dropped since they were all recorded.
    ValidateShapes();
    if (!m_shapeCache.IsComplete())
    {
        OnUpdate(nullptr, nullptr);
        return;
    }
    for (const tqItemPtr& item : *items)
        AddItemParts(item, parts);
    // The moved items record their shapes anew, so the cache stays whole.
    RecordShapesAnew(*items);
    for (const tqItemPtr& item : *items)
        AddItemParts(item, parts);
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const wxRect& part) { return part.IsEmpty(); }),
                parts.end());
    RequestAreaRepaint(parts, FirstDrawPlace(*items));
}

std::optional<std::vector<tqItemPtr>> tqDrawView::ItemsFollowingDrag()
{
    tqDoc* doc = GetDoc();
    EngineFacade* facade = doc ? doc->ExistingEngine() : nullptr;
    // A step that took the figure to another branch of its solution may
    // have moved anything.
    if (!facade || facade->PlanChanged())
        return std::nullopt;
    if (const std::vector<RefCountPtr>* placed = facade->PlacedByFreeTranslation())
        return ItemsFollowingFreePoints(*doc, *placed);
    const std::unordered_set<const gobject*> objects = ObjectsFollowingMoved(facade->Engine());
    // The walk trusts the plan's order; a solve that moved anything else
    // as well is repainted whole.
    if (MovedOutside(facade->Engine(), objects, m_placementsBefore))
        return std::nullopt;
    AllItems all;
    doc->VisitItems(all, tqDoc::DrawOrder);
    std::unordered_set<const tqItem*> changed;
    std::vector<const tqAttachedItem*> attachedItems;
    for (const tqItemPtr& item : all.items)
    {
        const auto* attached = dynamic_cast<const tqAttachedItem*>(item.get());
        if (attached)
            attachedItems.push_back(attached);
        else if (!IsDrawnFromObject(*item))
            return std::nullopt;
        if (item->IsSelected() || objects.count(gobject_ptr_object(item->GetEngineObject())) != 0)
            changed.insert(item.get());
    }
    // Attached items follow their parents, which may be attached in turn.
    for (bool grew = true; grew;)
    {
        grew = false;
        for (const tqAttachedItem* attached : attachedItems)
            if (changed.count(attached) == 0 && HasChangedParent(*attached, changed))
                grew = changed.insert(attached).second;
    }
    std::vector<tqItemPtr> items;
    for (const tqItemPtr& item : all.items)
        if (changed.count(item.get()) != 0)
            items.push_back(item);
    return items;
}

void tqDrawView::TakeFigureCensus(std::vector<tqItemWeakPtr> visits)
{
    // Every paint of the whole canvas walks the figure, and few are
    // followed by a drag of free points: the census waits for one.
    m_census = FigureCensus();
    m_censusVisits.clear();
    m_censusVisitsOrder = 0;
    tqDoc* doc = GetDoc();
    if (!doc || !doc->GetItemSet() || !m_shapeCache.HasDrawOrder())
        return;
    m_censusVisits = std::move(visits);
    m_censusVisitsOrder = m_shapeCache.DrawOrderVersion();
    m_censusVisitsItems = doc->GetItemSet()->Size();
}

bool tqDrawView::EnsureFigureCensus(tqDoc& doc)
{
    if (!m_shapeCache.HasDrawOrder() || m_censusVisitsOrder != m_shapeCache.DrawOrderVersion())
        return false;
    if (m_census.order == m_censusVisitsOrder)
        return true;
    m_census.order = m_censusVisitsOrder;
    m_census.items = m_censusVisitsItems;
    m_census.followable = true;
    std::unordered_set<const tqItem*> seen;
    for (const tqItemWeakPtr& visit : m_censusVisits)
    {
        const tqItemPtr item = visit.lock();
        if (!item || !seen.insert(item.get()).second)
            continue;
        if (const auto* attached = dynamic_cast<const tqAttachedItem*>(item.get()))
        {
            for (int index = 0; index < attached->GetParentCount(); ++index)
                if (const tqItemPtr parent = attached->GetParent(index).lock())
                    m_census.attached[parent.get()].push_back(item);
        }
        else if (!IsDrawnFromObject(*item) ||
                 doc.FindItemForGObject(item->GetEngineObject(), false).lock() != item)
            m_census.followable = false;
    }
    return true;
}

std::optional<std::vector<tqItemPtr>> tqDrawView::ItemsFollowingFreePoints(tqDoc& doc,
                                                                           const std::vector<RefCountPtr>& placed)
{
    // The census holds for the figure while the draw order it was taken
    // with holds and no item came or went.
    if (!EnsureFigureCensus(doc) || !m_census.followable || !doc.GetItemSet() ||
        doc.GetItemSet()->Size() != m_census.items)
        return std::nullopt;
    std::unordered_set<const tqItem*> changed;
    std::vector<tqItemPtr> items;
    const auto take = [&changed, &items](const tqItemPtr& item)
    {
        if (item && !item->HasLostParent() && changed.insert(item.get()).second)
            items.push_back(item);
    };
    for (const RefCountPtr& object : placed)
        take(doc.FindItemForGObject(object, false).lock());
    for (const tqItemWeakPtr& selected : doc.GetSelectedItems())
        take(selected.lock());
    // Attached items follow their parents, which may be attached in turn.
    for (size_t next = 0; next < items.size(); ++next)
        if (const auto children = m_census.attached.find(items[next].get()); children != m_census.attached.end())
            for (const tqItemWeakPtr& child : children->second)
                take(child.lock());
    // In draw order, as the walk of the figure lists them.
    std::vector<std::pair<size_t, tqItemPtr>> placedItems;
    for (const tqItemPtr& item : items)
    {
        const std::optional<size_t> place = m_shapeCache.FirstPlaceOf({item});
        if (!place)
            return std::nullopt;
        placedItems.emplace_back(*place, item);
    }
    std::sort(placedItems.begin(), placedItems.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    items.clear();
    for (auto& [place, item] : placedItems)
        items.push_back(std::move(item));
    return items;
}

void tqDrawView::AddItemParts(const tqItemPtr& item, std::vector<wxRect>& parts) const
{
    const bzShapeSet* shapes = m_shapeCache.FindItemShapes(item);
    if (shapes == nullptr)
        return;
    // A line along a pixel row may have bounds without height.
    wxRect bounds = shapes->GetBounds();
    if (bounds.width <= 0 && bounds.height <= 0)
        return;
    const int reach = HighlightReach(*item);
    bounds.Inflate(reach);
    // The squares the picture reaches, as runs along each row of squares,
    // each cut to the picture's bounds.
    for (wxRect run : SquaresReached(m_shapeCache, item, reach, m_canvas)->Runs())
    {
        run.Intersect(bounds);
        if (!run.IsEmpty())
            parts.push_back(run);
    }
}

bool tqDrawView::MayReachInto(const tqItemPtr& item, const std::vector<wxRect>& area, const wxRect& box) const
{
    // An item without recorded shapes is drawn: the clipping keeps it in;
    // one whose recording drew nothing draws nothing now.
    const bzShapeSet* shapes = m_shapeCache.FindItemShapes(item);
    if (shapes == nullptr)
        return true;
    wxRect bounds = shapes->GetBounds();
    if (bounds.width <= 0 && bounds.height <= 0)
        return !shapes->DrewNothing();
    // Most of the figure lies away from a hover's or a drag step's area:
    // its bounds miss the area's box however far a highlight would reach,
    // which is known before the item is asked whether it shows one.
    wxRect reached = bounds;
    reached.Inflate(HighlightReach(*item));
    if (!RectsOverlap(reached, box))
        return false;
    // The parts are asked about what the paint draws of the item now: a
    // part that only a highlight the item does not show would reach keeps
    // its pixels without it.
    const int reach = PaintedReach(*item);
    bounds.Inflate(reach);
    if (!RectsOverlap(bounds, box))
        return false;
    // A large circle's bounds meet many parts its ring does not. The
    // squares its outline reaches, kept from step to step, pass over the
    // parts away from it, and the shapes' own test decides those next to
    // it.
    bzShapeSquares* squares = nullptr;
    for (const wxRect& part : area)
    {
        if (!RectsOverlap(bounds, part))
            continue;
        if (!squares)
            squares = SquaresReached(m_shapeCache, item, reach, m_canvas);
        if (!squares->MeetsRect(part))
            continue;
        wxRect probe = part;
        probe.Inflate(reach);
        if (shapes->IntersectsRect(probe))
            return true;
    }
    return false;
}

void tqDrawView::RepaintItemAreas(const std::vector<tqItemPtr>& items)
{
    // The items changed: a pan's picture no longer shows them.
    DropPanPicture();
    if (m_fullRepaintPending || !m_canvas)
        return;
    std::vector<tqItemPtr> alive;
    for (const tqItemPtr& item : items)
        if (item)
            alive.push_back(item);
    RecordShapesOf(alive);
    // An item that draws nothing recorded no shapes and leaves no area.
    std::vector<wxRect> parts;
    for (const tqItemPtr& item : alive)
        AddItemParts(item, parts);
    RequestAreaRepaint(parts, FirstDrawPlace(alive));
}

size_t tqDrawView::FirstDrawPlace(const std::vector<tqItemPtr>& items)
{
    tqDoc* doc = GetDoc();
    if (!doc || items.empty())
        return NoDrawPlace;
    // The shapes know the places of the items they hold.
    if (m_shapeCache.IsComplete())
        if (const std::optional<size_t> first = m_shapeCache.FirstPlaceOf(items))
            return *first;
    std::unordered_set<const tqItem*> wanted;
    for (const tqItemPtr& item : items)
        wanted.insert(item.get());
    AllItems all;
    doc->VisitItems(all, tqDoc::DrawOrder);
    for (size_t place = 0; place < all.items.size(); ++place)
        if (wanted.count(all.items[place].get()) != 0)
            return place;
    // Items no longer in the figure drew over anything that was above them.
    return 0;
}

void tqDrawView::RequestAreaRepaint(const std::vector<wxRect>& parts, size_t from)
{
    DropPanPicture();
    if (parts.empty() || !m_canvas || m_fullRepaintPending)
        return;
    wxRect area;
    for (const wxRect& part : parts)
        area.Union(part);
    m_changedParts.insert(m_changedParts.end(), parts.begin(), parts.end());
    m_changedFrom = std::min(m_changedFrom, from);
    m_canvas->RefreshRect(area, false);
}

bool tqDrawView::TakeChangedArea(std::vector<wxRect>& parts, size_t& from)
{
    const bool valid = !m_fullRepaintPending;
    parts.clear();
    if (valid)
        parts.swap(m_changedParts);
    from = valid ? m_changedFrom : 0;
    m_changedParts.clear();
    m_changedFrom = NoDrawPlace;
    m_fullRepaintPending = false;
    return valid;
}

bool tqDrawView::DrawFigureArea(bzDC& dc, const std::vector<wxRect>& area, size_t from)
{
    return DrawFigurePart(dc, &area, from, NoDrawPlace);
}

bool tqDrawView::DrawFigureBelow(bzDC& dc, size_t count)
{
    return DrawFigurePart(dc, nullptr, 0, count);
}

bool tqDrawView::DrawFigurePart(bzDC& dc, const std::vector<wxRect>* area, size_t from, size_t to)
{
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    if (!doc || doc->IsLoading() || !m_canvas || !zoom || !ZoomReady(zoom))
        return false;
    // Shapes recorded on another basis than the figure's now answer for
    // nothing: dropped, they leave every item to be drawn.
    ValidateShapes();
    // The grid and the page lie under the first item.
    if (from == 0)
    {
        const tqDisplayProperties defaults;
        if (dc.drawEnabled)
            DrawGrid(dc.GetDC(), defaults, false);
        DrawPageBoundaries(dc, defaults);
    }
    SyncAxesFlag();
    DrawVisitor painting(this, &dc, false, GetCurrentModeKind() == 22);
    painting.selectedOnly = m_renderingForOutput;
    painting.area = area;
    if (area)
        for (const wxRect& part : *area)
            painting.areaBox.Union(part);
    // Only the area's pixels are kept: the shapes may leave the rest of the
    // context undrawn.
    const std::vector<wxRect>* wanted = std::exchange(dc.wantedParts, area);
    if (area && to == NoDrawPlace && VisitItemsNearArea(m_shapeCache, painting, painting.areaBox, from))
    {
        dc.wantedParts = wanted;
        return true;
    }
    if (from == 0 && to == NoDrawPlace)
        doc->VisitItemsOrdered(painting, true);
    else
    {
        AllItems all;
        doc->VisitItems(all, tqDoc::DrawOrder);
        for (size_t place = from; place < std::min(to, all.items.size()); ++place)
            all.items[place]->Accept(painting, all.items[place]);
    }
    dc.wantedParts = wanted;
    return true;
}
