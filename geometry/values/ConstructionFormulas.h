#pragma once

#include "algebra/names/NameGenerators.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/values/SymPoint.h"
#include "numeric/s_vector.h"

#include <cstdint>

class EngineFacade;
class NameSpace;

// The record through which the exact constructions of one evaluation pass
// name the intermediate values they build, so that results that reuse a value
// print it once as a short name with its definition.
class ConstructionFormulas
{
public:
    // The names come from the space (not owned, may be null), which is
    // shared with the engine's other generators so that no name is handed
    // out twice.
    explicit ConstructionFormulas(NameSpace* names);
    ConstructionFormulas(const ConstructionFormulas&) = delete;
    ConstructionFormulas& operator=(const ConstructionFormulas&) = delete;

    // False only for a value that is exactly 0 or 1 by its node's own tests
    // (a real within 1e-8 of either counts); a plain number such as 2 needs a
    // name.
    static bool NeedsName(const SymScalar& value);
    // An intermediate variable named by the phi generator, bound to the value
    // with its cached value and the given flag, when the value needs a name;
    // otherwise a copy of the value.
    SymScalar MakeIntermediate(const SymScalar& value, int32_t flag);

    // A point whose coordinates are new variables named by the u and v
    // generators, holding the given numeric coordinates as their values:
    // the exact value of a point that nothing determines.
    SymPoint NewFreePoint(const s_vector& position);

    // Starts the naming afresh for a new evaluation pass, so that every pass
    // hands out the same names; nothing happens when no name was handed out
    // since the last reset.
    void Reset();

    // The facade that owns the record (not owned; null for a record made
    // outside a facade): lookups of facts held in the facade's graph go
    // through it.
    void SetFacade(EngineFacade* owner) { facade = owner; }
    EngineFacade* Facade() const { return facade; }

private:
    SubscriptNameGenerator phiGenerator;
    SubscriptNameGenerator uGenerator;
    SubscriptNameGenerator vGenerator;
    bool changed = false;
    EngineFacade* facade = nullptr;
};
