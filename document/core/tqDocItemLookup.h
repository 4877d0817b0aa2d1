#pragma once

#include "document/core/tqDoc.h"

// The lookup that the document hands to its items: the item of an engine
// object, the item managers asked too. Valid as long as its document.
class tqDoc::ItemLookup : public tqItem::ItemLookup
{
public:
    explicit ItemLookup(tqDoc* document) : document(document) {}
    tqItemWeakPtr Find(const RefCountPtr& engineObject) override;

private:
    tqDoc* document;
};
