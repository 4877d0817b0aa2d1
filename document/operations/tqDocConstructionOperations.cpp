// Midpoints, bisectors, parallel and perpendicular lines; tangents,
// proportional points and the choice of a bisector.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocQuantityVisitors.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLine.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointProportional.h"
#include "document/operations/tqDocBusyScope.h"
#include "document/operations/tqDocConstraintStep.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/search/tqDocRelationSearchVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/graph_kind.h"
#include "numeric/intersections.h"

#include <cmath>
#include <numbers>
#include <wx/intl.h>

namespace
{
std::shared_ptr<tqLine> LockLine(const tqItemWeakPtr& item)
{
    return std::dynamic_pointer_cast<tqLine>(item.lock());
}

std::shared_ptr<tqPoint> LockPoint(const tqItemWeakPtr& item)
{
    return std::dynamic_pointer_cast<tqPoint>(item.lock());
}

s_vector UnitVector(const s_vector& v)
{
    s_vector unit = v;
    unit.normalize();
    return unit;
}

const SymScalar* ScalarOf(const SymExpression& expression)
{
    const SymExpressionObject* object = expression.Object();
    if (object == nullptr || object->TypeCode() != ScalarExpressionKind)
        return nullptr;
    return static_cast<const SymScalar*>(object);
}
} // namespace

// A new object made at a provisional place and the constraint that ties it
// down, in one step; without the constraint the step is abandoned and the
// object goes with it.
template <class MakeObject, class Constrain>
static tqItemWeakPtr ConstructAndConstrain(tqDoc& document, const wxString& label, MakeObject makeObject,
                                           Constrain constrain)
{
    tqDocUndo step(&document, label);
    tqDocUpdateBatch batch(&document);
    tqDocOperationGuard guard(step);
    tqDocBusyScope busy(&document);
    const tqItemWeakPtr made = makeObject();
    if (made.expired())
        return tqItemWeakPtr();
    guard.Changed();
    const tqItemWeakPtr result = constrain(made);
    if (result.expired())
        return tqItemWeakPtr();
    guard.Succeeded();
    step.unchanged = false;
    return result;
}

tqItemWeakPtr tqDoc::AddMidpoint(const tqItemWeakPtr& a, const tqItemWeakPtr& b)
{
    return ConstructAndConstrain(
        *this, wxGetTranslation("Add Midpoint"),
        [&] { return tqItemWeakPtr(AddPoint(s_point(0, 0), ZRReal(0))); },
        [&](const tqItemWeakPtr& point) { return AddMidpointConstraint(a, b, point); });
}

tqItemWeakPtr tqDoc::AddPerpendicularBisector(const tqItemWeakPtr& a, const tqItemWeakPtr& b)
{
    return ConstructAndConstrain(
        *this, wxGetTranslation("Add Perpendicular Bisector"),
        [&] { return tqItemWeakPtr(AddLineInfinite(s_line(1, 0, 0), {})); },
        [&](const tqItemWeakPtr& line) { return AddPerpendicularBisectorConstraint(a, b, line); });
}

tqItemWeakPtr tqDoc::AddParallelLine(const tqItemWeakPtr& line, const tqItemWeakPtr& point)
{
    const std::shared_ptr<tqLine> given = LockLine(line);
    const std::shared_ptr<tqPoint> through = LockPoint(point);
    tqItemWeakPtr made;
    return ConstructAndConstrain(
        *this, wxGetTranslation("Add Parallel Line"),
        [&]
        {
            if (!given || !through)
                return tqItemWeakPtr();
            made = AddLineInfinite(s_line(given->GetNumericLine().normal, through->Position()), {});
            return made;
        },
        [&](const tqItemWeakPtr& newLine)
        {
            AddIncidence(point, newLine);
            // A line the parallel cannot hold is withdrawn.
            if (AddParallelConstraint(line, newLine, true).expired())
                return tqItemWeakPtr();
            return newLine;
        });
}

