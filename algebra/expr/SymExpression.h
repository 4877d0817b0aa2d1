#pragma once

#include "algebra/base/RefCountObject.h"

#include <memory>
#include <string>

class SymExpressionObject;
class ZRReadFile;
class ZRWriteFile;

// The holder of one symbolic value of any kind, with value semantics: copying
// a holder clones the held value. An empty holder is a valid value.
//
// Its blob form is how expressions are deep-copied and handed between
// threads: reading a blob builds a fresh graph that shares no node with the
// one written, while nodes shared within it stay shared.
class SymExpression
{
public:
    SymExpression();
    // Holds a clone of the value.
    explicit SymExpression(const SymExpressionObject& object);
    SymExpression(const SymExpression& other);
    SymExpression(SymExpression&& other) noexcept;
    SymExpression& operator=(const SymExpression& other);
    SymExpression& operator=(SymExpression&& other) noexcept;
    virtual ~SymExpression();

    // The held value, or null for an empty holder.
    const SymExpressionObject* Object() const { return object.get(); }
    SymExpressionObject* Object() { return object.get(); }
    bool IsEmpty() const { return !object; }

    // Deletes the held value and leaves the holder empty.
    void Clear();

    // The plain text of the value with the given significant digits for real
    // numbers; empty text for an empty holder.
    std::wstring Print(int digits) const;

    // Writes the int32 kind of the value (0 when empty), then clears the
    // sequence numbers of its nodes and writes the value.
    void WriteTo(ZRWriteFile& file);

    // Replaces the held value by one read from the file: a kind this library
    // or a registered one knows is made empty and reads its payload; any other
    // kind leaves the holder empty.
    void ReadFrom(ZRReadFile& file);

    // The value written into a new blob (counting pass, then writing pass).
    RefCountPtr WriteBlob();

    // Replaces the held value by the one in the blob; every node read is new.
    void ReadBlob(const RefCountPtr& blob);

private:
    std::unique_ptr<SymExpressionObject> object;
};
