// Segments, infinite lines and vectors.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqVector.h"
#include "document/operations/tqDocMakeOrReuse.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/operations/tqDocStepNames.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "numeric/s_line.h"

#include <wx/intl.h>

std::weak_ptr<tqLineSegment> tqDoc::AddLineSegment(const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    std::weak_ptr<tqLineSegment> result;
    std::vector<tqItemPtr> held;
    if (!LockDefiningPoints({&first, &second}, held))
        return result;
    const tqItemPtr& a = held[0];
    const tqItemPtr& b = held[1];
    const tqItemWeakPtr found = FindEquivalentLineSegment(a->GetEngineObject(), b->GetEngineObject());
    SetItemHidden(found, false);
    result = std::dynamic_pointer_cast<tqLineSegment>(found.lock());
    if (!result.expired())
        return result;

    // The nested step of the segment item commits; this one does not.
    tqDocUndo step(this, AddLineSegmentStepName(), tqDocUndo::Translate);
    // The segment is all this adds (see AddPoint).
    AddedItemScope added(*this);
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const RefCountPtr segment = GetEngine()->CreateSegment(a->GetEngineObject(), b->GetEngineObject(), false);
    if (segment)
        result = CreateLineSegmentItem(segment, {a, b});
    const tqItemPtr item = added.Recording() ? result.lock() : nullptr;
    if (item)
    {
        tqDocAddedItem entry;
        entry.kind = tqDocAddedItem::Kind::Segment;
        entry.first = AddedItemEngineName(a);
        entry.second = AddedItemEngineName(b);
        entry.items.push_back(item);
        if (!entry.first.empty() && !entry.second.empty())
            added.Added(std::move(entry));
    }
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
    std::vector<tqItemPtr> held;
    if (!LockDefiningPoints({&tail, &head}, held))
        return std::weak_ptr<tqLineSegment>();
    const tqItemPtr& t = held[0];
    const tqItemPtr& h = held[1];
    // A segment between the points, or a vector either way, stands for it.
    return MakeOrReuseFound<tqLineSegment, tqVector>(
        *this, FindEquivalentLineSegment(t->GetEngineObject(), h->GetEngineObject()),
        wxGetTranslation("Add Vector"), held,
        [&] { return GetEngine()->CreateVector(t->GetEngineObject(), h->GetEngineObject(), false); });
}
