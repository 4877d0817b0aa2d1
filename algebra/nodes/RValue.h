#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/base/SmallObjectPool.h"
#include "algebra/base/ZRFile.h"
#include "algebra/base/ZRSequenceableObject.h"
#include "algebra/numbers/BigInteger.h"
#include "algebra/numbers/ZRReal.h"

#include <atomic>
#include <cstdint>
#include <string>

class CodeGenerator;
class IntegerFunctor;
class SymScalar;
class SymScalarComparison;
class SymScalarFunctional;
class TrigExpander;
struct LayoutOptions;
struct MathMLContentOptions;

// The type code of every concrete node class: written into the blob, used by
// RValueFactory to make an empty node, and the first key of the canonical
// order. The abstract bases answer 0; codes 9, 11 and 51 belong to no class.
enum RValueTypeCode : int32_t
{
    NoTypeCode = 0,
    IntegerTypeCode = 1,
    RationalTypeCode = 2,
    RealTypeCode = 3,
    PiTypeCode = 4,
    InfinityTypeCode = 5,
    MinusInfinityTypeCode = 6,
    IndeterminateTypeCode = 7,
    VariableTypeCode = 8,
    IntermediateVariableTypeCode = 10,
    SumTypeCode = 12,
    ProductTypeCode = 13,
    ListTypeCode = 14,
    DifferenceTypeCode = 15,
    PowerTypeCode = 16,
    DivideTypeCode = 17,
    BinarySumTypeCode = 18,
    BinaryProductTypeCode = 19,
    EqualTypeCode = 20,
    InequalityTypeCode = 21,
    EvaluateAtTypeCode = 22,
    DerivativeTypeCode = 23,
    DelayedEvaluationDerivativeTypeCode = 24,
    UMinusTypeCode = 25,
    LogTypeCode = 26,
    ExpTypeCode = 27,
    SinTypeCode = 28,
    CosTypeCode = 29,
    TanTypeCode = 30,
    SinhTypeCode = 31,
    CoshTypeCode = 32,
    TanhTypeCode = 33,
    ASinTypeCode = 34,
    ACosTypeCode = 35,
    ATanTypeCode = 36,
    ASinhTypeCode = 37,
    ACoshTypeCode = 38,
    ATanhTypeCode = 39,
    FabsTypeCode = 40,
    SignumTypeCode = 41,
    SqrtTypeCode = 42,
    ATan2TypeCode = 43,
    InertTypeCode = 44,
    ErrorTypeCode = 45,
    AssumptionTypeCode = 46,
    ExpressionWithAssumptionsTypeCode = 47,
    ExpandTypeCode = 48,
    SimplifyTypeCode = 49,
    GCDTypeCode = 50,
    ScalarPlusCountTypeCode = 52,
    EitherOrTypeCode = 53,
    ImplicitizeTypeCode = 54,
    IfZeroTypeCode = 55,
    FunctionApplicationTypeCode = 56,
    FunctionDefinitionTypeCode = 57,
    SolveTypeCode = 58,
    UnevaluatedSumTypeCode = 59,
    IntegralTypeCode = 60,
    IndefiniteIntegralTypeCode = 61,
    LogicalAndTypeCode = 62,
    LogicalOrTypeCode = 63,
    LogicalNotTypeCode = 64,
    OtherwiseTypeCode = 65,
    PiecewiseTypeCode = 66,
    PieceTypeCode = 67
};

// Stored sign knowledge of a node (RValue::Sign).
enum SignCode : int32_t
{
    SignUnknown = 0,
    SignNonNegative = 1,
    SignNegative = 2,
    // Not negative, and a sine of the node is not negative either.
    SignStronglyNonNegative = 3
};

// What is known of a condition (RValue::TruthValue): relations, connectives
// and piecewise expressions share these answers.
enum TruthCode : int32_t
{
    TruthUnknown = 0,
    TruthFalse = 1,
    TruthTrue = 2
};

// The dependence of a node on the variable of the current substitution or
// derivative (RValue::ComputeDependence).
enum DependenceState : int32_t
{
    DependenceNotComputed = 0,
    DependsOnVariable = 1,
    IndependentOfVariable = 2
};

