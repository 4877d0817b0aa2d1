#pragma once

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <string>

class SymScalarFunctional;

// A named sub-expression: it prints as its name wherever it is used and is
// defined once, which keeps results readable and lets the simplifier share
// work. The name is a handle on a variable node (operand 1), the definition a
// handle on the defining expression (operand 2).
//
// The definition is the one part of the expression graph that changes in
// place after others can see it: replacing it (SetOperand2) changes it for
// every expression that uses the variable. The variable also caches the
// intermediate variables made for its derivatives and its last substitution.
class RVIntermediateVariable : public RValue
{
public:
    // Name and definition the integer 0, flag 0: the node a blob fills.
    RVIntermediateVariable();
    RVIntermediateVariable(const SymScalar& name, const SymScalar& definition, int32_t flag);
    // A new name variable holding the definition's value; flag 0.
    RVIntermediateVariable(const std::wstring& name, const SymScalar& definition);
    ~RVIntermediateVariable() override;

    // The creator's value; the substitution walkers replace the variable by
    // its definition only when it is below 100.
    int32_t Flag() const { return flag; }
    // Replaces the definition in place, for every expression sharing the node;
    // the caches are left as they are.
    void SetOperand2(const SymScalar& newDefinition);
    // Forgets the cached result of the last substitution.
    void ClearSubstituted();

    // The definition lines of generated code: name, assignment, definition.
    std::wstring PrintDefinitionMaple() const;
    std::wstring PrintDefinitionMathematica() const;
    std::wstring PrintDefinitionGenerated(CodeGenerator& generator) const;
    std::wstring PrintDefinitionMuPAD() const;
    std::wstring PrintDefinitionDerive() const;
    std::wstring PrintDefinitionMaxima() const;
    std::wstring PrintDefinitionTINspire() const;

    // The flag, the name and the definition; the caches are not written.
    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    // The value cached in the definition handle.
    ZRReal Evaluate() const override;
    // The definition node brought up to date, then its value.
    void ReEvaluate(int32_t pass) override;

    // The layout of the name variable; the definition line shows the name,
    // "=" and the definition in one row.
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    RefCountPtr BuildDefinitionLayout(const LayoutOptions& options) const;
    // Every syntax prints the name, never the definition.
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintJavaScript(int appletMode) const override;
    std::wstring PrintC() const override;
    std::wstring PrintCGenerated(CodeGenerator& generator) const override;
    std::wstring PrintCSharp() const override;
    std::wstring PrintVisualBasic(int dialect) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;

    // By a variable, the derivative is an intermediate variable of its own,
    // made once and cached; otherwise the definition's derivative.
    SymScalar Differentiate(const SymScalar& variable) override;
    // With a non-zero option, a renamed intermediate variable over the
    // substituted definition, made once and cached; otherwise the variable
    // stays opaque.
    SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement, int option) override;
    ZRReal EvaluateSubstituted(const SymScalar& variable, const ZRReal& value) override;
    bool IsEvenRoot() const override;
    // Hands the definition to a walker that enters definitions.
    void VisitChildren(SymScalarFunctional& walker) override;
    // Against another intermediate variable, the order of the names.
    int CompareCanonical(const RValue& other) const override;
    SymScalar Operand1() const override;
    SymScalar Operand2() const override;
    SymScalar* FirstOperandRef() override;
    SymScalar* SecondOperandRef() override;
    bool IsAnyVariable() const override;
    // A new variable over private copies of the name and the definition.
    RValue* Copy() override;
    void ComputeDependence(const SymScalar& variable) override;

private:
    // The node is this intermediate variable or one of the same name.
    bool IsThisVariable(const RValue& node) const;
    // The name variable's name; the plain text of the name node otherwise.
    ZRName NameOfNameNode() const;
    // The name of the intermediate variable that a substitution makes.
    ZRName SubstitutedName(const SymScalar& variable, const SymScalar& replacement);

    SymScalar name;
    SymScalar definition;
    OrderedSymScalarSet derivatives;
    int32_t renameCount = 0;
    SymScalar substituted;
    bool hasSubstituted = false;
    int32_t flag = 0;
    [[no_unique_address]] KindCode<IntermediateVariableTypeCode> kindCode{this};
};
