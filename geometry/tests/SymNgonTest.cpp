#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/symconstructions/SymNgonConstructions.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gradius.h"
#include "geometry/tests/ChoiceExpectation.h"
#include "geometry/tests/FacadeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <typeindex>
#include <vector>

namespace
{
constexpr double Tolerance = 1e-9;

// A regular n-gon about (0, 0) with its first vertex at (0, 1), its centre
// and first vertex linked to it, in a facade's graph.
class NgonFigure : public facade_figure
{
public:
    explicit NgonFigure(const SymScalar& n)
        : centre(AddPoint(0, 0)), first(AddPoint(0, 1)),
          ngon(Register(new SymGNgon(facade.FormulaContext(), as_gobject(centre), as_gobject(first), n)))
    {
        facade.Engine().add_object(new gngon_center(as_gobject(centre), Ngon()), true);
        facade.Engine().add_object(new gngon_point(as_gobject(first), Ngon(), 0), true);
    }

    SymGNgon* Ngon() const { return static_cast<SymGNgon*>(as_gobject(ngon)); }

    // Vertex points 1 .. n - 1, and the closing side for a fixed n.
    void AddVertexPoints()
    {
        facade.AddNgonPoints(ngon, 1, Ngon()->sides() - 1);
        if (Ngon()->HasFixedCount())
            facade.CloseNgon(ngon);
    }

    bool HasSide(int32_t i, int32_t j) const
    {
        gobject* a = Ngon()->PointAt(i);
        gobject* b = Ngon()->PointAt(j);
        return a && b && segment_between(a, b);
    }

    RefCountPtr centre;
    RefCountPtr first;
    RefCountPtr ngon;
};

double ValueOfPoint(const SymPoint& p, int coordinate)
{
    return ValueOf(coordinate == 0 ? p.X() : p.Y());
}

struct CountCase
{
    const char* what;
    double value;
    int32_t count;
};

class ExactNgonCountFromValue : public ::testing::TestWithParam<CountCase>
{
};
} // namespace

