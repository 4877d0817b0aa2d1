#include "algebra/base/RefCountObject.h"

RefCountObject::~RefCountObject() = default;

RefCountPtr::RefCountPtr(RefCountObject* object) : object(object)
{
    if (object)
        ++object->referenceCount;
}

RefCountPtr::RefCountPtr(const RefCountPtr& other) : RefCountPtr(other.object) {}

RefCountPtr& RefCountPtr::operator=(const RefCountPtr& other)
{
    Assign(other.object);
    return *this;
}

RefCountPtr::~RefCountPtr()
{
    Release();
}

void RefCountPtr::Assign(RefCountObject* newObject)
{
    if (newObject == object)
        return;
    if (newObject)
        ++newObject->referenceCount;
    Release();
    object = newObject;
}

void RefCountPtr::Release()
{
    RefCountObject* released = object;
    object = nullptr;
    if (!released)
        return;
    if (released->referenceCount <= 1)
        delete released;
    else
        --released->referenceCount;
}
