// The polynomial operations of scalars: the choice of a common polynomial
// variable, exact quotients, greatest common divisors, contents, square-free
// factorisation and the extraction of a common factor.

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/poly/Polynomial.h"
#include "algebra/poly/PolynomialKernel.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/SearchFunctionals.h"
#include "algebra/simplify/SymScalarFunctional.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr size_t MaxSquareFreeVariables = 64;

SymScalar PerformedQuotient(const SymScalar& a, const SymScalar& b)
{
    return SymScalarDivide(a, b).Node()->Perform();
}

OrderedSymScalarSet PolynomialVariablesOf(const SymScalar& x)
{
    OrderedSymScalarSet variables;
    x.CollectPolynomialVariables(variables);
    return variables;
}

// The polynomial steps take their generators to be free of each other, but
// the powers of one base are not: y·y^(1/2) carries out to y^(3/2), and
// y^(1/2)·y^(1/2) to y, so a remainder sequence in y or in y^(1/2) reads
// wrong degrees and answers a "gcd" that divides nothing. Every base with
// powers other than itself is therefore put as t^n, t a new variable known
// not to be negative and n the least common denominator of the exponents
// (t = y^(-1/n) when they are all negative), which turns all its powers into
// powers of t; the answer gets y^(1/n) back for t. A base with exponents of
// both signs, or a symbolic exponent next to another power, refuses the
// polynomial steps.
class CommonRoots
{
public:
    CommonRoots(const SymScalar& a, const SymScalar& b)
    {
        std::vector<Group> groups;
        const auto add = [&](const SymScalar& atom)
        {
            const bool power = HasType(atom, PowerTypeCode);
            const SymScalar base = power ? atom.Node()->Operand1() : atom;
            const SymScalar exponent = power ? atom.Node()->Operand2() : SymScalar(1);
            for (Group& group : groups)
                if (AreCanonicallyEqual(group.base, base))
                {
                    if (std::none_of(group.exponents.begin(), group.exponents.end(),
                                     [&](const SymScalar& seen) { return AreCanonicallyEqual(seen, exponent); }))
                        group.exponents.push_back(exponent);
                    return;
                }
            groups.push_back({base, {exponent}});
        };
        PolynomialVariablesOf(a).ForEach(add);
        PolynomialVariablesOf(b).ForEach(add);
        for (const Group& group : groups)
            Take(group);
    }

    bool Refused() const { return refused; }
    bool Any() const { return !roots.empty(); }

    // Every power of a base as the power of its variable, carried out.
    SymScalar Substituted(const SymScalar& x) const
    {
        SymScalar copy = x;
        copy.ResolveNode();
        Substitution substitution(roots);
        substitution.Walk(copy);
        return copy.Node()->Perform();
    }

    SymScalar Restored(const SymScalar& x) const
    {
        SymScalar restored = x;
        for (const Root& root : roots)
            restored = restored.Substitute(root.variable, pow(root.base, root.unit), 0);
        return restored.Node()->Perform();
    }

private:
    // A base and the distinct exponents of its powers.
    struct Group
    {
        SymScalar base;
        std::vector<SymScalar> exponents;
    };

    // t = base^unit.
    struct Root
    {
        SymScalar base;
        SymScalar unit;
        SymScalar variable;
    };

    static bool IsExactNumber(const SymScalar& x)
    {
        return HasType(x, IntegerTypeCode) || HasType(x, RationalTypeCode);
    }

    void Take(const Group& group)
    {
        // A number's roots are numbers to the steps: √2·√2 carries out to 2,
        // which is right, and t² = 2 would be lost.
        if (group.base.Node()->IsNumber() ||
            std::all_of(group.exponents.begin(), group.exponents.end(),
                        [](const SymScalar& exponent) { return exponent.IsOne(); }))
            return;
        BigInteger denominators(1);
        int signs = 0;
        for (const SymScalar& exponent : group.exponents)
        {
            if (!IsExactNumber(exponent))
            {
                refused = refused || group.exponents.size() > 1;
                return;
            }
            if (HasType(exponent, RationalTypeCode))
                denominators =
                    Lcm(denominators, static_cast<const RVRational&>(*exponent.Node()).GetValue().Denominator());
            signs |= exponent.Node()->IsNegative() ? 2 : 1;
        }
        if (signs == 3)
        {
            refused = true;
            return;
        }
        const SymScalar unit(new RVRational(BigInteger(signs == 2 ? -1 : 1), denominators));
        SymScalar variable(L"\u221A" + std::to_wstring(roots.size()), pow(group.base.Value(), unit.Value()));
        variable.Node()->SetSignCode(SignNonNegative);
        roots.push_back({group.base, unit, variable});
    }

