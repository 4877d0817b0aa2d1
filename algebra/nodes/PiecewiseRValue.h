#pragma once

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/nodes/SumRValue.h"

#include <functional>
#include <string>

// The values that depend on a condition: piecewise expressions (a list of
// pieces, each a value guarded by a condition, with an optional default), the
// zero test, and the either-or node holding two equivalent forms of a value.
// A condition's value counts as true when it is greater than 0; its exact
// truth is its TruthValue.

// One piece of a piecewise expression: operand 1 is the value, operand 2 the
// condition under which it applies. Its own value is the value's.
class PieceRValue : public BinaryRValue
{
public:
    PieceRValue() = default;
    PieceRValue(const SymScalar& value, const SymScalar& condition);

    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    // The derivative of the value under the same condition.
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& value, const SymScalar& condition) const override;
    ZRReal Combine(const ZRReal& value, const ZRReal& condition) const override;
    std::wstring OperatorName() const override;

private:
    [[no_unique_address]] KindCode<PieceTypeCode> kindCode{this};
};

// The default of a piecewise expression: the value that applies when no
// piece before it does.
class OtherwiseRValue : public UnaryRValue
{
public:
    OtherwiseRValue() = default;
    explicit OtherwiseRValue(const SymScalar& value);

    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& value) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring MathMLName() const override;

private:
    [[no_unique_address]] KindCode<OtherwiseTypeCode> kindCode{this};
};

// A value given piece by piece: a list of pieces in the order written,
// normally followed by at most one default. The first piece whose condition
// holds gives the value; a default, once reached, always applies. Elements
// of other kinds are passed over.
class PiecewiseRValue : public NaryRValue
{
public:
    PiecewiseRValue() = default;
    explicit PiecewiseRValue(const SymScalarList& pieces);

    // The element that the current numeric values select and the condition
    // under which it applies: a piece whose condition value is positive, with
    // that condition; or the default, under the negation of the disjunction
    // of the conditions passed over. False, leaving both handles alone, when
    // nothing is selected. An element of another kind ends the scan like a
    // default but leaves the value handle alone.
    bool SelectByValue(SymScalar& value, SymScalar& condition) const;

    // The value of the first element taken, from the values cached in the
    // elements' handles; indeterminate when none is taken.
    ZRReal Evaluate() const override;
    // The same with each condition looked at, and the value taken, brought
    // up to date for the pass.
    void ReEvaluate(int32_t pass) override;
    // The same with the variable at the value; finite 0 when none is taken.
    ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value) override;
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    // The piece chosen exactly, when the conditions decide it: the scan stops
    // at the first piece whose condition is true (its value) or not known to
    // be false (the node itself), or at the first default (its value), so the
    // exact choice never differs from the numeric one.
    SymScalar PerformOwn() override;
    // Each element differentiated, every condition kept; the integer 0 when
    // the node does not depend on the variable.
    SymScalar Differentiate(const SymScalar& variable) override;
    // The base's answers: the node is no sum of its pieces.
    SymScalar PolynomialDerivative(const SymScalar& x) override;
    SymScalar AllButLast() const override;

    // The family's operations answer as a list does.
    ZRReal CombineValues(const ZRReal& a, const ZRReal& b) const override;
    RValue* RebuildFromList(const SymScalarList& list) const override;
    SymScalar CombineNumbers(const SymScalar& a, const SymScalar& b) const override;
    SymScalar ApplyCoefficient(const SymScalar& coefficient, const SymScalar& common) const override;
    std::wstring OperatorName() const override;
    bool IsIdentityNumber(const SymScalar& number) const override;
    bool IsAbsorbingNumber(const SymScalar& number) const override;
    bool NumberGoesFirst() const override;
    SymScalar Identity() const override;

private:
    // The value (from valueOf) of the value operand of the first element
    // taken, where a piece is taken when valueOf its condition is positive;
    // `none` when nothing is taken.
    ZRReal TakenValue(const std::function<ZRReal(const SymScalar&)>& valueOf, const ZRReal& none) const;
    [[no_unique_address]] KindCode<PiecewiseTypeCode> kindCode{this};
};

// The zero test: operand 1 is tested; the node stands for operand 2 when it
// is zero and for operand 3 otherwise.
class IfZeroRValue : public TernaryRValue
{
public:
    IfZeroRValue() = default;
    IfZeroRValue(const SymScalar& tested, const SymScalar& whenZero, const SymScalar& otherwise);

    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    // The value otherwise alone: the printed result shows the generic case.
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    // The performed value when zero, when the tested expression is zero
    // exactly (a floating constant only when it is 0); otherwise the node
    // itself.
    SymScalar PerformOwn() override;
    // The same test over the derivatives of both values.
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& tested, const SymScalar& whenZero,
                    const SymScalar& otherwise) const override;
    // The value when zero when |tested| < 1e-8, else the value otherwise.
    ZRReal Combine(const ZRReal& tested, const ZRReal& whenZero, const ZRReal& otherwise) const override;
    std::wstring OperatorName() const override;

private:
    [[no_unique_address]] KindCode<IfZeroTypeCode> kindCode{this};
};

// Two equivalent forms of one value; it evaluates as the first and shows the
// simpler one.
class EitherOrRValue : public BinaryRValue
{
public:
    EitherOrRValue() = default;
    EitherOrRValue(const SymScalar& first, const SymScalar& second);

    // The first form when it has strictly fewer nodes, else the second.
    SymScalar SimplerAlternative() const;

    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& first, const SymScalar& second) const override;
    ZRReal Combine(const ZRReal& first, const ZRReal& second) const override;

private:
    [[no_unique_address]] KindCode<EitherOrTypeCode> kindCode{this};
};
