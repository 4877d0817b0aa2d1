// A figure's exact results, converted by the engine's own operations and
// compiled and run with the figure's variable values, print what the engine
// computes for that figure.

#include "algebra/base/CLocale.h"
#include "export/tests/Consumers.h"
#include "export/tests/GeneratedPrograms.h"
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
