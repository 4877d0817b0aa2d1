#pragma once

#include "algebra/base/RefCountObject.h"

class ConstructionFormulas;
class SymGeometryFormulas;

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

    // The construction-formulas record; null without a library.
    ConstructionFormulas* GetFormulas() const;
    SymGeometryFormulas* Library() const { return library; }

protected:
    // Constructions are deleted through their construction base.
    ~SymConstruction() = default;

private:
    SymGeometryFormulas* library;
};
