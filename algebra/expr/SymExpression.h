#pragma once

#include "algebra/base/RefCountObject.h"

#include <memory>
#include <string>

class SymExpressionObject;
class ZRReadFile;
class ZRWriteFile;
struct SimplifyOptions;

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
    // Holds the value itself (null gives an empty holder).
    explicit SymExpression(std::unique_ptr<SymExpressionObject> object);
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

    // Arithmetic of the expression parser. Each answers a new holder and
    // never fails: where an operand is not a scalar (a vector, a point or an
    // empty holder) the answer is a copy of the left operand.
    static SymExpression Negated(const SymExpression& a);
    static SymExpression Plus(const SymExpression& a, const SymExpression& b);
    static SymExpression Minus(const SymExpression& a, const SymExpression& b);
    static SymExpression Times(const SymExpression& a, const SymExpression& b);
    static SymExpression Divide(const SymExpression& a, const SymExpression& b);
    static SymExpression Power(const SymExpression& a, const SymExpression& b);
    // The Cartesian vector (a, b); a copy of a as well when no library has
    // registered the vector kind.
    static SymExpression VectorOf(const SymExpression& a, const SymExpression& b);
    // A scalar whose node is a new list holding the scalar a.
    static SymExpression ListOf(const SymExpression& a);
    // When a's node is a list, appends the scalar b to that very node (lists
    // are filled while the parser builds them); answers a copy of a.
    static SymExpression AppendToList(const SymExpression& a, const SymExpression& b);

    // The value simplified by its FullSubstituteAndSimplify. An expansion
    // beyond the operand limit (AlgebraException) leaves the value as it is,
    // and an empty holder stays empty.
    SymExpression Simplified(const SimplifyOptions& options) const;

    // Writes the int32 kind of the value (0 when empty), then clears the
    // sequence numbers of its nodes and writes the value.
    void WriteTo(ZRWriteFile& file);

    // Replaces the held value by one read from the file: a kind this library
    // or a registered one knows is made empty and reads its payload; any other
    // kind leaves the holder empty and fails the file. Only reads: the value
    // is usable once the file's Finish has succeeded (ReadBlob).
    void ReadFrom(ZRReadFile& file);

    // The value written into a new blob (counting pass, then writing pass).
    RefCountPtr WriteBlob();

    // Replaces the held value by the one in the blob; every node read is new.
    // Any bytes may come: a blob that is broken, refers to an object inside
    // itself, nests too deeply, stands for too large a tree or lacks a part a
    // node needs leaves the holder empty and answers false.
    bool ReadBlob(const RefCountPtr& blob);

private:
    std::unique_ptr<SymExpressionObject> object;
};
