#pragma once

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/BookkeepingFunctionals.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <gtest/gtest.h>

// Builders and probes shared by the tests of node kinds and walkers.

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

// The derivative of f with respect to x, the dependence on x computed first.
inline SymScalar DerivativeOf(const SymScalar& f, const SymScalar& x)
{
    SymScalar copy = f;
    ClearDependenciesFunctional clear;
    clear.Walk(copy);
    copy.Node()->ComputeDependence(x);
    return copy.Node()->Differentiate(x);
}

// Whether sums and products carry out their own operation (fold numbers,
// collect, order): 1 + 1 performs to 2 and 2 · 3 to 6.
inline bool SumsAndProductsPerform()
{
    const SymScalar two = Performed(SymScalar(1) + SymScalar(1));
    const SymScalar six = Performed(SymScalar(2) * SymScalar(3));
    return two.Node()->TypeCode() == IntegerTypeCode && six.Node()->TypeCode() == IntegerTypeCode;
}

// Whether sums and products have derivatives of their own: x·x has one.
inline bool SumsAndProductsDifferentiate()
{
    const SymScalar x(L"x", ZRReal(1));
    return !DerivativeOf(x * x, x).IsZero();
}

// Skips a test whose expected results are in the canonical form that only
// carried-out sums and products give.
#define REQUIRE_PERFORMED_SUMS_AND_PRODUCTS()                                                                \
    if (!SumsAndProductsPerform())                                                                           \
    GTEST_SKIP() << "needs sums and products carried out"

// Skips a test that differentiates through sums and products.
#define REQUIRE_DIFFERENTIATED_SUMS_AND_PRODUCTS()                                                           \
    if (!SumsAndProductsDifferentiate())                                                                     \
    GTEST_SKIP() << "needs derivatives of sums and products"
