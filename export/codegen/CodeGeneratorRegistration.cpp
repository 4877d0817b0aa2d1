#include "export/codegen/CodeGeneratorRegistration.h"

#include "export/codegen/AlgebraSystemCodeGenerators.h"
#include "export/codegen/BasicCodeGenerators.h"
#include "export/codegen/JavaCodeGenerators.h"

#include <memory>

namespace
{
template <typename Generator> std::unique_ptr<CodeGenerator> Make()
{
    return std::make_unique<Generator>();
}
} // namespace

void RegisterCodeGenerators()
{
    CodeGenerator::Register(CodeLanguage::C, &Make<CCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::Cpp, &Make<CppCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::CSharp, &Make<CSharpCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::Java, &Make<JavaCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::JavaScript, &Make<JavaScriptCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::ActionScript, &Make<ActionScriptCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::JavaApplet, &Make<JavaAppletCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::JavaScriptApplet, &Make<JavaScriptAppletCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::VisualBasic, &Make<VBCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::VBA, &Make<VBACodeGenerator>);
    CodeGenerator::Register(CodeLanguage::Mathematica, &Make<MathematicaCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::Maple, &Make<MapleCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::MuPAD, &Make<MupadCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::Derive, &Make<DeriveCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::Maxima, &Make<MaximaCodeGenerator>);
    CodeGenerator::Register(CodeLanguage::NSpire, &Make<NSpireCodeGenerator>);
}
