#include "algebra/nodes/ElementaryFunctions.h"

#include "algebra/base/ZRFile.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/poly/PolynomialKernel.h"
#include "algebra/poly/SymScalarLookup.h"
#include "algebra/print/PlainSyntax.h"
#include "algebra/scalar/AngleScalar.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/BookkeepingFunctionals.h"
#include "algebra/simplify/SymScalarFunctional.h"

#include <cwctype>
#include <numeric>

namespace
{
// The TI-Nspire calculator's superscript minus one.
constexpr wchar_t InverseMark = L'\uF005';

SymScalar OwnPerformed(const SymScalar& x)
{
    return x.Node()->PerformOwn();
}

// -x, carried out.
SymScalar Negated(const SymScalar& x)
{
    return OwnPerformed(-x);
}

SymScalar Performed(const SymScalar& x)
{
    return x.Node()->Perform();
}

// pi/n, carried out.
SymScalar PiOver(int n)
{
    return Performed(SymScalarDivide(SymScalar::Pi(), SymScalar(n)));
}

SymScalar Half(int sign)
{
    return SymScalar(new RVRational(sign, 2));
}

// The magnitudes of the sine at the angles (n/d)·pi of the first quadrant
// that have exact values, the angle reduced to lowest terms.
enum class ExactSine
{
    Zero,
    One,
    Half,
    RootThreeOverTwo,
    RootTwoOverTwo,
    RootOfFiveMinusRootFive,
    RootOfFivePlusRootFive,
    RootFiveMinusOne,
    RootFivePlusOne,
    RootOfTwoMinusRootTwo,
    RootOfTwoPlusRootTwo,
    RootTwoTimesRootThreeMinusOne,
    RootTwoTimesRootThreePlusOne
};

bool SineInFirstQuadrant(int numerator, int denominator, ExactSine& magnitude)
{
    struct Entry
    {
        int numerator;
        int denominator;
        ExactSine magnitude;
    };
    static constexpr Entry table[] = {
        {0, 1, ExactSine::Zero},
        {1, 2, ExactSine::One},
        {1, 3, ExactSine::RootThreeOverTwo},
        {1, 4, ExactSine::RootTwoOverTwo},
        {1, 5, ExactSine::RootOfFiveMinusRootFive},
        {2, 5, ExactSine::RootOfFivePlusRootFive},
        {1, 6, ExactSine::Half},
        {1, 8, ExactSine::RootOfTwoMinusRootTwo},
        {3, 8, ExactSine::RootOfTwoPlusRootTwo},
        {1, 10, ExactSine::RootFiveMinusOne},
        {3, 10, ExactSine::RootFivePlusOne},
        {1, 12, ExactSine::RootTwoTimesRootThreeMinusOne},
        {5, 12, ExactSine::RootTwoTimesRootThreePlusOne},
    };
    const int common = std::gcd(numerator, denominator);
    for (const Entry& entry : table)
    {
        if (entry.numerator == numerator / common && entry.denominator == denominator / common)
        {
            magnitude = entry.magnitude;
            return true;
        }
    }
    return false;
}

// The exact value of the magnitude, negated when asked: the first factor of
// the numerator carries the sign, and the quotient is carried out.
SymScalar ExactValue(ExactSine magnitude, bool negative)
{
    const auto withSign = [negative](const SymScalar& x) { return negative ? -x : x; };
    const auto over = [](const SymScalar& numerator, int denominator)
    { return Performed(SymScalarDivide(numerator, SymScalar(denominator))); };
    const SymScalar two(2);
    const SymScalar five(5);
    switch (magnitude)
    {
    case ExactSine::Zero:
        return SymScalar(0);
    case ExactSine::One:
        return SymScalar(negative ? -1 : 1);
    case ExactSine::Half:
        return Half(negative ? -1 : 1);
    case ExactSine::RootThreeOverTwo:
        return over(withSign(sqrt(SymScalar(3))), 2);
    case ExactSine::RootTwoOverTwo:
        return over(withSign(sqrt(two)), 2);
    case ExactSine::RootOfFiveMinusRootFive:
        return over(withSign(sqrt(two * (five - sqrt(five)))), 4);
    case ExactSine::RootOfFivePlusRootFive:
        return over(withSign(sqrt(two * (five + sqrt(five)))), 4);
    case ExactSine::RootFiveMinusOne:
        return over(withSign(sqrt(five) - SymScalar(1)), 4);
    case ExactSine::RootFivePlusOne:
        return over(withSign(sqrt(five) + SymScalar(1)), 4);
    case ExactSine::RootOfTwoMinusRootTwo:
        return over(withSign(sqrt(two - sqrt(two))), 2);
    case ExactSine::RootOfTwoPlusRootTwo:
        return over(withSign(sqrt(two + sqrt(two))), 2);
    case ExactSine::RootTwoTimesRootThreeMinusOne:
        return over(withSign(sqrt(two)) * (sqrt(SymScalar(3)) - SymScalar(1)), 4);
    case ExactSine::RootTwoTimesRootThreePlusOne:
        return over(withSign(sqrt(two)) * (sqrt(SymScalar(3)) + SymScalar(1)), 4);
    }
    return SymScalar(0);
}

// The exact sine or cosine of (p/q)·pi with 0 ≤ p < 2q, by the symmetries
// of the unit circle; false when the angle has no tabulated value.
bool ExactSineOrCosineAt(bool sine, int p, int q, SymScalar& value)
{
    bool negative = false;
    if (p >= q)
    {
        negative = true;
        p -= q;
    }
    if (2 * p > q)
    {
        // sin(pi - t) = sin(t), cos(pi - t) = -cos(t).
        negative = sine ? negative : !negative;
        p = q - p;
    }
    ExactSine magnitude;
    // cos(t) = sin(pi/2 - t).
    const bool found =
        sine ? SineInFirstQuadrant(p, q, magnitude) : SineInFirstQuadrant(q - 2 * p, 2 * q, magnitude);
    if (found)
        value = ExactValue(magnitude, negative);
    return found;
}

bool IsInverseTrigonometric(const RValue& node)
{
    const int32_t type = node.TypeCode();
    return type == ASinTypeCode || type == ACosTypeCode || type == ATanTypeCode;
}

// The sine or cosine of asin(w), acos(w) or atan(w), written with roots of w.
SymScalar SineOrCosineOfInverse(bool sine, const RValue& inverse)
{
    const SymScalar w = inverse.Operand1();
    const SymScalar square = pow(w, SymScalar(2));
    switch (inverse.TypeCode())
    {
    case ASinTypeCode:
        return sine ? w : sqrt(SymScalar(1) - square);
    case ACosTypeCode:
        return sine ? Performed(sqrt(SymScalar(1) - square)) : w;
    default:
        return Performed(SymScalarDivide(sine ? w : SymScalar(1), sqrt(SymScalar(1) + square)));
    }
}

// The denominators of the multiples of pi with tabulated values.
bool HasTabulatedValues(int q)
{
    return q <= 6 || q == 8 || q == 10 || q == 12;
}
} // namespace

