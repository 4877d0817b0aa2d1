#include "algebra/poly/PolynomialKernel.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/poly/Polynomial.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <algorithm>
#include <climits>
#include <flint/fmpq.h>
#include <memory>
#include <string>

namespace
{
// Products of more term pairs than this are cut into slices of the second
// factor, so that the cancel hook is checked while a long product runs.
constexpr int64_t SliceProducts = int64_t{1} << 20;
// Converting back checks the cancel hook after every so many terms: each
// term is a performed product, some microseconds of work.
constexpr int64_t TermsBetweenChecks = 1024;

int32_t TypeOf(const SymScalar& x)
{
    return x.Node()->TypeCode();
}

const SymScalarList& OperandsOf(const SymScalar& x)
{
    return static_cast<const NaryRValue&>(*x.Node()).OperandList();
}

// Integers cross between the engine and FLINT as decimal text, which GMP
// converts in subquadratic time; small values go directly.
void ToFmpz(const BigInteger& value, fmpz_t target)
{
    if (value.IsShort())
    {
        fmpz_set_si(target, value.ToShort());
        return;
    }
    const std::wstring wide = value.ToDecimal();
    const std::string text(wide.begin(), wide.end());
    fmpz_set_str(target, text.c_str(), 10);
}

BigInteger FromFmpz(const fmpz_t value)
{
    if (fmpz_fits_si(value))
    {
        const slong small = fmpz_get_si(value);
        if (small > -32768 && small < 32768)
            return BigInteger(static_cast<int>(small));
    }
    char* text = fmpz_get_str(nullptr, 10, value);
    const std::string narrow(text);
    flint_free(text);
    return BigInteger::FromDecimal(std::wstring(narrow.begin(), narrow.end()));
}

// The exact number as a FLINT rational; false for anything but an ordinary
// integer or rational.
bool ToFmpq(const SymScalar& number, fmpq_t target)
{
    if (TypeOf(number) == IntegerTypeCode)
    {
        const BigInteger& value = static_cast<const RVInteger&>(*number.Node()).GetValue();
        if (value.IsSpecial())
            return false;
        ToFmpz(value, fmpq_numref(target));
        fmpz_one(fmpq_denref(target));
        return true;
    }
    if (TypeOf(number) != RationalTypeCode)
        return false;
    const BigRational& value = static_cast<const RVRational&>(*number.Node()).GetValue();
    if (value.Numerator().IsSpecial() || value.Denominator().IsSpecial())
        return false;
    ToFmpz(value.Numerator(), fmpq_numref(target));
    ToFmpz(value.Denominator(), fmpq_denref(target));
    fmpq_canonicalise(target);
    return true;
}

SymScalar FromFmpq(const fmpq_t value)
{
    return RVNumeric::FromRational(BigRational(FromFmpz(fmpq_numref(value)), FromFmpz(fmpq_denref(value))));
}

// Calls visit with every factor of every term of a polynomial expression,
// nested sums and products flattened; visit answers false to stop. endTerm
// follows the factors of each term.
template <typename Visit, typename EndTerm>
bool ForEachFactor(const SymScalar& expression, Visit visit, EndTerm endTerm)
{
    auto factors = [&](auto& self, const SymScalar& factor) -> bool
    {
        if (TypeOf(factor) != ProductTypeCode)
            return visit(factor);
        bool ok = true;
        OperandsOf(factor).ForEach([&](const SymScalar& f) { ok = ok && self(self, f); });
        return ok;
    };
    auto terms = [&](auto& self, const SymScalar& term) -> bool
    {
        if (TypeOf(term) == SumTypeCode)
        {
            bool ok = true;
            OperandsOf(term).ForEach([&](const SymScalar& t) { ok = ok && self(self, t); });
            return ok;
        }
        if (!factors(factors, term))
            return false;
        endTerm();
        return true;
    };
    return terms(terms, expression);
}

// FLINT keeps a cache of big integers for each thread that it frees only when
// asked: a thread that has used the kernel frees it when it ends, so worker
// threads leave nothing behind.
class ThreadCacheRelease
{
public:
    ~ThreadCacheRelease() { flint_cleanup(); }
    void Arm() {}
};

thread_local ThreadCacheRelease threadCacheRelease;

// A rational number of the kernel that frees itself, also when a cancel
// request leaves the computation that uses it.
class KernelRational
{
public:
    KernelRational() { fmpq_init(value); }
    ~KernelRational() { fmpq_clear(value); }
    KernelRational(const KernelRational&) = delete;
    KernelRational& operator=(const KernelRational&) = delete;

