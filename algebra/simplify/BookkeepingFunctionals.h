#pragma once

#include "algebra/simplify/SymScalarFunctional.h"

// Walkers that reset the bookkeeping fields of every node of a tree, once per
// distinct node and inside the definitions of intermediate variables.

// Resets every node's dependence state to "not computed", before a node's
// dependence on a variable is computed afresh.
class ClearDependenciesFunctional : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;
};

// Resets the dependence states before a substitution. Intermediate variables
// cache their last substitution result; this walker is where they are to
// forget it, so that the next substitution into them is computed afresh.
class ClearDependenciesAndCorrespondinIVFunctional : public ClearDependenciesFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Resets every node's sequence number before a blob pass, so that the objects
// are numbered the same way in the counting and the writing pass.
class ZeroIndexesFunctional : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;
};

// Refreshes the value kept in every handle from the node's evaluation of its
// operands' handles, leaves first, entering each intermediate variable's
// definition once.
class ZRRealReevaluateFunctional : public OnceIntoEachIVRecurseFirstSymScalarFunctional
{
public:
    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;
    void AlreadySeen(SymScalar& handle) override;
};
