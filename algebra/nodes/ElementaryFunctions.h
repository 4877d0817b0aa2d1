#pragma once

#include "algebra/nodes/FixedArityRValue.h"

// The elementary functions of one argument (logarithm, exponential, the
// trigonometric, hyperbolic and inverse functions, absolute value and sign)
// and the two-argument arc tangent. Each node evaluates its function on the
// operand's value with the extended-real functions, so that numeric faults
// give infinite or indeterminate values.

// The base of the sine, cosine and tangent: the argument may be an angle in
// degrees, which evaluation turns into radians first.
class TrigonometricRValue : public UnaryRValue
{
public:
    bool InDegrees() const { return inDegrees; }

protected:
    TrigonometricRValue() = default;
    TrigonometricRValue(const SymScalar& operand, bool inDegrees);

    // The operand's value in radians.
    ZRReal Radians(const ZRReal& value) const;

private:
    // Not written with the node: a node read back measures in radians.
    bool inDegrees = false;
};

// The natural logarithm of its operand.
class LogRValue : public UnaryRValue
{
public:
    LogRValue() = default;
    explicit LogRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The exponential of its operand.
class ExpRValue : public UnaryRValue
{
public:
    ExpRValue() = default;
    explicit ExpRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The sine of its operand, an angle in radians or, when marked, in degrees.
class SinRValue : public TrigonometricRValue
{
public:
    SinRValue() = default;
    explicit SinRValue(const SymScalar& operand, bool inDegrees = false);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The cosine of its operand, an angle in radians or, when marked, in degrees.
class CosRValue : public TrigonometricRValue
{
public:
    CosRValue() = default;
    explicit CosRValue(const SymScalar& operand, bool inDegrees = false);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The tangent of its operand, an angle in radians or, when marked, in degrees.
class TanRValue : public TrigonometricRValue
{
public:
    TanRValue() = default;
    explicit TanRValue(const SymScalar& operand, bool inDegrees = false);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The hyperbolic sine of its operand.
class SinhRValue : public UnaryRValue
{
public:
    SinhRValue() = default;
    explicit SinhRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The hyperbolic cosine of its operand.
class CoshRValue : public UnaryRValue
{
public:
    CoshRValue() = default;
    explicit CoshRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The hyperbolic tangent of its operand.
class TanhRValue : public UnaryRValue
{
public:
    TanhRValue() = default;
    explicit TanhRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The arc sine of its operand.
class ASinRValue : public UnaryRValue
{
public:
    ASinRValue() = default;
    explicit ASinRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The arc cosine of its operand.
class ACosRValue : public UnaryRValue
{
public:
    ACosRValue() = default;
    explicit ACosRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The arc tangent of its operand.
class ATanRValue : public UnaryRValue
{
public:
    ATanRValue() = default;
    explicit ATanRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The inverse hyperbolic sine of its operand.
class ASinhRValue : public UnaryRValue
{
public:
    ASinhRValue() = default;
    explicit ASinhRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The inverse hyperbolic cosine of its operand.
class ACoshRValue : public UnaryRValue
{
public:
    ACoshRValue() = default;
    explicit ACoshRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The inverse hyperbolic tangent of its operand.
class ATanhRValue : public UnaryRValue
{
public:
    ATanhRValue() = default;
    explicit ATanhRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The absolute value of its operand.
class FabsRValue : public UnaryRValue
{
public:
    FabsRValue() = default;
    explicit FabsRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The sign of its operand: -1 below 0, else 1 (zero and indeterminate values included).
class SignumRValue : public UnaryRValue
{
public:
    SignumRValue() = default;
    explicit SignumRValue(const SymScalar& operand);

    int32_t TypeCode() const override;
    RValue* Rebuild(const SymScalar& operand) const override;
    ZRReal Combine(const ZRReal& value) const override;
    std::wstring FunctionName() const override;
};

// The angle of the point (x, y): operand 1 is y, operand 2 is x.
class ATan2RValue : public BinaryRValue
{
public:
    ATan2RValue() = default;
    ATan2RValue(const SymScalar& y, const SymScalar& x);

    int32_t TypeCode() const override;
    std::wstring PrintText(int digits) const override;
    RValue* Rebuild(const SymScalar& y, const SymScalar& x) const override;
    ZRReal Combine(const ZRReal& y, const ZRReal& x) const override;
};
