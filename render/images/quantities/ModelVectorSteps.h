#pragma once

// The few steps on model points and vectors that the dimension images take
// over and over: moving a point, scaling, unit vectors by angle and between
// two points. Doubles in, the engine's exact-kind values out.

#include "numeric/s_vector.h"

#include <cmath>

namespace ModelVectorSteps
{
inline s_point Plus(const s_point& p, const s_vector& v)
{
    return s_point(s_vector_add(p, v));
}

inline s_vector Times(double f, const s_vector& v)
{
    return s_vector_scale_left(ZRReal(f), v);
}

// The unit vector at the angle, in radians from the x axis.
inline s_vector Polar(double angle)
{
    return s_vector(ZRReal(std::cos(angle)), ZRReal(std::sin(angle)));
}

inline s_vector Direction(const s_point& from, const s_point& to)
{
    return s_vector_sub(to, from).unit();
}
} // namespace ModelVectorSteps