// The base of the function classes.

ElementaryFunctionRValue::ElementaryFunctionRValue(const SymScalar& operand) : UnaryRValue(operand) {}

std::wstring ElementaryFunctionRValue::MathMLName() const
{
    return FunctionName();
}

// Trigonometric functions.

TrigonometricRValue::TrigonometricRValue(const SymScalar& operand, bool inDegrees)
    : ElementaryFunctionRValue(operand), inDegrees(inDegrees)
{
}

void TrigonometricRValue::Write(ZRWriteFile& file)
{
    ElementaryFunctionRValue::Write(file);
    file.WriteInt(inDegrees ? 1 : 0);
}

void TrigonometricRValue::Read(ZRReadFile& file)
{
    ElementaryFunctionRValue::Read(file);
    inDegrees = file.ReadInt() == 1;
}

ZRReal TrigonometricRValue::Radians(const ZRReal& value) const
{
    return inDegrees ? value * ZRReal(3.141592653589793) * ZRReal(180).Reciprocal() : value;
}

RValue* TrigonometricRValue::Rebuild(const SymScalar& operand) const
{
    return RebuildInUnit(operand, inDegrees);
}

SymScalar TrigonometricRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    if (inDegrees)
        return DegreeTrigToRadianTrig().Node()->Differentiate(variable);
    return RadianDerivative(OperandDerivative(0, variable));
}

SymScalar TrigonometricRValue::DegreeTrigToRadianTrig()
{
    if (!inDegrees)
        return Self();
    return SymScalar(RebuildInUnit(DegreesToRadians(operands[0]), false));
}

SymScalar TrigonometricRValue::RadianTrigToDegreeTrig()
{
    if (inDegrees)
        return Self();
    return SymScalar(RebuildInUnit(RadiansToDegrees(operands[0]), true));
}

SymScalar TrigonometricRValue::WithSignTakenOut(bool sine, const SymScalar& angle) const
{
    if (angle.Node()->SignFactor() >= 0)
        return SymScalar(Rebuild(angle));
    const SymScalar function(Rebuild(Negated(angle)));
    return sine ? Negated(function) : function;
}

