#pragma once

#include "algebra/names/ZRName.h"
#include "algebra/scalar/SymScalar.h"
#include "document/properties/tqDisplayProperties.h"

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

    const tqDisplayProperties& GetDisplayProperties() const { return displayProperties; }
    tqDisplayProperties& DisplayProperties() { return displayProperties; }
    const SymScalar& GetValue() const { return value; }
    void SetValue(const SymScalar& newValue) { value = newValue; }
    const ZRName& GetName() const { return name; }
    bool IsStale() const { return stale; }
    void SetStale(bool value) { stale = value; }

private:
    tqDisplayProperties displayProperties;
    SymScalar value;
    ZRName name;
    bool stale = false;
};
