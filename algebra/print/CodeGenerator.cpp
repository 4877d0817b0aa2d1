#include "algebra/print/CodeGenerator.h"

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RValue.h"
#include "algebra/print/ProgrammingSyntaxes.h"
#include "algebra/names/ZRName.h"
#include "algebra/poly/SymFunction.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/SymScalarFunctional.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"

#include <map>
#include <mutex>
#include <set>
#include <unordered_set>

namespace
{
// The makers the export library registers, behind a lock: code is generated
// on worker threads too.
struct MakerRegistry
{
    std::mutex lock;
    std::map<CodeLanguage, CodeGenerator::Maker> makers;
};

MakerRegistry& Registry()
{
    static MakerRegistry registry;
    return registry;
}

// The components bound to the intermediate variables name_x and name_y.
SymScalarList ComponentVariables(const std::wstring& name, const SymScalar& x, const SymScalar& y)
{
    SymScalarList components;
    components.AppendCopy(SymScalar(new RVIntermediateVariable(name + L"_x", x)));
    components.AppendCopy(SymScalar(new RVIntermediateVariable(name + L"_y", y)));
    return components;
}

using CanonicalSet = std::set<SymScalar, CanonicallyBefore>;

// Collects the index variables of unevaluated sums and the variables of
// definite integrals: they are bound inside their nodes, and the helper
// functions that compute those nodes declare them as locals.
class BoundVariableFunctional : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    explicit BoundVariableFunctional(SymScalarList& bound) : bound(bound) {}

    bool EntersDefinitions() const override { return true; }
    void Visit(SymScalar& handle) override
    {
        const int32_t type = handle.Node()->TypeCode();
        if (type != UnevaluatedSumTypeCode && type != IntegralTypeCode)
            return;
        const SymScalar variable = handle.Node()->Operand2();
        if (!bound.Contains(variable))
            bound.AppendCopy(variable);
    }

private:
    SymScalarList& bound;
};

bool HoldsIntermediateVariable(const SymScalar& scalar)
{
    return scalar.ContainsType(IntermediateVariableTypeCode);
}

int32_t NodeType(const SymScalar& scalar)
{
    return scalar.Node()->TypeCode();
}

const RVIntermediateVariable& AsIntermediate(const SymScalar& scalar)
{
    return static_cast<const RVIntermediateVariable&>(*scalar.Node());
}
} // namespace

const std::wstring StatementIndent = L"    ";

// Writers.

CodeWriter::CodeWriter() : indentUnit(L"    "), indentLevel(0) {}

void CodeWriter::AppendLine(const std::wstring& line)
{
    for (int32_t level = 0; level < indentLevel; ++level)
        text += indentUnit;
    text += line;
    text += L'\n';
}

void CodeWriter::NewLine()
{
    text += L'\n';
}

void CodeWriter::Prepend(const CodeWriter& other)
{
    text.insert(0, other.text);
}

// Registration.

CodeGenerator::CodeGenerator() : helperCount(0) {}

CodeGenerator::~CodeGenerator() = default;

void CodeGenerator::Register(CodeLanguage language, Maker maker)
{
    MakerRegistry& registry = Registry();
    const std::lock_guard<std::mutex> hold(registry.lock);
    registry.makers[language] = maker;
}

std::unique_ptr<CodeGenerator> CodeGenerator::Create(CodeLanguage language)
{
    MakerRegistry& registry = Registry();
    Maker maker = nullptr;
    {
        const std::lock_guard<std::mutex> hold(registry.lock);
        const auto found = registry.makers.find(language);
        if (found != registry.makers.end())
            maker = found->second;
    }
    return maker ? maker() : nullptr;
}

// Entry points.

std::wstring CodeGenerator::WriteScalarCode(const std::wstring& name, const SymScalar& scalar)
{
    if (HoldsIntermediateVariable(scalar))
    {
        CodeWriter writer;
        WriteScalarFunction(name, scalar, writer);
        helperWriter.Prepend(prototypeWriter);
        writer.Prepend(helperWriter);
        return writer.text;
    }
    // Printing the expression may write helper functions and prototypes.
    const std::wstring expression = FormatScalar(scalar);
    helperWriter.Prepend(prototypeWriter);
    return helperWriter.text + expression;
}

