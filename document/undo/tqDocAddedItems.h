#pragma once

#include "document/items/tqItem.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/undo/tqDocXmlCommand.h"
#include "numeric/s_vector.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class tqAttachedItemBehavior;

// One item an edit step added through an operation the history can take
// back and run again on its own: a free point at a position, or a segment
// between two points named by their engine objects.
struct tqDocAddedItem
{
    enum class Kind
    {
        FreePoint,
        Segment
    };

    Kind kind = Kind::FreePoint;
    // The position the point was asked for.
    s_point position{ZRReal(0), ZRReal(0)};
    // The engine names of the segment's ends.
    std::wstring first;
    std::wstring second;
    // The name the operation gave the engine object it made: the same
    // operation run again in the same state gives it again.
    std::wstring name;
    // The items the operation put into the document (a point and its label,
    // or a segment), as they are now, and their display properties as the
    // step left them.
    std::vector<tqItemWeakPtr> items;
    std::vector<tqDisplayProperties> properties;
    // Where each attached item (a point's label) was placed as the step
    // left it, the view's placement of a new label included; null for the
    // other items.
    std::vector<std::shared_ptr<tqAttachedItemBehavior>> placements;
};

// The name of the item's engine object; empty without one.
std::wstring AddedItemEngineName(const tqItemPtr& item);

// What the document knows of the open outermost step while it may still be
// one that only added such items.
struct tqDocAddedItemsLog
{
    // A step is open and every change so far came through those operations.
    bool open = false;
    bool addsOnly = false;
    // Inside one of those operations: its changes are accounted for.
    int32_t depth = 0;
    // What a step that only adds leaves as it was.
    size_t itemsAtStart = 0;
    size_t variablesAtStart = 0;
    size_t functionsAtStart = 0;
    int32_t engineVariablesAtStart = 0;
    std::vector<tqDocAddedItem> added;

    void Close()
    {
        open = false;
        addsOnly = false;
        added.clear();
    }
};

// A step of the history that only added free points and segments: undoing
// it removes exactly those items, running it again adds them again through
// the same operations, with the same names and display properties. It
// holds no snapshot of the document: recording it costs what the step
// added, not what the document holds.
class tqDocAddedItemsCommand : public tqDocXmlCommand
{
public:
    tqDocAddedItemsCommand(tqDoc* document, const wxString& label, std::vector<tqDocAddedItem> added);

    // Adds the items again into the state before the step; false when an
    // end of a segment is missing or an operation did not add what it
    // added at first (the document then holds what was added so far).
    bool Do() override;
    // Removes the items from the state after the step; false, and nothing
    // removed, when one of them is no longer the one the step added (the
    // document was rebuilt since); false too when the removal took more or
    // less than the step added.
    bool Undo() override;
    bool CanUndo() const override { return true; }

    const std::vector<tqDocAddedItem>& Added() const { return added; }

private:
    std::vector<tqDocAddedItem> added;
};
