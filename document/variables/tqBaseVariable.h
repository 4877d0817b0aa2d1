#pragma once

#include "algebra/names/ZRName.h"
#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"
#include "document/properties/tqDisplayProperties.h"

#include <string>

// What a document variable and a user function have in common: a display
// record, the value (the engine's variable node, or the application f(X) of
// a function), the name and the stale flag of a synchronisation with the
// engine. Copies are independent.
class tqBaseVariable
{
public:
    tqBaseVariable() = default;
    tqBaseVariable(const ZRName& name, const SymScalar& value);
    tqBaseVariable(const tqBaseVariable& other) = default;
    tqBaseVariable& operator=(const tqBaseVariable& other) = default;
    // Variables are handled through this base as well.
    virtual ~tqBaseVariable() = default;

    const tqDisplayProperties& GetDisplayProperties() const { return displayProperties; }
    tqDisplayProperties& DisplayProperties() { return displayProperties; }
    const SymScalar& GetValue() const { return value; }
    void SetValue(const SymScalar& newValue) { value = newValue; }
    const ZRName& GetName() const { return name; }
    std::wstring GetNameText() const { return name.Text(); }
    bool IsStale() const { return stale; }
    void SetStale(bool value) { stale = value; }

    // The current number of the value (read from its node, which the
    // engine may have changed since the value was taken).
    ZRReal GetNumber() const;
    // The digits of the variable's texts: the record's, else the "Math"
    // defaults', else 8.
    int GetDecimalDigits() const;
    // The number of the value with the variable's digits.
    virtual std::wstring GetValueText() const;

protected:
    std::wstring NumberText(const ZRReal& number) const;

private:
    tqDisplayProperties displayProperties;
    SymScalar value;
    ZRName name;
    bool stale = false;
};
