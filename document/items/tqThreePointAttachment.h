#pragma once

#include "document/items/tqAttachedItemBehavior.h"

// Places a label by two coordinates s and t in the ellipse frame of its
// first parent (centre and two axis vectors), so that the label scales and
// turns with the circle or conic.
class tqThreePointAttachment : public tqAttachedItemBehavior
{
public:
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    // (0, 0) when the parent is gone or has no ellipse frame.
    s_point GetAttachPoint(const tqAttachedItem& item, int which) override;
    // Nothing when the parent is gone or has no ellipse frame; a degenerate
    // axis gives the coordinate 0.
    void SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which) override;
    void CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other) override;

    ZRReal GetS() const { return s; }
    ZRReal GetT() const { return t; }

protected:
    ZRReal s{0};
    ZRReal t{0};
};

// The placement of a circle radius's label: a three-point placement that
// first sits at the radius point and is then halved onto the middle of the
// radius.
class tqCircleCenterRadiusAttachment : public tqThreePointAttachment
{
public:
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    // Halves s and t.
    void Reset() override;
    // Index 0 the circle parent's centre, 1 its radius point; false for
    // another index or a parent that is not a circle.
    bool GetRadiusEnd(const tqAttachedItem& item, s_point& point, int index) const;
};
