#pragma once

#include "algebra/nodes/FixedArityRValue.h"

// The elementary functions of one argument (logarithm, exponential, the
// trigonometric, hyperbolic and inverse functions, absolute value and sign),
// the two-argument arc tangent and the greatest common divisor. Each node
// evaluates its function on the operand's value with the extended-real
// functions, so that numeric faults give infinite or indeterminate values, and
// carries out the exact simplifications that turn sin(pi/6) into 1/2 or
// log(exp(x)) into x. Derivatives are built with the scalar operators and are
// not performed; a node free of the variable has the derivative 0.

// The base of the function classes: the content-MathML name is the plain name.
class ElementaryFunctionRValue : public UnaryRValue
{
public:
    // Combines the operand values alone.
    bool CombinesValuesOnly() const override { return true; }
    std::wstring MathMLName() const override;

protected:
    ElementaryFunctionRValue() = default;
    explicit ElementaryFunctionRValue(const SymScalar& operand);
};

// The base of the sine, cosine and tangent: the argument may be an angle in
// degrees, which evaluation turns into radians first. The mark is written
// with the node, so an angle in degrees stays one on a worker thread.
class TrigonometricRValue : public ElementaryFunctionRValue
{
public:
    bool InDegrees() const { return inDegrees; }

    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    // A function of an angle in degrees is differentiated in its radian form.
    SymScalar Differentiate(const SymScalar& variable) override;
    // A new node of the same function and unit.
    RValue* Rebuild(const SymScalar& operand) const final;
    // A new node of the same function over the operand in the given unit.
    virtual RValue* RebuildInUnit(const SymScalar& operand, bool degrees) const = 0;
    // The same function of pi·u/180 in radians; a radian node stays.
    SymScalar DegreeTrigToRadianTrig() override;
    // The same function of 180·u/pi in degrees; a degree node stays.
    SymScalar RadianTrigToDegreeTrig() override;

protected:
    TrigonometricRValue() = default;
    TrigonometricRValue(const SymScalar& operand, bool inDegrees);

    // The operand's value in radians.
    ZRReal Radians(const ZRReal& value) const;
    // The derivative of the function of u in radians, u' being given.
    virtual SymScalar RadianDerivative(const SymScalar& derivative) const = 0;
    // The exact value of the sine (sine set) or cosine at the operand.
    SymScalar ExactSineOrCosine(bool sine) const;

private:
    // sin(-u) = -sin(u), cos(-u) = cos(u); otherwise the function of u.
    SymScalar WithSignTakenOut(bool sine, const SymScalar& angle) const;

    bool inDegrees = false;
};

// The base of the inverse trigonometric and inverse hyperbolic functions,
// whose names in other syntaxes derive from the stem after "arc".
class InverseFunctionRValue : public ElementaryFunctionRValue
{
public:
    std::wstring MathematicaName() const override;
    std::wstring CName() const override;
    std::wstring JavaScriptName() const override;
    std::wstring MaximaName() const override;
    std::wstring TINspireName() const override;

protected:
    InverseFunctionRValue() = default;
    explicit InverseFunctionRValue(const SymScalar& operand);

private:
    // The plain name without "arc": "sin" for "arcsin".
    std::wstring Stem() const;
};

// The natural logarithm of its operand.
class LogRValue : public ElementaryFunctionRValue
{
public:
    LogRValue() = default;
    explicit LogRValue(const SymScalar& operand);

    SymScalar Differentiate(const SymScalar& variable) override;
    // log(1) = 0, log(exp(x)) = x.
    SymScalar PerformOwn() override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring MuPADName() const override;
    std::wstring DeriveName() const override;

private:
    [[no_unique_address]] KindCode<LogTypeCode> kindCode{this};
};

// The exponential of its operand.
class ExpRValue : public ElementaryFunctionRValue
{
public:
    ExpRValue() = default;
    explicit ExpRValue(const SymScalar& operand);

    SymScalar Differentiate(const SymScalar& variable) override;
    // exp(0) = 1, exp(log(x)) = x.
    SymScalar PerformOwn() override;
    int32_t Sign() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;

private:
    [[no_unique_address]] KindCode<ExpTypeCode> kindCode{this};
};

