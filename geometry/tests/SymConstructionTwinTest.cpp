#include "algebra/names/NameSpaces.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gcentral_transform.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcircle_equation.h"
#include "geometry/solver/gcongruence3.h"
#include "geometry/solver/gcongruence4.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gmidpoint.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/greflection.h"
#include "geometry/solver/gtranslation.h"
#include "geometry/solver/gvector.h"
#include "geometry/solver/object_shape.h"
#include "geometry/symconstructions/SymLineConstructions.h"
#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symconstructions/SymTransformConstructions.h"
#include "geometry/tests/GraphBuilder.h"
#include "geometry/tests/SolverTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
constexpr double Pi = std::numbers::pi;

// One small figure: the target drawn away from where its construction puts
// it, what determines it, and the construction. The same maker builds the
// numeric construction without a library and its symbolic twin with one.
struct figure
{
    GraphBuilder graph;
    gobject* target = nullptr;
    std::unique_ptr<construction> step;

    gpoint* point(double x, double y) { return graph.hold(new gpoint(s_point(x, y))); }
    gline* line(double a, double b, double c) { return graph.hold(new gline(s_line(a, b, c))); }
    template <typename T> T* link(T* joining) { return graph.link(joining); }
};

template <class Numeric, class Twin, class... Arguments>
std::unique_ptr<construction> make(SymGeometryFormulas* library, Arguments... arguments)
{
    if (library)
        return std::make_unique<Twin>(library, arguments...);
    return std::make_unique<Numeric>(arguments...);
}

// A curve whose tangent at every point is the horizontal through it.
class flat_curve : public stub_vertex
{
public:
    flat_curve() : stub_vertex(L"f", graph_kind::gline, graph_ce_type::gline) {}
    bool tangent_line_at(const s_point& p, const ZRReal&, s_line& tangent) const override
    {
        tangent = s_line(ZRReal(0), ZRReal(1), ZRReal(0) - p.y);
        return true;
    }
};

using figure_maker = void (*)(figure&, SymGeometryFormulas*);

// What the target holds after the evaluation: a transformation's images of
// two points, a line's coefficients or a point's coordinates.
std::vector<double> ValueOf(const gobject& target)
{
    if (is_transformation(&target))
    {
        const transform& map = static_cast<const gtransform&>(target).current_transform();
        const s_point p = map.apply_to_point(s_point(1, 2));
        const s_point q = map.apply_to_point(s_point(-3, 5));
        return {p.x.Value(), p.y.Value(), q.x.Value(), q.y.Value()};
    }
    if (object_shape::is_line_like(target))
    {
        const s_line line = target.get_line();
        return {line.normal.x.Value(), line.normal.y.Value(), line.constant.Value()};
    }
    const s_point p = target.get_point();
    return {p.x.Value(), p.y.Value()};
}

struct twin_case
{
    const char* what;
    figure_maker build;
};

