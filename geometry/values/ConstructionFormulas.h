#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/names/NameGenerators.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/solver/gob_stack.h"
#include "geometry/symedges/StoreAddedVariablesNotifier.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymPoint.h"
#include "numeric/s_ellipse.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <tuple>
#include <vector>

class NameSpace;
class SymGeometryFormulas;
class constraint_engine;
class edge;
class gintersection;
class gobject;

// The record through which the exact constructions of one evaluation pass
// name what they build. It decides which intermediate values become named
// variables, turns the objects that nothing determines into expressions in
// fresh variables, keeps the exact facts derived during the pass so that
// later steps reuse them, and keeps the reference point and angle whose
// variables a measurement may fix.
//
// Names come from eight generators, one letter family per kind of quantity,
// over one shared name space; the engine resets the record before every
// evaluation of its plan, so the same figure gets the same names every time.
class ConstructionFormulas
{
public:
    // The names come from the space (not owned, may be null), shared with
    // the engine's other generators so that no name is handed out twice. The
    // engine (not owned, may be null) is searched for registered facts.
    explicit ConstructionFormulas(NameSpace* names, constraint_engine* engine = nullptr);
    ConstructionFormulas(const ConstructionFormulas&) = delete;
    ConstructionFormulas& operator=(const ConstructionFormulas&) = delete;
    ~ConstructionFormulas();

    void SetEngine(constraint_engine* owner) { engine = owner; }
    constraint_engine* Engine() const { return engine; }
    // Receives the quantities of the pass that new variables stand for.
    StoreAddedVariablesNotifier& Notifier() { return notifier; }

    // Starts the naming afresh for a new evaluation pass: generators back at
    // their first name, records and angle variables dropped, references
    // unchosen. Nothing happens when nothing was named or recorded since the
    // last reset.
    void Reset();
    bool Changed() const { return changed; }
    // Where the record stands during a pass: how far each generator went,
    // how many facts, angle variables and stored events it keeps, whether
    // the references are chosen.
    struct Mark
    {
        std::array<int32_t, 8> names{};
        int32_t records = 0;
        size_t angles = 0;
        std::pair<int32_t, int32_t> events{};
        bool referencePoint = false;
        bool referenceAngle = false;
        bool operator==(const Mark&) const = default;
    };
    Mark MarkNow() const;
    // Takes back what the pass added to the record since the mark, taken
    // earlier in the same pass, as if the steps in between never ran: the
    // generators go back to where they were, so the same names come next,
    // and the facts, angle variables and events since are dropped. False,
    // and nothing changed, when a reference was chosen since: the choice
    // may have bound variables that outlive the record.
    bool TakeBackTo(const Mark& mark);
    // What the pass added to the record after a mark, set aside as it is
    // taken back: a step evaluated again that finds the record where it
    // stood before, and reads nothing that changed since, would add its
    // part of it once more, which is laid back in place of the evaluation.
    struct Tail
    {
        Mark from;
        Mark to;
        std::vector<RefCountPtr> records;
        std::vector<SymScalar> angles;
        std::vector<RefCountPtr> events;
        std::vector<RefCountPtr> endpoints;
    };
    // As TakeBackTo, keeping what it takes back in the tail.
    bool TakeBackKeeping(const Mark& mark, Tail& tail);
    // Lays back the part of the tail between two of its marks, when the
    // record stands at the first, and moves the names on to the second.
    // False, and nothing changed, when the record stands elsewhere, the
    // part is not the tail's, or it chose a reference.
    bool LayBack(const Tail& tail, const Mark& from, const Mark& to);
    // Counts every change to the record: names handed out, facts recorded,
    // references chosen, bound or unbound, resets. A pass that continues
    // an earlier one compares it to know that nothing else touched the
    // record in between, and that a step left the record as it was.
    uint64_t Edits() const { return edits; }
    // While set, the symbolic constructions place their targets in the
    // drawing only and leave their exact values as they were: the first
    // of the two solves that end a drag, whose exact values the second solve
    // makes afresh.
    void SetDrawingOnly(bool value) { drawingOnly = value; }
    bool DrawingOnly() const { return drawingOnly; }

