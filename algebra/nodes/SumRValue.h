#pragma once

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"

#include <functional>
#include <string>
#include <string_view>

class TermDecomposer;

// The family of nodes whose operands are held in one list: sums, products and
// lists (and piecewise expressions). The list's order is the printing order,
// the order of evaluation and, once performed, the canonical order; its
// handles share their operand nodes with every other holder.
//
// Besides the base operations the family has nine operations of its own
// (CombineValues to Identity) that say what the node's operation is.
//
// Performing a sum or product brings it into its canonical form: nested
// operands of its own class spliced in, the list sorted once, the numbers
// folded exactly into one, and like operands, which the order puts side by
// side, merged in one pass over the neighbours. The flattening and sorting
// happen in place, on the fresh node that performing builds.
class NaryRValue : public RValue
{
public:
    // Content MathML: the operator name applied to the operands in order.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    // Termwise, unless the node is free of the variable.
    SymScalar Differentiate(const SymScalar& variable) override;
    SymScalar PolynomialDerivative(const SymScalar& x) override;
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
    // Sorts the list in place unless it is in the comparison's order already.
    void SortWith(const SymScalarComparison& comparison) override;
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

    // A new handle with the numeric operands combined exactly into one
    // number, which goes first in a sum and last in a product. The family's
    // absorbing number (a zero factor) gives the integer 0; an infinite or
    // indeterminate result absorbs every other operand.
    SymScalar FoldNumbers() const;

    // A new handle with every run of neighbours that the decomposer calls
    // alike merged into one operand (performed, and dropped when it is 0);
    // changed tells whether a run was merged. The list must be in an order
    // that puts alike operands side by side.
    SymScalar CombineLikeWith(TermDecomposer& decomposer, bool& changed) const;

    // The lists compared pairwise; a list that ends first comes first.
    int CompareOperandLists(const NaryRValue& other, const SymScalarComparison& comparison) const;
    // As CompareOperandLists with numeric operands skipped, against a node of
    // the same class; a two-operand node whose second operand is a number
    // otherwise compares as its first operand (3·x as x).
    int CompareIgnoringNumbers(const RValue& other, const SymScalarComparison& comparison) const;

    const SymScalarList& OperandList() const { return operands; }

    // The opening text, each operand's text (from print) with the separator
    // between neighbours, and the closing text.
    std::wstring JoinOperands(const std::wstring& open, const std::wstring& separator,
                              const std::wstring& close,
                              const std::function<std::wstring(const SymScalar&)>& print) const;
    // The same in the plain syntax, appended to the text in one pass.
    void AppendOperands(std::wstring& text, std::wstring_view open, wchar_t separator, wchar_t close, int digits) const;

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

    // A new handle on the node of the family's class over the list.
    SymScalar Rebuilt(const SymScalarList& list) const;
    // A new node of this class that takes the elements of the list, which is
    // left empty: no operand is copied. Operations that map the operands into
    // a fresh list build their result with it, the list copy being as dear as
    // the mapping itself for small operands.
    SymScalar RebuiltTaking(SymScalarList& list) const;

    // The list of map's results for the operands, in order.
    template <typename Map> SymScalarList Mapped(Map map) const
    {
        SymScalarList results;
        operands.ForEach([&](const SymScalar& operand) { results.AppendCopy(map(*operand.Node())); });
        return results;
    }

    SymScalarList operands;

private:
    // The operand at a position counted along the ring; the integer 0 for an
    // empty list.
    SymScalar OperandAt(int32_t position) const;
};

// The sum of its operands (terms).
class SumRValue : public NaryRValue
{
public:
    SumRValue() = default;
    explicit SumRValue(const SymScalarList& list);
    SumRValue(const SymScalar& a, const SymScalar& b);

