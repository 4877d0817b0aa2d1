#pragma once

#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalarList.h"
#include "algebra/simplify/SymScalarFunctional.h"

// Walkers that search, count or collect without changing the expression.

// Finds a sub-expression canonically equal to the one held.
class ContainsFunctional : public OrSymScalarFunctional
{
public:
    explicit ContainsFunctional(const SymScalar& sought) : sought(sought) {}

    bool Matches(SymScalar& handle) override;

private:
    SymScalar sought;
};

// Finds a sub-expression canonically equal to the one held, along the
// polynomial skeleton only.
class PolyContainsFunctional : public PolyOrSymScalarFunctional
{
public:
    explicit PolyContainsFunctional(const SymScalar& sought) : sought(sought) {}

    bool Matches(SymScalar& handle) override;

private:
    SymScalar sought;
};

// Finds a sub-expression canonically equal to the one held, inside the
// definitions of intermediate variables too, each distinct node once.
class RecursiveContainsFunctional : public RecursiveOrSymScalarFunctional
{
public:
    explicit RecursiveContainsFunctional(const SymScalar& sought) : sought(sought) {}

    bool Matches(SymScalar& handle) override;

private:
    SymScalar sought;
};

// Finds a node of the given type code.
class ContainsTypeFunctional : public OrSymScalarFunctional
{
public:
    explicit ContainsTypeFunctional(int32_t typeCode) : typeCode(typeCode) {}

    bool Matches(SymScalar& handle) override;

private:
    int32_t typeCode;
};

// Finds a node of the given type code along the polynomial skeleton.
class PolyContainsTypeFunctional : public PolyOrSymScalarFunctional
{
public:
    explicit PolyContainsTypeFunctional(int32_t typeCode) : typeCode(typeCode) {}

    bool Matches(SymScalar& handle) override;

private:
    int32_t typeCode;
};

// Counts the nodes of a tree, each occurrence of a shared node again. An
// expression with assumptions counts as its expression alone and a choice
// of two equivalent forms as its smaller form.
class NodeCountFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Walk(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;

    int Count() const { return count; }

protected:
    // What one node adds: 1.
    virtual int Weight(const RValue& node) const;
    // The count of a sub-expression by a new walker of the same kind.
    virtual int CountOf(const SymScalar& expression) const;

private:
    int count = 0;
};

// The complexity of an expression: its node count, except that a product
// whose last factor is -1 (a negation) adds nothing of its own.
class ComputeComplexityFunctional : public NodeCountFunctional
{
protected:
    int Weight(const RValue& node) const override;
    int CountOf(const SymScalar& expression) const override;
};

// Counts the sines and cosines among the handles it is given.
class CountTrigsFunctional : public SymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;

    int Count() const { return count; }

private:
    int count = 0;
};

// Counts the sines and cosines of a whole tree.
class RecursiveCountTrigsFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;

    int Count() const { return count; }

private:
    int count = 0;
};

// Counts the exponentials among the handles it is given.
class CountExpsFunctional : public SymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;

    int Count() const { return count; }

private:
    int count = 0;
};

// Counts the uses of every intermediate variable, definitions included, in
// a list of counted entries in the order of first use.
class IVUseCountFunctional : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;
    void AlreadySeen(SymScalar& handle) override;

    // The entries: scalars on RVScalarPlusCount nodes, each holding a
    // variable and its number of uses.
    const SymScalarList& Entries() const { return entries; }

    // The variable whose definition has the fewest nodes, and the one whose
    // node count times uses is smallest, with those two numbers; the earlier
    // entry wins a tie. False when no variable was met.
    bool FindCheapest(SymScalar& smallest, int& smallestCount, SymScalar& cheapest,
                      int& cheapestWeight) const;

private:
    SymScalarList entries;
};

// Collects the variables of a tree, definitions included, each node once:
// the plain variables, or with the option set the intermediate ones too.
class DeepVarListFunctional : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    DeepVarListFunctional(SymScalarList& target, int option) : target(target), option(option) {}

    bool EntersDefinitions() const override;
    bool EntersNames() const override;
    void Visit(SymScalar& handle) override;

private:
    SymScalarList& target;
    int option;
};

// Collects the variables of either kind into an ordered list, without
// entering definitions.
class VarListFunctional : public RecurseFirstSymScalarFunctional
{
public:
    explicit VarListFunctional(OrderedSymScalarList& target) : target(target) {}

    void Visit(SymScalar& handle) override;

private:
    OrderedSymScalarList& target;
};

// Collects the variables of either kind but the excluded one.
class VarListExceptFunctional : public RecurseFirstSymScalarFunctional
{
public:
    VarListExceptFunctional(OrderedSymScalarList& target, const SymScalar& excluded)
        : target(target), excluded(excluded)
    {
    }

    void Visit(SymScalar& handle) override;

private:
    OrderedSymScalarList& target;
    SymScalar excluded;
};

// Whether the polynomial skeleton of x has more than limit distinct atoms;
// the walk stops at the first atom past the limit, so the answer costs
// little for a sum in thousands of variables.
bool HasMorePolynomialAtomsThan(const SymScalar& x, size_t limit);

// Collects the atoms of the polynomial skeleton: the sub-expressions that
// are neither sums, products, positive integer powers nor numbers.
class PolyVarListFunctional : public PolyRecurseFirstSymScalarFunctional
{
public:
    explicit PolyVarListFunctional(OrderedSymScalarList& target) : target(target) {}

    void Visit(SymScalar& handle) override;

private:
    OrderedSymScalarList& target;
};

// Collects the atoms of the polynomial skeleton that contain the held
// expression.
class PolyVarListContainingFunctional : public PolyRecurseFirstSymScalarFunctional
{
public:
    PolyVarListContainingFunctional(OrderedSymScalarList& target, const SymScalar& sought)
        : target(target), sought(sought)
    {
    }

    void Visit(SymScalar& handle) override;

private:
    OrderedSymScalarList& target;
    SymScalar sought;
};

// Collects the intermediate variables, definitions included, each once
// however often it occurs.
class IntermediateVarListNoDupsFunctional : public OnceIntoEachIVRecurseFirstSymScalarFunctional
{
public:
    explicit IntermediateVarListNoDupsFunctional(SymScalarList& target) : target(target) {}

    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;

private:
    SymScalarList& target;
};

// Collects the names of the named user functions that the expression
// applies, each name once.
class FunctionNameListFunctional : public RecurseFirstSymScalarFunctional
{
public:
    explicit FunctionNameListFunctional(CEStringList& target) : target(target) {}

    void Visit(SymScalar& handle) override;

private:
    CEStringList& target;
};
