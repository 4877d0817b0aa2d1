#pragma once

#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymPoint.h"

class SymGBasicEllipse;
class gobject;

// Reading and storing the exact values the conic constructions work on.

// The exact point (a circle's centre) of a point-like object; the origin
// for an object without an exact value.
SymPoint ExactPointOf(gobject* object);
// The exact line of a line-like object; the default line without one.
SymLine ExactLineOf(gobject* object);
// The exact conic of a conic vertex; null for any other object.
SymGBasicEllipse* ExactConicOf(gobject* object);
// Stores the conic as the exact value of the conic vertex; false, and
// nothing stored, for an object without an exact conic.
bool StoreExactConic(gobject* conic, const SymEllipse& value);
// Stores the point as the exact centre of the point or circle (a circle
// keeps its radius); false for an object without an exact value.
bool StoreExactCentre(gobject* object, const SymVector& centre);
