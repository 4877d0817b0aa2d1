// Dragging, moving and scaling the selection, and the end of a drag, where
// angle items may take the angle the drag swung them to.

#include "document/core/tqDoc.h"
#include "document/core/tqDocEngineHandlers.h"
#include "document/core/tqDocQuantityVisitors.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPoint.h"
#include "document/operations/tqDocDragVisitors.h"
#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocUndo.h"
#include "document/undo/tqDocXmlCommand.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "numeric/s_line.h"
#include "numeric/transform.h"

#include <cstdint>
#include <utility>
#include <vector>
#include <wx/intl.h>

namespace
{
// The selected items that are still alive.
std::vector<tqItemPtr> LiveSelection(tqDoc& document)
{
    std::vector<tqItemPtr> items;
    for (const tqItemWeakPtr& entry : document.GetSelectedItems())
        if (tqItemPtr item = entry.lock())
            items.push_back(std::move(item));
    return items;
}

// What the document holds, as its undo snapshots hold it (compressed, so
// equal bytes are equal contents); empty when no storage writes it.
std::vector<uint8_t> Contents(tqDoc& document)
{
    tqDocStorage* storage = tqDocStorage::Installed();
    tqDocXmlCommand snapshot(&document, wxString());
    if (storage == nullptr || !storage->WriteSnapshot(document, snapshot) || snapshot.CompressedData() == nullptr)
        return {};
    const uint8_t* bytes = snapshot.CompressedData();
    return std::vector<uint8_t>(bytes, bytes + snapshot.CompressedSize());
}

// Watches one drag operation: the document counts as modified afterwards
// only when the operation changed what it holds. A drag that the figure's
// constraints hold still moves nothing, yet the solve after it marks the
// document modified; the flag then goes back to what it was. Only a clean
// document is compared, so the contents are written out for the first
// movements of a drag at most, not for every one.
//
// A drag of points alone, which the engine moves as free points, changes
// what the document holds exactly when one of them changed its place: their
// places are compared instead of the contents.
class ChangeWatch
{
public:
    ChangeWatch(tqDoc& document, const std::vector<tqItemPtr>& points)
        : document(document), modifiedBefore(document.IsModified()), points(points), placesBefore(Places()),
          before(modifiedBefore || !points.empty() ? std::vector<uint8_t>() : Contents(document))
    {
    }
    explicit ChangeWatch(tqDoc& document) : ChangeWatch(document, {}) {}

    // Sets the flag when the document was modified already, or when the
    // contents changed (or cannot be compared); else clears it.
    void Settle()
    {
        if (modifiedBefore)
        {
            document.Modify(true);
            return;
        }
        if (!points.empty())
        {
            document.Modify(Places() != placesBefore);
            return;
        }
        const std::vector<uint8_t> after = Contents(document);
        document.Modify(before.empty() || after.empty() || after != before);
    }

private:
    std::vector<std::pair<double, double>> Places() const
    {
        std::vector<std::pair<double, double>> places;
        for (const tqItemPtr& point : points)
        {
            s_point place(0, 0);
            point->GetPosition(place);
            places.emplace_back(place.x.Value(), place.y.Value());
        }
        return places;
    }

    tqDoc& document;
    const bool modifiedBefore;
    const std::vector<tqItemPtr> points;
    const std::vector<std::pair<double, double>> placesBefore;
    const std::vector<uint8_t> before;
};

// The selected items when they are all points that the engine's
// translation moves as free points; empty otherwise.
std::vector<tqItemPtr> FreePointsDragged(const std::vector<tqItemPtr>& items, EngineFacade& engine)
{
    if (items.empty() || !engine.TranslatesFreePoints())
        return {};
    for (const tqItemPtr& item : items)
        if (!dynamic_cast<const tqPoint*>(item.get()))
            return {};
    return items;
}
} // namespace

void tqDoc::OnDragEndVisitor::Visit(tqAngleAnnotation& item, const tqItemWeakPtr& self)
{
    TakePendingQuadrant(item, self);
}

void tqDoc::OnDragEndVisitor::Visit(tqAngleMeasure& item, const tqItemWeakPtr& self)
{
    bzAngleQuadrant pending;
    if (item.GetPendingQuadrant(pending))
        TakePendingQuadrant(item, self);
    else if (document != nullptr && document->ExistingEngine() != nullptr && item.LineSignsChanged())
        renew = true;
}

