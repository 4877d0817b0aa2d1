#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Solving.h"
#include "algebra/calculus/Summation.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/LogicalRValue.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/Relations.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"
#include "mathlayout/MathLayoutFactory.h"
#include "mathlayout/tests/LayoutTestSupport.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
const SymScalar X(std::wstring(L"x"), ZRReal(2));
const SymScalar Y(std::wstring(L"y"), ZRReal(3));
const SymScalar K(std::wstring(L"k"), ZRReal(1));
const SymScalar N(std::wstring(L"n"), ZRReal(4));

SymScalarList ListOf(std::initializer_list<SymScalar> elements)
{
    SymScalarList list;
    for (const SymScalar& element : elements)
        list.AppendCopy(element);
    return list;
}

// The nodes over exactly these operands, not simplified.
SymScalar SumOf(std::initializer_list<SymScalar> terms)
{
    return SymScalar(new SumRValue(ListOf(terms)));
}

SymScalar ProductOf(std::initializer_list<SymScalar> factors)
{
    return SymScalar(new ProductRValue(ListOf(factors)));
}

SymScalar Rational(int numerator, int denominator)
{
    return SymScalar(new RVRational(numerator, denominator));
}

SymScalar Node(RValue* node)
{
    return SymScalar(node);
}

// The layout objects installed for every test of this program.
class WithMathLayouts : public ::testing::Test
{
protected:
    void SetUp() override { InstallFormulaLayoutFactory(); }
};

struct LayoutCase
{
    const char* what;
    SymScalar expression;
    std::wstring layout;
};

