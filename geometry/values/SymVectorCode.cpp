// The texts of exact vectors and points for the outside algebra systems and
// their program code, written through the code generators that the export
// library registers.

#include "algebra/print/CodeGenerator.h"
#include "geometry/values/SymVector.h"

std::wstring SymVector::PrintMathematica() const
{
    return VectorAlgebraSystemText(CodeLanguage::Mathematica, X(), Y());
}

std::wstring SymVector::PrintMaple() const
{
    return VectorAlgebraSystemText(CodeLanguage::Maple, X(), Y());
}

std::wstring SymVector::PrintMuPAD() const
{
    return VectorAlgebraSystemText(CodeLanguage::MuPAD, X(), Y());
}

std::wstring SymVector::PrintDerive() const
{
    return VectorAlgebraSystemText(CodeLanguage::Derive, X(), Y());
}

std::wstring SymVector::PrintMaxima() const
{
    return VectorAlgebraSystemText(CodeLanguage::Maxima, X(), Y());
}

std::wstring SymVector::PrintNSpire() const
{
    return VectorAlgebraSystemText(CodeLanguage::NSpire, X(), Y());
}

std::wstring SymVector::PrintC(const std::wstring& name) const
{
    return VectorProgramText(CodeLanguage::C, name, X(), Y());
}

std::wstring SymVector::PrintCDefault() const
{
    return PrintC(std::wstring());
}

std::wstring SymVector::PrintJava(const std::wstring& name) const
{
    return VectorProgramText(CodeLanguage::Java, name, X(), Y());
}

std::wstring SymVector::PrintJavaDefault() const
{
    return PrintJava(std::wstring());
}

std::wstring SymVector::PrintCpp(const std::wstring& name) const
{
    return VectorProgramText(CodeLanguage::Cpp, name, X(), Y());
}

std::wstring SymVector::PrintCSharp(const std::wstring& name) const
{
    return VectorProgramText(CodeLanguage::CSharp, name, X(), Y());
}

std::wstring SymVector::PrintVB(const std::wstring& name, int dialect) const
{
    const CodeLanguage language = dialect == 1 ? CodeLanguage::VBA : CodeLanguage::VisualBasic;
    return VectorProgramText(language, name, X(), Y());
}

std::wstring SymVector::PrintJavaScript(const std::wstring& name) const
{
    return VectorProgramText(CodeLanguage::JavaScript, name, X(), Y());
}

std::wstring SymVector::PrintActionScript(const std::wstring& name) const
{
    return VectorProgramText(CodeLanguage::ActionScript, name, X(), Y());
}