    fmpq_t value;
};
} // namespace

PolynomialKernel::~PolynomialKernel()
{
    if (started)
        fmpq_mpoly_ctx_clear(context);
}

bool PolynomialKernel::SplitFactor(const SymScalar& factor, SymScalar& generator, uint32_t& exponent)
{
    generator = SymScalar();
    exponent = 0;
    const int32_t type = TypeOf(factor);
    if (factor.Node()->IsNumber())
    {
        fmpq_t probe;
        fmpq_init(probe);
        const bool exact = ToFmpq(factor, probe);
        fmpq_clear(probe);
        return exact;
    }
    if (type == SumTypeCode || type == ProductTypeCode)
        return false;
    generator = factor;
    exponent = 1;
    if (type != PowerTypeCode)
        return true;
    const SymScalar base = factor.Node()->Operand1();
    const SymScalar power = factor.Node()->Operand2();
    if (TypeOf(base) == SumTypeCode || TypeOf(base) == ProductTypeCode)
        return false;
    if (!base.Node()->IsNumber() && TypeOf(power) == IntegerTypeCode && power.Node()->IsSmallInteger())
    {
        const short value = static_cast<const RVInteger&>(*power.Node()).GetValue().ToShort();
        if (value > 0)
        {
            generator = base;
            exponent = static_cast<uint32_t>(value);
        }
    }
    return true;
}

bool PolynomialKernel::AddFactorGenerator(const SymScalar& factor)
{
    SymScalar generator;
    uint32_t exponent = 0;
    if (!SplitFactor(factor, generator, exponent))
        return false;
    if (exponent == 0 || IndexOf(generator) < generators.size())
        return true;
    if (generators.size() >= MaxGenerators)
        return false;
    generators.push_back(generator);
    return true;
}

bool PolynomialKernel::AddGenerators(const SymScalar& expression)
{
    return ForEachFactor(
        expression, [this](const SymScalar& factor) { return AddFactorGenerator(factor); }, [] {});
}

bool PolynomialKernel::AddGenerators(const Polynomial& polynomial)
{
    if (!AddFactorGenerator(polynomial.Variable()))
        return false;
    bool polynomialCoefficients = true;
    polynomial.List().ForEach(
        [&](const CoefficientTerm& term)
        { polynomialCoefficients = polynomialCoefficients && AddGenerators(term.coefficient); });
    return polynomialCoefficients;
}

bool PolynomialKernel::GeneratorsIndependent() const
{
    const CanonicalComparison comparison;
    const auto base = [](const SymScalar& g)
    { return TypeOf(g) == PowerTypeCode ? g.Node()->Operand1() : g; };
    for (size_t i = 0; i < generators.size(); ++i)
    {
        const SymScalar first = base(generators[i]);
        for (size_t j = i + 1; j < generators.size(); ++j)
        {
            if (comparison.Compare(*first.Node(), *base(generators[j]).Node()) == 0)
                return false;
        }
    }
    return true;
}

void PolynomialKernel::Start()
{
    // Generators from the greatest to the least in the canonical order: the
    // kernel's lexicographic order then keeps the terms of a polynomial in
    // the reverse of their canonical order, so converting back needs no sort.
    const CanonicalComparison comparison;
    std::stable_sort(generators.begin(), generators.end(),
                     [&](const SymScalar& a, const SymScalar& b)
                     { return comparison.Compare(*a.Node(), *b.Node()) == 1; });
    fmpq_mpoly_ctx_init(context, std::max<slong>(1, static_cast<slong>(generators.size())), ORD_LEX);
    started = true;
    // Touching the thread's object registers it to be destroyed, freeing the
    // cache, when the thread ends.
    threadCacheRelease.Arm();
}

size_t PolynomialKernel::IndexOf(const SymScalar& generator) const
{
    const CanonicalComparison comparison;
    const auto found = std::find_if(generators.begin(), generators.end(),
                                    [&](const SymScalar& g)
                                    { return comparison.Compare(*g.Node(), *generator.Node()) == 0; });
    return static_cast<size_t>(found - generators.begin());
}

