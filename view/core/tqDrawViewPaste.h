#pragma once

#include "document/items/tqItemVisitor.h"
#include "view/core/tqDrawView.h"

#include <set>

// Run four times over every item around a paste, with phase set before each
// run: 0 before the paste remembers what was there; 1 selects what the paste
// added and notes whether it added anything but points and labels; 2 finds
// whether an unselected item is equivalent to a pasted one (the paste then
// shifts its items); 3 deselects the pasted labels, and the pasted points
// when other items came with them.
class tqDrawView::SelectPastedItemsVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

    int phase = 0;
    std::set<tqItemWeakPtr, std::owner_less<tqItemWeakPtr>> existing;
    std::set<tqItemWeakPtr, std::owner_less<tqItemWeakPtr>> pasted;
    bool duplicateFound = false;
    bool mixedContent = false;
};
