#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/solver/gobject.h"
#include "geometry/values/SymPoint.h"

#include <cstdint>

class SymEllipse;

class ConstructionFormulas;
class SymGeometryFormulas;
class edge;

// The symbolic part of a construction: the second base of every symbolic
// construction, after its numeric construction class. It reaches the
// engine's exact formula library and, through it, the construction-formulas
// record that names the values of one evaluation pass and keeps its facts.
//
// A symbolic construction evaluates numerically first; when its target is
// then defined it derives the target's exact value from the exact values of
// its inputs, stores it, and only then gives the target the symbolic-pass
// flag, which tells later constructions that the exact value is there.
class SymConstruction
{
public:
    // The library is not owned and may be null: the construction then makes
    // no exact values.
    explicit SymConstruction(SymGeometryFormulas* library) : library(library) {}
    SymConstruction(const SymConstruction&) = delete;
    SymConstruction& operator=(const SymConstruction&) = delete;

    // Keeps in the formulas record each relaxed, pending constraint of the
    // object whose other end already has its exact value in this pass, or
    // that has no other end: a relaxed constraint between two objects is
    // kept once, by whichever end is evaluated second.
    virtual void RecordRelaxedConstraints(RefCountPtr object);

    // The construction-formulas record and the library; both null without
    // a library, and while a pass only places the drawing: the pass after it
    // makes every exact value afresh, so none is made twice.
    ConstructionFormulas* GetFormulas() const;
    SymGeometryFormulas* Library() const;
    // Whether this pass only places the drawing.
    bool DrawingOnly() const;

    // What a distance-type constraint (incidence, tangency, distance)
    // imposes, with the side code its numeric construction read from the
    // drawing: +1 when a centre lies inside the other circle or on the
    // negative side of the line, else -1. For two circle-like ends the
    // distance of their centres, for a circle-like end and a line the signed
    // distance of the centre from the line, for two lines the offset between
    // them; the integer 0 for any other pair.
    static SymScalar EffectiveDistance(const edge& constraint, int32_t side);
    // The distance of the centres of a and b: for a tangency or distance the
    // radii add outside (side -1) and subtract, larger minus smaller by their
    // cached values, inside (side +1).
    static SymScalar CircleCircleDistance(const edge& constraint, gobject* a, gobject* b, int32_t side);
    // The signed distance of the circle's centre from the line, negated on
    // side +1.
    static SymScalar CircleLineDistance(const edge& constraint, gobject* circle, gobject* line, int32_t side);
    // The constraint's exact value.
    static SymScalar DistanceValue(const edge& constraint);
    // Whether the incidence puts a point on the circle: its other end is not
    // itself a circle, line, segment or vector.
    static bool PutsPointOnCircle(const edge& constraint, const gobject& circle);
    // Whether an incidence joins the two objects.
    static bool AreIncident(const gobject& first, const gobject& second);

    // The exact conic that an image relation (an image edge whose first end
    // is the transformation) gives the conic being constructed: the other
    // conic's exact conic mapped by the transformation, or by its inverse
    // when the constructed conic is the relation's source. False when the
    // relation is null, the other conic has no exact value in this pass or
    // is kept by its geometric data.
    static bool TransformedConic(const edge* relation, SymEllipse& out);

    // Whether only the centre of the point or circle is constructed: a
    // point has no radius to make, and a circle keeps a radius given to it
    // (the radius-given bit).
    static bool HasGivenRadius(const gobject& target);
    // Stores the exact centre in the target. A circle whose radius is not
    // given also gets a new radius variable holding its drawn radius, of
    // which the record's notifier learns.
    void StoreCentre(gobject* target, const SymPoint& centre) const;
    // Runs the evaluation with the target's radius-given bit set, then gives
    // the bit back its value: the radius constructions have stored the
    // radius, and only the centre is to be constructed.
    template <class Evaluation>
    static void WithGivenRadius(gobject* target, Evaluation&& evaluation);

protected:
    // Constructions are deleted through their construction base.
    ~SymConstruction() = default;

private:
    SymGeometryFormulas* library;
};

template <class Evaluation>
void SymConstruction::WithGivenRadius(gobject* target, Evaluation&& evaluation)
{
    const bool given = target->has_status(gobject::GivenValueStatus);
    target->set_status(gobject::GivenValueStatus);
    evaluation();
    if (!given)
        target->clear_status(gobject::GivenValueStatus);
}