bool PolynomialKernel::Product(const SymScalar& a, const SymScalar& b, SymScalar& result)
{
    return OnPair(a, b, result,
                  [](const KernelPolynomial& pa, const KernelPolynomial& pb, KernelPolynomial& product)
                  {
                      product.Multiply(pa, pb);
                      return true;
                  });
}

bool PolynomialKernel::Power(const SymScalar& base, uint32_t exponent, SymScalar& result)
{
    PolynomialKernel kernel;
    if (!kernel.AddGenerators(base))
        return false;
    kernel.Start();
    const KernelPolynomial pb(kernel, base);
    KernelPolynomial power(kernel);
    power.Power(pb, exponent);
    result = power.Expression();
    return true;
}

bool PolynomialKernel::SubresultantGcd(const Polynomial& a, const Polynomial& b, SymScalar& last, int& steps)
{
    PolynomialKernel kernel;
    if (!kernel.AddGenerators(a) || !kernel.AddGenerators(b) || !kernel.GeneratorsIndependent())
        return false;
    kernel.Start();
    const slong var = static_cast<slong>(kernel.IndexOf(a.Variable()));
    fmpq_mpoly_ctx_struct* ctx = kernel.Context();
    KernelPolynomial pa(kernel, a);
    KernelPolynomial pb(kernel, b);
    KernelPolynomial remainder(kernel);
    KernelPolynomial g(kernel);
    KernelPolynomial h(kernel);
    KernelPolynomial t(kernel);
    fmpq_mpoly_one(g.Value(), ctx);
    fmpq_mpoly_one(h.Value(), ctx);
    steps = 0;
    for (;;)
    {
        AlgebraCancel::CheckCancel();
        const slong delta =
            fmpq_mpoly_degree_si(pa.Value(), var, ctx) - fmpq_mpoly_degree_si(pb.Value(), var, ctx);
        remainder.PseudoRemainder(pa, pb, var);
        if (remainder.Length() == 0)
            break;
        const slong degree = fmpq_mpoly_degree_si(remainder.Value(), var, ctx);
        if (degree == 0)
        {
            last = SymScalar(1);
            steps = -1;
            return true;
        }
        if (degree >= fmpq_mpoly_degree_si(pb.Value(), var, ctx))
            return false;
        // The next pair, the remainder divided by g·h^δ.
        fmpq_mpoly_swap(pa.Value(), pb.Value(), ctx);
        fmpq_mpoly_pow_ui(t.Value(), h.Value(), static_cast<ulong>(delta), ctx);
        fmpq_mpoly_mul(t.Value(), t.Value(), g.Value(), ctx);
        if (!fmpq_mpoly_divides(pb.Value(), remainder.Value(), t.Value(), ctx))
            return false;
        pa.LeadingCoefficient(g, var);
        if (delta == 0)
            fmpq_mpoly_set(t.Value(), h.Value(), ctx);
        else if (delta == 1)
            fmpq_mpoly_set(t.Value(), g.Value(), ctx);
        else
        {
            fmpq_mpoly_pow_ui(h.Value(), h.Value(), static_cast<ulong>(delta - 1), ctx);
            fmpq_mpoly_pow_ui(t.Value(), g.Value(), static_cast<ulong>(delta), ctx);
            if (!fmpq_mpoly_divides(t.Value(), t.Value(), h.Value(), ctx))
                return false;
        }
        fmpq_mpoly_swap(h.Value(), t.Value(), ctx);
        ++steps;
    }
    last = pb.Expression();
    return true;
}

