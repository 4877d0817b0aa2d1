#pragma once

#include "render/images/base/tqItemTarget.h"

// The target of an item drawn as a symbol (sub-part 0) and a value text:
// only the text, any other sub-part, answers the request made with it.
class tqTextPartTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
    std::shared_ptr<tqEditRequest> GetEditRequest(tqDoc*) override { return subPart == 0 ? nullptr : request; }
};
