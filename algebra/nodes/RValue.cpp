#include "algebra/nodes/RValue.h"

#include "algebra/base/ZRFile.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/poly/TrigExpander.h"
#include "algebra/print/FormulaLayoutFactory.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <vector>

namespace
{
bool IsProductOrPower(int32_t typeCode)
{
    return typeCode == ProductTypeCode || typeCode == PowerTypeCode;
}

// Sums, products and powers of polynomial form cancel common factors factor by
// factor themselves.
bool SplitsForCancelling(const RValue& node)
{
    const int32_t type = node.TypeCode();
    return type == SumTypeCode || type == ProductTypeCode ||
           (type == PowerTypeCode && node.IsPolynomialForm());
}

// The text an algebra system uses for the value when it is infinite, empty
// text otherwise.
std::wstring InfinityWord(const ZRReal& value, const wchar_t* word)
{
    if (value.GetKind() == ZRReal::PlusInfinity)
        return word;
    if (value.GetKind() == ZRReal::MinusInfinity)
        return std::wstring(L"-") + word;
    return std::wstring();
}

// While a node is being deleted, the nodes whose last holder goes with it
// wait in the stack of the outermost release, which deletes them one after
// another, the last one first: no deletion runs inside the deletion of its
// parent, so a tree of any height is freed without running out of stack.
// The stack keeps its first entries in place, since most releases free a
// few nodes and each would otherwise allocate (and free) a vector's memory.
class PendingDeletions
{
public:
    void Push(RValue* node)
    {
        if (nearCount < NearSize)
            near[nearCount++] = node;
        else
            far.push_back(node);
    }

    // The node pushed last, null when none waits.
    RValue* Pop()
    {
        if (!far.empty())
        {
            RValue* node = far.back();
            far.pop_back();
            return node;
        }
        return nearCount > 0 ? near[--nearCount] : nullptr;
    }

private:
    static constexpr int NearSize = 64;
    RValue* near[NearSize];
    int nearCount = 0;
    std::vector<RValue*> far;
};

thread_local PendingDeletions* pendingDeletions = nullptr;
} // namespace

std::atomic<int32_t> RValue::EvaluationCounter{0};

RValue::RValue() : evaluationStamp(EvaluationCounter.load() - 1) {}

RValue::~RValue() = default;

int32_t RValue::StartEvaluationPass()
{
    return ++EvaluationCounter;
}

void RValue::ReleaseLast(RValue* node)
{
    if (pendingDeletions)
    {
        pendingDeletions->Push(node);
        return;
    }
    PendingDeletions pending;
    pendingDeletions = &pending;
    delete node;
    while (RValue* next = pending.Pop())
        delete next;
    pendingDeletions = nullptr;
}

SymScalar RValue::HeightLimitError()
{
    return SymScalar(new RVError(LimitParseError));
}

void RValue::RaiseHeightAbove(const SymScalar& operand)
{
    const RValue* node = operand.Node();
    if (node && node->height >= height)
        height = node->height + 1;
}

SymScalar RValue::Self() const
{
    return SymScalar(const_cast<RValue*>(this));
}

bool RValue::IsCanonicallyEqual(const RValue& other) const
{
    return CanonicalComparison().Compare(*this, other) == 0;
}

// Lifetime, serialisation and numeric value.

void RValue::Write(ZRWriteFile& file)
{
    file.WriteInt(TypeCode());
    file.WriteInt(signCode);
}

void RValue::Read(ZRReadFile& file)
{
    signCode = file.ReadInt();
    valueHeld = false;
    combineRemembered = false;
}

ZRReal RValue::Evaluate() const
{
    return ZRReal();
}

void RValue::ReEvaluate(int32_t)
{
    cachedValue = Evaluate();
    combineRemembered = false;
}

void RValue::SetNumericValue(const ZRReal&) {}

void RValue::SetNumericValueIfFree(const ZRReal&) {}

// Printing.

std::wstring RValue::PrintText(int digits) const
{
    std::wstring text;
    AppendText(text, digits);
    return text;
}

void RValue::AppendText(std::wstring&, int) const {}

std::wstring RValue::PrintMathematica(int) const
{
    return PrintText(15);
}

std::wstring RValue::PrintJavaScript(int) const
{
    return PrintText(18);
}

std::wstring RValue::PrintC() const
{
    return PrintText(15);
}

std::wstring RValue::PrintCGenerated(CodeGenerator&) const
{
    return PrintC();
}

std::wstring RValue::PrintCSharp() const
{
    return PrintC();
}

std::wstring RValue::PrintVisualBasic(int) const
{
    return PrintC();
}

std::wstring RValue::PrintMaple(int) const
{
    return PrintText(15);
}

std::wstring RValue::PrintMuPAD(int) const
{
    const std::wstring infinity = InfinityWord(Evaluate(), L"infinity");
    return infinity.empty() ? PrintText(15) : infinity;
}

