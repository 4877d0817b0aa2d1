#include "geometry/engine/SymConstructionChooser.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcirc.h"
#include "geometry/solver/graph_kind.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace
{
using C = ChosenConstruction;

// Edge categories the choosers test.
constexpr int32_t Concentric = 21;
constexpr int32_t EllipseTangency = 24;
constexpr int32_t DistanceType = 25;
constexpr int32_t Angle = 26;
constexpr int32_t Direction = 27;
constexpr int32_t Dependency = 28;
constexpr int32_t Image = 29;
constexpr int32_t Radius = 31;
constexpr int32_t VectorDifference = 33;
constexpr int32_t OnCurve = 34;
constexpr int32_t Animation = 35;
constexpr int32_t NgonCentre = 37;
constexpr int32_t NgonPoint = 38;
constexpr int32_t ConicFocus = 40;
constexpr int32_t Coordinates = 41;
constexpr int32_t Equation = 42;
constexpr int32_t CurveApproximationPoint = 45;

constexpr int32_t ParabolaType = 2;

// The pending incident edges of the object in incident-list order, read as
// q, r, s, t, u; positions past the end are absent.
class pending_edges
{
public:
    explicit pending_edges(const gobject& v, size_t skip = 0) : v(v), edges(v.pending_edges())
    {
        edges.erase(edges.begin(), edges.begin() + static_cast<std::ptrdiff_t>(std::min(skip, edges.size())));
    }

    edge* at(size_t i) const { return i < edges.size() ? edges[i] : nullptr; }
    // The category of the edge at i; -1 when absent.
    int32_t category(size_t i) const { return at(i) ? at(i)->construction_category() : -1; }
    int32_t kind(size_t i) const { return at(i) ? at(i)->kind_code() : -1; }
    bool absent(size_t i) const { return at(i) == nullptr; }
    // The object at the far end of the edge at i.
    gobject* other(size_t i) const { return at(i) ? at(i)->OtherEnd(&v) : nullptr; }
    int32_t other_kind(size_t i) const { return other(i) ? other(i)->kind_code() : -1; }
    bool categories_are(std::initializer_list<int32_t> expected) const
    {
        size_t i = 0;
        for (int32_t c : expected)
            if (category(i++) != c)
                return false;
        return true;
    }
    // v is the second end of the edge at i.
    bool v_is_second_end(size_t i) const { return at(i) && at(i)->second() == &v; }

private:
    const gobject& v;
    std::vector<edge*> edges;
};

ConstructionChoice choose(C which, std::initializer_list<edge*> edges = {})
{
    return ConstructionChoice{which, std::vector<edge*>(edges)};
}

bool is_line_kind(int32_t kind)
{
    return kind == graph_kind::gline || kind == graph_kind::gsegment || kind == graph_kind::gvector;
}

// A proportional point accepts an incidence edge on the point it places when
// the point is one of its own; no proportional point class answers yet.
bool proportional_point_accepts(const gobject&, const edge&)
{
    return false;
}

ConstructionChoice point_or_circle_weight1(const pending_edges& e, int32_t storedType)
{
    edge* q = e.at(0);
    switch (e.category(0))
    {
    case EllipseTangency:
        return choose(C::SymConstructCTouchesEllipse, {q});
    case DistanceType:
        return choose(C::SymConstructCD, {q});
    case Radius:
        return choose(C::SymConstructCRadius, {q});
    case OnCurve:
        // On a point, an on-curve relation is an incidence.
        return choose(e.other_kind(0) == graph_kind::gpoint ? C::SymConstructCD : C::SymConstructPOnCurve,
                      {q});
    case Animation:
        if (storedType == SymBasicGeomObj::PointType)
            return choose(C::SymConstructPAnimation, {q});
        return {};
    case CurveApproximationPoint:
        return choose(C::SymConstructCCurveApproximationPoint, {q});
    default:
        return {};
    }
}

// A point's radius is always known (it is 0), although its radius-given bit
// is kept clear for the planner; a circle's only while a radius construction
// runs. A vertex of known radius has just its two position degrees left.
bool radius_known(const gobject& v, int32_t storedType)
{
    return v.has_status(gobject::GivenValueStatus) || storedType == SymBasicGeomObj::PointType;
}

// Weight 2 with a distance-type first edge: by the second edge's category.
ConstructionChoice point_or_circle_distance_pair(const gobject& v, const pending_edges& e, int32_t storedType)
{
    edge* q = e.at(0);
    edge* r = e.at(1);
    const bool incidence = e.kind(0) == graph_kind::gincidence;
    switch (e.category(1))
    {
    case DistanceType:
        if (!gcirc::independent_distance_pair(v, q, r))
            return {};
        // Leaving a point's radius free would hide its coordinates inside
        // every later formula.
        if (radius_known(v, storedType))
            return choose(C::SymConstructCDD, {q, r, e.at(2)});
        return choose(C::SymConstructCDDFreeRadius, {q, r});
    case Radius:
        return choose(C::SymConstructCDRadius, {q, r});
    case OnCurve:
        if (incidence && is_line_kind(e.other_kind(0)) &&
            (e.other_kind(1) == graph_kind::gellipse || e.other_kind(1) == graph_kind::gcentral_conic))
            return choose(C::SymConstructCTouchesEllipseOnLine, {r, q});
        return {};
    case Animation:
        if (incidence && e.other(1) == e.other(0) && storedType == SymBasicGeomObj::PointType)
            return choose(C::SymConstructPAnimation, {r});
        return {};
    case CurveApproximationPoint:
        if (incidence)
            return choose(C::SymConstructCCurveApproximationPoint, {r});
        return {};
    default:
        return {};
    }
}

ConstructionChoice point_or_circle_weight2(const gobject& v, const pending_edges& e, int32_t storedType)
{
    if (v.has_lock(gobject::DrawnPositionLock))
        return choose(C::SymNullPointConstruction);
    if (v.has_lock(gobject::HardFixLock))
        return choose(C::NullConstruction);
    edge* q = e.at(0);
    const bool alone = e.absent(1);
    switch (e.category(0))
    {
    case Concentric:
        return alone ? choose(C::SymConstructCConcentric, {q}) : ConstructionChoice{};
    case DistanceType:
        return point_or_circle_distance_pair(v, e, storedType);
    case Radius:
        // The radius and the distance-type constraint in either order.
        return e.category(1) == DistanceType ? choose(C::SymConstructCDRadius, {e.at(1), q}) : ConstructionChoice{};
    case Dependency:
        return alone && e.v_is_second_end(0) ? choose(C::NullConstruction) : ConstructionChoice{};
    case Image:
        return alone ? choose(C::SymConstructTransformationImage, {q}) : ConstructionChoice{};
    case VectorDifference:
        return alone ? choose(C::SymConstructPVectorDifference, {q}) : ConstructionChoice{};
    case OnCurve:
        if (e.category(1) == Animation && e.other(1) == e.other(0) &&
            storedType == SymBasicGeomObj::PointType)
            return choose(C::SymConstructPAnimation, {e.at(1)});
        if (e.category(1) == CurveApproximationPoint)
            return choose(C::SymConstructCCurveApproximationPoint, {e.at(1)});
        return {};
    case NgonCentre:
        return alone ? choose(C::NullConstruction) : ConstructionChoice{};
    case NgonPoint:
        return alone ? choose(C::SymConstructCNgonSpecialPoint, {q, nullptr}) : ConstructionChoice{};
    case ConicFocus:
        return alone ? choose(C::SymConstructCConicFocus, {q}) : ConstructionChoice{};
    case Coordinates:
        return alone ? choose(C::SymConstructCCoordinates, {q}) : ConstructionChoice{};
    default:
        return {};
    }
}

// Weight 3 when the radius-given bit is clear.
ConstructionChoice point_or_circle_weight3_free(const pending_edges& e)
{
    edge* q = e.at(0);
    edge* r = e.at(1);
    if (e.category(0) == Equation && e.absent(1))
        return choose(C::SymConstructCEquation, {q});
    if (e.categories_are({Concentric, DistanceType}) && e.other(1) != e.other(0))
        return choose(C::SymConstructCConcentricD, {q, r});
    if (e.categories_are({Concentric, Radius}))
        return choose(C::SymConstructCConcentricRadius, {q, r});
    if (e.categories_are({DistanceType, DistanceType, DistanceType}))
        return choose(C::SymConstructCDDD, {q, r, e.at(2)});
    if (e.categories_are({DistanceType, DistanceType, Radius}))
        return choose(C::SymConstructCDDRadius, {q, r, e.at(2)});
    return {};
}

ConstructionChoice point_or_circle_weight3(const gobject& v, const pending_edges& e, int32_t storedType)
{
    if (v.has_lock(gobject::HardFixLock | gobject::DrawnPositionLock))
        return {};
    // Three constraints fix a circle with its radius; a point has only two
    // degrees, so the third would be dropped unchecked.
    if (!radius_known(v, storedType))
        if (ConstructionChoice free = point_or_circle_weight3_free(e); free.found())
            return free;
    if (e.category(0) != DistanceType || e.kind(0) != graph_kind::gincidence)
        return {};
    if (e.category(1) == Dependency && e.v_is_second_end(1) && e.absent(2) &&
        e.other_kind(1) == graph_kind::gproportionalpoint &&
        proportional_point_accepts(*e.other(1), *e.at(0)))
        return choose(C::NullConstruction);
    if (e.category(1) == NgonPoint && e.other(0) && e.other(0)->find_edge_to(e.other(1)))
        return choose(C::SymConstructCNgonSpecialPoint, {e.at(1), nullptr});
    return {};
}

ConstructionChoice line_weight1(const pending_edges& e)
{
    edge* q = e.at(0);
    switch (e.category(0))
    {
    case EllipseTangency:
        return choose(C::SymConstructLTangentEllipse, {q});
    case DistanceType:
        return choose(C::SymConstructLD, {q});
    case Angle:
        return choose(C::SymConstructLA, {q});
    case Direction:
        return choose(C::SymConstructLDir, {q});
    default:
        return {};
    }
}

ConstructionChoice line_weight2(const gobject& v, const pending_edges& e)
{
    if (v.has_lock(gobject::HardFixLock | gobject::DrawnPositionLock))
        return choose(C::SymNullLineConstruction);
    edge* q = e.at(0);
    edge* r = e.at(1);
    switch (e.category(0))
    {
    case Equation:
        return e.absent(1) ? choose(C::SymConstructLEquation, {q}) : ConstructionChoice{};
    case DistanceType:
        // A distance between two lines fixes both degrees but the direction.
        if (q->dof() == 2)
            return choose(C::SymConstructLParallelD, {q});
        if (e.category(1) == DistanceType)
            return choose(C::SymConstructLDD, {q, r});
        if (e.category(1) == Angle)
            return choose(C::SymConstructLAD, {r, q});
        if (e.category(1) == Direction)
            return choose(C::SymConstructLDirD, {r, q});
        return {};
    case Dependency:
        return e.absent(1) && e.v_is_second_end(0) ? choose(C::NullConstruction) : ConstructionChoice{};
    case Image:
        return e.absent(1) ? choose(C::SymConstructTransformationImage, {q}) : ConstructionChoice{};
    case EllipseTangency:
        if (e.kind(1) == graph_kind::gincidence)
            return choose(C::SymConstructLTangentEllipseTP, {q, r});
        if (e.kind(1) == graph_kind::gangle)
            return choose(C::SymConstructLTangentEllipseAngle, {q, r});
        if (e.kind(1) == graph_kind::gdirection)
            return choose(C::SymConstructLTangentEllipseDirection, {q, r});
        return {};
    default:
        return {};
    }
}

ConstructionChoice conic_weight2(const pending_edges& e)
{
    edge* q = e.at(0);
    if (e.category(0) == Dependency && e.absent(1) && e.v_is_second_end(0))
        return choose(C::NullConstruction);
    if (e.category(0) == Image && e.absent(1))
        return choose(C::SymConstructTransformationImage, {q});
    if (e.categories_are({OnCurve, OnCurve}))
        return choose(C::SymConstructCentralConicOncurve2, {q, e.at(1)});
    if (e.category(0) == ConicFocus)
        return choose(C::SymConstructCentralConicFocus, {q});
    return {};
}

ConstructionChoice conic_weight3(const pending_edges& e)
{
    if (e.categories_are({OnCurve, OnCurve, OnCurve}))
        return choose(C::SymConstructCentralConicOncurve3, {e.at(0), e.at(1), e.at(2)});
    if (e.categories_are({OnCurve, ConicFocus}) && e.absent(2) && e.other(1) != e.other(0))
        return choose(C::SymConstructCentralConicOncurveFocus, {e.at(0), e.at(1)});
    return {};
}

ConstructionChoice conic_weight4(const pending_edges& e, edge* passedImage)
{
    if (e.categories_are({OnCurve, OnCurve, OnCurve, OnCurve}))
        return choose(C::SymConstructCentralConicOncurve4, {e.at(0), e.at(1), e.at(2), e.at(3)});
    if (e.categories_are({ConicFocus, ConicFocus}) && e.absent(2))
        return choose(C::SymConstructCentralConicFocusFocus, {e.at(0), e.at(1), passedImage});
    return {};
}

ConstructionChoice conic_weight5(const pending_edges& e, edge* passedImage, int32_t storedConicType)
{
    if (e.category(0) == Equation && e.absent(1))
        return choose(C::SymConstructConicEquation, {e.at(0)});
    if (e.categories_are({OnCurve, ConicFocus, ConicFocus}) && storedConicType != ParabolaType &&
        e.other(0) != e.other(1) && e.other(0) != e.other(2))
        return choose(C::SymConstructCentralConicOncurveFocusFocus, {e.at(0), e.at(1), e.at(2), passedImage});
    if (e.categories_are({OnCurve, OnCurve, OnCurve, OnCurve, OnCurve}))
        return choose(C::SymConstructCentralConicOncurve5, {e.at(0), e.at(1), e.at(2), e.at(3), e.at(4)});
    return {};
}
} // namespace