    // Naming of intermediate values. Each returns a new scalar and leaves
    // its argument alone.
    // False only for a value that is exactly 0 or 1 by its node's own tests
    // (a real that is 0, or 1 but for rounding, counts; a variable bound to 1
    // does not);
    // a plain number such as 2 needs a name.
    static bool NeedsName(const SymScalar& value);
    // An intermediate variable bound to the value, with its cached value and
    // the given flag, named by the phi generator; a copy of the value when it
    // needs no name.
    SymScalar MakeIntermediate(const SymScalar& value, int32_t flag);
    // The same named by the d generator (distances).
    SymScalar MakeIntermediateAlt(const SymScalar& value, int32_t flag);
    // The same named by the theta generator (angles).
    SymScalar MakeIntermediateAngle(const SymScalar& value, int32_t flag);
    // Both components named, x by the u generator and y by the v generator,
    // whatever their values.
    SymVector MakeIntermediateVector(const SymVector& vector, int32_t flag);

    // New variables holding the given numeric value.
    SymScalar NewParameterVariable(const ZRReal& value);
    SymScalar NewAbscissaVariable(const ZRReal& value);
    SymScalar NewDistanceVariable(const ZRReal& value);
    // A new c variable: the constant of a line whose position nothing fixes.
    SymScalar NewConstantVariable(const ZRReal& value);
    // A radius carries the non-negative sign code.
    SymScalar NewRadiusVariable(const ZRReal& value);
    // The first angle variable of a pass becomes the reference angle; every
    // one is kept in creation order.
    SymScalar NewAngleVariable(const ZRReal& value);

    // Values of objects that nothing determines.
    // (u, v) holding the numeric coordinates.
    SymPoint NewPointVariables(const s_point& point);
    SymVector NewVectorVariables(const s_vector& vector);
    // Six phi variables holding the numeric coefficients, in their order.
    // The context (not owned) is the formula library the conic names its
    // derived values through.
    SymEllipse NewConicVariables(const s_ellipse& conic, SymGeometryFormulas* context);
    // The line through the numeric line whose normal is the unit polar
    // vector at a new angle variable and whose constant is a new c variable,
    // both read from the line scaled to a unit normal.
    SymLine FreeLineValue(const s_line& line);
    // The exact value of a free point, stored into the point's exact value:
    // the first free point of a pass is (u, v) and becomes the reference
    // point; a later one lies at a new distance d and direction theta from
    // the reference point, unless it sits on it (or the reference point has
    // no exact value), when it gets its own (u, v). The new quantities are
    // recorded and sent to the notifier.
    SymPoint FreePointValue(gobject* point);
    // A point bound only to the line: its distance along the line from the
    // foot of the reference point becomes a new d variable; before any
    // reference point exists, the projection of new (u, v) onto the line.
    SymPoint PointOnLineValue(const SymLine& line, const s_point& point);
    // The foot of the perpendicular from the reference point's exact point
    // onto the line, the squared normal length named unless it is exactly 1.
    SymPoint FootFromReferencePoint(const SymLine& line);

    // Records of the pass.
    // Keeps a constraint that the solver relaxed away.
    void AddRelaxedConstraint(edge* constraint);
    // Keeps a new exact distance, direction (a direction between points
    // when one end is a point, else an angle) or coordinates fact.
    void RecordDistance(gobject* a, gobject* b, const SymScalar& value);
    void RecordDirection(gobject* a, gobject* b, const SymScalar& value);
    void RecordCoordinates(gobject* object, const SymVector& value);
    // The exact value of a distance, angle, direction or direction between
    // points (for angles and directions in radians); the integer 0 for every
    // other edge, incidences and tangencies included. A distance-type edge
    // without an exact value gives its numeric value as a constant.
    static SymScalar ConstraintValue(const edge& constraint);
    // The first live record with the edge's ce type joining the edge's two
    // ends, in either order; null when none.
    edge* FindRecorded(const edge& probe) const;
    // The constraint of the kind sought joining the objects (in either
    // order): a registered one of the engine first, else a record.
    edge* FindDistance(gobject* a, gobject* b) const;
    edge* FindAnimation(gobject* a, gobject* b) const;
    // A direction between points when either object is a point or circle,
    // else an angle.
    edge* FindAngleBetween(gobject* a, gobject* b) const;
    edge* FindCoordinates(gobject* object) const;
    // The exact parameter of the point on the curve: a locus's parameter
    // variable when the point is the locus's own tracer, else the parameter
    // of an animation joining the two. False, t untouched, otherwise.
    bool FindCurveParameter(gobject* point, gobject* curve, SymScalar& t) const;
    // The exact parameter of a point on a curve: a parameter recorded by a
    // locus or an animation first, else the inverse of the curve's exact
    // point at the point's exact value for circles and conics, else the
    // numeric parameter of the point on the curve as a constant.
    SymScalar CurveParameterOf(gobject* point, gobject* curve) const;
    edge* FindDirection(gobject* object) const;
    // The exact line of a line or segment that already has its exact value
    // in this pass and is incident to both objects; false when there is
    // none, and line untouched.
    bool FindLineThrough(gobject* a, gobject* b, SymLine& line) const;
    // The signed distance of the circle's centre from the line, named (d).
    SymScalar CentreLineDistance(gobject* circle, gobject* line);

