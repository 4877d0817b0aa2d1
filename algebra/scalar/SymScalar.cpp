#include "algebra/scalar/SymScalar.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/base/ZRFile.h"
#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/names/ZRName.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/poly/PolynomialKernel.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/PrintLimit.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/AlgebraicRewritingFunctionals.h"
#include "algebra/simplify/BookkeepingFunctionals.h"
#include "algebra/simplify/IntermediateVariableFunctionals.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "algebra/simplify/SearchFunctionals.h"
#include "algebra/simplify/SimplificationStrategies.h"
#include "algebra/simplify/SimplifyOptions.h"

namespace
{
// A handle on a node just built from the operands, with the value computed
// from theirs: the node is not evaluated.
template <typename Node, typename... Operands>
SymScalar Built(const ZRReal& value, const Operands&... operands)
{
    return SymScalar(new Node(operands...), value);
}

// A tree higher than the engine works on: the operations below answer an
// error at once instead of running out of stack on the way down.
bool IsTooHigh(const SymScalar& x)
{
    return x.Node() && x.Node()->IsTooHigh();
}
} // namespace

// Construction, assignment, destruction.

SymScalar::SymScalar() : SymScalar(0) {}

SymScalar::SymScalar(int n) : node(new RVInteger(n)), value(n)
{
    RValue::Retain(node);
}

SymScalar::SymScalar(const ZRReal& value) : node(new RVReal(value)), value(value)
{
    RValue::Retain(node);
}

SymScalar::SymScalar(RValue* node) : node(node), value(node ? node->Evaluate() : ZRReal())
{
    RValue::Retain(node);
}

SymScalar::SymScalar(RValue* node, const ZRReal& value) : node(node), value(value)
{
    RValue::Retain(node);
}

SymScalar::SymScalar(const std::wstring& name, const ZRReal& value) : SymScalar(ZRName::FromText(name), value)
{
}

SymScalar::SymScalar(const ZRName& name, const ZRReal& value)
    : node(new RVVariable(name, value)), value(value)
{
    RValue::Retain(node);
}

SymScalar SymScalar::Pi()
{
    return SymScalar(new RVPi());
}

SymScalar ReturnZeroScalar()
{
    return SymScalar(0);
}

// Value operations.

void SymScalar::SetValue(const ZRReal& newValue)
{
    value = newValue;
    node->SetNumericValue(newValue);
}

void SymScalar::SetValueIfFree(const ZRReal& newValue)
{
    value = newValue;
    node->SetNumericValueIfFree(newValue);
}

ZRReal SymScalar::EvaluateAt(const SymScalar& variable, const ZRReal& x) const
{
    if (variable.node->TypeCode() != VariableTypeCode)
        return ZRReal();
    if (IsTooHigh(*this))
        return ZRReal(ZRReal::Indeterminate);
    const int32_t pass = RValue::StartEvaluationPass();
    auto& variableNode = static_cast<RVVariable&>(*variable.node);
    variableNode.SetCachedValue(x);
    variableNode.SetEvaluationStamp(pass);
    // Re-evaluating the variable must keep x rather than reload its stored
    // value; afterwards the variable is left as the caller had it.
    const bool reloads = variableNode.ReloadsValue();
    variableNode.SetReloadValue(false);
    node->BringUpToDate(pass);
    variableNode.SetReloadValue(reloads);
    return node->CachedValue();
}

ZRReal SymScalar::EvaluateAtValues(const SymScalar* variables, const ZRReal* values, int count) const
{
    if (IsTooHigh(*this))
        return ZRReal(ZRReal::Indeterminate);
    const int32_t pass = RValue::StartEvaluationPass();
    for (int index = 0; index < count; ++index)
    {
        variables[index].node->SetCachedValue(values[index]);
        variables[index].node->SetEvaluationStamp(pass);
    }
    node->BringUpToDate(pass);
    return node->CachedValue();
}

