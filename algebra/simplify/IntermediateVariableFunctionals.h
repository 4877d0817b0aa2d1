#pragma once

#include "algebra/scalar/SymScalarList.h"
#include "algebra/simplify/SymScalarFunctional.h"

class ExpressionMorpher;

// Walkers of intermediate variables: they substitute variables by their
// definitions, rewrite definitions, unify equal definitions and share
// variable instances. A definition is shared by every expression that uses
// its variable, so a walker that rewrites one changes it for all of them.

// Replaces intermediate variables by their definitions wherever they stand,
// inside definitions too, entering each distinct node once per pass.
class SubstituteIVFunctional : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;
    // A variable met again in the pass stands in another parent: it is
    // replaced there as well.
    void AlreadySeen(SymScalar& handle) override;

    // Whether the variable is replaced: its flag is below 100.
    virtual bool ShouldSubstitute(const SymScalar& variable);

    // The number of replacements made.
    int Count() const { return count; }

private:
    int count = 0;
};

// Replaces the variables standing in the walked expression itself; the
// variables inside a definition put in remain.
class NonRecursiveSubstituteIVFunctional : public SubstituteIVFunctional
{
public:
    bool EntersDefinitions() const override;
};

// Replaces the variables whose definition contains the held expression
// (definitions of other variables not searched).
class SubstituteIVContainingFunctional : public SubstituteIVFunctional
{
public:
    explicit SubstituteIVContainingFunctional(const SymScalar& sought) : sought(sought) {}

    bool ShouldSubstitute(const SymScalar& variable) override;

private:
    SymScalar sought;
};

// Replaces the listed variables (the very nodes).
class SubstituteIVListFunctional : public SubstituteIVFunctional
{
public:
    explicit SubstituteIVListFunctional(const SymScalarList& variables) : variables(variables) {}

    bool ShouldSubstitute(const SymScalar& variable) override;

private:
    const SymScalarList& variables;
};

// Replaces the variables whose definition has at most the limit of nodes.
class SubstituteSimpleIVFunctional : public SubstituteIVFunctional
{
public:
    explicit SubstituteSimpleIVFunctional(int limit) : limit(limit) {}

    bool ShouldSubstitute(const SymScalar& variable) override;

private:
    int limit;
};

// Carries out the pending operations of each variable's definition, once.
class EvaluateIVFunctional : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;
};

// Rewrites each variable's definition once with the held rewriter.
class SimplifyIVFunctional : public RecurseFirstSymScalarFunctional
{
public:
    explicit SimplifyIVFunctional(const ExpressionMorpher& morpher) : morpher(morpher) {}

    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;

private:
    const ExpressionMorpher& morpher;
    NodeSet treated;
};

// Replaces every variable whose flag is below 100 by its definition, which
// the held rewriter rewrites once first.
class SimplifyAndSubstituteIVFunctional : public RecurseFirstSymScalarFunctional
{
public:
    explicit SimplifyAndSubstituteIVFunctional(const ExpressionMorpher& morpher) : morpher(morpher) {}

    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;

private:
    const ExpressionMorpher& morpher;
    NodeSet treated;
};

// The node before its operands: a variable that passes ShouldSubstitute has
// its definition rewritten once by the held rewriter and is replaced by it at
// every meeting; any other variable goes to NotSubstituted until treated.
class SelectivelySimplifyAndSubstituteIVFunctional : public RecurseLastSymScalarFunctional
{
public:
    explicit SelectivelySimplifyAndSubstituteIVFunctional(const ExpressionMorpher& morpher) : morpher(morpher)
    {
    }

    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;

    // Whether the variable is replaced; the base replaces none.
    virtual bool ShouldSubstitute(const SymScalar& variable);
    // The hook for a variable left in place; the base does nothing.
    virtual void NotSubstituted(SymScalar& handle);

private:
    const ExpressionMorpher& morpher;
    NodeSet treated;
};

// Replaces one variable, its definition rewritten once.
class SimplifyAndSubstituteSpecificIVFunctional : public SelectivelySimplifyAndSubstituteIVFunctional
{
public:
    SimplifyAndSubstituteSpecificIVFunctional(const ExpressionMorpher& morpher, const SymScalar& variable)
        : SelectivelySimplifyAndSubstituteIVFunctional(morpher), variable(variable)
    {
    }

    bool ShouldSubstitute(const SymScalar& candidate) override;

private:
    SymScalar variable;
};

// The node before its operands: each variable whose definition passes
// ShouldSubstitute gets, once, the definition with the variables standing
// directly in it substituted and the result rewritten by the held rewriter.
class SelectivelySimplifyAndSubstituteIntoIVFunctional : public RecurseLastSymScalarFunctional
{
public:
    explicit SelectivelySimplifyAndSubstituteIntoIVFunctional(const ExpressionMorpher& morpher)
        : morpher(morpher)
    {
    }

    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;

    // Whether an expression is to have its variables substituted; the base
    // answers false.
    virtual bool ShouldSubstitute(const SymScalar& expression);

    // x with the variables standing directly in it (flag below 100)
    // substituted and rewritten, when ShouldSubstitute holds; else a copy.
    SymScalar SubstituteInto(const SymScalar& x);

private:
    const ExpressionMorpher& morpher;
    NodeSet treated;
};

// Substitutes into expressions that are too simple to stand alone: they hold
// an intermediate variable and fewer nodes than the limit.
class SubstituteIntoTooSimpleIVFunctional : public SelectivelySimplifyAndSubstituteIntoIVFunctional
{
public:
    SubstituteIntoTooSimpleIVFunctional(const ExpressionMorpher& morpher, int limit)
        : SelectivelySimplifyAndSubstituteIntoIVFunctional(morpher), limit(limit)
    {
    }

    bool ShouldSubstitute(const SymScalar& expression) override;

private:
    int limit;
};

// Gives each variable whose definition is canonically equal to that of a
// variable met before the same definition node, and lists it.
class FindIdenticalIVsFunctional : public RecurseFirstSymScalarFunctional
{
public:
    explicit FindIdenticalIVsFunctional(SymScalarList& unified) : unified(unified) {}

    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;

private:
    SymScalarList& unified;
    NodeSet treated;
    SymScalarList seen;
};

// Puts one instance of a variable wherever an equal variable stands,
// definitions included, so that all of them share its node.
class UseVariableInstanceFunctional : public OnceIntoEachIVRecurseFirstSymScalarFunctional
{
public:
    explicit UseVariableInstanceFunctional(const SymScalar& instance) : instance(instance) {}

    bool EntersDefinitions() const override;
    bool EntersNames() const override;
    void Visit(SymScalar& handle) override;

private:
    SymScalar instance;
};