std::vector<LayoutCase> NodeCases()
{
    const SymScalar greater(new InequalityRValue(X, SymScalar(0), InequalityRValue::GreaterThan));
    const SymFunction f(new SymGenericFunction(ZRName::FromText(L"f"), SymFunction(), false));
    return {
        {"integer", SymScalar(-3), L"-3"},
        {"rational", Rational(3, 4), L"frac[3|4]"},
        {"negative rational", Rational(-3, 4), L"frac[-3|4]"},
        {"real", SymScalar(ZRReal(-2.5)), L"-2.5"},
        {"pi", SymScalar::Pi(), L"\u03C0"},
        {"variable", X, L"x"},
        {"intermediate variable: its name", Node(new RVIntermediateVariable(L"a", SumOf({X, SymScalar(1)}))),
         L"a"},
        {"sum", SumOf({X, SymScalar(1)}), L"x+1"},
        {"sum with a negative number", SumOf({X, SymScalar(-3)}), L"x-3"},
        {"sum with a root", SumOf({X, sqrt(Y)}), L"row[x+|sqrt[y]]"},
        {"product with its coefficient first", ProductOf({X, SymScalar(2)}), L"2\u00B7x"},
        {"product in reverse order", ProductOf({X, Y, SymScalar(2)}), L"2\u00B7y\u00B7x"},
        {"factor that is a sum", ProductOf({SumOf({X, SymScalar(1)}), Y}), L"y\u00B7(x+1)"},
        {"quotient as a product", ProductOf({X, pow(Y, SymScalar(-1))}), L"frac[x|y]"},
        {"product with a rational", ProductOf({X, Rational(1, 2)}), L"frac[x|2]"},
        {"quotient node", Node(new DivideRValue(X, Y)), L"frac[x|y]"},
        {"reciprocal", pow(X, SymScalar(-1)), L"frac[1|x]"},
        {"negative power", pow(X, SymScalar(-2)), L"frac[1|sup[x|2]]"},
        {"square root", pow(X, Rational(1, 2)), L"sqrt[x]"},
        {"power", pow(X, SymScalar(2)), L"sup[x|2]"},
        {"power of a sum", pow(SumOf({X, SymScalar(1)}), SymScalar(2)), L"sup[(x+1)|2]"},
        {"power of a product", pow(ProductOf({X, Y}), SymScalar(2)), L"sup[(y\u00B7x)|2]"},
        {"power of a power", pow(pow(X, SymScalar(2)), SymScalar(3)), L"sup[paren[sup[x|2]]|3]"},
        {"square root node", Node(new SqrtRValue(X)), L"sqrt[x]"},
        {"sine", sin(X), L"sin(x)"},
        {"function of a fraction", exp(Node(new DivideRValue(X, Y))), L"row[exp|paren[frac[x|y]]]"},
        {"absolute value", Node(new FabsRValue(X)), L"abs[x]"},
        {"negation", Node(new UMinusRValue(X)), L"-(x)"},
        {"arc tangent of two", atan2(Y, X), L"row[arctan|paren[frac[y|x]]]"},
        {"function application", Node(new FunctionApplication(X, f)), L"f(x)"},
        {"equation", Node(new EqualRValue(X, SymScalar(1), 0, 1)), L"x=1"},
        {"inequality", Node(new InequalityRValue(X, Y, InequalityRValue::LessOrEqual)), L"x\u2264y"},
        {"conjunction", Node(new LogicalAndRValue(greater, greater)), L"x>0 and x>0"},
        {"disjunction", Node(new LogicalOrRValue(greater, greater)), L"x>0 or x>0"},
        {"negated condition", Node(new LogicalNotRValue(greater)), L" not x>0"},
        {"function definition", Node(new FunctionDefinition(Node(new FunctionApplication(X, f)), Y)),
         L"f(x)=y"},
        {"either-or: the simpler form", Node(new EitherOrRValue(SumOf({X, SymScalar(1)}), Y)), L"y"},
        {"zero test: the value otherwise", Node(new IfZeroRValue(X, SymScalar(1), Y)), L"y"},
        {"list: its plain text", Node(new ListRValue(ListOf({X, Y}))), L"{x,y}"},
        {"difference: its plain text", Node(new DifferenceRValue(X, Y)), L"(x)-(y)"},
        {"empty piecewise", Node(new PiecewiseRValue(SymScalarList())), L""},
        {"piecewise",
         Node(
             new PiecewiseRValue(ListOf({Node(new PieceRValue(X, greater)), Node(new PieceRValue(Y, greater)),
                                         Node(new OtherwiseRValue(SymScalar(0)))}))),
         L"piecewise[array[x|x>0;y|x>0;0|otherwise]]"},
        {"piecewise element of another kind: skipped",
         Node(new PiecewiseRValue(ListOf({Y, Node(new PieceRValue(X, greater))}))),
         L"piecewise[array[x|x>0;|]]"},
    };
}
std::vector<LayoutCase> CalculusCases()
{
    const SymScalar square = pow(X, SymScalar(2));
    const SymScalar positive(new RVAssumption(X, RVAssumption::Positive));
    const SymScalar negative(new RVAssumption(Y, RVAssumption::Negative));
    const SymScalar difference = SumOf({X, ProductOf({Y, SymScalar(-1)}), SymScalar(2)});
    return {
        {"derivative: its plain text", Node(new DerivativeRValue(square, X)), L"diff((x)^(2),x)"},
        {"delayed derivative: its plain text", Node(new DelayedEvaluationDerivativeRValue(square, X)),
         L"diff((x)^(2),x)"},
        {"indefinite integral: from 0 to the variable", Node(new IndefiniteIntegralRValue(X, X)),
         L"row[int[x|0|x]|dx]"},
        {"definite integral", Node(new IntegralRValue(sin(X), X, SymScalar(0), Y)),
         L"row[int[y|0|sin(x)]|dx]"},
        {"sum of k^2 for k from 1 to n",
         Node(new UnevaluatedSumRValue(pow(K, SymScalar(2)), K, SymScalar(1), N)),
         L"sum[n|k=1|paren[sup[k|2]]]"},
        {"sum of a plain summand", Node(new UnevaluatedSumRValue(K, K, SymScalar(0), N)), L"sum[n|k=0|(k)]"},
        {"solve", Node(new SolveRValue(Node(new EqualRValue(X, SymScalar(1), 0, 1)), X, ZRReal(1))),
         L"solve(x=1,x)"},
        {"solve with a structured argument", Node(new SolveRValue(square, X, ZRReal(1))),
         L"row[solve|paren[row[sup[x|2]|,x]]]"},
        {"implicitize", Node(new ImplicitizeRValue(X, Y, K)), L"implicitize(x,y,k)"},
        {"positive assumption", positive, L" | x>0"},
        {"negative assumption", negative, L" | y<0"},
        {"non-negative assumption", Node(new RVAssumption(X, RVAssumption::NonNegative)), L" | x\u2265" L"0"},
        {"non-positive assumption", Node(new RVAssumption(Y, RVAssumption::NonPositive)), L" | y\u2264" L"0"},
        {"assumption on a sum: negative terms on the right", Node(new RVAssumption(difference, 0)),
         L" | 2+x>y"},
        {"assumption of no kind", Node(new RVAssumption(X, 7)), L""},
        {"expression with two assumptions: one line each",
         Node(new RVExpressionWithAssumptions(square, ListOf({positive, negative}))),
         L"array[sup[x|2]; | x>0; | y<0]"},
        {"expression without assumptions: the expression",
         Node(new RVExpressionWithAssumptions(square, SymScalarList())), L"sup[x|2]"},
    };
}
} // namespace

