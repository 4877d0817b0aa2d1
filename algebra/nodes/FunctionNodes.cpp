#include "algebra/nodes/FunctionNodes.h"

#include "algebra/print/PlainSyntax.h"

// Applications.

FunctionApplication::FunctionApplication(const SymScalar& argument, const SymFunction& function)
    : UnaryRValue(argument), function(function)
{
}

void FunctionApplication::ZeroIndexes() const
{
    function.ZeroIndexes();
}

void FunctionApplication::Write(ZRWriteFile& file)
{
    UnaryRValue::Write(file);
    function.WriteTo(file);
}

void FunctionApplication::Read(ZRReadFile& file)
{
    UnaryRValue::Read(file);
    function.ReadFrom(file);
}

bool FunctionApplication::CheckRead() const
{
    return function.CheckRead();
}

SymScalar FunctionApplication::PerformOwn()
{
    return function.Get() ? function->Apply(operands[0]) : Self();
}

SymScalar FunctionApplication::Differentiate(const SymScalar& variable)
{
    if (!function.Get())
        return ReturnZeroScalar();
    const SymScalar outer(new FunctionApplication(operands[0], function->Differentiate()));
    return outer * operands[0].Node()->Differentiate(variable);
}

int FunctionApplication::CompareCanonical(const RValue& other) const
{
    if (other.TypeCode() != FunctionApplicationTypeCode)
        return UnaryRValue::CompareCanonical(other);
    const SymFunction& otherFunction = static_cast<const FunctionApplication&>(other).function;
    if (function.Get() && otherFunction.Get())
        return function->Compare(*otherFunction.Get());
    // An application whose function could not be read comes first.
    return function.Get() ? 1 : (otherFunction.Get() ? 2 : 0);
}

RValue* FunctionApplication::Rebuild(const SymScalar& argument) const
{
    return new FunctionApplication(argument, function);
}

ZRReal FunctionApplication::Combine(const ZRReal& argument) const
{
    return function.Get() ? function->EvaluateAt(argument) : ZRReal(ZRReal::Indeterminate);
}

std::wstring FunctionApplication::FunctionName() const
{
    return function.Get() ? function->Name().Text() : std::wstring();
}

std::wstring FunctionApplication::MapleName() const
{
    return function.Get() ? function->MapleName() : std::wstring();
}

// Definitions.

FunctionDefinition::FunctionDefinition(const SymScalar& head, const SymScalar& body)
    : BinaryRValue(head, body)
{
}

void FunctionDefinition::AppendText(std::wstring& text, int digits) const
{
    AppendJoined(text, operands[0], L" = ", operands[1], digits);
}

std::wstring FunctionDefinition::PrintJavaScript(int appletMode) const
{
    return operands[1].Node()->PrintJavaScript(appletMode);
}

std::wstring FunctionDefinition::PrintC() const
{
    return operands[1].Node()->PrintC();
}

std::wstring FunctionDefinition::PrintCGenerated(CodeGenerator& generator) const
{
    return operands[1].Node()->PrintCGenerated(generator);
}

std::wstring FunctionDefinition::PrintCSharp() const
{
    return operands[1].Node()->PrintCSharp();
}

std::wstring FunctionDefinition::PrintVisualBasic(int dialect) const
{
    return operands[1].Node()->PrintVisualBasic(dialect);
}

SymScalar FunctionDefinition::Differentiate(const SymScalar& variable)
{
    return operands[0].Node()->Differentiate(variable);
}

SymScalar FunctionDefinition::ExactForm()
{
    return operands[0];
}

RValue* FunctionDefinition::Rebuild(const SymScalar& head, const SymScalar& body) const
{
    return new FunctionDefinition(head, body);
}

ZRReal FunctionDefinition::Combine(const ZRReal&, const ZRReal& body) const
{
    return body;
}