std::wstring RValue::PrintDerive(int) const
{
    const std::wstring infinity = InfinityWord(Evaluate(), L"inf");
    return infinity.empty() ? PrintText(15) : infinity;
}

std::wstring RValue::PrintMaxima(int indexForm) const
{
    return PrintDerive(indexForm);
}

std::wstring RValue::PrintTINspire(int) const
{
    return PrintText(15);
}

std::wstring RValue::PrintMathMLContent(const MathMLContentOptions&) const
{
    return std::wstring();
}

// Algebra and pending operations.

SymScalar RValue::Negate()
{
    return SymScalar(new ProductRValue(SymScalar(-1), Self()));
}

SymScalar RValue::Differentiate(const SymScalar&)
{
    return ReturnZeroScalar();
}

SymScalar RValue::PolynomialDerivative(const SymScalar& x)
{
    return SymScalar(IsCanonicallyEqual(*x.Node()) ? 1 : 0);
}

uint16_t RValue::Degree(const SymScalar& x)
{
    return IsCanonicallyEqual(*x.Node()) ? 1 : 0;
}

SymScalar RValue::Substitute(const SymScalar&, const SymScalar&, int)
{
    return Self();
}

ZRReal RValue::EvaluateSubstituted(const SymScalar&, const ZRReal&)
{
    return Evaluate();
}

SymScalar RValue::PerformOwn()
{
    return Self();
}

SymScalar RValue::Perform()
{
    if (IsTooHigh())
        return HeightLimitError();
    // Without a node until a node that performs at once fills it in: most
    // never do, and an integer 0 made for them would be thrown away.
    SymScalar atOnce(static_cast<RValue*>(nullptr));
    if (PerformsAtOnce(atOnce))
        return atOnce;
    SymScalar children = PerformChildren();
    return children.Node()->PerformOwn();
}

SymScalar RValue::PerformChildren()
{
    return Self();
}

bool RValue::PerformsAtOnce(SymScalar&)
{
    return false;
}

// Predicates on numbers and variable binding.

bool RValue::IsMinusOne() const
{
    return false;
}

bool RValue::IsOne() const
{
    return false;
}

bool RValue::IsZero() const
{
    return false;
}

bool RValue::IsOneHalf() const
{
    return false;
}

bool RValue::IsMinusOneHalf() const
{
    return false;
}

bool RValue::IsEvenRoot() const
{
    return false;
}

void RValue::Bind(const SymScalar&) {}

void RValue::Unbind() {}

void RValue::BindZero()
{
    Bind(SymScalar(0));
}

void RValue::UnbindAgain()
{
    Unbind();
}

// Structure predicates, walking and comparison.

bool RValue::IsSumOrProduct() const
{
    return false;
}

bool RValue::NeedsExpansion() const
{
    return false;
}

bool RValue::IsExpanded() const
{
    return true;
}

int RValue::TruthValue() const
{
    return 0;
}

bool RValue::IsBoolean() const
{
    return false;
}

void RValue::VisitChildren(SymScalarFunctional&) {}

int RValue::CompareCanonical(const RValue& other) const
{
    // Products and powers place themselves against other kinds, so the
    // answer is asked of them and turned round.
    const int32_t type = TypeCode();
    const int32_t otherType = other.TypeCode();
    if (!IsProductOrPower(type) && IsProductOrPower(otherType))
    {
        const int reversed = other.CompareCanonical(*this);
        return reversed == 0 ? 0 : 3 - reversed;
    }
    if (type < otherType)
        return 2;
    return type > otherType ? 1 : 0;
}

int RValue::CompareVia(const RValue& other, const SymScalarComparison& comparison) const
{
    return comparison.Compare(*this, other);
}

int RValue::CompareChildren(const RValue&, const SymScalarComparison&) const
{
    return 0;
}

bool RValue::IsNumber() const
{
    return false;
}

// Operand access.

SymScalar RValue::Operand1() const
{
    return Self();
}

SymScalar RValue::Operand2() const
{
    return Operand1();
}

SymScalar RValue::Operand3() const
{
    return Operand2();
}

SymScalar RValue::Operand4() const
{
    return Operand3();
}

SymScalar* RValue::FirstOperandRef()
{
    return nullptr;
}

SymScalar* RValue::SecondOperandRef()
{
    return FirstOperandRef();
}

SymScalar RValue::LastOperand() const
{
    return Operand2();
}

SymScalar* RValue::LastOperandRef()
{
    return SecondOperandRef();
}

SymScalar RValue::AllButLast() const
{
    return SymScalar(1);
}

SymScalar RValue::LastFactor() const
{
    return Self();
}

int32_t RValue::OperandCount() const
{
    return 1;
}

bool RValue::IsAnyVariable() const
{
    return false;
}

bool RValue::IsVariable() const
{
    return false;
}

// Factor splitting and rewriting.

SymScalar RValue::NumericCoefficient()
{
    return SymScalar(1);
}