// The abstract node of the engine's shared expression graph.
//
// Nodes are counted (a plain 32-bit count: a graph belongs to one thread at a
// time) and immutable once other holders can see them: operations build new
// nodes and share unchanged subtrees. What changes over a node's life is
// bookkeeping: its count, its cached numeric value with the evaluation stamp
// that says how fresh it is, its dependence state and its sequence number.
//
// The virtual operations below are the node's operation table, grouped by
// concern. Every operation has a base behaviour that the node kinds without a
// form of their own inherit; results that are expressions are new SymScalar
// handles ("the node itself" means a new handle on this node), except Resolve
// and Copy, which answer node pointers.
class RValue : public ZRSequenceableObject
{
public:
    ~RValue() override;
    RValue(const RValue&) = delete;
    RValue& operator=(const RValue&) = delete;

    // Nodes are made and freed by the million: they live in the pool.
    QUORRIN_SMALL_OBJECT_ALLOCATION

    // The engine-wide evaluation counter. A caller that changes variable
    // values starts a new pass by incrementing it; every node is recomputed
    // at most once per pass. Worker threads share it, hence the atomic.
    static std::atomic<int32_t> EvaluationCounter;

    // Increments the counter and answers the new value: the caller's pass.
    static int32_t StartEvaluationPass();

    // Reference counting, done by the handles. Retain adds a holder; Release
    // deletes a node whose count is 1 or less and otherwise drops the count.
    // A null node is ignored by both.
    // Both are inline: every handle's copy and end passes here.
    static void Retain(RValue* node)
    {
        if (node)
            ++node->referenceCount;
    }
    static void Release(RValue* node)
    {
        if (!node)
            return;
        if (node->referenceCount > 1)
            --node->referenceCount;
        else
            ReleaseLast(node);
    }
    int32_t ReferenceCount() const { return referenceCount; }

    // The most nodes on a path from this node down to a leaf, fixed when the
    // node gets its operands. Every operation that walks a tree recursively
    // answers an error for a tree higher than MaxHeight instead of running
    // out of stack: the height a blob may hold, the parser's height with a
    // margin for names and functions.
    static constexpr int32_t MaxHeight = ZRReadFile::MaxNestingDepth;
    int32_t Height() const { return height; }
    bool IsTooHigh() const { return height > MaxHeight; }
    // What an operation answers for a tree higher than MaxHeight: an error
    // node, which prints as empty text.
    static SymScalar HeightLimitError();

    // Bookkeeping fields.
    const ZRReal& CachedValue() const { return cachedValue; }
    // A value set from outside is no held value: the next pass recomputes it.
    void SetCachedValue(const ZRReal& value)
    {
        cachedValue = value;
        valueHeld = false;
        combineRemembered = false;
    }
    int32_t EvaluationStamp() const { return evaluationStamp; }
    void SetEvaluationStamp(int32_t stamp) { evaluationStamp = stamp; }
    int32_t GetDependenceState() const { return dependenceState; }
    void SetDependenceState(int32_t state) { dependenceState = state; }
    int32_t StoredSignCode() const { return signCode; }
    void SetSignCode(int32_t code) { signCode = code; }

    // Re-evaluates the node for the pass unless it is already stamped with
    // it, and stamps it: within one pass a shared node is computed once. A
    // node that holds its value is only stamped: no virtual call.
    void BringUpToDate(int32_t pass)
    {
        if (evaluationStamp == pass)
            return;
        if (!valueHeld)
            ReEvaluate(pass);
        evaluationStamp = pass;
    }

    // Lifetime, serialisation and numeric value.
    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    // The code of the node's kind, which blobs write before its payload and
    // the type tests read: NoTypeCode for a kind without a code of its own.
    // Each kind stores its code in the node as it is made (KindCode), so the
    // engine's many tests of a node's kind read a field, not a virtual call.
    int32_t TypeCode() const { return typeCode; }
    virtual ZRReal Evaluate() const;
    virtual void ReEvaluate(int32_t pass);
    virtual void SetNumericValue(const ZRReal& value);
    virtual void SetNumericValueIfFree(const ZRReal& value);

