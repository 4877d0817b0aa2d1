#include "algebra/poly/SymScalarLookup.h"

namespace
{
SymScalar PiOver(int denominator)
{
    return SymScalarDivide(SymScalar::Pi(), SymScalar(denominator));
}

SymScalar OneOverRootOf(int n)
{
    return SymScalarDivide(SymScalar(1), sqrt(SymScalar(n)));
}
} // namespace

SymScalarLookup::SymScalarLookup(int n) : keys(static_cast<size_t>(n)), values(static_cast<size_t>(n)) {}

SymScalarLookup::~SymScalarLookup() = default;

void SymScalarLookup::SetEntry(int i, const SymScalar& argument, const SymScalar& value)
{
    // Expansion works in place: on a private copy.
    SymScalar negated = -argument;
    negated.ResolveNode();
    keys[static_cast<size_t>(i)] = negated.Expanded();
    values[static_cast<size_t>(i)] = value;
}

bool SymScalarLookup::Find(const SymScalar& x, SymScalar& value) const
{
    for (size_t i = 0; i < keys.size(); ++i)
    {
        // The sum's own carrying out collects like terms, so an argument
        // with the same canonical terms cancels to the integer 0.
        const SymScalar sum = x + keys[i];
        if (sum.Node()->PerformOwn().IsZero())
        {
            value = values[i];
            return true;
        }
    }
    return false;
}

ACosSymScalarLookup::ACosSymScalarLookup() : SymScalarLookup(2)
{
    SetEntry(0, OneOverRootOf(2), PiOver(4));
    SetEntry(1, SymScalarDivide(sqrt(SymScalar(3)), SymScalar(2)), PiOver(6));
}

ASinSymScalarLookup::ASinSymScalarLookup() : SymScalarLookup(2)
{
    SetEntry(0, OneOverRootOf(2), PiOver(4));
    SetEntry(1, SymScalarDivide(sqrt(SymScalar(3)), SymScalar(2)), PiOver(3));
}

ATanSymScalarLookup::ATanSymScalarLookup() : SymScalarLookup(4)
{
    const SymScalar rootThree = sqrt(SymScalar(3));
    SetEntry(0, OneOverRootOf(3), PiOver(6));
    SetEntry(1, rootThree, PiOver(3));
    SetEntry(2, SymScalar(2) - rootThree, PiOver(12));
    SetEntry(3, SymScalar(2) + rootThree, SymScalarDivide(SymScalar(5) * SymScalar::Pi(), SymScalar(12)));
}