void SymScalar::SetVariableRange(const ZRReal& low, const ZRReal& high)
{
    if (node->TypeCode() == VariableTypeCode)
        static_cast<RVVariable&>(*node).SetRange(low, high);
}

bool SymScalar::IsNumericallyZero() const
{
    return fabs(value) < ZRReal(1e-8);
}

bool SymScalar::operator>(const SymScalar& other) const
{
    return value > other.value;
}

std::wstring SymScalar::ValueText(int digits) const
{
    return node->IsConstant() ? node->Evaluate().AsString(digits) : std::wstring();
}

// Arithmetic.

namespace
{
// Building splices the operands of a nested sum into a sum (and of a nested
// product into a product); a large sum or product combined with itself over
// and over would so copy its list each time, doubling it. Past the operand
// limit the two operands stay nested and shared instead.
bool FlattensWithinTheLimit(const SymScalar& a, const SymScalar& b, int32_t typeCode)
{
    const auto count = [typeCode](const SymScalar& x)
    { return HasType(x, typeCode) ? int64_t(x.Node()->OperandCount()) : int64_t(1); };
    return count(a) + count(b) <= AlgebraException::MaximumOperandCount;
}
} // namespace

SymScalar operator+(const SymScalar& a, const SymScalar& b)
{
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    auto* sum = new SumRValue(a, b);
    SymScalar result(sum);
    result.SetValue(a.Value() + b.Value());
    if (FlattensWithinTheLimit(a, b, SumTypeCode))
        sum->Flatten();
    return result;
}

SymScalar operator-(const SymScalar& a, const SymScalar& b)
{
    if (a.IsZero())
        return -b;
    if (b.IsZero())
        return a;
    return Built<SumRValue>(a.Value() - b.Value(), a, -b);
}

SymScalar operator*(const SymScalar& a, const SymScalar& b)
{
    if (a.IsZero() || b.IsZero())
        return SymScalar(0);
    if (a.IsOne())
        return b;
    if (b.IsOne())
        return a;
    auto* product = new ProductRValue(a, b);
    SymScalar result(product);
    result.SetValue(a.Value() * b.Value());
    if (FlattensWithinTheLimit(a, b, ProductTypeCode))
        product->Flatten();
    return result;
}

SymScalar SymScalarDivide(const SymScalar& a, const SymScalar& b)
{
    if (b.IsOne())
        return a;
    return Built<ProductRValue>(a.Value() * b.Value().Reciprocal(), a, pow(b, SymScalar(-1)));
}

SymScalar SymScalar::Reciprocal() const
{
    return SymScalarDivide(SymScalar(1), *this);
}

SymScalar SymScalar::operator-() const
{
    SymScalar result = node->Negate();
    result.SetValue(value.Negated());
    return result;
}

SymScalar& SymScalar::operator+=(const SymScalar& other)
{
    return *this = *this + other;
}

SymScalar& SymScalar::operator-=(const SymScalar& other)
{
    return *this = *this - other;
}

SymScalar& SymScalar::operator*=(const SymScalar& other)
{
    return *this = *this * other;
}

SymScalar pow(const SymScalar& base, const SymScalar& exponent)
{
    if (exponent.IsZero())
        return SymScalar(1);
    if (exponent.IsOne())
        return base;
    return Built<PowerRValue>(pow(base.Value(), exponent.Value()), base, exponent);
}

SymScalar sqrt(const SymScalar& x)
{
    const SymScalar half(new RVRational(1, 2), ZRReal(0.5));
    return Built<PowerRValue>(sqrt(x.Value()), x, half);
}

SymScalar atan2(const SymScalar& y, const SymScalar& x)
{
    return Built<ATan2RValue>(ATan2RValue::Angle(y.Value(), x.Value()), y, x);
}

SymScalar signum(const SymScalar& x)
{
    return Built<SignumRValue>(SignumRValue::SignOf(x.Value()), x);
}