tqItemWeakPtr tqDoc::AddPerpendicularLine(const tqItemWeakPtr& line, const tqItemWeakPtr& point)
{
    const std::shared_ptr<tqLine> given = LockLine(line);
    const std::shared_ptr<tqPoint> through = LockPoint(point);
    return ConstructAndConstrain(
        *this, wxGetTranslation("Add Perpendicular Line"),
        [&]
        {
            if (!given || !through)
                return tqItemWeakPtr();
            const s_vector normal = given->GetNumericLine().normal.unit_perpendicular();
            return tqItemWeakPtr(AddLineInfinite(s_line(normal, through->Position()), {}));
        },
        [&](const tqItemWeakPtr& newLine)
        {
            AddIncidence(point, newLine);
            const tqItemWeakPtr constraint = AddPerpendicularConstraint(line, newLine);
            SetItemHidden(constraint, false);
            return constraint;
        });
}

tqItemWeakPtr tqDoc::AddAngleBisector(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                      const bzAngleQuadrant& quadrant)
{
    const std::shared_ptr<tqLine> g1 = LockLine(first);
    const std::shared_ptr<tqLine> g2 = LockLine(second);
    s_line provisional(1, 0, 0);
    if (g1 && g2)
    {
        const s_line l1 = g1->GetNumericLine();
        const s_line l2 = g2->GetNumericLine();
        s_line n1 = l1;
        s_line n2 = l2;
        n1.normalize();
        n2.normalize();
        int parallel = 0;
        const s_point meeting = s_line_intersect(n1, n2, parallel, s_point(0, 0));
        if (parallel == 0 && sign_tolerant(s_vector_cross(n1.normal, n2.normal)) != 0)
        {
            const ZRReal s1(quadrant.firstDirection ? 1 : -1);
            const ZRReal s2(quadrant.secondDirection ? 1 : -1);
            const s_vector w = s_vector_add(s_vector_scale_left(s1, UnitVector(l1.normal)),
                                            s_vector_scale_left(s2, UnitVector(l2.normal)));
            provisional = s_line(w, meeting);
        }
    }
    return ConstructAndConstrain(
        *this, wxGetTranslation("Add Angle Bisector"),
        [&]
        {
            if (!g1 || !g2)
                return tqItemWeakPtr();
            // The bisector is drawn beneath both lines.
            return tqItemWeakPtr(AddLineInfinite(provisional, {g1, g2}));
        },
        [&](const tqItemWeakPtr& bisector)
        { return AddAngleBisectorConstraint(first, second, bisector, quadrant); });
}

tqItemWeakPtr tqDoc::AddTangentToCurve(const tqItemWeakPtr& curve, const tqItemWeakPtr& point)
{
    tqDocBusyScope busy(this);
    const tqItemPtr curveItem = curve.lock();
    if (!curveItem)
        return tqItemWeakPtr();
    tqDocUndo step(this, wxGetTranslation("Add Tangent to Curve"));
    tqDocUpdateBatch batch(this);
    std::shared_ptr<tqPoint> through = LockPoint(point);
    if (!through)
    {
        through = AddPoint(curveItem->IsAnchorSet() ? curveItem->GetStoredAnchor() : curveItem->Position(),
                           ZRReal(0))
                      .lock();
        if (!through)
            return tqItemWeakPtr();
        AddIncidence(curveItem, through);
    }
    const RefCountPtr object = curveItem->GetEngineObject();
    const gobject* engineCurve = gobject_ptr_object(object);
    if (engineCurve == nullptr)
        return tqItemWeakPtr();
    const s_point p = through->Position();
    std::weak_ptr<tqLineInfinite> line;
    switch (engineCurve->kind_code())
    {
    case graph_kind::gcircle:
    case graph_kind::gcentral_conic:
    {
        s_point m(0, 0);
        if (const auto* circle = dynamic_cast<const tqCircle*>(curveItem.get()))
            m = circle->GetCenterCoordinates();
        else if (const gobject* focus = static_cast<const gcentral_conic*>(engineCurve)->first_point())
            m = focus->get_point();
        line = AddLineInfinite(s_line(s_vector_sub(m, p), p), {});
        if (line.expired())
            break;
        AddIncidence(through, line);
        AddTangency(curveItem, line, through);
        break;
    }
    case graph_kind::function_graph:
    case graph_kind::polar_function:
    case graph_kind::locus:
    case graph_kind::envelope:
    case graph_kind::circle_envelope:
    case graph_kind::parametric_curve:
    case graph_kind::draggable_parametric_curve:
    {
        FindEquivalentIncidenceVisitor search(object, through->GetEngineObject());
        VisitItemsOrdered(search, false);
        if (!search.GetFound().expired())
            SetItemHidden(search.GetFound(), false);
        else
            AddIncidence(through, curveItem);
        line = AddLineInfinite(s_line(s_vector(1, 0), p), {});
        if (!line.expired())
            AddTangency(curveItem, line, through);
        break;
    }
    default:
        break;
    }
    if (!line.expired())
        step.unchanged = false;
    return line;
}