    ZRReal Evaluate() const override;
    void ReEvaluate(int32_t pass) override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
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
    // The unsimplified sum of the negated terms.
    SymScalar Negate() override;
    // The largest degree of a term.
    uint16_t Degree(const SymScalar& x) override;
    // Flattens and sorts in place, folds the numbers and merges like terms,
    // again while terms merge.
    SymScalar PerformOwn() override;
    bool IsSumOrProduct() const override;
    bool IsExpanded() const override;
    SymScalar CombineLike(bool& changed) override;
    // The factor multiplied into every term of a private copy, then the copy
    // performed. Throws AlgebraException for more than 20000 terms; the sum
    // itself is never changed.
    SymScalar MultiplyAndExpand(const SymScalar& factor) override;
    // Sorts the products among the terms and then the terms in place so that
    // the powers of x stand last, and merges the terms of one power of x.
    SymScalar Collect(const SymScalar& x) override;
    bool IsPolynomialForm() const override;
    bool IsSorted() const override;
    void Sort() override;
    int32_t Sign() const override;
    int16_t SignFactor() const override;
    // Drops the terms that are whole multiples of pi/2 and reports the shift:
    // 1 for a multiple of 2·pi, 2 for pi, 3 for pi/2, 4 for 3·pi/2.
    SymScalar ExtractFactor(int& code) override;
    // The expander's case for the sum of all terms but the last and the last.
    SymScalar ApplySplit(const TrigExpander& expander) override;

    ZRReal CombineValues(const ZRReal& a, const ZRReal& b) const override;
    RValue* RebuildFromList(const SymScalarList& list) const override;
    SymScalar CombineNumbers(const SymScalar& a, const SymScalar& b) const override;
    SymScalar ApplyCoefficient(const SymScalar& coefficient, const SymScalar& common) const override;
    std::wstring OperatorName() const override;
    bool IsIdentityNumber(const SymScalar& number) const override;
    bool IsAbsorbingNumber(const SymScalar& number) const override;
    bool NumberGoesFirst() const override;
    SymScalar Identity() const override;

    // Fractions, common factors and combination.
    // With the flag set, the sum over a common denominator; without, the sum
    // over 1.
    void SplitFraction(SymScalar& numerator, SymScalar& denominator, int flag) override;
    // The sum over a common denominator, numerator and denominator each
    // brought to their normal form.
    SymScalar CommonFactorForm() override;
    SymScalar Normalize() override;
    // By polynomial gcd when the other is a sum with a polynomial variable in
    // common, by the other's own cancellation when it is a product or a
    // polynomial power, else by the common factor of the terms. The
    // receiver's non-polynomial parts are wrapped in place: callers pass a
    // private copy and use only the result.
    SymScalar CancelCommonFactor(SymScalar& other, SymScalar& common, int flag) override;
    // Whether the other is a sum with a polynomial variable in common, which
    // cancellation takes through the polynomial gcd.
    bool SharesPolynomialVariable(const SymScalar& other);
    // The common factor that cancellation with such a sum finds, without
    // dividing either sum by it. Both are wrapped in place as cancellation
    // wraps them: callers pass private copies.
    SymScalar PolynomialCommonFactor(const SymScalar& other);
    // The least common multiple of the terms' denominators.
    BigInteger CommonDenominator() const override;
    // The greatest common divisor of the terms' integer contents.
    BigInteger IntegerContent() const override;
    void VisitIntegers(IntegerFunctor& functor) override;
    // Each term combined in place, then the sum performed.
    SymScalar TrigCombine() override;
    SymScalar ExpCombine() override;
    // The numerator and denominator over a common denominator: the
    // denominators' common factors are found once, and the numerator is kept
    // expanded. Throws AlgebraException past 20000 operands.
    void CombineOverCommonDenominator(SymScalar& numerator, SymScalar& denominator);
    // The factor that every term has in common (1 when there is none).
    SymScalar CommonFactorOfTerms();
    // The terms that are not negative summed into the first, the negations
    // of the negative terms into the second: the sum is the first minus the
    // second.
    void SplitBySign(SymScalar& nonNegativePart, SymScalar& negatedNegativePart);

private:
    [[no_unique_address]] KindCode<SumTypeCode> kindCode{this};
};

// The product of its operands (factors).
class ProductRValue : public NaryRValue
{
public:
    ProductRValue() = default;
    explicit ProductRValue(const SymScalarList& list);
    ProductRValue(const SymScalar& a, const SymScalar& b);

    // On a fresh copy: removes the factor at the index (counted from 0) and
    // appends its derivative.
    void DifferentiateFactor(int32_t index, const SymScalar& variable);
    void PolynomialDerivativeOfFactor(int32_t index, const SymScalar& x);

