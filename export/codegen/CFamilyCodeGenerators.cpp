#include "export/codegen/CFamilyCodeGenerators.h"

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/poly/SymFunction.h"
#include "algebra/print/ProgrammingSyntaxes.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/scalar/SymScalarList.h"

namespace
{
// Keeps the flag set while a helper is written, and puts the old value back.
class HelperScope
{
public:
    explicit HelperScope(bool& flag) : flag(flag), saved(flag) { flag = true; }
    ~HelperScope() { flag = saved; }
    HelperScope(const HelperScope&) = delete;
    HelperScope& operator=(const HelperScope&) = delete;

private:
    bool& flag;
    bool saved;
};

// A plain variable of the name, standing for a parameter or local that the
// helpers declare themselves.
SymScalar NamedVariable(const std::wstring& name, double value)
{
    return SymScalar(ZRName::FromText(name), ZRReal(value));
}

// The elements not canonically equal to the excluded one, in order.
SymScalarList Without(const SymScalarList& list, const SymScalar& excluded)
{
    const CanonicalComparison canonical;
    SymScalarList kept;
    list.ForEach(
        [&](const SymScalar& element)
        {
            if (canonical.Compare(*element.Node(), *excluded.Node()) != 0)
                kept.AppendCopy(element);
        });
    return kept;
}

bool HoldsVariable(const SymScalar& scalar)
{
    return scalar.ContainsType(VariableTypeCode) || scalar.ContainsType(IntermediateVariableTypeCode);
}

void LowerIndent(CodeWriter& writer)
{
    if (writer.indentLevel > 0)
        --writer.indentLevel;
}
} // namespace

// C: the framing.

void CCodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList& outputs, CodeWriter& writer)
{
    outputs.ForEach(
        [&](const SymScalar& output)
        {
            const std::wstring name = NameText(*output.Node());
            writer.AppendLine(StatementIndent + OutputReferenceText(name) + L" = " + name + L";");
        });
    writer.AppendLine(L"}");
}

void CCodeGenerator::WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + variable.PrintDefinitionGenerated(*this) + L";");
}

std::wstring CCodeGenerator::FormatScalar(const SymScalar& scalar)
{
    return scalar.Node()->PrintCGenerated(*this);
}

void CCodeGenerator::WriteVariableDeclaration(const RValue& variable, CodeWriter& writer)
{
    WriteInitialisedDeclaration(NameText(variable), variable.Evaluate().AsString(8), writer);
}

void CCodeGenerator::WriteIntermediateDeclaration(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    WriteDeclaration(NameText(variable), writer);
}

void CCodeGenerator::WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast,
                                         bool outputsFollow)
{
    writer.AppendLine(parameterIndent + L"double " + NameText(variable) +
                      (isLast && !outputsFollow ? L" )" : L" ,"));
}

void CCodeGenerator::WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast)
{
    writer.AppendLine(parameterIndent + L"double " + OutputReferenceText(NameText(output)) +
                      (isLast ? L" )" : L" ,"));
}

void CCodeGenerator::WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    writer.AppendLine(L"void " + name + L"(" + (noParameters ? L")" : L""));
}

void CCodeGenerator::BeginBody(const SymScalarList& outputs, const SymScalarList& intermediates,
                               CodeWriter& writer)
{
    CCodeGenerator::BeginFunctionBody(outputs, intermediates, writer);
}

void CCodeGenerator::WriteFunctionHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    writer.AppendLine(L"double " + name + L"(" + (noParameters ? L")" : L""));
}

void CCodeGenerator::BeginFunctionBody(const SymScalarList& first, const SymScalarList& second,
                                       CodeWriter& writer)
{
    writer.AppendLine(L"{");
    WriteLocalDeclarations(first, writer);
    WriteLocalDeclarations(second, writer);
}

void CCodeGenerator::WriteReturnOfExpression(const std::wstring&, const SymScalar& x, const SymScalar& y,
                                             CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"return " + CCodeGenerator().WriteVectorCode(std::wstring(), x, y) +
                      L";");
    writer.AppendLine(L"}");
}

void CCodeGenerator::WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer)
{
    WriteReturnStatement(name, FormatScalar(scalar), writer);
}

std::wstring CCodeGenerator::AbsText() const
{
    return L"fabs";
}

// C: the added operations.

