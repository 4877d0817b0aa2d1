// A figure's exact results, converted by the engine's own operations and
// compiled, interpreted or re-read with the figure's variable values, print
// what the engine computes for that figure.

#include "algebra/base/CLocale.h"
#include "export/tests/Consumers.h"
#include "export/tests/GeneratedPrograms.h"
#include "export/tests/consumers/AlgebraConsumers.h"
#include "export/tests/consumers/MathematicaGrammar.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCurvilinearPolygon.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/values/SymVector.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace
{
using namespace programs;

// The triangle O, A, B with the free side |OA| = s, |OB| = 2 and the angle
// at O held at 60 degrees.
class TriangleFigure : public facade_figure
{
public:
    TriangleFigure()
    {
        bool added = false;
        facade.AddDistanceConstraint(o, a, s, added);
        facade.AddDistanceConstraint(o, b, SymScalar(2), added);
        const RefCountPtr oa = Register(new SymGSegment(facade.FormulaContext(), as_gobject(o), as_gobject(a)));
        const RefCountPtr ob = Register(new SymGSegment(facade.FormulaContext(), as_gobject(o), as_gobject(b)));
        for (const int32_t signA : {1, -1})
            for (const int32_t signB : {1, -1})
                if (!angled && std::fabs(facade.MeasureAngleNumeric(oa, ob, signA, signB, false).Value() -
                                         std::acos(0.5)) < 1e-9)
                {
                    facade.AddAngleConstraint(oa, ob, SymScalar(60), added, signA, signB, true);
                    angled = true;
                }
        auto* polygon = new SymGCurvilinearPolygon(facade.FormulaContext());
        const RefCountPtr corners[] = {o, a, b};
        for (int i = 0; i < 3; ++i)
            polygon->append(polygon->straight_segment(as_gobject(corners[i]), as_gobject(corners[(i + 1) % 3])));
        triangle = Register(polygon);
        // The document gives the variable its number, and the figure follows
        // in exact terms of it.
        facade.SetVariables({s});
        facade.ResolveConstraints(false);
    }

    const SymScalar s = Variable(L"s", 3);
    RefCountPtr o = AddPoint(0, 0);
    RefCountPtr a = AddPoint(3, 0);
    RefCountPtr b = AddPoint(1, std::sqrt(3.0));
    RefCountPtr triangle;
    bool angled = false;
};
} // namespace

// The engine's own conversions of a figure's exact results, compiled and
// run with the figure's variable values, print what the engine computes.
TEST(FigureCode, TheAreaAndAVertexComputeTheEnginesValuesInEveryLanguage)
{
    TriangleFigure figure;
    ASSERT_TRUE(figure.angled);
    const SymScalar area = figure.facade.MeasureArea(figure.triangle);
    SymScalar x;
    SymScalar y;
    figure.facade.MeasureCoordinates(figure.a, x, y);
    const SymVector vertex(x, y);
    const ScopedCLocale locale;
    const double areaValue = area.Node()->Evaluate().Value();
    EXPECT_NEAR(areaValue, 3 * std::sqrt(3.0) / 2, 1e-9);
    const std::vector<double> vertexValues = {x.Node()->Evaluate().Value(), y.Node()->Evaluate().Value()};
    const auto scalar = [&](const char* what, const std::wstring& text)
    { return Sample{what, false, area, SymScalar(), {areaValue}, text}; };
    const auto vector = [&](const char* what, const std::wstring& text)
    { return Sample{what, true, x, y, vertexValues, text}; };
    EXPECT_TRUE(area.ContainsType(VariableTypeCode)) << Ascii(area.AsString(15));
    EXPECT_TRUE(x.ContainsType(VariableTypeCode) || y.ContainsType(VariableTypeCode));
    const std::vector<Language> languages = Languages();
    struct Case
    {
        size_t language;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        {0, {scalar("area in C", area.PrintC(L"N"))}},
        {1, {vector("vertex in C++", vertex.PrintCpp(L"N"))}},
        {2, {scalar("area in C#", area.PrintCSharp(L"N"))}},
        {3, {scalar("area in Java", area.PrintJava(L"N")), vector("vertex in Java", vertex.PrintJava(L"N"))}},
        {4, {scalar("area in JavaScript", area.PrintJavaScript(L"N"))}},
    };
    for (const Case& c : cases)
    {
        const Language& language = languages[c.language];
        SCOPED_TRACE(language.name);
        std::string missing;
        if (!consumers::Available(language.tools, missing))
        {
            if (consumers::UnderCI())
                ADD_FAILURE() << missing;
            else
                std::printf("%s: %s, skipped\n", language.name, missing.c_str());
            continue;
        }
        ExpectValues(language, c.samples);
    }
}