ConstructionChoice ChoosePointOrCircleConstruction(const gobject& v, int32_t storedType)
{
    // No pattern is longer than three edges; a vertex with many pending
    // constraints is answered without a walk over them.
    if (v.pending_weight() < 0 || v.pending_weight() > 3)
        return {};
    const pending_edges e(v);
    switch (v.pending_weight())
    {
    case 0:
        return choose(C::SymNullPointConstruction);
    case 1:
        return point_or_circle_weight1(e, storedType);
    case 2:
        return point_or_circle_weight2(v, e, storedType);
    case 3:
        return point_or_circle_weight3(v, e, storedType);
    default:
        return {};
    }
}

ConstructionChoice ChooseLineConstruction(const gobject& v)
{
    const pending_edges e(v);
    switch (v.pending_weight())
    {
    case 0:
        return choose(C::SymNullLineConstruction);
    case 1:
        return line_weight1(e);
    case 2:
        return line_weight2(v, e);
    default:
        return {};
    }
}

ConstructionChoice ChooseMidpointConstruction(const gobject& v)
{
    return v.pending_weight() == 4 ? choose(C::OwnConstruction) : ConstructionChoice{};
}

ConstructionChoice ChooseCentralConicConstruction(const gobject& v, int32_t storedConicType)
{
    const int32_t weight = v.pending_weight();
    if (weight == 0)
        return choose(C::SymNullConicConstruction);
    if (weight < 1 || weight > 5)
        return {};
    const pending_edges all(v);
    edge* passedImage = all.category(0) == Image ? all.at(0) : nullptr;
    const pending_edges e(v, passedImage ? 1 : 0);
    if (v.has_lock(gobject::HardFixLock | gobject::DrawnPositionLock))
        return weight == 2 ? choose(C::NullConstruction) : ConstructionChoice{};
    switch (weight)
    {
    case 1:
        return e.category(0) == OnCurve ? choose(C::SymConstructCentralConicOncurve, {e.at(0)})
                                        : ConstructionChoice{};
    case 2:
        return conic_weight2(e);
    case 3:
        return conic_weight3(e);
    case 4:
        return conic_weight4(e, passedImage);
    default:
        return conic_weight5(e, passedImage, storedConicType);
    }
}
