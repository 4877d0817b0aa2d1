#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/LogicalRValue.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/Relations.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/tests/ConditionTestSupport.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{
SymScalar List(std::initializer_list<SymScalar> elements)
{
    SymScalarList list;
    for (const SymScalar& element : elements)
        list.AppendCopy(element);
    return SymScalar(new ListRValue(list));
}

struct PrintCase
{
    const char* what;
    std::function<SymScalar()> build;
    int digits;
    const wchar_t* text;
};

// The cases over x (1) and y (2).
std::vector<PrintCase> PrintCases()
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar xLessThanY(new InequalityRValue(x, y, InequalityRValue::LessThan));
    return {
        // Numbers.
        {"integer 0", [] { return SymScalar(0); }, 15, L"0"},
        {"integer -3", [] { return SymScalar(-3); }, 15, L"(-3)"},
        {"large integer",
         [] { return SymScalar(new RVInteger(BigInteger::FromDecimal(L"-123456789012345678901234567890"))); },
         15, L"(-123456789012345678901234567890)"},
        {"rational 1/2", [] { return Rational(1, 2); }, 15, L"1/2"},
        {"rational -1/2", [] { return Rational(-1, 2); }, 15, L"(-1/2)"},
        {"real 2.5", [] { return Real(2.5); }, 15, L"2.5"},
        {"real -2.5", [] { return Real(-2.5); }, 15, L"(-2.5)"},
        {"real 1e-13", [] { return Real(1e-13); }, 15, L"0.0"},
        {"real 1/3, 3 digits", [] { return Real(1.0 / 3.0); }, 3, L"0.333"},
        {"real 1/3, 15 digits", [] { return Real(1.0 / 3.0); }, 15, L"0.333333333333333"},
        {"real 123456, 3 digits", [] { return Real(123456.0); }, 3, L"1.23e+05"},
        {"real 1e20", [] { return Real(1e20); }, 15, L"1e+20"},
        {"real plus infinity", [] { return SymScalar(ZRReal(ZRReal::PlusInfinity)); }, 15, L"infinity"},
        {"real minus infinity", [] { return SymScalar(ZRReal(ZRReal::MinusInfinity)); }, 15, L"(-infinity)"},
        {"real indeterminate", [] { return SymScalar(ZRReal(ZRReal::Indeterminate)); }, 15, L"indeterminate"},
        {"pi", [] { return SymScalar::Pi(); }, 15, L"\u03C0"},
        {"infinity", [] { return Infinity(1); }, 15, L"\u221E"},
        {"minus infinity", [] { return Infinity(-1); }, 15, L"(-\u221E)"},
        {"indeterminate", [] { return Indeterminate(); }, 15, L"indeterminate"},
        {"error", [] { return SymScalar(new RVError(3)); }, 15, L""},
        // Variables and the n-ary nodes.
        {"variable", [=] { return x; }, 15, L"x"},
        {"sum of x and -3", [=] { return x + SymScalar(-3); }, 15, L"(x+(-3))"},
        {"product of -1 and x", [=] { return SymScalar(-1) * x; }, 15, L"((-1)*x)"},
        {"empty sum", [] { return SymScalar(new SumRValue(SymScalarList())); }, 15, L"()"},
        {"empty product", [] { return SymScalar(new ProductRValue(SymScalarList())); }, 15, L"()"},
        {"empty list", [] { return List({}); }, 15, L"{}"},
        {"list",
         [=] {
             return List({1, x, Rational(-1, 2)});
         },
         15, L"{1,x,(-1/2)}"},
        {"digits reach the operands",
         [=] {
             return List({Real(2.0 / 3.0), x + Real(1.0 / 7.0)});
         },
         3, L"{0.667,(x+0.143)}"},
        // Powers and functions.
        {"x to the 2", [=] { return pow(x, 2); }, 15, L"(x)^(2)"},
        {"square root", [=] { return sqrt(x); }, 15, L"(x)^(1/2)"},
        {"sine", [=] { return sin(x); }, 15, L"sin(x)"},
        {"absolute value", [=] { return fabs(x); }, 15, L"abs(x)"},
        {"two-argument arc tangent", [=] { return atan2(y, x); }, 15, L"arctan(y, x)"},
        // Relations, connectives and conditionals.
        {"equation", [=] { return SymScalar(new EqualRValue(x, 1, 0, 1)); }, 15, L"x=1"},
        {"inequality of kind 1", [=] { return SymScalar(new InequalityRValue(x, 1, 1)); }, 15, L"x\u22641"},
        {"and", [=] { return SymScalar(new LogicalAndRValue(xLessThanY, x)); }, 15, L"(x<y) and (x)"},
        {"or", [=] { return SymScalar(new LogicalOrRValue(x, xLessThanY)); }, 15, L"(x) or (x<y)"},
        {"not", [=] { return SymScalar(new LogicalNotRValue(xLessThanY)); }, 15, L" not (x<y)"},
        {"piece", [=] { return SymScalar(new PieceRValue(x, xLessThanY)); }, 15, L"{x , x<y}"},
        {"otherwise", [=] { return SymScalar(new OtherwiseRValue(y)); }, 15, L"{y , otherwise }"},
        {"piecewise",
         [=]
         {
             SymScalarList pieces;
             pieces.AppendCopy(SymScalar(new PieceRValue(x, xLessThanY)));
             pieces.AppendCopy(SymScalar(new OtherwiseRValue(y)));
             return SymScalar(new PiecewiseRValue(pieces));
         },
         15, L"piecewise({x , x<y},{y , otherwise })"},
        {"empty piecewise", [] { return SymScalar(new PiecewiseRValue(SymScalarList())); }, 15,
         L"piecewise()"},
        {"if zero shows its third operand", [=] { return SymScalar(new IfZeroRValue(x, 1, y)); }, 15, L"y"},
        {"either or of equal counts shows the second", [=] { return SymScalar(new EitherOrRValue(x, y)); },
         15, L"y"},
    };
}
} // namespace

