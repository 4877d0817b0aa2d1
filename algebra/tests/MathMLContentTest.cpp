#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Solving.h"
#include "algebra/calculus/Summation.h"
#include "algebra/expr/ExpressionDocuments.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/LogicalRValue.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RVScalarPlusCount.h"
#include "algebra/nodes/Relations.h"
#include "algebra/nodes/WrapperNodes.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/print/MathMLContentOptions.h"
#include "algebra/tests/OperandListBuilders.h"
#include "algebra/tests/WellFormedXml.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
const SymScalar X = Variable(L"x", 2);
const SymScalar Y = Variable(L"y", 3);

std::wstring Content(const SymScalar& x, const MathMLContentOptions& options = MathMLContentOptions())
{
    return x.PrintMathMLContent(options);
}

// The content MathML of a scalar checked as text and as XML.
void ExpectContent(const SymScalar& x, const std::wstring& expected,
                   const MathMLContentOptions& options = MathMLContentOptions())
{
    const std::wstring markup = Content(x, options);
    EXPECT_EQ(markup, expected);
    EXPECT_TRUE(IsWellFormed(markup)) << Narrow(markup);
}

const std::wstring CiX = L"<ci>x</ci>";
const std::wstring CiY = L"<ci>y</ci>";

std::wstring Cn(int n)
{
    return L"<cn type = 'integer'>" + std::to_wstring(n) + L"</cn>";
}

std::wstring Apply(const std::wstring& name, const std::wstring& arguments)
{
    return L"<apply><" + name + L"/>" + arguments + L"</apply>";
}

struct ContentCase
{
    const char* what;
    SymScalar expression;
    std::wstring content;
};

SymScalar Binary(BinaryRValue* node)
{
    return SymScalar(node);
}