    // Printing, one operation per syntax; each builds a new text.
    // The plain text is the one printed most, so it is written in one pass
    // into one buffer: PrintText starts the buffer and each node kind appends
    // its own part and its operands' with AppendText, instead of joining
    // texts its operands built.
    std::wstring PrintText(int digits) const;
    virtual void AppendText(std::wstring& text, int digits) const;
    virtual std::wstring PrintMathematica(int indexForm) const;
    virtual std::wstring PrintJavaScript(int appletMode) const;
    virtual std::wstring PrintC() const;
    virtual std::wstring PrintCGenerated(CodeGenerator& generator) const;
    virtual std::wstring PrintCSharp() const;
    virtual std::wstring PrintVisualBasic(int dialect) const;
    virtual std::wstring PrintMaple(int indexForm) const;
    virtual std::wstring PrintMuPAD(int indexForm) const;
    virtual std::wstring PrintDerive(int indexForm) const;
    virtual std::wstring PrintMaxima(int indexForm) const;
    virtual std::wstring PrintTINspire(int indexForm) const;
    virtual std::wstring PrintMathMLContent(const MathMLContentOptions& options) const;

    // Algebra and pending operations.
    virtual SymScalar Negate();
    virtual SymScalar Differentiate(const SymScalar& variable);
    virtual SymScalar PolynomialDerivative(const SymScalar& x);
    virtual uint16_t Degree(const SymScalar& x);
    virtual SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement, int option);
    virtual ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value);
    virtual SymScalar PerformOwn();
    // Carries out every pending operation bottom-up: PerformChildren, then
    // PerformOwn of the node that came back, unless PerformsAtOnce answers
    // the result. Never changes the caller's nodes.
    SymScalar Perform();
    virtual SymScalar PerformChildren();
    // True with the carried-out node when it comes without performing the
    // operands first, as it does when they are read as performing would
    // leave them; performing them again would give the same result slower.
    virtual bool PerformsAtOnce(SymScalar& performed);

    // Predicates on numbers and variable binding.
    virtual bool IsMinusOne() const;
    virtual bool IsOne() const;
    virtual bool IsZero() const;
    virtual bool IsOneHalf() const;
    virtual bool IsMinusOneHalf() const;
    virtual bool IsEvenRoot() const;
    virtual void Bind(const SymScalar& expression);
    virtual void Unbind();
    virtual void BindZero();
    virtual void UnbindAgain();

    // Structure predicates, walking and comparison. Comparisons answer 0 for
    // the same place, 1 when this node comes after the other, 2 before.
    virtual bool IsSumOrProduct() const;
    virtual bool NeedsExpansion() const;
    virtual bool IsExpanded() const;
    virtual int TruthValue() const;
    virtual bool IsBoolean() const;
    virtual void VisitChildren(SymScalarFunctional& walker);
    virtual int CompareCanonical(const RValue& other) const;
    int CompareVia(const RValue& other, const SymScalarComparison& comparison) const;
    virtual int CompareChildren(const RValue& other, const SymScalarComparison& comparison) const;
    virtual bool IsNumber() const;

    // Operand access; a leaf is its own only operand.
    virtual SymScalar Operand1() const;
    virtual SymScalar Operand2() const;
    virtual SymScalar Operand3() const;
    virtual SymScalar Operand4() const;
    virtual SymScalar* FirstOperandRef();
    virtual SymScalar* SecondOperandRef();
    virtual SymScalar LastOperand() const;
    virtual SymScalar* LastOperandRef();
    virtual SymScalar AllButLast() const;
    virtual SymScalar LastFactor() const;
    virtual int32_t OperandCount() const;
    virtual bool IsAnyVariable() const;
    virtual bool IsVariable() const;

    // Factor splitting and rewriting.
    virtual SymScalar NumericCoefficient();
    virtual SymScalar SplitCoefficient(SymScalar& rest);
    virtual SymScalar SplitPower(SymScalar& base);
    virtual SymScalar NumericExponent();
    virtual SymScalar CombineLike(bool& changed);
    virtual SymScalar MultiplyAndExpand(const SymScalar& factor);
    virtual SymScalar ExpandOnce();
    virtual SymScalar ExpandFull();
    virtual SymScalar Collect(const SymScalar& x);
    virtual void SortWith(const SymScalarComparison& comparison);
    virtual SymScalar CancelCommonFactor(SymScalar& other, SymScalar& common, int flag);
    virtual BigInteger CommonDenominator() const;
    virtual BigInteger IntegerContent() const;
    virtual void VisitIntegers(IntegerFunctor& functor);
    virtual bool IsPolynomialForm() const;
    virtual bool IsRationalForm() const;
    virtual bool IsPowerOf(const SymScalar& x) const;
    virtual bool IsSorted() const;
    virtual void Sort();
    virtual SymScalar ExactForm();
    virtual bool PiMultiple(int16_t& numerator, int16_t& denominator) const;
    virtual RValue* Resolve();
    virtual RValue* Copy();

    // Sign.
    virtual bool IsNonNegative() const;
    virtual bool IsNegative() const;
    virtual bool HasSignCode3() const;
    virtual int32_t Sign() const;

    // Further rewriting and printing.
    virtual bool IsSmallInteger() const;
    virtual SymScalar CommonFactorForm();
    virtual void SplitFraction(SymScalar& numerator, SymScalar& denominator, int flag);
    virtual int16_t SignFactor() const;
    virtual SymScalar DegreeTrigToRadianTrig();
    virtual SymScalar RadianTrigToDegreeTrig();
    virtual SymScalar Normalize();
    virtual SymScalar ExtractFactor(int& code);
    virtual SymScalar ApplySplit(const TrigExpander& expander);
    virtual SymScalar TrigCombine();
    virtual SymScalar ExpCombine();
    virtual bool SplitNegative(SymScalar& negated);
    virtual RefCountPtr BuildLayout(const LayoutOptions& options) const;
    virtual bool IsConstant() const;
    virtual bool IsInfinite() const;
    virtual void ComputeDependence(const SymScalar& variable);
    // The plain text with 15 digits as a comment of generated code, and the
    // plain text with 15 digits; no node kind has forms of its own.
    std::wstring PrintComment() const;
    std::wstring PrintJavaStyle() const;
    std::wstring PrintCommentAlt() const;