std::wstring CCodeGenerator::OutputReferenceText(const std::wstring& name) const
{
    return L"*" + name + L"_";
}

void CCodeGenerator::WriteAssignment(const std::wstring& left, const std::wstring& right, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + left + L" = " + right + L";");
}

std::wstring CCodeGenerator::CallText(const std::wstring& name, const SymScalarList& arguments)
{
    std::wstring text = name + L"(";
    bool first = true;
    arguments.ForEach(
        [&](const SymScalar& argument)
        {
            if (!first)
                text += L",";
            first = false;
            text += FormatScalar(argument);
        });
    return text + L")";
}

void CCodeGenerator::BeginForLoop(const std::wstring& variable, const std::wstring& from, const std::wstring& to,
                                  const std::wstring& step, CodeWriter& writer)
{
    writer.AppendLine(L"for(" + variable + L" = " + from + L";" + variable + L"<=" + to + L";" + variable +
                      L"+= " + step + L")");
    writer.AppendLine(L"{");
    ++writer.indentLevel;
}

void CCodeGenerator::EndForLoop(const std::wstring&, CodeWriter& writer)
{
    LowerIndent(writer);
    writer.AppendLine(L"}");
}

void CCodeGenerator::WriteInitialisedDeclaration(const std::wstring& name, const std::wstring& value,
                                                 CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"double " + name + L" = " + value + L";");
}

void CCodeGenerator::WriteDeclaration(const std::wstring& name, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"double " + name + L";");
}

void CCodeGenerator::WritePrototype(const std::wstring& name, const std::wstring& parameters)
{
    AppendPrototype(L"double " + name + L"(" + parameters + L");");
}

void CCodeGenerator::WriteReturnStatement(const std::wstring&, const std::wstring& expression, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"return " + expression + L";");
    writer.AppendLine(L"}");
}

void CCodeGenerator::AppendPrototype(const std::wstring& line)
{
    prototypeWriter.AppendLine(line);
    prototypeWriter.NewLine();
}

std::wstring CCodeGenerator::NameText(const RValue& variable)
{
    return variable.PrintCGenerated(*this);
}

// C: helper functions. Each helper is written whole into a writer of its own
// and only then put in front of the helper text, so that a sum or integral
// met while the term of another is printed cannot land inside it.

void CCodeGenerator::WriteHelperPrototype(const std::wstring& name, int32_t parameterCount)
{
    std::wstring parameters;
    for (int32_t i = 0; i < parameterCount; ++i)
        parameters += i == 0 ? L"double" : L",double";
    WritePrototype(name, parameters);
}

std::wstring CCodeGenerator::WriteTermFunction(const SymScalar& term, SymScalarList& termInputs,
                                               CodeWriter& writer)
{
    const std::wstring name = NewHelperFunctionName();
    WriteFunctionOfScalar(name, term, termInputs, writer);
    writer.AppendLine(std::wstring());
    WriteHelperPrototype(name, termInputs.Count());
    return name;
}

std::wstring CCodeGenerator::LoopHelperCallText(const RValue& node, LoopHelperWriter writeLoop)
{
    const HelperScope helper(inHelperFunction);
    CodeWriter writer;
    SymScalarList termInputs;
    const std::wstring term = WriteTermFunction(node.Operand1(), termInputs, writer);
    const std::wstring call =
        (this->*writeLoop)(term, termInputs, node.Operand2(), node.Operand3(), node.Operand4(), writer);
    helperWriter.Prepend(writer);
    return call;
}

std::wstring CCodeGenerator::SumText(const RValue& sum)
{
    return LoopHelperCallText(sum, &CCodeGenerator::WriteSumFunction);
}

