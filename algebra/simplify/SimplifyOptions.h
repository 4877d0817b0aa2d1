#pragma once

#include <cstdint>

// What the staged simplifier is asked to do (SymScalar::FullSubstituteAndSimplify):
// the size limits of intermediate-variable substitution, the flag word and the
// stage. In the flag word the low byte asks for the use of assumptions and a
// non-zero second byte for the substitution of every intermediate variable.
struct SimplifyOptions
{
    int32_t sizeLimit = 0;
    int32_t weightedLimit = 0;
    int32_t flags = 0;
    int32_t level = 0;
};
