// Every printed form and every blob of a fixed table of expressions, recorded
// once and compared byte for byte: the way nodes keep their numbers and
// operands may change, what the engine shows and saves may not. The table
// covers every node kind the parser builds, integers on both sides of the
// machine word's range, and expressions built by operations (sums, products,
// powers, derivatives, functions) both pending and performed.
//
// The recorded forms are in algebra/tests/data/NodeStorageOracle.txt, one
// form a line: case, form, text (tabs separate; a backslash, a tab and every
// character outside printable ASCII are written as \uXXXX). Setting
// QUORRIN_RECORD_NODE_ORACLE to a path writes the current forms there
// instead, which is how the file was made; record only a change that is meant.

#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/print/MathMLContentOptions.h"
#include "algebra/tests/NodeTestSupport.h"
#include "algebra/tests/WalkerTestSupport.h"
#include "cmake/TestFolders.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Typed texts: numbers, operators, functions, relations, lists and the
// shapes the parser folds while it reads.
const wchar_t* const TypedTexts[] = {
    L"0",
    L"1",
    L"-1",
    L"7",
    L"-42",
    L"1000000",
    L"2147483647",
    L"2147483648",
    L"-2147483649",
    L"4611686018427387903",
    L"4611686018427387904",
    L"-4611686018427387904",
    L"-4611686018427387905",
    L"9223372036854775807",
    L"9223372036854775808",
    L"18446744073709551616",
    L"123456789012345678901234567890",
    L"-98765432109876543210987654321",
    L"2305843009213693952*2",
    L"4611686018427387903+1",
    L"-4611686018427387904-1",
    L"4294967296*4294967296",
    L"3037000499*3037000499",
    L"3037000500*3037000500",
    L"2^61",
    L"2^62",
    L"2^63",
    L"2^64",
    L"2^100",
    L"(-3)^41",
    L"3^-5",
    L"10^18/10^17",
    L"1/3",
    L"-2/7",
    L"4611686018427387904/3",
    L"3/4611686018427387904",
    L"6/4",
    L"1/3+1/6",
    L"4611686018427387903/4611686018427387902",
    L"0.5",
    L"1.25e-7",
    L"3.14159265358979",
    L"1e300",
    L"x",
    L"x+y",
    L"x-y",
    L"x*y",
    L"x/y",
    L"-x",
    L"x^2",
    L"x^(1/2)",
    L"x^-1",
    L"2*x+3*x",
    L"x+y+z+x",
    L"x*y*x*z",
    L"(x+1)^2",
    L"(x+1)*(x-1)",
    L"(a+b)*(c+d)*(e+f)",
    L"(x+y)^5",
    L"expand((x+y)^4)",
    L"expand((x-2*y+3)^3)",
    L"x^2*y^3/(x*y)",
    L"(x^2-1)/(x-1)",
    L"a*x^2+b*x+c",
    L"3*x^3-2*x^2+x-7",
    L"x^4611686018427387904",
    L"2^x",
    L"x^y^z",
    L"sqrt(2)",
    L"sqrt(8)",
    L"sqrt(x)",
    L"sqrt(2)*sqrt(3)",
    L"sqrt(x^2)",
    L"2^(3/2)",
    L"8^(1/3)",
    L"sin(x)",
    L"cos(x)",
    L"tan(x)",
    L"sin(x)^2+cos(x)^2",
    L"sin(2*x)",
    L"sin(pi/6)",
    L"cos(pi)",
    L"asin(x)",
    L"acos(x)",
    L"atan(x)",
    L"sinh(x)",
    L"cosh(x)",
    L"tanh(x)",
    L"asinh(x)",
    L"acosh(x)",
    L"atanh(x)",
    L"exp(x)",
    L"exp(1)",
    L"log(x)",
    L"ln(x)",
    L"log(1)",
    L"e^x",
    L"abs(x)",
    L"abs(-3)",
    L"sign(x)",
    L"atan2(y,x)",
    L"pi",
    L"2*pi",
    L"pi^2",
    L"diff(x^3, x)",
    L"diff(sin(x)*x, x)",
    L"diff(exp(x^2), x)",
    L"diff(x^y, x)",
    L"diff(diff(x^4, x), x)",
    L"diff(log(x)/x, x)",
    L"gcd(x^2-1, x^2-2*x+1)",
    L"gcd(12, 18)",
    L"x=1",
    L"x<1",
    L"x<=y",
    L"x>0",
    L"x>=0",
    L"x<>1",
    L"x>0 and y<0",
    L"x>0 or y<0",
    L"not x>0",
    L"{1,2,3}",
    L"{}",
    L"{x,{y,z}}",
    L"1/0",
    L"0/0",
    L"x/0",
    L"12345678901234567890*x",
    L"x*4611686018427387904+x*4611686018427387904",
    L"(x+4611686018427387903)^2",
    L"1+2+3+4+5+6+7+8+9+10",
    L"x+2*x^2+3*x^3+4*x^4+5*x^5+6*x^6",
};

