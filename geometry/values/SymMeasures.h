#pragma once

#include "geometry/values/SymCircle.h"
#include "geometry/values/SymLine.h"

// Exact distances and angles between points, lines and circles. Where the
// formula depends on how the objects lie, the case is chosen once on the
// cached values and the expression of that case is returned. Every
// operation builds a new expression; nothing is simplified.

// (p . n + c) / |n|: positive on the side into which the normal points.
SymScalar SignedDistance(const SymPoint& p, const SymLine& line);
// The gap between the point and the circle line: d - r outside, r - d inside.
SymScalar Distance(const SymPoint& p, const SymCircle& circle);
// |signed distance of the centre| - r: negative when the line cuts the circle.
SymScalar Distance(const SymLine& line, const SymCircle& circle);
// The offset of two parallel lines: the value of the second line's
// normalised equation on the first line. Nothing checks that they are
// parallel.
SymScalar Distance(const SymLine& first, const SymLine& second);
// The gap between two circles that lie apart or one inside the other (a
// tolerance of 1e-12 decides), 0 when they touch, negative when they cross.
SymScalar Distance(const SymCircle& first, const SymCircle& second);
// The polar angle of v in [0, 2*pi).
SymScalar DirectionAngle(const SymVector& v);
// The counter-clockwise angle from u to v in [0, 2*pi).
SymScalar AngleBetween(const SymVector& u, const SymVector& v);
// The angle from the first line's normal to the second's.
SymScalar Angle(const SymLine& first, const SymLine& second);
// The direction angle of the line's normal.
SymScalar Angle(const SymLine& line);