// The sine of its operand, an angle in radians or, when marked, in degrees.
class SinRValue : public TrigonometricRValue
{
public:
    SinRValue() = default;
    explicit SinRValue(const SymScalar& operand, bool inDegrees = false);

    // Exact values at rational multiples of pi, shifts by multiples of pi/2
    // and odd symmetry.
    SymScalar PerformOwn() override;
    // Not negative when the operand is an angle whose sine is known not to be.
    int32_t Sign() const override;
    RValue* RebuildInUnit(const SymScalar& operand, bool degrees) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;

protected:
    SymScalar RadianDerivative(const SymScalar& derivative) const override;

private:
    [[no_unique_address]] KindCode<SinTypeCode> kindCode{this};
};

// The cosine of its operand, an angle in radians or, when marked, in degrees.
class CosRValue : public TrigonometricRValue
{
public:
    CosRValue() = default;
    explicit CosRValue(const SymScalar& operand, bool inDegrees = false);

    // Exact values at rational multiples of pi, shifts by multiples of pi/2
    // and even symmetry.
    SymScalar PerformOwn() override;
    RValue* RebuildInUnit(const SymScalar& operand, bool degrees) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;

protected:
    SymScalar RadianDerivative(const SymScalar& derivative) const override;

private:
    [[no_unique_address]] KindCode<CosTypeCode> kindCode{this};
};

// The tangent of its operand, an angle in radians or, when marked, in degrees.
class TanRValue : public TrigonometricRValue
{
public:
    TanRValue() = default;
    explicit TanRValue(const SymScalar& operand, bool inDegrees = false);

    RValue* RebuildInUnit(const SymScalar& operand, bool degrees) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;

protected:
    SymScalar RadianDerivative(const SymScalar& derivative) const override;

private:
    [[no_unique_address]] KindCode<TanTypeCode> kindCode{this};
};

// The hyperbolic sine of its operand.
class SinhRValue : public ElementaryFunctionRValue
{
public:
    SinhRValue() = default;
    explicit SinhRValue(const SymScalar& operand);

    // (exp(u) - exp(-u)) / 2, performed: for languages without the function.
    SymScalar ExponentialForm() const;

    SymScalar Differentiate(const SymScalar& variable) override;
    // sinh(0) = 0, sinh(arcsinh(x)) = x, sinh(-x) = -sinh(x).
    SymScalar PerformOwn() override;
    int32_t Sign() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;

private:
    [[no_unique_address]] KindCode<SinhTypeCode> kindCode{this};
};

// The hyperbolic cosine of its operand.
class CoshRValue : public ElementaryFunctionRValue
{
public:
    CoshRValue() = default;
    explicit CoshRValue(const SymScalar& operand);

    // (exp(u) + exp(-u)) / 2, performed.
    SymScalar ExponentialForm() const;

    SymScalar Differentiate(const SymScalar& variable) override;
    // cosh(0) = 1, cosh(arccosh(x)) = x, cosh(-x) = cosh(x).
    SymScalar PerformOwn() override;
    int32_t Sign() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;

private:
    [[no_unique_address]] KindCode<CoshTypeCode> kindCode{this};
};

// The hyperbolic tangent of its operand.
class TanhRValue : public ElementaryFunctionRValue
{
public:
    TanhRValue() = default;
    explicit TanhRValue(const SymScalar& operand);

    // 2 / (1 + exp((-2)·u)) - 1, performed.
    SymScalar ExponentialForm() const;

    SymScalar Differentiate(const SymScalar& variable) override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;

private:
    [[no_unique_address]] KindCode<TanhTypeCode> kindCode{this};
};

// The arc sine of its operand.
class ASinRValue : public InverseFunctionRValue
{
public:
    ASinRValue() = default;
    explicit ASinRValue(const SymScalar& operand);

    // atan(u / sqrt(1 - u·u)), performed.
    SymScalar ArcTangentForm() const;