SymScalar log(const SymScalar& x)
{
    return Built<LogRValue>(log(x.Value()), x);
}

SymScalar exp(const SymScalar& x)
{
    return Built<ExpRValue>(exp(x.Value()), x);
}

SymScalar sin(const SymScalar& x)
{
    return Built<SinRValue>(sin(x.Value()), x);
}

SymScalar cos(const SymScalar& x)
{
    return Built<CosRValue>(cos(x.Value()), x);
}

SymScalar tan(const SymScalar& x)
{
    return Built<TanRValue>(tan(x.Value()), x);
}

SymScalar acos(const SymScalar& x)
{
    return Built<ACosRValue>(acos(x.Value()), x);
}

SymScalar asin(const SymScalar& x)
{
    return Built<ASinRValue>(asin(x.Value()), x);
}

SymScalar atan(const SymScalar& x)
{
    return Built<ATanRValue>(atan(x.Value()), x);
}

SymScalar asinh(const SymScalar& x)
{
    return Built<ASinhRValue>(asinh(x.Value()), x);
}

SymScalar acosh(const SymScalar& x)
{
    return Built<ACoshRValue>(acosh(x.Value()), x);
}

SymScalar atanh(const SymScalar& x)
{
    return Built<ATanhRValue>(atanh(x.Value()), x);
}

SymScalar sinh(const SymScalar& x)
{
    return Built<SinhRValue>(sinh(x.Value()), x);
}

SymScalar cosh(const SymScalar& x)
{
    return Built<CoshRValue>(cosh(x.Value()), x);
}

SymScalar tanh(const SymScalar& x)
{
    return Built<TanhRValue>(tanh(x.Value()), x);
}

SymScalar fabs(const SymScalar& x)
{
    return Built<FabsRValue>(fabs(x.Value()), x);
}

SymScalar GCD(const SymScalar& a, const SymScalar& b)
{
    if (a.IsOne() || b.IsOne())
        return SymScalar(1);
    SymScalar x = a;
    SymScalar y = b;
    x.ResolveNode();
    y.ResolveNode();
    SymScalar common(0);
    // Of two polynomial sums only the common factor is wanted, not the
    // quotients that cancelling also makes.
    auto* sum = HasType(x, SumTypeCode) ? static_cast<SumRValue*>(x.Node()) : nullptr;
    if (sum && sum->SharesPolynomialVariable(y))
        common = sum->PolynomialCommonFactor(y);
    else
        x.Node()->CancelCommonFactor(y, common, 1);
    return common.Node()->Perform();
}

// Predicates and forwarders.

bool SymScalar::IsZero() const
{
    return node->IsZero();
}

bool SymScalar::IsOne() const
{
    return node->IsOne();
}

bool SymScalar::IsEvenRoot() const
{
    return node->IsEvenRoot();
}

void SymScalar::BindZero()
{
    node->BindZero();
}

void SymScalar::Unbind()
{
    node->UnbindAgain();
}

void SymScalar::VisitChildren(SymScalarFunctional& walker)
{
    AlgebraCancel::CheckCancel();
    node->VisitChildren(walker);
}

int SymScalar::CompareWith(const SymScalar& other, const SymScalarComparison& comparison) const
{
    return node->CompareVia(*other.node, comparison);
}

void SymScalar::SplitFraction(SymScalar& numerator, SymScalar& denominator) const
{
    node->SplitFraction(numerator, denominator, 1);
}

bool SymScalar::IsRootOfNegative() const
{
    if (node->TypeCode() != PowerTypeCode)
        return false;
    const SymScalar exponent = node->Operand2();
    if (!exponent.node->IsOneHalf() && !exponent.node->IsMinusOneHalf())
        return false;
    return node->Operand1().Value() < ZRReal(0);
}

// Rewriting entry points.

