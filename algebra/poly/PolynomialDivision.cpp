#include "algebra/poly/PolynomialDivision.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/poly/PolynomialKernel.h"

#include <algorithm>

namespace
{
// Division needs a non-zero leading coefficient to make progress: without
// one it would run for ever, so the whole operation is given up.
void RequireNonZeroLeadingCoefficient(const Polynomial& divisor)
{
    if (divisor.List().Count() == 0 || divisor.List().LeadingCoefficient().IsZero())
        throw AlgebraException();
}

// Without factors, the primitive part of the remainder sequence's last
// member is the kernel's gcd up to sign. The sign is settled afterwards by the
// leading coefficient, which decides it only when it is a number; otherwise
// the sign the sequence leaves stands, so the sequence must run.
bool KernelGcdOfNumericLead(const Polynomial& a, const Polynomial& b, Polynomial& gcd)
{
    SymScalar expression;
    if (!PolynomialKernel::PrimitiveGcd(a, b, expression))
        return false;
    gcd = Polynomial(expression, a.Variable());
    return gcd.List().Count() != 0 && gcd.List().LeadingCoefficient().Node()->IsNumber();
}

SymScalar PerformedPower(const SymScalar& base, int exponent)
{
    return pow(base, SymScalar(exponent)).Node()->Perform();
}
} // namespace

// Division.

void Polynomial::DivisionStep(const Polynomial& divisor, Polynomial& quotient, bool& done)
{
    AlgebraCancel::CheckCancel();
    done = false;
    const int shift = Degree() - divisor.Degree();
    if (shift < 0)
    {
        done = true;
        return;
    }
    const SymScalar t =
        List().LeadingCoefficient().ExactQuotient(divisor.List().LeadingCoefficient());
    quotient.List().AddTerm(t, shift);
    Polynomial subtracted = divisor.ShiftedCopy(shift);
    subtracted.MultiplyCoefficients(t);
    List().SubtractList(subtracted.List());
    List().RemoveZeroTerms();
}

Polynomial Polynomial::Divide(const Polynomial& divisor, bool& inexact) const
{
    AlgebraCancel::CheckCancel();
    RequireNonZeroLeadingCoefficient(divisor);
    Polynomial remainder(*this);
    remainder.Detach();
    Polynomial quotient(variable);
    const SymScalar quotientFactor = SymScalarDivide(factor, divisor.factor).Node()->Perform();
    inexact = false;
    while (!inexact && remainder.List().Count() > 0)
    {
        const int degree = remainder.Degree();
        remainder.DivisionStep(divisor, quotient, inexact);
        // A leading term that does not cancel symbolically would be divided
        // again and again.
        if (!inexact && remainder.List().Count() > 0 && remainder.Degree() >= degree)
            throw AlgebraException();
    }
    quotient.factor = quotientFactor;
    return quotient;
}

void Polynomial::PseudoDivisionStep(const Polynomial& divisor, Polynomial& quotient, int n)
{
    AlgebraCancel::CheckCancel();
    SymScalar c = List().LeadingCoefficient();
    if (Degree() < divisor.Degree() + n)
        c = SymScalar(0);
    const SymScalar l = divisor.List().LeadingCoefficient();
    quotient.List().AddTerm(n != 0 ? c * pow(l, SymScalar(n)) : c, n);
    Polynomial subtracted = divisor.ShiftedCopy(n);
    subtracted.MultiplyCoefficients(c);
    MultiplyCoefficients(l);
    List().SubtractList(subtracted.List());
    List().RemoveZeroTerms();
}

Polynomial Polynomial::PseudoDivide(const Polynomial& divisor, Polynomial& remainder) const
{
    RequireNonZeroLeadingCoefficient(divisor);
    // The quotient has a term for every step: a quotient beyond the engine's
    // operand limit is refused before the steps, each of which works over the
    // whole remainder.
    AlgebraException::CheckOperandCount(Degree() - divisor.Degree() + 1);
    remainder = *this;
    remainder.Detach();
    Polynomial quotient(variable);
    for (int n = Degree() - divisor.Degree(); n >= 0; --n)
        remainder.PseudoDivisionStep(divisor, quotient, n);
    return quotient;
}