protected:
    // A new node: no holders, stale (stamped one pass back), dependence not
    // computed, sign unknown, cached value finite 0.
    RValue();

    // A new handle on this node. Holding a node changes only its count, which
    // is bookkeeping, so const nodes hand out handles too.
    SymScalar Self() const;

    // Both nodes are canonically equal (CanonicalComparison answers 0).
    bool IsCanonicallyEqual(const RValue& other) const;

    // Numbers hold the value of their first re-evaluation: no later pass can
    // change it, so passes only stamp them. A number whose value changes in
    // place lets go of it, and so do reading and SetCachedValue.
    void HoldValue(const ZRReal& value)
    {
        cachedValue = value;
        valueHeld = true;
    }
    void ReleaseHeldValue() { valueHeld = false; }

    // A value computed from operand values that the node remembers (see
    // FixedArityRValue::ReEvaluate): it stands as long as the same operand
    // values come back. Any other setting of the value forgets it.
    void SetCombinedValue(const ZRReal& value)
    {
        cachedValue = value;
        valueHeld = false;
        combineRemembered = true;
    }
    bool CombineRemembered() const { return combineRemembered; }

    // Makes the node at least one level higher than the operand (none for a
    // handle without a node).
    void RaiseHeightAbove(const SymScalar& operand);

    // The member of a node kind with a type code of its own, which stores the
    // code in the node while the node is made: declared in the kind's class,
    // it is set once the bases are built and before any of the kind's
    // constructors' bodies run, and a kind derived from it stores its own
    // code after it. So a node reports, from its construction on, the code of
    // the most derived kind that names one, as a virtual answer would. It
    // takes no room ([[no_unique_address]]).
    template <int32_t Code> class KindCode
    {
    public:
        static_assert(Code >= 0 && Code <= UINT8_MAX);
        explicit KindCode(RValue* node) { node->typeCode = static_cast<uint8_t>(Code); }
    };

private:
    // Deletes a node whose last holder lets go, and the nodes that only it
    // held, without recursion.
    static void ReleaseLast(RValue* node);
    int32_t referenceCount = 0;
    int32_t signCode = SignUnknown;
    ZRReal cachedValue;
    int32_t evaluationStamp;
    int32_t dependenceState = DependenceNotComputed;
    int32_t height = 1;
    bool valueHeld = false;
    bool combineRemembered = false;
    uint8_t typeCode = NoTypeCode;
};

// The type test of the nodes: whether the node is of the kind with this type
// code. SymScalar.h adds the same test on a handle.
inline bool HasType(const RValue& node, int32_t typeCode)
{
    return node.TypeCode() == typeCode;
}

// Receives the values of the integers of an expression (RValue::VisitIntegers)
// and may replace them in place.
class IntegerFunctor
{
public:
    virtual ~IntegerFunctor() = default;

    // Takes the value of the integer met.
    virtual void Visit(const BigInteger& value) = 0;

    // Whether the integer met is to be replaced.
    virtual bool Replaces() const = 0;

    // The value that replaces it.
    virtual BigInteger Replacement() const = 0;
};
