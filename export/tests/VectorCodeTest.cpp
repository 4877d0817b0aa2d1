#include "algebra/tests/PrintTestSupport.h"
#include "export/codegen/AlgebraSystemCodeGenerators.h"
#include "export/codegen/BasicCodeGenerators.h"
#include "export/codegen/JavaCodeGenerators.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// The components (t*y, 2) with the intermediate variable t := x + 1.
struct ComponentsWithIntermediate
{
    SymScalar x = Variable(L"x", 1.25);
    SymScalar y = Variable(L"y", -0.75);
    SymScalar t = SymScalar(new RVIntermediateVariable(L"t", SumOf({x, SymScalar(1)})));
    SymScalar first = ProductOf({t, y});
    SymScalar second = SymScalar(2);
};

struct VectorCase
{
    const char* language;
    std::function<std::unique_ptr<CodeGenerator>()> make;
    // The code of the vector (1, 2) under the name v, and of the components
    // with an intermediate variable.
    const wchar_t* plain;
    const wchar_t* procedure;
};

template <typename Generator> std::function<std::unique_ptr<CodeGenerator>()> Maker()
{
    return [] { return std::make_unique<Generator>(); };
}

std::vector<VectorCase> VectorCases()
{
    return {
        {"C", Maker<CCodeGenerator>(), L"    v_x=1.0;\n    v_y=2.0;\n",
         L"void v(\n     double x ,\n     double y ,\n     double *v_x_ ,\n     double *v_y_ )\n{\n"
         L"    double v_x;\n    double v_y;\n    double t;\n    t=(x+1.0);\n    v_x=(t*y);\n    v_y=2.0;\n"
         L"    *v_x_ = v_x;\n    *v_y_ = v_y;\n}\n"},
        {"C++", Maker<CppCodeGenerator>(), L"    v_x=1.0;\n    v_y=2.0;\n",
         L"void v(\n     double x ,\n     double y ,\n     double &v_x_ ,\n     double &v_y_ )\n{\n"
         L"    double v_x;\n    double v_y;\n    double t;\n    t=(x+1.0);\n    v_x=(t*y);\n    v_y=2.0;\n"
         L"    v_x_ = v_x;\n    v_y_ = v_y;\n}\n"},
        {"C#", Maker<CSharpCodeGenerator>(), L"    v_x=1.0;\n    v_y=2.0;\n",
         L"void v(\n     double x ,\n     double y ,\n     out double v_x_ ,\n     out double v_y_ )\n{\n"
         L"    double v_x = 0;\n    double v_y = 0;\n    double t = 0;\n    t=(x+1.0);\n    v_x=(t*y);\n"
         L"    v_y=2.0;\n    v_x_ = v_x;\n    v_y_ = v_y;\n}\n"},
        {"Java", Maker<JavaCodeGenerator>(), L"    v_x=1.0;\n    v_y=2.0;\n",
         L"void v(\n     double x ,\n     double y ,\n     double[] v_v )\n{\n    double v_x = 0;\n"
         L"    double v_y = 0;\n    double t = 0;\n    t=(x+1.0);\n    v_x=(t*y);\n    v_y=2.0;\n"
         L"    v_v[0] = v_x;\n    v_v[1] = v_y;\n}\n"},
        {"JavaScript", Maker<JavaScriptCodeGenerator>(), L"    v_x=1.0;\n    v_y=2.0;\n",
         L"function v(\n     x ,\n     y ,\n     v_v )\n{\n    var v_x = 0;\n    var v_y = 0;\n    var t = "
         L"0;\n"
         L"    t=(x+1.0);\n    v_x=(t*y);\n    v_y=2.0;\n    v_v[0] = v_x;\n    v_v[1] = v_y;\n}\n"},
        {"ActionScript", Maker<ActionScriptCodeGenerator>(), L"    v_x=1.0;\n    v_y=2.0;\n",
         L"public function v(\n     x:Number ,\n     y:Number ,\n     v_v:Array)\n:void\n{\n"
         L"    var v_x:Number;\n    var v_y:Number;\n    var t:Number;\n    t=(x+1.0);\n    v_x=(t*y);\n"
         L"    v_y=2.0;\n    v_v[0] = v_x;\n    v_v[1] = v_y;\n}\n"},
        {"Visual Basic", Maker<VBCodeGenerator>(), L"    v_x=1.0\n    v_y=2.0\n",
         L"Sub v(ByVal x As Double , ByVal y As Double , ByRef v_x_ As Double  ,ByRef v_y_ As Double  )\n"
         L"    Dim v_x As Double\n    Dim v_y As Double\n    Dim t As Double\n    t=(x+1.0)\n    v_x=(t*y)\n"
         L"    v_y=2.0\n    v_x_ = v_x\n    v_y_ = v_y\nEnd Sub\n"},
        {"Maple", Maker<MapleCodeGenerator>(), L"    v_x := 1;\n    v_y := 2;\n",
         L"v := proc(\nx, y )    local t;\n    t := (x+1);\n    v_x := (t*y);\n    v_y := 2;\n    [v_x, v_y];\n"
         L"end;\n"},
        {"Mathematica", Maker<MathematicaCodeGenerator>(), L"    v_x = 1;\n    v_y = 2;\n",
         L"v[\n    Module[ {\nt},    t = (x+1);\n    v_x = (t*y);\n    v_y = 2;\n    {v_x, v_y}\n    ]\n"},
        {"Derive", Maker<DeriveCodeGenerator>(), L"    v_x := 1, \n    v_y := 2, \n",
         L"v(\nx, y    , t := 0\n) := Prog(        t := (x+1), \n    v_x := (t*y), \n    v_y := 2, \n"
         L"    RETURN [v_x, v_y])\n"},
    };
}