    ZRReal Evaluate() const override;
    void ReEvaluate(int32_t pass) override;
    // A fraction when a factor has a denominator, else the factors.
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
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    // The product rule: the unsimplified sum over the factors of the product
    // with that factor replaced by its derivative at the end.
    SymScalar Differentiate(const SymScalar& variable) override;
    SymScalar PolynomialDerivative(const SymScalar& x) override;
    // The sum of the factors' degrees.
    uint16_t Degree(const SymScalar& x) override;
    // Flattens and sorts in place, folds the numbers and merges like factors
    // once.
    SymScalar PerformOwn() override;
    bool IsSumOrProduct() const override;
    // A factor is a sum.
    bool NeedsExpansion() const override;
    bool IsExpanded() const override;
    SymScalar LastFactor() const override;
    // The last factor when it is a number, else 1.
    SymScalar NumericCoefficient() override;
    SymScalar SplitCoefficient(SymScalar& rest) override;
    SymScalar CombineLike(bool& changed) override;
    // The first factor multiplied out by each further factor in turn.
    SymScalar ExpandOnce() override;
    // Sorts the factors in place so that the power of x stands last.
    SymScalar Collect(const SymScalar& x) override;
    bool IsPolynomialForm() const override;
    bool IsSorted() const override;
    void Sort() override;
    // pi times a short integer or fraction, reduced modulo 2·pi.
    bool PiMultiple(int16_t& numerator, int16_t& denominator) const override;
    int32_t Sign() const override;
    int16_t SignFactor() const override;
    // The expander's multiple case when the last factor is a short integer.
    SymScalar ApplySplit(const TrigExpander& expander) override;
    // Factor by factor: the numerators and the denominators multiplied, each
    // carried out.
    void SplitFraction(SymScalar& numerator, SymScalar& denominator, int flag) override;

    ZRReal CombineValues(const ZRReal& a, const ZRReal& b) const override;
    RValue* RebuildFromList(const SymScalarList& list) const override;
    SymScalar CombineNumbers(const SymScalar& a, const SymScalar& b) const override;
    SymScalar ApplyCoefficient(const SymScalar& coefficient, const SymScalar& common) const override;
    std::wstring OperatorName() const override;
    bool IsIdentityNumber(const SymScalar& number) const override;
    bool IsAbsorbingNumber(const SymScalar& number) const override;
    bool NumberGoesFirst() const override;
    SymScalar Identity() const override;

    // Fractions, common factors and combination.
    // The numerator over the denominator, their common factor cancelled.
    SymScalar Normalize() override;
    // Numerator and denominator each expanded once.
    SymScalar ExpandFull() override;
    // The factors cancelled against the other one at a time.
    SymScalar CancelCommonFactor(SymScalar& other, SymScalar& common, int flag) override;
    // The numeric coefficient's.
    BigInteger CommonDenominator() const override;
    BigInteger IntegerContent() const override;
    void VisitIntegers(IntegerFunctor& functor) override;
    // A negative coefficient gives the negated product and true.
    bool SplitNegative(SymScalar& negated) override;
    // The first two sines or cosines turned into a sum, the other factors
    // combined, the whole expanded and combined again.
    SymScalar TrigCombine() override;
    // The first two exponentials merged into one, the other factors
    // combined, the whole expanded and combined again.
    SymScalar ExpCombine() override;
    // The product of the factors of known sign, performed; the product of
    // the others goes to unknownSign and the sign of the answer to sign.
    SymScalar SplitBySign(SymScalar& unknownSign, int& sign) const;
    // The product of two sines or cosines as a performed sum of halves.
    static SymScalar ProductToSum(const SymScalar& first, const SymScalar& second);
    // exp(a)·exp(b) as exp(a + b), anything else as the product; performed.
    static SymScalar CombineExponentials(const SymScalar& first, const SymScalar& second);

private:
    // The unsimplified sum over the factors of copies of the product, the
    // copy for factor i changed by replace(copy, i).
    template <typename Replace> SymScalar ProductRule(Replace replace) const;
    [[no_unique_address]] KindCode<ProductTypeCode> kindCode{this};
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
    [[no_unique_address]] KindCode<ListTypeCode> kindCode{this};
};
