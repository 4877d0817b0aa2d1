#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_region.h"
#include "numeric/transform.h"

// Which stretch of an unbounded conic a view region shows. The map carries
// the conic's unit form onto the drawn conic; the answers are bounds on the
// unit form's parameter u, and false when the region shows none of it.

// The branch x = cosh u, y = sinh u, u >= 0.
bool hyperbola_visible_range(const s_region& region, const transform& map, ZRReal& lower, ZRReal& upper);
// The half x = u, y = u^2, u >= 0.
bool parabola_visible_range(const s_region& region, const transform& map, ZRReal& lower, ZRReal& upper);