TEST_F(WithMathLayouts, EveryNodeKindBuildsItsLayout)
{
    for (const LayoutCase& c : NodeCases())
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Describe(c.expression.Node()->BuildLayout(LayoutOptions())), c.layout);
    }
}

TEST_F(WithMathLayouts, CalculusAndAssumptionNodesBuildTheirLayouts)
{
    for (const LayoutCase& c : CalculusCases())
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Describe(c.expression.Node()->BuildLayout(LayoutOptions())), c.layout);
    }
}

TEST_F(WithMathLayouts, TheLinearTextOfTwoTimesXHasTheMiddleDot)
{
    // The performed product keeps its numeric factor last: x·2.
    const SymScalar twoX = (SymScalar(2) * X).Node()->Perform();
    EXPECT_EQ(twoX.LayoutText(LayoutOptions()), L"2\u00B7x");
    EXPECT_EQ(pow(X, SymScalar(-1)).LayoutText(LayoutOptions()), L"(1)/(x)");
}

TEST_F(WithMathLayouts, RealsUseTheDigitsOfTheOptions)
{
    LayoutOptions options;
    options.digits = 4;
    EXPECT_EQ(Describe(SymScalar(ZRReal(1.0 / 3.0)).BuildLayout(options)), L"0.3333");
}

TEST_F(WithMathLayouts, DefinitionsShowBelowTheExpression)
{
    const SymScalar a(new RVIntermediateVariable(L"a", SumOf({X, SymScalar(1)})));
    const SymScalar expression = ProductOf({a, Y});
    LayoutOptions options;
    EXPECT_EQ(Describe(expression.BuildLayout(options)), L"y\u00B7a");
    options.showDefinitions = 1;
    EXPECT_EQ(Describe(expression.BuildLayout(options)), L"array[y\u00B7a;array[a=x+1]]");
    EXPECT_EQ(Describe(X.BuildLayout(options)), L"x");
    EXPECT_EQ(Describe(static_cast<const RVIntermediateVariable&>(*a.Node()).BuildDefinitionLayout(options)),
              L"a=x+1");
}

TEST_F(WithMathLayouts, AListOfIntermediateVariablesShowsOneDefinitionARow)
{
    const SymScalar a(new RVIntermediateVariable(L"a", SumOf({X, SymScalar(1)})));
    const SymScalar b(new RVIntermediateVariable(L"b", pow(Y, SymScalar(2))));
    EXPECT_EQ(Describe(ListOf({a, b}).BuildLayout(LayoutOptions())), L"array[a=x+1;row[b=|sup[y|2]]]");
    EXPECT_EQ(Describe(SymScalarList().BuildLayout(LayoutOptions())), L"");
}

TEST_F(WithMathLayouts, TheDegreesOptionShowsTrigonometryInDegrees)
{
    LayoutOptions options;
    const SymScalar sine = sin(X);
    const std::wstring radians = sine.LayoutText(options);
    options.degrees = 1;
    const std::wstring degrees = sine.LayoutText(options);
    EXPECT_EQ(radians, L"sin(x)");
    EXPECT_NE(degrees, radians);
    EXPECT_EQ(sine.LayoutText(LayoutOptions()), L"sin(x)");
}

TEST(FormulaLayoutFactory, WithoutAFactoryNothingIsBuilt)
{
    FormulaLayoutFactory::Install(nullptr);
    EXPECT_FALSE(pow(X, SymScalar(-1)).BuildLayout(LayoutOptions()));
    EXPECT_EQ(X.LayoutText(LayoutOptions()), L"");
    InstallFormulaLayoutFactory();
    EXPECT_TRUE(pow(X, SymScalar(-1)).BuildLayout(LayoutOptions()));
}
