#pragma once

#include "geometry/engine/ConstructionChoice.h"

#include <memory>

class SymGeometryFormulas;
class construction;
class gobject;

// Builds the constructions that the choosers name. A construction class that
// the engine does not have yet cannot be built, and the object that chose
// it answers that it has no construction.

// Whether the chosen construction can be built.
bool IsBuildableChoice(const ConstructionChoice& choice);

// The solver's question to a vertex, answered from the choice: without
// build only whether a construction exists (nothing is allocated); with
// build the construction is created into out, with the target's formula
// context.
bool TryConstructChoice(const ConstructionChoice& choice, SymGeometryFormulas* context, gobject* target,
                        std::unique_ptr<construction>& out, bool build);
