#pragma once

#include "algebra/base/EntityComparison.h"

class SymScalarComparison;

// A comparison of expression nodes used on list elements that are heap
// scalars: it compares the two scalars with SymScalar::CompareWith under the
// held comparison, which it does not own and which must outlive it.
class SymScalarAsEntityComparison : public EntityComparison
{
public:
    explicit SymScalarAsEntityComparison(const SymScalarComparison& comparison) : comparison(&comparison) {}

    int Compare(void* first, void* second) const override;

private:
    const SymScalarComparison* comparison;
};
