#pragma once

#include "algebra/base/AlgebraCancel.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/poly/Polynomial.h"
#include "algebra/poly/PolynomialDivision.h"
#include "algebra/tests/OperandListBuilders.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// A seeded corpus of polynomial and rational computations whose printed
// results are kept in algebra/tests/data/PolynomialCorpus.txt, so that a
// change of the polynomial machinery underneath shows at once when any result
// differs in form.
//
// The generator draws from the raw outputs of a fixed Mersenne Twister only
// (no library distribution), so the cases are the same everywhere.

struct PolynomialCorpusCase
{
    std::string kind;
    std::wstring input;
    std::wstring result;
};

class PolynomialCorpusGenerator
{
public:
    explicit PolynomialCorpusGenerator(uint32_t seed) : random(seed)
    {
        atoms = {Variable(L"x", 0.5), Variable(L"y", 1.5), Variable(L"z", -0.75)};
    }

    // Cases of every kind in turn.
    std::vector<PolynomialCorpusCase> Cases(int count)
    {
        std::vector<PolynomialCorpusCase> cases;
        for (int i = 0; i < count; ++i)
            cases.push_back(Case(i % 9));
        return cases;
    }

    // Derivatives, carried out as a pending derivative carries them out, of
    // sums multiplied out or left as drawn, and of products left unexpanded,
    // by x, y and z in turn. With throughPendingNode the derivative is a
    // pending derivative node performed, as a typed diff(e, x) is.
    std::vector<PolynomialCorpusCase> DerivativeCases(int count, bool throughPendingNode = false)
    {
        std::vector<PolynomialCorpusCase> cases;
        for (int i = 0; i < count; ++i)
        {
            const SymScalar& variable = atoms[static_cast<size_t>(i % 3)];
            const SymScalar a = RandomPolynomial(4, 3);
            const SymScalar b = RandomPolynomial(3, 2);
            const int form = Below(3);
            const SymScalar e = form == 0 ? Expand(a * b) : (form == 1 ? a : Performed(a * b));
            cases.push_back(Run("derivative", ListOf2(e, variable),
                                [&]
                                {
                                    if (throughPendingNode)
                                        return SymScalar(new DerivativeRValue(e, variable)).Node()->Perform();
                                    return e.Derivative(variable).Node()->Perform();
                                }));
        }
        return cases;
    }

private:
    int Below(int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); }

    // An atom: mostly a plain variable, sometimes sin(x) or sqrt(y), which
    // the polynomial operations treat as generators of their own.
    SymScalar Atom()
    {
        const int pick = Below(10);
        if (pick == 8)
            return sin(atoms[0]);
        if (pick == 9)
            return sqrt(atoms[1]);
        return atoms[static_cast<size_t>(pick % 3)];
    }

    SymScalar Coefficient()
    {
        int c = Below(9) - 4;
        if (c == 0)
            c = 1;
        if (Below(6) == 0)
            return SymScalarDivide(SymScalar(c), SymScalar(2 + Below(3)));
        return SymScalar(c);
    }

    // A sum of up to maxTerms terms, each a coefficient times up to two
    // atoms to small powers, built unperformed.
    SymScalar RandomPolynomial(int maxTerms, int maxExponent)
    {
        const int terms = 1 + Below(maxTerms);
        SymScalar sum = SymScalar(Below(5) - 2);
        for (int t = 0; t < terms; ++t)
        {
            SymScalar term = Coefficient();
            const int factors = 1 + Below(2);
            for (int f = 0; f < factors; ++f)
                term = term * pow(Atom(), SymScalar(1 + Below(maxExponent)));
            sum = sum + term;
        }
        return sum;
    }

    // A polynomial in x of positive degree with integer coefficients that
    // may hold y.
    SymScalar PolynomialInX(int degree)
    {
        SymScalar sum = SymScalar(1 + Below(3)) * pow(atoms[0], SymScalar(degree));
        for (int e = degree - 1; e >= 0; --e)
        {
            if (Below(3) == 0)
                continue;
            SymScalar c = SymScalar(Below(7) - 3);
            if (Below(4) == 0)
                c = c + atoms[1];
            sum = sum + c * pow(atoms[0], SymScalar(e));
        }
        return sum;
    }

    // The expression resolved and multiplied out.
    static SymScalar Expand(const SymScalar& x)
    {
        SymScalar copy = x;
        copy.ResolveNode();
        return copy.Expanded();
    }

    PolynomialCorpusCase Case(int kind)
    {
        switch (kind)
        {
        case 0:
        {
            const SymScalar a = RandomPolynomial(4, 2);
            const SymScalar b = RandomPolynomial(4, 2);
            return Run("expand-product", a * b, [&] { return Expand(a * b); });
        }
        case 1:
        {
            const SymScalar a = RandomPolynomial(3, 2);
            const SymScalar p = pow(a, SymScalar(2 + Below(3)));
            return Run("expand-power", p, [&] { return Expand(p); });
        }
        case 2:
        {
            const SymScalar a = Expand(RandomPolynomial(3, 2) * RandomPolynomial(3, 2));
            const SymScalar b = Performed(RandomPolynomial(3, 2));
            return Run("exact-quotient", SymScalarDivide(a, b), [&] { return a.ExactQuotient(b); });
        }
        case 3:
        {
            const SymScalar common = RandomPolynomial(3, 2);
            const SymScalar a = Expand(RandomPolynomial(3, 2) * common);
            const SymScalar b = Expand(RandomPolynomial(3, 2) * common);
            return Run("gcd", ListOf2(a, b), [&] { return a.PolynomialGCD(b); });
        }
        case 4:
        {
            const SymScalar a = Expand(pow(PolynomialInX(1 + Below(2)), SymScalar(2)) * PolynomialInX(1 + Below(2)));
            return Run("square-free", a, [&] { return a.SquareFree(atoms[0]); });
        }
        case 5:
        {
            const SymScalar p = Performed(PolynomialInX(1 + Below(3)));
            const SymScalar q = Performed(PolynomialInX(1 + Below(3)));
            return Run("resultant", ListOf2(p, q),
                       [&] {
                           return Expand(Performed(
                               BezoutMatrix(Polynomial(p, atoms[0]), Polynomial(q, atoms[0])).Determinant()));
                       });
        }
        case 6:
        {
            const SymScalar p = Performed(PolynomialInX(2 + Below(3)));
            const SymScalar q = Performed(PolynomialInX(1 + Below(2)));
            return Run("division", ListOf2(p, q), [&] { return Division(p, q); });
        }
        case 7:
        {
            const SymScalar a = RandomPolynomial(3, 2);
            const SymScalar b = RandomPolynomial(2, 2);
            const SymScalar c = RandomPolynomial(2, 2);
            const SymScalar e = SymScalarDivide(a, b) + SymScalarDivide(c, a);
            return Run("simplify-fraction", e, [&] { return Performed(e).SquareFreeFactored(false, false); });
        }
        default:
        {
            const SymScalar a = RandomPolynomial(3, 2);
            const SymScalar b = RandomPolynomial(3, 2);
            const SymScalar e = SymScalarDivide(a * b, a + SymScalar(1));
            return Run("expand-num-den", e,
                       [&]
                       {
                           SymScalar copy = e;
                           copy.ResolveNode();
                           return copy.ExpandedNumDen();
                       });
        }
        }
    }

    static SymScalar ListOf2(const SymScalar& a, const SymScalar& b)
    {
        SymScalarList list;
        list.AppendCopy(a);
        list.AppendCopy(b);
        return SymScalar(new ListRValue(list));
    }

    // Quotient and remainder of long division and of pseudo-division in x.
    SymScalar Division(const SymScalar& p, const SymScalar& q) const
    {
        const Polynomial a(p, atoms[0]);
        const Polynomial b(q, atoms[0]);
        bool inexact = false;
        const Polynomial quotient = a.Divide(b, inexact);
        Polynomial remainder(atoms[0]);
        const Polynomial pseudo = a.PseudoDivide(b, remainder);
        const Polynomial gcd = a.Gcd(b);
        const Polynomial primitiveGcd = a.PrimitiveGcd(b);
        SymScalarList list;
        list.AppendCopy(quotient.Expression());
        list.AppendCopy(SymScalar(inexact ? 1 : 0));
        list.AppendCopy(pseudo.Expression());
        list.AppendCopy(remainder.Expression());
        list.AppendCopy(gcd.Expression());
        list.AppendCopy(primitiveGcd.Expression());
        return SymScalar(new ListRValue(list));
    }

    template <typename Compute>
    static PolynomialCorpusCase Run(const char* kind, const SymScalar& input, Compute compute)
    {
        std::wstring result;
        try
        {
            result = Text(compute());
        }
        catch (const AlgebraException&)
        {
            result = L"<too large>";
        }
        return {kind, Text(input), result};
    }

    std::mt19937 random;
    std::vector<SymScalar> atoms;
};
