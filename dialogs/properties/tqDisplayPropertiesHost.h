#pragma once

#include "document/items/tqItem.h"

class tqDoc;

// What editing the display properties of the selection asks of the view
// that shows the document: the view implements it.
class tqDisplayPropertiesHost
{
public:
    virtual ~tqDisplayPropertiesHost() = default;

    virtual tqDoc* GetDoc() = 0;
    // Forgets the cached image of the item.
    virtual void DropItemBuffer(const tqItemPtr& item) = 0;
    // Forgets the cached images of the envelopes that trace the item.
    virtual void DropEnvelopesTracing(const tqItemPtr& item) = 0;
    // The buffered drawing is redrawn in full: an axis changed.
    virtual void RedrawInFull() = 0;
    virtual void UpdateAllViews() = 0;
};
