#include "geometry/engine/SymConstructionChooser.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gcirc.h"
#include "geometry/tests/SolverTestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <vector>

namespace
{
using C = ChosenConstruction;

enum family
{
    PointFamily,
    CircleFamily,
    LineFamily,
    MidpointFamily,
    ConicFamily
};

// A pending edge of the object: its category and kind, the far end (by
// number, so two edges can share one) and that end's kind.
struct edge_spec
{
    int32_t ce;
    int32_t kind;
    int far;
    int32_t far_kind;
    int32_t dof = 1;
};

struct chooser_case
{
    const char* what;
    family object_family;
    int32_t weight;
    uint16_t locks;
    bool radius_given;
    std::vector<edge_spec> edges;
    C expected;
};

// Holds the edges a test attaches and detaches them on tear-down, while
// their ends are still alive.
class linked_objects : public ::testing::Test
{
protected:
    void Join(const RefCountPtr& first, const RefCountPtr& second, int32_t kind, int32_t ce, int32_t dof = 1)
    {
        links.emplace_back(new stub_edge(as_gobject(first), as_gobject(second), kind, ce, dof));
        as_gobject(links.back())->attach();
    }
    void TearDown() override
    {
        for (const RefCountPtr& link : links)
            as_gobject(link)->on_removed();
    }

    std::vector<RefCountPtr> links;
};

class Chooser : public linked_objects, public ::testing::WithParamInterface<chooser_case>
{
protected:
    std::map<int, RefCountPtr> ends;
};

// Distance-type edges to three other objects.
const std::vector<edge_spec> TwoDistances = {{25, 41, 1, 6}, {25, 41, 2, 6}};
const std::vector<edge_spec> ThreeDistances = {{25, 41, 1, 6}, {25, 41, 2, 6}, {25, 41, 3, 6}};
const std::vector<edge_spec> TwoDistancesAndARadius = {{25, 41, 1, 6}, {25, 41, 2, 6}, {31, 53, 3, 16}};
const std::vector<edge_spec> DistanceAndRadius = {{25, 41, 1, 6}, {31, 53, 2, 16}};
const std::vector<edge_spec> RadiusAndDistance = {{31, 53, 2, 16}, {25, 41, 1, 6}};
// A distance of two degrees of freedom (between lines) and an angle.
const std::vector<edge_spec> LineDistanceAndAngle = {{25, 41, 1, 7, 2}, {26, 50, 2, 7}};
const std::vector<edge_spec> DistanceAndAngle = {{25, 41, 1, 6}, {26, 50, 2, 7}};
// A first image edge, passed over, then an on-curve edge.
const std::vector<edge_spec> ImageAndOnCurve = {{29, 60, 1, 29}, {34, 70, 2, 6}};
const std::vector<edge_spec> TwoImages = {{29, 60, 1, 29}, {29, 60, 2, 29}};

void PrintTo(const chooser_case& c, std::ostream* out)
{
    *out << c.what;
}

ConstructionChoice ChooseFor(family f, const gobject& v)
{
    switch (f)
    {
    case PointFamily:
        return ChoosePointOrCircleConstruction(v, SymBasicGeomObj::PointType);
    case CircleFamily:
        return ChoosePointOrCircleConstruction(v, SymBasicGeomObj::CircleType);
    case LineFamily:
        return ChooseLineConstruction(v);
    case MidpointFamily:
        return ChooseMidpointConstruction(v);
    default:
        return ChooseCentralConicConstruction(v, 0);
    }
}
} // namespace

TEST_P(Chooser, PicksTheConstructionOfThePattern)
{
    const chooser_case& c = GetParam();
    RefCountPtr v(new stub_vertex(L"V"));
    ends[0] = v;
    for (const edge_spec& spec : c.edges)
    {
        if (!ends.count(spec.far))
            ends[spec.far] = RefCountPtr(new stub_vertex(L"W", spec.far_kind));
        Join(ends[spec.far], v, spec.kind, spec.ce, spec.dof);
    }
    gobject& object = *as_gobject(v);
    object.set_lock(c.locks);
    if (c.radius_given)
        object.set_status(gobject::GivenValueStatus);
    else
        object.clear_status(gobject::GivenValueStatus);
    object.set_pending_weight(c.weight);
    EXPECT_EQ(ChooseFor(c.object_family, object).which, c.expected);
}

