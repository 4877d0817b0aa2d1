#pragma once

#include "document/items/tqLineLineAngleAttachment.h"

// The angle between one line parent and the horizontal, for slopes and
// directions: the vertex sits on the line at a distance along it from the
// line item's position. In mode 0 the label sits about the angle's
// bisector; in mode 1 to the left or right of the vertex, the angle applied
// mirrored while the line points into the second or fourth quadrant, so that
// a label above the line stays above it.
class tqLineAngleAttachment : public tqLineLineAngleAttachment
{
public:
    // The quadrant with both flags true.
    explicit tqLineAngleAttachment(int mode);

    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    s_point GetAttachPoint(const tqAttachedItem& item, int which) override;
    void SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which) override;
    // Along scales too.
    void Scale(ZRReal factor) override;
    // Also copies inner and along from a line angle attachment.
    void CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other) override;
    // False only when the line parent is gone.
    bool GetAngleFrame(const tqAttachedItem& item, AngleFrame& frame) const override;

    // Slides the vertex along the line by the displacement's component
    // along it.
    void MoveAlong(const tqAttachedItem& item, const s_vector& displacement);

    int GetMode() const { return mode; }
    ZRReal GetAlong() const { return along; }
    void SetAlong(ZRReal value) { along = value; }

private:
    // The line of the parent's engine object; a default line without one.
    static s_line ParentLine(const tqAttachedItem& item);
    // Mode 1 with the line pointing into the second or fourth quadrant.
    bool IsMirrored(const AngleFrame& frame) const;

    int mode;
    ZRReal along{0};
};
