#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/base/ZRList.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>

class SymScalarList;

// One term of a coefficient list: an exponent and its coefficient.
class CoefficientTerm
{
public:
    // Throws AlgebraException when the exponent does not fit 16 unsigned bits,
    // so that exponents never wrap round into other terms.
    CoefficientTerm(const SymScalar& c, int exponent);

    // coefficient = the exact quotient of the coefficient by d.
    void DivideExactly(const SymScalar& d);

    uint16_t exponent;
    SymScalar coefficient;
};

// The storage of a polynomial: a list of terms owned by the list, shared by
// counted handles (ZRCoefficientList).
//
// Lists built with AddTerm keep their exponents strictly decreasing, so the
// first term carries the degree and a search for an exponent stops at the
// first smaller one. AppendTerm ignores that order; factor lists use it.
class CoefficientList : public ZRList, public RefCountObject
{
public:
    CoefficientList() = default;
    ~CoefficientList() override;

    // Ordered insert: a new term before the first smaller exponent, or c
    // added (unsimplified) to the coefficient of an equal exponent.
    void AddTerm(const SymScalar& c, int exponent);
    // A new term at the end, whatever its exponent.
    void AppendTerm(const SymScalar& c, int exponent);

    // The first term's coefficient; the integer 0 for an empty list.
    SymScalar LeadingCoefficient() const;
    // The coefficient of the exponent; the integer 0 when no term has it.
    SymScalar Coefficient(int exponent) const;
    // The first term's exponent, 0 for an empty list.
    int Degree() const;
    // The last term's exponent, 0 for an empty list.
    int LowestExponent() const;

    // Every exponent + n (n may be negative; the caller keeps exponents from
    // going below 0).
    void ShiftExponents(int n);
    // Every exponent / n; the caller passes a divisor of every exponent.
    void DivideExponents(int n);
    // Every coefficient × s, unsimplified.
    void MultiplyCoefficients(const SymScalar& s);
    // Every coefficient divided exactly by s.
    void DivideCoefficientsExactly(const SymScalar& s);
    // The greatest common divisor of all exponents; 0 for an empty list.
    uint16_t ExponentGcd() const;
    // Simplifies (performs and expands) every coefficient and removes the
    // terms that became exactly zero.
    void RemoveZeroTerms();
    // Adds the negation of every term of other, then removes zero terms.
    void SubtractList(const CoefficientList& other);

    // Calls visit with every term from first to last. The list must not gain
    // or lose terms meanwhile; the terms may change.
    template <typename Visit> void ForEach(Visit visit) const
    {
        ZRListNode* node = HeadNode();
        for (int32_t index = 0; index < Count(); ++index, node = node->next)
            visit(*static_cast<CoefficientTerm*>(node->element));
    }

private:
    // Unlinks, releases and deletes every term.
    void DeleteTerms();
};

// Walks the terms of a coefficient list from first to last.
class CoefficientListIterator : public ZRListIterator
{
public:
    explicit CoefficientListIterator(const CoefficientList& list) : ZRListIterator(list) {}

    CoefficientTerm* FirstTerm() { return static_cast<CoefficientTerm*>(First()); }
    CoefficientTerm* NextTerm() { return static_cast<CoefficientTerm*>(Next()); }
};

// A handle on a shared coefficient list. Copies share the list; an operation
// that changes terms changes them for every holder, so code that must not
// disturb other holders detaches first.
class ZRCoefficientList
{
public:
    // A new empty list of its own.
    ZRCoefficientList();
    ZRCoefficientList(const ZRCoefficientList& other);
    // Takes the other list before letting go of its own, so self-assignment
    // is harmless.
    ZRCoefficientList& operator=(const ZRCoefficientList& other);
    virtual ~ZRCoefficientList();

    // Lets go of the shared list, which is deleted when this handle was its
    // last holder, and leaves the handle empty: holding an empty list of its
    // own, so that it stays usable.
    void Release();
    // Replaces the list by a private copy built with AddTerm (terms in
    // decreasing exponent order). Copies share the coefficient nodes.
    void Detach();
    // Replaces the list by a private copy with the terms in the same order.
    void DetachInOrder();

    CoefficientList& List() { return *static_cast<CoefficientList*>(list.Get()); }
    const CoefficientList& List() const { return *static_cast<const CoefficientList*>(list.Get()); }

private:
    RefCountPtr list;
};

