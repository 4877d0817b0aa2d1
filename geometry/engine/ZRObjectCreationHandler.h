#pragma once

#include "algebra/base/RefCountObject.h"

// The engine facade's report to its owner of graph objects that the engine
// deleted, or sub-objects that it created on its own.
class ZRObjectCreationHandler
{
public:
    virtual void OnObjectDeleted(const RefCountPtr& object) = 0;
    virtual void OnObjectCreated(const RefCountPtr& parent, const RefCountPtr& created) = 0;
    virtual ~ZRObjectCreationHandler() = default;
};
