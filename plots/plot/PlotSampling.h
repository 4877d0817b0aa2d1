#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/simplify/SymScalarFunctional.h"
#include "numeric/ZRFunction.h"

#include <memory>
#include <string>
#include <vector>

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

// Every variable node of the name in the expression (compared as names, as
// FindNamedVariable does), each once, in the order the search meets them. An
// expression may hold the same variable as several nodes; a plot sets them
// all.
std::vector<SymScalar> FindNamedVariables(const SymScalar& expression, const std::wstring& name);

// An expression taken as a numeric function of the variable of a name: its
// value at x is the expression's with every node of that name at x and every
// other variable at its own value. Only the nodes' cached values change.
class NamedVariableFunction : public ZRFunction
{
public:
    NamedVariableFunction(const SymScalar& expression, std::vector<SymScalar> variables);

    ZRReal Evaluate(ZRReal x) override;
    // A new function over copies of the handles, sharing the nodes.
    std::unique_ptr<ZRFunction> Clone() const override;

private:
    SymScalar expression;
    std::vector<SymScalar> variables;
    std::vector<ZRReal> values;
};

// Widens a range of values before it becomes a plot's extent: by 5 per cent
// of its width on each side, or to one unit on each side of low when the
// range is narrower than 1e-8.
void PadPlotRange(ZRReal& low, ZRReal& high);
