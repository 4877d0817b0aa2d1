// Procedures for the outside algebra systems. Maxima is installed here, so
// its texts are re-read and evaluated by a real Maxima and compared with the
// engine's values. No Maple, MuPAD, Derive, TI-Nspire or Mathematica exists
// on this machine: their texts are compared line by line with the shape each
// system reads, and every Mathematica text must also pass the parser of the
// Mathematica expression grammar in export/tests/consumers, which stands in
// for a kernel.

#include "algebra/base/CLocale.h"
#include "algebra/tests/PrintTestSupport.h"
#include "export/codegen/AlgebraSystemCodeGenerators.h"
#include "export/tests/GeneratedPrograms.h"
#include "export/tests/consumers/AlgebraConsumers.h"
#include "export/tests/consumers/MathematicaGrammar.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using programs::Ascii;

SymScalar Intermediate(const wchar_t* name, const SymScalar& definition)
{
    return SymScalar(new RVIntermediateVariable(name, definition));
}

const RVIntermediateVariable& AsIntermediate(const SymScalar& scalar)
{
    return static_cast<const RVIntermediateVariable&>(*scalar.Node());
}

// A result over the inputs x and y with the intermediates t1, t2 and t3,
// each using the one before.
struct ThreeIntermediates
{
    SymScalar x = Variable(L"x", 1.25);
    SymScalar y = Variable(L"y", -0.75);
    SymScalar t1 = Intermediate(L"t1", x * y);
    SymScalar t2 = Intermediate(L"t2", sqrt(t1 * t1 + x));
    SymScalar t3 = Intermediate(L"t3", sin(t2) + pow(t1, SymScalar(3)));
    SymScalar value = t3 * y + t1;
    // A vector over the same intermediates.
    SymScalar first = t3 + x;
    SymScalar second = t2 * y;
};

std::wstring ScalarText(CodeGenerator& generator, const SymScalar& scalar)
{
    CodeWriter writer;
    generator.WriteScalarFunction(std::wstring(), scalar, writer);
    return writer.text;
}

std::wstring VectorText(CodeGenerator& generator, const std::wstring& name, const SymScalar& x, const SymScalar& y)
{
    CodeWriter writer;
    generator.WriteVectorProcedure(name, x, y, writer);
    return writer.text;
}

std::wstring ScalarText(CodeGenerator&& generator, const SymScalar& scalar)
{
    return ScalarText(generator, scalar);
}

std::wstring VectorText(CodeGenerator&& generator, const std::wstring& name, const SymScalar& x, const SymScalar& y)
{
    return VectorText(generator, name, x, y);
}

bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool BeginsWith(const std::wstring& text, const std::wstring& start)
{
    return text.rfind(start, 0) == 0;
}

void ExpectParses(const std::wstring& text)
{
    const mathematica::ParseResult parsed = mathematica::Parse(text);
    EXPECT_TRUE(parsed.ok) << parsed.message << "\n" << Ascii(text);
}

// The inputs of the outputs in the order the procedures take them.
std::vector<double> InputValues(const SymScalarList& outputs)
{
    std::vector<double> values;
    for (const auto& local : programs::Locals(outputs))
        values.push_back(local.second);
    return values;
}
} // namespace

TEST(AlgebraSystemProcedures, MapleDeclaresItsLocalsWithLeadingSeparators)
{
    const ThreeIntermediates r;
    MapleCodeGenerator maple;
    const auto statement = [](const SymScalar& t) { return L"    " + AsIntermediate(t).PrintDefinitionMaple() + L";\n"; };
    EXPECT_EQ(ScalarText(maple, r.value), L"proc(\nx, y )    local t1,\n    t2\n,    t3\n;" + statement(r.t1) +
                                              statement(r.t2) + statement(r.t3) + L"    " +
                                              r.value.Node()->PrintMaple(0) + L";\nend;\n");
    // One local is declared on its own line; none, not at all.
    EXPECT_EQ(ScalarText(maple, r.t1 + r.x), L"proc(\nx, y )    local t1;\n" + statement(r.t1) + L"    " +
                                                  (r.t1 + r.x).Node()->PrintMaple(0) + L";\nend;\n");
    // A named function is assigned the procedure.
    CodeWriter named;
    MapleCodeGenerator().WriteScalarFunction(L"f", r.t1 + r.x, named);
    EXPECT_TRUE(BeginsWith(named.text, L"f := proc(\nx, y )")) << Ascii(named.text);
}

