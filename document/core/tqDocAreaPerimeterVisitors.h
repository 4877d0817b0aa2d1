#pragma once

#include "document/core/tqDocQuantityVisitors.h"

// An area measure whose region has the engine object.
class tqDoc::FindEquivalentAreaVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentAreaVisitor(tqDoc* document, const RefCountPtr& region)
        : tqEquivalentQuantitySearch(document), region(region)
    {
    }
    void Visit(tqAreaMeasure& item, const tqItemWeakPtr& self) override;

private:
    RefCountPtr region;
};

// A perimeter measure whose region has the engine object.
class tqDoc::FindEquivalentPerimeterVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentPerimeterVisitor(tqDoc* document, const RefCountPtr& region)
        : tqEquivalentQuantitySearch(document), region(region)
    {
    }
    void Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self) override;

private:
    RefCountPtr region;
};