class VectorCode : public ::testing::TestWithParam<VectorCase>
{
};

TEST_P(VectorCode, WritesTheTwoComponentStatementsWithoutIntermediates)
{
    EXPECT_EQ(GetParam().make()->WriteVectorCode(L"v", SymScalar(1), SymScalar(2)), GetParam().plain);
}

TEST_P(VectorCode, WritesAProcedureWhenAComponentHoldsAnIntermediate)
{
    const ComponentsWithIntermediate components;
    EXPECT_EQ(GetParam().make()->WriteVectorCode(L"v", components.first, components.second), GetParam().procedure);
}

INSTANTIATE_TEST_SUITE_P(Languages, VectorCode, ::testing::ValuesIn(VectorCases()),
                         [](const ::testing::TestParamInfo<VectorCase>& info)
                         { return CaseName(info.param.language); });
} // namespace

TEST(VectorCodeProcedure, AnIntermediateInTheSecondComponentAloneStillWritesTheProcedure)
{
    const ComponentsWithIntermediate components;
    const std::wstring code = MapleCodeGenerator().WriteVectorCode(L"", components.second, components.first);
    EXPECT_EQ(code, L"proc(\nx, y )    local t;\n    t := (x+1);\n    _x := 2;\n    _y := (t*y);\n    [_x, _y];\nend;\n");
}

TEST(VectorCodeProcedure, ListsEachInputOnceInCanonicalOrder)
{
    const ComponentsWithIntermediate components;
    // y before x in the expressions, and x used twice.
    const SymScalar first = ProductOf({components.y, components.x});
    const SymScalar second = SumOf({components.x, components.t});
    EXPECT_EQ(JavaScriptCodeGenerator().WriteVectorCode(L"w", first, second),
              L"function w(\n     x ,\n     y ,\n     w_v )\n{\n    var w_x = 0;\n    var w_y = 0;\n"
              L"    var t = 0;\n    t=(x+1.0);\n    w_x=(y*x);\n    w_y=(x+t);\n    w_v[0] = w_x;\n"
              L"    w_v[1] = w_y;\n}\n");
}
