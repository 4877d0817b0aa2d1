// The symbolic scalar's texts for the outside algebra systems and its program
// code, written through the code generators that the export library registers.

#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/PrintLimit.h"
#include "algebra/scalar/SymScalar.h"

#include <functional>

namespace
{
// The node printed directly with the index-form flag set, unless the
// expression holds intermediate variables and the system's generator is
// registered: then the generator's definitions and expression.
std::wstring AlgebraSystemText(const SymScalar& scalar, CodeLanguage language)
{
    const PrintScope scope;
    if (scalar.Node()->IsTooHigh() || scope.Refuses(scalar))
        return (RValue::HeightLimitError().Node()->*AlgebraSystemPrinter(language))(1);
    if (scalar.ContainsType(IntermediateVariableTypeCode))
    {
        if (const std::unique_ptr<CodeGenerator> generator = CodeGenerator::Create(language))
        {
            CodeWriter writer;
            generator->WriteScalarFunction(std::wstring(), scalar, writer);
            return writer.text;
        }
    }
    return (scalar.Node()->*AlgebraSystemPrinter(language))(1);
}

// The language's generator's code for the scalar under the name; the node's
// direct form while no generator is registered.
std::wstring ProgramText(const SymScalar& scalar, CodeLanguage language, const std::wstring& name,
                         const std::function<std::wstring(const RValue&)>& direct)
{
    const PrintScope scope;
    if (scalar.Node()->IsTooHigh() || scope.Refuses(scalar))
        return direct(*RValue::HeightLimitError().Node());
    if (const std::unique_ptr<CodeGenerator> generator = CodeGenerator::Create(language))
        return generator->WriteScalarCode(name, scalar);
    return direct(*scalar.Node());
}

std::wstring DirectJavaScript(const RValue& node)
{
    return node.PrintJavaScript(0);
}
} // namespace

std::wstring SymScalar::PrintMathematica() const
{
    return AlgebraSystemText(*this, CodeLanguage::Mathematica);
}

std::wstring SymScalar::PrintMaple() const
{
    return AlgebraSystemText(*this, CodeLanguage::Maple);
}

std::wstring SymScalar::PrintMuPAD() const
{
    return AlgebraSystemText(*this, CodeLanguage::MuPAD);
}

std::wstring SymScalar::PrintDerive() const
{
    return AlgebraSystemText(*this, CodeLanguage::Derive);
}

std::wstring SymScalar::PrintMaxima() const
{
    return AlgebraSystemText(*this, CodeLanguage::Maxima);
}

std::wstring SymScalar::PrintNSpire() const
{
    return AlgebraSystemText(*this, CodeLanguage::NSpire);
}

std::wstring SymScalar::PrintC(const std::wstring& name) const
{
    return ProgramText(*this, CodeLanguage::C, name, [](const RValue& node) { return node.PrintC(); });
}

std::wstring SymScalar::PrintJava(const std::wstring& name) const
{
    return ProgramText(*this, CodeLanguage::Java, name, DirectJavaScript);
}

std::wstring SymScalar::PrintCpp(const std::wstring& name) const
{
    // A scalar's C++ is its C.
    return PrintC(name);
}

std::wstring SymScalar::PrintCSharp(const std::wstring& name) const
{
    return ProgramText(*this, CodeLanguage::CSharp, name,
                       [](const RValue& node) { return node.PrintCSharp(); });
}

std::wstring SymScalar::PrintVB(const std::wstring& name, int dialect) const
{
    const CodeLanguage language = dialect == 1 ? CodeLanguage::VBA : CodeLanguage::VisualBasic;
    return ProgramText(*this, language, name,
                       [dialect](const RValue& node) { return node.PrintVisualBasic(dialect); });
}

std::wstring SymScalar::PrintJavaScript(const std::wstring& name) const
{
    return ProgramText(*this, CodeLanguage::JavaScript, name, DirectJavaScript);
}

std::wstring SymScalar::PrintActionScript(const std::wstring& name) const
{
    return ProgramText(*this, CodeLanguage::ActionScript, name, DirectJavaScript);
}
