#include "geometry/constructions/construct_conic_points.h"
#include "geometry/constructions/construct_curve_approximation.h"
#include "geometry/constructions/construct_ngon.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gconic_focus.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/gpoint.h"
#include "geometry/tests/ChoiceExpectation.h"
#include "geometry/tests/GraphBuilder.h"
#include "geometry/tests/SolverTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>
#include <typeinfo>

namespace
{
// A free point joined to a conic, an n-gon or a curve approximation by the
// links a case makes.
struct PointChoiceCase
{
    const char* what;
    std::function<void(GraphBuilder&, gpoint&)> link;
    std::type_index expected;
};

class CompoundPointChoice : public ::testing::TestWithParam<PointChoiceCase>
{
};

TEST_P(CompoundPointChoice, FollowsTheLinkToTheCompoundObject)
{
    const PointChoiceCase& c = GetParam();
    GraphBuilder graph;
    gpoint* point = graph.hold(new gpoint(s_point(1, 1)));
    point->clear_lock(gobject::DrawnPositionLock);
    c.link(graph, *point);
    expect_choice(*point, c.expected);
}

gellipse* conic(GraphBuilder& graph)
{
    return graph.hold(new gellipse());
}

gngon* square(GraphBuilder& graph)
{
    return graph.hold(new gngon(graph.hold(new gpoint(s_point(0, 0))), graph.hold(new gpoint(s_point(0, 1))), 4));
}

gcurve_approximation* approximation(GraphBuilder& graph)
{
    return graph.hold(new gcurve_approximation(graph.hold(new gellipse()), 4, false, false));
}

INSTANTIATE_TEST_SUITE_P(
    Links, CompoundPointChoice,
    ::testing::Values(
        PointChoiceCase{"focus of a conic",
                        [](GraphBuilder& g, gpoint& p) { g.link(new gconic_focus(&p, conic(g), 0)); },
                        typeid(construct_c_conic_focus)},
        PointChoiceCase{"centre link of a conic",
                        [](GraphBuilder& g, gpoint& p) {
                            g.link(new stub_edge(&p, conic(g), 41, gellipse::CentreCategory, 2));
                        },
                        typeid(construct_c_ellipse_special_point)},
        PointChoiceCase{"axis link of a conic",
                        [](GraphBuilder& g, gpoint& p) {
                            g.link(new stub_edge(&p, conic(g), 41, gellipse::AxisCategory, 1));
                        },
                        typeid(construct_c_ellipse_special_point)},
        PointChoiceCase{"vertex of an n-gon",
                        [](GraphBuilder& g, gpoint& p) { g.link(new gngon_point(&p, square(g), 2)); },
                        typeid(construct_c_ngon_special_point)},
        PointChoiceCase{"sample of an approximation",
                        [](GraphBuilder& g, gpoint& p) {
                            g.link(new gcurve_approximation_point(&p, approximation(g), 1));
                        },
                        typeid(construct_c_curve_approximation_point)},
        PointChoiceCase{"sample on its curve",
                        [](GraphBuilder& g, gpoint& p) {
                            gcurve_approximation* a = approximation(g);
                            g.link(new gon_curve(&p, a->curve(), ganimation::AnimationCode));
                            g.link(new gcurve_approximation_point(&p, a, 1));
                        },
                        typeid(construct_c_curve_approximation_point)}),
    [](const auto& info) { return case_name(info.param.what); });

// A conic defined by points keeps its points where they are drawn: the
// points follow the conic, which the solver leaves free.
TEST(CentralConicSolve, KeepsTheFigureAsDrawn)
{
    constraint_engine engine;
    auto* f1 = new gpoint(s_point(-1, 0));
    auto* f2 = new gpoint(s_point(1, 0));
    auto* on = new gpoint(s_point(0, 2));
    for (gobject* point : {f1, f2, on})
    {
        point->set_lock(gobject::LockableLock);
        engine.add_object(point);
    }
    auto* conic = new gcentral_conic(f1, f2, on, s_ellipse::ellipse);
    engine.add_object(conic);
    ASSERT_EQ(engine.update(), 0);
    EXPECT_TRUE(conic->is_defined());
    EXPECT_NEAR(f1->get_point().x.Value(), -1, 1e-9);
    EXPECT_NEAR(f2->get_point().x.Value(), 1, 1e-9);
    EXPECT_NEAR(on->get_point().y.Value(), 2, 1e-9);
}
}
