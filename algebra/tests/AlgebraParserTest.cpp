#include "algebra/parser/AlgebraParser.h"

#include "algebra/names/ZRName.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/LogicalRValue.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/Relations.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/nodes/WrapperNodes.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

namespace
{
SymScalar V(const wchar_t* name)
{
    return SymScalar(name, ZRReal(0.0));
}

SymScalar I(int n)
{
    return SymScalar(n);
}

SymScalar Node(RValue* node)
{
    return SymScalar(node);
}

// The flags of an equation or the kind of an inequality, after a colon.
std::wstring Payload(const RValue& node)
{
    if (const auto* equation = dynamic_cast<const EqualRValue*>(&node))
        return L":" + std::to_wstring(equation->GetUserFlag()) + L"," +
               std::to_wstring(equation->GetClearDenominators());
    if (const auto* inequality = dynamic_cast<const InequalityRValue*>(&node))
        return L":" + std::to_wstring(inequality->GetKind());
    return L"";
}

// The tree of an expression as text: a leaf prints itself; any other node
// gives its type code, the payload of a relation and the shapes of its
// operands in order.
std::wstring Shape(const SymScalar& x)
{
    const RValue* node = x.Node();
    if (node->Operand1().Node() == node)
        return node->PrintText(15);
    std::wstring shape = L"#" + std::to_wstring(node->TypeCode()) + Payload(*node) + L"(";
    const auto append = [&shape](const SymScalar& operand)
    { shape += (shape.back() == L'(' ? L"" : L",") + Shape(operand); };
    if (const auto* nary = dynamic_cast<const NaryRValue*>(node))
        nary->OperandList().ForEach(append);
    else
    {
        const SymScalar operands[] = {node->Operand1(), node->Operand2(), node->Operand3(), node->Operand4()};
        for (int32_t i = 0; i < node->OperandCount() && i < 4; ++i)
            append(operands[i]);
    }
    return shape + L")";
}

SymScalar ScalarOf(const SymExpression& value)
{
    return value.Object()->ToScalar();
}

// The piece written count times.
std::wstring Repeat(const std::wstring& piece, size_t count)
{
    std::wstring text;
    for (size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// The error number of the parse of the text.
int32_t ErrorOf(const std::wstring& text, bool allowGenericFunctions = false)
{
    AlgebraParser parser(allowGenericFunctions);
    parser.Parse(text, true);
    return parser.ErrorNumber();
}
} // namespace

struct ValueCase
{
    const wchar_t* text;
    std::function<SymScalar()> expected;

    friend void PrintTo(const ValueCase& c, std::ostream* out) { *out << Narrow(c.text); }
};

class ParsedValues : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(ParsedValues, BuildTheExpression)
{
    const ValueCase& c = GetParam();
    AlgebraParser parser(false);
    const SymExpression value = parser.Parse(c.text, false);
    ASSERT_EQ(parser.ErrorNumber(), NoParseError) << Narrow(c.text) << ": " << Narrow(parser.ErrorText());
    EXPECT_EQ(Shape(ScalarOf(value)), Shape(c.expected())) << Narrow(c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ParsedValues,
    ::testing::Values(ValueCase{L"2*x", [] { return I(2) * V(L"x"); }},
                      ValueCase{L"2\u00b7x", [] { return I(2) * V(L"x"); }},
                      ValueCase{L"-x^2", [] { return -pow(V(L"x"), I(2)); }},
                      ValueCase{L"2^3^2", [] { return pow(I(2), pow(I(3), I(2))); }},
                      ValueCase{L"x^(-1)", [] { return pow(V(L"x"), -I(1)); }},
                      ValueCase{L"x^(\u22121)", [] { return pow(V(L"x"), -I(1)); }},
                      ValueCase{L"x - y + z", [] { return V(L"x") - V(L"y") + V(L"z"); }},
                      ValueCase{L"x / y * z", [] { return SymScalarDivide(V(L"x"), V(L"y")) * V(L"z"); }},
                      ValueCase{L"a + b * c ^ d", [] { return V(L"a") + V(L"b") * pow(V(L"c"), V(L"d")); }},
                      ValueCase{L"2*-3", [] { return I(2) * -I(3); }},
                      ValueCase{L"--x", [] { return -(-V(L"x")); }}, ValueCase{L"+x", [] { return V(L"x"); }},
                      ValueCase{L"((x))", [] { return V(L"x"); }},
                      ValueCase{L"(x+1)^2", [] { return pow(V(L"x") + I(1), I(2)); }},
                      ValueCase{L"(x)*(y)", [] { return V(L"x") * V(L"y"); }}));

INSTANTIATE_TEST_SUITE_P(
    Leaves, ParsedValues,
    ::testing::Values(ValueCase{L"0", [] { return I(0); }}, ValueCase{L"007", [] { return Real(7.0); }},
                      ValueCase{L"42", [] { return I(42); }}, ValueCase{L"1.5", [] { return Real(1.5); }},
                      ValueCase{L".5", [] { return Real(0.5); }}, ValueCase{L"1e5", [] { return Real(1e5); }},
                      ValueCase{L"1.", [] { return Real(1.0); }}, ValueCase{L"xα", [] { return V(L"xα"); }},
                      ValueCase{L"And", [] { return V(L"And"); }},
                      ValueCase{L"pi", [] { return SymScalar::Pi(); }},
                      ValueCase{L"Pi", [] { return SymScalar::Pi(); }},
                      ValueCase{L"\u03c0", [] { return SymScalar::Pi(); }},
                      ValueCase{L"PI", [] { return V(L"PI"); }}, ValueCase{L"e", [] { return V(L"e"); }},
                      ValueCase{L"exp", [] { return V(L"exp"); }},
                      ValueCase{L"\uF03F", [] { return exp(I(1)); }}));

INSTANTIATE_TEST_SUITE_P(Functions, ParsedValues,
                         ::testing::Values(ValueCase{L"sin(x)", [] { return sin(V(L"x")); }},
                                           ValueCase{L"ln(x)", [] { return log(V(L"x")); }},
                                           ValueCase{L"log(x)", [] { return log(V(L"x")); }},
                                           ValueCase{L"arctan(x)", [] { return atan(V(L"x")); }},
                                           ValueCase{L"arctan(y, x)", [] { return atan2(V(L"y"), V(L"x")); }},
                                           ValueCase{L"sin\uF005(x)", [] { return asin(V(L"x")); }},
                                           ValueCase{L"cosh\uF005(x)", [] { return acosh(V(L"x")); }},
                                           ValueCase{L"sqrt(x)", [] { return sqrt(V(L"x")); }},
                                           ValueCase{L"\u221A(x)", [] { return sqrt(V(L"x")); }},
                                           ValueCase{L"abs(x) + signum(x)",
                                                     [] { return fabs(V(L"x")) + signum(V(L"x")); }},
                                           ValueCase{L"exp(x)^2", [] { return pow(exp(V(L"x")), I(2)); }}));

SymScalar Less(const SymScalar& a, const SymScalar& b, int32_t kind = InequalityRValue::LessThan)
{
    return Node(new InequalityRValue(a, b, kind));
}

SymScalar And(const SymScalar& a, const SymScalar& b)
{
    return Node(new LogicalAndRValue(a, b));
}

SymScalar Equal(const SymScalar& a, const SymScalar& b)
{
    return Node(new EqualRValue(a, b, 0, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ParsedValues,
    ::testing::Values(
        ValueCase{L"x = y", [] { return Equal(V(L"x"), V(L"y")); }},
        ValueCase{L"x < 1", [] { return Less(V(L"x"), I(1)); }},
        ValueCase{L"x <= 1", [] { return Less(V(L"x"), I(1), InequalityRValue::LessOrEqual); }},
        ValueCase{L"x \u2264 1", [] { return Less(V(L"x"), I(1), InequalityRValue::LessOrEqual); }},
        ValueCase{L"x >= 1", [] { return Less(V(L"x"), I(1), InequalityRValue::GreaterOrEqual); }},
        ValueCase{L"x \u2265 1", [] { return Less(V(L"x"), I(1), InequalityRValue::GreaterOrEqual); }},
        ValueCase{L"x > 1", [] { return Less(V(L"x"), I(1), InequalityRValue::GreaterThan); }},
        ValueCase{L"1 < x < 2", [] { return And(Less(I(1), V(L"x")), Less(V(L"x"), I(2))); }},
        ValueCase{L"1 < x < 2 and y = 0",
                  [] { return And(And(Less(I(1), V(L"x")), Less(V(L"x"), I(2))), Equal(V(L"y"), I(0))); }},
        ValueCase{L"x > 0 or 1 < y < 2",
                  []
                  {
                      return Node(new LogicalOrRValue(Less(V(L"x"), I(0), InequalityRValue::GreaterThan),
                                                      And(Less(I(1), V(L"y")), Less(V(L"y"), I(2)))));
                  }},
        ValueCase{L"x = 1 or y = 2 and z = 3",
                  [] {
                      return Node(new LogicalOrRValue(Equal(V(L"x"), I(1)),
                                                      And(Equal(V(L"y"), I(2)), Equal(V(L"z"), I(3)))));
                  }},
        ValueCase{L"x > 0 AND x < 1", []
                  { return And(Less(V(L"x"), I(0), InequalityRValue::GreaterThan), Less(V(L"x"), I(1))); }},
        ValueCase{L"not x < 1", [] { return Node(new LogicalNotRValue(Less(V(L"x"), I(1)))); }},
        ValueCase{L"NOT (x < 1)", [] { return Node(new LogicalNotRValue(Less(V(L"x"), I(1)))); }},
        ValueCase{L"not (x < 1 or x > 2)",
                  []
                  {
                      return Node(new LogicalNotRValue(Node(new LogicalOrRValue(
                          Less(V(L"x"), I(1)), Less(V(L"x"), I(2), InequalityRValue::GreaterThan)))));
                  }},
        ValueCase{L"((x < 1))", [] { return Less(V(L"x"), I(1)); }},
        ValueCase{L"(x < 1) and (y < 1)", [] { return And(Less(V(L"x"), I(1)), Less(V(L"y"), I(1))); }},
        ValueCase{L"(x) + 1 < 2", [] { return Less(V(L"x") + I(1), I(2)); }},
        ValueCase{L"(x)^2 = {1}",
                  []
                  {
                      auto* list = new ListRValue();
                      list->Append(I(1));
                      return Equal(pow(V(L"x"), I(2)), Node(list));
                  }},
        ValueCase{L"{x > 0, 1}", []
                  {
                      auto* list = new ListRValue();
                      list->Append(Less(V(L"x"), I(0), InequalityRValue::GreaterThan));
                      list->Append(I(1));
                      return Node(list);
                  }}));

INSTANTIATE_TEST_SUITE_P(
    PendingOperations, ParsedValues,
    ::testing::Values(
        ValueCase{L"expand((x+1)^2)", [] { return Node(new ExpandRValue(pow(V(L"x") + I(1), I(2)))); }},
        ValueCase{L"expand(x, y)", [] { return Node(new ExpandRValue(V(L"x"))); }},
        ValueCase{L"simplify(x)", [] { return Node(new SimplifyRValue(V(L"x"))); }},
        ValueCase{L"gcd(x^2, x)", [] { return Node(new GCDRValue(pow(V(L"x"), I(2)), V(L"x"))); }}));

INSTANTIATE_TEST_SUITE_P(
    Piecewise, ParsedValues,
    ::testing::Values(ValueCase{L"piecewise({x, x > 0}, {-x, otherwise})",
                                []
                                {
                                    SymScalarList pieces;
                                    pieces.AppendCopy(Node(new PieceRValue(
                                        V(L"x"), Less(V(L"x"), I(0), InequalityRValue::GreaterThan))));
                                    pieces.AppendCopy(Node(new OtherwiseRValue(-V(L"x"))));
                                    return Node(new PiecewiseRValue(pieces));
                                }},
                      ValueCase{L"piecewise(y, {x, x > 0}, {2})", []
                                {
                                    SymScalarList pieces;
                                    pieces.AppendCopy(Node(new PieceRValue(
                                        V(L"x"), Less(V(L"x"), I(0), InequalityRValue::GreaterThan))));
                                    return Node(new PiecewiseRValue(pieces));
                                }}));

TEST(AlgebraParser, ChainsOfInequalitiesShareTheirMiddle)
{
    AlgebraParser parser(false);
    const SymScalar chain = ScalarOf(parser.Parse(L"1 < x < 2", false));
    ASSERT_EQ(chain.Node()->TypeCode(), LogicalAndTypeCode);
    EXPECT_EQ(chain.Node()->Operand1().Node()->Operand2().Node(),
              chain.Node()->Operand2().Node()->Operand1().Node());
}

TEST(AlgebraParser, BuildsListsOfArguments)
{
    AlgebraParser parser(false);
    const SymScalar list = ScalarOf(parser.Parse(L"{1, x, {}}", false));
    ASSERT_EQ(list.Node()->TypeCode(), ListTypeCode);
    EXPECT_EQ(Shape(list), L"#14(1,x,#14())");
    EXPECT_EQ(Shape(ScalarOf(parser.Parse(L"{}", false))), L"#14()");
    EXPECT_EQ(Shape(ScalarOf(parser.Parse(L"({2})", false))), L"#14(2)");
}

TEST(AlgebraParser, NamesSubscriptedVariablesByThePrintedSubscript)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* subscript;
    };
    const Case cases[] = {{L"x[1]", L"1"}, {L"x[k]", L"k"}, {L"x_1[0]", L"0"}};
    AlgebraParser parser(false);
    for (const Case& c : cases)
    {
        const SymScalar variable = ScalarOf(parser.Parse(c.text, false));
        ASSERT_EQ(variable.Node()->TypeCode(), VariableTypeCode) << Narrow(c.text);
        const ZRName name = static_cast<const RVVariable*>(variable.Node())->GetName();
        ASSERT_EQ(name.Representation().Kind(), SubscriptNameKind);
        EXPECT_EQ(static_cast<const SubscriptName&>(name.Representation()).Subscript(), c.subscript);
    }
}

TEST(AlgebraParser, ReadsIntegersOfAnySize)
{
    AlgebraParser parser(false);
    const SymScalar integer = ScalarOf(parser.Parse(L"123456789012345678901234567890", false));
    ASSERT_EQ(integer.Node()->TypeCode(), IntegerTypeCode);
    EXPECT_EQ(static_cast<const RVInteger*>(integer.Node())->GetValue().ToDecimal(),
              L"123456789012345678901234567890");
}

TEST(AlgebraParser, GivesNewVariablesTheValue0)
{
    AlgebraParser parser(false);
    const SymScalar value = ScalarOf(parser.Parse(L"cos(x)", true));
    EXPECT_EQ(value.Value(), ZRReal(1.0));
}

struct ErrorCase
{
    const wchar_t* text;
    int32_t error;

    friend void PrintTo(const ErrorCase& c, std::ostream* out) { *out << Narrow(c.text); }
};

class ParseErrors : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(ParseErrors, AnswerAnErrorValue)
{
    const ErrorCase& c = GetParam();
    AlgebraParser parser(false);
    const SymScalar value = ScalarOf(parser.Parse(c.text, true));
    EXPECT_EQ(parser.ErrorNumber(), c.error) << Narrow(c.text);
    ASSERT_EQ(value.Node()->TypeCode(), ErrorTypeCode) << Narrow(c.text);
    EXPECT_EQ(static_cast<const RVError*>(value.Node())->ErrorValue(), c.error);
    EXPECT_FALSE(parser.ErrorText().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseErrors,
    ::testing::Values(ErrorCase{L"2x", SyntaxParseError}, ErrorCase{L"x^-1", SyntaxParseError},
                      ErrorCase{L"1 < x < 2 < 3", SyntaxParseError},
                      ErrorCase{L"x = y = z", SyntaxParseError}, ErrorCase{L"not x", SyntaxParseError},
                      ErrorCase{L"not not x > 0", SyntaxParseError}, ErrorCase{L"a and b", SyntaxParseError},
                      ErrorCase{L"x > 0 or y", SyntaxParseError},
                      ErrorCase{L"x > 0 and 1 < y < 2", SyntaxParseError}, ErrorCase{L"αβ", SyntaxParseError},
                      ErrorCase{L"x[a+b]", SyntaxParseError}, ErrorCase{L"x[-1]", SyntaxParseError},
                      ErrorCase{L"x[1][2]", SyntaxParseError}, ErrorCase{L"(1, 2) + 1", SyntaxParseError},
                      ErrorCase{L"((1, 2))", SyntaxParseError}, ErrorCase{L"(x > 0, 1)", SyntaxParseError},
                      ErrorCase{L"\u221Ax", SyntaxParseError}, ErrorCase{L"x;", SyntaxParseError},
                      ErrorCase{L"", SyntaxParseError}, ErrorCase{L"()", SyntaxParseError},
                      ErrorCase{L"{1} + 1", SyntaxParseError}, ErrorCase{L"2 * {1}", SyntaxParseError},
                      ErrorCase{L"-{1}", SyntaxParseError}, ErrorCase{L"2 * (x > 0)", SyntaxParseError},
                      ErrorCase{L"(x > 0) + 1", SyntaxParseError}, ErrorCase{L"sin(x", SyntaxParseError},
                      ErrorCase{L"sin\uF005()", SyntaxParseError}, ErrorCase{L"\uF008()", SyntaxParseError},
                      ErrorCase{L"sin(x)(y)", SyntaxParseError}, ErrorCase{L"1.2.3", SyntaxParseError},
                      ErrorCase{L"\uF03F(x)", SyntaxParseError}));

INSTANTIATE_TEST_SUITE_P(Lexical, ParseErrors,
                         ::testing::Values(ErrorCase{L"x\r", LexicalParseError},
                                           ErrorCase{L"a ! b", LexicalParseError},
                                           ErrorCase{L"x # y", LexicalParseError},
                                           ErrorCase{L".", LexicalParseError},
                                           ErrorCase{L"x \u2260 y", LexicalParseError}));

INSTANTIATE_TEST_SUITE_P(
    Actions, ParseErrors,
    ::testing::Values(
        ErrorCase{L"f()", ActionParseError}, ErrorCase{L"f(x)", ActionParseError},
        ErrorCase{L"sin'(x)", ActionParseError}, ErrorCase{L"f'(x)", ActionParseError},
        ErrorCase{L"f'()", ActionParseError}, ErrorCase{L"f'", ActionParseError},
        ErrorCase{L"(1, 2, 3)", ActionParseError}, ErrorCase{L"sum(k^2, 5, n)", ActionParseError},
        ErrorCase{L"sum(k^2, k = 1)", ActionParseError},
        ErrorCase{L"sum(k^2, k = 1, n, m)", ActionParseError},
        ErrorCase{L"sum(k^2, 2 = 1, n)", ActionParseError}, ErrorCase{L"diff(x^2, 2)", ActionParseError},
        ErrorCase{L"diff(x^2, x, y)", ActionParseError}, ErrorCase{L"diff(x^2, 0)", ActionParseError},
        ErrorCase{L"\uF008(x^2, 2)", ActionParseError}, ErrorCase{L"gcd(a)", ActionParseError},
        ErrorCase{L"gcd(a, b, c)", ActionParseError}, ErrorCase{L"implicitize(a, b)", ActionParseError},
        ErrorCase{L"implicitize(a, b, 2)", ActionParseError}, ErrorCase{L"integrate(x)", ActionParseError},
        ErrorCase{L"integrate(x, 1, 2)", ActionParseError}, ErrorCase{L"integrate(x, 1)", ActionParseError},
        ErrorCase{L"integrate(x, x, 0, 1, 2)", ActionParseError},
        ErrorCase{L"solve(x^2 = 4)", ActionParseError}, ErrorCase{L"solve(x^2 = 4, 2)", ActionParseError},
        ErrorCase{L"piecewise({x, x > 0})", ActionParseError},
        ErrorCase{L"piecewise({x, y}, {0, otherwise})", ActionParseError},
        ErrorCase{L"piecewise(x, y)", ActionParseError},
        ErrorCase{L"piecewise({x > 0, x}, {0, otherwise})", ActionParseError}));

TEST(AlgebraParser, CarriesOutPendingOperationsWhenAsked)
{
    AlgebraParser parser(false);
    const SymScalar expanded = ScalarOf(parser.Parse(L"expand((x+1)^2)", true));
    EXPECT_EQ(expanded.Node()->TypeCode(), SumTypeCode);
    EXPECT_EQ(ScalarOf(parser.Parse(L"expand((x+1)^2)", false)).Node()->TypeCode(), ExpandTypeCode);
    EXPECT_EQ(Shape(ScalarOf(parser.Parse(L"gcd(6, 4)", true))), L"2");
    // The simplification runs every stage of the staged simplifier.
    const SymScalar simplified = ScalarOf(parser.Parse(L"simplify((x^2 - 1)/(x - 1))", true));
    EXPECT_FALSE(simplified.ContainsType(SimplifyTypeCode));
    EXPECT_FALSE(simplified.ContainsType(PowerTypeCode)) << Narrow(simplified.Node()->PrintText(15));
}

// A typed power with a whole part is a performed product whose numbers come
// first; the sum still meets it as a multiple of the root: 2^(3/2) - 2^(1/2)
// is the root itself, not 0.
TEST(AlgebraParser, APowerWithAWholePartIsAMultipleOfItsRoot)
{
    AlgebraParser parser(false);
    EXPECT_EQ(Text(ScalarOf(parser.Parse(L"2^(3/2) - 2^(1/2)", true))), L"(2)^(1/2)");
    EXPECT_EQ(Text(ScalarOf(parser.Parse(L"2^(3/2) - 2*sqrt(2)", true))), L"0");
    EXPECT_EQ(Text(ScalarOf(parser.Parse(L"12^(3/2) + sqrt(3)", true))), L"((3)^(1/2)*25)");
}

struct PendingCalculusCase
{
    const wchar_t* text;
    const wchar_t* shape;
};

class PendingCalculus : public ::testing::TestWithParam<PendingCalculusCase>
{
};

// Typed calculus stays pending until it is carried out: each construct builds
// its node over the operands as typed.
TEST_P(PendingCalculus, BuildsItsPendingNode)
{
    AlgebraParser parser(false);
    const SymExpression value = parser.Parse(GetParam().text, false);
    ASSERT_EQ(parser.ErrorNumber(), NoParseError) << Narrow(parser.ErrorText());
    EXPECT_EQ(Shape(ScalarOf(value)), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(
    Constructs, PendingCalculus,
    ::testing::Values(PendingCalculusCase{L"sum(k^2, k = 1, n)", L"#59(#16(k,2),k,1,n)"},
                      PendingCalculusCase{L"diff(x^3, x)", L"#23(#16(x,3),x)"},
                      PendingCalculusCase{L"diff(x^3)", L"#23(#16(x,3),0)"},
                      PendingCalculusCase{L"integrate(x, x)", L"#61(x,x)"},
                      PendingCalculusCase{L"integrate(x, x, 1)", L"#61(x,x)"},
                      PendingCalculusCase{L"integrate(x, x, 0, 1)", L"#60(x,x,0,1)"},
                      PendingCalculusCase{L"solve(x^2 = 4, x)", L"#58(#20:0,1(#16(x,2),4),x)"},
                      PendingCalculusCase{L"implicitize(cos(t), sin(t), t)", L"#54(#29(t),#28(t),t)"}));

struct OmittedArgumentCase
{
    const wchar_t* text;
    // A text that performs to the same expression.
    const wchar_t* equivalent;
};

class CalculusWithAnOmittedArgument : public ::testing::TestWithParam<OmittedArgumentCase>
{
};

// diff without a variable is 0; integrate with a lower limit only is the
// indefinite integral.
TEST_P(CalculusWithAnOmittedArgument, PerformsAsItsEquivalent)
{
    AlgebraParser parser(false);
    const SymScalar value = ScalarOf(parser.Parse(GetParam().text, true));
    ASSERT_EQ(parser.ErrorNumber(), NoParseError) << Narrow(parser.ErrorText());
    EXPECT_EQ(Shape(value), Shape(ScalarOf(parser.Parse(GetParam().equivalent, true))));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CalculusWithAnOmittedArgument,
    ::testing::Values(OmittedArgumentCase{L"diff(x^3)", L"0"}, OmittedArgumentCase{L"diff(sin(x)*y)", L"0"},
                      OmittedArgumentCase{L"diff(7)", L"0"},
                      OmittedArgumentCase{L"integrate(x, x, 1)", L"integrate(x, x)"},
                      OmittedArgumentCase{L"\uF008(x^2)", L"0"},
                      OmittedArgumentCase{L"integrate(cos(t), t, a)", L"integrate(cos(t), t)"}));

TEST(AlgebraParser, TheNextSuccessResetsTheErrorNumber)
{
    AlgebraParser parser(false);
    parser.Parse(L"x\r", true);
    EXPECT_EQ(parser.ErrorNumber(), LexicalParseError);
    parser.Parse(L"x", true);
    EXPECT_EQ(parser.ErrorNumber(), NoParseError);
}

TEST(AlgebraParser, RejectsUnknownFunctionsWithoutGenericFunctions)
{
    EXPECT_EQ(ErrorOf(L"g(x)"), ActionParseError);
    EXPECT_EQ(ErrorOf(L"g\uF005(x)"), ActionParseError);
}

TEST(AlgebraParser, EndsTheTextAtItsFirstNul)
{
    AlgebraParser parser(false);
    const SymScalar value = ScalarOf(parser.Parse(std::wstring(L"x\0!", 3), false));
    EXPECT_EQ(parser.ErrorNumber(), NoParseError);
    EXPECT_EQ(Shape(value), L"x");
}

TEST(AlgebraParser, ApplyFunctionPassesOtherValuesThrough)
{
    const AlgebraParser parser(false);
    EXPECT_TRUE(parser.ApplyFunction(L"sin", SymExpression()).IsEmpty());
    EXPECT_TRUE(parser.ApplyFunction(L"nosuchfunction", SymExpression(V(L"x"))).IsEmpty());
    const SymExpression emptyList(SymScalar(new ListRValue()));
    EXPECT_EQ(Shape(ScalarOf(parser.ApplyFunction(L"cos", emptyList))), L"#29(#14())");
}

struct LimitCase
{
    const char* what;
    std::wstring text;
    int32_t error;
};

TEST(AlgebraParser, RefusesTextsBeyondItsLimits)
{
    const int32_t depth = AlgebraParser::MaxNestingDepth;
    const int32_t height = AlgebraParser::MaxExpressionHeight;
    const LimitCase cases[] = {
        {"longest text", L"1" + Repeat(L" ", AlgebraParser::MaxTextLength - 1), NoParseError},
        {"text too long", L"1" + Repeat(L" ", AlgebraParser::MaxTextLength), LimitParseError},
        {"longest number", Repeat(L"9", AlgebraParser::MaxLiteralLength), NoParseError},
        {"number too long", Repeat(L"9", AlgebraParser::MaxLiteralLength + 1), LimitParseError},
        {"real too long", L"0." + Repeat(L"1", AlgebraParser::MaxLiteralLength), LimitParseError},
        {"deepest parentheses", Repeat(L"(", depth) + L"x" + Repeat(L")", depth), NoParseError},
        {"parentheses too deep", Repeat(L"(", depth + 1) + L"x" + Repeat(L")", depth + 1), LimitParseError},
        {"lists too deep", Repeat(L"{", depth + 1) + L"x" + Repeat(L"}", depth + 1), LimitParseError},
        {"arguments too deep", Repeat(L"sin(", depth + 1) + L"x" + Repeat(L")", depth + 1), LimitParseError},
        {"signs too deep", Repeat(L"-", depth + 1) + L"x", LimitParseError},
        {"exponents too deep", L"x" + Repeat(L"^x", depth + 1), LimitParseError},
        {"longest sum", L"x" + Repeat(L"+x", height - 1), NoParseError},
        {"sum too long", L"x" + Repeat(L"+x", height), LimitParseError},
        {"product too long", L"x" + Repeat(L"*x", height), LimitParseError},
        {"unclosed parentheses", Repeat(L"(", 100000), LimitParseError},
        {"highest derivative", L"f" + Repeat(L"'", AlgebraParser::MaxDerivativeOrder) + L"(x)", NoParseError},
        {"derivative too high", L"f" + Repeat(L"'", AlgebraParser::MaxDerivativeOrder + 1) + L"(x)",
         LimitParseError},
    };
    for (const LimitCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf(c.text, true), c.error);
    }
}

namespace
{
const FunctionApplication& ApplicationOf(const SymScalar& x)
{
    EXPECT_EQ(x.Node()->TypeCode(), FunctionApplicationTypeCode);
    return static_cast<const FunctionApplication&>(*x.Node());
}
} // namespace

TEST(AlgebraParserUserFunctions, EveryUseMakesAFunctionOfItsOwn)
{
    AlgebraParser parser(true);
    const SymScalar sum = ScalarOf(parser.Parse(L"g(x) + g(y)", false));
    ASSERT_EQ(parser.ErrorNumber(), NoParseError);
    const FunctionApplication& first = ApplicationOf(sum.Node()->Operand1());
    const FunctionApplication& second = ApplicationOf(sum.Node()->Operand2());
    EXPECT_NE(first.Function().Get(), second.Function().Get());
    EXPECT_EQ(first.Function()->Kind(), SymFunction::GenericFunctionKind);
    EXPECT_EQ(first.Function()->Name().Text(), L"g");
    EXPECT_EQ(second.Function()->Name().Text(), L"g");
    EXPECT_EQ(Shape(first.Operand1()), L"x");
    EXPECT_EQ(Shape(second.Operand1()), L"y");
    // The function has its default definition, but counts as not defined.
    EXPECT_FALSE(static_cast<const SymGenericFunction&>(*first.Function().Get()).IsDefined());
    EXPECT_NE(first.Function()->Definition().Get(), nullptr);
}

TEST(AlgebraParserUserFunctions, StayApplicationsWhenPerformed)
{
    AlgebraParser parser(true);
    const SymScalar value = ScalarOf(parser.Parse(L"g\uF005(x)", true));
    ASSERT_EQ(parser.ErrorNumber(), NoParseError);
    EXPECT_EQ(ApplicationOf(value).Function()->Name().Text(), L"arcg");
}

TEST(AlgebraParserUserFunctions, AnEquationOfAnApplicationDefinesTheFunction)
{
    AlgebraParser parser(true);
    const SymScalar definition = ScalarOf(parser.Parse(L"f(x) = x^2", false));
    ASSERT_EQ(parser.ErrorNumber(), NoParseError);
    ASSERT_EQ(definition.Node()->TypeCode(), FunctionDefinitionTypeCode);
    const FunctionApplication& head = ApplicationOf(definition.Node()->Operand1());
    const auto& f = static_cast<const SymGenericFunction&>(*head.Function().Get());
    EXPECT_TRUE(f.IsDefined());
    EXPECT_EQ(f.Version(), 1);
    const SymFunction body = head.Function()->Definition();
    ASSERT_EQ(body->Kind(), SymFunction::FunctionBodyKind);
    EXPECT_EQ(Shape(static_cast<const SymFunctionBody&>(*body.Get()).Body()), Shape(pow(V(L"x"), I(2))));
    EXPECT_EQ(Shape(static_cast<const SymFunctionBody&>(*body.Get()).Variable()), L"x");
    const FunctionApplication& rhs = ApplicationOf(definition.Node()->Operand2());
    EXPECT_EQ(rhs.Function().Get(), body.Get());
    EXPECT_EQ(Shape(rhs.Operand1()), L"x");
}

struct DefinitionCase
{
    const wchar_t* text;
    int32_t typeCode;
};

class AlgebraParserDefinitions : public ::testing::TestWithParam<DefinitionCase>
{
};

// An equation whose left side applies a user function defines that function,
// whatever its argument; any other equation stays an equation.
TEST_P(AlgebraParserDefinitions, DefineOnlyAUserFunction)
{
    AlgebraParser parser(true);
    EXPECT_EQ(ScalarOf(parser.Parse(GetParam().text, false)).Node()->TypeCode(), GetParam().typeCode);
}

INSTANTIATE_TEST_SUITE_P(Equations, AlgebraParserDefinitions,
                         ::testing::Values(DefinitionCase{L"f(2) = 3", FunctionDefinitionTypeCode},
                                           DefinitionCase{L"f(x + 1) = x", FunctionDefinitionTypeCode},
                                           DefinitionCase{L"f(x) = 3", FunctionDefinitionTypeCode},
                                           DefinitionCase{L"sin(x) = 1", EqualTypeCode},
                                           DefinitionCase{L"f'(x) = 1", EqualTypeCode},
                                           DefinitionCase{L"x = f(2)", EqualTypeCode}));

TEST(AlgebraParserUserFunctions, ANumberArgumentBecomesTheParameter)
{
    AlgebraParser parser(true);
    const SymScalar definition = ScalarOf(parser.Parse(L"f(2) = 3", false));
    ASSERT_EQ(parser.ErrorNumber(), NoParseError);
    ASSERT_EQ(definition.Node()->TypeCode(), FunctionDefinitionTypeCode);
    const FunctionApplication& head = ApplicationOf(definition.Node()->Operand1());
    EXPECT_TRUE(static_cast<const SymGenericFunction&>(*head.Function().Get()).IsDefined());
    const SymFunction body = head.Function()->Definition();
    ASSERT_EQ(body->Kind(), SymFunction::FunctionBodyKind);
    EXPECT_EQ(Shape(static_cast<const SymFunctionBody&>(*body.Get()).Variable()), L"2");
    EXPECT_EQ(Shape(static_cast<const SymFunctionBody&>(*body.Get()).Body()), L"3");
    EXPECT_DOUBLE_EQ(definition.Node()->Operand2().Node()->Evaluate().Value(), 3);
}

struct CarriedDefinitionCase
{
    const wchar_t* text;
    const wchar_t* printed;
};

class AlgebraParserCarriedDefinitions : public ::testing::TestWithParam<CarriedDefinitionCase>
{
};

// A definition whatever its parameter is carried out, printed, and read back
// from a blob as it was.
TEST_P(AlgebraParserCarriedDefinitions, PrintAlikeBeforeAndAfterTheBlob)
{
    AlgebraParser parser(true);
    const SymScalar definition = ScalarOf(parser.Parse(GetParam().text, true));
    const std::pair<std::wstring, std::wstring> printed(definition.Node()->PrintText(15),
                                                        ThroughBlob(definition).Node()->PrintText(15));
    EXPECT_EQ(printed, std::make_pair(std::wstring(GetParam().printed), std::wstring(GetParam().printed)));
}

INSTANTIATE_TEST_SUITE_P(Equations, AlgebraParserCarriedDefinitions,
                         ::testing::Values(CarriedDefinitionCase{L"f(2) = 3", L"f(2) = 3"},
                                           CarriedDefinitionCase{L"f(x + 1) = x", L"f((1+x)) = x"},
                                           CarriedDefinitionCase{L"f(x) = x^2", L"f(x) = (x)^(2)"}));

TEST(AlgebraParserUserFunctions, AFunctionDefinedAtANumberTakesItsValueEverywhere)
{
    AlgebraParser parser(true);
    const SymScalar definition = ScalarOf(parser.Parse(L"f(2) = 3", true));
    const FunctionApplication& head = ApplicationOf(definition.Node()->Operand1());
    EXPECT_DOUBLE_EQ(head.Function()->EvaluateAt(ZRReal(5)).Value(), 3);
}

TEST(AlgebraParserUserFunctions, PrimesDifferentiateTheFunction)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* name;
        const wchar_t* argument;
    };
    const Case cases[] = {{L"f'(x)", L"f'", L"x"}, {L"f''(t)", L"f''", L"t"}, {L"f'(x, y)", L"f'", L"x"}};
    AlgebraParser parser(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Narrow(c.text));
        const SymScalar value = ScalarOf(parser.Parse(c.text, false));
        ASSERT_EQ(parser.ErrorNumber(), NoParseError);
        const FunctionApplication& application = ApplicationOf(value);
        EXPECT_EQ(application.Function()->Kind(), SymFunction::DerivativeFunctionKind);
        EXPECT_EQ(application.Function()->Name().Text(), c.name);
        EXPECT_EQ(Shape(application.Operand1()), c.argument);
    }
}

TEST(AlgebraParserUserFunctions, ErrorsWithGenericFunctionsAllowed)
{
    const ErrorCase cases[] = {{L"f()", ActionParseError},         {L"f'()", ActionParseError},
                               {L"sin'(x)", ActionParseError},     {L"f'", SyntaxParseError},
                               {L"x''(y", SyntaxParseError},       {L"f(x)(y)", SyntaxParseError},
                               {L"f(x) = y = z", SyntaxParseError}};
    for (const ErrorCase& c : cases)
        EXPECT_EQ(ErrorOf(c.text, true), c.error) << Narrow(c.text);
}

// Inputs the fuzz target found slow or failing, each with the errors it gives
// without and with generic functions.
TEST(AlgebraParserFuzzRegressions, FinishWithTheirErrors)
{
    struct Case
    {
        const char* what;
        std::wstring text;
        int32_t error;
        int32_t genericError;
    };
    const Case cases[] = {
        {"primes after a long name",
         L"sBBBBicarm" + Repeat(L"C", 84) + Repeat(L"'", 73) + L"CCC^&sn(ni&/i*as-s---n-n)^arcsinxni33(2)",
         ActionParseError, LimitParseError},
        {"primes before unknown characters",
         L"-a" + Repeat(L"'", 78) + Repeat(L"\xff", 25) + L"''''rctan(yx)", ActionParseError,
         LimitParseError},
        {"primes inside a product",
         L"cosh(x) * sincos-- a/r- +narc^os-os/r--co" + Repeat(L"'", 100) + L"/r--co", ActionParseError,
         LimitParseError},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf(c.text), c.error);
        EXPECT_EQ(ErrorOf(c.text, true), c.genericError);
    }
}