std::wstring CodeGenerator::WriteVectorCode(const std::wstring& name, const SymScalar& x, const SymScalar& y)
{
    CodeWriter writer;
    if (HoldsIntermediateVariable(x) || HoldsIntermediateVariable(y))
        WriteVectorProcedure(name, x, y, writer);
    else
        SplitVectorComponents(name, x, y, writer);
    helperWriter.Prepend(prototypeWriter);
    writer.Prepend(helperWriter);
    return writer.text;
}

int CodeGenerator::WriteFunctionOfScalar(const std::wstring& name, const SymScalar& scalar, SymScalarList& inputs,
                                         CodeWriter& writer)
{
    parameterIndent = L"     ";
    SymScalarList outputs;
    outputs.AppendCopy(scalar);
    SymScalarList intermediates;
    const int result = CollectVariables(outputs, inputs, intermediates);
    if (result == 0)
        WriteFunction(name, scalar, outputs, inputs, SymScalarList(), intermediates, writer);
    return result;
}

int CodeGenerator::WriteFunctionOfParameter(const std::wstring& name, const SymScalar& scalar,
                                            const SymScalar& parameter, CodeWriter& writer)
{
    parameterIndent = L"     ";
    SymScalarList outputs;
    outputs.AppendCopy(scalar);
    SymScalarList all;
    SymScalarList intermediates;
    const int result = CollectVariables(outputs, all, intermediates);
    SymScalarList parameters;
    SymScalarList frozen;
    const CanonicalComparison canonical;
    all.ForEach(
        [&](const SymScalar& variable)
        {
            if (canonical.Compare(*variable.Node(), *parameter.Node()) == 0)
                parameters.AppendCopy(variable);
            else
                frozen.AppendCopy(variable);
        });
    // A body that does not use its parameter still takes it: its prototype
    // and its calls pass one argument.
    if (parameters.Count() == 0)
        parameters.AppendCopy(parameter);
    if (result == 0)
        WriteFunction(name, scalar, outputs, parameters, frozen, intermediates, writer);
    return result;
}

void CodeGenerator::WriteFunction(const std::wstring& name, const SymScalar& scalar, const SymScalarList& outputs,
                                  const SymScalarList& parameters, const SymScalarList& locals,
                                  const SymScalarList& intermediates, CodeWriter& writer)
{
    WriteFunctionHead(name, outputs, parameters, intermediates, writer);
    WriteLocalDeclarations(locals, writer);
    WriteStatements(intermediates, writer);
    // A scalar that is itself an intermediate variable is declared with the
    // outputs and assigned after the others.
    if (NodeType(scalar) == IntermediateVariableTypeCode)
        WriteStatement(AsIntermediate(scalar), writer);
    WriteReturn(name, scalar, writer);
}

int CodeGenerator::WriteOutputsProcedure(const std::wstring& name, const SymScalarList& outputs,
                                         CodeWriter& writer)
{
    parameterIndent = L" ";
    SymScalarList inputs;
    SymScalarList intermediates;
    const int result = CollectVariables(outputs, inputs, intermediates);
    if (result == 0)
    {
        WriteProcedureHead(name, outputs, inputs, intermediates, writer);
        WriteStatements(intermediates, writer);
        WriteProcedureEnd(name, outputs, writer);
        writer.Prepend(helperWriter);
    }
    return result;
}

int CodeGenerator::CollectVariables(const SymScalarList& outputs, SymScalarList& inputs,
                                    SymScalarList& intermediates)
{
    // Each walk enters a definition before its variable, so the working list
    // holds every intermediate variable after those its definition uses.
    // Names met twice under different nodes are told apart by the canonical
    // comparison below, which treats equal names as one variable.
    // A variable bound by a sum or integral is no input: the caller has no
    // value for it.
    // The lists are looked up through sets beside them, so that a figure
    // of many outputs is collected in about linear time.
    SymScalarList working;
    std::unordered_set<const RValue*> workingNodes;
    SymScalarList bound;
    outputs.ForEach(
        [&](const SymScalar& output)
        {
            SymScalarList met;
            output.CollectVariablesDeep(met, 1);
            met.ForEach(
                [&](const SymScalar& variable)
                {
                    if (workingNodes.insert(variable.Node()).second)
                        working.AppendCopy(variable);
                });
            SymScalar copy = output;
            BoundVariableFunctional collect(bound);
            collect.Walk(copy);
        });
    CanonicalSet outputSet;
    outputs.ForEach([&outputSet](const SymScalar& output) { outputSet.insert(output); });
    CanonicalSet inputSet;
    CanonicalSet intermediateSet;
    working.ForEach(
        [&](const SymScalar& variable)
        {
            if (outputSet.count(variable))
                return;
            const int32_t type = NodeType(variable);
            if (type == VariableTypeCode && !inputSet.count(variable) && !bound.Contains(variable))
            {
                inputs.AppendCopy(variable);
                inputSet.insert(variable);
            }
            else if (type == IntermediateVariableTypeCode && intermediateSet.insert(variable).second)
                intermediates.AppendCopy(variable);
        });
    inputs.Sort(CanonicalComparison());
    return 0;
}

