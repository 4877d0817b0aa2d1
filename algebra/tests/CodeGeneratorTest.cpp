#include "algebra/print/CodeGenerator.h"

#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/tests/PrintTestSupport.h"

#include <gtest/gtest.h>

TEST(CodeWriter, StartsEmptyAndIndentsLinesByItsLevel)
{
    CodeWriter writer;
    EXPECT_EQ(writer.indentUnit, L"    ");
    EXPECT_EQ(writer.indentLevel, 0);
    EXPECT_TRUE(writer.text.empty());
    writer.AppendLine(L"a");
    writer.indentLevel = 2;
    writer.AppendLine(L"b");
    EXPECT_EQ(writer.text, L"a\n        b\n");
}

TEST(CodeGenerator, TheBaseVocabularyIsThatOfC)
{
    BaseVocabularyGenerator generator;
    EXPECT_EQ(generator.PiText(), L"3.1415926535897932");
    EXPECT_EQ(generator.OrExpression(L"(a)", L"(b)"), L"(a)||(b)");
    EXPECT_EQ(generator.AndExpression(L"(a)", L"(b)"), L"(a)&&(b)");
    EXPECT_EQ(generator.NotExpression(L"(a)"), L"!(a)");
    EXPECT_EQ(generator.Atan2CallText(L"y", L"x"), L"((y)==0&&(x)==0?3.1415926535897932/2:atan2(y,x))");
    EXPECT_EQ(generator.PowerCallText(L"x", L"2.0"), L"pow(x,2.0)");
    EXPECT_EQ(generator.ConditionalText(L"c", L"v"), L"c?v:");
    EXPECT_EQ(generator.NearZeroTestText(L"x", L"a", L"b"), L"(abs(x)<1.0e-7 ? a : b)");
    EXPECT_EQ(generator.SignText(L"x"), L"(x<0?-1:1)");
    EXPECT_EQ(generator.AssignmentText(), L"=");
    EXPECT_FALSE(generator.HasInverseHyperbolicFunctions());
    EXPECT_TRUE(generator.HasHyperbolicFunctions());
    EXPECT_TRUE(generator.HasInverseSineCosine());
}

TEST(CodeGenerator, NodesPrintThroughTheGeneratorsVocabulary)
{
    BaseVocabularyGenerator generator;
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar y = Variable(L"y", -2);
    const SymScalar two(2);
    const auto generated = [&generator](const SymScalar& s) { return s.Node()->PrintCGenerated(generator); };
    EXPECT_EQ(generated(PowerOf(x, two)), L"pow(x,2.0)");
    EXPECT_EQ(generated(SymScalar::Pi()), L"3.1415926535897932");
    EXPECT_EQ(generated(ListNodeOf({x, y})), L"(x,y)");
    EXPECT_EQ(generated(SymScalar(new LogicalAndRValue(Greater(x, y), Less(y, x)))), L"(x>y)&&(y<x)");
    EXPECT_EQ(generated(SymScalar(new LogicalNotRValue(Greater(x, y)))), L"!(x>y)");
    EXPECT_EQ(generated(SymScalar(new ATan2RValue(y, x))),
              L"((y)==0&&(x)==0?3.1415926535897932/2:atan2(y,x))");
    EXPECT_EQ(generated(signum(x)), L"(x<0?-1:1)");
    EXPECT_EQ(generated(fabs(x)), L"fabs(x)");
    EXPECT_EQ(generated(SymScalar(new IfZeroRValue(x, y, two))), L"(abs(x)<1.0e-7 ? y : 2.0)");
    EXPECT_EQ(generated(PiecewiseOf({Piece(x, Greater(x, y)), Piece(y, Less(x, y))})), L"(x>y?x:x<y?y:0)");
    EXPECT_EQ(generated(PiecewiseOf({Piece(x, Greater(x, y)), Otherwise(y)})), L"(x>y?x:y)");
    EXPECT_EQ(generated(SymScalar(new SinhRValue(x))), L"sinh(x)");
    const ASinhRValue asinhOfX(x);
    EXPECT_EQ(asinhOfX.PrintCGenerated(generator), L"(" + generated(asinhOfX.LogarithmForm()) + L")");
    // The base writes a function application as its plain text with 4 digits.
    EXPECT_EQ(generated(ApplyUserFunction(L"f", x, x, Real(1.0 / 3.0))), L"f(0.3333)");
}

TEST(CodeGenerator, WritesEachDefinitionAfterThoseItUses)
{
    BaseVocabularyGenerator generator;
    CodeWriter writer;
    generator.WriteScalarFunction(L"r", ExpressionWithIntermediates(), writer);
    EXPECT_EQ(writer.text, L"t1=(x+1.0);\nt2=pow(t1,2.0);\nr=(t2+y);\n");
}

TEST(CodeGenerator, ScalarCodeIsTheBareExpressionWithoutIntermediates)
{
    BaseVocabularyGenerator generator;
    const SymScalar x = Variable(L"x", 1.5);
    EXPECT_EQ(generator.WriteScalarCode(L"r", SumOf({x, SymScalar(1)})), L"(x+1)");
    EXPECT_EQ(generator.WriteScalarCode(L"", ExpressionWithIntermediates()),
              L"t1=(x+1.0);\nt2=pow(t1,2.0);\n(t2+y)\n");
}

TEST(CodeGenerator, CreatesOnlyRegisteredLanguages)
{
    EXPECT_EQ(CodeGenerator::Create(CodeLanguage::Maple), nullptr);
    {
        const RegisteredForMaple registered;
        EXPECT_NE(dynamic_cast<BaseVocabularyGenerator*>(CodeGenerator::Create(CodeLanguage::Maple).get()),
                  nullptr);
    }
    EXPECT_EQ(CodeGenerator::Create(CodeLanguage::Maple), nullptr);
}

TEST(SymScalarPrinting, AlgebraSystemsPrintTheNodeWithIndexFormsUnlessItHoldsIntermediates)
{
    const SymScalar subscripted(ZRName::FromText(L"x[1]"), ZRReal(2.0));
    const SymScalar sum = SumOf({subscripted, SymScalar(1)});
    EXPECT_EQ(sum.PrintMaple(), L"(x[1]+1)");
    EXPECT_EQ(sum.PrintMathematica(), L"(Subscript[x,1]+1)");
    EXPECT_EQ(SymScalar::Pi().PrintNSpire(), L"pi");
    // Without a registered generator the definitions cannot be written.
    EXPECT_EQ(ExpressionWithIntermediates().PrintMaple(), L"(t2+y)");
    const RegisteredForMaple registered;
    EXPECT_EQ(ExpressionWithIntermediates().PrintMaple(), L"t1=(x+1.0);\nt2=pow(t1,2.0);\n(t2+y)\n");
    EXPECT_EQ(sum.PrintMaple(), L"(x[1]+1)");
}

TEST(SymScalarPrinting, ProgramCodeFallsBackToTheDirectFormsWithoutGenerators)
{
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar square = PowerOf(x, SymScalar(2));
    EXPECT_EQ(square.PrintC(L"r"), L"pow(x,2.0)");
    EXPECT_EQ(square.PrintCpp(L"r"), L"pow(x,2.0)");
    EXPECT_EQ(square.PrintJavaScript(L"r"), L"Math.pow(x,2)");
    EXPECT_EQ(square.PrintCSharp(L"r"), L"Math.Pow(x,2.0)");
    EXPECT_EQ(square.PrintVB(L"r", 1), L"(x)^(2.0)");
}
