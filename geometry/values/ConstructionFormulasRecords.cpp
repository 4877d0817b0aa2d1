// The facts that ConstructionFormulas keeps during one evaluation pass.
#include "geometry/values/ConstructionFormulas.h"

#include "algebra/nodes/RVVariable.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gintersection.h"
#include "geometry/solver/object_shape.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymAnimation.h"
#include "geometry/symedges/SymCoordinates.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/symedges/SymDirectionBetweenPoints.h"
#include "geometry/symedges/SymDistance.h"

#include <functional>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>

namespace
{
// The key of an edge among the records: its ce type and its ends, either
// way round.
std::tuple<int32_t, const gobject*, const gobject*> RecordKey(const edge& record)
{
    const gobject* first = record.first();
    const gobject* second = record.second();
    if (std::less<const gobject*>()(second, first))
        std::swap(first, second);
    return {record.ce_type(), first, second};
}

bool JoinsSameEnds(const edge& candidate, const edge& probe)
{
    return (candidate.first() == probe.first() && candidate.second() == probe.second())
           || (candidate.first() == probe.second() && candidate.second() == probe.first());
}

// Circles and points are seen from a direction between points; two lines
// make an angle.
bool SeenAsPoint(const gobject* object)
{
    return object && object_shape::is_circle_like(*object);
}
}

SymScalar ConstructionFormulas::ConstraintValue(const edge& constraint)
{
    switch (constraint.kind_code())
    {
    case graph_kind::gdistance:
    case graph_kind::gangle:
    case graph_kind::gdirection:
    case graph_kind::direction_between_points:
        break;
    default:
        return SymScalar(0);
    }
    if (const auto* exact = dynamic_cast<const SymEdge*>(&constraint))
        return exact->ScalarValue();
    return SymScalar(constraint.value());
}

void ConstructionFormulas::Record(gobject* fact)
{
    records.append(fact);
    if (fact != nullptr && fact->is_edge())
        recordedEdges[RecordKey(*static_cast<edge*>(fact))].push_back(fact);
    MarkChanged();
}

ConstructionFormulas::Mark ConstructionFormulas::MarkNow() const
{
    return Mark{{uGenerator.Position(), vGenerator.Position(), thetaGenerator.Position(), dGenerator.Position(),
                 rGenerator.Position(), cGenerator.Position(), phiGenerator.Position(), abscissaGenerator.Position()},
                records.Count(),
                angleVariables.size(),
                notifier.Counts(),
                hasReferencePoint,
                hasReferenceAngle};
}

void ConstructionFormulas::MoveNamesTo(const Mark& mark)
{
    SimpleNameGenerator* generators[] = {&uGenerator, &vGenerator, &thetaGenerator, &dGenerator,
                                         &rGenerator, &cGenerator, &phiGenerator};
    for (size_t i = 0; i < std::size(generators); ++i)
        generators[i]->MoveTo(mark.names[i]);
    abscissaGenerator.MoveTo(mark.names[7]);
}

bool ConstructionFormulas::TakeBackTo(const Mark& mark)
{
    if (mark.referencePoint != hasReferencePoint || mark.referenceAngle != hasReferenceAngle ||
        mark.records > records.Count() || mark.angles > angleVariables.size())
        return false;
    MoveNamesTo(mark);
    // The facts since are the last of their lists.
    for (int32_t i = records.Count(); i-- > mark.records;)
        if (gobject* fact = records.object_at(i); fact != nullptr && fact->is_edge())
        {
            const auto found = recordedEdges.find(RecordKey(*static_cast<edge*>(fact)));
            found->second.pop_back();
            if (found->second.empty())
                recordedEdges.erase(found);
        }
    records.keep_first(mark.records);
    while (angleVariables.size() > mark.angles)
    {
        const auto entry =
            angleVariableNames.find(static_cast<const RVVariable*>(angleVariables.back().Node())->GetName().Text());
        if (--entry->second.second == 0)
            angleVariableNames.erase(entry);
        angleVariables.pop_back();
    }
    notifier.TakeBackTo(mark.events);
    MarkChanged();
    return true;
}

bool ConstructionFormulas::TakeBackKeeping(const Mark& mark, Tail& tail)
{
    if (mark.referencePoint != hasReferencePoint || mark.referenceAngle != hasReferenceAngle ||
        mark.records > records.Count() || mark.angles > angleVariables.size())
        return false;
    tail.from = mark;
    tail.to = MarkNow();
    tail.records = records.since(mark.records);
    tail.angles.assign(angleVariables.begin() + static_cast<std::ptrdiff_t>(mark.angles), angleVariables.end());
    notifier.Since(mark.events, tail.events, tail.endpoints);
    return TakeBackTo(mark);
}