// Greatest common divisors.

SymScalar Polynomial::MakePrimitive()
{
    if (List().Count() == 0)
        return SymScalar(0);
    CoefficientListIterator terms(List());
    SymScalar content = terms.FirstTerm()->coefficient;
    for (CoefficientTerm* term = terms.NextTerm(); term && !content.IsOne(); term = terms.NextTerm())
        content = GCD(content, term->coefficient);
    content = content.Node()->Perform();
    if (!content.IsOne())
    {
        List().RemoveZeroTerms();
        List().DivideCoefficientsExactly(content);
        List().RemoveZeroTerms();
    }
    return content;
}

bool Polynomial::SubresultantStep(Polynomial& b, SymScalar& g, SymScalar& h)
{
    AlgebraCancel::CheckCancel();
    const int delta = Degree() - b.Degree();
    // 1. The pseudo-remainder of a by b.
    Polynomial remainder(variable);
    PseudoDivide(b, remainder);
    // 2. No remainder: b is the last one; a constant one: the gcd is 1.
    if (remainder.List().Count() == 0)
        return true;
    if (remainder.Degree() == 0)
    {
        b = Polynomial(SymScalar(1), variable);
        return true;
    }
    if (remainder.Degree() >= b.Degree())
        throw AlgebraException();
    // 3. The next pair, the remainder divided by g·h^δ to keep the
    // coefficients from growing.
    *this = b;
    remainder.DivideCoefficientsExactly((g * PerformedPower(h, delta)).Node()->Perform());
    g = List().LeadingCoefficient();
    SymScalar t = pow(g, SymScalar(delta));
    if (delta == 0)
        t = t * h;
    else if (delta == 1)
        t = g;
    else
    {
        h = PerformedPower(h, delta - 1);
        t = t.ExactQuotient(h);
    }
    h = t.Node()->Perform();
    b = remainder;
    List().RemoveZeroTerms();
    b.List().RemoveZeroTerms();
    return false;
}

Polynomial Polynomial::PrimitiveGcd(const Polynomial& b) const
{
    if (Degree() < b.Degree())
        return b.PrimitiveGcd(*this);
    Polynomial a2(*this);
    a2.Detach();
    Polynomial b2(b);
    b2.Detach();
    SymScalar last;
    int steps = 0;
    Polynomial kernelGcd(variable);
    if (b2.List().Count() != 0 && a2.factor.IsOne() && b2.factor.IsOne() &&
        KernelGcdOfNumericLead(a2, b2, kernelGcd))
        b2 = kernelGcd;
    else if (b2.List().Count() != 0 && PolynomialKernel::SubresultantGcd(a2, b2, last, steps))
    {
        // The pair changes places at every step, and a constant remainder
        // ends the sequence with a new polynomial of factor 1.
        const SymScalar keptFactor = steps < 0 ? SymScalar(1) : (steps % 2 == 0 ? b2.factor : a2.factor);
        b2 = Polynomial(last, variable);
        b2.factor = keptFactor;
    }
    // The gcd with the zero polynomial is the other polynomial.
    else if (b2.List().Count() == 0)
        b2 = a2;
    else
    {
        SymScalar g(1);
        SymScalar h(1);
        while (!a2.SubresultantStep(b2, g, h))
        {
        }
    }
    b2.MakePrimitive();
    if (b2.List().LeadingCoefficient().Node()->IsNegative())
    {
        b2.MultiplyCoefficients(SymScalar(-1));
        b2.List().RemoveZeroTerms();
    }
    return b2;
}

Polynomial Polynomial::Gcd(const Polynomial& b) const
{
    // Private copies: making the inputs primitive must not change the
    // caller's lists, which other handles may share.
    Polynomial a2(*this);
    a2.Detach();
    Polynomial b2(b);
    b2.Detach();
    const SymScalar contentA = a2.MakePrimitive();
    const SymScalar contentB = b2.MakePrimitive();
    a2.TakeFactor();
    b2.TakeFactor();
    Polynomial gcd = a2.PrimitiveGcd(b2);
    gcd.MultiplyCoefficients(GCD(contentA, contentB));
    gcd.List().RemoveZeroTerms();
    return gcd;
}