    // Keeps that the object is where a and b meet. The record is never
    // registered with an engine; it holds the three objects while it lasts.
    void RecordIntersection(gobject* a, gobject* b, gobject* object);
    // The recorded meeting point of a and b, in either order; null when none.
    gobject* FindIntersection(const gobject* a, const gobject* b) const;
    // The object replacing another in the graph takes its place in every
    // intersection record, as either intersected object or the meeting point.
    void ReplaceInIntersections(gobject* old_object, gobject* new_object);
    // The record list, in the order of recording.
    const gob_stack& Records() const { return records; }

    // Exact distances, directions and parameters between graph objects. A
    // look-up prefers a constraint that states the quantity (registered or
    // recorded in this pass), then what the graph implies (points on a
    // common circle, equal distances, isosceles triangles), and only then
    // computes the value from the exact values, names it and, where both
    // objects were evaluated in this pass, records it for the next request.
    // The plain distances from an object to an exact point, line or circle:
    // signed from a line, measured as the gap to a circle; 0 for an object
    // of another kind. Nothing is named.
    static SymScalar DistanceToPoint(gobject* object, const SymPoint& p);
    static SymScalar DistanceToLine(gobject* object, const SymLine& line);
    static SymScalar DistanceToCircle(gobject* object, const SymCircle& circle);
    // The distance from a to b's point, line or circle by b's kind.
    static SymScalar DistanceBetween(gobject* a, gobject* b);
    // The incident constraints that hold in the figure: the live ones not
    // relaxed away, done or not.
    static std::vector<edge*> ConstraintsOf(const gobject* object);
    // The first of them of the kind leading to other; null when none.
    static edge* FindIncidentEdgeOfKind(const gobject* object, const gobject* other, int32_t kind);
    // The distance between the positions of the edge's two ends that the
    // edge states: a point on a circle is a radius away from its centre,
    // touching circles are the sum or difference of their radii apart (by
    // how they lie), a circle touching a line has its centre a signed radius
    // from it; any other edge gives its own value.
    static SymScalar DistanceValue(const edge& constraint);
    // The exact vector of a direction ((1, m) for a slope m, else the unit
    // vector at its angle, a half turn on when reversed) or of a vector
    // difference; (0, 0) for other edges.
    static SymVector DirectionVector(const edge& constraint);
    // A distance fact between a and b, or between circle a's centre point
    // and b; a point's or circle's distance from a line comes signed like
    // the drawing.
    bool LookupDistance(gobject* a, gobject* b, SymScalar& d) const;
    // The exact distance of a and b, of a circle's centre: a known fact when
    // neither is a circle (found set), else computed and named (d); recorded
    // when both centres were evaluated in this pass.
    SymScalar DistanceFormula(gobject* a, gobject* b, bool& found);
    SymScalar DistanceFormula(gobject* a, gobject* b)
    {
        bool found = false;
        return DistanceFormula(a, b, found);
    }
    // The signed distance of a (a circle: its centre) from the line object,
    // in the same order of preference.
    void DistanceToLineFormula(gobject* a, gobject* line, SymScalar& d, bool& found);
    // The vector of the object's coordinates constraint.
    bool CoordinatesOf(gobject* object, SymVector& coordinates) const;
    // The exact line of the object recorded where a and b meet.
    bool IntersectionLine(const gobject* a, const gobject* b, SymLine& line) const;
    // The angle of the line's direction constraint, unless given as a slope;
    // DirectionSlope for the slope form only.
    bool DirectionAngle(gobject* line, SymScalar& angle) const;
    bool DirectionSlope(gobject* line, SymScalar& slope) const;
    // The direction from a to b from a direction or angle fact, or from the
    // coordinates of two points (named and recorded).
    bool AngleBetween(gobject* a, gobject* b, SymScalar& theta);
    // AngleBetween, else DirectionFromEquidistantPoint, else
    // DirectionFromIsosceles.
    bool DirectionFormula(gobject* a, gobject* b, SymScalar& theta);
    // The direction from a to b perpendicular to the exact angle, turned so
    // that it agrees with the drawing and stays within [0, 2*pi) of theta's
    // range.
    static SymScalar PerpendicularDirection(const gobject* a, const gobject* b, const SymScalar& theta);
    // The direction from a to b for a and b equidistant from v: the
    // perpendicular of the mean of the directions from v to each.
    bool BisectorDirection(gobject* a, gobject* b, gobject* v, SymScalar& theta);
    // The direction from b to a for b equidistant from a and s: the
    // direction from b to s reflected in the axis of the isosceles triangle.
    bool ReflectedDirection(gobject* a, gobject* b, gobject* s, SymScalar& theta);
    // The direction from a to b through a point or congruence that the
    // graph holds equidistant from both.
    bool DirectionFromEquidistantPoint(gobject* a, gobject* b, SymScalar& theta);
    // The direction from b to a for b the apex of an isosceles triangle
    // whose other sides end in a and a point whose direction is known.
    bool DirectionFromApex(gobject* a, gobject* b, SymScalar& theta);
    // The direction from a to b through either end as the apex.
    bool DirectionFromIsosceles(gobject* a, gobject* b, SymScalar& theta);
    // Records the direction from a to b as theta or theta turned by a half
    // turn, whichever agrees with the drawing.
    void RecordDirectionChecked(gobject* a, gobject* b, SymScalar theta);
    // Records a direction from a to b derived from an isosceles triangle when
    // none is known yet.
    void EnsureDirection(gobject* a, gobject* b);
    // EnsureDirection from the apex of a congruence of two segments to both
    // far ends.
    void EnsureCongruenceDirections(gobject* congruence);
    // The radius from the circle's centre to the point where the line
    // touches it gets the direction of the line's polar normal.
    void RecordTangentNormalDirection(gobject* point, gobject* circle, gobject* line);
    // Records the direction from a to b when none is known and the graph
    // implies one (DirectionFormula).
    void RecordAngleBetween(gobject* a, gobject* b);
    // The exact parameter of the point on the curve: an animation's value,
    // the polar angle about a circle's centre, a conic's inverse of its
    // exact point, else a new parameter variable at the curve's numeric
    // parameter of the point.
    SymScalar ParameterOnCurve(gobject* point, gobject* curve);
    // The parameter variable of a locus traced by the driver, else the
    // value of a registered animation of the driver along the curve.
    bool AnimationParameter(gobject* driver, gobject* curve, SymScalar& t) const;
    // The angle between two segments with a common end point, from the
    // known length of the first and the known signed distance of its far end
    // from the second (by the sine), with either segment first.
    bool AngleBetweenSegments(gobject* s1, gobject* s2, SymScalar& theta);
    // The same from the three known side lengths (by the cosine).
    bool AngleFromSides(gobject* s1, gobject* s2, SymScalar& theta);

