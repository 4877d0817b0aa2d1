#pragma once

#include "document/items/tqTwoPointAttachment.h"

// The two-point placement of a distance from a point to a line: the point
// and the foot of the point on the line, in the order of the parents.
class tqPointLineAttachment : public tqTwoPointAttachment
{
public:
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    bool GetReferencePoint(const tqAttachedItem& item, s_point& point, int index) const override;
};