    SymScalar Differentiate(const SymScalar& variable) override;
    // Exact values at 0, ±1, ±1/2 and the tabulated roots; odd symmetry.
    SymScalar PerformOwn() override;
    // The angle the node yields, taken as degrees, in radians.
    SymScalar DegreeTrigToRadianTrig() override;
    SymScalar RadianTrigToDegreeTrig() override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;

private:
    [[no_unique_address]] KindCode<ASinTypeCode> kindCode{this};
};

// The arc cosine of its operand.
class ACosRValue : public InverseFunctionRValue
{
public:
    ACosRValue() = default;
    explicit ACosRValue(const SymScalar& operand);

    // atan((-u) / sqrt(1 - u·u)) + pi/2, performed.
    SymScalar ArcTangentForm() const;

    SymScalar Differentiate(const SymScalar& variable) override;
    // Exact values at 0, ±1, ±1/2 and the tabulated roots; acos(-u) = pi - acos(u).
    SymScalar PerformOwn() override;
    SymScalar DegreeTrigToRadianTrig() override;
    SymScalar RadianTrigToDegreeTrig() override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;

private:
    [[no_unique_address]] KindCode<ACosTypeCode> kindCode{this};
};

// The arc tangent of its operand.
class ATanRValue : public InverseFunctionRValue
{
public:
    ATanRValue() = default;
    explicit ATanRValue(const SymScalar& operand);

    SymScalar Differentiate(const SymScalar& variable) override;
    // Exact values at 0, 1, the infinities and the tabulated roots; odd
    // symmetry; an indeterminate operand stays indeterminate.
    SymScalar PerformOwn() override;
    SymScalar DegreeTrigToRadianTrig() override;
    SymScalar RadianTrigToDegreeTrig() override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring VisualBasicName(int dialect) const override;

private:
    [[no_unique_address]] KindCode<ATanTypeCode> kindCode{this};
};

// The inverse hyperbolic sine of its operand.
class ASinhRValue : public InverseFunctionRValue
{
public:
    ASinhRValue() = default;
    explicit ASinhRValue(const SymScalar& operand);

    // log(u + sqrt(1 + u·u)), performed.
    SymScalar LogarithmForm() const;

    SymScalar Differentiate(const SymScalar& variable) override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;

private:
    [[no_unique_address]] KindCode<ASinhTypeCode> kindCode{this};
};

// The inverse hyperbolic cosine of its operand.
class ACoshRValue : public InverseFunctionRValue
{
public:
    ACoshRValue() = default;
    explicit ACoshRValue(const SymScalar& operand);

    // log(u + sqrt(u·u - 1)), performed.
    SymScalar LogarithmForm() const;

    SymScalar Differentiate(const SymScalar& variable) override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;

private:
    [[no_unique_address]] KindCode<ACoshTypeCode> kindCode{this};
};

// The inverse hyperbolic tangent of its operand.
class ATanhRValue : public InverseFunctionRValue
{
public:
    ATanhRValue() = default;
    explicit ATanhRValue(const SymScalar& operand);

    // log(sqrt((1 + u) / (1 - u))), performed.
    SymScalar LogarithmForm() const;

    SymScalar Differentiate(const SymScalar& variable) override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;

private:
    [[no_unique_address]] KindCode<ATanhTypeCode> kindCode{this};
};

// The absolute value of its operand.
class FabsRValue : public ElementaryFunctionRValue
{
public:
    FabsRValue() = default;
    explicit FabsRValue(const SymScalar& operand);

    // The operand between vertical bars.
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    SymScalar Differentiate(const SymScalar& variable) override;
    // The operand, or its negation, when its sign is known.
    SymScalar PerformOwn() override;
    int32_t Sign() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring CSharpName() const override;
    std::wstring VisualBasicName(int dialect) const override;
    std::wstring CName() const override;

private:
    [[no_unique_address]] KindCode<FabsTypeCode> kindCode{this};
};

// The sign of its operand as a side: -1 below 0, else 1 (so 1 at 0).
class SignumRValue : public ElementaryFunctionRValue
{
public:
    SignumRValue() = default;
    explicit SignumRValue(const SymScalar& operand);

