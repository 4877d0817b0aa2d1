#include "algebra/print/CodeGenerator.h"

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RValue.h"
#include "algebra/print/ProgrammingSyntaxes.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"

#include <initializer_list>
#include <map>
#include <mutex>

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

// The statement of each intermediate variable of the list, in its order.
void WriteStatements(CodeGenerator& generator, const SymScalarList& variables, CodeWriter& writer)
{
    variables.ForEach(
        [&](const SymScalar& variable)
        { generator.WriteStatement(static_cast<const RVIntermediateVariable&>(*variable.Node()), writer); });
}

// The components bound to the intermediate variables name_x and name_y.
SymScalarList ComponentVariables(const std::wstring& name, const SymScalar& x, const SymScalar& y)
{
    SymScalarList components;
    components.AppendCopy(SymScalar(new RVIntermediateVariable(name + L"_x", x)));
    components.AppendCopy(SymScalar(new RVIntermediateVariable(name + L"_y", y)));
    return components;
}
} // namespace

// Writers.

CodeWriter::CodeWriter() : indentUnit(L"    "), indentLevel(0) {}

void CodeWriter::AppendLine(const std::wstring& line)
{
    for (int32_t level = 0; level < indentLevel; ++level)
        text += indentUnit;
    text += line;
    text += L'\n';
}

// Registration.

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

// Whole scalars.

void CodeGenerator::WriteScalarExpression(const std::wstring& name, const SymScalar& scalar,
                                          CodeWriter& writer)
{
    // The collection enters each definition before it lists its variable, so
    // every definition comes after those of the variables it uses.
    SymScalarList variables;
    scalar.CollectIntermediateVariables(variables);
    WriteStatements(*this, variables, writer);
    if (name.empty())
        writer.AppendLine(FormatScalar(scalar));
    else
        writer.AppendLine(name + AssignmentText() + FormatScalar(scalar) + StatementEndText());
}

std::wstring CodeGenerator::ScalarCode(const std::wstring& name, const SymScalar& scalar)
{
    if (!scalar.ContainsType(IntermediateVariableTypeCode))
        return FormatScalar(scalar);
    CodeWriter writer;
    WriteScalarExpression(name, scalar, writer);
    return writer.text;
}

void CodeGenerator::WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer)
{
    writer.AppendLine(DefinitionText(variable) + StatementEndText());
}

// Whole vectors.

std::wstring CodeGenerator::VectorCode(const std::wstring& name, const SymScalar& x, const SymScalar& y)
{
    CodeWriter writer;
    if (x.ContainsType(IntermediateVariableTypeCode) || y.ContainsType(IntermediateVariableTypeCode))
        WriteVectorExpression(name, x, y, writer);
    else
        SplitVectorComponents(name, x, y, writer);
    return writer.text;
}

void CodeGenerator::SplitVectorComponents(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                          CodeWriter& writer)
{
    WriteStatements(*this, ComponentVariables(name, x, y), writer);
}

int CodeGenerator::WriteVectorExpression(const std::wstring& name, const SymScalar& x, const SymScalar& y,
                                         CodeWriter& writer)
{
    const SymScalarList outputs = ComponentVariables(name, x, y);
    OrderedSymScalarList inputs;
    SymScalarList intermediates;
    for (const SymScalar* component : {&x, &y})
    {
        SymScalarList variables;
        component->CollectVariablesDeep(variables, 0);
        inputs.InsertAll(variables);
        component->CollectIntermediateVariables(intermediates);
    }
    WriteProcedureHead(name, outputs, inputs, intermediates, writer);
    WriteStatements(*this, intermediates, writer);
    WriteStatements(*this, outputs, writer);
    WriteProcedureEnd(name, outputs, writer);
    return 0;
}

void CodeGenerator::WriteProcedureHead(const std::wstring&, const SymScalarList&, const SymScalarList&,
                                       const SymScalarList&, CodeWriter&)
{
}

void CodeGenerator::WriteProcedureEnd(const std::wstring&, const SymScalarList&, CodeWriter&) {}

std::wstring CodeGenerator::FormatScalar(const SymScalar& scalar)
{
    return scalar.AsString(15);
}

std::wstring CodeGenerator::AssignmentText() const
{
    return L"=";
}

std::wstring CodeGenerator::StatementEndText() const
{
    return L";";
}

// Vocabulary.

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

std::wstring CodeGenerator::Atan2Call(const std::wstring& y, const std::wstring& x) const
{
    return OriginAngleText(Atan2Text(), y, x, PiText());
}

std::wstring CodeGenerator::PowerCall(const std::wstring& base, const std::wstring& exponent) const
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

bool CodeGenerator::HasInverseHyperbolic() const
{
    return false;
}

bool CodeGenerator::HasHyperbolic() const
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

std::wstring CodeGenerator::WriteArgumentList(const PiecewiseRValue& piecewise)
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
            generator->WriteVectorExpression(std::wstring(), x, y, writer);
            return writer.text;
        }
    }
    return VectorListText(system, x, y, 1);
}

std::wstring VectorProgramText(CodeLanguage language, const std::wstring& name, const SymScalar& x,
                               const SymScalar& y)
{
    const std::unique_ptr<CodeGenerator> generator = CodeGenerator::Create(language);
    return generator ? generator->VectorCode(name, x, y) : std::wstring();
}