// A list node of the elements, kept as given.
SymScalar ListNode(std::initializer_list<SymScalar> elements)
{
    SymScalarList list;
    for (const SymScalar& element : elements)
        list.AppendCopy(element);
    return SymScalar(new ListRValue(list));
}

// A sum of the terms in the given order, not flattened.
SymScalar SumNode(std::initializer_list<SymScalar> terms)
{
    SymScalarList list;
    for (const SymScalar& term : terms)
        list.AppendCopy(term);
    return SymScalar(new SumRValue(list));
}

struct BuiltCase
{
    std::string name;
    std::function<SymScalar()> build;
};

// Expressions made by the operations callers use, without the parser.
std::vector<BuiltCase> BuiltCases()
{
    const SymScalar x = NamedVariable(L"x", 0.3);
    const SymScalar y = NamedVariable(L"y", 0.5);
    const SymScalar z = NamedVariable(L"z", 0.7);
    const SymScalar s = NonNegativeVariable(L"s", 2);
    const SymScalar n = NegativeVariable(L"n", -1);
    const SymScalar two(2);
    const SymScalar big = Performed(pow(two, SymScalar(62)));
    return {
        {"sum", [=] { return x + y; }},
        {"difference", [=] { return x - y; }},
        {"product", [=] { return x * y; }},
        {"quotient", [=] { return SymScalarDivide(x, y); }},
        {"power", [=] { return pow(x, two); }},
        {"sum list",
         [=] {
             return SumNode({x, y, z, SymScalar(1)});
         }},
        {"product list",
         [=] {
             return ProductOf({x, y, z, SymScalar(3)});
         }},
        {"performed sum list",
         [=] {
             return Performed(SumNode({x, y, x, SymScalar(1), SymScalar(2)}));
         }},
        {"performed product list",
         [=] {
             return Performed(ProductOf({x, y, x, SymScalar(3), SymScalar(5)}));
         }},
        {"rational", [=] { return Rational(-3, 8); }},
        {"real", [=] { return Real(0.1); }},
        {"infinity", [=] { return Infinity(1); }},
        {"minus infinity", [=] { return Infinity(-1); }},
        {"indeterminate", [=] { return Indeterminate(); }},
        {"two to the sixty-second", [=] { return big; }},
        {"big times x", [=] { return Performed(big * x); }},
        {"big plus big", [=] { return Performed(big + big); }},
        {"big minus one", [=] { return Performed(big - SymScalar(1)); }},
        {"minus big", [=] { return Performed(SymScalar(0) - big); }},
        {"big over three", [=] { return Performed(SymScalarDivide(big, SymScalar(3))); }},
        {"big squared", [=] { return Performed(big * big); }},
        {"int max times int max", [=] { return Performed(SymScalar(2147483647) * SymScalar(2147483647)); }},
        {"int min", [=] { return SymScalar(-2147483647 - 1); }},
        {"sqrt", [=] { return sqrt(x); }},
        {"sqrt of non-negative squared", [=] { return Performed(sqrt(pow(s, two))); }},
        {"sqrt of negative squared", [=] { return Performed(sqrt(pow(n, two))); }},
        {"sine", [=] { return sin(x); }},
        {"sine in degrees", [=] { return SymScalar(new SinRValue(x + y, true)); }},
        {"cosine in degrees", [=] { return SymScalar(new CosRValue(x, true)); }},
        {"log", [=] { return log(x); }},
        {"exp", [=] { return exp(x); }},
        {"abs", [=] { return fabs(x) * fabs(y); }},
        {"pending nested", [=] { return (x + y) * (x - y) + pow(x + SymScalar(1), SymScalar(3)); }},
        {"performed nested",
         [=] { return Performed((x + y) * (x - y) + pow(x + SymScalar(1), SymScalar(3))); }},
        {"derivative of product", [=] { return DerivativeOf(x * sin(x), x); }},
        {"derivative of power", [=] { return DerivativeOf(pow(x, SymScalar(7)) * y, x); }},
        {"derivative of quotient", [=] { return DerivativeOf(SymScalarDivide(x, x + y), x); }},
        {"derivative of root", [=] { return DerivativeOf(sqrt(x * x + y), x); }},
        {"derivative by another variable", [=] { return DerivativeOf(x * y * z, y); }},
        {"list",
         [=] {
             return ListNode({x, y, SymScalar(3)});
         }},
        {"empty list", [=] { return ListNode({}); }},
        {"intermediate", [=] { return Intermediate(L"p", x + y) * z; }},
        {"performed intermediate",
         [=] { return Performed(Intermediate(L"p", x + y) + Intermediate(L"q", x - y)); }},
        {"integers summed",
         [=] { return Performed(SymScalar(1000000007) * SymScalar(998244353) + SymScalar(-1)); }},
    };
}

