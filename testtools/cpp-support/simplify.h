#pragma once

// The simplifier of generated test programs.

#include "OrbrelEngine.h"

namespace quorrin_test_support
{
class FullSubstituteAndSimplifyMorpher
{
public:
    SymScalar Apply(const SymScalar& value) const;
};
} // namespace quorrin_test_support