    // Replaces each power of a base on the polynomial skeleton by the power of
    // its variable, base^e by t^(e/unit).
    class Substitution : public PolyRecurseFirstSymScalarFunctional
    {
    public:
        explicit Substitution(const std::vector<Root>& roots) : roots(roots) {}

        void Visit(SymScalar& handle) override
        {
            const bool power = HasType(handle, PowerTypeCode);
            const SymScalar base = power ? handle.Node()->Operand1() : handle;
            for (const Root& root : roots)
                if (AreCanonicallyEqual(root.base, base))
                {
                    const SymScalar exponent = power ? handle.Node()->Operand2() : SymScalar(1);
                    handle = pow(root.variable, SymScalarDivide(exponent, root.unit));
                    return;
                }
        }

    private:
        const std::vector<Root>& roots;
    };

    std::vector<Root> roots;
    bool refused = false;
};
} // namespace

SymScalar SymScalar::FirstCommonPolynomialVariable(const SymScalar& other) const
{
    return PolynomialVariablesOf(*this).FirstCommon(PolynomialVariablesOf(other));
}

SymScalar SymScalar::BestCommonVariable(const SymScalar& other) const
{
    OrderedSymScalarSet common;
    PolynomialVariablesOf(*this).IntersectInto(PolynomialVariablesOf(other), common);
    if (common.Count() == 0)
        return SymScalar(new RVError());
    SymScalar best;
    uint32_t bestScore = 0;
    bool first = true;
    common.ForEach(
        [&](const SymScalar& variable)
        {
            const uint32_t score = uint32_t{node->Degree(variable)} + uint32_t{other.node->Degree(variable)};
            if (first || score < bestScore)
            {
                best = variable;
                bestScore = score;
            }
            first = false;
        });
    return best;
}

SymScalar SymScalar::ExactQuotient(const SymScalar& divisor) const
{
    if (divisor.Node()->IsNumber())
        return PerformedQuotient(*this, divisor);
    const CommonRoots roots(*this, divisor);
    if (roots.Refused())
        return PerformedQuotient(*this, divisor);
    if (roots.Any())
        return roots.Restored(roots.Substituted(*this).ExactQuotient(roots.Substituted(divisor)));
    const SymScalar variable = BestCommonVariable(divisor);
    // An exact quotient of polynomials comes straight from the kernel; any
    // other keeps the division's own form.
    SymScalar kernelQuotient;
    if (variable.Node()->TypeCode() != ErrorTypeCode &&
        PolynomialKernel::ExactQuotient(*this, divisor, kernelQuotient))
        return kernelQuotient;
    const Polynomial dividend(*this, variable);
    const Polynomial divisorPolynomial(divisor, variable);
    // Two constants in the variable would ask the division for this very
    // quotient again.
    if (dividend.Degree() == 0 && divisorPolynomial.Degree() == 0)
        return PerformedQuotient(*this, divisor);
    bool inexact = false;
    Polynomial quotient(variable);
    try
    {
        quotient = dividend.Divide(divisorPolynomial, inexact);
    }
    catch (const AlgebraException&)
    {
        // A divisor whose leading coefficient is zero, or a division that
        // makes no progress: the plain quotient is still the right value.
        return PerformedQuotient(*this, divisor);
    }
    SymScalar result = quotient.Expression();
    if (inexact)
        return result;
    result.ResolveNode();
    return result.Expanded();
}

