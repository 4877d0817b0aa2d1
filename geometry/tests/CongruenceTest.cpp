#include "geometry/constructions/construct_congruence_endpoint.h"
#include "geometry/constructions/construct_congruence_midpoint.h"
#include "geometry/engine/SymGCongruence3.h"
#include "geometry/engine/SymGCongruence4.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gcentral_transform.h"
#include "geometry/solver/gcongruence3.h"
#include "geometry/solver/gcongruence4.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace
{
gpoint* add_point(constraint_engine& engine, double x, double y, bool fixed = false)
{
    auto* point = new gpoint(s_point(x, y));
    if (fixed)
    {
        point->clear_lock(gobject::DrawnPositionLock);
        point->set_lock(gobject::HardFixLock);
    }
    engine.add_object(point);
    return point;
}

gsegment* add_segment(constraint_engine& engine, gobject* a, gobject* b)
{
    auto* segment = new gsegment(a, b);
    engine.add_object(segment);
    return segment;
}

double distance(const gobject* a, const gobject* b)
{
    return s_point_distance(a->get_point(), b->get_point()).Value();
}

// A B of length 5 and C D of length 2.
class Congruence4Test : public ::testing::Test
{
protected:
    Congruence4Test()
    {
        points[0] = add_point(engine, 0, 0);
        points[1] = add_point(engine, 3, 4);
        points[2] = add_point(engine, 10, 0);
        points[3] = add_point(engine, 12, 0);
        ab = add_segment(engine, points[0], points[1]);
        cd = add_segment(engine, points[2], points[3]);
        congruence = new gcongruence4(ab, cd);
        engine.add_object(congruence);
    }

    constraint_engine engine;
    gobject* points[4];
    gsegment* ab;
    gsegment* cd;
    gcongruence4* congruence;
};

// Its edges are distance edges of value 0 to A, B, C and D in that order,
// and the segments are numbered into one class.
TEST_F(Congruence4Test, JoinsTheFourEndPoints)
{
    ASSERT_EQ(congruence->edge_count(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        edge* link = congruence->joining_edge(i);
        EXPECT_EQ(link->kind_code(), graph_kind::gdistance);
        EXPECT_EQ(link->first(), points[i]);
        EXPECT_EQ(link->second(), congruence);
        EXPECT_EQ(link->value(), ZRReal(0));
    }
    EXPECT_EQ(congruence->ce_type(), 3);
    EXPECT_NE(ab->congruence_class(), 0);
    EXPECT_EQ(ab->congruence_class(), cd->congruence_class());
    EXPECT_EQ(congruence->first_class_index(), ab->congruence_class());
}

struct PeeledCase
{
    int peeled;
    int centre;
    double length;
};

class Congruence4PeelTest : public Congruence4Test, public ::testing::WithParamInterface<PeeledCase>
{
};

// The congruence stands on the peeled end point's partner and the edge to
// the peeled point takes the other segment's length.
TEST_P(Congruence4PeelTest, StandsOnThePartner)
{
    const PeeledCase& c = GetParam();
    edge* peeled = congruence->joining_edge(static_cast<size_t>(c.peeled));
    peeled->set_flag(gobject::DoneFlag);
    const std::unique_ptr<construction> made = congruence->make_construction();
    auto* endpoint = dynamic_cast<construct_congruence_endpoint*>(made.get());
    ASSERT_NE(endpoint, nullptr);
    EXPECT_EQ(endpoint->centre(), points[c.centre]);
    EXPECT_EQ(endpoint->distance_edge(), peeled);
    made->evaluate_step();
    EXPECT_NEAR(peeled->value().Value(), c.length, 1e-12);
    EXPECT_EQ(congruence->centre_point(), points[c.centre]);
    EXPECT_EQ(congruence->get_point().x, points[c.centre]->get_point().x);
    EXPECT_TRUE(congruence->is_defined());
}

INSTANTIATE_TEST_SUITE_P(Cases, Congruence4PeelTest,
                         ::testing::Values(PeeledCase{0, 1, 2}, PeeledCase{1, 0, 2}, PeeledCase{2, 3, 5},
                                           PeeledCase{3, 2, 5}));

TEST_F(Congruence4Test, PartnersAndSegmentEnds)
{
    EXPECT_EQ(congruence->partner_of(points[0]), points[1]);
    EXPECT_EQ(congruence->partner_of(points[1]), points[0]);
    EXPECT_EQ(congruence->partner_of(points[2]), points[3]);
    EXPECT_EQ(congruence->partner_of(points[3]), points[2]);
    EXPECT_TRUE(congruence->joins_segment_end_points(points[3], points[2]));
    EXPECT_TRUE(congruence->joins_segment_end_points(points[0], points[1]));
    EXPECT_FALSE(congruence->joins_segment_end_points(points[0], points[2]));
}

// Bound through the edge to an end point, it takes that point's partner.
TEST_F(Congruence4Test, BindingPlacesItOnThePartner)
{
    congruence->bind_for_edge(congruence->joining_edge(2));
    EXPECT_EQ(congruence->get_point().x, ZRReal(12));
    congruence->bind_for_edge(congruence->joining_edge(1));
    EXPECT_EQ(congruence->get_point().x, ZRReal(0));
    EXPECT_EQ(congruence->get_point().y, ZRReal(0));
}

// Only its segments take it into deletion.
TEST_F(Congruence4Test, FollowsItsSegmentsIntoDeletion)
{
    points[0]->set_flag(gobject::DeleteMark);
    EXPECT_FALSE(congruence->propagate_delete_mark());
    cd->set_flag(gobject::DeleteMark);
    EXPECT_TRUE(congruence->propagate_delete_mark());
    EXPECT_TRUE(congruence->has_flag(gobject::DeleteMark));
    EXPECT_FALSE(congruence->propagate_delete_mark());
}

TEST_F(Congruence4Test, OrphanTagsItsEdgesAndRemovalLetsThemGo)
{
    congruence->mark_orphan();
    EXPECT_TRUE(congruence->has_flag(gobject::DeleteMark));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(congruence->joining_edge(i)->has_flag(gobject::DeleteMark));
    congruence->on_removed();
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(congruence->joining_edge(i), nullptr);
}

TEST_F(Congruence4Test, MovesWithTheSelectionWhenBothSegmentsDo)
{
    ab->set_status(gobject::SelectedStatus);
    congruence->propagate_selection();
    EXPECT_FALSE(congruence->has_status(gobject::MovesWithSelectionStatus));
    cd->set_status(gobject::MovesWithSelectionStatus);
    congruence->propagate_selection();
    EXPECT_TRUE(congruence->has_status(gobject::MovesWithSelectionStatus));
}

// The solver keeps A, B and C and moves D to keep |CD| = |AB|.
TEST(CongruenceSolveTest, FreeEndPointTakesTheOtherLength)
{
    constraint_engine engine;
    gobject* a = add_point(engine, 0, 0, true);
    gobject* b = add_point(engine, 3, 4, true);
    gobject* c = add_point(engine, 10, 0, true);
    gobject* d = add_point(engine, 12, 0);
    engine.add_object(new gcongruence4(add_segment(engine, a, b), add_segment(engine, c, d)));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_NEAR(distance(c, d), 5, 1e-9);
    EXPECT_NEAR(d->get_point().y.Value(), 0, 1e-9);
}

// An isosceles figure: the apex P keeps equal distances to A' and B'.
TEST(CongruenceSolveTest, FreeApexLandsOnTheBisector)
{
    constraint_engine engine;
    gobject* p = add_point(engine, 1, 3);
    gobject* a = add_point(engine, 0, 0, true);
    gobject* b = add_point(engine, 4, 0, true);
    engine.add_object(new gcongruence3(add_segment(engine, p, a), add_segment(engine, p, b), p));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_NEAR(distance(p, a), distance(p, b), 1e-9);
}

// P (1, 3), A' (0, 0), B' (4, 0).
class Congruence3Test : public ::testing::Test
{
protected:
    Congruence3Test()
    {
        apex = add_point(engine, 1, 3);
        a = add_point(engine, 0, 0);
        b = add_point(engine, 4, 0);
        // The apex is the second end of the first segment.
        congruence = new gcongruence3(add_segment(engine, a, apex), add_segment(engine, apex, b), apex);
        engine.add_object(congruence);
    }

    constraint_engine engine;
    gobject* apex;
    gobject* a;
    gobject* b;
    gcongruence3* congruence;
};

TEST_F(Congruence3Test, FindsTheFarEndsAndJoinsThem)
{
    EXPECT_EQ(congruence->first_far_end(), a);
    EXPECT_EQ(congruence->second_far_end(), b);
    ASSERT_EQ(congruence->edge_count(), 3u);
    EXPECT_EQ(congruence->joining_edge(0)->kind_code(), graph_kind::gincidence);
    EXPECT_EQ(congruence->joining_edge(0)->first(), apex);
    EXPECT_EQ(congruence->joining_edge(1)->first(), a);
    EXPECT_EQ(congruence->joining_edge(2)->first(), b);
    EXPECT_EQ(congruence->partner_of(apex), a);
    EXPECT_EQ(congruence->partner_of(b), apex);
}

// With the apex peeled it becomes the bisector of A' and B'.
TEST_F(Congruence3Test, PeeledApexMakesTheBisector)
{
    congruence->joining_edge(0)->set_flag(gobject::DoneFlag);
    const std::unique_ptr<construction> made = congruence->make_construction();
    ASSERT_NE(dynamic_cast<construct_congruence_midpoint*>(made.get()), nullptr);
    made->evaluate_step();
    s_line line = congruence->get_line();
    line.normalize();
    EXPECT_NEAR(fabs(line.normal.x).Value(), 1, 1e-12);
    EXPECT_NEAR(s_line_evaluate(s_point(2, 7), line).Value(), 0, 1e-12);
    EXPECT_EQ(congruence->centre_point(), nullptr);
}

struct FarEndCase
{
    int peeled;
    double length;
};

class Congruence3PeelTest : public Congruence3Test, public ::testing::WithParamInterface<FarEndCase>
{
};

// With a far end peeled it stands on the apex with the other far end's
// distance to it.
TEST_P(Congruence3PeelTest, StandsOnTheApex)
{
    const FarEndCase& c = GetParam();
    edge* peeled = congruence->joining_edge(static_cast<size_t>(c.peeled));
    peeled->set_flag(gobject::DoneFlag);
    const std::unique_ptr<construction> made = congruence->make_construction();
    auto* endpoint = dynamic_cast<construct_congruence_endpoint*>(made.get());
    ASSERT_NE(endpoint, nullptr);
    EXPECT_EQ(endpoint->centre(), apex);
    made->evaluate_step();
    EXPECT_NEAR(peeled->value().Value(), c.length, 1e-12);
    EXPECT_EQ(congruence->centre_point(), apex);
}

INSTANTIATE_TEST_SUITE_P(Cases, Congruence3PeelTest,
                         ::testing::Values(FarEndCase{1, std::sqrt(18.0)}, FarEndCase{2, std::sqrt(10.0)}));

TEST_F(Congruence3Test, BindingByEdge)
{
    congruence->bind_for_edge(congruence->joining_edge(2));
    EXPECT_EQ(congruence->get_point().y, ZRReal(3));
    congruence->bind_for_edge(congruence->joining_edge(0));
    EXPECT_NEAR(s_line_evaluate(s_point(2, -5), congruence->get_line()).Value(), 0, 1e-12);
}
} // namespace

namespace
{
// A rotation by a quarter turn about a fixed centre.
struct RotatedFigure
{
    RotatedFigure()
    {
        gobject* centre = add_point(engine, 1, 1, true);
        rotation = new grotation(centre->get_point(), std::acos(-1.0) / 2);
        engine.add_object(rotation);
        engine.add_object(new gtransform_definition(rotation, centre));
    }

    constraint_engine engine;
    grotation* rotation;
};

// The image of a congruence joins the images of its segments, in the same
// class and with the same flags, status and locks; an isosceles image keeps
// the common end point as its apex.
TEST(CongruenceImageTest, JoinsTheImagesOfItsSegments)
{
    RotatedFigure figure;
    gobject* p = add_point(figure.engine, 2, 1);
    gobject* a = add_point(figure.engine, 3, 1);
    gobject* b = add_point(figure.engine, 2, 3);
    gsegment* pa = add_segment(figure.engine, p, a);
    gsegment* pb = add_segment(figure.engine, p, b);
    auto* congruence = new gcongruence3(pa, pb, p);
    figure.engine.add_object(congruence);
    congruence->set_status(gobject::HighlightedStatus);
    congruence->set_lock(gobject::LockableLock);

    gobject* image = congruence->make_image(figure.engine, figure.rotation, nullptr);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->kind_code(), graph_kind::gcongruence3);
    auto* twin = static_cast<gcongruence3*>(image);
    EXPECT_NE(twin->first_segment(), pa);
    EXPECT_EQ(twin->apex(), twin->first_segment()->common_end_point(*twin->second_segment()));
    EXPECT_EQ(twin->apex(), figure.engine.find_image(figure.rotation, p));
    EXPECT_TRUE(twin->has_status(gobject::HighlightedStatus));
    EXPECT_TRUE(twin->has_lock(gobject::LockableLock));
    EXPECT_EQ(twin->first_segment()->congruence_class(), twin->second_segment()->congruence_class());
    EXPECT_NE(twin->first_segment()->congruence_class(), pa->congruence_class());
    EXPECT_EQ(twin->edge_count(), 3u);
}
} // namespace