    // The reference point and angle.
    // False unless a reference point was chosen in this pass and no equation
    // constraint fixes the figure's position; then its exact point.
    bool GetReferencePoint(SymVector& point) const;
    // False unless a reference angle was chosen in this pass and no
    // direction constraint fixes the figure's turn; then that angle.
    bool GetReferenceAngle(SymScalar& angle) const;
    bool HasReferencePoint() const { return hasReferencePoint; }
    bool HasReferenceAngle() const { return hasReferenceAngle; }
    // Binds the reference point's coordinates to 0 and the reference angle
    // to the right angle nearest its value, as far as the figure's equation
    // and direction constraints leave them free.
    void AssignReferences();
    // Unbinds the reference point's coordinates and the reference angle,
    // whatever the constraints are now.
    void ClearCurrentAssignments();
    // Makes the one angle variable of the pass that the expression contains
    // the reference angle (none when it contains several), then binds.
    void SetReferenceAngleFrom(const SymScalar& expression);
    // True when the expression contains exactly one of the pass's angle
    // variables, which then becomes the reference angle.
    bool FindUniqueAngleIn(const SymScalar& expression);

    // Counting over the engine's live objects.
    // The equation constraints that fix the figure: coordinates, line (unless
    // it only fixes its line), circle, ellipse, function and parametric
    // equations, and each incidence, tangency or distance touching a line
    // fixed by an equation.
    int32_t CountEquationConstraints() const;
    // Directions and vector differences, and angles touching a line fixed by
    // an equation.
    int32_t CountDirectionConstraints() const;
    bool HasConstraintOnEquationLine() const;
    // The lines of the first two line equations that fix their line.
    std::vector<gobject*> CollectEquationLines() const;
    bool TouchesEquationLine(const edge& constraint) const;

private:
    // Appends a new fact, which the record list then holds alone.
    void Record(gobject* fact);
    // The registered or recorded edge like the probe, which it deletes.
    edge* FindLike(edge* probe) const;
    // The live intersection records, in the order of recording.
    std::vector<gintersection*> Intersections() const;
    // Whether either end of the edge is one of the lines.
    static bool TouchesAny(const edge& constraint, const std::vector<gobject*>& lines);
    // The live edges that the counts of equation and direction constraints
    // read, in list order and by what they may count; one walk of the
    // engine's objects serves every count until the list or the liveness of
    // an object changes. The counts look at every edge they may count, so
    // what an edge says (whether a line equation fixes its line) is read at
    // each count.
    struct ConstraintEdges
    {
        bool made = false;
        uint64_t listChanges = 0;
        uint64_t livenessChanges = 0;
        // Coordinates, line, circle, ellipse, function and parametric
        // equations.
        std::vector<edge*> equations;
        // Incidences, tangencies and distances.
        std::vector<edge*> distances;
        // Directions and vector differences.
        std::vector<edge*> directions;
        std::vector<edge*> angles;
    };
    const ConstraintEdges& LiveConstraintEdges() const;
    SymScalar NewVariable(NameGenerator& generator, const ZRReal& value);
    // Every generator moved to where the mark has it.
    void MoveNamesTo(const Mark& mark);
    // Keeps an angle variable of the pass, in creation order and by name.
    void KeepAngleVariable(const SymScalar& angle);
    SymScalar NameWith(NameGenerator& generator, const SymScalar& value, int32_t flag);
    // The coordinate variables of the reference point, when it has an exact
    // point.
    bool ReferenceCoordinates(SymScalar& x, SymScalar& y) const;
    // Steps of FreePointValue.
    SymPoint OwnCoordinates(gobject* point);
    SymPoint FromReferencePoint(gobject* reference, gobject* point);
    // Steps of the angle look-ups.
    bool SegmentAngleBySine(gobject* s1, gobject* s2, SymScalar& theta);
    bool ApexDirectionOf(gobject* v, gobject* far, SymScalar& theta);
    bool ReflectedByEqualDistances(gobject* a, gobject* b, edge* first, SymScalar& theta);

