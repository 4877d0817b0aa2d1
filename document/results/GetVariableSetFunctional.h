#pragma once

#include "algebra/simplify/SymScalarFunctional.h"

#include <set>
#include <string>

// Collects the names of the plain variables of an expression, as plain text,
// in order.
class GetVariableSetFunctional : public SymScalarFunctional
{
public:
    // The node, then its operands.
    void Walk(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;

    const std::set<std::wstring>& Names() const { return names; }

private:
    std::set<std::wstring> names;
};