// The count is the floor of the value, never below three; a fixed n takes
// the whole number as its value.
TEST_P(ExactNgonCountFromValue, IsTheFloorAtLeastThree)
{
    NgonFigure figure{SymScalar(ZRReal(GetParam().value))};
    figure.Ngon()->SetCountFromValue(ZRReal(GetParam().value));
    EXPECT_EQ(figure.Ngon()->sides(), GetParam().count);
    EXPECT_EQ(ValueOf(figure.Ngon()->Count()), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Values, ExactNgonCountFromValue,
                         ::testing::Values(CountCase{"fraction", 2.7, 3}, CountCase{"one", 1, 3},
                                           CountCase{"seven_and_a_half", 7.5, 7}, CountCase{"six", 6, 6}),
                         [](const auto& info) { return std::string(info.param.what); });

// A count in a variable keeps the value the variable gives it: only the
// integer count is clamped.
TEST(SymNgon, SymbolicCountKeepsItsCachedValue)
{
    NgonFigure figure{Variable(L"a", 2.7)};
    figure.Ngon()->SetCountFromValue(ZRReal(2.7));
    EXPECT_EQ(figure.Ngon()->sides(), 3);
    EXPECT_DOUBLE_EQ(ValueOf(figure.Ngon()->Count()), 2.7);
}

struct VertexCase
{
    const char* what;
    int32_t k;
    int32_t same_as;
};

class ExactNgonVertexNumbering : public ::testing::TestWithParam<VertexCase>
{
};

// Index -1 is vertex n - 1 and index n the first vertex again, for a fixed
// and for a symbolic n.
TEST_P(ExactNgonVertexNumbering, NamesTheSameVertex)
{
    for (const SymScalar& n : {SymScalar(6), Variable(L"m", 6)})
    {
        NgonFigure figure{n};
        const SymPoint p = figure.Ngon()->VertexAt(SymScalar(GetParam().k));
        const SymPoint q = figure.Ngon()->VertexAt(SymScalar(GetParam().same_as));
        EXPECT_NEAR(ValueOfPoint(p, 0), ValueOfPoint(q, 0), Tolerance);
        EXPECT_NEAR(ValueOfPoint(p, 1), ValueOfPoint(q, 1), Tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Hexagon, ExactNgonVertexNumbering,
                         ::testing::Values(VertexCase{"minus_one", -1, 5}, VertexCase{"minus_two", -2, 4},
                                           VertexCase{"n", 6, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// Indices increase clockwise: vertex 1 of the square from (0, 1) is (1, 0).
TEST(SymNgon, VerticesRunClockwise)
{
    NgonFigure figure{SymScalar(4)};
    const SymPoint p = figure.Ngon()->VertexAt(SymScalar(1));
    EXPECT_NEAR(ValueOfPoint(p, 0), 1, Tolerance);
    EXPECT_NEAR(ValueOfPoint(p, 1), 0, Tolerance);
}

TEST(SymNgon, MeasuresOfTheUnitHexagon)
{
    NgonFigure figure{SymScalar(6)};
    EXPECT_NEAR(ValueOf(figure.Ngon()->Circumradius()), 1, Tolerance);
    EXPECT_NEAR(ValueOf(figure.Ngon()->SideLength()), 1, Tolerance);
    EXPECT_NEAR(ValueOf(figure.Ngon()->Perimeter()), 6, Tolerance);
    EXPECT_NEAR(ValueOf(figure.Ngon()->Area()), 1.5 * std::sqrt(3.0), Tolerance);
}

// A distance recorded between the centre and the first vertex is the
// circumradius itself, not a distance formula.
TEST(SymNgon, CircumradiusReusesARecordedDistance)
{
    NgonFigure figure{SymScalar(5)};
    const SymScalar r = Variable(L"r", 1);
    figure.facade.Formulas().RecordDistance(as_gobject(figure.centre), as_gobject(figure.first), r);
    EXPECT_TRUE(SameExpression(figure.Ngon()->Circumradius(), r));
}

TEST(SymNgon, MadeVertexPointsAreJoinedAndClosed)
{
    NgonFigure figure{SymScalar(6)};
    figure.AddVertexPoints();
    for (int32_t k = 0; k < 6; ++k)
    {
        ASSERT_NE(figure.Ngon()->PointAt(k), nullptr) << k;
        EXPECT_TRUE(figure.HasSide(k, (k + 1) % 6)) << k;
        const s_point at = figure.Ngon()->PointAt(k)->get_point();
        EXPECT_NEAR(at.x.Value(), std::sin(k * std::numbers::pi / 3), Tolerance) << k;
        EXPECT_NEAR(at.y.Value(), std::cos(k * std::numbers::pi / 3), Tolerance) << k;
    }
}

// Lowering a fixed n from 6 to 4 removes vertex points 4 and 5 (with no
// creation handler installed) and closes the square by the side 3-0;
// raising it again brings them back.
TEST(SymNgon, ChangingAFixedCountRemakesPointsAndTheClosingSide)
{
    NgonFigure figure{SymScalar(6)};
    figure.AddVertexPoints();
    figure.Ngon()->SetCount(SymScalar(4));
    figure.Ngon()->AdjustToCount(figure.facade);
    EXPECT_EQ(figure.Ngon()->PointAt(4), nullptr);
    EXPECT_EQ(figure.Ngon()->PointAt(5), nullptr);
    EXPECT_EQ(figure.Ngon()->Created(), 3);
    EXPECT_TRUE(figure.HasSide(3, 0));
    EXPECT_TRUE(figure.Ngon()->IsClosed());
    EXPECT_FALSE(figure.Ngon()->is_deleted());

    figure.Ngon()->SetCount(SymScalar(6));
    figure.Ngon()->AdjustToCount(figure.facade);
    EXPECT_FALSE(figure.HasSide(3, 0));
    EXPECT_TRUE(figure.HasSide(3, 4));
    EXPECT_TRUE(figure.HasSide(5, 0));
}

// A symbolic n leaves the run of explicit vertices open: its two ends are
// the remainder pair, and lowering the count keeps the points beyond.
TEST(SymNgon, SymbolicCountKeepsAnOpenRun)
{
    NgonFigure figure{Variable(L"m", 5)};
    figure.AddVertexPoints();
    EXPECT_FALSE(figure.HasSide(4, 0));
    EXPECT_TRUE(figure.Ngon()->IsRemainderPair(0, 4));
    EXPECT_TRUE(figure.Ngon()->IsRemainderPair(4, 0));
    EXPECT_FALSE(figure.Ngon()->IsRemainderPair(0, 3));
    figure.Ngon()->SetCountFromValue(ZRReal(3));
    figure.Ngon()->AdjustToCount(figure.facade);
    int32_t first = -1;
    int32_t last = -1;
    ASSERT_TRUE(figure.Ngon()->OpenRange(first, last));
    EXPECT_EQ(last, 2);
    EXPECT_NE(figure.Ngon()->PointAt(4), nullptr);
    EXPECT_FALSE(figure.Ngon()->is_valid_index(3));
}

namespace
{
// Runs a construction as the plan does: reset, then the evaluation.
void RunStep(construction& step)
{
    step.reset();
    step.evaluate_step();
}

void ExpectExactAt(const RefCountPtr& object, double x, double y)
{
    const SymPoint p = SymBasicGeomObj::FromGobject(as_gobject(object))->GetPoint();
    EXPECT_NEAR(ValueOf(p.X()), x, Tolerance);
    EXPECT_NEAR(ValueOf(p.Y()), y, Tolerance);
}

struct TwoVertexCase
{
    const char* what;
    int32_t k1;
    double x1, y1;
    int32_t k2;
    double x2, y2;
};

class ExactNgonFromTwoVertices : public ::testing::TestWithParam<TwoVertexCase>
{
};
} // namespace

// Two vertex points of the square about the origin with first vertex
// (0, 1) place it exactly, whichever order their indices come in.
TEST_P(ExactNgonFromTwoVertices, FindsTheCentreAndFirstVertex)
{
    const TwoVertexCase& c = GetParam();
    NgonFigure figure{SymScalar(4)};
    const RefCountPtr a = figure.AddPoint(c.x1, c.y1);
    const RefCountPtr b = figure.AddPoint(c.x2, c.y2);
    auto* first = new gngon_point(as_gobject(a), figure.Ngon(), c.k1);
    auto* second = new gngon_point(as_gobject(b), figure.Ngon(), c.k2);
    figure.Register(first);
    figure.Register(second);
    SymConstructNgonPP step(figure.facade.FormulaContext(), figure.Ngon(), first, second);
    RunStep(step);
    ExpectExactAt(figure.centre, 0, 0);
    ExpectExactAt(figure.first, 0, 1);
}

INSTANTIATE_TEST_SUITE_P(Square, ExactNgonFromTwoVertices,
                         ::testing::Values(TwoVertexCase{"first_and_second", 0, 0, 1, 1, 1, 0},
                                           TwoVertexCase{"decreasing_indices", 2, 0, -1, 1, 1, 0},
                                           TwoVertexCase{"opposite", 1, 1, 0, 3, -1, 0},
                                           TwoVertexCase{"negative_index", -1, -1, 0, 1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

struct CentreVertexCase
{
    const char* what;
    int32_t k;
    double x, y;
};

class ExactNgonFromCentreAndVertex : public ::testing::TestWithParam<CentreVertexCase>
{
};

// The vertex point turned back by its vertex angle is the first vertex; a
// point of index 0 is the first vertex itself.
TEST_P(ExactNgonFromCentreAndVertex, TurnsTheVertexBack)
{
    const CentreVertexCase& c = GetParam();
    NgonFigure figure{SymScalar(4)};
    const RefCountPtr v = figure.AddPoint(c.x, c.y);
    auto* centre_link = new gngon_center(as_gobject(figure.centre), figure.Ngon());
    auto* vertex_link = new gngon_point(as_gobject(v), figure.Ngon(), c.k);
    figure.Register(centre_link);
    figure.Register(vertex_link);
    SymConstructNgonCenterP step(figure.facade.FormulaContext(), figure.Ngon(), centre_link, vertex_link);
    RunStep(step);
    ExpectExactAt(figure.first, 0, 1);
}

INSTANTIATE_TEST_SUITE_P(Square, ExactNgonFromCentreAndVertex,
                         ::testing::Values(CentreVertexCase{"index_zero", 0, 0, 1},
                                           CentreVertexCase{"index_one", 1, 1, 0},
                                           CentreVertexCase{"index_minus_one", -1, -1, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// The centre alone leaves the first vertex free: two new variables.
TEST(SymNgon, CentreAloneFreesTheFirstVertex)
{
    NgonFigure figure{SymScalar(4)};
    auto* centre_link = new gngon_center(as_gobject(figure.centre), figure.Ngon());
    figure.Register(centre_link);
    SymConstructNgonCenter step(figure.facade.FormulaContext(), figure.Ngon(), centre_link);
    RunStep(step);
    const SymPoint p = SymBasicGeomObj::FromGobject(as_gobject(figure.first))->GetPoint();
    EXPECT_EQ(NameOf(p.X()), L"u[0]");
    EXPECT_EQ(NameOf(p.Y()), L"v[0]");
    ExpectExactAt(figure.first, 0, 1);
}

// One vertex point alone keeps the drawn centre as a free point and turns
// the first vertex from the point.
TEST(SymNgon, OneVertexKeepsTheCentreFree)
{
    NgonFigure figure{SymScalar(4)};
    const RefCountPtr v = figure.AddPoint(1, 0);
    auto* link = new gngon_point(as_gobject(v), figure.Ngon(), 1);
    figure.Register(link);
    SymConstructNgonP step(figure.facade.FormulaContext(), figure.Ngon(), link);
    RunStep(step);
    ExpectExactAt(figure.centre, 0, 0);
    ExpectExactAt(figure.first, 0, 1);
}

// A vertex point of index k gets the first vertex turned by -2 pi k' / n;
// an index outside the explicit run leaves it pending.
TEST(SymNgon, SpecialPointNeedsAnExplicitIndex)
{
    NgonFigure figure{SymScalar(4)};
    const RefCountPtr p = figure.AddPoint(5, 5);
    auto* link = new gngon_point(as_gobject(p), figure.Ngon(), 3);
    figure.Register(link);
    SymConstructCNgonSpecialPoint pending(figure.facade.FormulaContext(), as_gobject(p), link, false);
    RunStep(pending);
    EXPECT_FALSE(as_gobject(p)->is_defined());

    figure.Ngon()->SetCreatedRange(3);
    SymConstructCNgonSpecialPoint step(figure.facade.FormulaContext(), as_gobject(p), link, false);
    RunStep(step);
    ExpectExactAt(p, -1, 0);
}

namespace
{
struct ChoiceCase
{
    const char* what;
    std::vector<int32_t> links;
    std::type_index expected;
};

class ExactNgonChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

constexpr int32_t Centre = 37;
constexpr int32_t Corner = 38;
constexpr int32_t Side = 39;
constexpr int32_t Count = 46;
} // namespace

// The construction follows the pending links in list order; a count link
// after them adds its weight and changes nothing.
TEST_P(ExactNgonChoice, FollowsThePendingLinks)
{
    GraphBuilder graph;
    gpoint* centre = graph.hold(new gpoint(s_point(0, 0)));
    gpoint* first = graph.hold(new gpoint(s_point(0, 1)));
    SymGNgon* ngon = graph.hold(new SymGNgon(nullptr, centre, first, SymScalar(5)));
    for (int32_t link : GetParam().links)
    {
        if (link == Centre)
            graph.link(new gngon_center(graph.hold(new gpoint(s_point(0, 0))), ngon));
        else if (link == Corner)
            graph.link(new gngon_point(graph.hold(new gpoint(s_point(1, 1))), ngon, 2));
        else if (link == Side)
            graph.link(new gngon_side(graph.hold(new gline(s_line(ZRReal(0), ZRReal(1), ZRReal(-3)))), ngon, 0, 1));
        else
            graph.link(new gcount(ngon, 5));
    }
    expect_choice(*ngon, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExactNgonChoice,
    ::testing::Values(ChoiceCase{"free", {}, typeid(null_construction)},
                      ChoiceCase{"centre", {Centre}, typeid(SymConstructNgonCenter)},
                      ChoiceCase{"one_corner", {Corner}, typeid(SymConstructNgonP)},
                      ChoiceCase{"centre_and_corner", {Centre, Corner}, typeid(SymConstructNgonCenterP)},
                      ChoiceCase{"centre_and_side", {Centre, Side}, typeid(SymConstructNgonCenterSide)},
                      ChoiceCase{"two_corners", {Corner, Corner}, typeid(SymConstructNgonPP)},
                      ChoiceCase{"corner_and_count", {Corner, Count}, typeid(SymConstructNgonP)},
                      ChoiceCase{"two_corners_and_count", {Corner, Corner, Count}, typeid(SymConstructNgonPP)},
                      ChoiceCase{"side_alone", {Side}, typeid(void)},
                      ChoiceCase{"three_corners", {Corner, Corner, Corner}, typeid(void)}),
    [](const auto& info) { return std::string(info.param.what); });

// Removing the n-gon removes its vertex points and the sides between them.
TEST(SymNgon, RemovalTakesTheVertexPointsAlong)
{
    NgonFigure figure{SymScalar(4)};
    figure.AddVertexPoints();
    std::vector<RefCountPtr> points;
    for (int32_t k = 0; k < 4; ++k)
        points.emplace_back(figure.Ngon()->PointAt(k));
    const RefCountPtr side(segment_between(as_gobject(points[1]), as_gobject(points[2])));
    ASSERT_TRUE(figure.facade.RemoveObject(figure.ngon, nullptr, false));
    for (const RefCountPtr& point : points)
        EXPECT_TRUE(as_gobject(point)->is_deleted());
    EXPECT_TRUE(as_gobject(side)->is_deleted());
}

// A count constraint out of step with the n-gon brings it to the count
// before the figure resolves.
TEST(SymNgon, CountConstraintAdjustsTheVertices)
{
    NgonFigure figure{SymScalar(6)};
    figure.AddVertexPoints();
    bool added = false;
    figure.facade.AddCountConstraint(figure.ngon, SymScalar(4), added);
    ASSERT_TRUE(added);
    figure.facade.SyncCountedObjects();
    EXPECT_EQ(figure.Ngon()->sides(), 4);
    EXPECT_EQ(figure.Ngon()->PointAt(4), nullptr);
    EXPECT_TRUE(figure.HasSide(3, 0));
}

// The centre and the line y = 3 of the side between vertices 0 and 1 of a
// hexagon: vertex 0 is the side's counter-clockwise end (-sqrt 3, 3), and
// the circumradius 3 / cos(pi / 6) is recorded.
TEST(SymNgon, CentreAndSidePlaceTheFirstVertex)
{
    NgonFigure figure{SymScalar(6)};
    const RefCountPtr line = figure.Register(
        new SymGLine(figure.facade.FormulaContext(), SymLine(SymVector(SymScalar(0), SymScalar(1)), SymScalar(-3))));
    auto* centre_link = new gngon_center(as_gobject(figure.centre), figure.Ngon());
    auto* side_link = new gngon_side(as_gobject(line), figure.Ngon(), 0, 1);
    figure.Register(centre_link);
    figure.Register(side_link);
    SymConstructNgonCenterSide step(figure.facade.FormulaContext(), figure.Ngon(), centre_link, side_link);
    RunStep(step);
    ExpectExactAt(figure.first, -std::sqrt(3.0), 3);
    const edge* radius = figure.facade.Formulas().FindDistance(as_gobject(figure.first), as_gobject(figure.centre));
    ASSERT_NE(radius, nullptr);
    EXPECT_NEAR(ValueOf(ConstructionFormulas::ConstraintValue(*radius)), 2 * std::sqrt(3.0), Tolerance);
}

namespace
{
struct NgonDragCase
{
    const char* what;
    bool symbolic;
};

void PrintTo(const NgonDragCase& c, std::ostream* os)
{
    *os << c.what;
}

class ExactNgonDrag : public ::testing::TestWithParam<NgonDragCase>
{
};

// Whether the numeric line of the object passes through p.
bool LineHolds(const gobject& object, const s_point& p)
{
    const s_line line = object.get_line();
    return std::abs((line.normal.x * p.x + line.normal.y * p.y + line.constant).Value()) < 1e-7;
}
} // namespace

// Dragging a selected n-gon alone carries every vertex point and side with
// it; a point that is neither selected nor part of the n-gon stays.
TEST_P(ExactNgonDrag, CarriesItsVerticesAndSides)
{
    NgonFigure figure{GetParam().symbolic ? Variable(L"m", 5) : SymScalar(6)};
    figure.AddVertexPoints();
    const RefCountPtr other = figure.AddPoint(7, 7);
    std::vector<s_point> before;
    for (gobject* point : figure.Ngon()->VertexPointTable())
        before.push_back(point->get_point());
    figure.facade.ClearSelection();
    figure.facade.Select(figure.ngon);
    ASSERT_TRUE(figure.facade.TranslateSelection(ZRReal(2), ZRReal(-1)));

    const std::vector<gobject*> table = figure.Ngon()->VertexPointTable();
    ASSERT_EQ(table.size(), before.size());
    for (size_t k = 0; k < table.size(); ++k)
    {
        const s_point at = table[k]->get_point();
        EXPECT_NEAR(at.x.Value(), before[k].x.Value() + 2, Tolerance) << GetParam().what << " vertex " << k;
        EXPECT_NEAR(at.y.Value(), before[k].y.Value() - 1, Tolerance) << GetParam().what << " vertex " << k;
    }
    const size_t count = table.size();
    for (size_t k = 0; k < count; ++k)
    {
        gobject* side = segment_between(table[k], table[(k + 1) % count]);
        if (!side)
            continue;
        EXPECT_TRUE(LineHolds(*side, table[k]->get_point())) << GetParam().what << " side " << k;
        EXPECT_TRUE(LineHolds(*side, table[(k + 1) % count]->get_point()))
            << GetParam().what << " side " << k;
    }
    EXPECT_NEAR(as_gobject(other)->get_point().x.Value(), 7, Tolerance);
    EXPECT_NEAR(as_gobject(other)->get_point().y.Value(), 7, Tolerance);

    // Solved again, the n-gon stands whole at its new place, its centre
    // brought along by the vertex points.
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved) << GetParam().what;
    EXPECT_NEAR(as_gobject(figure.centre)->get_point().x.Value(), 2, 1e-7) << GetParam().what;
    EXPECT_NEAR(as_gobject(figure.centre)->get_point().y.Value(), -1, 1e-7) << GetParam().what;
    EXPECT_NEAR(table[0]->get_point().x.Value(), 2, 1e-7) << GetParam().what;
    EXPECT_NEAR(table[0]->get_point().y.Value(), 0, 1e-7) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Counts, ExactNgonDrag,
                         ::testing::Values(NgonDragCase{"closed hexagon", false},
                                           NgonDragCase{"open run of five", true}));

// The n-gon passes its selection only to what is not selected already;
// an unselected n-gon passes nothing, so a selected vertex moves alone.
TEST(SymNgon, PassesTheSelectionOnlyWhenSelected)
{
    NgonFigure figure{SymScalar(4)};
    figure.AddVertexPoints();
    gobject* second = figure.Ngon()->PointAt(1);
    gobject* third = figure.Ngon()->PointAt(2);
    figure.facade.ClearSelection();
    figure.facade.Select(RefCountPtr(second));
    ASSERT_TRUE(figure.facade.TranslateSelection(ZRReal(1), ZRReal(0)));
    EXPECT_FALSE(third->has_status(gobject::MovesWithSelectionStatus));
    EXPECT_NEAR(third->get_point().x.Value(), 0, Tolerance);
    EXPECT_NEAR(third->get_point().y.Value(), -1, Tolerance);

    figure.facade.Select(figure.ngon);
    ASSERT_TRUE(figure.facade.TranslateSelection(ZRReal(1), ZRReal(0)));
    EXPECT_FALSE(second->has_status(gobject::MovesWithSelectionStatus));
    EXPECT_TRUE(third->has_status(gobject::MovesWithSelectionStatus));
    EXPECT_NEAR(second->get_point().x.Value(), 3, Tolerance);
    EXPECT_NEAR(third->get_point().x.Value(), 1, Tolerance);
}