const twin_case TwinCases[] = {
    {"line through two points",
     [](figure& f, SymGeometryFormulas* library)
     {
         gline* line = f.line(0, 1, 0);
         auto* first = f.link(new gincidence(f.point(0, 1), line));
         auto* second = f.link(new gincidence(f.point(2, 3), line));
         f.target = line;
         f.step = make<construct_l_d_d, SymConstructLDD>(library, line, first, second);
     }},
    {"line at a distance from a point",
     [](figure& f, SymGeometryFormulas* library)
     {
         gline* line = f.line(0, 1, 0);
         auto* distance = f.link(new gdistance(f.point(0, 5), line, ZRReal(2)));
         f.target = line;
         f.step = make<construct_l_d, SymConstructLD>(library, line, distance);
     }},
    {"parallel at a distance",
     [](figure& f, SymGeometryFormulas* library)
     {
         gline* line = f.line(0, -1, 5);
         auto* distance = f.link(new gdistance(f.line(0, 1, 0), line, ZRReal(3)));
         f.target = line;
         f.step = make<construct_l_parallel_d, SymConstructLParallelD>(library, line, distance);
     }},
    {"line at an angle through a point",
     [](figure& f, SymGeometryFormulas* library)
     {
         gline* line = f.line(-1, 1, 0);
         auto* angle = f.link(new gangle(f.line(0, 1, 0), line, ZRReal(Pi / 2)));
         auto* incidence = f.link(new gincidence(f.point(3, 1), line));
         f.target = line;
         f.step = make<construct_l_a_d, SymConstructLAD>(library, line, angle, incidence);
     }},
    {"line at an angle",
     [](figure& f, SymGeometryFormulas* library)
     {
         gline* line = f.line(-1, 1, 0);
         auto* angle = f.link(new gangle(f.line(0, 1, -3), line, ZRReal(Pi / 2)));
         f.target = line;
         f.step = make<construct_l_a, SymConstructLA>(library, line, angle);
     }},
    {"line in a direction through a point",
     [](figure& f, SymGeometryFormulas* library)
     {
         gline* line = f.line(0, 1, 0);
         auto* direction = f.link(new gdirection(line, ZRReal(1), ZRReal(0), 0));
         auto* incidence = f.link(new gincidence(f.point(5, 2), line));
         f.target = line;
         f.step = make<construct_l_dir_d, SymConstructLDirD>(library, line, direction, incidence);
     }},
    {"line in a direction",
     [](figure& f, SymGeometryFormulas* library)
     {
         gline* line = f.line(0, 1, -2);
         auto* direction = f.link(new gdirection(line, ZRReal(1), ZRReal(1), 0));
         f.target = line;
         f.step = make<construct_l_dir, SymConstructLDir>(library, line, direction);
     }},
    {"line from its equation",
     [](figure& f, SymGeometryFormulas* library)
     {
         gline* line = f.line(1, 0.5, 0);
         auto* equation = f.link(new gline_equation(line, ZRReal(1), ZRReal(1), ZRReal(-1)));
         f.target = line;
         f.step = make<construct_l_equation, SymConstructLEquation>(library, line, equation);
     }},
    {"midpoint",
     [](figure& f, SymGeometryFormulas* library)
     {
         gpoint* middle = f.point(9, 9);
         f.target = middle;
         f.step = make<construct_mid_point, SymConstructMidpoint>(
             library, static_cast<gobject*>(f.point(0, 0)), static_cast<gobject*>(f.point(4, 2)),
             static_cast<gobject*>(middle), 1);
     }},
    {"proportional point",
     [](figure& f, SymGeometryFormulas* library)
     {
         gpoint* a = f.point(0, 0);
         gpoint* b = f.point(4, 2);
         gpoint* dividing = f.point(9, 9);
         auto* relation = f.graph.hold(new gproportionalpoint(a, b, dividing, ZRReal(0.25)));
         f.target = dividing;
         f.step = make<construct_proportional_point, SymConstructProportionalpoint>(
             library, static_cast<gobject*>(a), static_cast<gobject*>(b), static_cast<gobject*>(dividing),
             static_cast<gobject*>(relation), 2);
     }},
    {"perpendicular bisector",
     [](figure& f, SymGeometryFormulas* library)
     {
         gline* bisector = f.line(0, 1, 0);
         f.target = bisector;
         f.step = make<construct_perpendicular_bisector, SymConstructPerpendicularBisector>(
             library, static_cast<gobject*>(f.point(0, 0)), static_cast<gobject*>(f.point(2, 0)),
             static_cast<gobject*>(bisector));
     }},
    {"angle bisector",
     [](figure& f, SymGeometryFormulas* library)
     {
         gline* first = f.line(1, 0, 0);
         gline* second = f.line(0, 1, -2);
         gline* bisector = f.line(1, 1, 0);
         f.target = bisector;
         f.step = make<construct_angle_bisector_mid_line, SymConstructAngleBisectorMidLine>(
             library, static_cast<gobject*>(first), static_cast<gobject*>(second), 1, 1,
             static_cast<gobject*>(bisector));
     }},
    {"vector difference",
     [](figure& f, SymGeometryFormulas* library)
     {
         gpoint* moved = f.point(0, 0);
         auto* difference = f.link(new gvector_difference(f.point(1, 2), moved, ZRReal(3), ZRReal(4)));
         f.target = moved;
         f.step = make<construct_p_vector_difference, SymConstructPVectorDifference>(
             library, static_cast<gobject*>(moved), static_cast<edge*>(difference));
     }},
    {"animated point",
     [](figure& f, SymGeometryFormulas* library)
     {
         gpoint* point = f.point(0, 1);
         auto* animation =
             f.link(new ganimation(point, f.line(0, 1, -1), ZRReal(0), ZRReal(-10), ZRReal(10)));
         animation->set_parameter(ZRReal(4));
         f.target = point;
         f.step = make<construct_p_animation, SymConstructPAnimation>(library, static_cast<gobject*>(point),
                                                                      static_cast<edge*>(animation));
     }},
    {"point on a circle",
     [](figure& f, SymGeometryFormulas* library)
     {
         auto* circle = f.graph.hold(new gcircle(f.point(0, 0), f.point(2, 0)));
         gpoint* point = f.point(0, -5);
         auto* on = f.link(new gon_curve(point, circle, 124));
         f.target = point;
         f.step = make<construct_p_on_curve, SymConstructPOnCurve>(library, static_cast<gobject*>(point),
                                                                   static_cast<edge*>(on));
     }},
    {"tangent of a curve",
     [](figure& f, SymGeometryFormulas* library)
     {
         auto* curve = f.graph.hold(new flat_curve());
         gline* tangent = f.line(1, 0, 0);
         f.target = tangent;
         f.step = make<construct_curve_tangent, SymConstructCurveTangent>(
             library, static_cast<gobject*>(curve), static_cast<gobject*>(f.point(4, 1)),
             static_cast<gobject*>(tangent));
     }},
    {"mirror image of a point",
     [](figure& f, SymGeometryFormulas* library)
     {
         gpoint* image = f.point(0, 0);
         f.target = image;
         f.step = make<construct_reflection, SymConstructReflection>(
             library, static_cast<gobject*>(f.point(1, 2)), static_cast<gobject*>(f.line(1, 0, -3)),
             static_cast<gobject*>(image));
     }},
    {"reflection from two points",
     [](figure& f, SymGeometryFormulas* library)
     {
         auto* reflection = f.graph.hold(new greflection(s_line(0, 1, 7)));
         f.target = reflection;
         f.step = make<construct_reflection_p_p, SymConstructReflectionPP>(
             library, static_cast<gobject*>(f.point(1, 0)), static_cast<gobject*>(f.point(3, 0)),
             static_cast<gobject*>(reflection));
     }},
    {"reflection in a line",
     [](figure& f, SymGeometryFormulas* library)
     {
         auto* reflection = f.graph.hold(new greflection(s_line(0, 1, 0)));
         f.target = reflection;
         f.step = make<construct_reflection_l, SymConstructReflectionL>(
             library, static_cast<gobject*>(f.line(1, 0, -2)), static_cast<gobject*>(reflection));
     }},
    {"rotation about a point",
     [](figure& f, SymGeometryFormulas* library)
     {
         auto* rotation = f.graph.hold(new grotation(s_point(0, 0), ZRReal(Pi / 2)));
         f.target = rotation;
         f.step = make<construct_central_transform_p, SymConstructCentralTransformP>(
             library, static_cast<gobject*>(f.point(1, 2)), static_cast<gobject*>(rotation));
     }},
    {"translation by a vector",
     [](figure& f, SymGeometryFormulas* library)
     {
         auto* shift = f.graph.hold(new gvector(f.point(0, 0), f.point(3, 1)));
         auto* translation = f.graph.hold(new gtranslation(s_vector(0, 0)));
         f.target = translation;
         f.step = make<construct_translation_v, SymConstructTranslationV>(
             library, static_cast<gobject*>(shift), static_cast<gobject*>(translation));
     }},
    {"congruence on the peeled end's partner",
     [](figure& f, SymGeometryFormulas* library)
     {
         // A B of length 5, C D to take that length from C.
         gpoint* a = f.point(0, 0);
         gpoint* b = f.point(3, 4);
         gpoint* c = f.point(10, 0);
         gpoint* d = f.point(12, 0);
         auto* congruence = f.graph.hold(
             new gcongruence4(f.graph.hold(new gsegment(a, b)), f.graph.hold(new gsegment(c, d))));
         auto* peeled = f.link(new gdistance(d, congruence, ZRReal(0)));
         f.target = congruence;
         f.step = make<construct_congruence_endpoint, SymConstructCongruenceEndpoint>(
             library, static_cast<gobject*>(a), static_cast<gobject*>(b), static_cast<gobject*>(c),
             static_cast<gobject*>(peeled), static_cast<gobject*>(congruence));
     }},
    {"congruence peeled at its apex",
     [](figure& f, SymGeometryFormulas* library)
     {
         gpoint* apex = f.point(1, 3);
         gpoint* a = f.point(0, 0);
         gpoint* b = f.point(4, 0);
         auto* congruence = f.graph.hold(
             new gcongruence3(f.graph.hold(new gsegment(a, apex)), f.graph.hold(new gsegment(apex, b)), apex));
         f.target = congruence;
         f.step = make<construct_congruence_midpoint, SymConstructCongruenceMidpoint>(
             library, static_cast<gobject*>(a), static_cast<gobject*>(b), static_cast<gobject*>(congruence));
     }},
    {"image under a translation",
     [](figure& f, SymGeometryFormulas* library)
     {
         auto* translation = f.graph.hold(new gtranslation(s_vector(3, 1)));
         gpoint* image = f.point(0, 0);
         f.target = image;
         f.step = make<construct_transformation_image, SymConstructTransformationImage>(
             library, static_cast<gobject*>(translation), static_cast<gobject*>(f.point(2, 4)),
             static_cast<gobject*>(image), 0);
     }},
};

