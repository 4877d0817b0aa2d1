// The exact circle fixed by three distance-type constraints. The
// constraints are read as the numeric construction reads them (circle-like
// objects first, each with its offset, radius coefficient and side), and
// each case goes to the exact twin of the numeric solver, so that the
// configuration code the drawing fixed selects the same circle.
#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/object_shape.h"
#include "geometry/symconstructions/SymCircleConstructions.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace
{
// One constraint in exact form.
struct Condition
{
    gobject* given;
    const edge* constraint;
    SymScalar offset;
    int32_t coefficient;
    int32_t side;
    bool line;
};

const SymBasicGeomObj& Exact(gobject* object)
{
    return *SymBasicGeomObj::FromGobject(object);
}

SymGeometryFormulas::LineCondition LineConditionOf(const Condition& c)
{
    // The centre keeps the side of the line it is drawn on.
    return SymGeometryFormulas::LineCondition{Exact(c.given).GetLine(), c.offset, c.coefficient, -c.side};
}

bool PutsPointOn(const Condition& c, const gobject& circle)
{
    return SymConstruction::PutsPointOnCircle(*c.constraint, circle);
}

// Two circle-like objects and a line. Through two points and touching the
// line at one of them, the circle is the one touching it there.
std::optional<SymCircle> CircleWithOneLine(const SymGeometryFormulas& library, const gobject& circle,
                                           const Condition& a, const Condition& b, const Condition& l,
                                           int32_t configuration)
{
    const SymPoint pa = Exact(a.given).GetPoint();
    const SymPoint pb = Exact(b.given).GetPoint();
    const SymLine line = Exact(l.given).GetLine();
    if (PutsPointOn(a, circle) && PutsPointOn(b, circle) &&
        l.constraint->kind_code() == graph_kind::gtangency)
    {
        if (SymConstruction::AreIncident(*a.given, *l.given))
            return library.CircleThroughTwoPointsTouchingLine(pa, pb, line);
        if (SymConstruction::AreIncident(*b.given, *l.given))
            return library.CircleThroughTwoPointsTouchingLine(pb, pa, line);
    }
    return library.CircleFromTwoCentresAndLine(pa, a.offset, a.coefficient, pb, b.offset, b.coefficient,
                                               LineConditionOf(l), configuration, true);
}

// Whether the exact circle's cached values are the drawn circle's: the
// closed formulas of tangency chains pick their solution by their own
// tests, and only one that agrees with the drawing may stand for it.
bool IsDrawn(const SymCircle& exact, const gobject& circle)
{
    const s_point drawn = circle.get_point();
    const s_vector centre = exact.Center().ToNumericVector();
    const ZRReal radius = exact.Radius().Value();
    const double scale =
        1 + std::abs(circle.radius().Value()) + std::abs(drawn.x.Value()) + std::abs(drawn.y.Value());
    constexpr double Tolerance = 1e-7;
    return centre.x.IsFinite() && centre.y.IsFinite() && radius.IsFinite() &&
           std::abs((centre.x - drawn.x).Value()) < Tolerance * scale &&
           std::abs((centre.y - drawn.y).Value()) < Tolerance * scale &&
           std::abs((radius - circle.radius()).Value()) < Tolerance * scale;
}

// The closed formula's circle when it has one that agrees with the drawing.
std::optional<SymCircle> Drawn(std::optional<SymCircle> candidate, int32_t status, const gobject& circle)
{
    if (!candidate || status != 0 || !IsDrawn(*candidate, circle))
        return std::nullopt;
    return candidate;
}

// +1 when the circle lies ahead of the other circle's centre along the
// line's direction (the normal turned a quarter to the left), else -1.
int32_t SenseAlong(const SymLine& line, const gobject& circle, const gobject& other)
{
    const s_vector normal = line.CoefficientVector().ToNumericVector();
    const s_point from = other.get_point();
    const s_point to = circle.get_point();
    const ZRReal along = (to.y - from.y) * normal.x - (to.x - from.x) * normal.y;
    return along > ZRReal(0) ? 1 : -1;
}
} // namespace

