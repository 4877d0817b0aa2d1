#pragma once

#include "algebra/base/SmallObjectPool.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/nodes/RValue.h"
#include "algebra/numbers/ZRReal.h"

#include <cstdint>
#include <string>

class OrderedSymScalarList;
class SymExpression;
class SymScalarList;
class SymScalarComparison;
class SymScalarFunctional;
class ZRName;

// The value type of the algebra engine: a counted handle on one shared
// expression node together with the numeric value kept beside it.
//
// Arithmetic builds new nodes and computes the numeric value at the same time,
// so that drawing uses the number while results keep the exact expression.
// Building applies only the exact 0 and 1 short-cuts; expansion, substitution
// and simplification are explicit operations. The value is not kept in step
// with the node automatically: it is set when a scalar is built, by the value
// operations and when it is read from a blob.
class SymScalar : public SymExpressionObject
{
public:
    // The heap copies that lists of operands hold live in the pool.
    QUORRIN_SMALL_OBJECT_ALLOCATION

    // Construction, assignment, destruction.
    // The integer 0.
    SymScalar();
    // The integer n.
    SymScalar(int n);
    // A floating-point constant.
    explicit SymScalar(const ZRReal& value);
    // A double would otherwise silently become an integer node.
    SymScalar(double) = delete;
    // Shares the node and evaluates it once (RValue::Evaluate); a null node
    // makes a scalar without a node and value finite 0.
    explicit SymScalar(RValue* node);
    // Shares the (non-null) node and keeps the given value without evaluating.
    SymScalar(RValue* node, const ZRReal& value);
    // A fresh variable named by the text (a text base[sub] gives a subscripted
    // name) with the given value.
    SymScalar(const std::wstring& name, const ZRReal& value);
    SymScalar(const ZRName& name, const ZRReal& value);
    // Handles are copied, moved and dropped everywhere in the engine: these
    // are inline, so that each costs the count of the node and no call.
    SymScalar(const SymScalar& other) : SymExpressionObject(other), node(other.node), value(other.value)
    {
        RValue::Retain(node);
    }
    SymScalar(SymScalar&& other) noexcept : SymExpressionObject(other), node(other.node), value(other.value)
    {
        other.node = nullptr;
    }
    // When both hold the same node only the value is copied. The other handle
    // may live inside the node released here, so its value is taken first.
    SymScalar& operator=(const SymScalar& other)
    {
        const ZRReal newValue = other.value;
        SetNode(other.node);
        value = newValue;
        return *this;
    }
    SymScalar& operator=(SymScalar&& other) noexcept
    {
        if (this == &other)
            return *this;
        RValue* newNode = other.node;
        const ZRReal newValue = other.value;
        other.node = nullptr;
        RValue::Release(node);
        node = newNode;
        value = newValue;
        return *this;
    }
    ~SymScalar() override { RValue::Release(node); }

    // The constant pi.
    static SymScalar Pi();

    // Access.
    RValue* Node() const { return node; }
    const ZRReal& Value() const { return value; }

    // Value operations.
    // Sets the value and stores it in the node (a variable keeps it).
    void SetValue(const ZRReal& newValue);
    // Sets the value; a fixed variable keeps its stored value.
    void SetValueIfFree(const ZRReal& newValue);
    // Sets the value only.
    void SetCachedValue(const ZRReal& newValue) { value = newValue; }
    // The value of the expression with the variable at x. Only node cached
    // values and stamps change; a non-variable argument answers finite 0.
    ZRReal EvaluateAt(const SymScalar& variable, const ZRReal& x) const;
    // The value with variables[i] at values[i] for i below count.
    ZRReal EvaluateAtValues(const SymScalar* variables, const ZRReal* values, int count) const;
    // Stores the range of a variable; other nodes are left alone.
    void SetVariableRange(const ZRReal& low, const ZRReal& high);
    // |value| < 1e-8.
    bool IsNumericallyZero() const;
    bool operator>(const SymScalar& other) const;
    // The value's text when the expression is constant, else empty text.
    std::wstring ValueText(int digits) const;

    // Arithmetic in place.
    SymScalar& operator+=(const SymScalar& other);
    SymScalar& operator-=(const SymScalar& other);
    SymScalar& operator*=(const SymScalar& other);
    SymScalar operator-() const;
    // 1 / this.
    SymScalar Reciprocal() const;