namespace
{
// The triangle O, A, B with the sides |OA| = s, |OB| = 2 and |AB| = 3: B is
// where two circles meet, so its exact position, and the distance from B
// to the side OA, are written with intermediate variables.
class ThreeSidesFigure : public facade_figure
{
public:
    ThreeSidesFigure()
    {
        bool added = false;
        facade.AddDistanceConstraint(o, a, s, added);
        facade.AddDistanceConstraint(o, b, SymScalar(2), added);
        facade.AddDistanceConstraint(a, b, SymScalar(3), added);
        side = Register(new SymGSegment(facade.FormulaContext(), as_gobject(o), as_gobject(a)));
        facade.SetVariables({s});
        facade.ResolveConstraints(false);
    }

    const SymScalar s = Variable(L"s", 4);
    RefCountPtr o = AddPoint(0, 0);
    RefCountPtr a = AddPoint(4, 0);
    RefCountPtr b = AddPoint(1, 1.5);
    RefCountPtr side;
};
} // namespace

// The distance's texts for Maxima and for both Basic dialects compute the
// engine's value there, and its Mathematica text is well formed.
TEST(FigureCode, ADistanceWithIntermediatesComputesTheEnginesValueInMaximaAndBasic)
{
    REQUIRE_CONSUMERS((std::vector<std::string>{"maxima", "soffice"}));
    ThreeSidesFigure figure;
    const SymScalar distance = figure.facade.MeasureDistance(figure.b, figure.side);
    ASSERT_TRUE(distance.ContainsType(IntermediateVariableTypeCode)) << Ascii(distance.AsString(15));
    const double value = distance.Node()->Evaluate().Value();
    // Heron: the height over OA of the triangle with sides 4, 2 and 3.
    EXPECT_NEAR(std::fabs(value), std::sqrt(4.5 * 0.5 * 2.5 * 1.5) * 2 / 4, 1e-9);
    const ScopedCLocale locale;
    SymScalarList outputs;
    outputs.AppendCopy(distance);
    std::string arguments;
    for (const auto& local : Locals(outputs))
        arguments += (arguments.empty() ? "" : ", ") + FormatGeneral(local.second, 17);

    const mathematica::ParseResult parsed = mathematica::Parse(distance.PrintMathematica());
    EXPECT_TRUE(parsed.ok) << parsed.message << "\n" << Ascii(distance.PrintMathematica());

    const consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    std::vector<double> values;
    const std::string maxima = Ascii(distance.PrintMaxima());
    const consumers::Run ranMaxima =
        consumers::RunMaxima(folder, maxima + "$\n" + consumers::MaximaPrint("proc(" + arguments + ")"), values);
    ASSERT_TRUE(ranMaxima.Succeeded()) << ranMaxima.output;
    ASSERT_EQ(values.size(), 1u) << ranMaxima.output << maxima;
    EXPECT_NEAR(values[0], value, 1e-9 * std::max(1.0, std::fabs(value))) << maxima;

    consumers::BasicProgram program;
    program.modules = consumers::DotNetMathModules();
    program.definitions = Ascii(distance.PrintVB(L"DistanceA", 1) + distance.PrintVB(L"DistanceB", 0));
    program.main = consumers::BasicPrint("DistanceA(" + arguments + ")") +
                   consumers::BasicPrint("DistanceB(" + arguments + ")");
    const consumers::Run ranBasic = consumers::RunBasic(folder, program, values);
    ASSERT_TRUE(ranBasic.Succeeded()) << ranBasic.output << program.definitions;
    ASSERT_EQ(values.size(), 2u) << ranBasic.output;
    for (double printed : values)
        EXPECT_NEAR(printed, value, 1e-12 * std::max(1.0, std::fabs(value))) << program.definitions;
}
