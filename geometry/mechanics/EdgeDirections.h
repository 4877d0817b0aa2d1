#pragma once

#include "geometry/values/SymVector.h"
#include "numeric/s_vector.h"

class edge;
class gobject;

// The directions along which an edge acts at one of its end points, read by
// the mechanics solver to find the line of action of a force. Each comes
// numerically and exactly; where there is no direction the answer is the
// zero vector.
class EdgeDirections
{
public:
    // When the object is the edge's first end point and the second is
    // line-like: the direction of that line.
    static s_vector LineDirectionAtFirst(const edge& link, const gobject* object);
    static SymVector ExactLineDirectionAtFirst(const edge& link, const gobject* object);
    // From the object towards the other end: along the other end's line when
    // it is line-like, the unit vector towards it when it is a point.
    static s_vector DirectionFrom(const edge& link, const gobject* object);
    static SymVector ExactDirectionFrom(const edge& link, const gobject* object);
};