void tqDoc::OnDragEndVisitor::Visit(tqAngleConstraint& item, const tqItemWeakPtr&)
{
    bzAngleQuadrant pending;
    if (document == nullptr || !item.GetPendingQuadrant(pending))
        return;
    item.ApplyPendingQuadrant(document->SetAngleConstraintQuadrant(&item, pending, false));
}

void tqDoc::OnDragEndVisitor::TakePendingQuadrant(tqAngle& item, const tqItemWeakPtr& self)
{
    bzAngleQuadrant pending;
    if (document == nullptr || !item.GetPendingQuadrant(pending))
        return;
    // Another angle item already shows that angle of the two lines.
    const bool taken = document->FindEquivalentAngleExists(self.lock(), pending);
    if (!taken)
        renew = true;
    item.ApplyPendingQuadrant(!taken);
}

void tqDoc::DragSelection(const s_point& modelStart, const s_point& modelEnd, const s_point& pageStart,
                          const s_point& pageEnd)
{
    // A drag by nothing moves nothing.
    if (modelStart.x == modelEnd.x && modelStart.y == modelEnd.y && pageStart.x == pageEnd.x &&
        pageStart.y == pageEnd.y)
        return;
    tqDocUndo step(this, wxGetTranslation("Drag Selection"));
    VariableChangeHandler::StepNotice notice(*this);
    ChangeWatch watch(*this, FreePointsDragged(LiveSelection(*this), *GetEngine()));
    // The axes never move with a drag.
    HoldOrRestoreAxes(false);
    if (GetEngine()->TranslateSelection(modelEnd.x - modelStart.x, modelEnd.y - modelStart.y))
        RefreshAfterUpdate();
    const std::vector<tqItemPtr> items = LiveSelection(*this);
    const int count = static_cast<int>(items.size());
    for (const tqItemPtr& item : items)
    {
        item->MoveFromTo(modelStart, modelEnd, count);
        item->MoveBoxFromTo(pageStart, pageEnd, count);
    }
    HoldOrRestoreAxes(true);
    watch.Settle();
    notice.UpdateViews();
    step.unchanged = false;
}

bool tqDoc::DragLine(const tqItemWeakPtr& line, const s_line& target, const s_point&)
{
    const tqItemPtr item = line.lock();
    const RefCountPtr object = item ? item->GetEngineObject() : RefCountPtr();
    if (!object || ExistingEngine() == nullptr)
        return false;
    tqDocUndo step(this, wxGetTranslation("Drag Selection"));
    VariableChangeHandler::StepNotice notice(*this);
    ChangeWatch watch(*this);
    bool moved = false;
    if (GetEngine()->MoveLineTo(object, target.normal.x, target.normal.y, target.constant))
    {
        RefreshAfterUpdate();
        moved = true;
    }
    watch.Settle();
    notice.UpdateViews();
    step.unchanged = false;
    return moved;
}

void tqDoc::DragSelectedItems()
{
    tqDocUndo step(this, wxGetTranslation("Drag Selected Items"));
    ChangeWatch watch(*this);
    // The steps of the drag placed the drawing; the figure's exact values
    // are made once, now that it ends.
    if (EngineFacade* facade = ExistingEngine())
        facade->EnsureExactValues();
    const std::vector<tqItemPtr> items = LiveSelection(*this);
    for (const tqItemPtr& item : items)
        item->OnNotify(static_cast<int>(items.size()));
    OnDragEndVisitor visitor(this);
    VisitItems(visitor, PriorityOrder);
    if (visitor.Renew() && updateBatchDepth == 0 && !busy)
        UpdateSymbolicResults(true);
    watch.Settle();
    UpdateAllViews();
    step.unchanged = false;
}

void tqDoc::ScaleSelection(double factor)
{
    const transform scaling = transform::make_scaling(ZRReal(factor), ZRReal(factor));
    if (EngineFacade* facade = ExistingEngine())
        facade->EnsureExactValues();
    for (const tqItemPtr& item : LiveSelection(*this))
    {
        if (gobject* object = gobject_ptr_object(item->GetEngineObject()))
            object->apply_transform(scaling);
        if (auto* attached = dynamic_cast<tqAttachedItem*>(item.get()); attached && attached->GetBehavior())
            attached->GetBehavior()->Scale(ZRReal(factor));
    }
}