// Every system on the same result: the shape of its header, statements and
// end, for a function and for a vector procedure.
TEST(AlgebraSystemProcedures, EachSystemFramesTheResultInItsOwnShape)
{
    const ThreeIntermediates r;
    struct Case
    {
        const char* system;
        std::function<std::unique_ptr<CodeGenerator>()> make;
        std::wstring begins;
        std::function<std::wstring(const RVIntermediateVariable&)> statement;
        std::wstring ends;
        std::wstring vectorEnds;
    };
    const Case cases[] = {
        {"MuPAD", [] { return std::make_unique<MupadCodeGenerator>(); },
         L"proc(\nx, y )    local t1,\n    t2\n,    t3\n;begin \n",
         [](const RVIntermediateVariable& t) { return L"    " + t.PrintDefinitionMuPAD() + L";"; },
         L"    " + r.value.Node()->PrintMuPAD(0) + L";\nend_proc;\n", L"    [v_x, v_y];\nend_proc;\n"},
        {"Derive", [] { return std::make_unique<DeriveCodeGenerator>(); },
         L"Func(\nx, y    , t1 := 0,\n t2 := 0\n, t3 := 0\n) := Prog(    ",
         [](const RVIntermediateVariable& t) { return L"    " + t.PrintDefinitionDerive() + L", "; },
         L"    RETURN " + r.value.Node()->PrintDerive(0) + L")\n", L"    RETURN [v_x, v_y])\n"},
        {"Maxima", [] { return std::make_unique<MaximaCodeGenerator>(); }, L"proc(\nx, y ) := (     t1 : ",
         [](const RVIntermediateVariable& t) { return L"    " + t.PrintDefinitionMaxima() + L","; },
         L"    " + r.value.Node()->PrintMaxima(0) + L"\n)\n", L"    [v_x, v_y]\n)\n"},
        {"TI-Nspire", [] { return std::make_unique<NSpireCodeGenerator>(); },
         L"define function(x, y) = Func\n:Local t1,t2,t3\n:t1 := 0\r\n:t2 := 0\r\n:t3 := 0\n",
         [](const RVIntermediateVariable& t) { return L":" + t.PrintDefinitionTINspire() + L" "; },
         L":RETURN " + r.value.Node()->PrintTINspire(0) + L"\n:EndFunc", L":[v_x, v_y];\n:EndPrgm"},
        {"Mathematica", [] { return std::make_unique<MathematicaCodeGenerator>(); },
         L"    Module[ {\nt1, t2, t3},    t1 = ",
         [](const RVIntermediateVariable& t) { return L"    " + t.PrintDefinitionMathematica() + L";"; },
         L"    " + r.value.Node()->PrintMathematica(0) + L"\n    ]\n", L"    {v_x, v_y}\n    ]\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.system);
        const std::wstring text = ScalarText(*c.make(), r.value);
        SCOPED_TRACE(Ascii(text));
        EXPECT_TRUE(BeginsWith(text, c.begins));
        EXPECT_TRUE(EndsWith(text, c.ends));
        for (const SymScalar* t : {&r.t1, &r.t2, &r.t3})
            EXPECT_NE(text.find(c.statement(AsIntermediate(*t)) + L"\n"), std::wstring::npos) << Ascii(t->AsString(15));
        // Only TI-Nspire's locals use the carriage return, and Maxima has no
        // declarations at all.
        EXPECT_EQ(text.find(L'\r') != std::wstring::npos, std::string(c.system) == "TI-Nspire");
        EXPECT_EQ(text.find(L"t1 := 0") != std::wstring::npos || text.find(L"local") != std::wstring::npos,
                  std::string(c.system) != "Maxima" && std::string(c.system) != "Mathematica");
        const std::wstring vector = VectorText(*c.make(), L"v", r.first, r.second);
        EXPECT_TRUE(EndsWith(vector, c.vectorEnds)) << Ascii(vector);
    }
    // Maple's vector ends in the same way.
    EXPECT_TRUE(EndsWith(VectorText(MapleCodeGenerator(), L"v", r.first, r.second), L"    [v_x, v_y];\nend;\n"));
}

// A vector whose components reach no input still closes its parameter list,
// and Derive's locals then begin without a separator.
TEST(AlgebraSystemProcedures, AVectorWithoutInputsClosesItsHeader)
{
    const SymScalar c = Intermediate(L"c", SymScalar(2));
    const SymScalar second = sqrt(SymScalar(2)) * c;
    struct Case
    {
        const char* system;
        std::function<std::unique_ptr<CodeGenerator>()> make;
        std::wstring begins;
    };
    const Case cases[] = {
        {"Maple", [] { return std::make_unique<MapleCodeGenerator>(); }, L"proc()\n    local c;\n"},
        {"MuPAD", [] { return std::make_unique<MupadCodeGenerator>(); }, L"proc()\n    local c;\nbegin \n"},
        {"Maxima", [] { return std::make_unique<MaximaCodeGenerator>(); }, L"proc() := (\n    c : 2,\n"},
        {"Derive", [] { return std::make_unique<DeriveCodeGenerator>(); }, L"Func(\n    c := 0\n) := Prog(    "},
        {"TI-Nspire", [] { return std::make_unique<NSpireCodeGenerator>(); },
         L"define function() = Prgm\n:Local c\n:c := 0\n"},
        {"Mathematica", [] { return std::make_unique<MathematicaCodeGenerator>(); }, L"    Module[ {\nc},"},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.system);
        const std::wstring text = VectorText(*k.make(), std::wstring(), c, second);
        EXPECT_TRUE(BeginsWith(text, k.begins)) << Ascii(text);
    }
    // Derive's function without inputs likewise.
    EXPECT_TRUE(BeginsWith(ScalarText(DeriveCodeGenerator(), c + SymScalar(1)), L"Func(\n    c := 0\n) := Prog("));
}

