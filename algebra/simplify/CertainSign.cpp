#include "algebra/simplify/CertainSign.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/SumRValue.h"

#include <cmath>
#include <limits>

namespace
{
constexpr double Epsilon = std::numeric_limits<double>::epsilon();
constexpr double Unbounded = std::numeric_limits<double>::infinity();
// Past this many nodes the estimate gives up: the rules that ask are about
// small constants, and a bound carried through thousands of operations says
// little.
constexpr int EstimateNodeLimit = 400;

// A value with a bound on its absolute error.
struct Estimate
{
    double value = 0;
    double error = Unbounded;

    bool Usable() const { return std::isfinite(value) && std::isfinite(error); }
    double RelativeError() const
    {
        return value == 0 ? (error == 0 ? 0 : Unbounded) : error / std::fabs(value);
    }
};

Estimate Exact(double value)
{
    return Estimate{value, std::fabs(value) * Epsilon};
}

class Estimator
{
public:
    explicit Estimator(bool withVariables) : withVariables(withVariables) {}

    Estimate Of(const RValue& node)
    {
        if (++visited > EstimateNodeLimit)
            return {};
        switch (node.TypeCode())
        {
        case IntegerTypeCode:
        case RationalTypeCode:
        case RealTypeCode:
        case PiTypeCode:
            return Exact(node.Evaluate().Value());
        case VariableTypeCode:
            return withVariables ? Exact(node.Evaluate().Value()) : Estimate{};
        case IntermediateVariableTypeCode:
            return Of(*node.Operand2().Node());
        case SumTypeCode:
        case BinarySumTypeCode:
            return Sum(node, 1);
        case DifferenceTypeCode:
            return Sum(node, -1);
        case UMinusTypeCode:
        {
            const Estimate operand = Of(*node.Operand1().Node());
            return Estimate{-operand.value, operand.error};
        }
        case ProductTypeCode:
        case BinaryProductTypeCode:
            return Product(node);
        case DivideTypeCode:
            return Quotient(Of(*node.Operand1().Node()), Of(*node.Operand2().Node()));
        case PowerTypeCode:
            return Power(node);
        case FabsTypeCode:
        {
            const Estimate operand = Of(*node.Operand1().Node());
            return Estimate{std::fabs(operand.value), operand.error};
        }
        case SinTypeCode:
        case CosTypeCode:
            return SineOrCosine(node);
        case TanTypeCode:
        {
            const Estimate sine = SineOrCosine(node, SinTypeCode);
            const Estimate cosine = SineOrCosine(node, CosTypeCode);
            return Quotient(sine, cosine);
        }
        case ExpTypeCode:
        {
            const Estimate operand = Of(*node.Operand1().Node());
            const double value = std::exp(operand.value);
            // |d exp| = exp, so the relative error is the argument's absolute one.
            return Estimate{value, value * (2 * operand.error + 4 * Epsilon)};
        }
        case LogTypeCode:
        {
            const Estimate operand = Of(*node.Operand1().Node());
            if (!(operand.value > 0) || operand.RelativeError() > 0.25)
                return {};
            const double value = std::log(operand.value);
            return Estimate{value, 2 * operand.RelativeError() + 4 * Epsilon * (1 + std::fabs(value))};
        }
        default:
            return {};
        }
    }

private:
    Estimate Sum(const RValue& node, int secondSign)
    {
        double value = 0;
        double error = 0;
        double magnitude = 0;
        int count = 0;
        bool first = true;
        ForEachOperand(node,
                       [&](const RValue& operand)
                       {
                           Estimate term = Of(operand);
                           if (!first && secondSign < 0)
                               term.value = -term.value;
                           first = false;
                           value += term.value;
                           error += term.error;
                           magnitude += std::fabs(term.value);
                           ++count;
                       });
        // Each addition rounds by at most one unit of the running magnitude.
        return Estimate{value, error + (count + 1) * Epsilon * magnitude};
    }

    Estimate Product(const RValue& node)
    {
        double value = 1;
        double relative = 0;
        int count = 0;
        bool zero = false;
        ForEachOperand(node,
                       [&](const RValue& operand)
                       {
                           const Estimate factor = Of(operand);
                           if (factor.value == 0 && factor.error == 0)
                               zero = true;
                           value *= factor.value;
                           relative += factor.RelativeError();
                           ++count;
                       });
        if (zero)
            return Estimate{0, 0};
        // Relative errors add while they are small; beyond that no bound holds.
        if (!(relative < 0.25))
            return {};
        return Estimate{value, std::fabs(value) * (2 * relative + (count + 1) * Epsilon)};
    }

