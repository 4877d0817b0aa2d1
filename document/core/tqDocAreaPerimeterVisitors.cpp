#include "document/core/tqDocAreaPerimeterVisitors.h"

#include "document/items/quantities/tqAreaPerimeterMeasure.h"

namespace
{
// The measure's region is alive and is the region item, or has the key as
// its engine object (compared by identity; an empty key matches none).
bool MeasuresRegion(const tqAreaPerimeterMeasure& item, const RefCountPtr& key, const tqItemWeakPtr& regionItem)
{
    const tqItemPtr region = item.GetRegion().lock();
    if (!region)
        return false;
    if (region == regionItem.lock())
        return true;
    return key && region->GetEngineObject().Get() == key.Get();
}
} // namespace

void tqDoc::FindEquivalentAreaVisitor::Visit(tqAreaMeasure& item, const tqItemWeakPtr& self)
{
    Consider(self, MeasuresRegion(item, region, regionItem));
}

void tqDoc::FindEquivalentPerimeterVisitor::Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self)
{
    Consider(self, MeasuresRegion(item, region, regionItem));
}
