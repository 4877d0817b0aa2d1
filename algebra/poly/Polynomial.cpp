#include "algebra/poly/Polynomial.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/nodes/TermDecomposers.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <cstdint>

namespace
{
constexpr int MaximumExponent = UINT16_MAX;

// The least common multiple of the denominators of the numeric coefficients
// of an expanded expression: of every term of a sum, of a product's numeric
// coefficient, of a number itself.
BigInteger DenominatorOfTerms(const SymScalar& expanded)
{
    RValue& node = *expanded.Node();
    if (node.TypeCode() == ProductTypeCode)
        return node.NumericCoefficient().Node()->CommonDenominator();
    if (node.TypeCode() != SumTypeCode)
        return node.CommonDenominator();
    BigInteger denominator(1);
    static_cast<const SumRValue&>(node).OperandList().ForEach(
        [&denominator](const SymScalar& term) { denominator = Lcm(denominator, DenominatorOfTerms(term)); });
    return denominator;
}

// The common denominator of a factor 1/d (1 for an integer factor).
BigInteger DenominatorOf(const SymScalar& factor)
{
    return factor.Node()->CommonDenominator();
}
} // namespace

// Terms.

CoefficientTerm::CoefficientTerm(const SymScalar& c, int exponent) : coefficient(c)
{
    if (exponent < 0 || exponent > MaximumExponent)
        throw AlgebraException();
    this->exponent = static_cast<uint16_t>(exponent);
}

void CoefficientTerm::DivideExactly(const SymScalar& d)
{
    coefficient = coefficient.ExactQuotient(d);
}

// Coefficient lists.

CoefficientList::~CoefficientList()
{
    DeleteTerms();
}

void CoefficientList::DeleteTerms()
{
    while (Count() > 0)
        delete static_cast<CoefficientTerm*>(RemoveFirst());
}

void CoefficientList::AddTerm(const SymScalar& c, int exponent)
{
    ZRListNode* previous = nullptr;
    ZRListNode* node = HeadNode();
    for (int32_t index = 0; index < Count(); ++index, previous = node, node = node->next)
    {
        auto* term = static_cast<CoefficientTerm*>(node->element);
        if (term->exponent == exponent)
        {
            term->coefficient += c;
            return;
        }
        if (term->exponent < exponent)
        {
            auto* added = new CoefficientTerm(c, exponent);
            if (previous)
                InsertAfter(previous, added);
            else
                Prepend(added);
            return;
        }
    }
    Append(new CoefficientTerm(c, exponent));
}

void CoefficientList::AppendTerm(const SymScalar& c, int exponent)
{
    Append(new CoefficientTerm(c, exponent));
}

SymScalar CoefficientList::LeadingCoefficient() const
{
    return Count() == 0 ? SymScalar(0) : static_cast<const CoefficientTerm*>(Front())->coefficient;
}

SymScalar CoefficientList::Coefficient(int exponent) const
{
    CoefficientListIterator terms(*this);
    for (CoefficientTerm* term = terms.FirstTerm(); term && term->exponent >= exponent;
         term = terms.NextTerm())
    {
        if (term->exponent == exponent)
            return term->coefficient;
    }
    return SymScalar(0);
}

int CoefficientList::Degree() const
{
    return Count() == 0 ? 0 : static_cast<const CoefficientTerm*>(Front())->exponent;
}

int CoefficientList::LowestExponent() const
{
    return Count() == 0 ? 0 : static_cast<const CoefficientTerm*>(Back())->exponent;
}

void CoefficientList::ShiftExponents(int n)
{
    // Checked before anything changes, so a failure leaves the list intact.
    const int shiftedHighest = Degree() + n;
    if (Count() > 0 && (shiftedHighest > MaximumExponent || LowestExponent() + n < 0))
        throw AlgebraException();
    ForEach([n](CoefficientTerm& term) { term.exponent = static_cast<uint16_t>(term.exponent + n); });
}

