#pragma once

#include "geometry/solver/gobject.h"

// An unknown of the figure (a point, a line, a circle, a variable ...): the
// base of every vertex class. It adds nothing to the graph object; it names
// the role.
class vertex : public gobject
{
};