namespace
{
// The exact forms join the end points by exact edges that stay out of the
// variables, and their images are exact over the same library.
TEST(SymCongruenceTest, ExactEdgesAndImages)
{
    RotatedFigure figure;
    SymGeometryFormulas formulas(nullptr);
    SymGeometryFormulas* library = &formulas;
    gobject* p = add_point(figure.engine, 2, 1);
    gobject* a = add_point(figure.engine, 3, 1);
    gobject* b = add_point(figure.engine, 2, 3);
    gobject* c = add_point(figure.engine, 5, 5);
    auto* four = new SymGCongruence4(library, add_segment(figure.engine, p, a), add_segment(figure.engine, b, c));
    figure.engine.add_object(four);
    for (size_t i = 0; i < 4; ++i)
    {
        auto* distance = dynamic_cast<SymDistance*>(four->joining_edge(i));
        ASSERT_NE(distance, nullptr);
        EXPECT_FALSE(distance->has_exact_value());
    }
    auto* three = new SymGCongruence3(library, add_segment(figure.engine, p, a), add_segment(figure.engine, p, b), p);
    figure.engine.add_object(three);
    EXPECT_NE(dynamic_cast<SymIncidence*>(three->joining_edge(0)), nullptr);
    EXPECT_NE(dynamic_cast<SymDistance*>(three->joining_edge(2)), nullptr);

    auto* image = dynamic_cast<SymGCongruence4*>(four->make_image(figure.engine, figure.rotation, nullptr));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Library(), library);
    EXPECT_NE(dynamic_cast<SymDistance*>(image->joining_edge(0)), nullptr);
}
} // namespace

