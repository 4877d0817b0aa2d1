#pragma once

#include <cstdint>

class SymScalar;

// A walker: an object that goes over an expression tree and does one thing at
// each node it reaches (tests, counts, collects, or replaces the node by
// assigning a new scalar to the handle it is given).
//
// Walkers receive handles: the caller's own scalar or an operand handle stored
// inside a parent node (from RValue::VisitChildren). A rewriting walker changes
// the parent in place, so callers run rewriters only on expressions they own.
// The base walks a single node: it visits the handle and does not descend.
class SymScalarFunctional
{
public:
    virtual ~SymScalarFunctional() = default;

    // Whether the walk enters the definition of each intermediate variable
    // it meets, and then also the variable's name variable.
    virtual bool EntersDefinitions() const;
    virtual bool EntersNames() const;

    // The walk strategy, started on one handle.
    virtual void Walk(SymScalar& handle);

    // The work at one node.
    virtual void Visit(SymScalar& handle) = 0;
};

// Children before the node: the operands are walked, then (when the walker
// enters definitions) a copy of an intermediate variable's definition and
// name is walked and stored back, then the node is visited.
class RecurseFirstSymScalarFunctional : public SymScalarFunctional
{
public:
    void Walk(SymScalar& handle) override;

    // The pre-check: a handle for which it is false is neither entered nor
    // visited.
    virtual bool ShouldDescend(SymScalar& handle);

private:
    void WalkDefinition(SymScalar& handle);
};

// Children first, each distinct node once per pass: building the walker
// starts a new evaluation pass, the walk stamps every node it enters with it,
// and a node met again in the same pass goes to AlreadySeen instead. Walks of
// this family are therefore not nested.
class ConservativeRecurseFirstSymScalarFunctional : public RecurseFirstSymScalarFunctional
{
public:
    ConservativeRecurseFirstSymScalarFunctional();

    void Walk(SymScalar& handle) override;

    // The hook for a node met again in the same pass; the base does nothing.
    virtual void AlreadySeen(SymScalar& handle);

    int32_t Pass() const { return pass; }

private:
    // This walk's own pass, kept so that passes started on other threads do
    // not disturb it.
    int32_t pass;
};

// The polynomial skeleton: the operands of sums, products and powers with a
// positive integer exponent are walked, then the node is visited; other
// sub-expressions are visited without being entered.
class PolyRecurseFirstSymScalarFunctional : public SymScalarFunctional
{
public:
    void Walk(SymScalar& handle) override;
};
