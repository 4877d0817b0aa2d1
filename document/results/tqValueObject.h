#pragma once

#include "algebra/expr/SymExpression.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct tqValueRecord;

// An object that wants to hear when a value it caches something for dies.
class tqValueObjectListener
{
public:
    virtual ~tqValueObjectListener() = default;

    // The value with this serial number is being destroyed.
    virtual void OnValueDestroyed(int32_t serial) = 0;
};

// A computed exact value kept in two forms: form 0 in the radian convention and
// form 1 in the degree convention (trigonometric functions of degrees, and an
// angle value in degrees). Either form can be derived from the other on demand;
// a form that was given is never replaced by a derived one. The serial number
// identifies the value for caches; the size says how large it is.
//
// A value object is used by one thread at a time; only the serial counter is
// shared between threads.
class tqValueObject
{
public:
    // Both forms given.
    tqValueObject(const SymExpression& form0, const SymExpression& form1, bool angleFlag);
    // One form given (0 or 1); any other form number gives an empty value.
    tqValueObject(const SymExpression& expression, bool angleFlag, int form);
    // The forms read back from the record's blobs.
    explicit tqValueObject(const tqValueRecord& record);
    // The parsed text as the given form; a text that does not parse gives a
    // value without forms, serial -1 and size 0.
    tqValueObject(const std::wstring& text, bool angleFlag, int form);
    tqValueObject(const tqValueObject&) = default;
    tqValueObject& operator=(const tqValueObject&) = default;
    // Tells every listener still alive, in list order.
    virtual ~tqValueObject();

    // A copy of form 0 or 1, derived first when missing; empty for any other
    // form number.
    SymExpression GetForm(int form);

    bool GetAngleFlag() const { return angleFlag; }
    // A change of the flag drops the derived forms, which depended on it.
    void SetAngleFlag(bool flag);

    // Copies of the stored forms as they are, without deriving.
    void GetBoth(SymExpression& outForm0, SymExpression& outForm1) const;
    // Replaces both stored forms; derived flags, serial and size stay.
    void SetBoth(const SymExpression& newForm0, const SymExpression& newForm1);

    // Keeps the listener, once however often it is added, to be told when
    // the value dies; listeners that died are dropped from the list.
    void AddListener(const std::weak_ptr<tqValueObjectListener>& listener);
    size_t ListenerCount() const { return listeners.size(); }

    int32_t GetSerial() const { return serial; }
    int32_t GetSize() const { return size; }
    // At least one form is stored.
    bool HasForms() const { return !form0.IsEmpty() || !form1.IsEmpty(); }

private:
    // The next value serial number, then the size of the forms present.
    void Finish();
    void EnsureForm0();
    void EnsureForm1();
    void ComputeSize();

    bool angleFlag;
    std::vector<std::weak_ptr<tqValueObjectListener>> listeners;
    SymExpression form0;
    bool form0Derived = false;
    SymExpression form1;
    bool form1Derived = false;
    int32_t serial = -1;
    int32_t size = 0;
};