class SymConstructionTwinTest : public ::testing::TestWithParam<twin_case>
{
protected:
    // Relaxed constraints from the target to a neighbour whose exact value
    // is known in this pass and to one whose value is not.
    void AddRelaxedConstraints(figure& f)
    {
        known = f.point(7, 7);
        known->set_flag(gobject::SymbolicPassFlag);
        towardsKnown = f.link(new stub_edge(f.target, known));
        towardsKnown->set_flag(gobject::RelaxedFlag);
        towardsUnknown = f.link(new stub_edge(f.target, f.point(8, 8)));
        towardsUnknown->set_flag(gobject::RelaxedFlag);
    }

    size_t TimesRecorded(const edge* constraint) const
    {
        const std::vector<gobject*> records = formulas.Records().live();
        return static_cast<size_t>(std::count(records.begin(), records.end(), constraint));
    }

    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
    gobject* known = nullptr;
    edge* towardsKnown = nullptr;
    edge* towardsUnknown = nullptr;
};
} // namespace

TEST_P(SymConstructionTwinTest, PlacesItsTargetAsTheNumericConstructionDoes)
{
    figure numeric;
    GetParam().build(numeric, nullptr);
    figure twin;
    GetParam().build(twin, &library);
    GraphBuilder::run(*numeric.step);
    GraphBuilder::run(*twin.step);

    ASSERT_TRUE(numeric.target->is_defined());
    EXPECT_TRUE(twin.target->is_defined());
    const std::vector<double> expected = ValueOf(*numeric.target);
    const std::vector<double> actual = ValueOf(*twin.target);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
    EXPECT_EQ(twin.step->free_dof(), numeric.step->free_dof());
    EXPECT_EQ(twin.step->queue_at_front(), numeric.step->queue_at_front());
}

TEST_P(SymConstructionTwinTest, RecordsARelaxedConstraintOnceItsOtherEndIsKnown)
{
    figure twin;
    GetParam().build(twin, &library);
    AddRelaxedConstraints(twin);
    GraphBuilder::run(*twin.step);
    EXPECT_EQ(TimesRecorded(towardsKnown), 1u);
    EXPECT_EQ(TimesRecorded(towardsUnknown), 0u);
}

INSTANTIATE_TEST_SUITE_P(Twins, SymConstructionTwinTest, ::testing::ValuesIn(TwinCases),
                         [](const auto& info) { return case_name(info.param.what); });