// A scalar collected by powers of one variable: the value is
// factor × Σ coefficient × variable^exponent over the terms.
//
// Collection clears the numeric denominators, so the factor is 1 or 1/d for a
// positive integer d; coefficients are scalars that may hold other variables.
class Polynomial : public ZRCoefficientList
{
public:
    // Expands the expression, clears its numeric denominators and collects
    // its terms by powers of the variable. A term in which the variable stands
    // otherwise than as a factor or a positive integer power of it lands in
    // the coefficient of exponent 0. Throws AlgebraException when the
    // expansion grows beyond the operand limit.
    Polynomial(const SymScalar& expression, const SymScalar& variable);
    // The empty polynomial in the variable, factor 1.
    explicit Polynomial(const SymScalar& variable);
    // Shares the list.
    Polynomial(const Polynomial& other) = default;
    Polynomial& operator=(const Polynomial& other) = default;
    ~Polynomial() override;

    const SymScalar& Variable() const { return variable; }
    const SymScalar& Factor() const { return factor; }
    void SetFactor(const SymScalar& newFactor) { factor = newFactor; }
    int Degree() const { return List().Degree(); }

    // The list operations on the shared list.
    void MultiplyCoefficients(const SymScalar& s);
    void DivideCoefficientsExactly(const SymScalar& s);

    // The coefficient of the exponent with the factor applied.
    SymScalar TrueCoefficient(int exponent) const;
    // Answers the factor and sets it to 1.
    SymScalar TakeFactor();

    // Σ coefficient × at^exponent, without the factor.
    SymScalar SumOfTerms(const SymScalar& at) const;
    // The value with the variable at the given expression, performed.
    SymScalar EvaluateAt(const SymScalar& at) const;
    // The polynomial turned back into an expression, in collected form.
    SymScalar Expression() const;

    // Private copies: times variable^n (n may be negative when every exponent
    // is at least -n); the polynomial in variable^n seen in a new variable;
    // divided by the lowest power of the variable present.
    Polynomial ShiftedCopy(int n) const;
    Polynomial ExponentDividedCopy(int n) const;
    Polynomial WithoutLowestPower() const;

    // Brings both lists to one factor 1/L, L the least common multiple of
    // both factors' denominators, by scaling their coefficients; answers 1/L.
    // The factors themselves are left for the caller.
    SymScalar BringToCommonFactor(Polynomial& other);
    // a − b and a × b, in a's variable.
    static Polynomial Difference(const Polynomial& a, const Polynomial& b);
    static Polynomial Product(const Polynomial& a, const Polynomial& b);

    // Division. Only list coefficients take part in the steps; the divisor's
    // leading coefficient must not be zero (AlgebraException otherwise).
    // One step of long division on this polynomial as the running remainder;
    // done when its degree is below the divisor's.
    void DivisionStep(const Polynomial& divisor, Polynomial& quotient, bool& done);
    // The quotient; inexact when a non-zero remainder was left.
    Polynomial Divide(const Polynomial& divisor, bool& inexact) const;
    // One step of pseudo-division for the quotient exponent n.
    void PseudoDivisionStep(const Polynomial& divisor, Polynomial& quotient, int n);
    // The pseudo-quotient q, with the pseudo-remainder r left in remainder:
    // lc(divisor)^(k+1) · this = q · divisor + r on the lists, k the
    // difference of the degrees.
    Polynomial PseudoDivide(const Polynomial& divisor, Polynomial& remainder) const;

    // Greatest common divisors.
    // Divides the coefficients in place by their content and answers it (the
    // integer 0 for an empty list).
    SymScalar MakePrimitive();
    // One step of the subresultant remainder sequence with this polynomial as
    // the running a; true when b holds the last non-zero remainder.
    bool SubresultantStep(Polynomial& b, SymScalar& g, SymScalar& h);
    // The gcd of the primitive parts, with a leading coefficient that is not
    // negative.
    Polynomial PrimitiveGcd(const Polynomial& b) const;
    // The gcd up to a constant: the gcd of the contents times the gcd of the
    // primitive parts. Neither this polynomial nor b changes.
    Polynomial Gcd(const Polynomial& b) const;

    // The roots of the polynomial equation in closed form (degree 1, degree 2,
    // and polynomials in a power of the variable whose reduced degree is 1 or
    // 2). Each finder appends the roots it finds, unsimplified, to the list
    // and answers whether it solved the polynomial; an unsupported degree
    // answers false and appends nothing. The roots use the raw list
    // coefficients: the factor cancels out of every root. A root may be
    // numerically undefined (a negative discriminant); it is appended all the
    // same.
    // -c0/c1.
    bool SolveLinear(SymScalarList& roots) const;
    // (-b + s)/(2a), then (-b - s)/(2a), s the square root of the discriminant.
    bool SolveQuadratic(SymScalarList& roots) const;
    // By the degree: linear, quadratic, or false.
    bool SolveLowDegree(SymScalarList& roots) const;
    // The polynomial in x^g, g the gcd of the exponents, solved for x^g; each
    // root w gives w^(1/g), followed by its negation when g is even.
    bool Solve(SymScalarList& roots) const;

private:
    SymScalar variable;
    SymScalar factor;
};
