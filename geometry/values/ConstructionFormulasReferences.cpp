// The reference point and angle of ConstructionFormulas, and the counts of
// the constraints that decide whether a measurement may fix them.
#include "geometry/values/ConstructionFormulas.h"

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

#include <algorithm>

namespace
{
// The equation constraints: coordinates, line, circle, ellipse, function and
// parametric equations.
constexpr int32_t FirstEquationKind = graph_kind::gcoordinates;
constexpr int32_t LastEquationKind = 87;

bool IsEquation(int32_t kind)
{
    return kind >= FirstEquationKind && kind <= LastEquationKind;
}

bool IsDistanceType(int32_t kind)
{
    return kind == graph_kind::gincidence || kind == graph_kind::gtangency || kind == graph_kind::gdistance;
}

bool FixesItsLine(const gobject& object)
{
    return object.kind_code() == graph_kind::gline_equation && static_cast<const edge&>(object).fixes_line();
}

std::vector<edge*> LiveEdges(const constraint_engine* engine)
{
    std::vector<edge*> edges;
    if (!engine)
        return edges;
    for (gobject* object : engine->objects().live())
        if (object->is_edge())
            edges.push_back(static_cast<edge*>(object));
    return edges;
}
}

bool ConstructionFormulas::GetReferencePoint(SymVector& point) const
{
    SymScalar x, y;
    if (!hasReferencePoint || CountEquationConstraints() != 0 || !ReferenceCoordinates(x, y))
        return false;
    point = SymVector(x, y);
    return true;
}

bool ConstructionFormulas::GetReferenceAngle(SymScalar& angle) const
{
    if (!hasReferenceAngle || CountDirectionConstraints() != 0)
        return false;
    angle = referenceAngle;
    return true;
}

void ConstructionFormulas::AssignReferences()
{
    SymVector point;
    if (GetReferencePoint(point))
    {
        point.X().BindZero();
        point.Y().BindZero();
    }
    SymScalar angle;
    if (GetReferenceAngle(angle) && CountEquationConstraints() < 2)
        angle.BindToNearestRightAngle();
}

void ConstructionFormulas::ClearCurrentAssignments()
{
    // Whatever AssignReferences bound is unbound, even when a constraint
    // added since then would now keep it from binding: a variable left bound
    // would hold its reference value in every expression that uses it.
    SymScalar x, y;
    if (hasReferencePoint && ReferenceCoordinates(x, y))
    {
        x.Unbind();
        y.Unbind();
    }
    if (hasReferenceAngle)
        referenceAngle.Unbind();
}

void ConstructionFormulas::SetReferenceAngleFrom(const SymScalar& expression)
{
    hasReferenceAngle = FindUniqueAngleIn(expression);
    AssignReferences();
}

bool ConstructionFormulas::FindUniqueAngleIn(const SymScalar& expression)
{
    bool found = false;
    for (const SymScalar& angle : angleVariables)
    {
        if (!expression.Contains(angle, true))
            continue;
        if (found)
            return false;
        found = true;
        referenceAngle = angle;
    }
    return found;
}

std::vector<gobject*> ConstructionFormulas::CollectEquationLines() const
{
    std::vector<gobject*> lines;
    for (edge* constraint : LiveEdges(engine))
    {
        if (lines.size() == 2)
            break;
        if (FixesItsLine(*constraint))
            lines.push_back(constraint->first());
    }
    return lines;
}

bool ConstructionFormulas::TouchesAny(const edge& constraint, const std::vector<gobject*>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [&](const gobject* line) {
        return line && (constraint.first() == line || constraint.second() == line);
    });
}

bool ConstructionFormulas::TouchesEquationLine(const edge& constraint) const
{
    return TouchesAny(constraint, CollectEquationLines());
}

int32_t ConstructionFormulas::CountEquationConstraints() const
{
    const std::vector<gobject*> lines = CollectEquationLines();
    int32_t count = 0;
    for (edge* constraint : LiveEdges(engine))
    {
        const int32_t kind = constraint->kind_code();
        if ((IsEquation(kind) && !FixesItsLine(*constraint))
            || (IsDistanceType(kind) && TouchesAny(*constraint, lines)))
            ++count;
    }
    return count;
}

int32_t ConstructionFormulas::CountDirectionConstraints() const
{
    const std::vector<gobject*> lines = CollectEquationLines();
    int32_t count = 0;
    for (edge* constraint : LiveEdges(engine))
    {
        const int32_t kind = constraint->kind_code();
        if (kind == graph_kind::gdirection || kind == graph_kind::gvector_difference
            || (kind == graph_kind::gangle && TouchesAny(*constraint, lines)))
            ++count;
    }
    return count;
}

bool ConstructionFormulas::HasConstraintOnEquationLine() const
{
    const std::vector<gobject*> lines = CollectEquationLines();
    for (edge* constraint : LiveEdges(engine))
    {
        const int32_t kind = constraint->kind_code();
        if ((IsDistanceType(kind) || kind == graph_kind::gangle) && TouchesAny(*constraint, lines))
            return true;
    }
    return false;
}
