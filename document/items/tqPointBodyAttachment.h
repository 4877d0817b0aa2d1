#pragma once

#include "document/items/tqPointAttachment.h"

// The point attachment of pin-reaction measures: placed the same way, but a
// class of its own, so that it copies only from its own kind and a point
// attachment does not copy from it.
class tqPointBodyAttachment : public tqPointAttachment
{
public:
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    void CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other) override;
};
