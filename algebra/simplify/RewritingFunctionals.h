#pragma once

#include "algebra/simplify/SymScalarFunctional.h"

class ExpressionMorpher;

// Walkers that rewrite an expression in place, node by node. Callers run them
// on private copies and carry out the pending operations afterwards.

// Expands the polynomial skeleton once at every node (RValue::ExpandOnce);
// the arguments of functions are not entered.
class ExpandFunctional : public PolyRecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Expands numerators and denominators along the polynomial skeleton
// (RValue::ExpandFull).
class ExpandNumDenFunctional : public PolyRecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Combines products and powers of sines and cosines into sums along the
// polynomial skeleton, after expanding each node once.
class TrigCombineFunctional : public PolyRecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// As TrigCombineFunctional, at every node of the tree.
class RecursiveTrigCombineFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Combines products and powers of exponentials along the polynomial
// skeleton, after expanding each node once.
class ExpCombineFunctional : public PolyRecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// As ExpCombineFunctional, at every node of the tree.
class RecursiveExpCombineFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Expands every sine and cosine of a sum or of a small integer multiple of an
// angle in radians into sines and cosines of the parts, innermost first.
// Functions of angles in degrees are left as they are: the expanded forms are
// built in radians.
class TrigExpandFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Rewrites trigonometric functions of angles in degrees into radians.
class DegreeTrigsToRadianTrigsFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Rewrites trigonometric functions of angles in radians into degrees.
class RadianTrigsToDegreeTrigsFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Replaces every choice between two equivalent forms by the form with fewer
// nodes (the second on a tie).
class RemoveEitherOrFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Replaces every zero test by its value for a non-zero tested expression.
class RemoveIfZeroFunctional : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override;
};

// Brings every node to its normal form as one fraction (SymScalar::Normalized),
// bottom-up; an equation that is not to clear denominators is left whole.
class RationalSimplifyFunctional : public RecurseFirstSymScalarFunctional
{
public:
    bool ShouldDescend(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;
};

// Replaces every sum, bottom-up, by its light square-free factorisation; an
// equation that is not to clear denominators is left whole.
class FactorLiteFunctional : public RecurseFirstSymScalarFunctional
{
public:
    bool ShouldDescend(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;
};

// Wraps the parts of the polynomial skeleton that are not polynomial (powers
// of other exponents, floating-point numbers, absolute values, indeterminate
// values) in inert nodes with the held tag, so that polynomial algorithms
// take them as opaque atoms.
class MakeInertFunctional : public SymScalarFunctional
{
public:
    explicit MakeInertFunctional(int32_t tag) : tag(tag) {}

    void Walk(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;

private:
    int32_t tag;
};

// Unwraps the inert nodes of the polynomial skeleton that carry the held tag.
class RemoveInertFunctional : public SymScalarFunctional
{
public:
    explicit RemoveInertFunctional(int32_t tag) : tag(tag) {}

    void Walk(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;

private:
    int32_t tag;
};

// Replaces every plain variable except the held one by a floating-point
// number of its value, definitions included.
class ZRReplaceVariablesExceptFunctional : public RecurseFirstSymScalarFunctional
{
public:
    explicit ZRReplaceVariablesExceptFunctional(const SymScalar& kept) : kept(kept) {}

    bool EntersDefinitions() const override;
    bool EntersNames() const override;
    void Visit(SymScalar& handle) override;

private:
    SymScalar kept;
};

// Renames every intermediate variable the expression reaches, inside the
// definitions of others too, so that Java writes its name followed by the
// suffix; the new name variable holds 0 and the definition stays. Each
// shared node is renamed once. The walk changes the nodes themselves, so
// callers walk an expression of their own.
class AppendToJavaIVNameFunctional : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    explicit AppendToJavaIVNameFunctional(const std::wstring& suffix) : suffix(suffix) {}

    bool EntersDefinitions() const override;
    bool EntersNames() const override;
    void Visit(SymScalar& handle) override;

private:
    std::wstring suffix;
};

// Multiplies each handle it is given by the held factor and expands.
class DistributeFunctional : public SymScalarFunctional
{
public:
    explicit DistributeFunctional(const SymScalar& factor) : factor(factor) {}

    void Visit(SymScalar& handle) override;

private:
    SymScalar factor;
};

// Raises each handle it is given to the held exponent and carries the power
// out (the power's own rules only).
class PowerFunctional : public SymScalarFunctional
{
public:
    explicit PowerFunctional(const SymScalar& exponent) : exponent(exponent) {}

    void Visit(SymScalar& handle) override;

private:
    SymScalar exponent;
};

// Replaces every node, bottom-up, by the held rewriter's form of it, without
// its pre-test or complexity test; with the option set, the definitions of
// intermediate variables too.
class RecursiveApplyMorpherFunctional : public RecurseFirstSymScalarFunctional
{
public:
    RecursiveApplyMorpherFunctional(const ExpressionMorpher& morpher, bool entersDefinitions)
        : morpher(morpher), entersDefinitions(entersDefinitions)
    {
    }

    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;

private:
    const ExpressionMorpher& morpher;
    bool entersDefinitions;
};

// Tries the held rewriter on every operand outside the polynomial skeleton,
// innermost first, keeping a rewrite only when it is simpler.
class RecursiveTrySimplificationFunctional : public NonPolyRecurseFirstSymScalarFunctional
{
public:
    explicit RecursiveTrySimplificationFunctional(const ExpressionMorpher& morpher) : morpher(morpher) {}

    void Visit(SymScalar& handle) override;

private:
    const ExpressionMorpher& morpher;
};
