#pragma once

#include "algebra/poly/SymFunction.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The nodes that typed expressions build for relations, logic, piecewise
// expressions, function applications and pending operations, one builder per
// construct. A builder answers nothing while its node family is not part of
// the engine; the parser then rejects the construct as a value it cannot
// build.

std::optional<SymScalar> NewEqual(const SymScalar& lhs, const SymScalar& rhs);
std::optional<SymScalar> NewInequality(const SymScalar& lhs, const SymScalar& rhs, int32_t kind);
std::optional<SymScalar> NewLogicalAnd(const SymScalar& a, const SymScalar& b);
std::optional<SymScalar> NewLogicalOr(const SymScalar& a, const SymScalar& b);
std::optional<SymScalar> NewLogicalNot(const SymScalar& a);

// f(argument), and the function of an application (empty for other nodes).
std::optional<SymScalar> NewFunctionApplication(const SymFunction& function, const SymScalar& argument);
SymFunction FunctionOfApplication(const SymScalar& application);
// f(x) := body, head and body both applications.
std::optional<SymScalar> NewFunctionDefinition(const SymScalar& head, const SymScalar& body);

std::optional<SymScalar> NewPiece(const SymScalar& value, const SymScalar& condition);
std::optional<SymScalar> NewOtherwise(const SymScalar& value);
// The piecewise expression of the pieces, in their order.
std::optional<SymScalar> NewPiecewise(const std::vector<SymScalar>& pieces);

std::optional<SymScalar> NewExpand(const SymScalar& x);
std::optional<SymScalar> NewSimplify(const SymScalar& x);
std::optional<SymScalar> NewGCD(const SymScalar& a, const SymScalar& b);
std::optional<SymScalar> NewDerivative(const SymScalar& expression, const SymScalar& variable);
std::optional<SymScalar> NewImplicitize(const SymScalar& x, const SymScalar& y, const SymScalar& parameter);
// A pending solution of the equation for the variable, searched from 1.
std::optional<SymScalar> NewSolve(const SymScalar& equation, const SymScalar& variable);
std::optional<SymScalar> NewIndefiniteIntegral(const SymScalar& integrand, const SymScalar& variable);
std::optional<SymScalar> NewIntegral(const SymScalar& integrand, const SymScalar& variable,
                                     const SymScalar& lower, const SymScalar& upper);
std::optional<SymScalar> NewUnevaluatedSum(const SymScalar& term, const SymScalar& index,
                                           const SymScalar& lower, const SymScalar& upper);
