#pragma once

#include "document/validators/Validator.h"

// The checks of what kind of value was typed: a number, a pair or an
// equation.

// A vector or a point.
class IsVectorValidator : public Validator
{
public:
    bool Check(const SymExpression& typed) override;
    wxString GetMessage() const override;
};

// A coordinate pair: the vector test, told to the user in terms of
// coordinates.
class IsCoordinateValidator : public IsVectorValidator
{
public:
    wxString GetMessage() const override;
};

class IsScalarValidator : public Validator
{
public:
    bool Check(const SymExpression& typed) override;
    wxString GetMessage() const override;
};

// Anything but an equation lhs = rhs: values are plain expressions.
class IsNotEquality : public Validator
{
public:
    bool Check(const SymExpression& typed) override;
    wxString GetMessage() const override;
};
