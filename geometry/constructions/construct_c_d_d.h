#pragma once

#include "geometry/constructions/gcirc_construction.h"

class edge;

// A point or circle centre on the loci of two distance-type constraints:
// where the two loci meet, on the side of the line of centres (or of the
// foot on the line) where the target is now.
class construct_c_d_d : public gcirc_construction
{
public:
    // The optional third edge, when given, decides the side in place of the
    // target: the side opposite to its far end.
    construct_c_d_d(gobject* target, edge* first, edge* second, edge* third, int32_t dof_left = 0);

    bool ready() const override;
    void evaluate() override;
    bool trial() override;
    void reset() override;

    // Recomputes orientation from where the target (or the third edge's far
    // end) is now.
    virtual void choose_orientation();
    int32_t orientation() const { return orientation_sign; }

    // The orientation tests: +1 or -1, or 0 when the two centres (or the
    // centre and the foot) coincide and the test cannot decide.
    int32_t orientation_circles(const s_point& p) const;
    int32_t orientation_circle_line(const gobject& circle, const gobject& line, const s_point& p) const;

protected:
    void bind();
    // The intersection of the two loci with the given distances; 0 on
    // success.
    int32_t compute_with(ZRReal d1, ZRReal d2, s_point& out) const;
    int32_t compute(s_point& out) const;
    edge& first_edge() const;
    edge& second_edge() const;
    int32_t first_side() const { return side1; }
    int32_t second_side() const { return side2; }
    const gobject& first_neighbour() const { return *neighbour1; }
    const gobject& second_neighbour() const { return *neighbour2; }

private:
    void orient_from(const s_point& p);

    int32_t orientation_sign = 1;
    int32_t side1 = -1;
    int32_t side2 = -1;
    RefCountPtr edge1;
    RefCountPtr edge2;
    RefCountPtr edge3;
    gobject* neighbour1 = nullptr;
    gobject* neighbour2 = nullptr;
};

// The same for a circle whose radius a radius constraint gives.
class construct_c_d_d_radius : public construct_c_d_d
{
public:
    construct_c_d_d_radius(gobject* target, edge* first, edge* second, edge* radius);

    bool ready() const override;
    void evaluate() override;
    bool trial() override;

private:
    RefCountPtr radius_edge;
};

// A circle with a free radius on two distance-type constraints: it keeps
// the radius it had at the last reset, and changes it by the least step that
// makes the loci meet when they do not.
class construct_c_d_d_free_radius : public construct_c_d_d
{
public:
    construct_c_d_d_free_radius(gobject* target, edge* first, edge* second);

    void evaluate() override;
    bool trial() override;
    void reset() override;

    // The radius adjustments; a, b and r change in place.
    static void adjust_radius_circles(ZRReal d, ZRReal& a, ZRReal& b, ZRReal& r, int32_t t, int32_t u);
    static void adjust_radius_circle_line(ZRReal e, ZRReal& a, ZRReal& b, ZRReal& r, int32_t t, int32_t u);

private:
    int32_t compute_free(s_point& centre, ZRReal& r) const;

    ZRReal stored_radius;
};