std::wstring CCodeGenerator::WriteSumFunction(const std::wstring& term, const SymScalarList& termInputs,
                                              const SymScalar& index, const SymScalar& lower,
                                              const SymScalar& upper, CodeWriter& writer)
{
    const std::wstring result = term + L"Ret";
    const std::wstring sumName = term + L"Sum";
    const std::wstring k = FormatScalar(index);
    SymScalarList parameters = Without(termInputs, index);
    SymScalarList arguments = parameters;
    // A limit that holds a variable reaches the helper as a value parameter;
    // a constant one is written into the loop.
    std::wstring lowerText = FormatScalar(lower);
    std::wstring upperText = FormatScalar(upper);
    if (HoldsVariable(lower))
    {
        lowerText = term + L"Lower";
        parameters.AppendCopy(NamedVariable(lowerText, 0));
        arguments.AppendCopy(lower);
    }
    if (HoldsVariable(upper))
    {
        upperText = term + L"Upper";
        parameters.AppendCopy(NamedVariable(upperText, 0));
        arguments.AppendCopy(upper);
    }
    WriteFunctionHead(sumName, SymScalarList(), parameters, SymScalarList(), writer);
    WriteDeclaration(k, writer);
    WriteDeclaration(result, writer);
    ++writer.indentLevel;
    WriteAssignment(result, L"0", writer);
    const std::wstring call = CallText(term, termInputs);
    BeginForLoop(k, lowerText, upperText, L"1.0", writer);
    WriteAssignment(result, result + L"+" + call, writer);
    EndForLoop(k, writer);
    LowerIndent(writer);
    WriteReturnStatement(sumName, result, writer);
    writer.AppendLine(std::wstring());
    WriteHelperPrototype(sumName, parameters.Count());
    return CallText(sumName, arguments);
}

std::wstring CCodeGenerator::IntegralText(const RValue& integral)
{
    return LoopHelperCallText(integral, &CCodeGenerator::WriteIntegralFunction);
}

std::wstring CCodeGenerator::WriteIntegralFunction(const std::wstring& term, const SymScalarList& termInputs,
                                                   const SymScalar& variable, const SymScalar& lower,
                                                   const SymScalar& upper, CodeWriter& writer)
{
    const std::wstring result = term + L"Ret";
    const std::wstring integralName = term + L"Integral";
    const std::wstring delta = term + L"Delta";
    const std::wstring counter = term + L"Step";
    const std::wstring lowerName = term + L"Lower";
    const std::wstring upperName = term + L"Upper";
    const std::wstring v = FormatScalar(variable);
    // The limits are parameters whose values the call passes, whatever
    // expressions they are.
    SymScalarList parameters = Without(termInputs, variable);
    SymScalarList arguments = parameters;
    parameters.AppendCopy(NamedVariable(lowerName, 0));
    parameters.AppendCopy(NamedVariable(upperName, 0));
    arguments.AppendCopy(lower);
    arguments.AppendCopy(upper);
    WriteFunctionHead(integralName, SymScalarList(), parameters, SymScalarList(), writer);
    WriteDeclaration(v, writer);
    WriteDeclaration(delta, writer);
    WriteDeclaration(result, writer);
    WriteDeclaration(counter, writer);
    ++writer.indentLevel;
    WriteAssignment(delta, L"(" + upperName + L"-" + lowerName + L")/40.0", writer);
    const std::wstring call = CallText(term, termInputs);
    WriteAssignment(v, lowerName, writer);
    WriteAssignment(result, call, writer);
    // Simpson's weights 1, 4, 2, ..., 4, 1 over 40 intervals: each pass takes
    // an odd point (4) and the even point after it (2). Counting intervals
    // rather than stepping the variable up to the upper limit ends the loop
    // for equal and reversed limits too, the latter giving the negated value.
    BeginForLoop(counter, L"1", L"39", L"2", writer);
    WriteAssignment(v, lowerName + L"+" + counter + L"*" + delta, writer);
    WriteAssignment(result, result + L"+4*" + call, writer);
    WriteAssignment(v, v + L"+" + delta, writer);
    WriteAssignment(result, result + L"+2*" + call, writer);
    EndForLoop(counter, writer);
    // The upper limit was counted with weight 2.
    WriteAssignment(result, result + L"-" + call, writer);
    WriteAssignment(result, result + L"*" + delta + L"/3.0", writer);
    LowerIndent(writer);
    WriteReturnStatement(integralName, result, writer);
    writer.AppendLine(std::wstring());
    WriteHelperPrototype(integralName, parameters.Count());
    return CallText(integralName, arguments);
}

std::wstring CCodeGenerator::FunctionApplicationText(const RValue& application)
{
    const auto* applied = dynamic_cast<const FunctionApplication*>(&application);
    if (!applied || !applied->Function().Get())
        return CodeGenerator::FunctionApplicationText(application);
    const HelperScope helper(inHelperFunction);
    const SymFunction& function = applied->Function();
    WriteUserFunction(function);
    SymScalarList arguments;
    arguments.AppendCopy(applied->Operand1());
    return CallText(function->IdentifierText(), arguments);
}

