#pragma once

#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <flint/fmpq_mpoly.h>
#include <vector>

class Polynomial;
class SymScalarList;

// The polynomial kernel: multivariate polynomials with rational coefficients
// held by FLINT, in which the engine multiplies out, divides and takes gcds
// far faster than on expression trees.
//
// An expression is polynomial in the kernel's sense when it is a sum of terms,
// each an integer or rational coefficient times powers of generators with
// positive integer exponents. A generator is any factor that is neither a
// number nor a sum or product: a variable, an intermediate variable, sin(x),
// sqrt(y), x^(-1). A real number, an infinity, or a sum standing as a factor
// or as the base of a power makes the expression not polynomial; those keep
// the tree path.
//
// Use: AddGenerators for every operand (all must answer true), Start, then
// KernelPolynomial values over the kernel.
class PolynomialKernel
{
public:
    PolynomialKernel() = default;
    PolynomialKernel(const PolynomialKernel&) = delete;
    PolynomialKernel& operator=(const PolynomialKernel&) = delete;
    ~PolynomialKernel();

    // The most generators a kernel takes. Its exponent vectors hold one entry
    // per generator and finding a generator is a walk over them, so a sum in
    // thousands of variables (a long result in as many names) would cost the
    // square of its length; the tree's own algorithms, linear in it, take
    // such expressions.
    static constexpr size_t MaxGenerators = 256;

    // Adds the generators of the expression; false when it is not polynomial
    // or would take the kernel past MaxGenerators.
    bool AddGenerators(const SymScalar& expression);
    // Adds the polynomial's variable and the generators of its coefficients.
    bool AddGenerators(const Polynomial& polynomial);
    // No two generators are powers of one base (y and sqrt(y), y^(1/2) and
    // y^(5/2)): the kernel sees them as free of each other while the engine
    // knows sqrt(y)^2 = y, so a gcd or a remainder sequence needs this.
    bool GeneratorsIndependent() const;
    // Fixes the generators and sets up the FLINT context over them.
    void Start();

    // The index of a generator added before Start (canonical equality).
    size_t IndexOf(const SymScalar& generator) const;
    const SymScalar& Generator(size_t index) const { return generators[index]; }
    size_t GeneratorCount() const { return generators.size(); }
    const fmpq_mpoly_ctx_struct* Context() const { return context; }
    fmpq_mpoly_ctx_struct* Context() { return context; }

    // a × b multiplied out through the kernel, in the canonical form the tree
    // path gives; false (result untouched) when either is not polynomial.
    static bool Product(const SymScalar& a, const SymScalar& b, SymScalar& result);
    // base^exponent multiplied out through the kernel; false when the base is
    // not polynomial.
    static bool Power(const SymScalar& base, uint32_t exponent, SymScalar& result);

    // The subresultant remainder sequence of the lists of a and b in a's
    // variable (deg a ≥ deg b, b not zero), step for step as
    // Polynomial::SubresultantStep takes it: the last non-zero remainder
    // and the number of steps that passed the pair on, or 1 and steps -1 when
    // a constant remainder ends the sequence; false when either is not polynomial or a division
    // that must be exact is not.
    static bool SubresultantGcd(const Polynomial& a, const Polynomial& b, SymScalar& last, int& steps);
    // The gcd of a and b, each primitive in its variable over the other
    // generators, with integer coefficients whose gcd is 1 and a positive
    // leading coefficient in the kernel's order; false when either is not
    // polynomial or the kernel finds either not primitive. A remainder
    // sequence would end at this gcd times a factor free of the variable,
    // which taking the primitive part removes again.
    static bool PrimitiveGcd(const Polynomial& a, const Polynomial& b, SymScalar& gcd);
    // a / b when b divides a exactly in the kernel, in canonical form; false
    // when either is not polynomial, b is zero or the division leaves a
    // remainder.
    static bool ExactQuotient(const SymScalar& a, const SymScalar& b, SymScalar& quotient);

    // The determinant of a square matrix of expressions (a list of rows),
    // multiplied out in canonical form by fraction-free elimination, the
    // cancel hook checked at every step; false when an entry is not
    // polynomial, two generators are powers of one base or a generator is
    // not in performed form. The determinant of no rows is 1.
    static bool Determinant(const std::vector<std::vector<SymScalar>>& matrix, SymScalar& determinant);

