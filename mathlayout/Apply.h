#pragma once

#include "algebra/expr/SymExpression.h"
#include "algebra/scalar/SymScalar.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The components of a value: the scalar itself, or the two coordinates of a
// vector or point; none for any other value.
std::vector<SymScalar> Components(const SymExpression& value);

// The value of the same kind rebuilt from changed components.
SymExpression Rebuilt(const SymExpression& value, const std::vector<SymScalar>& components);

// The handlers of the content-MathML reader (SymScalarVisitor), one class per
// content element: a handler collects the values of the element's children
// in document order and builds the element's value when it ends. Nodes are
// built as read, with no simplification.
//
// The base is also the handler of the root and of every element without one
// of its own: its value is its first argument.
class Apply
{
public:
    virtual ~Apply() = default;

    // The element's value; may be empty.
    virtual SymExpression Evaluate() const;

    // Appends a value that is not empty.
    void AddArgument(const SymExpression& value);

    size_t ArgumentCount() const { return arguments.size(); }
    // A copy of argument i; empty out of range.
    SymExpression Argument(size_t i) const;
    // Argument i when it holds a scalar; the integer 0 otherwise (missing,
    // empty, a vector or a point).
    SymScalar ScalarArgument(size_t i) const;
    // The plain text of argument i (15 significant digits); empty out of range.
    std::wstring ArgumentText(size_t i) const;
    // ScalarArgument of each argument from the first given on.
    std::vector<SymScalar> ScalarArguments(size_t from = 0) const;

protected:
    std::vector<SymExpression> arguments;
};

// The value of a symbolic function of the first argument.
template <SymScalar (*Function)(const SymScalar&)> class ApplyFunctionOfOne : public Apply
{
public:
    SymExpression Evaluate() const override { return SymExpression(Function(ScalarArgument(0))); }
};

using ApplyAbs = ApplyFunctionOfOne<&fabs>;
using ApplyArcCos = ApplyFunctionOfOne<&acos>;
using ApplyArcSin = ApplyFunctionOfOne<&asin>;
using ApplyArcTan = ApplyFunctionOfOne<&atan>;
using ApplyArcCosh = ApplyFunctionOfOne<&acosh>;
using ApplyArcSinh = ApplyFunctionOfOne<&asinh>;
using ApplyArcTanh = ApplyFunctionOfOne<&atanh>;
using ApplyCos = ApplyFunctionOfOne<&cos>;
using ApplyCosh = ApplyFunctionOfOne<&cosh>;
using ApplyExp = ApplyFunctionOfOne<&exp>;
using ApplyLn = ApplyFunctionOfOne<&log>;
using ApplySignum = ApplyFunctionOfOne<&signum>;
using ApplySin = ApplyFunctionOfOne<&sin>;
using ApplySinh = ApplyFunctionOfOne<&sinh>;
using ApplyTan = ApplyFunctionOfOne<&tan>;
using ApplyTanh = ApplyFunctionOfOne<&tanh>;

// A bound variable or a limit: the first argument as a scalar.
class ApplyScalar : public Apply
{
public:
    SymExpression Evaluate() const override;
};

using ApplyBvar = ApplyScalar;
using ApplyLowLimit = ApplyScalar;
using ApplyUpLimit = ApplyScalar;

// A matrix: its first row.
using ApplyMatrix = Apply;

// A sum of all arguments as one node, even of one operand.
class ApplyPlus : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// A product of all arguments as one node.
class ApplyTimes : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// The negation of one argument, else the difference of the first two.
class ApplyMinus : public Apply
{
public:
    SymExpression Evaluate() const override;
};

class ApplyDivide : public Apply
{
public:
    SymExpression Evaluate() const override;
};

class ApplyPower : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// The square root of one argument, else the second argument to the power of
// one over the first (the degree).
class ApplyRoot : public Apply
{
public:
    SymExpression Evaluate() const override;
};

class ApplyAnd : public Apply
{
public:
    SymExpression Evaluate() const override;
};

class ApplyOr : public Apply
{
public:
    SymExpression Evaluate() const override;
};

class ApplyNot : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// An inequality of the first two arguments: kind 0 "<", 1 "<=", 2 ">=", 3 ">".
template <int32_t Kind> class ApplyInequality : public Apply
{
public:
    SymExpression Evaluate() const override;
};

using ApplyLt = ApplyInequality<0>;
using ApplyLe = ApplyInequality<1>;
using ApplyGe = ApplyInequality<2>;
using ApplyGt = ApplyInequality<3>;

// An equation; inside a list, a subscripted variable equal to a value defines
// that intermediate variable; an applied named function equal to a value
// defines the function.
class ApplyEq : public Apply
{
public:
    explicit ApplyEq(bool inList) : inList(inList) {}
    SymExpression Evaluate() const override;

private:
    bool inList;
};

class ApplyPiece : public Apply
{
public:
    SymExpression Evaluate() const override;
};

class ApplyOtherwise : public Apply
{
public:
    SymExpression Evaluate() const override;
};

class ApplyPiecewise : public Apply
{
public:
    SymExpression Evaluate() const override;
};

class ApplyImplicitize : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// The definite integral of four arguments (variable, lower, upper,
// integrand), the indefinite one of two (variable, integrand); else empty.
class ApplyInt : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// The pending sum of the index, the limits and the term.
class ApplySum : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// The derivative of the named function of the first argument.
class ApplyDiff : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// The n-th derivative of a function at a variable: (variable, [order,]
// function).
class ApplyPartialDiff : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// The function of an application (the first argument) applied to the second.
class ApplyApply : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// A name: a variable, a subscripted variable ("subscript", base, index) or a
// named function applied to the second argument.
class ApplyCi : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// A named function applied to the second argument.
class ApplyFn : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// The variable with the subscripted name of the first two texts.
class ApplyMsub : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// The Cartesian vector of two arguments, else the first argument.
class ApplyVector : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// The point of two arguments, else the first argument.
class ApplyMatrixRow : public Apply
{
public:
    SymExpression Evaluate() const override;
};

// A list: an expression with its assumptions, an expression with the
// definitions of its intermediate variables, or a list node.
class ApplyList : public Apply
{
public:
    SymExpression Evaluate() const override;

private:
    SymExpression WithAssumptions() const;
    SymExpression WithDefinitions() const;
};