bool CCodeGenerator::WriteUserFunction(const SymFunction& function)
{
    const HelperScope helper(inHelperFunction);
    if (HasUserFunction(function->Name()))
        return false;
    const std::wstring name = function->IdentifierText();
    CodeWriter writer;
    // Recorded before its body is written, so that a body applying its own
    // function calls it instead of writing it again.
    const auto record = [&]
    { userFunctions.AppendCopy(SymScalar(new FunctionApplication(NamedVariable(L"x", 0), function))); };
    if (function->Kind() == SymFunction::DerivativeFunctionKind)
    {
        record();
        WriteDerivativeFunction(function, writer);
    }
    else
    {
        const SymFunction definition = function->Definition();
        const auto* body = definition.Get() && definition->Kind() == SymFunction::FunctionBodyKind
                               ? static_cast<const SymFunctionBody*>(definition.Get())
                               : nullptr;
        // A function without a body is not written: its calls stay as they
        // are.
        if (!body)
            return false;
        record();
        WriteFunctionOfParameter(name, body->Body(), body->Variable(), writer);
        writer.AppendLine(std::wstring());
    }
    helperWriter.Prepend(writer);
    WritePrototype(name, L"double");
    return true;
}

bool CCodeGenerator::WriteDerivativeFunction(const SymFunction& derivative, CodeWriter& writer)
{
    const SymFunction& differentiated = static_cast<const SymDerivativeFunction&>(*derivative.Get()).Function();
    if (differentiated.Get())
        WriteUserFunction(differentiated);
    WriteCentralDifferenceFunction(derivative->IdentifierText(),
                                   differentiated.Get() ? differentiated->IdentifierText() : std::wstring(), L"x",
                                   writer);
    return true;
}

void CCodeGenerator::WriteCentralDifferenceFunction(const std::wstring& name, const std::wstring& functionName,
                                                    const std::wstring& parameterName, CodeWriter& writer)
{
    SymScalarList outputs;
    outputs.AppendCopy(NamedVariable(L"ret", 0));
    SymScalarList inputs;
    inputs.AppendCopy(NamedVariable(parameterName, 0));
    SymScalarList intermediates;
    intermediates.AppendCopy(NamedVariable(L"h", 0.00001));
    WriteFunctionHead(name, outputs, inputs, intermediates, writer);
    WriteAssignment(L"ret", functionName + L"(" + parameterName + L" + h)", writer);
    WriteAssignment(L"ret", L"ret - " + functionName + L"(" + parameterName + L" - h)", writer);
    WriteAssignment(L"ret", L"ret / (2*h) ", writer);
    WriteReturnStatement(name, L"ret", writer);
    writer.AppendLine(std::wstring());
}

// C++.

void CppCodeGenerator::WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast)
{
    writer.AppendLine(parameterIndent + L"double &" + OutputReferenceText(NameText(output)) +
                      (isLast ? L" )" : L" ,"));
}

std::wstring CppCodeGenerator::OutputReferenceText(const std::wstring& name) const
{
    return name + L"_";
}

// C#.

void CSharpCodeGenerator::WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast)
{
    writer.AppendLine(parameterIndent + L"out double " + OutputReferenceText(NameText(output)) +
                      (isLast ? L" )" : L" ,"));
}

std::wstring CSharpCodeGenerator::PiText() const
{
    return L"Math.PI";
}

std::wstring CSharpCodeGenerator::Atan2Text() const
{
    return L"Math.Atan2";
}

std::wstring CSharpCodeGenerator::PowerText() const
{
    return L"Math.Pow";
}

std::wstring CSharpCodeGenerator::AbsText() const
{
    return L"Math.Abs";
}

std::wstring CSharpCodeGenerator::FunctionNameText(const UnaryRValue& function) const
{
    return function.CSharpName();
}

std::wstring CSharpCodeGenerator::OutputReferenceText(const std::wstring& name) const
{
    return name + L"_";
}

void CSharpCodeGenerator::WriteDeclaration(const std::wstring& name, CodeWriter& writer)
{
    writer.AppendLine(StatementIndent + L"double " + name + L" = 0;");
}

void CSharpCodeGenerator::WritePrototype(const std::wstring&, const std::wstring&) {}