struct Form
{
    std::string kind;
    std::wstring text;
};

std::wstring Hex(const std::vector<uint8_t>& bytes)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring hex;
    for (uint8_t byte : bytes)
    {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

// Every output form of the expression, in a fixed order.
std::vector<Form> FormsOf(const SymExpression& expression)
{
    const SymExpressionObject* object = expression.Object();
    if (!object)
        return {{"none", L""}};
    MathMLContentOptions plain;
    MathMLContentOptions withValues;
    withValues.writeVariableValues = 1;
    return {
        {"text", object->AsString(15)},
        {"text 6", object->AsString(6)},
        {"mathml", object->PrintMathMLContent(plain)},
        {"mathml values", object->PrintMathMLContent(withValues)},
        {"mathematica", object->PrintMathematica()},
        {"maple", object->PrintMaple()},
        {"mupad", object->PrintMuPAD()},
        {"derive", object->PrintDerive()},
        {"maxima", object->PrintMaxima()},
        {"nspire", object->PrintNSpire()},
        {"c", object->PrintC(L"f")},
        {"java", object->PrintJava(L"f")},
        {"cpp", object->PrintCpp(L"f")},
        {"csharp", object->PrintCSharp(L"f")},
        {"vba", object->PrintVB(L"f", 1)},
        {"vbnet", object->PrintVB(L"f", 0)},
        {"javascript", object->PrintJavaScript(L"f")},
        {"actionscript", object->PrintActionScript(L"f")},
        {"blob", Hex(BytesOf(SymExpression(expression).WriteBlob()))},
    };
}

std::string Escaped(const std::wstring& text)
{
    std::string escaped;
    for (wchar_t c : text)
    {
        if (c >= 0x20 && c < 0x7f && c != L'\\')
        {
            escaped += static_cast<char>(c);
            continue;
        }
        char unit[16];
        std::snprintf(unit, sizeof unit, "\\u%04x", static_cast<unsigned>(c));
        escaped += unit;
    }
    return escaped;
}

std::vector<std::string> CurrentLines()
{
    std::vector<std::pair<std::string, SymExpression>> cases;
    for (const wchar_t* text : TypedTexts)
    {
        const std::string name = Escaped(text);
        for (bool perform : {false, true})
        {
            AlgebraParser parser(false);
            cases.emplace_back((perform ? "performed " : "typed ") + name, parser.Parse(text, perform));
        }
    }
    for (const BuiltCase& built : BuiltCases())
    {
        const SymScalar scalar = built.build();
        cases.emplace_back("built " + built.name, SymExpression(scalar));
        cases.emplace_back("built " + built.name + " through blob", SymExpression(ThroughBlob(scalar)));
    }
    std::vector<std::string> lines;
    for (const auto& [name, expression] : cases)
        for (const Form& form : FormsOf(expression))
            lines.push_back(name + "\t" + form.kind + "\t" + Escaped(form.text));
    return lines;
}

std::vector<std::string> RecordedLines()
{
    std::ifstream file(std::string(TestFolders::AlgebraTestData) + "/NodeStorageOracle.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return lines;
}

TEST(NodeStorageOracle, PrintsAndWritesTheRecordedForms)
{
    const std::vector<std::string> current = CurrentLines();
    if (const char* path = std::getenv("QUORRIN_RECORD_NODE_ORACLE"))
    {
        std::ofstream out(path);
        for (const std::string& line : current)
            out << line << "\n";
        GTEST_SKIP() << "recorded to " << path;
    }
    const std::vector<std::string> recorded = RecordedLines();
    ASSERT_EQ(current.size(), recorded.size());
    for (size_t i = 0; i < current.size(); ++i)
        EXPECT_EQ(current[i], recorded[i]) << "line " << i + 1;
}
} // namespace
