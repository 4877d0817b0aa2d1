#pragma once

#include "algebra/names/ZRName.h"
#include "algebra/nodes/RValue.h"
#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"

// A free quantity of the figure (a coordinate, a length, a parameter) with its
// current numeric value. Variables are the same variable when their names are
// equal. While bound to an expression the variable stands for it.
class RVVariable : public RValue
{
public:
    // An empty name, value 0, unbound, no range.
    RVVariable();
    RVVariable(const ZRName& name, const ZRReal& value);
    // Every field, the base node's sign code and dependence state included.
    RVVariable(const RVVariable& other);

    ZRName GetName() const { return name; }
    // Stores the range and marks it set.
    void SetRange(const ZRReal& minimum, const ZRReal& maximum);
    // False when no range is set, else true with the two values.
    bool GetRange(ZRReal& minimum, ZRReal& maximum) const;
    void SetFixed(bool isFixed) { fixed = isFixed; }
    bool IsFixed() const { return fixed; }
    // Whether the variable stands for a binding now.
    bool IsBound() const { return bound; }
    // While set (the default), re-evaluation reloads the stored value into the
    // cached value; while clear, the cached value is kept.
    void SetReloadValue(bool reload) { reloadValue = reload; }
    bool ReloadsValue() const { return reloadValue; }

    // The names are equal.
    bool IsSameVariable(const RVVariable& other) const;

    // The bound flag, the binding, the name, the value, the fixed flag and
    // the range; the reload flag is not written and reads back set.
    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    ZRReal Evaluate() const override;
    void ReEvaluate(int32_t pass) override;
    void SetNumericValue(const ZRReal& newValue) override;
    void SetNumericValueIfFree(const ZRReal& newValue) override;
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    SymScalar Differentiate(const SymScalar& variable) override;
    SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement, int option) override;
    ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value) override;
    SymScalar PerformOwn() override;
    bool IsZero() const override;
    // Binds the variable to the carried-out expression.
    void Bind(const SymScalar& expression) override;
    void Unbind() override;
    // Hands the binding handle to the walker while the variable is bound.
    void VisitChildren(SymScalarFunctional& walker) override;
    int CompareCanonical(const RValue& other) const override;
    bool IsAnyVariable() const override;
    bool IsVariable() const override;
    bool IsPowerOf(const SymScalar& x) const override;
    bool PiMultiple(int16_t& numerator, int16_t& denominator) const override;
    // A new variable copied from this one.
    RValue* Copy() override;
    void ComputeDependence(const SymScalar& variable) override;

private:
    // The node is a variable with this variable's name.
    bool IsThisVariable(const RValue& node) const;

    ZRName name;
    bool bound = false;
    SymScalar binding;
    ZRReal value;
    bool fixed = false;
    bool reloadValue = true;
    ZRReal rangeMin;
    ZRReal rangeMax;
    bool hasRange = false;
    [[no_unique_address]] KindCode<VariableTypeCode> kindCode{this};
};