// Edge kinds: incidence 39, distance 41, radius 53, coordinates 81,
// animation 75, on curve 70, image 60, angle 50.
INSTANTIATE_TEST_SUITE_P(
    Points, Chooser,
    ::testing::Values(
        chooser_case{"free", PointFamily, 0, 0, false, {}, C::SymNullPointConstruction},
        chooser_case{"one distance", PointFamily, 1, 0, false, {{25, 41, 1, 6}}, C::SymConstructCD},
        chooser_case{"on curve of a point", PointFamily, 1, 0, false, {{34, 70, 1, 6}}, C::SymConstructCD},
        chooser_case{"on a curve", PointFamily, 1, 0, false, {{34, 70, 1, 5}}, C::SymConstructPOnCurve},
        chooser_case{"animated point", PointFamily, 1, 0, false, {{35, 75, 1, 5}}, C::SymConstructPAnimation},
        chooser_case{"animated circle", CircleFamily, 1, 0, false, {{35, 75, 1, 5}}, C::None},
        chooser_case{"drawn lock", PointFamily, 2, 2, false, {}, C::SymNullPointConstruction},
        chooser_case{"hard fix", PointFamily, 2, 1, false, {}, C::NullConstruction},
        chooser_case{"point, two distances", PointFamily, 2, 0, false, TwoDistances, C::SymConstructCDD},
        chooser_case{"circle, two distances", CircleFamily, 2, 0, false, TwoDistances,
                     C::SymConstructCDDFreeRadius},
        chooser_case{"two distances, radius given", CircleFamily, 2, 0, true, TwoDistances,
                     C::SymConstructCDD},
        chooser_case{"distance and radius", CircleFamily, 2, 0, false, DistanceAndRadius,
                     C::SymConstructCDRadius},
        chooser_case{"radius and distance", CircleFamily, 2, 0, false, RadiusAndDistance,
                     C::SymConstructCDRadius},
        chooser_case{"radius and angle", CircleFamily, 2, 0, false, {{31, 53, 2, 16}, {26, 50, 1, 7}}, C::None},
        chooser_case{"coordinates", PointFamily, 2, 0, false, {{41, 81, 1, 16}}, C::SymConstructCCoordinates},
        chooser_case{
            "coordinates and more", PointFamily, 2, 0, false, {{41, 81, 1, 16}, {42, 82, 2, 7}}, C::None},
        chooser_case{"weight three locked", CircleFamily, 3, 1, false, ThreeDistances, C::None},
        chooser_case{"three distances", CircleFamily, 3, 0, false, ThreeDistances, C::SymConstructCDDD},
        chooser_case{"two distances and a radius", CircleFamily, 3, 0, false, TwoDistancesAndARadius,
                     C::SymConstructCDDRadius},
        chooser_case{"three distances, radius given", CircleFamily, 3, 0, true, ThreeDistances, C::None},
        // A point has two degrees of freedom, whatever its radius-given bit says.
        chooser_case{"point, three distances", PointFamily, 3, 0, false, ThreeDistances, C::None},
        chooser_case{"point, two distances and a radius", PointFamily, 3, 0, false, TwoDistancesAndARadius,
                     C::None},
        chooser_case{"weight four", PointFamily, 4, 0, false, {}, C::None}));

INSTANTIATE_TEST_SUITE_P(
    Lines, Chooser,
    ::testing::Values(chooser_case{"free", LineFamily, 0, 0, false, {}, C::SymNullLineConstruction},
                      chooser_case{"angle", LineFamily, 1, 0, false, {{26, 50, 1, 7}}, C::SymConstructLA},
                      chooser_case{"radius edge", LineFamily, 1, 0, false, {{31, 53, 1, 16}}, C::None},
                      chooser_case{"locked", LineFamily, 2, 2, false, {}, C::SymNullLineConstruction},
                      chooser_case{"distance to a line", LineFamily, 2, 0, false, LineDistanceAndAngle,
                                   C::SymConstructLParallelD},
                      chooser_case{"distance and angle", LineFamily, 2, 0, false, DistanceAndAngle,
                                   C::SymConstructLAD}));

