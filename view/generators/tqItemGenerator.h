#pragma once

#include "document/core/tqDoc.h"
#include "document/undo/tqDocUndo.h"
#include "view/core/tqDrawView.h"

#include <cstdint>

// A command object that turns the selection (or what a tool gathered) into
// one new item. The view applies every generator the same way, so that each
// such command gets one undo step under its label, one resolve, a readable
// first placement, the in-place editor on a typed value and, where asked,
// the symbolic evaluation.
class tqDrawView::ItemGenerator
{
public:
    // Error codes, shown only when the generator made nothing.
    static constexpr int32_t NoError = 0;
    static constexpr int32_t ObjectNotFound = 1;
    static constexpr int32_t OverConstrained = 2;
    static constexpr int32_t WrongObjectType = 3;

    // Makes the item through one document operation; empty when nothing
    // was made.
    virtual tqItemWeakPtr Generate(tqDoc& doc) = 0;
    // The translated command label, which names the undo step.
    virtual wxString GetCommandName() = 0;
    // The document starts the new item's symbolic evaluation at once.
    virtual bool NeedsEvaluation() { return false; }
    // The first position of a new attached item relative to its parents.
    virtual void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item);
    // The view opens the in-place editor on the new item's value.
    virtual bool WantsFollowUp() { return false; }

    // The step the apply sequence records under the label; it stays
    // unrecorded until an item is made.
    tqDocUndoPtr BeginCommand(tqDoc& doc);

    int32_t errorCode = NoError;

protected:
    ItemGenerator() = default;
    ~ItemGenerator() = default;
    ItemGenerator(const ItemGenerator&) = delete;
    ItemGenerator& operator=(const ItemGenerator&) = delete;
};

// Bases of the families that share a placement rule; they add no operation.
class tqDrawView::AngleGenerator : public tqDrawView::ItemGenerator
{
};

class tqDrawView::CoordinateGenerator : public tqDrawView::ItemGenerator
{
};

class tqDrawView::DirectionGenerator : public tqDrawView::ItemGenerator
{
public:
    // 1 direction, 0 slope.
    int32_t direction = 1;
};

class tqDrawView::DistanceGenerator : public tqDrawView::ItemGenerator
{
public:
    class ChooseSideVisitor;
};
