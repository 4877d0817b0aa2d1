#pragma once

#include <vector>

class edge;
class gcurve_approximation;
class gcurvilinear_polygon;
class gngon;
class gobject;

// Assembles a curvilinear polygon from the user's selection: from selected
// sides (segments, vectors and arc approximations) chained end to end, or
// from selected points joined along the lines, approximations and n-gons
// they share. With build clear the answer says whether the selection makes
// a polygon and nothing is appended.
namespace polygon_builder
{
// The queries on two points.
// A line or segment through both, or for a midpoint and an end of its
// relation the common line of the relation's ends.
gobject* common_line(const gobject& a, const gobject& b);
// An approximation both are samples of, as neighbours (any two samples of
// an arc approximation, unless neighbours_only is set).
gcurve_approximation* common_curve_approximation(const gobject& a, const gobject& b, bool neighbours_only);
// An n-gon both stand on.
gngon* common_ngon(const gobject& a, const gobject& b);
// Whether a side of a polygon can run from a to b.
bool connected(const gobject& a, const gobject& b);

// From the selected objects of the list, each point in turn joined to the
// next and the last to the first.
bool from_selected_points(const std::vector<gobject*>& objects, gcurvilinear_polygon& polygon, bool build);
// From the selected sides of the list, chained end to end; with
// allow_closing an open chain is closed by a straight side.
bool from_selected_sides(const std::vector<gobject*>& objects, gcurvilinear_polygon& polygon, bool build,
                         bool allow_closing);
// The sides first, then the points.
bool from_selection(const std::vector<gobject*>& objects, gcurvilinear_polygon& polygon, bool build,
                    bool allow_closing);
}