// Column signs.

ColumnSigns::ColumnSigns(int n) : count(n), signs(static_cast<size_t>(std::max(n, 0)))
{
    for (int column = 0; column < n; ++column)
        signs[static_cast<size_t>(column)] = column % 2 == 0 ? 1 : -1;
}

void ColumnSigns::RemoveColumn(int column)
{
    int32_t next = 1;
    for (int j = 0; j < column; ++j)
    {
        if (signs[static_cast<size_t>(j)] != 0)
            next = -signs[static_cast<size_t>(j)];
    }
    signs[static_cast<size_t>(column)] = 0;
    for (int j = column + 1; j < count; ++j)
    {
        if (signs[static_cast<size_t>(j)] != 0)
        {
            signs[static_cast<size_t>(j)] = next;
            next = -next;
        }
    }
}

// The Bézout matrix.

BezoutMatrix::BezoutMatrix(const Polynomial& p, const Polynomial& q)
    : rows(static_cast<size_t>(std::max(p.Degree(), q.Degree()))), n(std::max(p.Degree(), q.Degree()))
{
    if (p.Degree() >= q.Degree())
        Fill(p, q);
    else
        Fill(q, p);
}

void BezoutMatrix::Fill(const Polynomial& a, const Polynomial& b)
{
    const int difference = a.Degree() - b.Degree();
    int row = 0;
    if (difference != 0)
    {
        SetRow(0, b);
        for (row = 1; row < n - b.Degree(); ++row)
            SetRow(row, b.ShiftedCopy(row));
        row = n - b.Degree();
    }
    const Polynomial b2 = difference != 0 ? b.ShiftedCopy(difference) : b;
    for (int j = 0; j < n - row; ++j)
        SetBezoutRow(a, b2, j, row + j);
}

void BezoutMatrix::SetRow(int row, const ZRCoefficientList& list)
{
    rows[static_cast<size_t>(row)] = list;
}

void BezoutMatrix::SetBezoutRow(const Polynomial& a, const Polynomial& b2, int j, int row)
{
    // The top j + 1 true coefficients of each, moved down to exponents 0..j.
    Polynomial aj(a.Variable());
    Polynomial bj(a.Variable());
    for (int t = 0; t <= j; ++t)
    {
        const int e = n + t - j;
        aj.List().AddTerm(a.TrueCoefficient(e), t);
        bj.List().AddTerm(b2.TrueCoefficient(e), t);
    }
    // a·bj − b2·aj: the terms of exponent n and above cancel.
    Polynomial w = Polynomial::Difference(Polynomial::Product(a, bj), Polynomial::Product(b2, aj));
    w.Detach();
    w.List().RemoveZeroTerms();
    SetRow(row, w);
}

SymScalar BezoutMatrix::Minor(int row, const ColumnSigns& signs) const
{
    AlgebraCancel::CheckCancel();
    if (row == n)
        return SymScalar(1);
    SymScalar sum(0);
    rows[static_cast<size_t>(row)].List().ForEach(
        [&](const CoefficientTerm& term)
        {
            const int column = term.exponent;
            if (column >= n || signs.signs[static_cast<size_t>(column)] == 0)
                return;
            ColumnSigns remaining(signs);
            remaining.RemoveColumn(column);
            sum += (SymScalar(signs.signs[static_cast<size_t>(column)]) * term.coefficient) *
                   Minor(row + 1, remaining);
        });
    return sum;
}

SymScalar BezoutMatrix::Determinant() const
{
    // A matrix of polynomial entries is eliminated in the kernel; the
    // cofactor expansion, whose cost grows with n!, is left for the others.
    std::vector<std::vector<SymScalar>> entries(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row)
    {
        for (int column = 0; column < n; ++column)
            entries[static_cast<size_t>(row)].push_back(Row(row).List().Coefficient(column));
    }
    SymScalar determinant;
    if (PolynomialKernel::Determinant(entries, determinant))
        return determinant;
    return Minor(0, ColumnSigns(n));
}