SymScalar TrigonometricRValue::ExactSineOrCosine(bool sine) const
{
    const SymScalar& angle = operands[0];
    RValue& node = *angle.Node();
    // 1. Zero.
    if (node.IsZero())
        return SymScalar(sine ? 0 : 1);
    // 2. A floating-point angle, and the inverse functions.
    if (node.TypeCode() == RealTypeCode)
        return SymScalar(Combine(node.Evaluate()));
    // The rules for multiples of pi hold for radians only; a degree node
    // keeps its unit and takes only the sign out.
    if (inDegrees)
        return WithSignTakenOut(sine, angle);
    if (IsInverseTrigonometric(node))
        return SineOrCosineOfInverse(sine, node);
    // 3. Shifts by multiples of pi/2.
    int shift = 0;
    SymScalar rest = node.ExtractFactor(shift);
    switch (shift)
    {
    case 2:
        return Negated(OwnPerformed(sine ? sin(rest) : cos(rest)));
    case 3:
        return sine ? OwnPerformed(cos(rest)) : Negated(OwnPerformed(sin(rest)));
    case 4:
        return sine ? Negated(OwnPerformed(cos(rest))) : OwnPerformed(sin(rest));
    default:
        break;
    }
    // 4. Rational multiples of pi: the table, or the angle brought into [0, 2pi).
    int16_t p = 0;
    int16_t q = 0;
    if (rest.Node()->PiMultiple(p, q))
    {
        SymScalar value;
        if (HasTabulatedValues(q))
        {
            if (ExactSineOrCosineAt(sine, p, q, value))
                return value;
        }
        else
        {
            rest = OwnPerformed(SymScalar(new RVRational(p, q)) * SymScalar::Pi());
        }
    }
    // 5. Symmetry.
    return WithSignTakenOut(sine, rest);
}

// Inverse functions.

InverseFunctionRValue::InverseFunctionRValue(const SymScalar& operand) : ElementaryFunctionRValue(operand) {}

std::wstring InverseFunctionRValue::Stem() const
{
    return FunctionName().substr(3);
}

std::wstring InverseFunctionRValue::MathematicaName() const
{
    const std::wstring stem = Stem();
    return L"Arc" + std::wstring(1, static_cast<wchar_t>(std::towupper(static_cast<wint_t>(stem[0])))) +
           stem.substr(1);
}

std::wstring InverseFunctionRValue::CName() const
{
    return L"a" + Stem();
}

std::wstring InverseFunctionRValue::JavaScriptName() const
{
    return L"Math." + CName();
}

std::wstring InverseFunctionRValue::MaximaName() const
{
    return CName();
}

std::wstring InverseFunctionRValue::TINspireName() const
{
    return Stem() + InverseMark;
}

// Logarithms.

LogRValue::LogRValue(const SymScalar& operand) : ElementaryFunctionRValue(operand) {}

SymScalar LogRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    return SymScalarDivide(OperandDerivative(0, variable), operands[0]);
}

SymScalar LogRValue::PerformOwn()
{
    const SymScalar& u = operands[0];
    if (u.IsOne())
        return SymScalar(0);
    if (HasType(u, ExpTypeCode))
        return u.Node()->Operand1();
    return Self();
}

RValue* LogRValue::Rebuild(const SymScalar& operand) const
{
    return new LogRValue(operand);
}

ZRReal LogRValue::Combine(const ZRReal& value) const
{
    return log(value);
}

std::wstring LogRValue::FunctionName() const
{
    return L"log";
}

// Exponentials.

ExpRValue::ExpRValue(const SymScalar& operand) : ElementaryFunctionRValue(operand) {}

SymScalar ExpRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    return OperandDerivative(0, variable) * exp(operands[0]);
}

SymScalar ExpRValue::PerformOwn()
{
    const SymScalar& u = operands[0];
    if (u.IsZero())
        return SymScalar(1);
    if (HasType(u, LogTypeCode))
        return u.Node()->Operand1();
    return Self();
}

int32_t ExpRValue::Sign() const
{
    return SignNonNegative;
}

RValue* ExpRValue::Rebuild(const SymScalar& operand) const
{
    return new ExpRValue(operand);
}

ZRReal ExpRValue::Combine(const ZRReal& value) const
{
    return exp(value);
}

std::wstring ExpRValue::FunctionName() const
{
    return L"exp";
}

// Sines.

