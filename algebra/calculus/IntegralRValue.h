#pragma once

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/poly/SymFunction.h"
#include "algebra/simplify/ExpressionMorpher.h"

#include <array>
#include <cstdint>

// An antiderivative not carried out yet: operand 1 is the integrand, operand
// 2 the variable of integration. Integration is rule based: the chooser
// (Integrate) looks at the integrand's top node and picks a rule; a rule that
// does not apply leaves the node pending, which is the answer for everything
// outside the table. Its numeric value is the integral from 0 to the
// variable's value by Simpson's rule.
class IndefiniteIntegralRValue : public BinaryRValue
{
public:
    // The depth above which Integrate gives up: only integration by parts
    // goes deeper, so x^k times a function integrates for k up to 5.
    static constexpr int MaxDepth = 5;

    // A rule for integrating f(u) in one argument u. Rules are value objects
    // built on the stack for one attempt; every form they build is left
    // unsimplified.
    class IndefiniteIntegralGenerator
    {
    public:
        virtual ~IndefiniteIntegralGenerator() = default;

        // F(u), an antiderivative of the rule's function in its argument.
        virtual SymScalar Antiderivative(const SymScalar& u) const = 0;
        // f(u), the rule's function itself.
        virtual SymScalar Integrand(const SymScalar& u) const = 0;
        // Integrates f(u(x)) dx for an argument u that is not linear in x;
        // the base cannot.
        virtual bool IntegrateNonLinear(const SymScalar& u, const SymScalar& x, SymScalar& result) const;
    };

    class SinIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
    };

    class CosIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
    };

    class TanIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
    };

    class SinhIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
    };

    class CoshIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
    };

    class ExpIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
    };

    class LogIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
    };

    class AtanIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
    };

    class AsinIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
    };

    class AcosIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
    };

    // b^u for a base b free of the variable.
    class ExponentIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        explicit ExponentIndefiniteIntegralGenerator(const SymScalar& base) : base(base) {}

        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;

    private:
        SymScalar base;
    };

    // u^n for an exponent n free of the variable; quadratic arguments are
    // integrated for n = -1, 1/2 and -1/2.
    class PowerIndefiniteIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        explicit PowerIndefiniteIntegralGenerator(const SymScalar& exponent) : exponent(exponent) {}

        // log(u) for n = -1, else u^(n+1)/(n+1).
        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;
        bool IntegrateNonLinear(const SymScalar& u, const SymScalar& x, SymScalar& result) const override;

    private:
        SymScalar exponent;
    };

    // F'(u) for a function F: its antiderivative is F itself.
    class DerivativeFunctionIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        explicit DerivativeFunctionIntegralGenerator(const SymFunction& function) : function(function) {}

        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;

    private:
        SymFunction function;
    };

    // Integrates functions f of the quadratic Q = a*x^2 + b*x + c. The
    // one-argument operations answer 0 and false for this family.
    class QuadraticIntegralGenerator : public IndefiniteIntegralGenerator
    {
    public:
        QuadraticIntegralGenerator(const SymScalar& a, const SymScalar& b, const SymScalar& c) : a(a), b(b), c(c)
        {
        }

        SymScalar Antiderivative(const SymScalar& u) const override;
        SymScalar Integrand(const SymScalar& u) const override;

        // The integral of f(Q) dx.
        virtual SymScalar IntegrateF(const SymScalar& x, bool& success) const;
        // The integral of Q^(-n) dx, n the power of f.
        virtual SymScalar IntegrateReciprocalPower(const SymScalar& x, bool& success) const;
        // Q^(-n).
        virtual SymScalar ReciprocalPower(const SymScalar& x) const;
        // The integral of (2*a*x + b)*f(Q) dx.
        virtual SymScalar IntegrateDerivativeTimesF(const SymScalar& x) const;
        // The integral of x*f(Q) dx, through the two integrals above.
        virtual SymScalar IntegrateXTimesF(const SymScalar& x, bool& success) const;

        // a*x^2 + b*x + c.
        SymScalar Quadratic(const SymScalar& x) const;
        // b^2 - 4*a*c.
        SymScalar Discriminant() const;
        // b*b - 4*a*c from the coefficients' values.
        ZRReal DiscriminantValue() const;

    protected:
        SymScalar a;
        SymScalar b;
        SymScalar c;
    };

    // f = 1/Q.
    class PowerMinusOneQuadraticIntegralGenerator : public QuadraticIntegralGenerator
    {
    public:
        using QuadraticIntegralGenerator::QuadraticIntegralGenerator;

        // The arc tangent form for a negative discriminant, -2/(2*a*x + b)
        // for a zero one, the logarithmic form otherwise.
        SymScalar IntegrateF(const SymScalar& x, bool& success) const override;
        SymScalar IntegrateReciprocalPower(const SymScalar& x, bool& success) const override;
        SymScalar ReciprocalPower(const SymScalar& x) const override;
        SymScalar IntegrateDerivativeTimesF(const SymScalar& x) const override;
    };

    // f = Q^(1/2) (flag 0) or Q^(-1/2) (flag 1).
    class PowerHalfOrMinusHalfQuadraticIntegralGenerator : public QuadraticIntegralGenerator
    {
    public:
        PowerHalfOrMinusHalfQuadraticIntegralGenerator(const SymScalar& a, const SymScalar& b, const SymScalar& c,
                                                       uint8_t flag)
            : QuadraticIntegralGenerator(a, b, c), flag(flag)
        {
        }

        SymScalar IntegrateF(const SymScalar& x, bool& success) const override;
        SymScalar IntegrateReciprocalPower(const SymScalar& x, bool& success) const override;
        SymScalar ReciprocalPower(const SymScalar& x) const override;
        SymScalar IntegrateDerivativeTimesF(const SymScalar& x) const override;
        // The integral of Q^(1/2) dx; fails for a discriminant that is
        // exactly zero.
        virtual SymScalar IntegrateSqrt(const SymScalar& x, bool& success) const;
        // The integral of Q^(-1/2) dx; always succeeds.
        virtual SymScalar IntegrateInverseSqrt(const SymScalar& x, bool& success) const;
        // Q^(1/2) and Q^(-1/2).
        virtual SymScalar Sqrt(const SymScalar& x) const;
        virtual SymScalar InverseSqrt(const SymScalar& x) const;

    private:
        uint8_t flag;
    };

    IndefiniteIntegralRValue() = default;
    IndefiniteIntegralRValue(const SymScalar& integrand, const SymScalar& variable);

    // The chooser: the antiderivative, or the node itself.
    SymScalar Integrate(int depth) const;

    // An int element binding the variable, then the integrand.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    // Shown as the integral from 0 to the variable, followed by d and the
    // variable.
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    // By its own variable the integrand; by another one the integral of the
    // integrand's derivative (0 when that is 0).
    SymScalar Differentiate(const SymScalar& variable) override;
    // A sum integrand is integrated term by term.
    SymScalar ExpandOnce() override;
    bool NeedsExpansion() const override;
    bool IsExpanded() const override;
    // The integral up to the substituted value, or with the value put in.
    ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value) override;

    RValue* Rebuild(const SymScalar& integrand, const SymScalar& variable) const override;
    // Simpson's rule with 100 intervals from 0 to the variable's value.
    ZRReal Combine(const ZRReal& integrand, const ZRReal& variable) const override;
    std::wstring OperatorName() const override;