TEST(AlgebraSystemProcedures, PrintValuesInDisplayFormAndProceduresInIdentifierForm)
{
    const SymScalar subscripted(ZRName::FromText(L"x[1]"), ZRReal(2.0));
    EXPECT_EQ(MathematicaCodeGenerator().FormatScalar(subscripted), subscripted.Node()->PrintMathematica(1));
    EXPECT_EQ(MapleCodeGenerator().FormatScalar(subscripted), L"x[1]");
    const SymScalar t = Intermediate(L"t", subscripted + SymScalar(1));
    const std::wstring text = ScalarText(MathematicaCodeGenerator(), t * subscripted);
    EXPECT_NE(text.find(L"x$$1"), std::wstring::npos) << Ascii(text);
    EXPECT_EQ(text.find(L"Subscript["), std::wstring::npos) << Ascii(text);
    EXPECT_NE(ScalarText(MapleCodeGenerator(), t * subscripted).find(L"proc(\nx_1 )"), std::wstring::npos);
}

TEST(AlgebraSystemProcedures, EveryMathematicaTextParses)
{
    const ThreeIntermediates r;
    const SymScalar c = Intermediate(L"c", SymScalar(2));
    MathematicaCodeGenerator mathematica;
    ExpectParses(ScalarText(mathematica, r.value));
    ExpectParses(ScalarText(mathematica, r.t1 + r.x));
    // A result that is itself the only intermediate: its Module has no
    // locals but still a closed list.
    ExpectParses(ScalarText(mathematica, r.t1));
    ExpectParses(VectorText(mathematica, std::wstring(), r.first, r.second));
    ExpectParses(VectorText(mathematica, std::wstring(), c, SymScalar(3)));
    ExpectParses(r.value.PrintMathematica());
}

// Maxima re-reads the functions and procedures and computes the engine's
// values at x = 1.25, y = -0.75.
TEST(AlgebraSystemProcedures, MaximaComputesTheEnginesValues)
{
    REQUIRE_CONSUMERS(std::vector<std::string>{"maxima"});
    const ThreeIntermediates r;
    const SymScalar t = Intermediate(L"t", r.x * r.y);
    const SymScalar c = Intermediate(L"c", SymScalar(2));
    struct Piece
    {
        const char* what;
        bool vector;
        SymScalar first;
        SymScalar second;
    };
    const Piece pieces[] = {
        {"one intermediate", false, t + r.x, SymScalar()},
        {"three intermediates", false, r.value, SymScalar()},
        {"power, root and arc tangent", false, pow(r.t2, Rational(3, 2)) + atan2(r.t1, r.x), SymScalar()},
        {"vector", true, r.first, r.second},
        {"vector without inputs", true, c, sqrt(SymScalar(2)) * c},
    };
    const ScopedCLocale locale;
    std::string script;
    std::vector<double> expected;
    for (const Piece& piece : pieces)
    {
        const bool vector = piece.vector;
        SymScalarList outputs;
        outputs.AppendCopy(piece.first);
        if (vector)
            outputs.AppendCopy(piece.second);
        const std::wstring text = vector ? VectorText(MaximaCodeGenerator(), std::wstring(), piece.first, piece.second)
                                         : piece.first.PrintMaxima();
        std::string call = "proc(";
        const std::vector<double> inputs = InputValues(outputs);
        for (size_t i = 0; i < inputs.size(); ++i)
            call += (i ? "," : "") + FormatGeneral(inputs[i], 17);
        script += Ascii(text) + "$\n" + consumers::MaximaPrint(call + ")");
        expected.push_back(piece.first.Node()->Evaluate().Value());
        if (vector)
            expected.push_back(piece.second.Node()->Evaluate().Value());
    }
    SCOPED_TRACE(script);
    const consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    std::vector<double> values;
    const consumers::Run run = consumers::RunMaxima(folder, script, values);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    ASSERT_EQ(values.size(), expected.size()) << run.output;
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-9 * std::max(1.0, std::fabs(expected[i]))) << i << "\n" << run.output;
}