SinRValue::SinRValue(const SymScalar& operand, bool inDegrees) : TrigonometricRValue(operand, inDegrees) {}

SymScalar SinRValue::RadianDerivative(const SymScalar& derivative) const
{
    return derivative * cos(operands[0]);
}

SymScalar SinRValue::PerformOwn()
{
    return ExactSineOrCosine(true);
}

int32_t SinRValue::Sign() const
{
    return operands[0].Node()->HasSignCode3() ? SignNonNegative : RValue::Sign();
}

RValue* SinRValue::RebuildInUnit(const SymScalar& operand, bool degrees) const
{
    return new SinRValue(operand, degrees);
}

ZRReal SinRValue::Combine(const ZRReal& value) const
{
    return sin(Radians(value));
}

std::wstring SinRValue::FunctionName() const
{
    return L"sin";
}

// Cosines.

CosRValue::CosRValue(const SymScalar& operand, bool inDegrees) : TrigonometricRValue(operand, inDegrees) {}

SymScalar CosRValue::RadianDerivative(const SymScalar& derivative) const
{
    return -derivative * sin(operands[0]);
}

SymScalar CosRValue::PerformOwn()
{
    return ExactSineOrCosine(false);
}

RValue* CosRValue::RebuildInUnit(const SymScalar& operand, bool degrees) const
{
    return new CosRValue(operand, degrees);
}

ZRReal CosRValue::Combine(const ZRReal& value) const
{
    return cos(Radians(value));
}

std::wstring CosRValue::FunctionName() const
{
    return L"cos";
}

// Tangents.

TanRValue::TanRValue(const SymScalar& operand, bool inDegrees) : TrigonometricRValue(operand, inDegrees) {}

SymScalar TanRValue::RadianDerivative(const SymScalar& derivative) const
{
    return derivative * (SymScalar(1) + pow(tan(operands[0]), SymScalar(2)));
}

RValue* TanRValue::RebuildInUnit(const SymScalar& operand, bool degrees) const
{
    return new TanRValue(operand, degrees);
}

ZRReal TanRValue::Combine(const ZRReal& value) const
{
    return tan(Radians(value));
}

std::wstring TanRValue::FunctionName() const
{
    return L"tan";
}

// Hyperbolic sines.

SinhRValue::SinhRValue(const SymScalar& operand) : ElementaryFunctionRValue(operand) {}

SymScalar SinhRValue::ExponentialForm() const
{
    const SymScalar& u = operands[0];
    return Performed(SymScalarDivide(exp(u) - exp(-u), SymScalar(2)));
}

SymScalar SinhRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    return OperandDerivative(0, variable) * cosh(operands[0]);
}

SymScalar SinhRValue::PerformOwn()
{
    const SymScalar& u = operands[0];
    if (u.IsZero())
        return SymScalar(0);
    if (HasType(u, ASinhTypeCode))
        return u.Node()->Operand1();
    if (u.Node()->SignFactor() < 0)
        return Negated(sinh(Negated(u)));
    return Self();
}

int32_t SinhRValue::Sign() const
{
    return operands[0].Node()->Sign();
}

RValue* SinhRValue::Rebuild(const SymScalar& operand) const
{
    return new SinhRValue(operand);
}

ZRReal SinhRValue::Combine(const ZRReal& value) const
{
    return sinh(value);
}

std::wstring SinhRValue::FunctionName() const
{
    return L"sinh";
}

// Hyperbolic cosines.

CoshRValue::CoshRValue(const SymScalar& operand) : ElementaryFunctionRValue(operand) {}

SymScalar CoshRValue::ExponentialForm() const
{
    const SymScalar& u = operands[0];
    return Performed(SymScalarDivide(exp(u) + exp(-u), SymScalar(2)));
}

SymScalar CoshRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    return OperandDerivative(0, variable) * sinh(operands[0]);
}

SymScalar CoshRValue::PerformOwn()
{
    const SymScalar& u = operands[0];
    if (u.IsZero())
        return SymScalar(1);
    if (HasType(u, ACoshTypeCode))
        return u.Node()->Operand1();
    if (u.Node()->SignFactor() < 0)
        return cosh(Negated(u));
    return Self();
}

int32_t CoshRValue::Sign() const
{
    return SignNonNegative;
}

RValue* CoshRValue::Rebuild(const SymScalar& operand) const
{
    return new CoshRValue(operand);
}

ZRReal CoshRValue::Combine(const ZRReal& value) const
{
    return cosh(value);
}

std::wstring CoshRValue::FunctionName() const
{
    return L"cosh";
}

// Hyperbolic tangents.

