#pragma once

#include <cstdint>

// An object shared by counted pointers and deleted when the last one lets go.
// The count is not atomic: a counted object is used by one thread at a time.
class RefCountObject
{
public:
    RefCountObject() = default;
    virtual ~RefCountObject();

    // A copy is a new object: it starts with no holders of its own.
    RefCountObject(const RefCountObject&) : RefCountObject() {}
    RefCountObject& operator=(const RefCountObject&) { return *this; }

    // The number of counted pointers holding this object.
    int32_t ReferenceCount() const { return referenceCount; }

private:
    friend class RefCountPtr;

    // 32 bits, so that no realistic number of holders can wrap it round and
    // free the object while it is still held.
    int32_t referenceCount = 0;
};

// A counted pointer to a RefCountObject, or null.
class RefCountPtr
{
public:
    RefCountPtr() = default;

    // Becomes a holder of the object (or null). Explicit, so that a raw pointer
    // never turns into a temporary holder that frees the object behind its
    // owner's back.
    explicit RefCountPtr(RefCountObject* object);
    RefCountPtr(const RefCountPtr& other);
    RefCountPtr& operator=(const RefCountPtr& other);
    ~RefCountPtr();

    // Points to the given object (or null): the new object gains a holder
    // before the old one loses one, so assigning the same object is harmless.
    void Assign(RefCountObject* object);

    // Lets go of the object, deleting it when this was its last holder, and
    // leaves the pointer null.
    void Release();

    RefCountObject* Get() const { return object; }
    RefCountObject* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }

private:
    RefCountObject* object = nullptr;
};
