#pragma once

// Angles of pixels about a centre, in radians, counter-clockwise on the
// screen: the y difference is negated, so that an arc from a start point to
// an end point runs the way the toolkit draws arcs.

// A value in [0, 2 pi).
double AngleMod2Pi(double a);
// Whether a lies on the counter-clockwise sweep from start to end, both ends included.
bool IsAngleInSweep(double a, double start, double end);
// The screen angle of the point about the centre; false when they coincide.
bool PointAngle(int px, int py, int cx, int cy, double& out);
double PixelDistance(int x1, int y1, int x2, int y2);
bool IsPointInArcSweep(int px, int py, int cx, int cy, double start, double end);
// The pixels where the circle crosses the row lineY (xa right, xb left);
// false when it misses the row.
bool CircleCrossingsAtY(int cx, int cy, double r, int lineY, int& xa, int& xb);
// The pixels where the circle crosses the column lineX (ya below, yb above).
bool CircleCrossingsAtX(int cx, int cy, double r, int lineX, int& ya, int& yb);