std::vector<ContentCase> NodeCases()
{
    const SymScalar greater(new InequalityRValue(X, SymScalar(0), InequalityRValue::GreaterThan));
    const SymFunction f(new SymGenericFunction(ZRName::FromText(L"f"), SymFunction(), false));
    return {
        {"integer", SymScalar(3), Cn(3)},
        {"negative integer without brackets", SymScalar(-3), Cn(-3)},
        {"negative rational", Rational(-1, 2), L"<cn type = 'rational'>-1<sep/>2</cn>"},
        {"real", Real(2.5), L"<cn type = 'real'>2.5</cn>"},
        {"negative real without brackets", Real(-2.5), L"<cn type = 'real'>-2.5</cn>"},
        {"pi", SymScalar::Pi(), L"<cn type = 'constant'>&pi;</cn>"},
        {"indeterminate", Indeterminate(), L""},
        {"variable", X, CiX},
        {"intermediate variable: one ci", SymScalar(new RVIntermediateVariable(L"x", Y)), CiX},
        {"markup in a name", Variable(L"a<b&c"), L"<ci>a&lt;b&amp;c</ci>"},
        {"subscripted name", Variable(L"x[1]"), L"<ci><msub><mi>x</mi><mi>1</mi></msub></ci>"},
        {"sum", SumOf({X, SymScalar(1)}), Apply(L"plus", CiX + Cn(1))},
        {"list", ListNodeOf({X, Y}), Apply(L"list", CiX + CiY)},
        {"product", ProductOf({X, Y}), Apply(L"times", CiX + CiY)},
        {"product with a reciprocal", ProductOf({X, pow(Y, SymScalar(-1))}), Apply(L"divide", CiX + CiY)},
        {"power", pow(X, SymScalar(3)), Apply(L"power", CiX + Cn(3))},
        {"reciprocal", pow(X, SymScalar(-1)), Apply(L"divide", Cn(1) + CiX)},
        {"negative power", pow(X, SymScalar(-2)), Apply(L"divide", Cn(1) + Apply(L"power", CiX + Cn(2)))},
        {"square root", pow(X, Rational(1, 2)), L"<apply><root/><ci>x</ci></apply>"},
        {"reciprocal square root", pow(X, Rational(-1, 2)), Apply(L"divide", Cn(1) + Apply(L"root", CiX))},
        {"sine", SymScalar(new SinRValue(X)), L"<apply><sin/><ci>x</ci></apply>"},
        {"absolute value", SymScalar(new FabsRValue(X)), Apply(L"abs", CiX)},
        {"negation", SymScalar(new UMinusRValue(X)), Apply(L"minus", CiX)},
        {"expansion", SymScalar(new ExpandRValue(X)), Apply(L"expand", CiX)},
        {"simplification", SymScalar(new SimplifyRValue(X)), Apply(L"simplify", CiX)},
        {"inert wrapper: its operand", SymScalar(new InertRValue(X, 1)), CiX},
        {"counted entry: its operand", SymScalar(new RVScalarPlusCount(X, 2)), CiX},
        {"two-argument arc tangent", atan2(Y, X), Apply(L"arctan", CiY + CiX)},
        {"difference", Binary(new DifferenceRValue(X, Y)), Apply(L"minus", CiX + CiY)},
        {"quotient", Binary(new DivideRValue(X, Y)), Apply(L"divide", CiX + CiY)},
        {"two-term sum", Binary(new BinarySumRValue(X, Y)), Apply(L"plus", CiX + CiY)},
        {"two-factor product", Binary(new BinaryProductRValue(X, Y)), Apply(L"times", CiX + CiY)},
        {"evaluation at a point: no operator element",
         Binary(new EvaluateAtRValue(X, SymScalar(new EqualRValue(X, SymScalar(1), 0, 1)))),
         L"<apply>" + CiX + Apply(L"eq", CiX + Cn(1)) + L"</apply>"},
        {"equation", SymScalar(new EqualRValue(X, Y, 0, 1)), Apply(L"eq", CiX + CiY)},
        {"inequality", SymScalar(new InequalityRValue(X, Y, InequalityRValue::LessOrEqual)),
         Apply(L"leq", CiX + CiY)},
        {"inequality of no kind: no operator element", SymScalar(new InequalityRValue(X, Y, 7)),
         L"<apply>" + CiX + CiY + L"</apply>"},
        {"conjunction", Binary(new LogicalAndRValue(greater, greater)),
         Apply(L"and", Apply(L"gt", CiX + Cn(0)) + Apply(L"gt", CiX + Cn(0)))},
        {"disjunction", Binary(new LogicalOrRValue(greater, greater)),
         Apply(L"or", Apply(L"gt", CiX + Cn(0)) + Apply(L"gt", CiX + Cn(0)))},
        {"negated condition", SymScalar(new LogicalNotRValue(greater)),
         Apply(L"not", Apply(L"gt", CiX + Cn(0)))},
        {"piecewise",
         SymScalar(new PiecewiseRValue(
             ListOf({Binary(new PieceRValue(X, greater)), SymScalar(new OtherwiseRValue(SymScalar(0)))}))),
         L"<piecewise><piece>" + CiX + Apply(L"gt", CiX + Cn(0)) + L"</piece><otherwise>" + Cn(0) +
             L"</otherwise></piecewise>"},
        {"zero test: the value otherwise", SymScalar(new IfZeroRValue(X, SymScalar(1), Y)), CiY},
        {"either-or: the simpler form", Binary(new EitherOrRValue(SumOf({X, SymScalar(1)}), Y)), CiY},
        {"named function", SymScalar(new FunctionApplication(X, f)),
         L"<apply><fn><ci>f</ci></fn>" + CiX + L"</apply>"},
        {"derivative function",
         SymScalar(new FunctionApplication(X, SymFunction(new SymDerivativeFunction(f)))),
         L"<apply>" + Apply(L"diff", L"<fn><ci>f</ci></fn>") + CiX + L"</apply>"},
        {"function body: no head",
         SymScalar(new FunctionApplication(Y, SymFunction(new SymFunctionBody(X, X)))),
         L"<apply>" + CiY + L"</apply>"},
        {"function definition", Binary(new FunctionDefinition(SymScalar(new FunctionApplication(X, f)), Y)),
         Apply(L"eq", L"<apply><fn><ci>f</ci></fn>" + CiX + L"</apply>" + CiY)},
    };
}
std::wstring Bvar(const std::wstring& variable)
{
    return L"<bvar>" + variable + L"</bvar>";
}

std::wstring Limits(const std::wstring& lower, const std::wstring& upper)
{
    return L"<lowlimit>" + lower + L"</lowlimit><uplimit>" + upper + L"</uplimit>";
}