tqItemWeakPtr tqDoc::AddPointProportionality(const tqItemWeakPtr& path, const tqItemWeakPtr& point,
                                             const tqValueObjectPtr& value)
{
    const SymExpression expression = value.GetExpression(0);
    if (expression.IsEmpty())
        return tqItemWeakPtr();
    const tqItemPtr pathItem = path.lock();
    const std::shared_ptr<tqPoint> pointItem = LockPoint(point);
    if (!pathItem || !pointItem)
        return tqItemWeakPtr();
    const RefCountPtr pathObject = pathItem->GetEngineObject();
    const RefCountPtr pointObject = pointItem->GetEngineObject();
    if (!pathObject || !pointObject || gobject_ptr_as_gpoint(pathObject) != nullptr)
        return tqItemWeakPtr();
    const bool onPath =
        gobject_ptr_as_linear(pathObject) != nullptr || gobject_ptr_as_gcircle(pathObject) != nullptr ||
        gobject_ptr_as_gcentral_conic(pathObject) != nullptr || gobject_ptr_as_curve(pathObject) != nullptr;
    if (!onPath)
        return tqItemWeakPtr();
    FindEquivalentPointProportionalVisitor search(pointObject, pathObject);
    VisitItemsOrdered(search, false);
    if (!search.GetFound().expired())
    {
        SetItemHidden(search.GetFound(), false);
        return search.GetFound();
    }
    ConstraintStep step(this, wxGetTranslation("Add Point Proportionality"));
    const SymScalar* scalar = ScalarOf(expression);
    bool added = false;
    const RefCountPtr constraint =
        GetEngine()->AddAnimation(pointObject, pathObject, scalar != nullptr ? *scalar : SymScalar(), added);
    if (!added || !constraint || !itemSet)
        return tqItemWeakPtr();
    auto item = std::make_shared<tqPointProportional>(constraint, pointItem, pointObject, pathObject, value);
    itemSet->Insert(item);
    Modify(true);
    step.SetItem(item);
    return item;
}

bool tqDoc::ChooseAngleBisector(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                bzAngleQuadrant& quadrant, const s_point& position)
{
    const std::shared_ptr<tqLine> l1 = LockLine(first);
    const std::shared_ptr<tqLine> l2 = LockLine(second);
    if (!l1 || !l2 || !l1->GetEngineObject() || !l2->GetEngineObject())
        return false;
    FindEquivalentAngleBisectorConstraintVisitor search(this, l1->GetEngineObject(), l2->GetEngineObject());
    VisitItemsOrdered(search, false);
    const int32_t carried = search.GetQuadrantMask();
    s_line a = l1->GetNumericLine();
    s_line b = l2->GetNumericLine();
    a.normalize();
    b.normalize();
    int parallel = 0;
    const s_point meeting = s_line_intersect(a, b, parallel, s_point(0, 0));
    ZRReal best(0);
    bool found = false;
    for (int index = 0; index < 4; ++index)
    {
        if ((carried & (1 << index)) != 0)
            continue;
        bzAngleQuadrant candidate;
        candidate.SetIndex(index);
        ZRReal distance(2 * std::numbers::pi);
        const s_vector towards = s_vector_sub(position, meeting);
        if (parallel == 0 && towards.length() > ZRReal(0))
        {
            s_vector ray1(0, 0);
            s_vector ray2(0, 0);
            candidate.OrderedRays(a, b, ray1, ray2);
            const s_vector bisector = UnitVector(s_vector_add(ray1, ray2));
            const ZRReal turn = s_vector_angle_between(bisector, towards);
            distance = std::min(turn, ZRReal(2 * std::numbers::pi) - turn);
        }
        if (!found || distance < best)
        {
            quadrant = candidate;
            best = distance;
            found = true;
        }
    }
    return found;
}
