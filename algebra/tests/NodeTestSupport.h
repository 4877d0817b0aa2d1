#pragma once

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/BookkeepingFunctionals.h"
#include "algebra/tests/ExpressionTestSupport.h"

// Builders shared by the tests of node kinds and walkers.

inline SymScalar NamedVariable(const wchar_t* name, double value)
{
    return SymScalar(name, ZRReal(value));
}

// A variable known not to be negative.
inline SymScalar NonNegativeVariable(const wchar_t* name, double value)
{
    SymScalar variable(name, ZRReal(value));
    variable.Node()->SetSignCode(SignNonNegative);
    return variable;
}

// A variable known to be negative.
inline SymScalar NegativeVariable(const wchar_t* name, double value)
{
    SymScalar variable(name, ZRReal(value));
    variable.Node()->SetSignCode(SignNegative);
    return variable;
}

inline bool CanonicallyEqual(const SymScalar& a, const SymScalar& b)
{
    return CanonicalComparison().Compare(*a.Node(), *b.Node()) == 0;
}

inline SymScalar Performed(const SymScalar& x)
{
    return x.Node()->Perform();
}

// The node carried out the long way: its operands performed first, then the
// node made of them carried out; what a shortcut of Perform must equal.
inline SymScalar PerformedOperandsFirst(const SymScalar& x)
{
    return x.Node()->PerformChildren().Node()->PerformOwn();
}

// The derivative of f with respect to x, the dependence on x computed first.
inline SymScalar DerivativeOf(const SymScalar& f, const SymScalar& x)
{
    SymScalar copy = f;
    ClearDependenciesFunctional clear;
    clear.Walk(copy);
    copy.Node()->ComputeDependence(x);
    return copy.Node()->Differentiate(x);
}