    // -1 below 0 (minus infinity included), else 1: zero and indeterminate
    // values count as not below 0.
    static ZRReal SignOf(const ZRReal& value);

    // 1 or -1 when the operand's sign is known (an exact 0 is not negative).
    SymScalar PerformOwn() override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
    std::wstring MathematicaName() const override;
    std::wstring MuPADName() const override;
    std::wstring DeriveName() const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;

private:
    [[no_unique_address]] KindCode<SignumTypeCode> kindCode{this};
};

// The angle of the point (x, y): operand 1 is y, operand 2 is x.
class ATan2RValue : public BinaryRValue
{
public:
    // Combines the operand values alone.
    bool CombinesValuesOnly() const override { return true; }
    ATan2RValue() = default;
    ATan2RValue(const SymScalar& y, const SymScalar& x);

    // The angle of (x, y) in (-pi, pi]; pi/2 at the origin, so that a zero
    // vector has a finite direction.
    static ZRReal Angle(const ZRReal& y, const ZRReal& x);

    // Content MathML: the two-argument arc tangent of y and x.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    // "arctan(y, x)", which the parser reads back as this two-argument
    // function; a quotient would come back as the one-argument arc tangent
    // and lose the quadrant.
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
    // (x·y' − y·x') / (y^2 + x^2).
    SymScalar Differentiate(const SymScalar& variable) override;
    // ±pi/2 on the y axis (pi/2 at the origin); otherwise the node.
    SymScalar PerformOwn() override;
    // The quadrant-corrected arc tangent of the quotient.
    SymScalar ExactForm() override;
    SymScalar DegreeTrigToRadianTrig() override;
    SymScalar RadianTrigToDegreeTrig() override;
    RValue* Rebuild(const SymScalar& y, const SymScalar& x) const override;
    ZRReal Combine(const ZRReal& y, const ZRReal& x) const override;

private:
    // Both operands floating-point numbers: their angle as a number.
    bool NumericAngle(SymScalar& angle) const;
    // Refreshes the values cached in the operand's handles; -1 when its value
    // is then below 0, else 1.
    static int RefreshedSign(SymScalar& operand);
    // The exact angle of a point on the y axis with y of the given sign.
    static SymScalar OnTheYAxis(int signOfY);
    [[no_unique_address]] KindCode<ATan2TypeCode> kindCode{this};
};

// The greatest common divisor of two expressions. It stands for the divisor
// of the two expanded operands: its value is that divisor's value, and
// carrying it out gives the divisor. The divisor is computed when the node is
// made, except for a node filled from a blob, which computes it on first use:
// reading computes nothing, so a blob from outside cannot make the reader
// spend the time that the divisor of large operands asks for.
class GCDRValue : public BinaryRValue
{
public:
    // Operands the integer 0, the divisor not yet computed: the node a blob
    // fills.
    GCDRValue();
    GCDRValue(const SymScalar& a, const SymScalar& b);

    ZRReal Evaluate() const override;
    void ReEvaluate(int32_t pass) override;
    ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value) override;
    void AppendText(std::wstring& text, int digits) const override;
    SymScalar PerformOwn() override;
    // Performs the operands and answers the divisor of them. The divisor
    // made with the node stands when performing left both operands as they
    // were and no variable is bound now or was while it was found: the same
    // divisor would be found again.
    bool PerformsAtOnce(SymScalar& performed) override;

    RValue* Rebuild(const SymScalar& a, const SymScalar& b) const override;
    // The divisor's value; the operands' values do not determine it.
    ZRReal Combine(const ZRReal& a, const ZRReal& b) const override;
    std::wstring OperatorName() const override;

private:
    // The greatest common divisor of the expanded copies.
    static SymScalar DivisorOf(SymScalar a, SymScalar b);
    // The divisor, computed first when it is pending.
    const SymScalar& Divisor() const;

    mutable SymScalar divisor;
    mutable bool divisorPending = true;
    // No operand held a bound variable when the divisor was found.
    mutable bool divisorFreeOfBindings = false;
    [[no_unique_address]] KindCode<GCDTypeCode> kindCode{this};
};
