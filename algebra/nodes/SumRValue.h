#pragma once

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"

#include <functional>
#include <string>

// The family of nodes whose operands are held in one list: sums, products and
// lists (and piecewise expressions). The list's order is the printing order,
// the order of evaluation and, once performed, the canonical order; its
// handles share their operand nodes with every other holder.
//
// Besides the base operations the family has nine operations of its own
// (CombineValues to Identity) that say what the node's operation is.
class NaryRValue : public RValue
{
public:
    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement, int option) override;
    ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value) override;
    SymScalar PerformChildren() override;
    void VisitChildren(SymScalarFunctional& walker) override;
    int CompareChildren(const RValue& other, const SymScalarComparison& comparison) const override;
    SymScalar Operand1() const override;
    SymScalar Operand2() const override;
    SymScalar Operand3() const override;
    SymScalar Operand4() const override;
    SymScalar* FirstOperandRef() override;
    SymScalar* SecondOperandRef() override;
    SymScalar LastOperand() const override;
    SymScalar* LastOperandRef() override;
    SymScalar AllButLast() const override;
    int32_t OperandCount() const override;
    RValue* Resolve() override;
    RValue* Copy() override;
    bool IsConstant() const override;
    void ComputeDependence(const SymScalar& variable) override;

    // The family's operations.
    // The node's operation on two values.
    virtual ZRReal CombineValues(const ZRReal& a, const ZRReal& b) const = 0;
    // A new node of the same class over a copy of the list.
    virtual RValue* RebuildFromList(const SymScalarList& list) const = 0;
    // The exact combination of two number nodes.
    virtual SymScalar CombineNumbers(const SymScalar& a, const SymScalar& b) const = 0;
    // One operand from a collected coefficient and the common part.
    virtual SymScalar ApplyCoefficient(const SymScalar& coefficient, const SymScalar& common) const = 0;
    virtual std::wstring OperatorName() const = 0;
    virtual bool IsIdentityNumber(const SymScalar& number) const = 0;
    virtual bool IsAbsorbingNumber(const SymScalar& number) const = 0;
    virtual bool NumberGoesFirst() const = 0;
    // The value of the node without operands.
    virtual SymScalar Identity() const = 0;

    // Splices the operands of the node's own class into its list, one level
    // deep and in place: the other operands keep their order and the spliced
    // ones follow. Only for nodes that were just built.
    void Flatten();

    const SymScalarList& OperandList() const { return operands; }

    // The opening text, each operand's text (from print) with the separator
    // between neighbours, and the closing text.
    std::wstring JoinOperands(const std::wstring& open, const std::wstring& separator,
                              const std::wstring& close,
                              const std::function<std::wstring(const SymScalar&)>& print) const;

protected:
    // An empty node: the one the factory fills by reading.
    NaryRValue() = default;
    // Copies of the list's handles, in order.
    explicit NaryRValue(const SymScalarList& list);
    // The list (a, b).
    NaryRValue(const SymScalar& a, const SymScalar& b);

    // The fold of CombineValues over the values cached in the handles.
    ZRReal FoldHandleValues(const ZRReal& start) const;
    // The same over the operand nodes, each first brought up to date.
    ZRReal FoldFreshValues(const ZRReal& start, int32_t pass);

    SymScalarList operands;

private:
    // The operand at a position counted along the ring; the integer 0 for an
    // empty list.
    SymScalar OperandAt(int32_t position) const;
    // A new handle on the node of the family's class over the list.
    SymScalar Rebuilt(const SymScalarList& list) const;
};

// The sum of its operands (terms).
class SumRValue : public NaryRValue
{
public:
    SumRValue() = default;
    explicit SumRValue(const SymScalarList& list);
    SumRValue(const SymScalar& a, const SymScalar& b);

    int32_t TypeCode() const override;
    ZRReal Evaluate() const override;
    void ReEvaluate(int32_t pass) override;
    std::wstring PrintText(int digits) const override;
    SymScalar Negate() override;
    bool IsSumOrProduct() const override;
    bool IsPolynomialForm() const override;
    int32_t Sign() const override;

    ZRReal CombineValues(const ZRReal& a, const ZRReal& b) const override;
    RValue* RebuildFromList(const SymScalarList& list) const override;
    SymScalar CombineNumbers(const SymScalar& a, const SymScalar& b) const override;
    SymScalar ApplyCoefficient(const SymScalar& coefficient, const SymScalar& common) const override;
    std::wstring OperatorName() const override;
    bool IsIdentityNumber(const SymScalar& number) const override;
    bool IsAbsorbingNumber(const SymScalar& number) const override;
    bool NumberGoesFirst() const override;
    SymScalar Identity() const override;
};

// The product of its operands (factors).
class ProductRValue : public NaryRValue
{
public:
    ProductRValue() = default;
    explicit ProductRValue(const SymScalarList& list);
    ProductRValue(const SymScalar& a, const SymScalar& b);

    int32_t TypeCode() const override;
    ZRReal Evaluate() const override;
    void ReEvaluate(int32_t pass) override;
    std::wstring PrintText(int digits) const override;
    bool IsSumOrProduct() const override;
    bool IsPolynomialForm() const override;
    int32_t Sign() const override;
    SymScalar LastFactor() const override;

    ZRReal CombineValues(const ZRReal& a, const ZRReal& b) const override;
    RValue* RebuildFromList(const SymScalarList& list) const override;
    SymScalar CombineNumbers(const SymScalar& a, const SymScalar& b) const override;
    SymScalar ApplyCoefficient(const SymScalar& coefficient, const SymScalar& common) const override;
    std::wstring OperatorName() const override;
    bool IsIdentityNumber(const SymScalar& number) const override;
    bool IsAbsorbingNumber(const SymScalar& number) const override;
    bool NumberGoesFirst() const override;
    SymScalar Identity() const override;
};

// An ordered list of expressions; it has no arithmetic meaning and its value
// is 0.
class ListRValue : public NaryRValue
{
public:
    ListRValue() = default;
    explicit ListRValue(const SymScalarList& list);

    // Appends a copy of the handle; only while the node is being built.
    void Append(const SymScalar& element);

    int32_t TypeCode() const override;
    std::wstring PrintText(int digits) const override;

    ZRReal CombineValues(const ZRReal& a, const ZRReal& b) const override;
    RValue* RebuildFromList(const SymScalarList& list) const override;
    SymScalar CombineNumbers(const SymScalar& a, const SymScalar& b) const override;
    SymScalar ApplyCoefficient(const SymScalar& coefficient, const SymScalar& common) const override;
    std::wstring OperatorName() const override;
    bool IsIdentityNumber(const SymScalar& number) const override;
    bool IsAbsorbingNumber(const SymScalar& number) const override;
    bool NumberGoesFirst() const override;
    SymScalar Identity() const override;
};