std::vector<ContentCase> CalculusCases()
{
    const SymScalar k = Variable(L"k");
    const SymScalar n = Variable(L"n");
    const SymScalar t = Variable(L"t");
    const SymScalar square = PowerOf(X, SymScalar(2));
    const std::wstring squareContent = Apply(L"power", CiX + Cn(2));
    const SymScalar positive(new RVAssumption(X, RVAssumption::Positive));
    const SymScalar negative(new RVAssumption(Y, RVAssumption::Negative));
    return {
        {"derivative: plain arguments", SymScalar(new DerivativeRValue(square, X)),
         Apply(L"diff", squareContent + CiX)},
        {"delayed derivative", SymScalar(new DelayedEvaluationDerivativeRValue(square, X)),
         Apply(L"diff", squareContent + CiX)},
        {"indefinite integral", SymScalar(new IndefiniteIntegralRValue(X, X)),
         Apply(L"int", Bvar(CiX) + CiX)},
        {"definite integral: bound variable and limits first",
         SymScalar(new IntegralRValue(SymScalar(new SinRValue(X)), X, SymScalar(0), SymScalar(1))),
         Apply(L"int", Bvar(CiX) + Limits(Cn(0), Cn(1)) + Apply(L"sin", CiX))},
        {"sum of k^2 for k from 1 to n",
         SymScalar(new UnevaluatedSumRValue(PowerOf(k, SymScalar(2)), k, SymScalar(1), n)),
         Apply(L"sum",
               Bvar(L"<ci>k</ci>") + Limits(Cn(1), L"<ci>n</ci>") + Apply(L"power", L"<ci>k</ci>" + Cn(2)))},
        {"solve",
         SymScalar(new SolveRValue(SymScalar(new EqualRValue(square, SymScalar(2), 0, 1)), X, ZRReal(1))),
         Apply(L"Solve", Apply(L"eq", squareContent + Cn(2)) + CiX)},
        {"implicitize", SymScalar(new ImplicitizeRValue(t, square, t)),
         Apply(L"Implicitize", L"<ci>t</ci>" + squareContent + L"<ci>t</ci>")},
        {"positive assumption", positive, Apply(L"gt", CiX + Cn(0))},
        {"negative assumption", negative, Apply(L"lt", CiY + Cn(0))},
        {"non-negative assumption", SymScalar(new RVAssumption(X, RVAssumption::NonNegative)),
         Apply(L"geq", CiX + Cn(0))},
        {"non-positive assumption", SymScalar(new RVAssumption(Y, RVAssumption::NonPositive)),
         Apply(L"leq", CiY + Cn(0))},
        {"assumption of no kind: no operator element", SymScalar(new RVAssumption(X, 7)),
         L"<apply>" + CiX + Cn(0) + L"</apply>"},
        {"expression with two assumptions",
         SymScalar(new RVExpressionWithAssumptions(square, ListOf({positive, negative}))),
         L"<list>" + squareContent + Apply(L"gt", CiX + Cn(0)) + Apply(L"lt", CiY + Cn(0)) + L"</list>"},
        {"expression without assumptions", SymScalar(new RVExpressionWithAssumptions(X, SymScalarList())),
         L"<list>" + CiX + L"</list>"},
    };
}
} // namespace

TEST(MathMLContent, EveryNodeKindWritesItsElement)
{
    for (const ContentCase& c : NodeCases())
    {
        SCOPED_TRACE(c.what);
        ExpectContent(c.expression, c.content);
    }
}

TEST(MathMLContent, CalculusAndAssumptionNodesWriteTheirElements)
{
    for (const ContentCase& c : CalculusCases())
    {
        SCOPED_TRACE(c.what);
        ExpectContent(c.expression, c.content);
    }
}

TEST(MathMLContent, NumbersUseTheDigitsAndVariablesMayCarryTheirValues)
{
    ExpectContent(SymScalar(ZRReal(1.0 / 3.0)), L"<cn type = 'real'>0.333</cn>", MathMLContentOptions{3, 0});
    ExpectContent(X, L"<ci variable-value = \"2\">x</ci>", MathMLContentOptions{15, 1});
    ExpectContent(pow(X, SymScalar(2)), Apply(L"power", L"<ci variable-value = \"2\">x</ci>" + Cn(2)),
                  MathMLContentOptions{15, 1});
}

TEST(MathMLContent, TheListFormAddsAnEquationForEachIntermediateVariable)
{
    const SymScalar a(new RVIntermediateVariable(L"a", SumOf({X, SymScalar(1)})));
    const SymScalar expression = ProductOf({a, Y});
    const std::wstring content = Content(expression);
    const std::wstring list = expression.PrintMathMLList(content, MathMLContentOptions());
    EXPECT_EQ(list, L"<list>" + Apply(L"times", L"<ci>a</ci>" + CiY) +
                        Apply(L"eq", L"<ci>a</ci>" + Apply(L"plus", CiX + Cn(1))) + L"</list>");
    EXPECT_TRUE(IsWellFormed(list));
    EXPECT_EQ(X.PrintMathMLList(CiX, MathMLContentOptions()), CiX);
}

TEST(MathMLContent, TheMathMLDocumentHoldsTheContentOfTheNodes)
{
    const SymScalar sum = SumOf({X, SymScalar(1)});
    EXPECT_EQ(sum.ToMathML(false, true, LayoutOptions()),
              L"<math>" + Apply(L"plus", CiX + Cn(1)) + L"</math>");
    const SymScalar circle = ProductOf({SymScalar::Pi(), pow(X, SymScalar(2))});
    const std::wstring document = circle.ToMathML(false, true, LayoutOptions());
    EXPECT_TRUE(IsWellFormed(document)) << Narrow(document);
}

TEST(MathMLContent, EmptyTagsHaveNames)
{
    EXPECT_EQ(XmlEmptyTag(L"plus"), L"<plus/>");
    EXPECT_EQ(XmlEmptyTag(L""), L"");
    EXPECT_EQ(MathMLApply(L"<sin/><ci>x</ci>"), L"<apply><sin/><ci>x</ci></apply>");
}

TEST(MathMLContent, TheCheckerRejectsMalformedMarkup)
{
    EXPECT_FALSE(IsWellFormed(L"<apply></>"));
    EXPECT_FALSE(IsWellFormed(L"<ci>a<b</ci>"));
    EXPECT_FALSE(IsWellFormed(L"<ci>x"));
    EXPECT_TRUE(IsWellFormed(L"<cn type = 'constant'>&pi;</cn>"));
}