SymScalar SymScalar::PolynomialGCD(const SymScalar& other) const
{
    if (ContainsType(IndeterminateTypeCode) || other.ContainsType(IndeterminateTypeCode))
        return SymScalar(1);
    const CommonRoots roots(*this, other);
    if (roots.Refused())
        return SymScalar(1);
    if (roots.Any())
        return roots.Restored(roots.Substituted(*this).PolynomialGCD(roots.Substituted(other)));
    const SymScalar variable = BestCommonVariable(other);
    if (variable.Node()->TypeCode() == ErrorTypeCode)
        return SymScalar(1);
    // Polynomials collect in the kernel, far faster than by expanding and
    // collecting their trees; the gcd's steps bring every coefficient to its
    // canonical form either way.
    Polynomial a(variable);
    Polynomial b(variable);
    if (!PolynomialKernel::Collect(*this, variable, a))
        a = Polynomial(*this, variable);
    if (!PolynomialKernel::Collect(other, variable, b))
        b = Polynomial(other, variable);
    try
    {
        return a.Gcd(b).Expression();
    }
    catch (const AlgebraException&)
    {
        // A remainder sequence that cannot go on finds no common factor.
        return SymScalar(1);
    }
}

SymScalar SymScalar::ExtractContent(const SymScalar& variable)
{
    Polynomial polynomial(*this, variable);
    const SymScalar content = polynomial.MakePrimitive();
    *this = polynomial.Expression();
    return content;
}

SymScalar SymScalar::SquareFree(const SymScalar& variable) const
{
    if (!HasType(*this, SumTypeCode))
        return *this;
    const SymScalar derivative = node->PolynomialDerivative(variable).Node()->Perform();
    // Yun's scheme: f = b·p·c^m holds after every step, b collecting the
    // square-free factors of multiplicity below m.
    SymScalar p = GCD(*this, derivative);
    if (p.IsOne())
        return *this;
    SymScalar c = ExactQuotient(p);
    SymScalar b(1);
    int m = 1;
    while (!p.IsOne() && !p.Node()->IsMinusOne())
    {
        const SymScalar s = GCD(c, p);
        // A numeric gcd cannot lower p's degree: the loop would never end.
        if (s.Node()->IsNumber())
            break;
        const SymScalar t = c.ExactQuotient(s);
        if (!t.IsOne())
            b = b * pow(t, SymScalar(m));
        c = s;
        p = p.ExactQuotient(s);
        ++m;
    }
    return (b * p) * pow(c, SymScalar(m));
}

SymScalar SymScalar::SquareFreeFactored(bool singleFraction, bool contentDone) const
{
    if (!HasType(*this, SumTypeCode))
        return *this;
    if (!singleFraction)
    {
        SymScalar numerator;
        SymScalar denominator;
        static_cast<SumRValue&>(*node).CombineOverCommonDenominator(numerator, denominator);
        return PerformedQuotient(numerator.SquareFreeFactored(true, false),
                                 denominator.SquareFreeFactored(true, false));
    }
    // A sum in more variables than a polynomial of a figure holds (a long
    // result in as many names) is left as it is: the content and gcd steps
    // recurse through every variable, and their depth and time grow with
    // the number of variables. It is told before the variables are
    // collected in order, which such a sum makes long.
    if (HasMorePolynomialAtomsThan(*this, MaxSquareFreeVariables))
        return *this;
    OrderedSymScalarSet variables = PolynomialVariablesOf(*this);
    SymScalar variable;
    if (!variables.PopBack(variable))
        return *this;
    // Roots, real constants and the variable itself stay opaque while the
    // polynomial steps expand and perform.
    SymScalar primitive = *this;
    primitive.ResolveNode();
    const int32_t expressionTag = primitive.MakeInert();
    const int32_t variableTag = variable.MakeInert();
    SymScalar content = primitive.ExtractContent(variable);
    SymScalar factored = primitive.SquareFree(variable);
    if (!content.IsOne())
    {
        if (!contentDone)
            content = content.SquareFreeFactored(singleFraction, true);
        factored = factored * content;
    }
    factored.RemoveInert(expressionTag);
    factored.RemoveInert(variableTag);
    return factored.Node()->Perform();
}

SymScalar SymScalar::FactorOutCommonFactor() const
{
    if (!HasType(*this, SumTypeCode))
        return *this;
    const SymScalar common = static_cast<SumRValue&>(*node).CommonFactorOfTerms();
    if (common.IsOne() || common.Node()->IsMinusOne())
        return *this;
    const SymScalar inner = SymScalarDivide(*this, common).Node()->ExpandOnce();
    return (inner * common).Node()->Perform();
}
