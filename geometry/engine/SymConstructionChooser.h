#pragma once

#include "geometry/engine/ConstructionChoice.h"

#include <cstdint>

class gobject;

// The choice of the construction that determines a symbolic graph object
// from its pending incident edges: by the object's pending weight, by the
// categories of its pending edges in incident-list order (q, r, s, ...),
// sometimes by the kinds of the edges or of their far ends, and by the lock
// bits and the radius-given bit of the object. A pattern that no rule
// matches gives no construction.

// Points and circles. The stored symbolic type decides whether an animation
// edge may move the object (points only).
ConstructionChoice ChoosePointOrCircleConstruction(const gobject& v, int32_t storedType);
// Lines, segments and vectors.
ConstructionChoice ChooseLineConstruction(const gobject& v);
// Midpoints, bisectors and proportional points: their own construction, at
// pending weight 4 only.
ConstructionChoice ChooseMidpointConstruction(const gobject& v);
// Central conics, given the exact conic's type (2 a parabola) and the
// numeric conic's type; a first pending image edge is passed over.
ConstructionChoice ChooseCentralConicConstruction(const gobject& v, int32_t storedConicType);
