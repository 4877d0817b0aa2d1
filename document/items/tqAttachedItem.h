#pragma once

#include "document/items/tqAttachedItemBehavior.h"
#include "document/items/tqItem.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// The base of items that hang on other items (constraints, measures,
// annotations, labels, transformations): it keeps its parents by weak
// reference, so that a deleted parent is not kept alive, and lets its
// behaviour place it relative to them. It never stores a position of its
// own, so it follows its parents when they move; only the place it was last
// given or shown is kept, and shown for as long as its behaviour places it
// there up to rounding.
class tqAttachedItem : public tqItem
{
public:
    // Attach modes: the behaviours keep the reference point, or the near
    // edge of the item's box, at the stored distance.
    static constexpr int ConstantDistance = 0;
    static constexpr int ConstantClearance = 1;

    tqAttachedItem();
    ~tqAttachedItem() override;

    // Follows the parents when dragged with a selected parent; otherwise the
    // behaviour moves it.
    void Move(const s_vector& displacement, int count) override;
    // The end of a drag reaches the behaviour only when the item was
    // dragged alone.
    void OnNotify(int count) override;
    // Every entry, expired ones included.
    void GetParents(std::vector<tqItemWeakPtr>& parents, int viewFlag) const override;
    bool HasLostParent() const override;
    // Also takes the other item's placement when it hangs on the same
    // parents.
    void CopyStyleFrom(const tqItemPtr& other) override;

    // The behaviour's placement; (0, 0), and nothing set, without one. The
    // displayed position (which 0) is the point last set or shown, to the
    // last bit, while the behaviour places the item there up to rounding:
    // its parameters give a point back only up to rounding, and a figure
    // opened and saved again would write other last digits each time.
    virtual s_point GetAttachPoint(int which) const;
    virtual void SetAttachPoint(const s_point& point, int which);
    virtual void ResetPlacement();
    // The first placement of a new item: at its first parent's anchor when
    // that has one, then ResetPlacement.
    virtual void PlaceAttached();
    // The width and height of the item's drawn box; (0, 0) here.
    virtual s_vector GetLabelExtent() const;

    // The parent at the index; empty outside the list.
    tqItemWeakPtr GetParent(int index) const;
    // Grows the list with empty entries up to the index; a negative index
    // is ignored.
    void SetParent(const tqItemWeakPtr& parent, int index);
    void ClearParents();
    // Counts every change of any attached item's parents, so that an index
    // kept by parent knows when it has to be built again.
    static uint64_t ParentChanges() { return parentChanges.load(std::memory_order_relaxed); }
    int GetParentCount() const { return static_cast<int>(parents.size()); }

    const std::shared_ptr<tqAttachedItemBehavior>& GetBehavior() const { return behavior; }
    void SetBehavior(std::shared_ptr<tqAttachedItemBehavior> replacement)
    {
        behavior = std::move(replacement);
        placed = Placement();
    }

    int GetAttachMode() const { return attachMode; }
    // With keepPlace the item stays where it is and only its parameters
    // change.
    void SetAttachMode(int mode, bool keepPlace);
    // The attach point the item would have in the mode; the item itself is
    // left as it was.
    s_point AttachPointInMode(int mode, int which);
    // Both have parents, as many, and the same item (or both gone) at each
    // index.
    bool HasSameParents(const tqAttachedItem& other) const;
    // The curve class of the first parent's engine object: 1 circle, 2
    // straight, 3 conic, 4 function-like curve, 0 anything else or none.
    int ClassifyFirstParent() const;
    // Stores the clearance of a two-point behaviour; nothing for others.
    void SetTwoPointClearance(ZRReal value);
    // Stores the distance an angle's label keeps from its vertex in a
    // line-line angle behaviour; nothing for others.
    void SetAngleLabelGap(ZRReal value);

private:
    // The displayed position last set or shown; a behaviour may keep the
    // item away from it (on its curve, off its parents), and the parents
    // move.
    struct Placement
    {
        s_point set{0, 0};
        bool held = false;
    };

    static std::atomic<uint64_t> parentChanges;

    std::vector<tqItemWeakPtr> parents;
    std::shared_ptr<tqAttachedItemBehavior> behavior;
    int attachMode = ConstantClearance;
    mutable Placement placed;
};

// The behaviour of an item between two parents: two points, a point and a
// line (either order), or two lines; empty for anything else or a parent
// that is gone.
std::shared_ptr<tqAttachedItemBehavior> MakeTwoParentBehavior(const tqItemWeakPtr& first,
                                                              const tqItemWeakPtr& second);
