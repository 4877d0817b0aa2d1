// The framing contract of the code generator base: which pieces it asks a
// language for, in which order and with which arguments, and how it sorts
// the variables of a result. A tracing generator writes one line per piece
// it is asked for, so each case compares the whole sequence.

#include "algebra/print/CodeGenerator.h"

#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Summation.h"
#include "algebra/tests/PrintTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
class TracingGenerator : public CodeGenerator
{
public:
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override
    {
        writer.AppendLine(L"set " + variable.PrintDefinitionGenerated(*this));
    }
    void WriteVariableDeclaration(const RValue& variable, CodeWriter& writer) override
    {
        writer.AppendLine(L"local " + variable.PrintText(15));
    }
    void WriteIntermediateDeclaration(const RVIntermediateVariable& variable, CodeWriter& writer) override
    {
        writer.AppendLine(L"declare " + variable.PrintText(15));
    }
    void WriteInputParameter(const RValue& variable, CodeWriter& writer, bool isLast, bool outputsFollow) override
    {
        writer.AppendLine(L"input " + variable.PrintText(15) + (isLast ? L" last" : L"") +
                          (outputsFollow ? L" more" : L""));
    }
    void WriteOutputParameter(const RValue& output, CodeWriter& writer, bool isLast) override
    {
        writer.AppendLine(L"output " + output.PrintText(15) + (isLast ? L" last" : L""));
    }
    void WriteProcedureHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override
    {
        writer.AppendLine(L"procedure " + name + (noParameters ? L" ()" : L""));
    }
    void WriteFunctionHeader(const std::wstring& name, CodeWriter& writer, bool noParameters) override
    {
        writer.AppendLine(L"function " + name + (noParameters ? L" ()" : L""));
    }
    void WriteProcedureEnd(const std::wstring& name, const SymScalarList&, CodeWriter& writer) override
    {
        writer.AppendLine(L"end " + name);
    }
    void WriteReturn(const std::wstring&, const SymScalar& scalar, CodeWriter& writer) override
    {
        writer.AppendLine(L"return " + FormatScalar(scalar));
    }
};

SymScalar Intermediate(const wchar_t* name, const SymScalar& definition)
{
    return SymScalar(new RVIntermediateVariable(name, definition));
}

std::wstring Joined(const std::vector<std::wstring>& lines)
{
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\n";
    return text;
}

SymScalarList ListOfScalars(std::initializer_list<SymScalar> scalars)
{
    SymScalarList list;
    for (const SymScalar& scalar : scalars)
        list.AppendCopy(scalar);
    return list;
}

std::wstring Texts(const SymScalarList& list)
{
    std::wstring text;
    list.ForEach([&](const SymScalar& element) { text += element.AsString(15) + L";"; });
    return text;
}
} // namespace

TEST(CodeWriter, NewLineAndPrependKeepBothTexts)
{
    CodeWriter front;
    front.AppendLine(L"a");
    CodeWriter back;
    back.indentLevel = 1;
    back.AppendLine(L"b");
    back.NewLine();
    back.Prepend(front);
    EXPECT_EQ(back.text, L"a\n    b\n\n");
    EXPECT_EQ(front.text, L"a\n");
}

TEST(CodeGeneratorFraming, ListsAndNamesFollowTheirEdgeCases)
{
    TracingGenerator generator;
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    EXPECT_EQ(generator.WriteVariableNames(SymScalarList()), L"[]");
    EXPECT_EQ(generator.WriteVariableNames(ListOfScalars({x})), L"[x]");
    EXPECT_EQ(generator.WriteVariableNames(ListOfScalars({x, y})), L"[x, y]");
    EXPECT_EQ(generator.NewHelperFunctionName(), L"F__f0");
    EXPECT_EQ(generator.NewHelperFunctionName(), L"F__f1");
    EXPECT_EQ(TracingGenerator().NewHelperFunctionName(), L"F__f0");
}

TEST(CodeGeneratorFraming, PiecewiseTextClosesOnlyAnOpenChain)
{
    TracingGenerator generator;
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    struct Case
    {
        const char* what;
        SymScalar piecewise;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"no pieces", PiecewiseOf({}), L"()"},
        {"one conditional piece", PiecewiseOf({Piece(x, Greater(x, y))}), L"(x>y?x:0)"},
        {"otherwise last", PiecewiseOf({Piece(x, Greater(x, y)), Otherwise(y)}), L"(x>y?x:y)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(generator.PiecewiseText(static_cast<const PiecewiseRValue&>(*c.piecewise.Node())), c.text);
    }
}

TEST(CodeGeneratorFraming, FunctionHeadTellsWhenThereAreNoParameters)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    struct Case
    {
        const char* what;
        SymScalarList outputs;
        SymScalarList inputs;
        const wchar_t* header;
    };
    const Case cases[] = {
        {"no inputs, one output", ListOfScalars({x + y}), SymScalarList(), L"function f ()\n"},
        {"no inputs, no output", SymScalarList(), SymScalarList(), L"function f ()\n"},
        {"one input", ListOfScalars({x + y}), ListOfScalars({x}), L"function f\ninput x last\n"},
        {"two outputs", ListOfScalars({x + y, x * y}), SymScalarList(), L"function f\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TracingGenerator generator;
        CodeWriter writer;
        generator.WriteFunctionHead(L"f", c.outputs, c.inputs, SymScalarList(), writer);
        EXPECT_EQ(writer.text, c.header);
    }
}

