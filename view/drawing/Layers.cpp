#include "document/items/tqItemVisitor.h"
#include "document/properties/CategoryDefaults.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqDrawView.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
class ItemCollector : public tqItemVisitor
{
public:
    void VisitItem(tqItem&, const tqItemWeakPtr& self) override
    {
        if (tqItemPtr alive = self.lock())
            items.push_back(std::move(alive));
    }

    std::vector<tqItemPtr> items;
};

// Items whose look follows values rather than the positions of their
// parents, and items that tie others together so that the solver may move
// any of them when one moves.
bool FollowsValues(const tqItem& item)
{
    switch (item.GetCategory())
    {
    case DC_CALCULATION:
    case DC_EXPRESSION:
    case DC_TEXT:
    case DC_MATH:
    case DC_PLOTS:
    case DC_TABLE:
    case DC_TRACE:
    case DC_CURVE:
    case DC_SYSTEM_VARIABLES:
    case DC_MECHANICS_OUTPUT:
        return true;
    default:
        return item.GetResultCount() > 0;
    }
}

bool TiesOthers(const tqItem& item)
{
    const int category = item.GetCategory();
    return category == DC_CONSTRAIN || category == DC_MECHANICS_INPUT;
}
} // namespace

bool tqDrawView::LowerLayerKey::operator==(const LowerLayerKey& other) const
{
    return generation == other.generation && firstMoving == other.firstMoving && origin[0] == other.origin[0] &&
           origin[1] == other.origin[1] && unit[0] == other.unit[0] && unit[1] == other.unit[1];
}

tqDrawView::SelectionDragStep::SelectionDragStep(tqDrawView* view) : view(view)
{
    if (view)
        view->m_draggingSelection = true;
}

tqDrawView::SelectionDragStep::~SelectionDragStep()
{
    if (view)
        view->m_draggingSelection = false;
}

bool tqDrawView::TakeUpperLayerPaint()
{
    const bool upper = m_upperLayerOnly && !m_wholePaintPending;
    m_upperLayerOnly = false;
    m_wholePaintPending = false;
    // A picture for output or a printout draws the whole; the grid lies in
    // the lower layer, drawn again whenever its key changes.
    return upper && !m_renderingForOutput && !m_printing && !m_outputSize;
}

tqDrawView::LowerLayerKey tqDrawView::GetLowerLayerKey()
{
    LowerLayerKey key;
    key.generation = m_layerGeneration;
    FindFirstMovingItem();
    key.firstMoving = m_firstMoving.lock().get();
    if (tqZoom* zoom = GetZoom())
    {
        const s_point origin = zoom->ModelToDeviceUnrounded(s_point(0, 0));
        const s_point unit = zoom->ModelToDeviceUnrounded(s_point(1, 1));
        key.origin[0] = origin.x.Value();
        key.origin[1] = origin.y.Value();
        key.unit[0] = unit.x.Value();
        key.unit[1] = unit.y.Value();
    }
    return key;
}

void tqDrawView::FindFirstMovingItem()
{
    if (m_firstMovingGeneration == m_layerGeneration)
        return;
    m_firstMovingGeneration = m_layerGeneration;
    m_firstMoving.reset();
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    ItemCollector collected;
    doc->VisitItems(collected, tqDoc::DrawOrder);
    const std::vector<tqItemPtr>& items = collected.items;
    // The document's graph both ways: each item's parents and children.
    std::unordered_map<const tqItem*, std::vector<const tqItem*>> parents;
    std::unordered_map<const tqItem*, std::vector<const tqItem*>> children;
    std::vector<tqItemWeakPtr> found;
    for (const tqItemPtr& item : items)
    {
        found.clear();
        item->GetParents(found, 0);
        for (const tqItemWeakPtr& parent : found)
            if (const tqItemPtr alive = parent.lock())
            {
                parents[item.get()].push_back(alive.get());
                children[alive.get()].push_back(item.get());
            }
    }
    // What a drag may change: the selection and what it carries along (its
    // parents: a dragged segment moves its end points), everything made
    // from those, and everything a relation ties to any of them. Each item
    // is taken once going down and once going up.
    std::unordered_set<const tqItem*> moving;
    std::unordered_set<const tqItem*> raised;
    std::vector<std::pair<const tqItem*, bool>> pending;
    for (const tqItemWeakPtr& selected : doc->GetSelectedItems())
        if (const tqItemPtr alive = selected.lock())
            pending.emplace_back(alive.get(), true);
    for (const tqItemPtr& item : items)
        if (FollowsValues(*item))
            pending.emplace_back(item.get(), false);
    while (!pending.empty())
    {
        const auto [item, up] = pending.back();
        pending.pop_back();
        if (moving.insert(item).second)
            if (const auto below = children.find(item); below != children.end())
                for (const tqItem* child : below->second)
                    pending.emplace_back(child, false);
        if ((up || TiesOthers(*item)) && raised.insert(item).second)
            if (const auto above = parents.find(item); above != parents.end())
                for (const tqItem* parent : above->second)
                    pending.emplace_back(parent, true);
    }
    for (const tqItemPtr& item : items)
        if (moving.count(item.get()) != 0)
        {
            m_firstMoving = item;
            return;
        }
}