std::wstring CodeGenerator::NewHelperFunctionName()
{
    return L"F__f" + std::to_wstring(helperCount++);
}

void CodeGenerator::WriteArrayProcedureInputs(const SymScalarList& inputs, CodeWriter& writer)
{
    const SymScalar* last = inputs.LastScalar();
    inputs.ForEach([&](const SymScalar& input) { WriteInputParameter(*input.Node(), writer, &input == last, true); });
}

bool CodeGenerator::HasUserFunction(const ZRName& name) const
{
    bool found = false;
    userFunctions.ForEach(
        [&](const SymScalar& application)
        {
            if (NodeType(application) != FunctionApplicationTypeCode)
                return;
            const SymFunction& function = static_cast<const FunctionApplication&>(*application.Node()).Function();
            if (function.Get() && function->Name().Equals(name))
                found = true;
        });
    return found;
}

void CodeGenerator::AddUserFunction(const SymScalar& application)
{
    if (NodeType(application) != FunctionApplicationTypeCode)
        return;
    const SymFunction& function = static_cast<const FunctionApplication&>(*application.Node()).Function();
    if (function.Get() && !HasUserFunction(function->Name()))
        userFunctions.AppendCopy(application);
}

// Framing.

std::wstring CodeGenerator::WriteVariableNames(const SymScalarList& list)
{
    std::wstring text(1, ListOpenChar());
    bool first = true;
    list.ForEach(
        [&](const SymScalar& element)
        {
            if (!first)
                text += L", ";
            first = false;
            text += element.AsString(15);
        });
    return text + ListCloseChar();
}

int CodeGenerator::WriteVectorProcedure(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                        CodeWriter& writer)
{
    parameterIndent = L"     ";
    const SymScalarList outputs = ComponentVariables(name, x, y);
    SymScalarList inputs;
    SymScalarList intermediates;
    const int result = CollectVariables(outputs, inputs, intermediates);
    if (result == 0)
    {
        WriteProcedureHead(name, outputs, inputs, intermediates, writer);
        WriteStatements(intermediates, writer);
        WriteStatements(outputs, writer);
        WriteProcedureEnd(name, outputs, writer);
    }
    return result;
}

int CodeGenerator::WriteScalarFunction(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer)
{
    SymScalarList inputs;
    return WriteFunctionOfScalar(name, scalar, inputs, writer);
}

void CodeGenerator::SplitVectorComponents(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                          CodeWriter& writer)
{
    WriteStatements(ComponentVariables(name, x, y), writer);
}

void CodeGenerator::WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                                       CodeWriter& writer)
{
    const bool outputsFollow = outputs.Count() > 0;
    const SymScalar* lastInput = inputs.LastScalar();
    inputs.ForEach([&](const SymScalar& input)
                   { WriteInputParameter(*input.Node(), writer, &input == lastInput, outputsFollow); });
    const SymScalar* lastOutput = outputs.LastScalar();
    outputs.ForEach([&](const SymScalar& output)
                    { WriteOutputParameter(*output.Node(), writer, &output == lastOutput); });
}

void CodeGenerator::WriteLocalDeclarations(const SymScalarList& list, CodeWriter& writer)
{
    list.ForEach(
        [&](const SymScalar& element)
        {
            const int32_t type = NodeType(element);
            if (type == IntermediateVariableTypeCode)
                WriteIntermediateDeclaration(AsIntermediate(element), writer);
            else if (type == VariableTypeCode)
                WriteVariableDeclaration(*element.Node(), writer);
        });
}

