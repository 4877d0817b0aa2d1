#pragma once

#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

// A set of nodes told apart by identity. It keeps a handle on each node, so a
// node stays alive, and its address unique, while it is in the set.
class NodeSet
{
public:
    bool Contains(const RValue* node) const;
    // Adds the handle's node; false when it was there already.
    bool Insert(const SymScalar& handle);

private:
    std::vector<SymScalar> handles;
    std::unordered_set<const RValue*> nodes;
};

// A walker: an object that goes over an expression tree and does one thing at
// each node it reaches (tests, counts, collects, or replaces the node by
// assigning a new scalar to the handle it is given).
//
// Walkers receive handles: the caller's own scalar or an operand handle stored
// inside a parent node (from RValue::VisitChildren). A rewriting walker changes
// the parent in place, so callers run rewriters only on expressions they own.
// The families below differ in the order in which they reach the nodes; the
// base walks a single node: it visits the handle and does not descend (the
// walkers of this strategy are handed a node's operands one by one).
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

protected:
    // The node is an intermediate variable.
    static bool IsIntermediateVariable(const RValue& node);
    // The two are equal in the canonical order.
    static bool IsCanonicallyEqual(const SymScalar& a, const SymScalar& b);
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

protected:
    // The recursion itself, without the pre-check.
    void WalkChildrenThenVisit(SymScalar& handle);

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

protected:
    // Stamps the node with this walk's pass; false when it already had it.
    bool FirstMeeting(RValue& node) const;

private:
    // This walk's own pass, kept so that passes started on other threads do
    // not disturb it.
    int32_t pass;
};

// Children first, and the definition of each intermediate variable entered
// once: a variable met again goes to AlreadySeen. Other shared nodes are
// walked at every occurrence. The walk touches no evaluation stamp.
class OnceIntoEachIVRecurseFirstSymScalarFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Walk(SymScalar& handle) override;

    // The hook for an intermediate variable met again; the base does nothing.
    virtual void AlreadySeen(SymScalar& handle);

private:
    NodeSet walked;
};

// The polynomial skeleton: the operands of sums, products and powers with a
// positive integer exponent are walked, then the node is visited; other
// sub-expressions are visited without being entered.
class PolyRecurseFirstSymScalarFunctional : public SymScalarFunctional
{
public:
    void Walk(SymScalar& handle) override;
};

// Every node's operands are walked; below a node that is not of polynomial
// form, each operand is then also handed to Visit, without descent. The node
// itself is not visited: the caller visits the root.
class NonPolyRecurseFirstSymScalarFunctional : public SymScalarFunctional
{
public:
    void Walk(SymScalar& handle) override;
};

// Hands each handle it is given, without descent, to another walker's Visit.
class NonRecursiveHelperFunctional : public SymScalarFunctional
{
public:
    explicit NonRecursiveHelperFunctional(SymScalarFunctional& owner) : owner(owner) {}

    void Visit(SymScalar& handle) override;

private:
    SymScalarFunctional& owner;
};

// The node before its children: the node is visited, then the operands of
// whatever node the handle now holds are walked, then (when the walker enters
// definitions) copies of an intermediate variable's definition and name.
class RecurseLastSymScalarFunctional : public SymScalarFunctional
{
public:
    void Walk(SymScalar& handle) override;
};

// A search: the node before its operands, ending at the first node for which
// Matches holds.
class OrSymScalarFunctional : public SymScalarFunctional
{
public:
    void Walk(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;

    // The test for the node sought.
    virtual bool Matches(SymScalar& handle) = 0;

    bool Found() const { return found; }

private:
    bool found = false;
};

// A search along the polynomial skeleton: operands are searched only below
// sums, products and powers with a positive integer exponent.
class PolyOrSymScalarFunctional : public SymScalarFunctional
{
public:
    void Walk(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;

    virtual bool Matches(SymScalar& handle) = 0;

    bool Found() const { return found; }

private:
    bool found = false;
};

// A search that looks at each distinct node once per pass and enters the
// definitions of intermediate variables, so each definition is searched once
// however often its variable occurs.
class RecursiveOrSymScalarFunctional : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    bool EntersDefinitions() const override;
    void Walk(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;

    virtual bool Matches(SymScalar& handle) = 0;

    bool Found() const { return found; }

private:
    bool found = false;
};
