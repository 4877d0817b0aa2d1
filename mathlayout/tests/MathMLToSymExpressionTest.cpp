#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "mathlayout/MathMLTextEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct ContentCase
{
    const char* what;
    const wchar_t* text;
    const wchar_t* printed; // the value's plain text; null: the reading fails
    int32_t typeCode;       // of the value's node; 0: not checked
};

class ContentReader : public ::testing::TestWithParam<ContentCase>
{
};

TEST_P(ContentReader, BuildsTheValue)
{
    const ContentCase& c = GetParam();
    SymExpression value(SymScalar(7));
    const bool read = MathMLToSymExpression(value, c.text, false);
    if (!c.printed)
    {
        EXPECT_FALSE(read) << c.what;
        EXPECT_EQ(value.Print(15), L"7") << c.what;
        return;
    }
    ASSERT_TRUE(read) << c.what;
    EXPECT_EQ(value.Print(15), c.printed) << c.what;
    if (c.typeCode != 0)
    {
        ASSERT_EQ(value.Object()->TypeCode(), ScalarExpressionKind) << c.what;
        EXPECT_EQ(value.Object()->ToScalar().Node()->TypeCode(), c.typeCode) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentReader,
    ::testing::Values(
        ContentCase{"variable", L"<math><ci> x </ci></math>", L"x", VariableTypeCode},
        ContentCase{"subscripted variable", L"<math><ci>x[1]</ci></math>", L"x[1]", VariableTypeCode},
        ContentCase{"subscript written as msub", L"<math><ci><msub><mi>x</mi><mn>1</mn></msub></ci></math>", L"x[1]",
                    VariableTypeCode},
        ContentCase{"integer in brackets", L"<math><cn type=\"integer\">(-3)</cn></math>", L"(-3)", IntegerTypeCode},
        ContentCase{"integer beyond 64 bits", L"<math><cn>123456789012345678901234567890</cn></math>",
                    L"123456789012345678901234567890", IntegerTypeCode},
        ContentCase{"rational", L"<math><cn type='rational'>1<sep/>2</cn></math>", L"1/2", RationalTypeCode},
        ContentCase{"rational with large terms",
                    L"<math><cn type='rational'>-123456789012345678901<sep/>98765432109876543210</cn></math>",
                    L"(-123456789012345678901/98765432109876543210)", RationalTypeCode},
        ContentCase{"pi", L"<math><cn type='constant'>&pi;</cn></math>", L"\u03C0", PiTypeCode},
        ContentCase{"pi element", L"<math><pi/></math>", L"\u03C0", PiTypeCode},
        ContentCase{"infinity", L"<math><cn type='constant'>&infin;</cn></math>", L"\u221E", InfinityTypeCode},
        ContentCase{"unknown constant", L"<math><cn type='constant'>e</cn></math>", L"0", IntegerTypeCode},
        ContentCase{"real", L"<math><cn type='real'>(2.5)</cn></math>", L"2.5", RealTypeCode},
        ContentCase{"cube root", L"<math><apply><root/><degree><cn>3</cn></degree><ci>x</ci></apply></math>",
                    L"(x)^(1/3)", PowerTypeCode},
        ContentCase{"square root", L"<math><apply><root/><ci>x</ci></apply></math>", L"(x)^(1/2)", 0},
        ContentCase{"sum of one operand", L"<math><apply><plus/><ci>x</ci></apply></math>", L"(x)", SumTypeCode},
        ContentCase{"negation", L"<math><apply><minus/><ci>x</ci></apply></math>", L"((-1)*x)", 0},
        ContentCase{"difference ignores a third", L"<math><apply><minus/><ci>x</ci><ci>y</ci><ci>z</ci></apply></math>",
                    L"(x+((-1)*y))", 0},
        ContentCase{"integral of three arguments is empty",
                    L"<math><apply><int/><bvar><ci>x</ci></bvar><lowlimit><cn>0</cn></lowlimit><ci>x</ci></apply></math>",
                    nullptr, 0},
        ContentCase{"second derivative", L"<math><apply><partialdiff/><ci>x</ci><cn>2</cn><ci>f</ci></apply></math>",
                    L"f''(x)", FunctionApplicationTypeCode},
        ContentCase{"order truncated", L"<math><apply><partialdiff/><ci>x</ci><cn type='real'>2.9</cn><ci>f</ci>"
                                       L"</apply></math>",
                    L"f''(x)", FunctionApplicationTypeCode},
        ContentCase{"tokens before content are skipped",
                    L"<math><semantics><mi>t</mi><annotation-xml><apply><times/><ci>a</ci><ci>b</ci></apply>"
                    L"</annotation-xml></semantics></math>",
                    L"(a*b)", ProductTypeCode},
        ContentCase{"token inside content is a variable", L"<math><apply><plus/><mi>t</mi><ci>a</ci></apply></math>",
                    L"(t+a)", SumTypeCode},
        ContentCase{"first of two top-level values", L"<math><ci>a</ci><ci>b</ci></math>", L"a", 0},
        ContentCase{"equation outside a list", L"<math><apply><eq/><ci>t[1]</ci><ci>x</ci></apply></math>",
                    L"t[1]=x", EqualTypeCode},
        ContentCase{"vector of three entries is the first", L"<math><vector><ci>a</ci><ci>b</ci><ci>c</ci></vector></math>",
                    L"a", 0},
        ContentCase{"matrix of rows",
                    L"<math><matrix><matrixrow><cn>1</cn><cn>2</cn></matrixrow>"
                    L"<matrixrow><cn>3</cn><ci>x</ci></matrixrow></matrix></math>",
                    L"(1,2)", 0},
        ContentCase{"piecewise", L"<math><piecewise><piece><ci>a</ci><apply><lt/><ci>x</ci><cn>0</cn></apply></piece>"
                                 L"<otherwise><ci>b</ci></otherwise></piecewise></math>",
                    L"piecewise({a , x<0},{b , otherwise })", 0},
        ContentCase{"list", L"<math><list><ci>a</ci><ci>b</ci></list></math>", L"{a,b}", 0},
        ContentCase{"no content", L"<math><mi>x</mi></math>", nullptr, 0},
        ContentCase{"not XML", L"<math><ci>x</math>", nullptr, 0},
        ContentCase{"cyclic definitions",
                    L"<math><list><ci>x</ci><apply><eq/><ci>t[1]</ci><ci>t[2]</ci></apply>"
                    L"<apply><eq/><ci>t[2]</ci><ci>t[1]</ci></apply></list></math>",
                    nullptr, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct ReadingCase
{
    const char* what;
    const wchar_t* text;
    MathMLReading reading;
    const wchar_t* printed;
    int32_t typeCode; // of the value's node
};

class ContentReadingModes : public ::testing::TestWithParam<ReadingCase>
{
};

// Stored expressions kept as typed read back with the very structure written;
// the canonical reading carries each node out by its own rules instead.
TEST_P(ContentReadingModes, GiveTheFormOfTheMode)
{
    const ReadingCase& c = GetParam();
    SymExpression value;
    ASSERT_TRUE(MathMLToSymExpression(value, c.text, c.reading)) << c.what;
    EXPECT_EQ(value.Print(15), c.printed) << c.what;
    ASSERT_EQ(value.Object()->TypeCode(), ScalarExpressionKind) << c.what;
    EXPECT_EQ(value.Object()->ToScalar().Node()->TypeCode(), c.typeCode) << c.what;
}

const wchar_t* const SquareAsProduct = L"<math><apply><times/><ci>X</ci><ci>X</ci></apply></math>";
const wchar_t* const NumberTimesCosine =
    L"<math><apply><times/><cn>2</cn><apply><cos/><ci>T</ci></apply></apply></math>";
const wchar_t* const QuotientByNumber =
    L"<math><apply><divide/><apply><power/><ci>x</ci><cn>2</cn></apply><cn>3</cn></apply></math>";

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentReadingModes,
    ::testing::Values(
        ReadingCase{"product of a variable with itself", SquareAsProduct, MathMLReading::AsWritten, L"(X*X)",
                    ProductTypeCode},
        ReadingCase{"product of a variable with itself", SquareAsProduct, MathMLReading::Canonical, L"(X)^(2)",
                    PowerTypeCode},
        ReadingCase{"number times a cosine", NumberTimesCosine, MathMLReading::AsWritten, L"(2*cos(T))",
                    ProductTypeCode},
        ReadingCase{"number times a cosine", NumberTimesCosine, MathMLReading::Canonical, L"(cos(T)*2)",
                    ProductTypeCode},
        ReadingCase{"quotient by a number", QuotientByNumber, MathMLReading::AsWritten, L"((x)^(2)*(3)^((-1)))",
                    ProductTypeCode},
        ReadingCase{"quotient by a number", QuotientByNumber, MathMLReading::Canonical, L"((x)^(2)*1/3)",
                    ProductTypeCode}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ContentReader, VariableValueIsKept)
{
    SymExpression value;
    ASSERT_TRUE(MathMLToSymExpression(value, L"<math><ci variable-value=\"2.5\">x</ci></math>", false));
    const SymScalar x = value.Object()->ToScalar();
    ASSERT_TRUE(HasType(x, VariableTypeCode));
    EXPECT_EQ(x.Value().Value(), 2.5);
    ASSERT_TRUE(MathMLToSymExpression(value, L"<math><ci>x</ci></math>", false));
    EXPECT_EQ(value.Object()->ToScalar().Value().Value(), 0.0);
}

TEST(ContentReader, DefinitionInsideAListIsAnIntermediateVariable)
{
    SymExpression value;
    ASSERT_TRUE(MathMLToSymExpression(value,
                                      L"<math><list><apply><plus/><ci>t[1]</ci><cn>1</cn></apply>"
                                      L"<apply><eq/><ci>t[1]</ci><apply><power/><ci>x</ci><cn>2</cn></apply></apply>"
                                      L"</list></math>",
                                      false));
    const SymScalar sum = value.Object()->ToScalar();
    ASSERT_TRUE(HasType(sum, SumTypeCode));
    const SymScalar defined = sum.Node()->Operand1();
    ASSERT_TRUE(HasType(defined, IntermediateVariableTypeCode));
    EXPECT_EQ(defined.Node()->Operand2().AsString(15), L"(x)^(2)");
}

TEST(ContentReader, EquationOfAnAppliedFunctionDefinesIt)
{
    SymExpression value;
    ASSERT_TRUE(MathMLToSymExpression(
        value, L"<math><apply><eq/><apply><fn><ci>g</ci></fn><ci>x</ci></apply>"
               L"<apply><times/><cn>2</cn><ci>x</ci></apply></apply></math>",
        false));
    EXPECT_EQ(value.Object()->ToScalar().Node()->TypeCode(), FunctionDefinitionTypeCode);
    const SymScalar head = value.Object()->ToScalar().Node()->Operand1();
    EXPECT_EQ(head.EvaluateAt(head.Node()->Operand1(), ZRReal(3.0)).Value(), 6.0);
}

struct PerformCase
{
    const wchar_t* text;
    const wchar_t* typed; // the same value typed
};

class ContentReaderPerforming : public ::testing::TestWithParam<PerformCase>
{
};

// With perform set the pending operations are carried out as typed input
// carries them out; without it they stay pending.
TEST_P(ContentReaderPerforming, CarriesOutPendingOperations)
{
    AlgebraParser parser(true);
    SymExpression pending;
    ASSERT_TRUE(MathMLToSymExpression(pending, GetParam().text, false));
    EXPECT_TRUE(AreCanonicallyEqual(pending.Object()->ToScalar(),
                                    parser.Parse(GetParam().typed, false).Object()->ToScalar()));
    // The canonical reading leaves the operation pending.
    SymExpression canonical;
    ASSERT_TRUE(MathMLToSymExpression(canonical, GetParam().text, MathMLReading::Canonical));
    EXPECT_EQ(canonical.Object()->ToScalar().Node()->TypeCode(), pending.Object()->ToScalar().Node()->TypeCode());
    SymExpression performed;
    ASSERT_TRUE(MathMLToSymExpression(performed, GetParam().text, true));
    EXPECT_TRUE(AreCanonicallyEqual(performed.Object()->ToScalar(),
                                    parser.Parse(GetParam().typed, true).Object()->ToScalar()))
        << performed.Print(15);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentReaderPerforming,
    ::testing::Values(PerformCase{L"<math><apply><sum/><bvar><ci>k</ci></bvar><lowlimit><cn>1</cn></lowlimit>"
                                  L"<uplimit><cn>4</cn></uplimit><ci>k</ci></apply></math>",
                                  L"sum(k, k = 1, 4)"},
                      PerformCase{L"<math><apply><int/><bvar><ci>x</ci></bvar><lowlimit><cn>0</cn></lowlimit>"
                                  L"<uplimit><cn>1</cn></uplimit><ci>x</ci></apply></math>",
                                  L"integrate(x, x, 0, 1)"},
                      PerformCase{L"<math><apply><int/><bvar><ci>x</ci></bvar><apply><cos/><ci>x</ci></apply>"
                                  L"</apply></math>",
                                  L"integrate(cos(x), x)"}));
} // namespace
