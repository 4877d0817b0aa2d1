#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_circle.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"
#include "numeric/transform.h"

#include <cstdint>

// The numeric value of a basic geometric vertex: a kind code and four reals.
// A point (kind 6) holds x and y, a vector (14) its components, a line (7)
// its normal and constant, a circle (5) its centre and radius. A point keeps
// a curve parameter in the fourth value.
class geometry_snapshot
{
public:
    static constexpr int32_t CircleKind = 5;
    static constexpr int32_t PointKind = 6;
    static constexpr int32_t LineKind = 7;
    static constexpr int32_t VectorKind = 14;

    geometry_snapshot() = default;
    geometry_snapshot(const geometry_snapshot&) = default;
    geometry_snapshot& operator=(const geometry_snapshot&) = default;

    void set_point(const s_point& p);
    void set_vector(const s_vector& v);
    void set_line(const s_line& line);
    void set_circle(const s_circle& circle);

    // The value read as each record, whatever its kind.
    s_point point() const { return s_point(values[0], values[1]); }
    s_vector vector() const { return s_vector(values[0], values[1]); }
    s_line line() const { return s_line(values[0], values[1], values[2]); }
    s_circle circle() const { return s_circle(s_point(values[0], values[1]), values[2]); }

    // Same kind and same defining values (two for points and vectors, three
    // for lines and circles); other kinds never compare equal.
    bool equals(const geometry_snapshot& other) const;
    // Maps a point, vector, line or circle; other kinds stay as they are.
    void apply(const transform& map);

    int32_t kind = 0;
    ZRReal values[4];
};