void CoefficientList::DivideExponents(int n)
{
    ForEach([n](CoefficientTerm& term) { term.exponent = static_cast<uint16_t>(term.exponent / n); });
}

void CoefficientList::MultiplyCoefficients(const SymScalar& s)
{
    ForEach([&s](CoefficientTerm& term) { term.coefficient *= s; });
}

void CoefficientList::DivideCoefficientsExactly(const SymScalar& s)
{
    ForEach([&s](CoefficientTerm& term) { term.DivideExactly(s); });
}

uint16_t CoefficientList::ExponentGcd() const
{
    if (Count() == 0)
        return 0;
    CoefficientListIterator terms(*this);
    BigInteger gcd(static_cast<int>(terms.FirstTerm()->exponent));
    for (CoefficientTerm* term = terms.NextTerm(); term && !gcd.IsOne(); term = terms.NextTerm())
        gcd = Gcd(gcd, BigInteger(static_cast<int>(term->exponent)));
    return static_cast<uint16_t>(gcd.ToShort());
}

void CoefficientList::RemoveZeroTerms()
{
    ZRListNode* node = HeadNode();
    const int32_t count = Count();
    for (int32_t index = 0; index < count; ++index)
    {
        auto* term = static_cast<CoefficientTerm*>(node->element);
        node = node->next;
        term->coefficient.ResolveNode();
        term->coefficient = term->coefficient.Node()->Perform();
        term->coefficient = term->coefficient.Expanded();
        if (term->coefficient.IsZero())
        {
            Remove(term);
            delete term;
        }
    }
}

void CoefficientList::SubtractList(const CoefficientList& other)
{
    other.ForEach([this](const CoefficientTerm& term) { AddTerm(-term.coefficient, term.exponent); });
    RemoveZeroTerms();
}

// Handles.

ZRCoefficientList::ZRCoefficientList() : list(new CoefficientList()) {}

ZRCoefficientList::ZRCoefficientList(const ZRCoefficientList& other) = default;

ZRCoefficientList& ZRCoefficientList::operator=(const ZRCoefficientList& other) = default;

ZRCoefficientList::~ZRCoefficientList() = default;

void ZRCoefficientList::Release()
{
    list = RefCountPtr(new CoefficientList());
}

void ZRCoefficientList::Detach()
{
    auto* copy = new CoefficientList();
    RefCountPtr held(copy);
    List().ForEach([copy](const CoefficientTerm& term) { copy->AddTerm(term.coefficient, term.exponent); });
    list = held;
}

void ZRCoefficientList::DetachInOrder()
{
    auto* copy = new CoefficientList();
    RefCountPtr held(copy);
    List().ForEach([copy](const CoefficientTerm& term)
                   { copy->AppendTerm(term.coefficient, term.exponent); });
    list = held;
}

// Polynomials: collection.

Polynomial::Polynomial(const SymScalar& expression, const SymScalar& variable) : variable(variable), factor(0)
{
    SymScalar r = expression;
    r.ResolveNode();
    r = r.Expanded();
    const BigInteger denominator = DenominatorOfTerms(r);
    if (denominator.IsOne())
        factor = SymScalar(1);
    else
    {
        r = r * SymScalar(new RVInteger(denominator));
        r = r.Node()->Perform();
        r = r.Expanded();
        factor = SymScalar(new RVRational(BigInteger(1), denominator));
    }
    const SymScalar collected = r.Node()->Collect(variable);
    const CollectComparison comparison(variable);
    const CollectDecomposer decomposer(variable);
    const auto addTerm = [&](const SymScalar& term)
    {
        if (term.Node()->TypeCode() == ProductTypeCode)
            term.Node()->SortWith(comparison);
        uint16_t exponent = 0;
        const SymScalar coefficient = decomposer.CoefficientAndDegree(term, exponent);
        List().AddTerm(coefficient, exponent);
    };
    if (collected.Node()->TypeCode() == SumTypeCode)
        static_cast<const SumRValue&>(*collected.Node()).OperandList().ForEach(addTerm);
    else
        addTerm(collected);
}