TanhRValue::TanhRValue(const SymScalar& operand) : ElementaryFunctionRValue(operand) {}

SymScalar TanhRValue::ExponentialForm() const
{
    const SymScalar growth = exp(SymScalar(-2) * operands[0]);
    return Performed(SymScalarDivide(SymScalar(2), SymScalar(1) + growth) - SymScalar(1));
}

SymScalar TanhRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    return SymScalarDivide(OperandDerivative(0, variable), pow(cosh(operands[0]), SymScalar(2)));
}

RValue* TanhRValue::Rebuild(const SymScalar& operand) const
{
    return new TanhRValue(operand);
}

ZRReal TanhRValue::Combine(const ZRReal& value) const
{
    return tanh(value);
}

std::wstring TanhRValue::FunctionName() const
{
    return L"tanh";
}

// Arc sines.

ASinRValue::ASinRValue(const SymScalar& operand) : InverseFunctionRValue(operand) {}

SymScalar ASinRValue::ArcTangentForm() const
{
    const SymScalar& u = operands[0];
    return Performed(atan(SymScalarDivide(u, sqrt(SymScalar(1) - u * u))));
}

SymScalar ASinRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar& u = operands[0];
    return SymScalarDivide(OperandDerivative(0, variable), sqrt(SymScalar(1) - pow(u, SymScalar(2))));
}

SymScalar ASinRValue::PerformOwn()
{
    const SymScalar& u = operands[0];
    RValue& node = *u.Node();
    if (node.TypeCode() == RealTypeCode)
        return SymScalar(Combine(node.Evaluate()));
    if (node.IsNegative())
        return Negated(OwnPerformed(asin(Negated(u))));
    if (node.IsZero())
        return SymScalar(0);
    if (node.IsOne())
        return PiOver(2);
    if (node.IsOneHalf())
        return PiOver(6);
    SymScalar value;
    if (ASinSymScalarLookup().Find(u, value))
        return Performed(value);
    return Self();
}

SymScalar ASinRValue::DegreeTrigToRadianTrig()
{
    return RadiansToDegrees(Self());
}

SymScalar ASinRValue::RadianTrigToDegreeTrig()
{
    return DegreesToRadians(Self());
}

RValue* ASinRValue::Rebuild(const SymScalar& operand) const
{
    return new ASinRValue(operand);
}

ZRReal ASinRValue::Combine(const ZRReal& value) const
{
    return asin(value);
}

std::wstring ASinRValue::FunctionName() const
{
    return L"arcsin";
}

// Arc cosines.

ACosRValue::ACosRValue(const SymScalar& operand) : InverseFunctionRValue(operand) {}

SymScalar ACosRValue::ArcTangentForm() const
{
    const SymScalar& u = operands[0];
    const SymScalar angle = atan(SymScalarDivide(-u, sqrt(SymScalar(1) - u * u)));
    return Performed(angle + SymScalarDivide(SymScalar::Pi(), SymScalar(2)));
}

SymScalar ACosRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar& u = operands[0];
    return SymScalarDivide(-OperandDerivative(0, variable), sqrt(SymScalar(1) - pow(u, SymScalar(2))));
}

SymScalar ACosRValue::PerformOwn()
{
    const SymScalar& u = operands[0];
    RValue& node = *u.Node();
    if (node.TypeCode() == RealTypeCode)
        return SymScalar(Combine(node.Evaluate()));
    if (node.IsNegative())
        return OwnPerformed(SymScalar::Pi() - OwnPerformed(acos(Negated(u))));
    if (node.IsZero())
        return PiOver(2);
    if (node.IsOne())
        return SymScalar(0);
    if (node.IsMinusOne())
        return SymScalar::Pi();
    if (node.IsOneHalf())
        return PiOver(3);
    SymScalar value;
    if (ACosSymScalarLookup().Find(u, value))
        return Performed(value);
    return Self();
}

SymScalar ACosRValue::DegreeTrigToRadianTrig()
{
    return RadiansToDegrees(Self());
}

SymScalar ACosRValue::RadianTrigToDegreeTrig()
{
    return DegreesToRadians(Self());
}

RValue* ACosRValue::Rebuild(const SymScalar& operand) const
{
    return new ACosRValue(operand);
}

ZRReal ACosRValue::Combine(const ZRReal& value) const
{
    return acos(value);
}

std::wstring ACosRValue::FunctionName() const
{
    return L"arccos";
}

// Arc tangents.

ATanRValue::ATanRValue(const SymScalar& operand) : InverseFunctionRValue(operand) {}