    // Predicates and forwarders to the node.
    bool IsZero() const;
    bool IsOne() const;
    bool IsEvenRoot() const;
    void BindZero();
    void Unbind();
    // The cancellation check point, then the node's operands to the walker.
    void VisitChildren(SymScalarFunctional& walker);
    int CompareWith(const SymScalar& other, const SymScalarComparison& comparison) const;
    // The node as numerator over denominator (itself over 1 when no fraction).
    void SplitFraction(SymScalar& numerator, SymScalar& denominator) const;
    // A square root (exponent ±1/2) of a base whose value is negative.
    bool IsRootOfNegative() const;

    // Angle operations.
    // sin(u)/cos(u) as tan(u) and cos(u)/sin(u) as tan(pi/2 - u), a factor
    // -1 of the numerator taken into the argument; anything else unchanged.
    SymScalar QuotientAsTangent() const;
    // Binds this angle variable to the multiple of pi/2 nearest its value,
    // the start of the constraint solver.
    void BindToNearestRightAngle();

    // Rewriting entry points.
    // A copy with the variable replaced, rebuilt only along the paths that
    // depend on it.
    SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement, int option) const;
    // Expands in place (on this scalar, which callers hand over as a private
    // copy) and answers the performed result. Throws AlgebraException when the
    // result has more than 20000 operands.
    SymScalar Expanded();
    // Replaces the node by its resolved form: every composite node new,
    // leaves shared. The value stays.
    void ResolveNode() override;
    // Replaces the node by a deep copy made through a blob: the new tree
    // shares no node with any other, while nodes shared within it stay
    // shared. The value stays.
    void Unshare();

    // Queries and rewrites that run a walker over the expression.
    // A sub-expression canonically equal to x; with recursive set, the
    // definitions of intermediate variables are searched too.
    bool Contains(const SymScalar& x, bool recursive) const;
    // The same along the polynomial skeleton only.
    bool PolynomialContains(const SymScalar& x) const;
    // A node of the type code.
    bool ContainsType(int32_t typeCode) const;
    bool PolynomialContainsType(int32_t typeCode) const;
    int NodeCount() const;
    int Complexity() const;
    // Wraps, in place, the parts of the polynomial skeleton that are not
    // polynomial in inert nodes of a new tag, and answers the tag.
    int32_t MakeInert();
    // Unwraps, in place, the inert nodes of the tag.
    void RemoveInert(int32_t tag);
    // Refreshes, in place, the value kept in every handle of the expression
    // from the leaves up, each intermediate variable's definition once.
    void Reevaluate() override;
    // Expands numerators and denominators in place and answers the
    // performed result.
    SymScalar ExpandedNumDen();
    // The variables of either kind, in canonical order, into the list.
    void CollectVariables(OrderedSymScalarList& variables) const override;
    // The same, leaving out the variable canonically equal to excluded.
    void CollectVariablesExcept(OrderedSymScalarList& variables, const SymScalar& excluded) const;
    // The plain variables, also those inside definitions, each node once;
    // with the option set the intermediate variables too.
    void CollectVariablesDeep(SymScalarList& variables, int option) const;
    // The atoms of the polynomial skeleton, and those of them containing x.
    void CollectPolynomialVariables(OrderedSymScalarList& atoms) const;
    void CollectPolynomialVariablesContaining(OrderedSymScalarList& atoms, const SymScalar& x) const;
    // The intermediate variables, definitions included, each once.
    void CollectIntermediateVariables(SymScalarList& variables) const;
    // Puts the instance, in place, wherever an equal variable stands; a
    // scalar equal to the variable becomes the instance.
    void UseVariableInstance(const SymScalar& instance);
    // Substitutes, in place, the intermediate variables whose definition
    // contains x, and answers the performed result.
    SymScalar SubstituteIVContaining(const SymScalar& x);
    // The performed expression with every intermediate variable's definition
    // carried out.
    SymScalar PerformedWithEvaluatedIVs() const;
    // A resolved copy brought to its normal form (RValue::Normalize), performed.
    SymScalar Normalized() const;
    // A copy with the trigonometric functions rewritten from degrees to
    // radians, or from radians to degrees, performed.
    SymScalar DegreeTrigsToRadianTrigs() const;
    SymScalar RadianTrigsToDegreeTrigs() const;

    // The expression-object interface.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    // The content text in a list element followed by an equation for each
    // intermediate variable (name, then definition); the text unchanged when
    // there is none.
    std::wstring PrintMathMLList(const std::wstring& content,
                                 const MathMLContentOptions& options) const override;
    // The layout with the options' degrees and show-definitions choices
    // applied: trigonometric functions first rewritten to degrees, and the
    // definitions shown below the expression.
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    // The expression's layout over the definitions of its intermediate
    // variables (a table of two rows), or the expression's alone without any.
    RefCountPtr BuildLayoutWithDefinitions(const LayoutOptions& options) const;
    int32_t TypeCode() const override;
    SymExpression PerformedExpression() const override;
    SymExpression SubstitutedExpression(const SymScalar& variable, const SymScalar& replacement,
                                        int option) const override;
    SymExpression NumericExpression() const override;
    SymScalar ToScalar() const override;
    std::wstring AsString(int digits) const override;
    // The plain text with the digits appended to the text: AsString's
    // text, without a text of its own.
    void AppendText(std::wstring& text, int digits) const;
    SymExpressionObject* Clone() const override;
    // Heap scalars holding RadianTrigsToDegreeTrigs and
    // DegreeTrigsToRadianTrigs of this one.
    SymExpressionObject* CloneRadianTrigsToDegreeTrigs() const override;
    SymExpressionObject* CloneDegreeTrigsToRadianTrigs() const override;
    // The cached value, then the node. A scalar always has a node: a blob
    // that gives none fails the reader.
    void ReadFrom(ZRReadFile& file) override;
    // The same where a missing node is part of the format (a free variable's
    // binding); the node may then be null.
    void ReadFromAllowingNull(ZRReadFile& file);
    void WriteTo(ZRWriteFile& file) override;
    void ZeroIndexes() override;
    // Texts for the outside algebra systems: the node printed directly, or,
    // when the expression holds intermediate variables, their definitions
    // followed by the expression, written by the system's code generator.
    std::wstring PrintMathematica() const override;
    std::wstring PrintMaple() const override;
    std::wstring PrintMuPAD() const override;
    std::wstring PrintDerive() const override;
    std::wstring PrintMaxima() const override;
    std::wstring PrintNSpire() const override;
    // Program code computing the scalar under the name, by the language's
    // code generator; the node's direct form while none is registered.
    std::wstring PrintC(const std::wstring& name) const override;
    std::wstring PrintJava(const std::wstring& name) const override;
    std::wstring PrintCpp(const std::wstring& name) const override;
    std::wstring PrintCSharp(const std::wstring& name) const override;
    // Dialect 1 is VBA, any other Visual Basic .NET.
    std::wstring PrintVB(const std::wstring& name, int dialect) const override;
    std::wstring PrintJavaScript(const std::wstring& name) const override;
    std::wstring PrintActionScript(const std::wstring& name) const override;

    // Expands, in place, every sine and cosine of a sum or of a small integer
    // multiple and answers the performed result.
    SymScalar TrigExpanded();
    // Rewrites, in place, the sines and cosines (circular and hyperbolic) of
    // arguments containing the angle through the tangent of its half, and
    // answers the performed result.
    SymScalar SpecificAngleTanHalfAngleSubstituted(const SymScalar& angle);
    // The expression inside a result with assumptions, its assumptions
    // inserted into the set; any other scalar is answered as it is.
    SymScalar StripAssumptions(OrderedSymScalarList& assumptions) const;
    // One stage of the staged simplifier on a copy, as a new heap scalar: the
    // full substitution strategy when the flag word's second byte is set,
    // else the partial one built from the limits. AlgebraException and
    // cancellation pass to the caller.
    SymExpressionObject* FullSubstituteAndSimplify(const SimplifyOptions& options) const override;
    // Polynomial operations. A missing common variable is a scalar on an
    // error node without a message (type code 45).
    // The first polynomial variable, in canonical order, of both.
    SymScalar FirstCommonPolynomialVariable(const SymScalar& other) const;
    // The common polynomial variable of smallest total degree in both, the
    // first in canonical order among equals.
    SymScalar BestCommonVariable(const SymScalar& other) const;
    // This divided by the divisor: a number divides directly, anything else
    // as polynomials in their best common variable. An exact quotient comes
    // back expanded, an inexact one as the division left it. Throws
    // AlgebraException past 20000 operands.
    SymScalar ExactQuotient(const SymScalar& divisor) const;
    // The greatest common divisor as polynomials in the best common
    // variable; 1 without a common variable or with an indeterminate number.
    SymScalar PolynomialGCD(const SymScalar& other) const;
    // Replaces this scalar, in place, by its primitive part in the variable
    // and answers the content.
    SymScalar ExtractContent(const SymScalar& variable);
    // The square-free factorisation of a sum in the variable: each factor
    // raised to its multiplicity. Anything but a sum comes back unchanged.
    SymScalar SquareFree(const SymScalar& variable) const;
    // The square-free factorisation of a sum in its last polynomial
    // variable, numerator and denominator apart unless singleFraction says
    // the sum is one fraction already; the content is factorised once more
    // unless contentDone.
    SymScalar SquareFreeFactored(bool singleFraction, bool contentDone) const;
    // A sum with its terms' common factor taken out in front: 2a + 2b as
    // 2(a + b); anything else unchanged.
    SymScalar FactorOutCommonFactor() const;

    // Calculus queries.
    // The derivative by the variable of the performed expression, its
    // intermediate variables' definitions carried out; built, not performed.
    SymScalar Derivative(const SymScalar& variable) const;
    // The same derivative; carriedOut tells whether it already is in
    // performed form (the polynomial kernel's result, canonical as it comes
    // and seen by no one else yet), so that performing it is left out.
    SymScalar Derivative(const SymScalar& variable, bool& carriedOut) const;
    // x is the only atom of the polynomial skeleton that contains x, and the
    // expression's degree in it is 1 (n for HasDegreeIn).
    bool IsLinearIn(const SymScalar& x) const;
    bool HasDegreeIn(const SymScalar& x, uint16_t n) const;

