#include "algebra/names/NameSpaces.h"
#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/engine/SymGCentralConic.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGReflection.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/solver/gimage.h"
#include "geometry/symconstructions/SymConstruction.h"
#include "geometry/symconstructions/SymTransformConstructions.h"
#include "geometry/symedges/EquationVariables.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/GraphBuilder.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
enum class Map
{
    Translation, // by (1, 0)
    Reflection   // in the line y = x
};

// Where the point (x, y) of the known conic goes.
s_point Mapped(Map map, bool inverse, double x, double y)
{
    if (map == Map::Reflection)
        return s_point(y, x);
    return s_point(inverse ? x - 1 : x + 1, y);
}

// The ellipse x^2 / 4 + y^2 = 1 held by its coefficients, and a second
// conic to receive images.
struct ConicFigure
{
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
    GraphBuilder graph;

    SymGCentralConic* conic()
    {
        auto* made = graph.hold(new SymGCentralConic(&library, point(-1, 0), point(1, 0), point(0, 2), 0));
        made->SetValue(SymEllipse::ConstructFromParts(&library, Number(1), Number(4), Number(0), Number(0),
                                                      Number(0), Number(-4)));
        return made;
    }
    gobject* transformation(Map map)
    {
        if (map == Map::Translation)
            return graph.hold(new SymGTranslation(&library, SymVector(Number(1), Number(0))));
        return graph.hold(new SymGReflection(&library, SymLine(SymVector(Number(1), Number(-1)), Number(0))));
    }
    SymGPoint* point(double x, double y) { return graph.hold(new SymGPoint(&library, Point(x, y))); }
};

double Residual(const SymEllipse& conic, double x, double y)
{
    SymGBasicEllipse holder(nullptr);
    holder.SetValue(conic);
    SymScalar equation;
    holder.GetImplicitEquation(equation, true);
    return ValueAtXY(EquationVariables(nullptr).ImplicitForm(equation), x, y);
}

// The conic passes through the images of the known ellipse's points and
// not through (10, 10).
void ExpectImageOfTheEllipse(const SymEllipse& conic, Map map, bool inverse)
{
    for (const double t : {0.0, 0.9, 2.0, 4.4})
    {
        const s_point p = Mapped(map, inverse, 2 * std::cos(t), std::sin(t));
        EXPECT_NEAR(Residual(conic, p.x.Value(), p.y.Value()), 0, 1e-9) << t;
    }
    EXPECT_GT(std::fabs(Residual(conic, 10, 10)), 1);
}

struct ConicImageCase
{
    const char* what;
    Map map;
    bool inverse; // the constructed conic is the source of the pair
};

class ConicImageTest : public ::testing::TestWithParam<ConicImageCase>
{
};
} // namespace

TEST_P(ConicImageTest, ImageStepMapsTheKnownConic)
{
    const ConicImageCase& c = GetParam();
    ConicFigure f;
    SymGCentralConic* known = f.conic();
    SymGCentralConic* image = f.conic();
    image->SetValue(SymEllipse::ConstructFromParts(&f.library, Number(1), Number(1), Number(0), Number(0),
                                                   Number(0), Number(-9)));
    SymConstructTransformationImage step(&f.library, f.transformation(c.map), known, image,
                                         c.inverse ? 1 : 0);
    step.evaluate();
    ExpectImageOfTheEllipse(image->Value(), c.map, c.inverse);
}

// The relation at the constructed conic gives the other conic mapped, by
// the inverse when the constructed conic is the relation's source.
TEST_P(ConicImageTest, TransformedConicOfTheRelation)
{
    const ConicImageCase& c = GetParam();
    ConicFigure f;
    SymGCentralConic* known = f.conic();
    SymGCentralConic* constructed = f.conic();
    gobject* transformation = f.transformation(c.map);
    auto* atKnown = f.graph.link(new gimage(transformation, known, !c.inverse, 2));
    auto* atConstructed = f.graph.link(new gimage(transformation, constructed, c.inverse, 2));
    if (c.inverse)
        gimage::pair(*atConstructed, *atKnown);
    else
        gimage::pair(*atKnown, *atConstructed);
    known->set_flag(gobject::SymbolicPassFlag);
    SymEllipse out = SymEllipse::ConstructEmpty(&f.library);
    ASSERT_TRUE(SymConstruction::TransformedConic(atConstructed, out));
    ExpectImageOfTheEllipse(out, c.map, c.inverse);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConicImageTest,
                         ::testing::Values(ConicImageCase{"translation", Map::Translation, false},
                                           ConicImageCase{"translation_inverse", Map::Translation, true},
                                           ConicImageCase{"reflection", Map::Reflection, false},
                                           ConicImageCase{"reflection_inverse", Map::Reflection, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// No conic comes from a missing relation, from another conic without an
// exact value in this pass, or from one kept by its geometric data.
TEST(TransformedConicTest, OtherConicMustHoldAnExactCoefficientConic)
{
    ConicFigure f;
    SymEllipse out = SymEllipse::ConstructEmpty(&f.library);
    EXPECT_FALSE(SymConstruction::TransformedConic(nullptr, out));
    for (const bool geometric : {false, true})
    {
        SymGCentralConic* known = f.conic();
        if (geometric)
            known->SetValue(SymEllipse(&f.library, Point(0, 0), Point(2, 0), Number(1), SymEllipse::Ellipse));
        SymGCentralConic* constructed = f.conic();
        gobject* transformation = f.transformation(Map::Translation);
        auto* atKnown = f.graph.link(new gimage(transformation, known, true, 2));
        auto* atConstructed = f.graph.link(new gimage(transformation, constructed, false, 2));
        gimage::pair(*atKnown, *atConstructed);
        if (geometric)
            known->set_flag(gobject::SymbolicPassFlag);
        EXPECT_FALSE(SymConstruction::TransformedConic(atConstructed, out)) << geometric;
    }
}
