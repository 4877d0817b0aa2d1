#pragma once

// The symbolic constructions of circles whose radius a radius constraint
// gives. Each extends the symbolic construction of the circle without the
// radius and holds the radius constraint besides. Each stores the given
// radius, exact and numeric, and then constructs the rest as its base does
// for a circle whose radius is given; a radius without a finite value
// carries the pending state instead.

#include "algebra/base/RefCountObject.h"
#include "geometry/symconstructions/SymCircleConstructions.h"
#include "geometry/symconstructions/SymNullConstructions.h"

class edge;

// A circle from two distance-type constraints and its radius.
class SymConstructCDDRadius : public SymConstructCDD
{
public:
    SymConstructCDDRadius(SymGeometryFormulas* library, gobject* target, edge* first, edge* second, edge* third,
                          edge* radius);

    // Ready once the radius is known, else when the two constraints are.
    bool ready() const override;
    // Whether the circle with the given radius exists now, as the numeric
    // construction with the radius answers it.
    bool trial() override;
    // The given radius, then the centre as for a circle of known radius.
    void evaluate() override;

private:
    RefCountPtr radius_edge;
};

// A circle from one distance-type constraint and its radius.
class SymConstructCDRadius : public SymConstructCD
{
public:
    SymConstructCDRadius(SymGeometryFormulas* library, gobject* target, edge* constraint, edge* radius);

    // Ready once the radius is known, else when the constraint is.
    bool ready() const override;
    // The given radius, then the centre as for a circle of known radius.
    void evaluate() override;

private:
    RefCountPtr radius_edge;
};

// A circle concentric with a determined object, of a given radius.
class SymConstructCConcentricRadius : public SymConstructCConcentric
{
public:
    SymConstructCConcentricRadius(SymGeometryFormulas* library, gobject* target, edge* concentricity, edge* radius);

    // Ready exactly when the radius is known.
    bool ready() const override;
    // The given radius about the partner's centre.
    void evaluate() override;

private:
    RefCountPtr radius_edge;
};

// A circle whose centre nothing determines, of a given radius.
class SymConstructCRadius : public SymNullPointConstruction
{
public:
    SymConstructCRadius(SymGeometryFormulas* library, gobject* target, edge* radius);

    // Ready exactly when the radius is known.
    bool ready() const override;
    // A free centre (u, v) and the given radius.
    void evaluate() override;
    // The circle loses its value as the other point and circle
    // constructions leave it.
    void carry_pending() override;

private:
    RefCountPtr radius_edge;
};