void CodeGenerator::WriteProcedureHead(const std::wstring& name, const SymScalarList& outputs,
                                       const SymScalarList& inputs, const SymScalarList& intermediates,
                                       CodeWriter& writer)
{
    const bool noParameters = inputs.Count() == 0 && outputs.Count() == 0;
    WriteProcedureHeader(name, writer, noParameters);
    WriteParameterList(inputs, outputs, writer);
    BeginBody(outputs, intermediates, writer);
}

void CodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList&, CodeWriter&) {}

void CodeGenerator::WriteStatements(const SymScalarList& list, CodeWriter& writer)
{
    list.ForEach([&](const SymScalar& variable) { WriteStatement(AsIntermediate(variable), writer); });
}

std::wstring CodeGenerator::FormatScalar(const SymScalar& scalar)
{
    return scalar.AsString(15);
}

void CodeGenerator::WriteVariableDeclaration(const RValue&, CodeWriter&) {}

void CodeGenerator::WriteIntermediateDeclaration(const RVIntermediateVariable&, CodeWriter&) {}

void CodeGenerator::WriteInputParameter(const RValue&, CodeWriter&, bool, bool) {}

void CodeGenerator::WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast)
{
    WriteInputParameter(output, writer, isLast, false);
}

void CodeGenerator::WriteArrayParameter(const std::wstring&, CodeWriter&) {}

void CodeGenerator::WriteProcedureHeader(const std::wstring&, CodeWriter&, bool) {}

void CodeGenerator::BeginBody(const SymScalarList&, const SymScalarList& intermediates, CodeWriter& writer)
{
    WriteLocalDeclarations(intermediates, writer);
}

void CodeGenerator::WriteArrayProcedureHead(const std::wstring& name, const std::wstring& arrayName,
                                            const SymScalarList& firstDeclarations, const SymScalarList& inputs,
                                            const SymScalarList& secondDeclarations, CodeWriter& writer)
{
    WriteArrayProcedureHeader(name, writer, false);
    WriteArrayProcedureInputs(inputs, writer);
    WriteArrayParameter(arrayName, writer);
    BeginArrayProcedureBody(firstDeclarations, secondDeclarations, writer);
}

void CodeGenerator::WriteFunctionHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    WriteProcedureHeader(name, writer, noParameters);
}

void CodeGenerator::WriteArrayProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters)
{
    WriteProcedureHeader(name, writer, noParameters);
}

void CodeGenerator::BeginFunctionBody(const SymScalarList& first, const SymScalarList& second, CodeWriter& writer)
{
    WriteLocalDeclarations(first, writer);
    WriteLocalDeclarations(second, writer);
}

void CodeGenerator::BeginArrayProcedureBody(const SymScalarList& first, const SymScalarList& second,
                                            CodeWriter& writer)
{
    BeginFunctionBody(first, second, writer);
}

void CodeGenerator::WriteFunctionHead(const std::wstring& name, const SymScalarList& outputs,
                                      const SymScalarList& inputs, const SymScalarList& intermediates,
                                      CodeWriter& writer)
{
    const bool noParameters = outputs.Count() <= 1 && inputs.Count() == 0;
    WriteFunctionHeader(name, writer, noParameters);
    WriteParameterList(inputs, SymScalarList(), writer);
    BeginFunctionBody(outputs, intermediates, writer);
}

void CodeGenerator::WriteReturnOfExpression(const std::wstring&, const SymScalar&, const SymScalar&, CodeWriter&)
{
}

void CodeGenerator::WriteReturn(const std::wstring&, const SymScalar&, CodeWriter&) {}

// Vocabulary.

wchar_t CodeGenerator::ListOpenChar() const
{
    return L'[';
}

wchar_t CodeGenerator::ListCloseChar() const
{
    return L']';
}

std::wstring CodeGenerator::CallCloseText() const
{
    return L")";
}

std::wstring CodeGenerator::AssignmentText() const
{
    return L"=";
}

std::wstring CodeGenerator::PiText() const
{
    return L"3.1415926535897932";
}

std::wstring CodeGenerator::OrText() const
{
    return L"||";
}

std::wstring CodeGenerator::AndText() const
{
    return L"&&";
}

std::wstring CodeGenerator::NotText() const
{
    return L"!";
}

std::wstring CodeGenerator::OrExpression(const std::wstring& left, const std::wstring& right) const
{
    return left + OrText() + right;
}

std::wstring CodeGenerator::AndExpression(const std::wstring& left, const std::wstring& right) const
{
    return left + AndText() + right;
}