    SubscriptNameGenerator uGenerator;
    SubscriptNameGenerator vGenerator;
    SubscriptNameGenerator thetaGenerator;
    SubscriptNameGenerator dGenerator;
    SubscriptNameGenerator rGenerator;
    SubscriptNameGenerator cGenerator;
    SubscriptNameGenerator phiGenerator;
    SymbolsThenSubscriptsNameGenerator abscissaGenerator;
    StoreAddedVariablesNotifier notifier;
    gob_stack records;
    // The recorded edges by ce type and their two ends (the lower address
    // first), each list in the order of recording: a look-up no longer walks
    // every record of the pass.
    std::map<std::tuple<int32_t, const gobject*, const gobject*>, std::vector<gobject*>> recordedEdges;
    // A name handed out or a fact recorded: what a reset must clear.
    void MarkChanged()
    {
        changed = true;
        ++edits;
    }
    bool changed = false;
    uint64_t edits = 0;
    bool hasReferencePoint = false;
    bool hasReferenceAngle = false;
    RefCountPtr referencePoint;
    SymScalar referenceAngle;
    std::vector<SymScalar> angleVariables;
    // By the text of their names, the position of the first angle variable
    // of the name and how many carry it.
    std::unordered_map<std::wstring, std::pair<size_t, size_t>> angleVariableNames;
    mutable ConstraintEdges constraintEdges;
    constraint_engine* engine;
    bool drawingOnly = false;
};
