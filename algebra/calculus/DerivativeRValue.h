#pragma once

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/simplify/ExpressionMorpher.h"

// A derivative not carried out yet: operand 1 is the expression, operand 2
// the variable it is differentiated by. Performing it differentiates the
// (already performed) expression and performs the result; until then its
// numeric value is a numeric first derivative at the variable's value.
class DerivativeRValue : public BinaryRValue
{
public:
    // The numeric first derivative of an expression by a variable at a value.
    // The numeric layer may install its own differentiator; until it does, a
    // central difference refined by one Richardson step serves.
    using NumericDifferentiator = ZRReal (*)(const SymScalar& expression, const SymScalar& variable,
                                             const ZRReal& at);

    DerivativeRValue() = default;
    DerivativeRValue(const SymScalar& expression, const SymScalar& variable);

    // Installs the differentiator; null restores the built-in one.
    static void InstallNumericDifferentiator(NumericDifferentiator differentiator);
    // The differentiator in use: the installed one or the built-in one.
    static NumericDifferentiator InstalledNumericDifferentiator() { return differentiator; }
    // The built-in differentiator.
    static ZRReal CentralDifference(const SymScalar& expression, const SymScalar& variable, const ZRReal& at);

    // The carrying out: the expression's derivative by the variable
    // (SymScalar::Derivative), performed unless it comes carried out. When the expression answers with a pending derivative of
    // itself by the same variable (a node that cannot be differentiated
    // before it is carried out), that answer is kept pending rather than
    // performed, which would ask for the same derivative again without end.
    SymScalar CarryOut() const;

    void AppendText(std::wstring& text, int digits) const override;
    // "d(" a "," b ")" in TI-Nspire; the plain form in the other systems.
    std::wstring PrintTINspire(int indexForm) const override;
    // The derivative of the expression by the variable, still pending.
    SymScalar Differentiate(const SymScalar& variable) override;
    SymScalar PerformOwn() override;
    // A polynomial sum is differentiated in the polynomial kernel as it
    // stands: the kernel reads it as performing would leave it.
    bool PerformsAtOnce(SymScalar& performed) override;
    // The derivative at the substituted value when the variable is the one
    // substituted; otherwise the expression with the value put in.
    ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value) override;

    RValue* Rebuild(const SymScalar& expression, const SymScalar& variable) const override;
    // The numeric derivative of the expression at the variable's value.
    ZRReal Combine(const ZRReal& expression, const ZRReal& variable) const override;
    std::wstring OperatorName() const override;

protected:
    // A new pending derivative of the same class over the operands.
    virtual SymScalar Pending(const SymScalar& expression, const SymScalar& variable) const;

private:
    static NumericDifferentiator differentiator;
    [[no_unique_address]] KindCode<DerivativeTypeCode> kindCode{this};
};

// A derivative that survives substitution: a value substituted for a variable
// is recorded around it (an evaluate-at node), so that the derivative is
// taken first and the value put in afterwards. Performing leaves it pending;
// DoDerivativeMorpher carries it out.
class DelayedEvaluationDerivativeRValue : public DerivativeRValue
{
public:
    DelayedEvaluationDerivativeRValue() = default;
    DelayedEvaluationDerivativeRValue(const SymScalar& expression, const SymScalar& variable);

    // evaluateat(this, old = new), unless the node is free of the old
    // expression.
    SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement, int option) override;
    // The node itself.
    SymScalar PerformOwn() override;

    RValue* Rebuild(const SymScalar& expression, const SymScalar& variable) const override;

protected:
    SymScalar Pending(const SymScalar& expression, const SymScalar& variable) const override;

private:
    [[no_unique_address]] KindCode<DelayedEvaluationDerivativeTypeCode> kindCode{this};
};

// Carries out delayed derivatives; any other node comes back as an equal copy.
class DoDerivativeMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
    // A delayed derivative.
    bool Applies(const SymScalar& x) const override;
};

// Puts the recorded value into an evaluate-at node; any other node comes back
// as an equal copy.
class DoEvaluateAtMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
    // An evaluate-at node.
    bool Applies(const SymScalar& x) const override;
};