SymScalar ATanRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar& u = operands[0];
    return SymScalarDivide(OperandDerivative(0, variable), SymScalar(1) + pow(u, SymScalar(2)));
}

SymScalar ATanRValue::PerformOwn()
{
    const SymScalar& u = operands[0];
    RValue& node = *u.Node();
    if (node.TypeCode() == RealTypeCode)
        return SymScalar(Combine(node.Evaluate()));
    // The arc tangent of an indeterminate value is indeterminate.
    if (node.TypeCode() == IndeterminateTypeCode)
        return u;
    if (node.IsInfinite())
        return node.IsNegative() ? Negated(PiOver(2)) : PiOver(2);
    if (node.IsNegative())
        return Negated(OwnPerformed(atan(Negated(u))));
    if (node.SignFactor() < 0)
        return Negated(atan(Negated(u)));
    if (node.IsZero())
        return SymScalar(0);
    if (node.IsOne())
        return PiOver(4);
    SymScalar value;
    if (ATanSymScalarLookup().Find(u, value))
        return Performed(value);
    return Self();
}

SymScalar ATanRValue::DegreeTrigToRadianTrig()
{
    return RadiansToDegrees(Self());
}

SymScalar ATanRValue::RadianTrigToDegreeTrig()
{
    return DegreesToRadians(Self());
}

RValue* ATanRValue::Rebuild(const SymScalar& operand) const
{
    return new ATanRValue(operand);
}

ZRReal ATanRValue::Combine(const ZRReal& value) const
{
    return atan(value);
}

std::wstring ATanRValue::FunctionName() const
{
    return L"arctan";
}

std::wstring ATanRValue::VisualBasicName(int dialect) const
{
    return dialect == 1 ? L"Atn" : L"Math.atan";
}

// Inverse hyperbolic sines.

ASinhRValue::ASinhRValue(const SymScalar& operand) : InverseFunctionRValue(operand) {}

SymScalar ASinhRValue::LogarithmForm() const
{
    const SymScalar& u = operands[0];
    return Performed(log(u + sqrt(SymScalar(1) + u * u)));
}

SymScalar ASinhRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar& u = operands[0];
    return SymScalarDivide(OperandDerivative(0, variable), sqrt(SymScalar(1) + pow(u, SymScalar(2))));
}

RValue* ASinhRValue::Rebuild(const SymScalar& operand) const
{
    return new ASinhRValue(operand);
}

ZRReal ASinhRValue::Combine(const ZRReal& value) const
{
    return asinh(value);
}

std::wstring ASinhRValue::FunctionName() const
{
    return L"arcsinh";
}

// Inverse hyperbolic cosines.

ACoshRValue::ACoshRValue(const SymScalar& operand) : InverseFunctionRValue(operand) {}

SymScalar ACoshRValue::LogarithmForm() const
{
    const SymScalar& u = operands[0];
    return Performed(log(u + sqrt(u * u - SymScalar(1))));
}

SymScalar ACoshRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar& u = operands[0];
    return SymScalarDivide(OperandDerivative(0, variable), sqrt(SymScalar(-1) + pow(u, SymScalar(2))));
}

RValue* ACoshRValue::Rebuild(const SymScalar& operand) const
{
    return new ACoshRValue(operand);
}

ZRReal ACoshRValue::Combine(const ZRReal& value) const
{
    return acosh(value);
}

std::wstring ACoshRValue::FunctionName() const
{
    return L"arccosh";
}

// Inverse hyperbolic tangents.

ATanhRValue::ATanhRValue(const SymScalar& operand) : InverseFunctionRValue(operand) {}

SymScalar ATanhRValue::LogarithmForm() const
{
    const SymScalar& u = operands[0];
    const SymScalar one(1);
    return Performed(log(sqrt(SymScalarDivide(one + u, one - u))));
}

SymScalar ATanhRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar& u = operands[0];
    return SymScalarDivide(-OperandDerivative(0, variable), SymScalar(-1) + pow(u, SymScalar(2)));
}

RValue* ATanhRValue::Rebuild(const SymScalar& operand) const
{
    return new ATanhRValue(operand);
}

ZRReal ATanhRValue::Combine(const ZRReal& value) const
{
    return atanh(value);
}

std::wstring ATanhRValue::FunctionName() const
{
    return L"arctanh";
}

// Absolute values.

FabsRValue::FabsRValue(const SymScalar& operand) : ElementaryFunctionRValue(operand) {}

SymScalar FabsRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    return OperandDerivative(0, variable) * signum(operands[0]);
}

