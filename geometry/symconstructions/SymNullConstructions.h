#pragma once

// The symbolic constructions of objects that nothing determines: each keeps
// its target where it is and, where the target holds an exact value, makes
// that value an expression in new variables holding the drawn value, so that
// dragging the object changes those variables and everything built from it
// follows at the next evaluation.

#include "geometry/constructions/null_construction.h"
#include "geometry/symconstructions/SymConstructionTwin.h"

// A free point: the first free point of a pass becomes (u, v), a later one
// lies at a new distance and direction from it. A free circle gets a centre
// (u, v) and, unless its radius is given, a radius r.
class SymNullPointConstruction : public SymConstructionTwin<null_construction>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    void evaluate() override;
    // A free point only; a free circle names its radius elsewhere.
    bool keeps_to_its_givens() const override;
    bool places_free_point() const override { return keeps_to_its_givens(); }
};

// A free line: a unit normal at a new angle and a new constant.
class SymNullLineConstruction : public SymConstructionTwin<null_construction>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    void evaluate() override;
};

// A free conic.
class SymNullConicConstruction : public SymConstructionTwin<null_construction>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A free translation: its vector becomes (u, v).
class SymNullTranslationConstruction : public SymConstructionTwin<null_construction>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    void evaluate() override;
};
