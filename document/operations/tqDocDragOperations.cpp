// Dragging, moving and scaling the selection, and the end of a drag, where
// angle items may take the angle the drag swung them to.

#include "document/core/tqDoc.h"
#include "document/core/tqDocQuantityVisitors.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqItemVisitor.h"
#include "document/operations/tqDocDragVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "numeric/s_line.h"
#include "numeric/transform.h"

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
    tqDocUndo step(this, wxGetTranslation("Drag Selection"));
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
    Modify(true);
    UpdateAllViews();
    step.unchanged = false;
}

bool tqDoc::DragLine(const tqItemWeakPtr& line, const s_line& target, const s_point&)
{
    const tqItemPtr item = line.lock();
    const RefCountPtr object = item ? item->GetEngineObject() : RefCountPtr();
    if (!object || ExistingEngine() == nullptr)
        return false;
    tqDocUndo step(this, wxGetTranslation("Drag Selection"));
    bool moved = false;
    if (GetEngine()->MoveLineTo(object, target.normal.x, target.normal.y, target.constant))
    {
        RefreshAfterUpdate();
        moved = true;
    }
    Modify(true);
    UpdateAllViews();
    step.unchanged = false;
    return moved;
}

void tqDoc::DragSelectedItems()
{
    tqDocUndo step(this, wxGetTranslation("Drag Selected Items"));
    const std::vector<tqItemPtr> items = LiveSelection(*this);
    for (const tqItemPtr& item : items)
        item->OnNotify(static_cast<int>(items.size()));
    OnDragEndVisitor visitor(this);
    VisitItems(visitor, PriorityOrder);
    if (visitor.Renew() && updateBatchDepth == 0 && !busy)
        UpdateSymbolicResults(true);
    Modify(true);
    UpdateAllViews();
    step.unchanged = false;
}

void tqDoc::ScaleSelection(double factor)
{
    const transform scaling = transform::make_scaling(ZRReal(factor), ZRReal(factor));
    for (const tqItemPtr& item : LiveSelection(*this))
    {
        if (gobject* object = gobject_ptr_object(item->GetEngineObject()))
            object->apply_transform(scaling);
        if (auto* attached = dynamic_cast<tqAttachedItem*>(item.get()); attached && attached->GetBehavior())
            attached->GetBehavior()->Scale(ZRReal(factor));
    }
}
