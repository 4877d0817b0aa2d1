// The reference point and angle of ConstructionFormulas, and the counts of
// the constraints that decide whether a measurement may fix them.
#include "geometry/values/ConstructionFormulas.h"

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/simplify/SymScalarFunctional.h"

#include <algorithm>
#include <string>
#include <unordered_set>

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

bool IsDirectionKind(int32_t kind)
{
    return kind == graph_kind::gdirection || kind == graph_kind::gvector_difference;
}

// Collects the names of the variables an expression holds, inside the
// definitions of intermediate variables and the bindings of variables too:
// the nodes that the search for a variable can find equal to it.
class VariableNames : public RecursiveOrSymScalarFunctional
{
public:
    bool Matches(SymScalar& handle) override
    {
        if (handle.Node()->TypeCode() == VariableTypeCode)
            names.insert(static_cast<const RVVariable*>(handle.Node())->GetName().Text());
        return false;
    }

    std::unordered_set<std::wstring> names;
};
}

const ConstructionFormulas::ConstraintEdges& ConstructionFormulas::LiveConstraintEdges() const
{
    ConstraintEdges& edges = constraintEdges;
    if (!engine)
    {
        edges = ConstraintEdges();
        return edges;
    }
    const uint64_t listChanges = engine->objects().changes();
    const uint64_t livenessChanges = gobject::liveness_changes();
    if (edges.made && edges.listChanges == listChanges && edges.livenessChanges == livenessChanges)
        return edges;
    edges = ConstraintEdges();
    for (gobject* object : engine->objects().live())
    {
        if (!object->is_edge())
            continue;
        auto* constraint = static_cast<edge*>(object);
        const int32_t kind = constraint->kind_code();
        if (IsEquation(kind) || kind == graph_kind::gline_equation)
            edges.equations.push_back(constraint);
        else if (IsDistanceType(kind))
            edges.distances.push_back(constraint);
        else if (IsDirectionKind(kind))
            edges.directions.push_back(constraint);
        else if (kind == graph_kind::gangle)
            edges.angles.push_back(constraint);
    }
    edges.made = true;
    edges.listChanges = listChanges;
    edges.livenessChanges = livenessChanges;
    return edges;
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
    ++edits;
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
    ++edits;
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
    ++edits;
    hasReferenceAngle = FindUniqueAngleIn(expression);
    AssignReferences();
}

bool ConstructionFormulas::FindUniqueAngleIn(const SymScalar& expression)
{
    if (angleVariables.empty())
        return false;
    // An angle variable is found only as a variable node of its name, so one
    // walk that gathers the names of the expression's variables answers for
    // every angle variable of the pass.
    VariableNames held;
    SymScalar walked = expression;
    held.Walk(walked);
    // As a search in the order of the pass: the first angle variable found
    // is noted even when a second one makes the answer false.
    size_t found = 0;
    size_t first = angleVariables.size();
    for (const std::wstring& name : held.names)
    {
        const auto angle = angleVariableNames.find(name);
        if (angle == angleVariableNames.end())
            continue;
        found += angle->second.second;
        first = std::min(first, angle->second.first);
    }
    if (found == 0)
        return false;
    referenceAngle = angleVariables[first];
    return found == 1;
}

std::vector<gobject*> ConstructionFormulas::CollectEquationLines() const
{
    std::vector<gobject*> lines;
    for (edge* constraint : LiveConstraintEdges().equations)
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
    const ConstraintEdges& edges = LiveConstraintEdges();
    const std::vector<gobject*> lines = CollectEquationLines();
    int32_t count = 0;
    for (edge* constraint : edges.equations)
        if (IsEquation(constraint->kind_code()) && !FixesItsLine(*constraint))
            ++count;
    if (!lines.empty())
        for (edge* constraint : edges.distances)
            if (TouchesAny(*constraint, lines))
                ++count;
    return count;
}

int32_t ConstructionFormulas::CountDirectionConstraints() const
{
    const ConstraintEdges& edges = LiveConstraintEdges();
    const std::vector<gobject*> lines = CollectEquationLines();
    auto count = static_cast<int32_t>(edges.directions.size());
    if (!lines.empty())
        for (edge* constraint : edges.angles)
            if (TouchesAny(*constraint, lines))
                ++count;
    return count;
}

bool ConstructionFormulas::HasConstraintOnEquationLine() const
{
    const ConstraintEdges& edges = LiveConstraintEdges();
    const std::vector<gobject*> lines = CollectEquationLines();
    if (lines.empty())
        return false;
    const auto touches = [&](const std::vector<edge*>& constraints) {
        return std::any_of(constraints.begin(), constraints.end(),
                           [&](const edge* constraint) { return TouchesAny(*constraint, lines); });
    };
    return touches(edges.distances) || touches(edges.angles);
}
