#include "algebra/nodes/ExpansionEstimate.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RValue.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
constexpr size_t MaxGenerators = 32;

// ln |Γ(x)|. The reentrant form: std::lgamma stores the sign in the global
// signgam, a data race when evaluations run on several threads.
double LogGamma(double x)
{
    int sign = 0;
    return lgamma_r(x, &sign);
}

// n + k - 1 choose k - 1, the number of ways to pick n of k terms with
// repetition; exact while it is small enough to matter.
double MultisetCount(double k, double n)
{
    if (k <= 1 || n == 0)
        return 1;
    const double count = std::exp(LogGamma(n + k) - LogGamma(n + 1) - LogGamma(k));
    return count < 1e15 ? std::round(count) : count;
}

// The exponent of a power with a small integer exponent, through exponent;
// false for any other node.
bool SmallIntegerPower(const SymScalar& factor, int64_t& exponent)
{
    if (!HasType(factor, PowerTypeCode))
        return false;
    const SymScalar power = factor.Node()->Operand2();
    if (!HasType(power, IntegerTypeCode) || !power.Node()->IsSmallInteger())
        return false;
    exponent = static_cast<const RVInteger&>(*power.Node()).GetValue().ToShort();
    return true;
}
} // namespace

ExpansionEstimate::ExpansionEstimate(const SymScalar& expression)
{
    const RValue& node = *expression.Node();
    if (node.TypeCode() == SumTypeCode)
    {
        static_cast<const NaryRValue&>(node).OperandList().ForEach([this](const SymScalar& term)
                                                                   { Unite(ExpansionEstimate(term)); });
        return;
    }
    products = 1;
    if (node.TypeCode() == ProductTypeCode)
    {
        static_cast<const NaryRValue&>(node).OperandList().ForEach(
            [this](const SymScalar& factor) { *this = Product(*this, ExpansionEstimate(factor)); });
        return;
    }
    AddMonomial(expression);
}

ExpansionEstimate ExpansionEstimate::Product(const ExpansionEstimate& a, const ExpansionEstimate& b)
{
    // Exponents add; a generator missing from one side has exponent 0 there.
    ExpansionEstimate product;
    product.products = a.products * b.products;
    product.boxKnown = a.boxKnown && b.boxKnown;
    product.ranges = a.ranges;
    product.lowestDegree = a.lowestDegree + b.lowestDegree;
    product.highestDegree = a.highestDegree + b.highestDegree;
    for (const Range& range : b.ranges)
    {
        if (Range* found = Find(product.ranges, range.generator))
        {
            found->lowest += range.lowest;
            found->highest += range.highest;
        }
        else
            product.ranges.push_back(range);
    }
    product.boxKnown = product.boxKnown && product.ranges.size() <= MaxGenerators;
    return product;
}

ExpansionEstimate ExpansionEstimate::Power(const ExpansionEstimate& base, uint32_t exponent)
{
    ExpansionEstimate power;
    power.products = MultisetCount(base.products, exponent);
    power.boxKnown = base.boxKnown;
    if (exponent == 0)
        return power;
    power.ranges = base.ranges;
    power.lowestDegree = base.lowestDegree * exponent;
    power.highestDegree = base.highestDegree * exponent;
    for (Range& range : power.ranges)
    {
        range.lowest *= exponent;
        range.highest *= exponent;
    }
    return power;
}

double ExpansionEstimate::TermCount() const
{
    return boxKnown ? std::min({products, BoxSize(), DegreeRangeSize()}) : products;
}

void ExpansionEstimate::CheckOperandLimit() const
{
    if (TermCount() > double(AlgebraException::MaximumOperandCount))
        throw AlgebraException();
}

void ExpansionEstimate::AddMonomial(const SymScalar& term)
{
    std::vector<Range> monomial;
    AddFactor(term, 1, monomial);
    ranges = std::move(monomial);
    lowestDegree = 0;
    for (const Range& range : ranges)
        lowestDegree += range.lowest;
    highestDegree = lowestDegree;
}

void ExpansionEstimate::AddFactor(const SymScalar& factor, int64_t exponent, std::vector<Range>& monomial)
{
    if (factor.Node()->IsNumber())
        return;
    int64_t power = 0;
    if (SmallIntegerPower(factor, power) && !factor.Node()->Operand1().Node()->IsNumber())
    {
        AddFactor(factor.Node()->Operand1(), exponent * power, monomial);
        return;
    }
    if (Range* found = Find(monomial, factor))
    {
        found->lowest += exponent;
        found->highest += exponent;
    }
    else
        monomial.push_back({factor, exponent, exponent});
}

void ExpansionEstimate::Unite(const ExpansionEstimate& other)
{
    // The first term gives the ranges; later ones widen them, a generator
    // missing from a term counting as exponent 0 there.
    if (products == 0)
    {
        *this = other;
        return;
    }
    products += other.products;
    boxKnown = boxKnown && other.boxKnown;
    lowestDegree = std::min(lowestDegree, other.lowestDegree);
    highestDegree = std::max(highestDegree, other.highestDegree);
    for (Range& range : ranges)
        if (std::none_of(other.ranges.begin(), other.ranges.end(), SameGenerator(range.generator)))
        {
            range.lowest = std::min<int64_t>(range.lowest, 0);
            range.highest = std::max<int64_t>(range.highest, 0);
        }
    for (const Range& range : other.ranges)
    {
        if (Range* found = Find(ranges, range.generator))
        {
            found->lowest = std::min(found->lowest, range.lowest);
            found->highest = std::max(found->highest, range.highest);
        }
        else
            ranges.push_back({range.generator, std::min<int64_t>(range.lowest, 0),
                              std::max<int64_t>(range.highest, 0)});
    }
    boxKnown = boxKnown && ranges.size() <= MaxGenerators;
}

ExpansionEstimate::Range* ExpansionEstimate::Find(std::vector<Range>& list, const SymScalar& generator)
{
    const auto found = std::find_if(list.begin(), list.end(), SameGenerator(generator));
    return found == list.end() ? nullptr : &*found;
}

std::function<bool(const ExpansionEstimate::Range&)> ExpansionEstimate::SameGenerator(const SymScalar& generator)
{
    return [&generator](const Range& range) { return AreCanonicallyEqual(range.generator, generator); };
}

double ExpansionEstimate::DegreeRangeSize() const
{
    if (std::any_of(ranges.begin(), ranges.end(), [](const Range& range) { return range.lowest < 0; }))
        return HUGE_VAL;
    // C(d + k, k) monomials of k generators have a total degree up to d.
    const double k = double(ranges.size());
    const double upToHighest = MultisetCount(k + 1, double(highestDegree));
    const double belowLowest = lowestDegree > 0 ? MultisetCount(k + 1, double(lowestDegree - 1)) : 0;
    return upToHighest - belowLowest;
}

double ExpansionEstimate::BoxSize() const
{
    double size = 1;
    for (const Range& range : ranges)
        size *= double(range.highest - range.lowest + 1);
    return size;
}