SymScalar SymScalar::Substitute(const SymScalar& variable, const SymScalar& replacement, int option) const
{
    if (IsTooHigh(*this))
        return RValue::HeightLimitError();
    SymScalar copy = *this;
    const SymScalar variableCopy = variable;
    ClearDependenciesAndCorrespondinIVFunctional clear;
    clear.Walk(copy);
    copy.node->ComputeDependence(variableCopy);
    return copy.node->Substitute(variableCopy, replacement, option);
}

SymScalar SymScalar::Expanded()
{
    if (IsTooHigh(*this))
        return *this = RValue::HeightLimitError();
    ExpandFunctional expand;
    expand.Walk(*this);
    AlgebraException::CheckOperandCount(node->OperandCount());
    return node->Perform();
}

void SymScalar::ResolveNode()
{
    if (node)
        SetNode(node->Resolve());
}

void SymScalar::Unshare()
{
    if (!node)
        return;
    SymExpression original(*this);
    SymExpression copy;
    copy.ReadBlob(original.WriteBlob());
    const auto* read = static_cast<const SymScalar*>(copy.Object());
    if (read && read->node)
        SetNode(read->node);
}

// Queries and rewrites that run a walker.

bool SymScalar::Contains(const SymScalar& x, bool recursive) const
{
    SymScalar copy = *this;
    if (recursive)
    {
        RecursiveContainsFunctional search(x);
        search.Walk(copy);
        return search.Found();
    }
    ContainsFunctional search(x);
    search.Walk(copy);
    return search.Found();
}

bool SymScalar::PolynomialContains(const SymScalar& x) const
{
    SymScalar copy = *this;
    PolyContainsFunctional search(x);
    search.Walk(copy);
    return search.Found();
}

bool SymScalar::ContainsType(int32_t typeCode) const
{
    SymScalar copy = *this;
    ContainsTypeFunctional search(typeCode);
    search.Walk(copy);
    return search.Found();
}

bool SymScalar::PolynomialContainsType(int32_t typeCode) const
{
    SymScalar copy = *this;
    PolyContainsTypeFunctional search(typeCode);
    search.Walk(copy);
    return search.Found();
}

int SymScalar::NodeCount() const
{
    SymScalar copy = *this;
    NodeCountFunctional counter;
    counter.Walk(copy);
    return counter.Count();
}

int SymScalar::Complexity() const
{
    SymScalar copy = *this;
    ComputeComplexityFunctional counter;
    counter.Walk(copy);
    return counter.Count();
}

int32_t SymScalar::MakeInert()
{
    const int32_t tag = InertRValue::NewTag();
    MakeInertFunctional wrap(tag);
    wrap.Walk(*this);
    return tag;
}

void SymScalar::RemoveInert(int32_t tag)
{
    RemoveInertFunctional unwrap(tag);
    unwrap.Walk(*this);
}

void SymScalar::Reevaluate()
{
    if (IsTooHigh(*this))
        return;
    ZRRealReevaluateFunctional refresh;
    refresh.Walk(*this);
}

SymScalar SymScalar::ExpandedNumDen()
{
    if (IsTooHigh(*this))
        return *this = RValue::HeightLimitError();
    ExpandNumDenFunctional expand;
    expand.Walk(*this);
    return node->Perform();
}

void SymScalar::CollectVariables(OrderedSymScalarList& variables) const
{
    SymScalar copy = *this;
    VarListFunctional collect(variables);
    collect.Walk(copy);
}

void SymScalar::CollectVariablesExcept(OrderedSymScalarList& variables, const SymScalar& excluded) const
{
    SymScalar copy = *this;
    VarListExceptFunctional collect(variables, excluded);
    collect.Walk(copy);
}

void SymScalar::CollectVariablesDeep(SymScalarList& variables, int option) const
{
    SymScalar copy = *this;
    DeepVarListFunctional collect(variables, option);
    collect.Walk(copy);
}

void SymScalar::CollectPolynomialVariables(OrderedSymScalarList& atoms) const
{
    SymScalar copy = *this;
    PolyVarListFunctional collect(atoms);
    collect.Walk(copy);
}