bool PolynomialKernel::PrimitiveGcd(const Polynomial& a, const Polynomial& b, SymScalar& gcd)
{
    PolynomialKernel kernel;
    if (!kernel.AddGenerators(a) || !kernel.AddGenerators(b) || !kernel.GeneratorsIndependent())
        return false;
    kernel.Start();
    AlgebraCancel::CheckCancel();
    slong var = static_cast<slong>(kernel.IndexOf(a.Variable()));
    fmpq_mpoly_ctx_struct* ctx = kernel.Context();
    const KernelPolynomial pa(kernel, a);
    const KernelPolynomial pb(kernel, b);
    KernelPolynomial value(kernel);
    // Only primitive inputs: a content in the other generators would make
    // the kernel's gcd differ from the remainder sequence's primitive part.
    for (const KernelPolynomial* p : {&pa, &pb})
    {
        fmpq_mpoly_content_vars(value.Value(), p->Value(), &var, 1, ctx);
        if (!fmpq_mpoly_is_fmpq(value.Value(), ctx))
            return false;
    }
    AlgebraCancel::CheckCancel();
    if (!fmpq_mpoly_gcd(value.Value(), pa.Value(), pb.Value(), ctx) || fmpq_mpoly_is_zero(value.Value(), ctx))
        return false;
    // The monic gcd over the rationals holds its integer primitive part
    // times the inverse of its leading coefficient: the part alone.
    fmpq_one(value.Value()->content);
    gcd = value.Expression();
    return true;
}

bool PolynomialKernel::ExactQuotient(const SymScalar& a, const SymScalar& b, SymScalar& quotient)
{
    return OnPair(a, b, quotient,
                  [](const KernelPolynomial& pa, const KernelPolynomial& pb, KernelPolynomial& result)
                  {
                      AlgebraCancel::CheckCancel();
                      return pb.Length() != 0 && fmpq_mpoly_divides(result.Value(), pa.Value(), pb.Value(),
                                                                    result.Context()) != 0;
                  });
}

bool PolynomialKernel::GeneratorsPerformed() const
{
    return std::all_of(generators.begin(), generators.end(),
                       [](const SymScalar& generator)
                       { return AreCanonicallyEqual(generator.Node()->Perform(), generator); });
}

bool PolynomialKernel::Determinant(const std::vector<std::vector<SymScalar>>& matrix, SymScalar& determinant)
{
    PolynomialKernel kernel;
    for (const std::vector<SymScalar>& row : matrix)
    {
        for (const SymScalar& entry : row)
        {
            if (!kernel.AddGenerators(entry))
                return false;
        }
    }
    if (!kernel.GeneratorsIndependent() || !kernel.GeneratorsPerformed())
        return false;
    kernel.Start();
    fmpq_mpoly_ctx_struct* ctx = kernel.Context();
    const size_t n = matrix.size();
    std::vector<std::unique_ptr<KernelPolynomial>> entries;
    for (const std::vector<SymScalar>& row : matrix)
    {
        for (const SymScalar& entry : row)
            entries.push_back(std::make_unique<KernelPolynomial>(kernel, entry));
    }
    const auto at = [&](size_t row, size_t column) { return entries[row * n + column]->Value(); };
    KernelPolynomial previous(kernel);
    KernelPolynomial product(kernel);
    fmpq_mpoly_one(previous.Value(), ctx);
    bool negated = false;
    // Bareiss's elimination: after step k every entry below and right of
    // the pivot is a minor of order k + 2, so each division is exact.
    for (size_t k = 0; k + 1 < n; ++k)
    {
        size_t pivot = k;
        while (pivot < n && fmpq_mpoly_is_zero(at(pivot, k), ctx))
            ++pivot;
        if (pivot == n)
        {
            determinant = SymScalar(0);
            return true;
        }
        if (pivot != k)
        {
            for (size_t column = 0; column < n; ++column)
                std::swap(entries[pivot * n + column], entries[k * n + column]);
            negated = !negated;
        }
        for (size_t i = k + 1; i < n; ++i)
        {
            AlgebraCancel::CheckCancel();
            for (size_t j = k + 1; j < n; ++j)
            {
                fmpq_mpoly_mul(at(i, j), at(i, j), at(k, k), ctx);
                fmpq_mpoly_mul(product.Value(), at(i, k), at(k, j), ctx);
                fmpq_mpoly_sub(at(i, j), at(i, j), product.Value(), ctx);
                if (!fmpq_mpoly_divides(at(i, j), at(i, j), previous.Value(), ctx))
                    return false;
            }
        }
        fmpq_mpoly_set(previous.Value(), at(k, k), ctx);
    }
    KernelPolynomial value(kernel);
    if (n == 0)
        fmpq_mpoly_one(value.Value(), ctx);
    else if (negated)
        fmpq_mpoly_neg(value.Value(), at(n - 1, n - 1), ctx);
    else
        fmpq_mpoly_set(value.Value(), at(n - 1, n - 1), ctx);
    determinant = value.Expression();
    return true;
}