std::optional<SymCircle> SymConstructCDDD::TangentChainCircle(int32_t lines) const
{
    gobject* circle = target();
    const SymGeometryFormulas& library = *Library();
    int32_t status = 0;
    if (lines == 2)
    {
        // A circle in the angle of two lines, next to one already inscribed.
        gobject* x = nullptr;
        gobject* la = nullptr;
        gobject* lb = nullptr;
        for (int32_t i = 0; i < 3; ++i)
        {
            gobject* given = GivenObject(i);
            gobject*& slot = object_shape::is_line_like(*given) ? (la ? lb : la) : x;
            slot = given;
        }
        if (!x || !la || !lb || !TangentToAll(x, la, lb))
            return std::nullopt;
        const SymLine first = Exact(la).GetLine();
        return Drawn(library.CircleTouchingCircleInAngle(Exact(x).GetCircle(), first, Exact(lb).GetLine(),
                                                         SenseAlong(first, *circle, *x)),
                     0, *circle);
    }
    if (!AllMutuallyTangent())
        return std::nullopt;
    gobject* circles[3] = {nullptr, nullptr, nullptr};
    int32_t senses[3] = {0, 0, 0};
    gobject* line = nullptr;
    int32_t count = 0;
    for (int32_t i = 0; i < 3; ++i)
    {
        gobject* given = GivenObject(i);
        if (object_shape::is_line_like(*given))
        {
            line = given;
            continue;
        }
        circles[count] = given;
        senses[count] = radius_coefficient(edge_at(i), *circle, side_at(i));
        ++count;
    }
    if (lines == 1 && count == 2 && line)
        return Drawn(library.CircleTouchingTwoCirclesAndLine(Exact(circles[0]).GetCircle(), senses[0],
                                                             Exact(circles[1]).GetCircle(), senses[1],
                                                             Exact(line).GetLine(), status),
                     status, *circle);
    if (lines == 0 && count == 3)
        return Drawn(library.CircleTouchingThreeCircles(Exact(circles[0]).GetCircle(), senses[0],
                                                        Exact(circles[1]).GetCircle(), senses[1],
                                                        Exact(circles[2]).GetCircle(), senses[2],
                                                        configuration(), circle->get_point(), status),
                     status, *circle);
    return std::nullopt;
}

SymScalar SymConstructCDDD::CircleNeighbourOffset(const edge& constraint, gobject* given, int32_t side)
{
    const SymScalar v = ConstructionFormulas::ConstraintValue(constraint);
    if (!radius_counts(constraint, *given))
        return v;
    const SymScalar radius = Exact(given).GetRadius();
    return side >= 0 ? radius - v : radius + v;
}

SymScalar SymConstructCDDD::NeighbourOffset(const edge& constraint, gobject* given, int32_t side)
{
    if (!SymBasicGeomObj::FromGobject(given))
        return SymScalar(0);
    if (object_shape::is_circle_like(*given))
        return CircleNeighbourOffset(constraint, given, side);
    if (object_shape::is_line_like(*given))
        return DistanceValue(constraint);
    return SymScalar(0);
}

int32_t SymConstructCDDD::ComputeCircle(SymCircle& out) const
{
    gobject* circle = target();
    std::vector<Condition> c;
    for (int32_t i = 0; i < 3; ++i)
    {
        const edge& e = edge_at(i);
        gobject* given = e.OtherEnd(circle);
        if (!given || !SymBasicGeomObj::FromGobject(given))
            return 1;
        c.push_back({given, &e, NeighbourOffset(e, given, side_at(i)),
                     radius_coefficient(e, *circle, side_at(i)), side_at(i),
                     object_shape::is_line_like(*given)});
    }
    std::stable_sort(c.begin(), c.end(),
                     [](const Condition& a, const Condition& b) { return !a.line && b.line; });
    const auto lines = std::count_if(c.begin(), c.end(), [](const Condition& x) { return x.line; });
    const SymGeometryFormulas& library = *Library();
    const int32_t o = configuration();
    auto centre = [](const Condition& x) { return Exact(x.given).GetPoint(); };
    std::optional<SymCircle> found;
    if (lines < 3 && !(lines == 0 && PutsPointOn(c[0], *circle) && PutsPointOn(c[1], *circle) &&
                       PutsPointOn(c[2], *circle)))
        found = TangentChainCircle(static_cast<int32_t>(lines));
    if (found)
    {
        out = *found;
        return 0;
    }
    switch (lines)
    {
    case 0:
        if (PutsPointOn(c[0], *circle) && PutsPointOn(c[1], *circle) && PutsPointOn(c[2], *circle))
            found = library.CircleThroughThreePoints(centre(c[0]), centre(c[1]), centre(c[2]));
        else
            // The formula reads |C - P| = |r - s d|, the constraint |C - P| =
            // d + k r: its sense is the negated coefficient.
            found = library.CircleFromThreeCentres(centre(c[0]), c[0].offset, -c[0].coefficient, centre(c[1]),
                                                   c[1].offset, -c[1].coefficient, centre(c[2]), c[2].offset,
                                                   -c[2].coefficient, o, true);
        break;
    case 1:
        found = CircleWithOneLine(library, *circle, c[0], c[1], c[2], o);
        break;
    case 2:
        found = library.CircleFromCentreAndTwoLines(
            centre(c[0]), c[0].offset, c[0].coefficient, LineConditionOf(c[1]),
            AreIncident(*c[0].given, *c[1].given), LineConditionOf(c[2]),
            AreIncident(*c[0].given, *c[2].given), o, true);
        break;
    default:
        found =
            library.CircleFromThreeLines(LineConditionOf(c[0]), LineConditionOf(c[1]), LineConditionOf(c[2]));
        break;
    }
    if (!found)
        return 1;
    out = *found;
    return 0;
}

void SymConstructCDDD::evaluate()
{
    construct_c_d_d_d::evaluate();
    gobject* circle = target();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(circle);
    if (!circle->has_flag(gobject::DefinedFlag) || !exact || !Library() || DrawingOnly())
        return;
    SymCircle found = SymCircle::ConstructDefault();
    if (ComputeCircle(found) != 0)
        carry_pending();
    else
        exact->SetCircle(found);
    circle->set_flag(gobject::SymbolicPassFlag);
}