TEST(CodeGeneratorFraming, CollectsEachVariableOnceInItsOrder)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar z = Variable(L"z", 3);
    const SymScalar t = Intermediate(L"t", x + SymScalar(1));
    const SymScalar u = Intermediate(L"u", t * y);
    const SymScalar v = Intermediate(L"v", t * z);
    const SymScalar k = Variable(L"k", 0);
    struct Case
    {
        const char* what;
        SymScalarList outputs;
        const wchar_t* inputs;
        const wchar_t* intermediates;
    };
    const Case cases[] = {
        {"used twice, met in reverse order", ListOfScalars({z * y + y * x}), L"x;y;z;", L""},
        {"the same name on two nodes", ListOfScalars({Variable(L"x", 1) + x}), L"x;", L""},
        {"used by two others", ListOfScalars({u + v}), L"x;y;z;", L"t;u;v;"},
        {"across outputs", ListOfScalars({v, u}), L"x;y;z;", L"t;"},
        {"an output is no intermediate", ListOfScalars({u}), L"x;y;", L"t;"},
        {"bound by a sum or an integral",
         ListOfScalars({SymScalar(new UnevaluatedSumRValue(k * x, k, SymScalar(1), y)) +
                        SymScalar(new IntegralRValue(x * z, z, SymScalar(0), SymScalar(1)))}),
         L"x;y;", L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TracingGenerator generator;
        SymScalarList inputs;
        SymScalarList intermediates;
        EXPECT_EQ(generator.CollectVariables(c.outputs, inputs, intermediates), 0);
        EXPECT_EQ(Texts(inputs), c.inputs);
        EXPECT_EQ(Texts(intermediates), c.intermediates);
    }
}

TEST(CodeGeneratorFraming, ScalarsAndVectorsAreFramedOnlyWithIntermediates)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar t = Intermediate(L"t", x + SymScalar(1));
    const SymScalar u = Intermediate(L"u", t * y);
    struct Case
    {
        const char* what;
        std::wstring code;
        std::wstring expected;
    };
    const Case cases[] = {
        {"bare scalar", TracingGenerator().WriteScalarCode(L"f", x + y), L"(x+y)"},
        {"scalar with intermediates", TracingGenerator().WriteScalarCode(L"f", u + x),
         Joined({L"function f", L"input x", L"input y last", L"declare t", L"declare u", L"set t=(x+1.0)",
                 L"set u=(t*y)", L"return (u+x)"})},
        {"scalar that is an intermediate", TracingGenerator().WriteScalarCode(L"f", u),
         Joined({L"function f", L"input x", L"input y last", L"declare u", L"declare t", L"set t=(x+1.0)",
                 L"set u=(t*y)", L"return u"})},
        {"bare vector", TracingGenerator().WriteVectorCode(L"v", x, y), Joined({L"set v_x=x", L"set v_y=y"})},
        {"vector with an intermediate in y alone", TracingGenerator().WriteVectorCode(L"v", x, t),
         Joined({L"procedure v", L"input x last more", L"output v_x", L"output v_y last", L"declare t",
                 L"set t=(x+1.0)", L"set v_x=x", L"set v_y=t", L"end v"})},
        {"vector without inputs",
         TracingGenerator().WriteVectorCode(L"v", Intermediate(L"c", SymScalar(2)), SymScalar(3)),
         Joined({L"procedure v", L"output v_x", L"output v_y last", L"declare c", L"set c=2.0", L"set v_x=c",
                 L"set v_y=3.0", L"end v"})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.code, c.expected);
    }
}

TEST(CodeGeneratorFraming, AFunctionOfAParameterFreezesTheOtherVariables)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar a = Variable(L"a", 0.5);
    struct Case
    {
        const char* what;
        SymScalar body;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"uses its parameter", a * x, L"function f\ninput x last\nlocal a\nreturn (a*x)\n"},
        // Its prototype and calls pass one argument, so it keeps its parameter.
        {"ignores its parameter", a + SymScalar(1), L"function f\ninput x last\nlocal a\nreturn (a+1)\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TracingGenerator generator;
        CodeWriter writer;
        generator.WriteFunctionOfParameter(L"f", c.body, x, writer);
        EXPECT_EQ(writer.text, c.expected);
    }
}

TEST(CodeGeneratorFraming, UserFunctionsAreRecordedOncePerName)
{
    TracingGenerator generator;
    const SymScalar x = Variable(L"x", 1);
    const SymScalar f = ApplyUserFunction(L"f", x, x * x, x);
    const SymScalar g = ApplyUserFunction(L"g", x, x, x);
    EXPECT_FALSE(generator.HasUserFunction(ZRName::FromText(L"f")));
    generator.AddUserFunction(f);
    generator.AddUserFunction(ApplyUserFunction(L"f", x, x, SymScalar(2)));
    generator.AddUserFunction(x);
    generator.AddUserFunction(g);
    EXPECT_TRUE(generator.HasUserFunction(ZRName::FromText(L"f")));
    EXPECT_TRUE(generator.HasUserFunction(ZRName::FromText(L"g")));
    EXPECT_FALSE(generator.HasUserFunction(ZRName::FromText(L"h")));
    EXPECT_EQ(generator.userFunctions.Count(), 2);
}