SymScalar RValue::SplitCoefficient(SymScalar& rest)
{
    rest = Self();
    return SymScalar(1);
}

SymScalar RValue::SplitPower(SymScalar& base)
{
    base = Self();
    return SymScalar(1);
}

SymScalar RValue::NumericExponent()
{
    return SymScalar(1);
}

SymScalar RValue::CombineLike(bool& changed)
{
    changed = false;
    return Self();
}

SymScalar RValue::MultiplyAndExpand(const SymScalar& factor)
{
    if (factor.Node()->TypeCode() == SumTypeCode)
        return factor.Node()->MultiplyAndExpand(Self());
    SymScalar product(new ProductRValue(Self(), factor));
    SymScalar result = product.Node()->PerformOwn();
    return result.Node()->NeedsExpansion() ? result.Node()->ExpandOnce() : result;
}

SymScalar RValue::ExpandOnce()
{
    return Self();
}

SymScalar RValue::ExpandFull()
{
    return ExpandOnce();
}

SymScalar RValue::Collect(const SymScalar&)
{
    return Self();
}

void RValue::SortWith(const SymScalarComparison&) {}

SymScalar RValue::CancelCommonFactor(SymScalar& other, SymScalar& common, int flag)
{
    RValue* otherNode = other.Node();
    if (SplitsForCancelling(*otherNode) && !SplitsForCancelling(*this))
    {
        // The other side knows how to split itself: ask it with this node as
        // its other side, and take back what is left of this one. Only an
        // atom turns round, so two composite nodes never hand the question
        // back and forth.
        SymScalar self = Self();
        other = otherNode->CancelCommonFactor(self, common, flag);
        return self;
    }
    if (!IsCanonicallyEqual(*otherNode))
    {
        common = SymScalar(1);
        return Self();
    }
    common = Self();
    other = SymScalar(1);
    return SymScalar(1);
}

BigInteger RValue::CommonDenominator() const
{
    return BigInteger(1);
}

BigInteger RValue::IntegerContent() const
{
    return BigInteger(1);
}

void RValue::VisitIntegers(IntegerFunctor&) {}

bool RValue::IsPolynomialForm() const
{
    return false;
}

bool RValue::IsRationalForm() const
{
    return IsPolynomialForm();
}

bool RValue::IsPowerOf(const SymScalar&) const
{
    return false;
}

bool RValue::IsSorted() const
{
    return true;
}

void RValue::Sort() {}

SymScalar RValue::ExactForm()
{
    return Self();
}

bool RValue::PiMultiple(int16_t&, int16_t&) const
{
    return false;
}

RValue* RValue::Resolve()
{
    return this;
}

RValue* RValue::Copy()
{
    return this;
}

// Sign.

bool RValue::IsNonNegative() const
{
    const int32_t sign = Sign();
    return sign == SignNonNegative || sign == SignStronglyNonNegative;
}

bool RValue::IsNegative() const
{
    return Sign() == SignNegative;
}

bool RValue::HasSignCode3() const
{
    return Sign() == SignStronglyNonNegative;
}

int32_t RValue::Sign() const
{
    return signCode;
}

// Further rewriting and printing.

bool RValue::IsSmallInteger() const
{
    return false;
}

SymScalar RValue::CommonFactorForm()
{
    return Normalize();
}

void RValue::SplitFraction(SymScalar& numerator, SymScalar& denominator, int)
{
    numerator = Self();
    denominator = SymScalar(1);
}

int16_t RValue::SignFactor() const
{
    return 1;
}

SymScalar RValue::DegreeTrigToRadianTrig()
{
    return Self();
}

SymScalar RValue::RadianTrigToDegreeTrig()
{
    return Self();
}

SymScalar RValue::Normalize()
{
    return Self();
}

SymScalar RValue::ExtractFactor(int& code)
{
    code = 0;
    return Self();
}

SymScalar RValue::ApplySplit(const TrigExpander& expander)
{
    return expander.Plain(Self());
}

SymScalar RValue::TrigCombine()
{
    return Self();
}

SymScalar RValue::ExpCombine()
{
    return Self();
}

bool RValue::SplitNegative(SymScalar& negated)
{
    negated = Self();
    return false;
}

RefCountPtr RValue::BuildLayout(const LayoutOptions& options) const
{
    const FormulaLayoutFactory* factory = FormulaLayoutFactory::Installed();
    return factory ? factory->NewMUIString(PrintText(options.digits)) : RefCountPtr();
}

bool RValue::IsConstant() const
{
    return IsNumber();
}

bool RValue::IsInfinite() const
{
    return false;
}

void RValue::ComputeDependence(const SymScalar&)
{
    dependenceState = IndependentOfVariable;
}

std::wstring RValue::PrintComment() const
{
    return L"/*" + PrintText(15) + L"*/";
}

std::wstring RValue::PrintJavaStyle() const
{
    return PrintText(15);
}

std::wstring RValue::PrintCommentAlt() const
{
    return PrintComment();
}
