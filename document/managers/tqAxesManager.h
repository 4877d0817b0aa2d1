#pragma once

#include "document/items/tqItemVisitor.h"
#include "document/managers/tqItemManager.h"

#include <cstdint>
#include <vector>

// Keeps the axes from being removed with the selection: it deselects the
// selected axes before a removal and selects them again after it. The mask
// says which axes are held (1 the horizontal, 2 the vertical, 3 both).
// Removals may nest, so each removal level holds a mask of its own; a hold
// outside any removal uses the outermost one.
class tqAxesManager : public tqItemManager
{
public:
    // The selected axes, by axis number.
    class tqAxesDetermineSelectionVisitor : public tqItemVisitor
    {
    public:
        void Visit(tqLineAxis& item, const tqItemWeakPtr& self) override;
        int32_t mask = 0;
    };

    // Selects or deselects the axes that a mask names.
    class tqAxesSelectVisitor : public tqItemVisitor
    {
    public:
        tqAxesSelectVisitor(bool select, int32_t mask) : select(select), mask(mask) {}
        void Visit(tqLineAxis& item, const tqItemWeakPtr& self) override;

    private:
        bool select;
        int32_t mask;
    };

    void OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr> selection,
                        std::shared_ptr<tqDocUndo> step) override;
    void OnEndRemoval(tqDoc& document) override;

    // Remembers the selected axes and deselects them; the selection list
    // is then stale.
    void HoldSelectedAxes(tqDoc* document);
    // Selects the held axes again.
    void RestoreSelectedAxes(tqDoc* document);
    int32_t GetHeldAxes() const { return heldByLevel.back(); }

private:
    std::vector<int32_t> heldByLevel{0};
};
