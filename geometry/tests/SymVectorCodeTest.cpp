#include "algebra/names/ZRName.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/print/CodeGenerator.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <array>
#include <memory>

namespace
{
// A generator that marks its statements with the language it stands for, so
// that a test sees which generator a print operation built.
template <CodeLanguage language> class MarkingGenerator : public CodeGenerator
{
public:
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override
    {
        writer.AppendLine(std::to_wstring(static_cast<int>(language)) + L":" +
                          variable.PrintDefinitionGenerated(*this) + L";");
    }
};

template <CodeLanguage language> std::unique_ptr<CodeGenerator> MakeMarkingGenerator()
{
    return std::make_unique<MarkingGenerator<language>>();
}

// Registers marking generators for the languages while it lives.
class RegisteredMarkers
{
public:
    RegisteredMarkers()
    {
        CodeGenerator::Register(CodeLanguage::C, &MakeMarkingGenerator<CodeLanguage::C>);
        CodeGenerator::Register(CodeLanguage::VisualBasic, &MakeMarkingGenerator<CodeLanguage::VisualBasic>);
        CodeGenerator::Register(CodeLanguage::VBA, &MakeMarkingGenerator<CodeLanguage::VBA>);
        CodeGenerator::Register(CodeLanguage::Maple, &MakeMarkingGenerator<CodeLanguage::Maple>);
    }
    ~RegisteredMarkers()
    {
        for (CodeLanguage language :
             {CodeLanguage::C, CodeLanguage::VisualBasic, CodeLanguage::VBA, CodeLanguage::Maple})
            CodeGenerator::Register(language, nullptr);
    }
};

// The marker of the language's statements.
std::wstring Marker(CodeLanguage language)
{
    return std::to_wstring(static_cast<int>(language)) + L":";
}

std::array<std::wstring, 6> PrintedInEverySystem(const SymVector& v)
{
    return {v.PrintMathematica(), v.PrintMaple(),  v.PrintMuPAD(),
            v.PrintDerive(),      v.PrintMaxima(), v.PrintNSpire()};
}

SymScalar Intermediate(const wchar_t* name, const SymScalar& definition)
{
    return SymScalar(new RVIntermediateVariable(name, definition));
}
} // namespace

TEST(SymVectorCode, AVectorWithoutIntermediatesPrintsAsAListInEachSystem)
{
    const SymVector v(SymScalar(1), SymScalar(2));
    const std::array<std::wstring, 6> expected = {L"{1,2}", L"[1,2]", L"[1,2]", L"[1,2]", L"[1,2]", L"[1,2]"};
    EXPECT_EQ(PrintedInEverySystem(v), expected);
    // A point prints as its vector, even while generators are registered.
    const RegisteredMarkers registered;
    EXPECT_EQ(PrintedInEverySystem(SymPoint(SymScalar(1), SymScalar(2))), expected);
}

TEST(SymVectorCode, ComponentsPrintWithTheSystemsSubscripts)
{
    const SymScalar subscripted(ZRName::FromText(L"x[1]"), ZRReal(2.0));
    const SymVector v(subscripted, SymScalar::Pi());
    EXPECT_EQ(v.PrintMathematica(), L"{Subscript[x,1],Pi}");
    EXPECT_EQ(v.PrintMaple(), L"[x[1],Pi]");
    EXPECT_EQ(v.PrintMaxima(), L"[x[1],%pi]");
}

TEST(SymVectorCode, APolarVectorPrintsItsCartesianComponents)
{
    const SymVector polar(std::make_unique<SymPolarVector>(SymScalar(2), Variable(L"a", 0.5)));
    EXPECT_EQ(polar.PrintMaple(), L"[(2*cos(a)),(2*sin(a))]");
}

TEST(SymVectorCode, AnIntermediateInOneComponentSendsTheVectorThroughTheGenerator)
{
    const SymScalar x = Variable(L"x", 1.5);
    const SymVector v(Intermediate(L"t", x + SymScalar(1)), SymScalar(2));
    // Without a generator the definitions cannot be written.
    EXPECT_EQ(v.PrintMaple(), L"[t,2]");
    const RegisteredMarkers registered;
    const std::wstring maple = Marker(CodeLanguage::Maple);
    EXPECT_EQ(v.PrintMaple(), maple + L"t=(x+1.0);\n" + maple + L"_x=t;\n" + maple + L"_y=2.0;\n");
    const SymVector yOnly(SymScalar(2), Intermediate(L"t", x + SymScalar(1)));
    EXPECT_EQ(yOnly.PrintMaple(), maple + L"t=(x+1.0);\n" + maple + L"_x=2.0;\n" + maple + L"_y=t;\n");
}

TEST(SymVectorCode, VisualBasicDialectOneUsesTheVBAGenerator)
{
    const SymVector v(SymScalar(1), SymScalar(2));
    const RegisteredMarkers registered;
    EXPECT_EQ(v.PrintVB(L"v", 1).rfind(Marker(CodeLanguage::VBA), 0), 0u);
    EXPECT_EQ(v.PrintVB(L"v", 0).rfind(Marker(CodeLanguage::VisualBasic), 0), 0u);
    EXPECT_EQ(v.PrintVB(L"v", 2).rfind(Marker(CodeLanguage::VisualBasic), 0), 0u);
}

TEST(SymVectorCode, TheDefaultCNamesTheComponentsUnderscoreXAndY)
{
    const SymVector v(SymScalar(1), SymScalar(2));
    EXPECT_EQ(v.PrintCDefault(), L"");
    const RegisteredMarkers registered;
    const std::wstring c = Marker(CodeLanguage::C);
    EXPECT_EQ(v.PrintCDefault(), c + L"_x=1.0;\n" + c + L"_y=2.0;\n");
    EXPECT_EQ(v.PrintC(L"p"), c + L"p_x=1.0;\n" + c + L"p_y=2.0;\n");
}