void SymScalar::CollectPolynomialVariablesContaining(OrderedSymScalarList& atoms, const SymScalar& x) const
{
    SymScalar copy = *this;
    PolyVarListContainingFunctional collect(atoms, x);
    collect.Walk(copy);
}

bool SymScalar::IsLinearIn(const SymScalar& x) const
{
    return HasDegreeIn(x, 1);
}

bool SymScalar::HasDegreeIn(const SymScalar& x, uint16_t n) const
{
    OrderedSymScalarSet atoms;
    CollectPolynomialVariablesContaining(atoms, x);
    return atoms.Count() == 1 && atoms.FirstScalar()->CompareWith(x, CanonicalComparison()) == 0 &&
           node->Degree(x) == n;
}

void SymScalar::CollectIntermediateVariables(SymScalarList& variables) const
{
    SymScalar copy = *this;
    IntermediateVarListNoDupsFunctional collect(variables);
    collect.Walk(copy);
}

void SymScalar::UseVariableInstance(const SymScalar& instance)
{
    if (CanonicalComparison().Compare(*node, *instance.node) == 0)
    {
        *this = instance;
        return;
    }
    UseVariableInstanceFunctional share(instance);
    share.Walk(*this);
}

SymScalar SymScalar::SubstituteIVContaining(const SymScalar& x)
{
    SubstituteIVContainingFunctional substitute(x);
    substitute.Walk(*this);
    return node->Perform();
}

SymScalar SymScalar::PerformedWithEvaluatedIVs() const
{
    SymScalar performed = node->Perform();
    EvaluateIVFunctional evaluate;
    evaluate.Walk(performed);
    return performed;
}

SymScalar SymScalar::Normalized() const
{
    SymScalar copy = *this;
    copy.ResolveNode();
    return copy.node->Normalize().node->Perform();
}

SymScalar SymScalar::DegreeTrigsToRadianTrigs() const
{
    SymScalar copy = *this;
    copy.ResolveNode();
    DegreeTrigsToRadianTrigsFunctional rewrite;
    rewrite.Walk(copy);
    return copy.node->Perform();
}

SymScalar SymScalar::RadianTrigsToDegreeTrigs() const
{
    SymScalar copy = *this;
    copy.ResolveNode();
    RadianTrigsToDegreeTrigsFunctional rewrite;
    rewrite.Walk(copy);
    return copy.node->Perform();
}

// The expression-object interface.

std::wstring SymScalar::PrintMathMLContent(const MathMLContentOptions& options) const
{
    const PrintScope scope;
    if (IsTooHigh(*this) || scope.Refuses(*this))
        return RValue::HeightLimitError().node->PrintMathMLContent(options);
    return node->PrintMathMLContent(options);
}

int32_t SymScalar::TypeCode() const
{
    return ScalarExpressionKind;
}

SymExpression SymScalar::PerformedExpression() const
{
    return SymExpression(node->Perform());
}

SymExpression SymScalar::SubstitutedExpression(const SymScalar& variable, const SymScalar& replacement,
                                               int option) const
{
    const SymScalar substituted = node->Substitute(variable, replacement, option);
    return SymExpression(substituted.node->Perform());
}

SymExpression SymScalar::NumericExpression() const
{
    return SymExpression(SymScalar(node->Evaluate()));
}

SymScalar SymScalar::ToScalar() const
{
    return *this;
}

std::wstring SymScalar::AsString(int digits) const
{
    std::wstring text;
    AppendText(text, digits);
    return text;
}

void SymScalar::AppendText(std::wstring& text, int digits) const
{
    const PrintScope scope;
    if (IsTooHigh(*this) || scope.Refuses(*this))
        RValue::HeightLimitError().node->AppendText(text, digits);
    else
        node->AppendText(text, digits);
}

SymExpressionObject* SymScalar::Clone() const
{
    return new SymScalar(*this);
}

