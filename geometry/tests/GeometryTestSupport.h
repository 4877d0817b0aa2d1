#pragma once

#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <cmath>
#include <string>

// Builders and probes shared by the exact geometry tests.

inline SymScalar Variable(const wchar_t* name, double value)
{
    return SymScalar(name, ZRReal(value));
}

// The two expressions are the same tree (canonical comparison).
inline bool SameExpression(const SymScalar& a, const SymScalar& b)
{
    return a.CompareWith(b, CanonicalComparison()) == 0;
}

inline double ValueOf(const SymScalar& scalar)
{
    return scalar.Value().Value();
}

// The holder written into a blob and read back into a fresh graph.
inline SymExpression ThroughBlob(SymExpression written)
{
    SymExpression read;
    read.ReadBlob(written.WriteBlob());
    return read;
}