bool PolynomialKernel::Collect(const SymScalar& expression, const SymScalar& variable, Polynomial& polynomial)
{
    PolynomialKernel kernel;
    // Collecting performs, so the generators must stand in performed form.
    if (!kernel.AddGenerators(expression) || !kernel.AddGenerators(variable) ||
        !kernel.GeneratorsIndependent() || !kernel.GeneratorsPerformed())
        return false;
    kernel.Start();
    AlgebraCancel::CheckCancel();
    KernelPolynomial value(kernel, expression);
    fmpq_mpoly_ctx_struct* ctx = kernel.Context();
    if (fmpq_mpoly_is_zero(value.Value(), ctx))
        return false;
    // The coefficients are the content times coprime integers, so the least
    // common multiple of their denominators is the content's.
    fmpz_t denominator;
    fmpz_init_set(denominator, fmpq_denref(value.Value()->content));
    fmpq_mpoly_scalar_mul_fmpz(value.Value(), value.Value(), denominator, ctx);
    const BigInteger common = FromFmpz(denominator);
    fmpz_clear(denominator);
    polynomial = Polynomial(variable);
    if (!common.IsOne())
        polynomial.SetFactor(SymScalar(new RVRational(BigInteger(1), common)));
    slong var = static_cast<slong>(kernel.IndexOf(variable));
    KernelPolynomial coefficient(kernel);
    for (slong exponent = fmpq_mpoly_degree_si(value.Value(), var, ctx); exponent >= 0; --exponent)
    {
        AlgebraCancel::CheckCancel();
        const ulong power = static_cast<ulong>(exponent);
        fmpq_mpoly_get_coeff_vars_ui(coefficient.Value(), value.Value(), &var, &power, 1, ctx);
        if (!fmpq_mpoly_is_zero(coefficient.Value(), ctx))
            polynomial.List().AppendTerm(coefficient.Expression(), static_cast<int>(exponent));
    }
    return true;
}

bool PolynomialKernel::Derivative(const SymScalar& sum, const SymScalar& variable, SymScalar& derivative)
{
    if (TypeOf(sum) != SumTypeCode)
        return false;
    // Read as performing would leave it: generators in performed form, no
    // two powers of one base, no intermediate variable (the tree evaluates
    // those first).
    PolynomialKernel kernel;
    if (!kernel.AddGenerators(sum) || !kernel.GeneratorsIndependent() || !kernel.GeneratorsPerformed())
        return false;
    // The variable itself is the one generator that may hold the variable
    // (a bound variable, whose derivative is 0, never gets here).
    const SymScalar* dependent = nullptr;
    for (const SymScalar& generator : kernel.generators)
    {
        if (generator.ContainsType(IntermediateVariableTypeCode))
            return false;
        if (!generator.Contains(variable, true))
            continue;
        if (dependent || TypeOf(generator) != VariableTypeCode ||
            !generator.Node()->Differentiate(variable).IsOne())
            return false;
        dependent = &generator;
    }
    if (!dependent)
        return false;
    const SymScalar variableGenerator = *dependent;
    kernel.Start();
    AlgebraCancel::CheckCancel();
    const KernelPolynomial polynomial(kernel, sum);
    KernelPolynomial value(kernel);
    fmpq_mpoly_derivative(value.Value(), polynomial.Value(),
                          static_cast<slong>(kernel.IndexOf(variableGenerator)), kernel.Context());
    derivative = value.Expression();
    return true;
}

bool PolynomialKernel::Expanded(const SymScalar& expression, SymScalar& expanded)
{
    // A free variable has no inside that expanding could change, so the
    // kernel's canonical form is the tree's.
    PolynomialKernel kernel;
    if (!kernel.AddGenerators(expression) || !kernel.GeneratorsAreFreeVariables())
        return false;
    kernel.Start();
    AlgebraCancel::CheckCancel();
    expanded = KernelPolynomial(kernel, expression).Expression();
    return true;
}

bool PolynomialKernel::GeneratorsAreFreeVariables() const
{
    return std::all_of(generators.begin(), generators.end(),
                       [](const SymScalar& generator)
                       {
                           return TypeOf(generator) == VariableTypeCode &&
                                  !static_cast<const RVVariable&>(*generator.Node()).IsBound();
                       });
}

