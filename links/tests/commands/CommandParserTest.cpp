// Scripts of the XML command language run by the command parser: named
// values and exact literals, points and segments in the engine, constraints
// and measures, and what "Print" writes.

#include "links/commands/PrintFormat.h"
#include "links/commands/tqCommandParser.h"

#include "algebra/nodes/RVNumeric.h"
#include "algebra/numbers/BigRational.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gpoint.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <wx/log.h>

namespace
{
class CommandParser : public testing::Test
{
protected:
    CommandParser()
    {
        printed = std::tmpfile();
        parser.SetPrintStream(printed);
        timestamp = wxLog::GetTimestamp();
        wxLog::DisableTimestamp();
    }
    ~CommandParser() override
    {
        wxLog::SetTimestamp(timestamp);
        std::fclose(printed);
    }

    bool Run(const std::wstring& script) { return parser.ParseString(L"<script>" + script + L"</script>"); }

    // What "Print" wrote so far, its lines ended by line feeds.
    std::string Printed()
    {
        std::fflush(printed);
        std::rewind(printed);
        std::string text;
        for (int c = std::fgetc(printed); c != EOF; c = std::fgetc(printed))
            text += static_cast<char>(c);
        return text;
    }

    static bool Equals(const SymScalar& value, int numerator, int denominator)
    {
        return SimplifyExpressionComparison().Equal(value, RVNumeric::FromRational(BigRational(numerator, denominator)));
    }