    // The expression collected by powers of the variable, as Polynomial's
    // constructor collects it (numeric denominators cleared into the factor,
    // a list term for each power present) but with every coefficient in
    // canonical form; false when the expression is zero or not polynomial,
    // two generators are powers of one base, or a generator is not in
    // performed form (a bound variable, a power of a number).
    static bool Collect(const SymScalar& expression, const SymScalar& variable, Polynomial& polynomial);

    // The derivative of a sum by the variable, in canonical form: the
    // carried-out derivative of the performed sum. False when the sum is not
    // polynomial, a generator is not in performed form, two generators are
    // powers of one base, an intermediate variable appears, or a generator
    // other than the variable itself holds it (sin(x), sqrt(x) keep the
    // chain rule of the tree path).
    static bool Derivative(const SymScalar& sum, const SymScalar& variable, SymScalar& derivative);

    // The expression multiplied out in canonical form, as expanding and
    // performing its tree gives it; false when it is not polynomial or a
    // generator is not a free variable.
    static bool Expanded(const SymScalar& expression, SymScalar& expanded);

    // Every generator is a variable that no value is bound to.
    bool GeneratorsAreFreeVariables() const;

    // The generator and exponent a factor contributes; false for a factor
    // that breaks polynomiality. Numbers answer true with no generator.
    static bool SplitFactor(const SymScalar& factor, SymScalar& generator, uint32_t& exponent);

private:
    // Converts a and b, runs operation(a, b, value) and gives value's
    // expression; false when either is not polynomial or the operation fails.
    template <typename Operation>
    static bool OnPair(const SymScalar& a, const SymScalar& b, SymScalar& result, Operation operation);
    bool AddFactorGenerator(const SymScalar& factor);
    // Every generator stands as performing would leave it (no bound
    // variable, no power of a number).
    bool GeneratorsPerformed() const;

    std::vector<SymScalar> generators;
    fmpq_mpoly_ctx_t context;
    bool started = false;
};

// A polynomial over a started kernel, owning its FLINT value.
class KernelPolynomial
{
public:
    // The zero polynomial.
    explicit KernelPolynomial(PolynomialKernel& kernel);
    // The expression, which was given to the kernel's AddGenerators.
    KernelPolynomial(PolynomialKernel& kernel, const SymScalar& expression);
    // Σ coefficient × variable^exponent over the list, without the factor;
    // the polynomial was given to the kernel's AddGenerators.
    KernelPolynomial(PolynomialKernel& kernel, const Polynomial& polynomial);
    KernelPolynomial(const KernelPolynomial&) = delete;
    KernelPolynomial& operator=(const KernelPolynomial&) = delete;
    ~KernelPolynomial();

    // this = a × b. Large products go by slices of b, with the cancel hook
    // checked between slices.
    void Multiply(const KernelPolynomial& a, const KernelPolynomial& b);
    // this = base^exponent by repeated squaring, the cancel hook checked
    // between the steps.
    void Power(const KernelPolynomial& base, uint32_t exponent);

    // The coefficient of the highest power of generator var into target.
    void LeadingCoefficient(KernelPolynomial& target, int64_t var) const;
    // this = the pseudo-remainder of a by b in generator var, b not zero.
    void PseudoRemainder(const KernelPolynomial& a, const KernelPolynomial& b, int64_t var);

    int64_t Length() const;
    // The canonical expression: each term's product performed, then the sum
    // of the terms performed once. Over free variables alone the tree is
    // built as performing would leave it, without performing.
    SymScalar Expression() const;

    fmpq_mpoly_struct* Value() { return value; }
    fmpq_mpoly_ctx_struct* Context() const { return kernel.Context(); }
    const fmpq_mpoly_struct* Value() const { return value; }

private:
    // term (coefficient times generator powers) added to this value.
    void AddTerm(const SymScalar& term);
    SymScalar TermExpression(int64_t index, std::vector<ulong>& exponents) const;
    // The terms, each as performing its product would leave it, into terms
    // in the order performing the sum would give; false when the kernel's
    // order is not that order, and the terms are then to be performed.
    bool BuildCanonicalSum(SymScalarList& terms) const;

    PolynomialKernel& kernel;
    fmpq_mpoly_t value;
};