INSTANTIATE_TEST_SUITE_P(
    Others, Chooser,
    ::testing::Values(chooser_case{"midpoint at four", MidpointFamily, 4, 0, false, {}, C::OwnConstruction},
                      chooser_case{"midpoint at three", MidpointFamily, 3, 0, false, {}, C::None},
                      chooser_case{"free conic", ConicFamily, 0, 0, false, {}, C::SymNullConicConstruction},
                      chooser_case{"conic past an image", ConicFamily, 1, 0, false, ImageAndOnCurve,
                                   C::SymConstructCentralConicOncurve},
                      chooser_case{"conic with two images", ConicFamily, 2, 0, false, TwoImages,
                                   C::SymConstructTransformationImage},
                      chooser_case{"conic locked", ConicFamily, 2, 1, false, {}, C::NullConstruction}));

namespace
{
// Two targets and the points that lie on both of them.
class UsableTogether : public linked_objects
{
protected:
    // Whether distance edges from V to the two targets are usable together.
    bool Usable(const RefCountPtr& first, const RefCountPtr& second)
    {
        Join(v, first, 41, 25);
        const edge* toFirst = static_cast<const edge*>(as_gobject(links.back()));
        Join(v, second, 41, 25);
        const edge* toSecond = static_cast<const edge*>(as_gobject(links.back()));
        return gcirc::independent_distance_pair(*as_gobject(v), toFirst, toSecond);
    }
    bool Usable() { return Usable(a, b); }

    RefCountPtr v{new stub_vertex(L"V")};
    RefCountPtr a{new stub_vertex(L"A", 7, 11)};
    RefCountPtr b{new stub_vertex(L"B", 7, 11)};
    RefCountPtr p{new stub_vertex(L"P")};
    RefCountPtr q{new stub_vertex(L"Q")};
};
} // namespace

TEST_F(UsableTogether, DistinctLinesAre)
{
    Join(p, a, 39, 25);
    Join(p, b, 39, 25);
    EXPECT_TRUE(Usable());
}

TEST_F(UsableTogether, LinesThroughTheSameTwoPointsAreNot)
{
    Join(p, a, 39, 25);
    Join(p, b, 39, 25);
    Join(q, a, 39, 25);
    Join(q, b, 39, 25);
    EXPECT_FALSE(Usable());
}

TEST_F(UsableTogether, ConcentricTargetsAreNot)
{
    Join(a, b, 54, 21);
    EXPECT_FALSE(Usable());
}

TEST_F(UsableTogether, ConcentricTargetsAreNotWhicheverEndIsSearched)
{
    // The edge is looked for from the end with fewer edges, here B.
    Join(a, b, 54, 21);
    Join(p, a, 39, 25);
    Join(q, a, 39, 25);
    EXPECT_FALSE(Usable());
}

TEST_F(UsableTogether, AMissingTargetIsNot)
{
    EXPECT_FALSE(Usable(a, RefCountPtr()));
}

// Whichever of the radius and the distance-type constraint comes first, the
// construction takes the distance-type constraint first.
namespace
{
// The vertex and its far ends outlive the edges the fixture detaches.
class ChosenEdgeOrder : public linked_objects
{
protected:
    RefCountPtr v{new stub_vertex(L"V")};
    RefCountPtr radius_end{new stub_vertex(L"R", 16)};
    RefCountPtr point{new stub_vertex(L"P", 6)};
};
} // namespace

TEST_F(ChosenEdgeOrder, RadiusBeforeDistanceIsPassedInConstructorOrder)
{
    Join(radius_end, v, 53, 31);
    Join(point, v, 41, 25);
    gobject& object = *as_gobject(v);
    object.clear_status(gobject::GivenValueStatus);
    object.set_pending_weight(2);
    const ConstructionChoice choice = ChoosePointOrCircleConstruction(object, SymBasicGeomObj::CircleType);
    ASSERT_EQ(choice.which, C::SymConstructCDRadius);
    ASSERT_EQ(choice.edges.size(), 2u);
    EXPECT_EQ(choice.edges[0]->construction_category(), 25);
    EXPECT_EQ(choice.edges[1]->construction_category(), 31);
}