    static Estimate Quotient(const Estimate& numerator, const Estimate& denominator)
    {
        const double relative = numerator.RelativeError() + denominator.RelativeError();
        if (!(relative < 0.25) || denominator.value == 0)
            return {};
        const double value = numerator.value / denominator.value;
        return Estimate{value, std::fabs(value) * (2 * relative + 2 * Epsilon)};
    }

    Estimate Power(const RValue& node)
    {
        const RValue& exponent = *node.Operand2().Node();
        if (exponent.TypeCode() != IntegerTypeCode && exponent.TypeCode() != RationalTypeCode)
            return {};
        const double k = exponent.Evaluate().Value();
        const Estimate base = Of(*node.Operand1().Node());
        if (exponent.TypeCode() == RationalTypeCode && base.value < 0)
            return {};
        if (base.value == 0 && base.error == 0)
            return k > 0 ? Estimate{0, 0} : Estimate{};
        const double relative = base.RelativeError();
        // (1 + d)^k stays within 1 + 2|k|d of 1 while |k|d is small.
        if (!(std::fabs(k) * relative < 0.1))
            return {};
        const double value = std::pow(base.value, k);
        return Estimate{value, std::fabs(value) * (2 * std::fabs(k) * relative + 4 * Epsilon)};
    }

    Estimate SineOrCosine(const RValue& node, int32_t typeCode = 0)
    {
        const auto& trig = static_cast<const TrigonometricRValue&>(node);
        Estimate angle = Of(*node.Operand1().Node());
        if (trig.InDegrees())
            angle = Estimate{angle.value * M_PI / 180,
                             (angle.error + Epsilon * std::fabs(angle.value)) * M_PI / 180};
        const bool sine = (typeCode == 0 ? node.TypeCode() : typeCode) == SinTypeCode;
        const double value = sine ? std::sin(angle.value) : std::cos(angle.value);
        // Both have slopes of at most 1; the library adds a unit or two, and
        // the reduction of a large angle one unit of its size.
        return Estimate{value, angle.error + 4 * Epsilon * (1 + std::fabs(angle.value))};
    }

    template <typename Action> static void ForEachOperand(const RValue& node, Action&& action)
    {
        const int32_t type = node.TypeCode();
        if (type == SumTypeCode || type == ProductTypeCode)
        {
            static_cast<const NaryRValue&>(node).OperandList().ForEach([&](const SymScalar& operand)
                                                                       { action(*operand.Node()); });
            return;
        }
        action(*node.Operand1().Node());
        action(*node.Operand2().Node());
    }

    bool withVariables;
    int visited = 0;
};

bool IsEvenIntegerPower(const RValue& node)
{
    if (node.TypeCode() != PowerTypeCode)
        return false;
    const RValue& exponent = *node.Operand2().Node();
    return exponent.TypeCode() == IntegerTypeCode && exponent.IsSmallInteger() &&
           static_cast<int64_t>(exponent.Evaluate().Value()) % 2 == 0;
}
} // namespace

int CertainSignOf(const SymScalar& x, bool withVariables)
{
    if (!x.Node() || x.Node()->IsTooHigh())
        return 0;
    const Estimate estimate = Estimator(withVariables).Of(*x.Node());
    if (!estimate.Usable() || !(2 * estimate.error < std::fabs(estimate.value)))
        return 0;
    return estimate.value > 0 ? 1 : -1;
}

namespace
{
// Forms deeper than this are not looked into: the question is asked of
// factors and radicands, and a shared graph must not make it expensive.
constexpr int FormDepthLimit = 6;

bool HasNonNegativeForm(const SymScalar& x, int depth)
{
    const RValue* node = x.Node();
    if (!node || node->IsTooHigh())
        return false;
    if (node->IsNonNegative() || IsEvenIntegerPower(*node))
        return true;
    if (depth >= FormDepthLimit)
        return false;
    if (node->IsConstant())
        return CertainSignOf(x) > 0;
    switch (node->TypeCode())
    {
    case ProductTypeCode:
    case SumTypeCode:
    {
        const auto& nary = static_cast<const NaryRValue&>(*node);
        if (nary.OperandCount() > EstimateNodeLimit)
            return false;
        bool all = true;
        nary.OperandList().ForEach([&](const SymScalar& operand)
                                   { all = all && HasNonNegativeForm(operand, depth + 1); });
        return all;
    }
    case PowerTypeCode:
        return HasNonNegativeForm(node->Operand1(), depth + 1);
    case IntermediateVariableTypeCode:
        return HasNonNegativeForm(node->Operand2(), depth + 1);
    default:
        return false;
    }
}
} // namespace

bool IsKnownNonNegative(const SymScalar& x)
{
    return HasNonNegativeForm(x, 0);
}