    tqCommandParser parser;
    FILE* printed = nullptr;
    wxString timestamp;
};

TEST_F(CommandParser, DecimalLiteralsAreExact)
{
    ASSERT_TRUE(Run(L"<SymScalar name='s' value='1'/><Add src1='s' src2='2.9' dest='t'/>"
                    L"<Mult src1='0.5' src2='3' dest='u'/><Sub src1='-1.25e1' src2='s' dest='v'/>"));
    SymScalar t, u, v;
    ASSERT_TRUE(parser.LookupScalar(L"t", t));
    EXPECT_DOUBLE_EQ(t.Value().Value(), 3.9);
    SymScalar s;
    ASSERT_TRUE(parser.LookupScalar(L"s", s));
    EXPECT_TRUE(Equals(t - s, 29, 10));
    ASSERT_TRUE(parser.LookupScalar(L"u", u));
    EXPECT_TRUE(Equals(u, 3, 2));
    ASSERT_TRUE(parser.LookupScalar(L"v", v));
    EXPECT_DOUBLE_EQ(v.Value().Value(), -13.5);
}

TEST(ExactDecimal, Texts)
{
    const std::pair<std::wstring, std::pair<int, int>> exact[] = {
        {L"2.9", {29, 10}}, {L"-0.5", {-1, 2}}, {L"3", {3, 1}}, {L".25", {1, 4}},
        {L"5.", {5, 1}}, {L"1e2", {100, 1}}, {L"25E-2", {1, 4}}, {L"+7", {7, 1}},
    };
    for (const auto& [text, ratio] : exact)
    {
        SymScalar value;
        ASSERT_TRUE(tqCommandParser::ExactDecimal(text, value)) << text;
        EXPECT_TRUE(SimplifyExpressionComparison().Equal(
            value, RVNumeric::FromRational(BigRational(ratio.first, ratio.second))))
            << text;
    }
    for (const wchar_t* text : {L"", L"abc", L"1,5", L"nan", L"inf", L"0x10", L"1e", L"1e999", L".", L"-", L"1 "})
    {
        SymScalar value;
        EXPECT_FALSE(tqCommandParser::ExactDecimal(text, value)) << text;
    }
}

TEST_F(CommandParser, ElementsInAScript)
{
    struct Case
    {
        const char* name;
        std::wstring script;
        std::function<void(tqCommandParser&)> check;
    };
    const Case cases[] = {
        {"a new point lands at its exact coordinates",
         L"<Point name='P' x='1.5' y='2.5'/>",
         [](tqCommandParser& p)
         {
             gobject* point = p.FindObjectOfKind(L"P", tqCommandParser::PointKind);
             ASSERT_NE(point, nullptr);
             SymScalar x, y;
             p.CurrentDocument()->MeasureCoordinates(RefCountPtr(point), x, y);
             EXPECT_TRUE(Equals(x, 3, 2));
             EXPECT_TRUE(Equals(y, 5, 2));
         }},
        {"an existing point moves there",
         L"<Point name='P' x='0' y='0'/><Point name='P' x='1.5' y='2.5'/>",
         [](tqCommandParser& p)
         {
             auto* point = dynamic_cast<gpoint*>(p.FindObjectOfKind(L"P", tqCommandParser::PointKind));
             ASSERT_NE(point, nullptr);
             EXPECT_DOUBLE_EQ(point->get_point().x.Value(), 1.5);
             EXPECT_DOUBLE_EQ(point->get_point().y.Value(), 2.5);
             int points = 0;
             p.CurrentDocument()->VisitObjects([&](gobject& o) { points += o.kind_code() == 6; });
             EXPECT_EQ(points, 1);
         }},
        {"a second segment of a used name does nothing",
         L"<Point name='A' x='0' y='0'/><Point name='B' x='1' y='0'/><Point name='C' x='0' y='1'/>"
         L"<Segment name='s' point1='A' point2='B'/><Segment name='s' point1='A' point2='C'/>",
         [](tqCommandParser& p)
         {
             int segments = 0;
             p.CurrentDocument()->VisitObjects([&](gobject& o) { segments += o.kind_code() == 11; });
             EXPECT_EQ(segments, 1);
             EXPECT_NE(p.FindObjectOfKind(L"s", tqCommandParser::SegmentKind), nullptr);
         }},
        {"a segment needs two points",
         L"<Point name='A' x='0' y='0'/><Segment name='s' point1='A' point2='B'/>",
         [](tqCommandParser& p) { EXPECT_EQ(p.FindObject(L"s"), nullptr); }},
        {"the morpher takes no literal",
         L"<FullSubstituteAndSimplifyMorpher src='2' dest='m'/>",
         [](tqCommandParser& p)
         {
             SymScalar m;
             EXPECT_FALSE(p.LookupScalar(L"m", m));
         }},
        {"equal expressions compare as 1",
         L"<SymScalar name='x' value='2'/><Mult src1='x' src2='2' dest='a'/><Add src1='x' src2='x' dest='b'/>"
         L"<SimplifyExpressionComparison src1='a' src2='b' dest='same'/>"
         L"<SimplifyExpressionComparison src1='a' src2='x' dest='differ'/>",
         [](tqCommandParser& p)
         {
             SymScalar same, differ;
             ASSERT_TRUE(p.LookupScalar(L"same", same));
             ASSERT_TRUE(p.LookupScalar(L"differ", differ));
             EXPECT_TRUE(Equals(same, 1, 1));
             EXPECT_TRUE(Equals(differ, 0, 1));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        tqCommandParser parser;
        ASSERT_NE(parser.PushDocument(), nullptr);
        ASSERT_TRUE(parser.ParseString(L"<script>" + c.script + L"</script>"));
        c.check(parser);
    }
}

TEST_F(CommandParser, ElementsOutsideADocumentDoNothing)
{
    ASSERT_TRUE(Run(L"<Point name='A' x='0' y='0'/><Distance obj1='A' obj2='B' value='2'/>"
                    L"<MeasureDistance obj1='A' obj2='B' dest='d'/>"));
    SymScalar d;
    EXPECT_FALSE(parser.LookupScalar(L"d", d));
    EXPECT_EQ(parser.CurrentDocument(), nullptr);
    // A document's objects end with their element; named values stay.
    ASSERT_TRUE(Run(L"<NewDocument><Point name='A' x='0' y='0'/><Point name='B' x='0' y='2'/>"
                    L"<MeasureDistance obj1='A' obj2='B' dest='d'/></NewDocument>"
                    L"<Distance obj1='A' obj2='B' value='3'/>"));
    EXPECT_EQ(parser.CurrentDocument(), nullptr);
    ASSERT_TRUE(parser.LookupScalar(L"d", d));
    EXPECT_DOUBLE_EQ(d.Value().Value(), 2);
}

TEST_F(CommandParser, PrintWritesItsFormatFilled)
{
    const std::pair<std::wstring, std::string> cases[] = {
        {L"<Print format='%d' arg='v' type='int'/>", "3"},
        {L"<Print format='%s' arg='v' type='bool'/>", "true"},
        {L"<Print format='%s' arg='zero' type='bool'/>", "false"},
        {L"<Print format='value %d%%' arg='v' type='long'/>", "value 3%"},
        {L"<Print format='[%6.2f]' arg='v' type='double'/>", "[  3.70]"},
        {L"<Print format='%-4s|' arg='v' type='bool'/>", "true|"},
        {L"<Print format='plain %d text'/>", "plain %d text"},
        {L"<Print format='%n' arg='v' type='double'/>", "%n"},
        {L"<Print format='%s%s' arg='v' type='double'/>", "%s%s"},
        {L"<Print format='%f %f' arg='v' type='double'/>", "%f %f"},
        {L"<Print format='%100f' arg='v' type='double'/>", "%100f"},
        {L"<Print format='%d' arg='v' type='double'/>", "%d"},
        {L"<Print format='no conversion' arg='v' type='int'/>", "no conversion"},
        {L"<Print format='%s' arg='missing' type='int'/>", "%s"},
        {L"<Print format='%d' arg='missing' type='int'/>", "0"},
    };
    ASSERT_TRUE(Run(L"<SymScalar name='v' value='3.7'/><SymScalar name='zero' value='0'/>"));
    for (const auto& [script, line] : cases)
    {
        const size_t before = Printed().size();
        ASSERT_TRUE(Run(script));
        EXPECT_EQ(Printed().substr(before), line + "\n") << script;
    }
}

// A scalar multiplied by itself sixty times shares its nodes: a graph of 61
// nodes whose text would double with each product. Printing it names it as
// too large at once; one squared ten times still prints whole.
TEST_F(CommandParser, PrintRefusesAValueTooLargeToPrint)
{
    std::wstring script = L"<SymScalar name='p0' value='1'/>";
    for (int step = 1; step <= 60; ++step)
    {
        const std::wstring from = L"p" + std::to_wstring(step - 1);
        script += L"<Mult src1='" + from + L"' src2='" + from + L"' dest='p" + std::to_wstring(step) + L"'/>";
    }
    ASSERT_TRUE(Run(script + L"<Print format='%s' arg='p60'/><Print format='%s' arg='p10'/>"));
    const std::string printed = Printed();
    const size_t end = printed.find('\n');
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(printed.substr(0, end), "The value of p60 is too large to print.");
    const std::string second = printed.substr(end + 1);
    EXPECT_EQ(std::count(second.begin(), second.end(), '0'), 1024) << "p0 once for each of its 1024 uses";
}

TEST_F(CommandParser, ATriangleScriptPrintsItsHypotenuse)
{
    ASSERT_TRUE(Run(L"<NewDocument>"
                    L"<Point name='A' x='0' y='0'/><Point name='B' x='3' y='0'/><Point name='C' x='0' y='4'/>"
                    L"<Segment name='a' point1='B' point2='C'/><Segment name='b' point1='C' point2='A'/>"
                    L"<Segment name='c' point1='A' point2='B'/><ResolveConstraints/>"
                    L"<MeasureDistance obj1='B' obj2='C' dest='h'/>"
                    L"<Print format='%g' arg='h' type='double'/><Print format='%d' arg='h' type='int'/>"
                    L"</NewDocument>"));
    EXPECT_EQ(Printed(), "5\n5\n");
}

TEST(PrintFormat, OneConversionOfTheValuesKind)
{
    PrintValue integer{PrintValueKind::Integer, -42, 0, ""};
    EXPECT_EQ(FormatPrintValue("%+05d", integer), "-0042");
    EXPECT_EQ(FormatPrintValue("%i items", integer), "-42 items");
    EXPECT_EQ(FormatPrintValue("%ld", integer), "%ld");
    EXPECT_EQ(FormatPrintValue("%*d", integer), "%*d");
    PrintValue real{PrintValueKind::Real, 0, 1234.5, ""};
    EXPECT_EQ(FormatPrintValue("%.3e", real), "1.234e+03");
    EXPECT_EQ(FormatPrintValue("%99.99f", real).length(), 4u + 1u + 99u);
    PrintValue text{PrintValueKind::Text, 0, 0, "abcdef"};
    EXPECT_EQ(FormatPrintValue("%.3s", text), "abc");
    EXPECT_EQ(FormatPrintValue("%8s", text), "  abcdef");
    EXPECT_EQ(FormatPrintValue("%", text), "%");
    EXPECT_EQ(FormatPrintValue("50%% %s", text), "50% abcdef");
}
} // namespace
