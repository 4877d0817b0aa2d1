#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/simplify/SymScalarFunctional.h"

#include <string>

// Searches an expression for the variable of a name, depth first: the node
// before its operands, operands in their own order, ending at the first
// match. It asks to enter intermediate variables' definitions and names.
class GetNamedVariableFunctional : public SymScalarFunctional
{
public:
    explicit GetNamedVariableFunctional(const std::wstring& name);

    bool EntersDefinitions() const override { return true; }
    bool EntersNames() const override { return true; }
    void Walk(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;

    bool IsDone() const { return done; }
    // The variable found, sharing its node; empty until found.
    const SymScalar& GetFound() const { return found; }

private:
    std::wstring name;
    SymScalar found;
    bool done = false;
};

// Whether the expression holds a variable of the name (compared as names, so
// "a[1]" finds the subscripted a); the first one found goes into variable,
// which is left as it was otherwise. A plot evaluates its expression through
// that very node.
bool FindNamedVariable(const SymScalar& expression, const std::wstring& name, SymScalar& variable);

// Widens a range of values before it becomes a plot's extent: by 5 per cent
// of its width on each side, or to one unit on each side of low when the
// range is narrower than 1e-8.
void PadPlotRange(ZRReal& low, ZRReal& high);