std::wstring CodeGenerator::NotExpression(const std::wstring& operand) const
{
    return NotText() + operand;
}

std::wstring CodeGenerator::Atan2Text() const
{
    return L"atan2";
}

std::wstring CodeGenerator::PowerText() const
{
    return L"pow";
}

std::wstring CodeGenerator::AbsText() const
{
    return L"abs";
}

std::wstring CodeGenerator::Atan2CallText(const std::wstring& y, const std::wstring& x) const
{
    return OriginAngleText(Atan2Text(), y, x, PiText());
}

std::wstring CodeGenerator::PowerCallText(const std::wstring& base, const std::wstring& exponent) const
{
    return PowerText() + L"(" + base + L"," + exponent + L")";
}

std::wstring CodeGenerator::ConditionalText(const std::wstring& condition, const std::wstring& value) const
{
    return condition + L"?" + value + L":";
}

std::wstring CodeGenerator::FunctionNameText(const UnaryRValue& function) const
{
    return function.CName();
}

std::wstring CodeGenerator::NearZeroTestText(const std::wstring& tested, const std::wstring& whenZero,
                                             const std::wstring& otherwise) const
{
    return NearZeroConditional(AbsText(), tested, whenZero, otherwise);
}

bool CodeGenerator::HasInverseHyperbolicFunctions() const
{
    return false;
}

bool CodeGenerator::HasHyperbolicFunctions() const
{
    return true;
}

bool CodeGenerator::HasInverseSineCosine() const
{
    return true;
}

std::wstring CodeGenerator::SignText(const std::wstring& operand) const
{
    return L"(" + operand + L"<0?-1:1)";
}

std::wstring CodeGenerator::SumText(const RValue& sum)
{
    return sum.PrintText(4);
}

std::wstring CodeGenerator::IntegralText(const RValue& integral)
{
    return integral.PrintText(4);
}

std::wstring CodeGenerator::FunctionApplicationText(const RValue& application)
{
    return application.PrintText(4);
}

std::wstring CodeGenerator::PiecewiseText(const PiecewiseRValue& piecewise)
{
    return OpenArgumentList(piecewise) + L")";
}

std::wstring CodeGenerator::OpenArgumentList(const PiecewiseRValue& piecewise)
{
    return OpenPiecewiseChain(piecewise, InGenerated(*this));
}

// Vectors in the algebra systems and the languages.

AlgebraSystemPrint AlgebraSystemPrinter(CodeLanguage system)
{
    switch (system)
    {
    case CodeLanguage::Mathematica:
        return &RValue::PrintMathematica;
    case CodeLanguage::Maple:
        return &RValue::PrintMaple;
    case CodeLanguage::MuPAD:
        return &RValue::PrintMuPAD;
    case CodeLanguage::Derive:
        return &RValue::PrintDerive;
    case CodeLanguage::Maxima:
        return &RValue::PrintMaxima;
    case CodeLanguage::NSpire:
        return &RValue::PrintTINspire;
    default:
        return nullptr;
    }
}

std::wstring VectorListText(CodeLanguage system, const SymScalar& x, const SymScalar& y, int indexForm)
{
    const AlgebraSystemPrint print = AlgebraSystemPrinter(system);
    const bool braces = system == CodeLanguage::Mathematica;
    return (braces ? L"{" : L"[") + (x.Node()->*print)(indexForm) + L"," + (y.Node()->*print)(indexForm) +
           (braces ? L"}" : L"]");
}

std::wstring VectorAlgebraSystemText(CodeLanguage system, const SymScalar& x, const SymScalar& y)
{
    if (x.ContainsType(IntermediateVariableTypeCode) || y.ContainsType(IntermediateVariableTypeCode))
    {
        if (const std::unique_ptr<CodeGenerator> generator = CodeGenerator::Create(system))
        {
            CodeWriter writer;
            generator->WriteVectorProcedure(std::wstring(), x, y, writer);
            return writer.text;
        }
    }
    return VectorListText(system, x, y, 1);
}

std::wstring VectorProgramText(CodeLanguage language, const std::wstring& name, const SymScalar& x,
                               const SymScalar& y)
{
    const std::unique_ptr<CodeGenerator> generator = CodeGenerator::Create(language);
    return generator ? generator->WriteVectorCode(name, x, y) : std::wstring();
}
