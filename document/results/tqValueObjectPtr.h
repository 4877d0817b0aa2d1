#pragma once

#include "document/results/tqValueObject.h"

#include <memory>
#include <string>

class SymScalar;
struct tqValueRecord;

// The shared handle through which results, items and evaluations hold values;
// its counts are atomic, so copies may be made and dropped on any thread. An
// empty handle means no value, and every operation treats it so.
class tqValueObjectPtr
{
public:
    tqValueObjectPtr() = default;
    // The expression (or the parsed text) as the given form.
    tqValueObjectPtr(const SymExpression& expression, int form);
    tqValueObjectPtr(const std::wstring& text, int form);

    // A new value read back from the record, on the calling thread.
    static tqValueObjectPtr FromRecord(const tqValueRecord& record);

    // Points to a new value made from the expression as the given form,
    // keeping the current value's angle flag (false when empty).
    void Reset(const SymExpression& expression, int form = 0);
    void ResetFromText(const std::wstring& text, int form);
    void ResetFromScalar(const SymScalar& scalar);

    // The value's form (derived when needed); empty for an empty handle.
    SymExpression GetExpression(int form) const;
    // Sets both forms of the value, or points to a new value with both forms
    // and angle flag false.
    void SetBoth(const SymExpression& form0, const SymExpression& form1);
    void GetBoth(SymExpression& outForm0, SymExpression& outForm1) const;

    // Points to a value with at least one stored form.
    bool HasValue() const;
    int32_t GetSerial() const;
    int32_t GetSize() const;
    bool GetAngleFlag() const;
    void SetAngleFlag(bool flag);
    void AddListener(const std::weak_ptr<tqValueObjectListener>& listener);

    tqValueObject* Get() const { return value.get(); }
    // The same value object (not merely an equal one).
    bool SameObject(const tqValueObjectPtr& other) const { return value == other.value; }

private:
    explicit tqValueObjectPtr(std::shared_ptr<tqValueObject> value) : value(std::move(value)) {}

    std::shared_ptr<tqValueObject> value;
};