bool ConstructionFormulas::LayBack(const Tail& tail, const Mark& from, const Mark& to)
{
    // The part lies within the tail, in order, and leaves the references
    // as they are: a choice of one binds variables beyond the record.
    const auto within = [](auto low, auto value, auto high) { return low <= value && value <= high; };
    for (size_t i = 0; i < from.names.size(); ++i)
        if (!within(tail.from.names[i], from.names[i], to.names[i]) || to.names[i] > tail.to.names[i])
            return false;
    if (!within(tail.from.records, from.records, to.records) || to.records > tail.to.records ||
        !within(tail.from.angles, from.angles, to.angles) || to.angles > tail.to.angles ||
        !within(tail.from.events.first, from.events.first, to.events.first) ||
        to.events.first > tail.to.events.first ||
        !within(tail.from.events.second, from.events.second, to.events.second) ||
        to.events.second > tail.to.events.second || from.referencePoint != to.referencePoint ||
        from.referenceAngle != to.referenceAngle || !(MarkNow() == from))
        return false;
    MoveNamesTo(to);
    for (int32_t i = from.records; i < to.records; ++i)
        Record(as_gobject(tail.records[static_cast<size_t>(i - tail.from.records)]));
    for (size_t i = from.angles; i < to.angles; ++i)
        KeepAngleVariable(tail.angles[i - tail.from.angles]);
    notifier.LayBack(tail.events, tail.endpoints, tail.from.events, from.events, to.events);
    MarkChanged();
    return true;
}

void ConstructionFormulas::RecordDistance(gobject* a, gobject* b, const SymScalar& value)
{
    Record(new SymDistance(a, b, value, true));
}

void ConstructionFormulas::RecordDirection(gobject* a, gobject* b, const SymScalar& value)
{
    if (a->kind_code() == graph_kind::gpoint || b->kind_code() == graph_kind::gpoint)
        Record(new SymDirectionBetweenPoints(a, b, value));
    else
        Record(new SymAngle(a, b, FlaggedSymScalar(value, 0)));
}

void ConstructionFormulas::RecordCoordinates(gobject* object, const SymVector& value)
{
    Record(new SymCoordinates(object, value));
}

edge* ConstructionFormulas::FindLike(edge* probe) const
{
    // The probe is only a pattern of ends and ce type; it goes when the
    // search is done.
    const RefCountPtr held(probe);
    if (engine)
        if (edge* registered = engine->find_equal_edge(probe->first(), probe->second(), probe->ce_type()))
            return registered;
    return FindRecorded(*probe);
}

edge* ConstructionFormulas::FindDistance(gobject* a, gobject* b) const
{
    return FindLike(new SymDistance(a, b, false));
}

edge* ConstructionFormulas::FindAnimation(gobject* a, gobject* b) const
{
    return FindLike(new SymAnimation(a, b, SymScalar()));
}

edge* ConstructionFormulas::FindAngleBetween(gobject* a, gobject* b) const
{
    if (SeenAsPoint(a) || SeenAsPoint(b))
        return FindLike(new SymDirectionBetweenPoints(a, b, SymScalar()));
    return FindLike(new SymAngle(a, b, FlaggedSymScalar()));
}

edge* ConstructionFormulas::FindCoordinates(gobject* object) const
{
    return FindLike(new SymCoordinates(object, SymVector()));
}

edge* ConstructionFormulas::FindDirection(gobject* object) const
{
    return FindLike(new SymDirection(object, FlaggedSymScalar(), false));
}

void ConstructionFormulas::AddRelaxedConstraint(edge* constraint)
{
    Record(constraint);
}

edge* ConstructionFormulas::FindRecorded(const edge& probe) const
{
    const auto found = recordedEdges.find(RecordKey(probe));
    if (found == recordedEdges.end())
        return nullptr;
    for (gobject* record : found->second)
        if (!record->is_deleted() && JoinsSameEnds(*static_cast<edge*>(record), probe))
            return static_cast<edge*>(record);
    return nullptr;
}

void ConstructionFormulas::RecordIntersection(gobject* a, gobject* b, gobject* object)
{
    Record(new gintersection(a, b, object));
}

std::vector<gintersection*> ConstructionFormulas::Intersections() const
{
    std::vector<gintersection*> found;
    for (gobject* record : records.live())
        if (record->ce_type() == graph_ce_type::gintersection)
            found.push_back(static_cast<gintersection*>(record));
    return found;
}

gobject* ConstructionFormulas::FindIntersection(const gobject* a, const gobject* b) const
{
    for (const gintersection* record : Intersections())
        if (gobject* meeting = record->intersection_of(a, b))
            return meeting;
    return nullptr;
}

void ConstructionFormulas::ReplaceInIntersections(gobject* old_object, gobject* new_object)
{
    for (gintersection* record : Intersections())
        record->replace_member(old_object, new_object);
}