template <typename Operation>
bool PolynomialKernel::OnPair(const SymScalar& a, const SymScalar& b, SymScalar& result, Operation operation)
{
    PolynomialKernel kernel;
    if (!kernel.AddGenerators(a) || !kernel.AddGenerators(b))
        return false;
    kernel.Start();
    const KernelPolynomial pa(kernel, a);
    const KernelPolynomial pb(kernel, b);
    KernelPolynomial value(kernel);
    if (!operation(pa, pb, value))
        return false;
    result = value.Expression();
    return true;
}

KernelPolynomial::KernelPolynomial(PolynomialKernel& kernel) : kernel(kernel)
{
    fmpq_mpoly_init(value, kernel.Context());
}

KernelPolynomial::KernelPolynomial(PolynomialKernel& kernel, const SymScalar& expression) : kernel(kernel)
{
    fmpq_mpoly_init(value, kernel.Context());
    std::vector<ulong> exponents(kernel.GeneratorCount() + 1, 0);
    fmpq_t coefficient;
    fmpq_t number;
    fmpq_init(coefficient);
    fmpq_init(number);
    fmpq_one(coefficient);
    ForEachFactor(
        expression,
        [&](const SymScalar& factor)
        {
            SymScalar generator;
            uint32_t exponent = 0;
            PolynomialKernel::SplitFactor(factor, generator, exponent);
            if (exponent == 0)
            {
                ToFmpq(factor, number);
                fmpq_mul(coefficient, coefficient, number);
            }
            else
                exponents[kernel.IndexOf(generator)] += exponent;
            return true;
        },
        [&]
        {
            fmpq_mpoly_push_term_fmpq_ui(value, coefficient, exponents.data(), kernel.Context());
            std::fill(exponents.begin(), exponents.end(), 0);
            fmpq_one(coefficient);
        });
    fmpq_mpoly_sort_terms(value, kernel.Context());
    fmpq_mpoly_combine_like_terms(value, kernel.Context());
    fmpq_clear(number);
    fmpq_clear(coefficient);
}

KernelPolynomial::KernelPolynomial(PolynomialKernel& kernel, const Polynomial& polynomial) : kernel(kernel)
{
    fmpq_mpoly_init(value, kernel.Context());
    const size_t index = kernel.IndexOf(polynomial.Variable());
    std::vector<ulong> exponents(kernel.GeneratorCount() + 1, 0);
    fmpq_t one;
    fmpq_init(one);
    fmpq_one(one);
    KernelPolynomial power(kernel);
    KernelPolynomial term(kernel);
    polynomial.List().ForEach(
        [&](const CoefficientTerm& listTerm)
        {
            const KernelPolynomial coefficient(kernel, listTerm.coefficient);
            exponents[index] = listTerm.exponent;
            fmpq_mpoly_zero(power.value, kernel.Context());
            fmpq_mpoly_push_term_fmpq_ui(power.value, one, exponents.data(), kernel.Context());
            fmpq_mpoly_mul(term.value, coefficient.value, power.value, kernel.Context());
            fmpq_mpoly_add(value, value, term.value, kernel.Context());
        });
    fmpq_clear(one);
}

KernelPolynomial::~KernelPolynomial()
{
    fmpq_mpoly_clear(value, kernel.Context());
}

void KernelPolynomial::Multiply(const KernelPolynomial& a, const KernelPolynomial& b)
{
    const slong lengthA = std::max<slong>(1, a.Length());
    const slong lengthB = b.Length();
    if (int64_t{lengthA} * lengthB <= SliceProducts)
    {
        fmpq_mpoly_mul(value, a.value, b.value, kernel.Context());
        return;
    }
    // a × b as the sum of a × (slices of b's terms).
    const slong slice = std::max<slong>(1, static_cast<slong>(SliceProducts / lengthA));
    KernelPolynomial sum(kernel);
    KernelPolynomial part(kernel);
    KernelPolynomial piece(kernel);
    KernelRational coefficient;
    std::vector<ulong> exponents(kernel.GeneratorCount() + 1, 0);
    for (slong start = 0; start < lengthB; start += slice)
    {
        AlgebraCancel::CheckCancel();
        fmpq_mpoly_zero(part.value, kernel.Context());
        for (slong i = start; i < std::min(lengthB, start + slice); ++i)
        {
            fmpq_mpoly_get_term_coeff_fmpq(coefficient.value, b.value, i, kernel.Context());
            fmpq_mpoly_get_term_exp_ui(exponents.data(), b.value, i, kernel.Context());
            fmpq_mpoly_push_term_fmpq_ui(part.value, coefficient.value, exponents.data(), kernel.Context());
        }
        fmpq_mpoly_sort_terms(part.value, kernel.Context());
        fmpq_mpoly_combine_like_terms(part.value, kernel.Context());
        fmpq_mpoly_mul(piece.value, a.value, part.value, kernel.Context());
        fmpq_mpoly_add(sum.value, sum.value, piece.value, kernel.Context());
    }
    fmpq_mpoly_swap(value, sum.value, kernel.Context());
}