SymExpressionObject* SymScalar::CloneRadianTrigsToDegreeTrigs() const
{
    return new SymScalar(RadianTrigsToDegreeTrigs());
}

SymExpressionObject* SymScalar::CloneDegreeTrigsToRadianTrigs() const
{
    return new SymScalar(DegreeTrigsToRadianTrigs());
}

void SymScalar::ReadFrom(ZRReadFile& file)
{
    ReadFromAllowingNull(file);
    if (!node)
        file.Fail();
}

void SymScalar::ReadFromAllowingNull(ZRReadFile& file)
{
    value = ReadZRReal(file);
    SetNode(static_cast<RValue*>(file.ReadObject()));
}

void SymScalar::WriteTo(ZRWriteFile& file)
{
    WriteZRReal(file, value);
    file.WriteObject(node);
}

void SymScalar::ZeroIndexes()
{
    ZeroIndexesFunctional zero;
    zero.Walk(*this);
}

SymScalar SymScalar::TrigExpanded()
{
    TrigExpandFunctional expand;
    expand.Walk(*this);
    return node->Perform();
}

SymScalar SymScalar::SpecificAngleTanHalfAngleSubstituted(const SymScalar& angle)
{
    SpecificAngleTanHalfAngleSubstitutionFunctional substitute(angle);
    substitute.Walk(*this);
    return node->Perform();
}

SymScalar SymScalar::StripAssumptions(OrderedSymScalarList& assumptions) const
{
    if (node->TypeCode() != ExpressionWithAssumptionsTypeCode)
        return *this;
    const auto& carrier = static_cast<const RVExpressionWithAssumptions&>(*node);
    assumptions.InsertAll(carrier.Assumptions());
    return carrier.Operand1();
}

SymExpressionObject* SymScalar::FullSubstituteAndSimplify(const SimplifyOptions& options) const
{
    if (IsTooHigh(*this))
        return new SymScalar(RValue::HeightLimitError());
    if (SubstitutesAll(options.flags))
        return new SymScalar(
            FullSubstituteAndSimplifyMorpher().SimplifyAtLevel(*this, options.flags, options.level));
    const PartialSubstituteAndSimplifyMorpher partial(options.sizeLimit, options.weightedLimit,
                                                      options.flags);
    return new SymScalar(partial.SimplifyAtLevel(*this, options.level));
}

// Calculus queries.

SymScalar SymScalar::Derivative(const SymScalar& variable) const
{
    bool carriedOut = false;
    return Derivative(variable, carriedOut);
}

SymScalar SymScalar::Derivative(const SymScalar& variable, bool& carriedOut) const
{
    carriedOut = false;
    if (IsTooHigh(*this))
        return RValue::HeightLimitError();
    // A polynomial sum is differentiated in the polynomial kernel, which
    // reads it as performing would leave it and gives the carried-out
    // derivative at once.
    SymScalar kernelDerivative;
    carriedOut = PolynomialKernel::Derivative(*this, variable, kernelDerivative);
    if (carriedOut)
        return kernelDerivative;
    SymScalar x = PerformedWithEvaluatedIVs();
    const SymScalar variableCopy = variable;
    ClearDependenciesFunctional clear;
    clear.Walk(x);
    x.node->ComputeDependence(variableCopy);
    return x.node->Differentiate(variableCopy);
}

void WriteZRReal(ZRWriteFile& file, const ZRReal& value)
{
    file.WriteInt(value.GetKind());
    file.WriteDouble(value.Value());
}

ZRReal ReadZRReal(ZRReadFile& file)
{
    const int32_t kind = file.ReadInt();
    const double number = file.ReadDouble();
    // A non-finite value keeps only its kind; its double is a placeholder.
    if (kind >= ZRReal::PlusInfinity && kind <= ZRReal::Indeterminate)
        return ZRReal(static_cast<ZRReal::Kind>(kind));
    return ZRReal(number);
}
