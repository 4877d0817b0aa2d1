#pragma once

#include "document/core/tqDocQuantityVisitors.h"

// An area measure of the region: of the region item itself, or of an item
// over the same engine object. An empty engine object finds no other item's
// measure, since two regions without one are not the same region.
class tqDoc::FindEquivalentAreaVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentAreaVisitor(tqDoc* document, const RefCountPtr& region,
                              const tqItemWeakPtr& regionItem = tqItemWeakPtr())
        : tqEquivalentQuantitySearch(document), region(region), regionItem(regionItem)
    {
    }
    void Visit(tqAreaMeasure& item, const tqItemWeakPtr& self) override;

private:
    RefCountPtr region;
    tqItemWeakPtr regionItem;
};

// A perimeter measure of the region, found as the area's.
class tqDoc::FindEquivalentPerimeterVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentPerimeterVisitor(tqDoc* document, const RefCountPtr& region,
                                   const tqItemWeakPtr& regionItem = tqItemWeakPtr())
        : tqEquivalentQuantitySearch(document), region(region), regionItem(regionItem)
    {
    }
    void Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self) override;

private:
    RefCountPtr region;
    tqItemWeakPtr regionItem;
};