void KernelPolynomial::Power(const KernelPolynomial& base, uint32_t exponent)
{
    KernelPolynomial square(kernel);
    KernelPolynomial step(kernel);
    fmpq_mpoly_set(square.value, base.value, kernel.Context());
    fmpq_mpoly_one(value, kernel.Context());
    bool first = true;
    for (uint32_t rest = exponent; rest != 0; rest >>= 1)
    {
        AlgebraCancel::CheckCancel();
        if (!first)
        {
            step.Multiply(square, square);
            fmpq_mpoly_swap(square.value, step.value, kernel.Context());
        }
        first = false;
        if ((rest & 1) != 0)
        {
            step.Multiply(*this, square);
            fmpq_mpoly_swap(value, step.value, kernel.Context());
        }
    }
}

void KernelPolynomial::LeadingCoefficient(KernelPolynomial& target, int64_t var) const
{
    const ulong degree =
        static_cast<ulong>(std::max<slong>(0, fmpq_mpoly_degree_si(value, var, kernel.Context())));
    slong vars[] = {static_cast<slong>(var)};
    ulong exps[] = {degree};
    fmpq_mpoly_get_coeff_vars_ui(target.value, value, vars, exps, 1, kernel.Context());
}

void KernelPolynomial::PseudoRemainder(const KernelPolynomial& a, const KernelPolynomial& b, int64_t var)
{
    fmpq_mpoly_ctx_struct* ctx = kernel.Context();
    fmpq_mpoly_set(value, a.value, ctx);
    const slong degreeB = fmpq_mpoly_degree_si(b.value, var, ctx);
    KernelPolynomial l(kernel);
    KernelPolynomial c(kernel);
    KernelPolynomial shifted(kernel);
    b.LeadingCoefficient(l, var);
    std::vector<ulong> exponents(kernel.GeneratorCount() + 1, 0);
    KernelRational one;
    fmpq_one(one.value);
    // One step for each quotient exponent n, as Polynomial::PseudoDivide
    // takes them: this = l·this − c·x^n·b, c the coefficient of x^(deg b + n).
    for (slong n = fmpq_mpoly_degree_si(a.value, var, ctx) - degreeB; n >= 0; --n)
    {
        AlgebraCancel::CheckCancel();
        if (fmpq_mpoly_degree_si(value, var, ctx) < degreeB + n)
            fmpq_mpoly_zero(c.value, ctx);
        else
            LeadingCoefficient(c, var);
        exponents[static_cast<size_t>(var)] = static_cast<ulong>(n);
        fmpq_mpoly_zero(shifted.value, ctx);
        fmpq_mpoly_push_term_fmpq_ui(shifted.value, one.value, exponents.data(), ctx);
        fmpq_mpoly_mul(shifted.value, shifted.value, b.value, ctx);
        fmpq_mpoly_mul(shifted.value, shifted.value, c.value, ctx);
        fmpq_mpoly_mul(value, value, l.value, ctx);
        fmpq_mpoly_sub(value, value, shifted.value, ctx);
    }
}

int64_t KernelPolynomial::Length() const
{
    return fmpq_mpoly_length(value, kernel.Context());
}