namespace
{
struct ClassChainCase
{
    const char* what;
    std::vector<std::pair<int, int>> congruent; // pairs of segment indices, in order of adding
    std::vector<int32_t> classes;                 // the class of each of the six segments afterwards
};

class CongruenceClassTest : public ::testing::TestWithParam<ClassChainCase>
{
};
} // namespace

TEST_P(CongruenceClassTest, ChainsShareOneDenseClass)
{
    constraint_engine engine;
    std::vector<gsegment*> segments;
    for (int i = 0; i < 6; ++i)
        segments.push_back(add_segment(engine, add_point(engine, i, 0), add_point(engine, i, 1 + i)));
    for (const auto& [first, second] : GetParam().congruent)
        engine.add_object(new gcongruence4(segments[first], segments[second]));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(segments[i]->congruence_class(), GetParam().classes[i]) << "segment " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Chains, CongruenceClassTest,
    ::testing::Values(ClassChainCase{"chain_then_pair", {{0, 1}, {1, 2}, {3, 4}}, {1, 1, 1, 2, 2, 0}},
                      ClassChainCase{"pair_then_chain", {{3, 4}, {0, 1}, {1, 2}}, {2, 2, 2, 1, 1, 0}},
                      ClassChainCase{"chain_closed_late", {{0, 1}, {3, 4}, {2, 3}, {1, 2}}, {1, 1, 1, 1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.what); });
