#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/solver/vertex.h"

#include <cstdint>

// A vertex that holds an exact value: the common base of the document's
// variables and of the expressions that use them.
class gSymScalar : public vertex
{
public:
    // The numeric value starts as the exact value's cached number.
    explicit gSymScalar(const SymScalar& value);

    void set_numeric_value(ZRReal value) override { numeric = value; }
    ZRReal numeric_value() const override { return numeric; }
    bool has_numeric_value() const override { return true; }

    const SymScalar& exact_value() const { return exact; }
    SymScalar& exact_value() { return exact; }
    void set_auxiliary_value(const SymScalar& value) { auxiliary = value; }
    const SymScalar& auxiliary_value() const { return auxiliary; }

protected:
    SymScalar exact;
    ZRReal numeric;
    SymScalar auxiliary;
    // Its meaning belongs to the subclass.
    uint8_t flag_byte = 0;
};
