// Segments, infinite lines and vectors.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqVector.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "numeric/s_line.h"

#include <wx/intl.h>

namespace
{
// The two items, alive and standing on engine points.
bool LockPoints(const tqItemWeakPtr& a, const tqItemWeakPtr& b, tqItemPtr& heldA, tqItemPtr& heldB)
{
    heldA = a.lock();
    heldB = b.lock();
    return heldA && heldB && gobject_ptr_as_gpoint(heldA->GetEngineObject()) != nullptr &&
           gobject_ptr_as_gpoint(heldB->GetEngineObject()) != nullptr;
}
} // namespace

std::weak_ptr<tqLineSegment> tqDoc::AddLineSegment(const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    std::weak_ptr<tqLineSegment> result;
    tqItemPtr a;
    tqItemPtr b;
    if (!LockPoints(first, second, a, b))
        return result;
    const tqItemWeakPtr found = FindEquivalentLineSegment(a->GetEngineObject(), b->GetEngineObject());
    SetItemHidden(found, false);
    result = std::dynamic_pointer_cast<tqLineSegment>(found.lock());
    if (!result.expired())
        return result;

    // The nested step of the segment item commits; this one does not.
    tqDocUndo step(this, wxGetTranslation("Add Line Segment"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const RefCountPtr segment = GetEngine()->CreateSegment(a->GetEngineObject(), b->GetEngineObject(), false);
    if (segment)
        result = CreateLineSegmentItem(segment, {a, b});
    return result;
}

std::weak_ptr<tqLineInfinite> tqDoc::AddLineInfinite(const s_line& line, const std::vector<tqItemPtr>& above)
{
    std::weak_ptr<tqLineInfinite> result;
    tqDocUndo step(this, wxGetTranslation("Add Line Infinite"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const SymScalar c(line.constant);
    const SymScalar b(line.normal.y);
    const SymScalar a(line.normal.x);
    const RefCountPtr engineLine = GetEngine()->CreateLine(a, b, c, false);
    if (!engineLine || !itemSet)
        return result;
    auto item = std::make_shared<tqLineInfinite>(engineLine);
    if (above.empty())
        itemSet->Insert(item);
    else
        itemSet->InsertBelow(item, above);
    Modify(true);
    result = item;
    step.unchanged = false;
    return result;
}

std::weak_ptr<tqLineSegment> tqDoc::AddVector(const tqItemWeakPtr& tail, const tqItemWeakPtr& head)
{
    std::weak_ptr<tqLineSegment> result;
    tqItemPtr t;
    tqItemPtr h;
    if (!LockPoints(tail, head, t, h))
        return result;
    const tqItemWeakPtr found = FindEquivalentLineSegment(t->GetEngineObject(), h->GetEngineObject());
    SetItemHidden(found, false);
    result = std::dynamic_pointer_cast<tqLineSegment>(found.lock());
    if (!result.expired())
        return result;

    tqDocUndo step(this, wxGetTranslation("Add Vector"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const RefCountPtr engineVector =
        GetEngine()->CreateVector(t->GetEngineObject(), h->GetEngineObject(), false);
    if (!engineVector || !itemSet)
        return result;
    auto item = std::make_shared<tqVector>(engineVector);
    itemSet->InsertBelow(item, {t, h});
    Modify(true);
    result = item;
    step.unchanged = false;
    return result;
}
