#pragma once

#include "algebra/scalar/SymScalar.h"

#include <vector>

// A small table of special arguments of an inverse function and their exact
// values, matched by exact symbolic comparison: an argument matches an entry
// when it and the stored negated argument cancel to the integer 0 in a sum.
// Arguments written differently, though equal in value, do not match.
class SymScalarLookup
{
public:
    // n entries, each argument and value the integer 0.
    explicit SymScalarLookup(int n);
    virtual ~SymScalarLookup();

    // Stores the argument, negated and expanded, and its exact value.
    void SetEntry(int i, const SymScalar& argument, const SymScalar& value);

    // The value of the first entry whose argument x is; on a miss false, and
    // value is left as it was.
    bool Find(const SymScalar& x, SymScalar& value) const;

private:
    std::vector<SymScalar> keys;
    std::vector<SymScalar> values;
};

// The arc cosine at 1/sqrt(2) and sqrt(3)/2.
class ACosSymScalarLookup : public SymScalarLookup
{
public:
    ACosSymScalarLookup();
};

// The arc sine at 1/sqrt(2) and sqrt(3)/2.
class ASinSymScalarLookup : public SymScalarLookup
{
public:
    ASinSymScalarLookup();
};

// The arc tangent at 1/sqrt(3), sqrt(3), 2 - sqrt(3) and 2 + sqrt(3).
class ATanSymScalarLookup : public SymScalarLookup
{
public:
    ATanSymScalarLookup();
};
