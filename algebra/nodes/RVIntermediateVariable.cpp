#include "algebra/nodes/RVIntermediateVariable.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/base/ZRFile.h"
#include "algebra/names/ZRName.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/SymScalarFunctional.h"

namespace
{
const RVVariable* AsVariable(const SymScalar& scalar)
{
    return scalar.Node()->TypeCode() == VariableTypeCode ? static_cast<const RVVariable*>(scalar.Node())
                                                         : nullptr;
}
} // namespace

RVIntermediateVariable::RVIntermediateVariable() = default;

RVIntermediateVariable::RVIntermediateVariable(const SymScalar& name, const SymScalar& definition,
                                               int32_t flag)
    : name(name), definition(definition), flag(flag)
{
    RaiseHeightAbove(definition);
}

RVIntermediateVariable::RVIntermediateVariable(const std::wstring& name, const SymScalar& definition)
    : name(name, definition.Value()), definition(definition)
{
    RaiseHeightAbove(definition);
}

RVIntermediateVariable::~RVIntermediateVariable() = default;

void RVIntermediateVariable::SetOperand2(const SymScalar& newDefinition)
{
    definition = newDefinition;
    RaiseHeightAbove(definition);
}

void RVIntermediateVariable::ClearSubstituted()
{
    hasSubstituted = false;
    substituted = SymScalar();
}

std::wstring RVIntermediateVariable::PrintDefinitionMaple() const
{
    return name.Node()->PrintMaple(0) + L" := " + definition.Node()->PrintMaple(0);
}

std::wstring RVIntermediateVariable::PrintDefinitionMathematica() const
{
    return name.Node()->PrintMathematica(0) + L" = " + definition.Node()->PrintMathematica(0);
}

std::wstring RVIntermediateVariable::PrintDefinitionMuPAD() const
{
    return name.Node()->PrintMuPAD(0) + L" := " + definition.Node()->PrintMuPAD(0);
}

std::wstring RVIntermediateVariable::PrintDefinitionDerive() const
{
    return name.Node()->PrintDerive(0) + L" := " + definition.Node()->PrintDerive(0);
}

std::wstring RVIntermediateVariable::PrintDefinitionMaxima() const
{
    return name.Node()->PrintMaxima(0) + L" : " + definition.Node()->PrintMaxima(0);
}

std::wstring RVIntermediateVariable::PrintDefinitionTINspire() const
{
    return name.Node()->PrintTINspire(0) + L" := " + definition.Node()->PrintTINspire(0);
}

void RVIntermediateVariable::Write(ZRWriteFile& file)
{
    RValue::Write(file);
    file.WriteInt(flag);
    name.WriteTo(file);
    definition.WriteTo(file);
}

void RVIntermediateVariable::Read(ZRReadFile& file)
{
    RValue::Read(file);
    flag = file.ReadInt();
    name.ReadFrom(file);
    definition.ReadFrom(file);
    RaiseHeightAbove(definition);
}

ZRReal RVIntermediateVariable::Evaluate() const
{
    return definition.Value();
}

void RVIntermediateVariable::ReEvaluate(int32_t pass)
{
    definition.Node()->BringUpToDate(pass);
    SetCachedValue(definition.Node()->CachedValue());
}

// Printing.

void RVIntermediateVariable::AppendText(std::wstring& text, int digits) const
{
    name.AppendText(text, digits);
}

std::wstring RVIntermediateVariable::PrintMathematica(int indexForm) const
{
    return name.Node()->PrintMathematica(indexForm);
}

std::wstring RVIntermediateVariable::PrintJavaScript(int appletMode) const
{
    return name.Node()->PrintJavaScript(appletMode);
}

std::wstring RVIntermediateVariable::PrintC() const
{
    return name.Node()->PrintC();
}

std::wstring RVIntermediateVariable::PrintCGenerated(CodeGenerator& generator) const
{
    return name.Node()->PrintCGenerated(generator);
}

std::wstring RVIntermediateVariable::PrintCSharp() const
{
    return name.Node()->PrintCSharp();
}

std::wstring RVIntermediateVariable::PrintVisualBasic(int dialect) const
{
    return name.Node()->PrintVisualBasic(dialect);
}

std::wstring RVIntermediateVariable::PrintMaple(int indexForm) const
{
    return name.Node()->PrintMaple(indexForm);
}

std::wstring RVIntermediateVariable::PrintMuPAD(int indexForm) const
{
    return name.Node()->PrintMuPAD(indexForm);
}

std::wstring RVIntermediateVariable::PrintDerive(int indexForm) const
{
    return name.Node()->PrintDerive(indexForm);
}

std::wstring RVIntermediateVariable::PrintMaxima(int indexForm) const
{
    return name.Node()->PrintMaxima(indexForm);
}

std::wstring RVIntermediateVariable::PrintTINspire(int indexForm) const
{
    return name.Node()->PrintTINspire(indexForm);
}