TEST(PlainSyntax, EveryNodeKindPrintsItsFixedForm)
{
    for (const PrintCase& c : PrintCases())
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.build().AsString(c.digits), c.text);
    }
}

TEST(PlainSyntax, UnaryFunctionsPrintTheirNameAndBracketedOperand)
{
    const SymScalar x = Variable(L"x", 0.5);
    struct NameCase
    {
        SymScalar (*function)(const SymScalar&);
        const wchar_t* text;
    };
    for (const NameCase& c :
         {NameCase{log, L"log(x)"}, NameCase{exp, L"exp(x)"}, NameCase{sin, L"sin(x)"},
          NameCase{cos, L"cos(x)"}, NameCase{tan, L"tan(x)"}, NameCase{sinh, L"sinh(x)"},
          NameCase{cosh, L"cosh(x)"}, NameCase{tanh, L"tanh(x)"}, NameCase{asin, L"arcsin(x)"},
          NameCase{acos, L"arccos(x)"}, NameCase{atan, L"arctan(x)"}, NameCase{asinh, L"arcsinh(x)"},
          NameCase{acosh, L"arccosh(x)"}, NameCase{atanh, L"arctanh(x)"}, NameCase{fabs, L"abs(x)"},
          NameCase{signum, L"signum(x)"}})
    {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(Text(c.function(x)), c.text);
    }
}

TEST(PlainSyntax, AVariablePrintsItsBindingWhileBound)
{
    const SymScalar x = Variable(L"x", 1);
    x.Node()->Bind(SymScalar(2));
    EXPECT_EQ(Text(x), L"2");
    EXPECT_EQ(Text(x + SymScalar(1)), L"(2+1)");
    x.Node()->Unbind();
    EXPECT_EQ(Text(x), L"x");
}

TEST(PrintFallback, OtherSyntaxesUseThePlainTextWithTheirDigits)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar sum = x + Real(1.0 / 3.0);
    const RValue& node = *sum.Node();
    const std::wstring fifteen = L"(x+0.333333333333333)";
    EXPECT_EQ(node.PrintC(), fifteen);
    EXPECT_EQ(node.PrintCSharp(), fifteen);
    EXPECT_EQ(node.PrintVisualBasic(1), fifteen);
    EXPECT_EQ(node.PrintMathematica(1), fifteen);
    EXPECT_EQ(node.PrintMaple(1), fifteen);
    EXPECT_EQ(node.PrintTINspire(1), fifteen);
    EXPECT_EQ(node.PrintMuPAD(1), fifteen);
    EXPECT_EQ(node.PrintDerive(1), fifteen);
    EXPECT_EQ(node.PrintMaxima(1), fifteen);
    EXPECT_EQ(node.PrintJavaStyle(), fifteen);
    EXPECT_EQ(node.PrintJavaScript(0), L"(x+0.333333333333333315)");
    EXPECT_EQ(node.PrintComment(), L"/*" + fifteen + L"*/");
    EXPECT_EQ(node.PrintCommentAlt(), L"/*" + fifteen + L"*/");
}

TEST(PrintFallback, AlgebraSystemsNameAnInfiniteValue)
{
    const SymScalar plus = SymScalar(ZRReal(ZRReal::PlusInfinity));
    const SymScalar minus = SymScalar(ZRReal(ZRReal::MinusInfinity));
    EXPECT_EQ(plus.Node()->PrintMuPAD(1), L"infinity");
    EXPECT_EQ(minus.Node()->PrintMuPAD(1), L"-infinity");
    EXPECT_EQ(plus.Node()->PrintDerive(1), L"inf");
    EXPECT_EQ(minus.Node()->PrintMaxima(1), L"-inf");
    EXPECT_EQ(plus.Node()->PrintMaple(1), L"infinity");
}
