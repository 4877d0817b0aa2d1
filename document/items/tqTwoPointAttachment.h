#pragma once

#include "document/items/tqAttachedItemBehavior.h"
#include "document/items/tqItem.h"

// Places an item beside the segment between two reference points taken
// from its parents: a signed position along the segment from its midpoint,
// and a distance to one side. The frame turns and stretches with the
// segment. In constant-clearance mode the distance is kept to the near
// edge of the item's box, so that a long label does not cut into the
// segment. This class takes the reference points from two point parents.
class tqTwoPointAttachment : public tqAttachedItemBehavior
{
public:
    // The segment's midpoint, its unit direction and its unit normal (the
    // direction turned a quarter turn counter-clockwise).
    struct Frame
    {
        s_point origin{0, 0};
        s_vector u{0, 0};
        s_vector v{0, 0};
    };

    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    // The clamp is off while the item is dragged; its value before the
    // drag is kept for the drag's end.
    void Move(tqAttachedItem& item, const s_vector& displacement) override;
    void OnNotify(tqAttachedItem& item) override;
    s_point GetAttachPoint(const tqAttachedItem& item, int which) override;
    void SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which) override;
    void Scale(ZRReal factor) override;
    // Copies side, offset and along.
    void CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other) override;

    // Reference point 0 or 1; false when the parents do not give it.
    virtual bool GetReferencePoint(const tqAttachedItem& item, s_point& point, int index) const;
    // False unless both reference points are found.
    virtual bool GetFrame(const tqAttachedItem& item, Frame& frame) const;

    bool GetSide() const { return side; }
    void SetSide(bool value) { side = value; }
    ZRReal GetOffset() const { return offset; }
    void SetOffset(ZRReal value) { offset = value; }
    ZRReal GetAlong() const { return along; }
    ZRReal GetClearance() const { return clearance; }
    void SetClearance(ZRReal value) { clearance = value; }
    bool GetClamp() const { return clamp; }
    void SetClamp(bool value) { clamp = value; }

protected:
    // The position of parent i when it is a point item.
    static bool GetPointParentPosition(const tqAttachedItem& item, int index, s_point& point);
    // The foot of the point on the line item's numeric line.
    static s_point ProjectOntoLine(const s_point& point, const tqItem& line);

private:
    // The distance added to the offset: the clearance and the half-depth of
    // the item's box across the segment, in constant-clearance mode and
    // for the displayed position only.
    ZRReal ExtraDistance(const tqAttachedItem& item, const Frame& frame, int which) const;

    bool side = true;
    ZRReal offset{0};
    ZRReal along{0};
    ZRReal clearance{0};
    bool clamp = false;
    bool savedClamp = false;
    // Set by the first Move of a drag, cleared by its end.
    bool dragging = false;
};
