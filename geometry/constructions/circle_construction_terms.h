#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_circle.h"

#include <cstdint>

class edge;
class gobject;

// The terms from which the point and circle constructions compute: on which
// side of its other end each constraint holds now, and the distance or
// offset it imposes. Side codes are +1 or -1 and are recomputed from the
// drawing before every evaluation, so a solution stays on its drawn side.

// +1 when a centre lies inside the other circle, or a circle's centre or a
// line lies on the negative side of the line; else -1.
int32_t edge_side(const edge& constraint);
// For two circle-like ends the distance their centres must have; for a
// circle-like end and a line the signed offset of the centre from the line.
ZRReal edge_target_distance(const edge& constraint, int32_t side);
bool is_incidence(const edge& constraint);
// Whether the circle's radius enters what the edge imposes.
bool radius_counts(const edge& constraint, const gobject& circle);
// How the target's radius enters the edge's locus: -1, 0 or +1.
int32_t radius_coefficient(const edge& constraint, const gobject& target, int32_t side);
// The locus term of the edge without the target's radius.
ZRReal constraint_offset(const edge& constraint, const gobject& target, const gobject& neighbour, int32_t side);
// Neither centre lies strictly inside the other circle.
bool circles_apart(const s_circle& a, const s_circle& b);
