#pragma once

#include "document/items/tqItem.h"
#include "document/items/tqTransform.h"

#include <memory>
#include <vector>

class tqDoc;
class tqDocUndo;

// A keeper of derived state of the figure that the document tells of
// removals and selection changes, and that can name the item standing for
// an engine object without an item of its own. The document calls every
// manager in its fixed order; the base does nothing.
class tqItemManager
{
public:
    virtual ~tqItemManager();

    // The item for the object; empty here.
    virtual tqItemPtr FindItemForObject(tqDoc& document, const RefCountPtr& engineObject);
    virtual void OnSelectionCleared(tqDoc& document);
    // A removal of the selection begins within the step; a manager that
    // changes the document here commits the step.
    virtual void OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr> selection,
                                std::shared_ptr<tqDocUndo> step);
    virtual void OnItemRemoved(tqDoc& document, const tqItemWeakPtr& item);
    virtual void OnEndRemoval(tqDoc& document);
};

// The managers of the constraints that the engine keeps as groups of edges
// are in tqMultiConstraintManagers.h.

// The managers of transformation images and function equations.
// A transformation item lives while one of its (source, image) pairs with
// both entries flagged is left; the manager removes it at the end of a
// removal that took the last such pair.
class tqTransformConstraintManager : public tqItemManager
{
public:
    // Every transformation item, in priority order; false without a
    // document.
    static bool CollectTransformations(tqDoc* document, std::vector<tqItemWeakPtr>& list);
    // Binds each pair of live items flagged on both sides to the
    // transformation in the engine, walking both lists up to the shorter;
    // true when a pair was bound.
    static bool BindImages(tqDoc& document, const tqItemWeakPtr& transformation,
                           const RefCountPtr& engineObject, const std::vector<tqTransform::Entry>& sources,
                           const std::vector<tqTransform::Entry>& images);
    void OnEndRemoval(tqDoc& document) override;
};

// A removed function-equation constraint takes its function with it.
class tqFunctionEquationConstraintManager : public tqItemManager
{
public:
    void OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr> selection,
                        std::shared_ptr<tqDocUndo> step) override;
};

// The manager of the plot and table boxes' outputs: the results of the items
// being removed leave every box, and a box that loses its last one is
// selected so that it goes in the same step. Deleting one curve of a plot
// keeps the plot.
class tqVisualOutputManager : public tqItemManager
{
public:
    void OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr> selection,
                        std::shared_ptr<tqDocUndo> step) override;
};