Polynomial::Polynomial(const SymScalar& variable) : variable(variable), factor(1) {}

Polynomial::~Polynomial() = default;

// Polynomials: term-wise operations.

void Polynomial::MultiplyCoefficients(const SymScalar& s)
{
    List().MultiplyCoefficients(s);
}

void Polynomial::DivideCoefficientsExactly(const SymScalar& s)
{
    List().DivideCoefficientsExactly(s);
}

SymScalar Polynomial::TrueCoefficient(int exponent) const
{
    SymScalar c = List().Coefficient(exponent);
    if (factor.IsOne())
        return c;
    c = c * factor;
    return c.Node()->ExpandOnce();
}

SymScalar Polynomial::TakeFactor()
{
    SymScalar taken = factor;
    factor = SymScalar(1);
    return taken;
}

SymScalar Polynomial::SumOfTerms(const SymScalar& at) const
{
    SymScalar sum(0);
    List().ForEach(
        [&](const CoefficientTerm& term)
        {
            if (term.exponent == 0)
                sum += term.coefficient;
            else if (term.exponent == 1)
                sum += term.coefficient * at;
            else
                sum += term.coefficient * pow(at, SymScalar(static_cast<int>(term.exponent)));
        });
    return sum;
}

SymScalar Polynomial::EvaluateAt(const SymScalar& at) const
{
    SymScalar value = SumOfTerms(at);
    if (!factor.IsOne())
    {
        value = value * factor;
        value = value.Node()->ExpandOnce();
    }
    return value.Node()->Perform();
}

SymScalar Polynomial::Expression() const
{
    return EvaluateAt(variable);
}

Polynomial Polynomial::ShiftedCopy(int n) const
{
    Polynomial copy(*this);
    copy.Detach();
    copy.List().ShiftExponents(n);
    return copy;
}

Polynomial Polynomial::ExponentDividedCopy(int n) const
{
    Polynomial copy(*this);
    copy.Detach();
    copy.List().DivideExponents(n);
    return copy;
}

Polynomial Polynomial::WithoutLowestPower() const
{
    const int lowest = List().LowestExponent();
    return lowest != 0 ? ShiftedCopy(-lowest) : *this;
}

SymScalar Polynomial::BringToCommonFactor(Polynomial& other)
{
    const BigInteger own = DenominatorOf(factor);
    const BigInteger others = DenominatorOf(other.factor);
    const BigInteger common = Lcm(own, others);
    List().MultiplyCoefficients(SymScalar(new RVInteger(common.Quotient(own))));
    other.List().MultiplyCoefficients(SymScalar(new RVInteger(common.Quotient(others))));
    return SymScalar(new RVRational(BigInteger(1), common));
}

Polynomial Polynomial::Difference(const Polynomial& a, const Polynomial& b)
{
    Polynomial difference(a);
    difference.Detach();
    Polynomial subtracted(b);
    subtracted.Detach();
    const SymScalar common = difference.BringToCommonFactor(subtracted);
    difference.List().SubtractList(subtracted.List());
    difference.factor = common;
    return difference;
}

Polynomial Polynomial::Product(const Polynomial& a, const Polynomial& b)
{
    Polynomial product(a.variable);
    a.List().ForEach(
        [&](const CoefficientTerm& left)
        {
            b.List().ForEach(
                [&](const CoefficientTerm& right) {
                    product.List().AddTerm(left.coefficient * right.coefficient,
                                           left.exponent + right.exponent);
                });
        });
    product.List().RemoveZeroTerms();
    if (a.factor.IsOne())
        product.factor = b.factor;
    else if (b.factor.IsOne())
        product.factor = a.factor;
    else
        product.factor = (a.factor * b.factor).Node()->Perform();
    return product;
}