private:
    // The coefficients of x^0, x^1 and x^2 in u, a polynomial of degree at
    // most 2 in x, each performed.
    static std::array<SymScalar, 3> Coefficients(const SymScalar& u, const SymScalar& x);

    // The integral of another integrand by the same variable, at a depth.
    SymScalar IntegrateOther(const SymScalar& integrand, int depth) const;
    SymScalar IntegrateSum(int depth) const;
    SymScalar IntegrateProduct(int depth) const;
    SymScalar IntegratePower() const;
    SymScalar IntegrateFunctionApplication() const;
    // The rule applied to an argument u linear in the variable, or to a
    // non-linear one when the rule can.
    SymScalar ApplyGenerator(const IndefiniteIntegralGenerator& rule, const SymScalar& u) const;
    bool IntegrateSpecialProduct(int depth, SymScalar& result) const;
    bool IntegrateXTimesQuadraticRoot(const SymScalar& p, SymScalar& result) const;
    bool IntegrateByParts(const SymScalar& u, const SymScalar& vPrime, int depth, SymScalar& result) const;
    bool IntegrateExpTrig(const SymScalar& exponential, const SymScalar& trig, SymScalar& result) const;
    [[no_unique_address]] KindCode<IndefiniteIntegralTypeCode> kindCode{this};
};

// A definite integral: operands integrand, variable, lower limit, upper
// limit. Its numeric value is Simpson's rule with 40 intervals, kept with the
// evaluation counter at which it was computed because dragging re-evaluates
// results many times.
class IntegralRValue : public QuaternaryRValue
{
public:
    IntegralRValue();
    IntegralRValue(const SymScalar& integrand, const SymScalar& variable, const SymScalar& lower,
                   const SymScalar& upper);

    // F(upper) - F(lower), performed, or the node itself while the
    // antiderivative F still holds an integral.
    SymScalar Integrate() const;

    // The operands, then the last computed numeric value.
    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    // An int element binding the variable, its limits, then the integrand.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    // The integral sign with its limits and the integrand, then d and the
    // variable.
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    // Through the generator's integral text in generated code.
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    // The limits' part (d upper)*f(upper) - (d lower)*f(lower), plus the
    // integral of the integrand's derivative when the variable is not the
    // variable of integration.
    SymScalar Differentiate(const SymScalar& variable) override;
    // A sum integrand splits into one integral per term.
    SymScalar ExpandOnce() override;
    bool NeedsExpansion() const override;
    bool IsExpanded() const override;
    // Computed afresh, with the value put into the limits and the integrand.
    ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value) override;

    RValue* Rebuild(const SymScalar& integrand, const SymScalar& variable, const SymScalar& lower,
                    const SymScalar& upper) const override;
    // Simpson's rule between the limits' values, recomputed only when the
    // evaluation counter has moved.
    ZRReal Combine(const ZRReal& integrand, const ZRReal& variable, const ZRReal& lower,
                   const ZRReal& upper) const override;
    std::wstring OperatorName() const override;

private:
    mutable ZRReal numericValue;
    mutable int32_t numericStamp;
    [[no_unique_address]] KindCode<IntegralTypeCode> kindCode{this};
};

// Carries out definite and indefinite integrals, after combining the
// integrand's trigonometric and exponential products, and pending sums by
// their closed forms; any other node comes back as an equal copy.
class DoIntegralMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
    // A definite or indefinite integral, or a pending sum.
    bool Applies(const SymScalar& x) const override;
};