SymScalar KernelPolynomial::TermExpression(int64_t index, std::vector<ulong>& exponents) const
{
    fmpq_t coefficient;
    fmpq_init(coefficient);
    fmpq_mpoly_get_term_coeff_fmpq(coefficient, value, index, kernel.Context());
    // The factors from the greatest generator down and the number last, the
    // order a performed product keeps.
    SymScalarList factors;
    fmpq_mpoly_get_term_exp_ui(exponents.data(), value, index, kernel.Context());
    for (size_t g = 0; g < kernel.GeneratorCount(); ++g)
    {
        if (exponents[g] == 1)
            factors.AppendCopy(kernel.Generator(g));
        else if (exponents[g] > 1)
            factors.AppendCopy(
                SymScalar(new PowerRValue(kernel.Generator(g), SymScalar(static_cast<int>(exponents[g]))))
                    .Node()
                    ->PerformOwn());
    }
    factors.AppendCopy(FromFmpq(coefficient));
    fmpq_clear(coefficient);
    if (factors.Count() == 1)
        return *factors.FirstScalar();
    return SymScalar(new ProductRValue(factors)).Node()->PerformOwn();
}


bool KernelPolynomial::BuildCanonicalSum(SymScalarList& terms) const
{
    const size_t count = kernel.GeneratorCount();
    // The powers of each generator by exponent, made once and shared by the
    // terms that hold them.
    std::vector<std::vector<SymScalar>> powers(count);
    std::vector<ulong> exponents(count + 1, 0);
    KernelRational coefficient;
    const ReverseCanonicalComparison factorOrder;
    const CanonicalComparison termOrder;
    const SymScalar* previous = nullptr;
    for (int64_t i = Length() - 1; i >= 0; --i)
    {
        if (i % TermsBetweenChecks == 0)
            AlgebraCancel::CheckCancel();
        fmpq_mpoly_get_term_coeff_fmpq(coefficient.value, value, i, kernel.Context());
        fmpq_mpoly_get_term_exp_ui(exponents.data(), value, i, kernel.Context());
        SymScalarList factors;
        for (size_t g = 0; g < count; ++g)
        {
            const ulong exponent = exponents[g];
            if (exponent == 1)
                factors.AppendCopy(kernel.Generator(g));
            else if (exponent > 1)
            {
                std::vector<SymScalar>& ofGenerator = powers[g];
                if (ofGenerator.size() <= exponent)
                    ofGenerator.resize(exponent + 1, SymScalar(static_cast<RValue*>(nullptr)));
                SymScalar& power = ofGenerator[exponent];
                if (!power.Node())
                    power = SymScalar(new PowerRValue(kernel.Generator(g), SymScalar(static_cast<int>(exponent))))
                                .Node()
                                ->PerformOwn();
                factors.AppendCopy(power);
            }
        }
        const SymScalar number = FromFmpq(coefficient.value);
        if (!number.IsOne() || factors.Count() == 0)
            factors.AppendCopy(number);
        // Distinct free variables never merge, so performing a term would
        // only sort its factors: in order they stand as performed.
        if (!factors.IsSorted(factorOrder))
            return false;
        const SymScalar term =
            factors.Count() == 1 ? *factors.FirstScalar() : SymScalar(new ProductRValue(factors));
        // The terms are distinct monomials, so performing the sum would only
        // sort them, its number first.
        if (previous && (term.Node()->IsNumber() || previous->CompareWith(term, termOrder) == 1))
            return false;
        terms.AppendCopy(term);
        previous = terms.LastScalar();
    }
    return true;
}

SymScalar KernelPolynomial::Expression() const
{
    const int64_t length = Length();
    if (length == 0)
        return SymScalar(0);
    AlgebraException::CheckOperandCount(static_cast<int32_t>(std::min<int64_t>(length, INT32_MAX)));
    if (kernel.GeneratorsAreFreeVariables())
    {
        SymScalarList terms;
        if (BuildCanonicalSum(terms))
            return terms.Count() == 1 ? *terms.FirstScalar() : SymScalar(new SumRValue(terms));
    }
    std::vector<ulong> exponents(kernel.GeneratorCount() + 1, 0);
    if (length == 1)
        return TermExpression(0, exponents);
    SymScalarList terms;
    for (int64_t i = length - 1; i >= 0; --i)
    {
        if (i % TermsBetweenChecks == 0)
            AlgebraCancel::CheckCancel();
        terms.AppendCopy(TermExpression(i, exponents));
    }
    return SymScalar(new SumRValue(terms)).Node()->PerformOwn();
}