SymScalar FabsRValue::PerformOwn()
{
    const SymScalar& u = operands[0];
    if (u.Node()->IsNonNegative())
        return u;
    if (u.Node()->IsNegative())
        return OwnPerformed(u.Node()->Negate());
    return Self();
}

int32_t FabsRValue::Sign() const
{
    return SignNonNegative;
}

RValue* FabsRValue::Rebuild(const SymScalar& operand) const
{
    return new FabsRValue(operand);
}

ZRReal FabsRValue::Combine(const ZRReal& value) const
{
    return fabs(value);
}

std::wstring FabsRValue::FunctionName() const
{
    return L"abs";
}

std::wstring FabsRValue::CSharpName() const
{
    return L"Math.Abs";
}

std::wstring FabsRValue::VisualBasicName(int dialect) const
{
    return dialect == 1 ? L"Abs" : L"Math.Abs";
}

std::wstring FabsRValue::CName() const
{
    return L"fabs";
}

// Signs.

SignumRValue::SignumRValue(const SymScalar& operand) : ElementaryFunctionRValue(operand) {}

ZRReal SignumRValue::SignOf(const ZRReal& value)
{
    // Formulas use the sign as a side that is never 0, and generated code
    // writes it as (a<0?-1:1): zero and indeterminate values count as 1.
    return value < ZRReal(0) ? ZRReal(-1) : ZRReal(1);
}

SymScalar SignumRValue::PerformOwn()
{
    RValue& node = *operands[0].Node();
    if (node.IsNonNegative())
        return SymScalar(1);
    if (node.IsNegative())
        return SymScalar(-1);
    return Self();
}

RValue* SignumRValue::Rebuild(const SymScalar& operand) const
{
    return new SignumRValue(operand);
}

ZRReal SignumRValue::Combine(const ZRReal& value) const
{
    return SignOf(value);
}

std::wstring SignumRValue::FunctionName() const
{
    return L"signum";
}

std::wstring SignumRValue::MathematicaName() const
{
    return L"Sign";
}

std::wstring SignumRValue::MuPADName() const
{
    return L"sign";
}

std::wstring SignumRValue::DeriveName() const
{
    return L"sign";
}

// Two-argument arc tangents.

ATan2RValue::ATan2RValue(const SymScalar& y, const SymScalar& x) : BinaryRValue(y, x) {}

ZRReal ATan2RValue::Angle(const ZRReal& y, const ZRReal& x)
{
    return atan2(y, x);
}

void ATan2RValue::AppendText(std::wstring& text, int digits) const
{
    text += L"arctan(";
    AppendJoined(text, operands[0], L", ", operands[1], digits);
    text += L')';
}

SymScalar ATan2RValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar& y = operands[0];
    const SymScalar& x = operands[1];
    const SymScalar numerator = x * OperandDerivative(0, variable) - y * OperandDerivative(1, variable);
    return SymScalarDivide(numerator, pow(y, SymScalar(2)) + pow(x, SymScalar(2)));
}

bool ATan2RValue::NumericAngle(SymScalar& angle) const
{
    if (!HasType(operands[0], RealTypeCode) || !HasType(operands[1], RealTypeCode))
        return false;
    angle = SymScalar(Combine(operands[0].Node()->Evaluate(), operands[1].Node()->Evaluate()));
    return true;
}

int ATan2RValue::RefreshedSign(SymScalar& operand)
{
    ZRRealReevaluateFunctional refresh;
    refresh.Walk(operand);
    return operand.Value() < ZRReal(0) ? -1 : 1;
}

SymScalar ATan2RValue::OnTheYAxis(int signOfY)
{
    // The origin counts as above the x axis, as in the numeric value: a zero
    // vector's direction is pi/2.
    return signOfY > 0 ? PiOver(2) : Negated(PiOver(2));
}

SymScalar ATan2RValue::PerformOwn()
{
    SymScalar angle;
    if (NumericAngle(angle))
        return angle;
    const int signOfY = RefreshedSign(operands[0]);
    RefreshedSign(operands[1]);
    if (!operands[1].IsZero())
        return Self();
    return OnTheYAxis(signOfY);
}