// The notebook's dynamic module: its variable list and dynamic assignments.
TEST(DynamicModuleCode, ListsInputsWithValuesThenIntermediatesThenOutputs)
{
    const SymScalar x = Variable(L"x", 1.25);
    const SymScalar y = Variable(L"y", -0.75);
    const SymScalar t = Intermediate(L"t", x * y);
    const SymScalar v = Intermediate(L"v", t + x);
    const SymScalar w = Intermediate(L"w", x + SymScalar(1));
    const auto dynamic = [](const SymScalar& s)
    {
        const std::wstring definition = AsIntermediate(s).PrintDefinitionMathematica();
        const size_t split = definition.find(L'=') + 1;
        return L"    " + definition.substr(0, split) + L"Dynamic@" + definition.substr(split) + L";\n";
    };
    struct Case
    {
        const char* what;
        std::vector<SymScalar> outputs;
        std::wstring text;
    };
    const Case cases[] = {
        {"intermediates", {v}, L"x=1.25, y=-0.75, t, v}," + dynamic(t) + dynamic(v)},
        {"no intermediates", {w}, L"x=1.25, w}," + dynamic(w)},
        {"two outputs", {w, v}, L"x=1.25, y=-0.75, t, w, v}," + dynamic(t) + dynamic(w) + dynamic(v)},
        {"no outputs", {}, L"},"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SymScalarList outputs;
        for (const SymScalar& output : c.outputs)
            outputs.AppendCopy(output);
        MathematicaDynamicModuleCodeGenerator generator;
        CodeWriter writer;
        generator.WriteOutputsProcedure(std::wstring(), outputs, writer);
        EXPECT_EQ(writer.text, c.text);
        ExpectParses(L"Panel@DynamicModule[ {" + writer.text + L" Null]");
    }
    EXPECT_EQ(dynamic(t).substr(0, 16), L"    t =Dynamic@ ");
}

TEST(DynamicModuleCode, WritesInputValuesAsMathematicaNumbers)
{
    struct Case
    {
        ZRReal value;
        const wchar_t* listed;
    };
    const Case cases[] = {
        {ZRReal(1e-13), L"x=0.0, "},
        {ZRReal(-2.5), L"x=-2.5, "},
        {ZRReal(1.0 / 3), L"x=0.333333333333333, "},
        {ZRReal(2.5e-7), L"x=2.5*^-07, "},
        {ZRReal(-4e20), L"x=-4*^20, "},
        {ZRReal(ZRReal::PlusInfinity), L"x=Infinity, "},
        {ZRReal(ZRReal::MinusInfinity), L"x=-Infinity, "},
        {ZRReal(ZRReal::Indeterminate), L"x=Indeterminate, "},
    };
    for (const Case& c : cases)
    {
        const SymScalar x(ZRName::FromText(L"x"), c.value);
        SymScalarList outputs;
        outputs.AppendCopy(Intermediate(L"v", x * SymScalar(2)));
        MathematicaDynamicModuleCodeGenerator generator;
        CodeWriter writer;
        generator.WriteOutputsProcedure(std::wstring(), outputs, writer);
        EXPECT_TRUE(BeginsWith(writer.text, c.listed)) << Ascii(writer.text);
        ExpectParses(L"DynamicModule[ {" + writer.text + L" Null]");
    }
}

TEST(MathematicaGrammar, FindsTheFirstMalformedPlace)
{
    struct Case
    {
        const wchar_t* text;
        bool ok;
        size_t position; // of the fault
    };
    const Case cases[] = {
        {L"f[x, {1, 2.5*^-3}, \"a\\\"b\"]", true, 0},
        {L"Module[ {t}, t = x^-2; Sin[t] ]", true, 0},
        {L"g[x_, y_]:= x == y && !(x <= y)", true, 0},
        {L"Panel@DynamicModule[ {x=1, v}, v =Dynamic@ (x+1); ]", true, 0},
        {L"f[x", false, 3},
        {L"{1, 2", false, 5},
        {L"f[x]]", false, 4},
        {L"(x+)", false, 3},
        {L"x = 1e5", false, 5},
        {L"\"open", false, 5},
        {L"a,b", false, 1},
        {L"", false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Ascii(c.text));
        const mathematica::ParseResult parsed = mathematica::Parse(c.text);
        EXPECT_EQ(parsed.ok, c.ok) << parsed.message;
        if (!c.ok)
            EXPECT_EQ(parsed.position, c.position) << parsed.message;
    }
}
