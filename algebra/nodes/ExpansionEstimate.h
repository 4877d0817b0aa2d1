#pragma once

#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <functional>
#include <vector>

// An upper bound for the number of terms an expression has once multiplied out,
// cheap enough to ask before any multiplication, so that an expansion beyond the
// engine's operand limit is refused before its work is done.
//
// Two bounds are kept and the smaller one counts. The first counts the products
// of terms: a product of sums has at most the product of their term counts, and
// a k-term sum to the n at most C(n+k-1, k-1) terms. The second counts the
// monomials: each term is read as a coefficient times powers of generators
// (variables and any other non-numeric factors, integer exponents), and the
// result holds at most one term per exponent vector within the box of exponent
// ranges, which is what keeps (1+x+x^2)^200 (401 terms) apart from
// (x+y+z)^200 (20301 terms). While no exponent is negative, the monomials are
// also counted by total degree: at most those of k generators whose degree
// lies between the lowest and highest total degree of the terms, which keeps
// (x+y+z+1)^40 (12341 terms) below the box of 41^3.
class ExpansionEstimate
{
public:
    // The estimate of one expression as it stands: a sum has the sum of its
    // terms' counts, a product the product of its factors' counts; anything else
    // is one term (a power of a sum is not multiplied out by multiplying by it).
    explicit ExpansionEstimate(const SymScalar& expression);

    // The estimate of the product of two expressions multiplied out.
    static ExpansionEstimate Product(const ExpansionEstimate& a, const ExpansionEstimate& b);
    // The estimate of base^exponent multiplied out.
    static ExpansionEstimate Power(const ExpansionEstimate& base, uint32_t exponent);

    // The bound on the number of terms.
    double TermCount() const;
    // Throws AlgebraException when the bound exceeds the engine's operand limit.
    void CheckOperandLimit() const;

private:
    // The smallest and largest exponent of one generator over the terms.
    struct Range
    {
        SymScalar generator;
        int64_t lowest;
        int64_t highest;
    };

    ExpansionEstimate() = default;
    void AddMonomial(const SymScalar& term);
    static void AddFactor(const SymScalar& factor, int64_t exponent, std::vector<Range>& monomial);
    // Merges another estimate's terms into this one's (the estimate of a sum).
    void Unite(const ExpansionEstimate& other);
    static Range* Find(std::vector<Range>& list, const SymScalar& generator);
    static std::function<bool(const Range&)> SameGenerator(const SymScalar& generator);
    double BoxSize() const;
    // The monomials of the generators with a total degree in the range;
    // infinite while an exponent may be negative.
    double DegreeRangeSize() const;

    double products = 0;
    // Generators beyond a handful make the box larger than the product count in
    // practice; the box is then given up.
    bool boxKnown = true;
    std::vector<Range> ranges;
    // The lowest and highest total degree of the terms.
    int64_t lowestDegree = 0;
    int64_t highestDegree = 0;
};
