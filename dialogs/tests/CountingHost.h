#pragma once

#include "dialogs/properties/tqDisplayPropertiesHost.h"

// The view's side of the edit, counting what it was asked.
class CountingHost : public tqDisplayPropertiesHost
{
public:
    explicit CountingHost(tqDoc* document) : document(document) {}
    tqDoc* GetDoc() override { return document; }
    void DropItemBuffer(const tqItemPtr&) override { ++droppedImages; }
    void DropEnvelopesTracing(const tqItemPtr&) override { ++droppedTracing; }
    void RedrawInFull() override { ++fullRedraws; }
    void UpdateAllViews() override { ++viewUpdates; }

    tqDoc* document;
    int droppedImages = 0;
    int droppedTracing = 0;
    int fullRedraws = 0;
    int viewUpdates = 0;
};