SymScalar ATan2RValue::ExactForm()
{
    SymScalar angle;
    if (NumericAngle(angle))
        return angle;
    // 2. The signs of the refreshed values.
    const int signOfY = RefreshedSign(operands[0]);
    const int signOfX = RefreshedSign(operands[1]);
    const SymScalar& y = operands[0];
    const SymScalar& x = operands[1];
    // 3. On the y axis.
    if (x.IsZero())
        return OnTheYAxis(signOfY);
    const SymScalar pi = SymScalar::Pi();
    if (IsNearlyZero(x.Value()) && !IsNearlyZero(y.Value()))
    {
        // 4. Near the y axis: pi/2 - atan(x/y), turned by pi below the x axis.
        angle = SymScalarDivide(pi, SymScalar(2)) - atan(SymScalarDivide(x, y));
        if (signOfY < 0)
            angle = angle - pi;
    }
    else
    {
        // 5. atan(y/x), turned by pi on the left of the y axis.
        angle = atan(SymScalarDivide(y, x));
        if (signOfX < 0)
            angle = signOfY > 0 ? angle + pi : angle - pi;
    }
    // 6. A private copy, carried out.
    angle.ResolveNode();
    return Performed(angle);
}

SymScalar ATan2RValue::DegreeTrigToRadianTrig()
{
    return RadiansToDegrees(Self());
}

SymScalar ATan2RValue::RadianTrigToDegreeTrig()
{
    return DegreesToRadians(Self());
}

RValue* ATan2RValue::Rebuild(const SymScalar& y, const SymScalar& x) const
{
    return new ATan2RValue(y, x);
}

ZRReal ATan2RValue::Combine(const ZRReal& y, const ZRReal& x) const
{
    return Angle(y, x);
}

// Greatest common divisors.

GCDRValue::GCDRValue() = default;

GCDRValue::GCDRValue(const SymScalar& a, const SymScalar& b) : BinaryRValue(a, b)
{
    Divisor();
}

SymScalar GCDRValue::DivisorOf(SymScalar a, SymScalar b)
{
    // Polynomials in free variables are read into the kernel and given back
    // multiplied out, without copying and performing their trees again.
    for (SymScalar* operand : {&a, &b})
    {
        SymScalar expanded;
        if (PolynomialKernel::Expanded(*operand, expanded))
            *operand = expanded;
        else
        {
            // Expansion works in place: on a private copy.
            operand->ResolveNode();
            *operand = operand->Expanded();
        }
    }
    return GCD(a, b);
}

namespace
{
// Finds a variable that stands for a binding.
class BoundVariableSearch : public OrSymScalarFunctional
{
public:
    bool Matches(SymScalar& handle) override
    {
        return HasType(handle, VariableTypeCode) && static_cast<const RVVariable*>(handle.Node())->IsBound();
    }
};

bool HoldsBinding(const SymScalar& x)
{
    SymScalar copy = x;
    BoundVariableSearch search;
    search.Walk(copy);
    return search.Found();
}
} // namespace

const SymScalar& GCDRValue::Divisor() const
{
    if (divisorPending)
    {
        divisor = DivisorOf(operands[0], operands[1]);
        divisorFreeOfBindings = !HoldsBinding(operands[0]) && !HoldsBinding(operands[1]);
        divisorPending = false;
    }
    return divisor;
}

ZRReal GCDRValue::Evaluate() const
{
    return Divisor().Value();
}

void GCDRValue::ReEvaluate(int32_t pass)
{
    Divisor().Node()->BringUpToDate(pass);
    SetCachedValue(Divisor().Node()->CachedValue());
}

ZRReal GCDRValue::EvaluateSubstituted(const SymScalar& variable, const ZRReal& value)
{
    return Divisor().Node()->EvaluateSubstituted(variable, value);
}

void GCDRValue::AppendText(std::wstring& text, int digits) const
{
    AppendCall(text, L"gcd", {&operands[0], &operands[1]}, digits);
}

SymScalar GCDRValue::PerformOwn()
{
    return Divisor();
}

bool GCDRValue::PerformsAtOnce(SymScalar& performed)
{
    const Operands done = {operands[0].Node()->Perform(), operands[1].Node()->Perform()};
    if (!divisorPending && divisorFreeOfBindings && !HoldsBinding(operands[0]) && !HoldsBinding(operands[1]) &&
        AreCanonicallyEqual(done[0], operands[0]) && AreCanonicallyEqual(done[1], operands[1]))
        performed = divisor;
    else
        performed = SymScalar(RebuildFrom(done)).Node()->PerformOwn();
    return true;
}

RValue* GCDRValue::Rebuild(const SymScalar& a, const SymScalar& b) const
{
    return new GCDRValue(a, b);
}

ZRReal GCDRValue::Combine(const ZRReal&, const ZRReal&) const
{
    return Divisor().Value();
}

std::wstring GCDRValue::OperatorName() const
{
    return L"gcd";
}
