#pragma once

#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"

// What an object currently is, as the constructions and the measurements see
// it: its display kind, which follows its value (a circle of radius zero that
// became a point, a line held by a segment).
namespace object_shape
{
constexpr int32_t Circle = 5;
constexpr int32_t Point = 6;
constexpr int32_t Line = 7;
constexpr int32_t Segment = 11;

inline bool is_circle_like(const gobject& object)
{
    const int32_t shape = object.display_kind();
    return shape == Circle || shape == Point;
}

inline bool is_line_like(const gobject& object)
{
    const int32_t shape = object.display_kind();
    return shape == Line || shape == Segment;
}

// By class rather than by value: lines, segments and vectors.
inline bool is_line_like_kind(const gobject& object)
{
    const int32_t kind = object.kind_code();
    return kind == graph_kind::gline || kind == graph_kind::gsegment || kind == graph_kind::gvector;
}

// The object's line scaled to a unit normal, so that its equation gives
// signed distances.
inline s_line unit_line(const gobject& object)
{
    s_line line = object.get_line();
    line.normalize();
    return line;
}
}
