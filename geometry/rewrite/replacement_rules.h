#pragma once

#include "geometry/rewrite/edge_replacement_rule.h"

// The rewriting rules of the main engine, in the order its replacer tries
// them. Each constructor builds the rule's pattern; the names of the pattern
// objects follow the figure the rule recognises.

// A distance between a circle's centre and a point on the circle is the
// circle's radius.
class sym_replace_dist_between_center_and_circumference_point : public edge_replacement_rule
{
public:
    sym_replace_dist_between_center_and_circumference_point();
    bool check() const override;
    bool build_replacement() override;

private:
    gobject* circle;
    edge* distance;
};

// A circle's given centre on a line puts the circle's centre on the line.
class c_concentric_incidentl_rule : public edge_replacement_rule
{
public:
    c_concentric_incidentl_rule();
    bool check() const override;
    bool build_replacement() override;

private:
    gobject* point;
    gobject* circle;
    gobject* line;
};

// Of three points on a line with the distances first-middle and
// middle-last, the distance first-last follows.
class p_dp_dp_online_replacement_rule : public edge_replacement_rule
{
public:
    p_dp_dp_online_replacement_rule();
    bool build_replacement() override;

private:
    gobject* first_point;
    gobject* middle_point;
    gobject* last_point;
    edge* first_distance;
    edge* second_distance;
};

// Two angles at a common line give the angle between the two other lines.
class line_angle_angle_replacement_rule : public edge_replacement_rule
{
public:
    line_angle_angle_replacement_rule();
    bool check() const override;
    bool build_replacement() override;

private:
    gobject* common_line;
    gobject* second_line;
    gobject* third_line;
    edge* kept_angle;
    edge* replaced_angle;
};

// A side of a rectangle is as long as the opposite side.
class rectangle_side_length_replacement_rule : public edge_replacement_rule
{
public:
    rectangle_side_length_replacement_rule();
    bool check() const override;
    bool build_replacement() override;

    // Whether some live angle edge between the two lines is exactly a right
    // angle (pi/2 or 3 pi/2), by its number and by its exact value.
    static bool joined_by_right_angle(const gobject& a, const gobject& b);

private:
    gobject* corners[4];
    gobject* sides[4];
    edge* side_length;
};

// A line through two adjacent corners of a regular n-gon carries one of its
// sides.
class l_through_two_ngon_points_rule : public edge_replacement_rule
{
public:
    l_through_two_ngon_points_rule();
    bool check() const override;
    bool build_replacement() override;

private:
    gobject* line;
    gobject* ngon;
    edge* first_corner;
    edge* second_corner;
};

// An angle to a line is an angle to every line through the same two points.
class angle_to_same_line_replacement_rule : public edge_replacement_rule
{
public:
    angle_to_same_line_replacement_rule();
    bool build_replacement() override;

private:
    gobject* first_line;
    gobject* second_line;
    gobject* third_line;
    edge* angle;
};