private:
    // Replaces the node, taking the new reference before releasing the old.
    void SetNode(RValue* newNode)
    {
        if (newNode == node)
            return;
        RValue::Retain(newNode);
        RValue::Release(node);
        node = newNode;
    }

    RValue* node;
    ZRReal value;
};

// Whether the handle's node is of the kind with this type code; a handle
// without a node is of none.
inline bool HasType(const SymScalar& scalar, int32_t typeCode)
{
    return scalar.Node() && HasType(*scalar.Node(), typeCode);
}

// Whether the handle holds a constant expression (no variable in it); a
// handle without a node holds none.
inline bool HoldsConstant(const SymScalar& scalar)
{
    return scalar.Node() && scalar.Node()->IsConstant();
}

// An extended real in a blob: its int32 kind, then its double.
void WriteZRReal(ZRWriteFile& file, const ZRReal& value);
ZRReal ReadZRReal(ZRReadFile& file);

// The integer 0: the default of operations that must yield a scalar.
SymScalar ReturnZeroScalar();

// Arithmetic that builds nodes; only exact 0 and 1 operands are short-cut.
SymScalar operator+(const SymScalar& a, const SymScalar& b);
SymScalar operator-(const SymScalar& a, const SymScalar& b);
SymScalar operator*(const SymScalar& a, const SymScalar& b);
SymScalar SymScalarDivide(const SymScalar& a, const SymScalar& b);
SymScalar pow(const SymScalar& base, const SymScalar& exponent);
SymScalar sqrt(const SymScalar& x);
SymScalar atan2(const SymScalar& y, const SymScalar& x);
SymScalar signum(const SymScalar& x);
SymScalar log(const SymScalar& x);
SymScalar exp(const SymScalar& x);
SymScalar sin(const SymScalar& x);
SymScalar cos(const SymScalar& x);
SymScalar tan(const SymScalar& x);
SymScalar acos(const SymScalar& x);
SymScalar asin(const SymScalar& x);
SymScalar atan(const SymScalar& x);
SymScalar asinh(const SymScalar& x);
SymScalar acosh(const SymScalar& x);
SymScalar atanh(const SymScalar& x);
SymScalar sinh(const SymScalar& x);
SymScalar cosh(const SymScalar& x);
SymScalar tanh(const SymScalar& x);
SymScalar fabs(const SymScalar& x);

// The greatest common divisor of two scalars (1 when either is 1).
SymScalar GCD(const SymScalar& a, const SymScalar& b);
