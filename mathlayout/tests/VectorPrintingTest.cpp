#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/print/MathMLContentOptions.h"
#include "algebra/tests/ExpressionTestSupport.h"
#include "algebra/tests/WellFormedXml.h"
#include "geometry/values/SymPoint.h"
#include "mathlayout/MathLayoutFactory.h"
#include "mathlayout/tests/LayoutTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
const SymScalar X(std::wstring(L"x"), ZRReal(2));
const SymScalar Y(std::wstring(L"y"), ZRReal(3));

std::wstring Cn(int n)
{
    return L"<cn type = 'integer'>" + std::to_wstring(n) + L"</cn>";
}

// a = x + 1, a variable standing for its definition.
SymScalar IntermediateA()
{
    SymScalarList terms;
    terms.AppendCopy(X);
    terms.AppendCopy(SymScalar(1));
    return SymScalar(new RVIntermediateVariable(L"a", SymScalar(new SumRValue(terms))));
}

std::wstring Layout(const SymExpressionObject& value, const LayoutOptions& options = LayoutOptions())
{
    return Describe(value.BuildLayout(options));
}

LayoutOptions WithDefinitions()
{
    LayoutOptions options;
    options.showDefinitions = 1;
    return options;
}

// The layout objects installed for every test of this group.
class VectorPrinting : public ::testing::Test
{
protected:
    void SetUp() override { InstallFormulaLayoutFactory(); }
};
} // namespace

TEST_F(VectorPrinting, AVectorIsAVectorElementAndAPointAOneRowMatrix)
{
    const std::wstring vector =
        SymVector(SymScalar(1), SymScalar(2)).PrintMathMLContent(MathMLContentOptions());
    const std::wstring point =
        SymPoint(SymScalar(1), SymScalar(2)).PrintMathMLContent(MathMLContentOptions());
    EXPECT_EQ(vector, L"<vector>" + Cn(1) + Cn(2) + L"</vector>");
    EXPECT_EQ(point, L"<matrix><matrixrow>" + Cn(1) + Cn(2) + L"</matrixrow></matrix>");
    EXPECT_TRUE(IsWellFormed(vector));
    EXPECT_TRUE(IsWellFormed(point));
}

TEST_F(VectorPrinting, APolarVectorPrintsItsCartesianComponents)
{
    const SymVector polar(std::make_unique<SymPolarVector>(SymScalar(2), X));
    const MathMLContentOptions options;
    EXPECT_EQ(polar.PrintMathMLContent(options), L"<vector>" + polar.X().PrintMathMLContent(options) +
                                                     polar.Y().PrintMathMLContent(options) + L"</vector>");
    EXPECT_EQ(polar.AsString(15), L"(" + polar.X().AsString(15) + L"," + polar.Y().AsString(15) + L")");
}

TEST_F(VectorPrinting, TheListFormAddsTheDefinitionsTheComponentsUse)
{
    const SymScalar a = IntermediateA();
    const SymVector vector(a, a * Y);
    const MathMLContentOptions options;
    const std::wstring content = vector.PrintMathMLContent(options);
    const std::wstring list = vector.PrintMathMLList(content, options);
    EXPECT_EQ(list, L"<list>" + content + L"<apply><eq/><ci>a</ci><apply><plus/><ci>x</ci>" + Cn(1) +
                        L"</apply></apply></list>");
    EXPECT_TRUE(IsWellFormed(list)) << Narrow(list);
    const SymPoint plain(X, Y);
    EXPECT_EQ(plain.PrintMathMLList(L"<ci>p</ci>", options), L"<ci>p</ci>");
}

TEST_F(VectorPrinting, TheContentDocumentOfAVectorWithDefinitionsIsWellFormed)
{
    const std::wstring document = SymVector(IntermediateA(), Y).ToMathML(false, true, LayoutOptions());
    EXPECT_EQ(document.rfind(L"<math><list><vector><ci>a</ci><ci>y</ci></vector><apply><eq/>", 0), 0u)
        << Narrow(document);
    EXPECT_TRUE(IsWellFormed(document)) << Narrow(document);
}

TEST_F(VectorPrinting, APointIsABracketedRowAndAVectorABracketedColumn)
{
    const SymScalar half(new RVRational(1, 2));
    EXPECT_EQ(Layout(SymPoint(SymScalar(1), SymScalar(2))), L"(1,2)");
    EXPECT_EQ(Layout(SymPoint(half, SymScalar(2))), L"paren[row[frac[1|2]|,2]]");
    EXPECT_EQ(Layout(SymVector(SymScalar(1), SymScalar(2))), L"paren[array[1;2]]");
    EXPECT_EQ(Layout(SymVector(half, SymScalar(2))), L"paren[array[frac[1|2];2]]");
}

TEST_F(VectorPrinting, DefinitionsWithoutIntermediateVariablesAddNoRow)
{
    EXPECT_EQ(Layout(SymPoint(SymScalar(1), SymScalar(2)), WithDefinitions()), L"(1,2)");
    EXPECT_EQ(Layout(SymVector(X, Y), WithDefinitions()), L"paren[array[x;y]]");
}

TEST_F(VectorPrinting, DefinitionsShowOnceBelowTheComponents)
{
    const SymScalar a = IntermediateA();
    EXPECT_EQ(Layout(SymVector(a, Y)), L"paren[array[a;y]]");
    EXPECT_EQ(Layout(SymVector(a, Y), WithDefinitions()), L"array[paren[array[a;y]];array[a=x+1]]");
    EXPECT_EQ(Layout(SymPoint(a, a * Y), WithDefinitions()), L"array[(a,y\u00B7a);array[a=x+1]]");
}
