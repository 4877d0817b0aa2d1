#pragma once

#include "document/items/tqTwoPointAttachment.h"

// The two-point placement of a distance between two lines: the feet on each
// line of the midpoint of the two lines' positions.
class tqLineLineAttachment : public tqTwoPointAttachment
{
public:
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    bool GetReferencePoint(const tqAttachedItem& item, s_point& point, int index) const override;
};