std::wstring RVIntermediateVariable::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return name.Node()->PrintMathMLContent(options);
}

// Algebra.

bool RVIntermediateVariable::IsThisVariable(const RValue& node) const
{
    return &node == this || (node.TypeCode() == IntermediateVariableTypeCode && IsCanonicallyEqual(node));
}

ZRName RVIntermediateVariable::NameOfNameNode() const
{
    const RVVariable* nameVariable = AsVariable(name);
    return nameVariable ? nameVariable->GetName() : ZRName::FromText(name.AsString(15));
}

ZRName RVIntermediateVariable::SubstitutedName(const SymScalar& variable, const SymScalar& replacement)
{
    // A derivative name by the variable replaced becomes the derivative name
    // by the replacement; any other name becomes the next member of the
    // name's numbered family.
    ZRName renamed = NameOfNameNode();
    const RVVariable* from = AsVariable(variable);
    const RVVariable* to = AsVariable(replacement);
    if (from && to && renamed.Representation().ReplaceName(from->GetName(), to->GetName()))
        return renamed;
    return ZRName(std::make_unique<IndexedName>(NameOfNameNode(), renameCount++));
}

SymScalar RVIntermediateVariable::Differentiate(const SymScalar& variable)
{
    if (GetDependenceState() == IndependentOfVariable)
        return SymScalar(0);
    if (IsThisVariable(*variable.Node()))
        return SymScalar(1);
    const RVVariable* byVariable = AsVariable(variable);
    const RVVariable* nameVariable = AsVariable(name);
    if (!byVariable || !nameVariable)
        return definition.Node()->Differentiate(variable);
    const ZRName derivativeName(
        nameVariable->GetName().Representation().MakeDerivativeName(byVariable->GetName()));
    const SymScalar probe(new RVIntermediateVariable(SymScalar(derivativeName, ZRReal()), SymScalar(0), 0));
    SymScalar cached;
    if (derivatives.FindEqual(probe, cached))
        return cached;
    const SymScalar derivative = definition.Node()->Differentiate(variable);
    const SymScalar made(
        new RVIntermediateVariable(SymScalar(derivativeName, derivative.Value()), derivative, 0));
    derivatives.Insert(made);
    return made;
}

SymScalar RVIntermediateVariable::Substitute(const SymScalar& variable, const SymScalar& replacement,
                                             int option)
{
    if (GetDependenceState() == IndependentOfVariable)
        return Self();
    if (hasSubstituted)
        return substituted;
    if (IsThisVariable(*variable.Node()))
        return replacement;
    if (option == 0)
        return Self();
    const ZRName newName = SubstitutedName(variable, replacement);
    const SymScalar newDefinition = definition.Node()->Substitute(variable, replacement, option);
    substituted = SymScalar(new RVIntermediateVariable(SymScalar(newName, ZRReal()), newDefinition, 0));
    hasSubstituted = true;
    return substituted;
}

ZRReal RVIntermediateVariable::EvaluateSubstituted(const SymScalar& variable, const ZRReal& value)
{
    if (IsThisVariable(*variable.Node()))
        return value;
    return definition.Node()->EvaluateSubstituted(variable, value);
}

bool RVIntermediateVariable::IsEvenRoot() const
{
    return definition.Node()->IsEvenRoot();
}

void RVIntermediateVariable::VisitChildren(SymScalarFunctional& walker)
{
    if (!walker.EntersDefinitions())
        return;
    AlgebraCancel::CheckCancel();
    walker.Walk(definition);
}

int RVIntermediateVariable::CompareCanonical(const RValue& other) const
{
    if (other.TypeCode() != IntermediateVariableTypeCode)
        return RValue::CompareCanonical(other);
    const auto& otherVariable = static_cast<const RVIntermediateVariable&>(other);
    return CanonicalComparison().Compare(*name.Node(), *otherVariable.name.Node());
}

SymScalar RVIntermediateVariable::Operand1() const
{
    return name;
}

SymScalar RVIntermediateVariable::Operand2() const
{
    return definition;
}

SymScalar* RVIntermediateVariable::FirstOperandRef()
{
    return &name;
}

SymScalar* RVIntermediateVariable::SecondOperandRef()
{
    return &definition;
}

bool RVIntermediateVariable::IsAnyVariable() const
{
    return true;
}

RValue* RVIntermediateVariable::Copy()
{
    SymScalar nameCopy = name;
    SymScalar definitionCopy = definition;
    nameCopy.Unshare();
    definitionCopy.Unshare();
    return new RVIntermediateVariable(nameCopy, definitionCopy, 0);
}

void RVIntermediateVariable::ComputeDependence(const SymScalar& variable)
{
    if (GetDependenceState() != DependenceNotComputed)
        return;
    if (IsThisVariable(*variable.Node()))
    {
        SetDependenceState(DependsOnVariable);
        return;
    }
    definition.Node()->ComputeDependence(variable);
    SetDependenceState(definition.Node()->GetDependenceState());
}
