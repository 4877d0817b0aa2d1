#include "document/core/tqDocAreaPerimeterVisitors.h"

#include "document/items/quantities/tqAreaPerimeterMeasure.h"

namespace
{
// The region is alive and its engine object is the key, compared by
// identity (an empty key matches a region without one).
bool MeasuresRegion(const tqAreaPerimeterMeasure& item, const RefCountPtr& key)
{
    const tqItemPtr region = item.GetRegion().lock();
    return region && region->GetEngineObject().Get() == key.Get();
}
} // namespace

void tqDoc::FindEquivalentAreaVisitor::Visit(tqAreaMeasure& item, const tqItemWeakPtr& self)
{
    Consider(self, MeasuresRegion(item, region));
}

void tqDoc::FindEquivalentPerimeterVisitor::Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self)
{
    Consider(self, MeasuresRegion(item, region));
}
