#pragma once

#include "geometry/constructions/linked_construction.h"

class gngon;

// The common part of the constructions of a regular n-gon. An n-gon is
// determined by moving its centre point and its first vertex point; a
// successful evaluation then marks the n-gon defined and evaluated again,
// since a pending step before may have cleared both.
class ngon_construction : public linked_construction
{
public:
    ngon_construction(gobject* target, std::initializer_list<edge*> links) : linked_construction(target, links) {}

    void evaluate() override;
    void after_plan() override;

protected:
    // Places the two defining points.
    virtual void place() = 0;

    gngon& ngon() const;
    void set_centre(const s_point& position) const;
    void set_first_vertex(const s_point& position) const;
};

// Two vertex points given: the centre is the apex of the isosceles triangle
// over them whose angle is their clockwise central angle.
class construct_ngon_p_p : public ngon_construction
{
public:
    construct_ngon_p_p(gobject* target, edge* first, edge* second);
    void reset() override;

protected:
    void place() override;

private:
    int32_t k1 = 0;
    int32_t k2 = 0;
};

// One vertex point given: the centre stays, the first vertex turns so that
// the point is vertex k.
class construct_ngon_p : public ngon_construction
{
public:
    construct_ngon_p(gobject* target, edge* vertex_link);
    void reset() override;

protected:
    void place() override;

private:
    int32_t k = 0;
};

// The centre and one vertex point given.
class construct_ngon_center_p : public ngon_construction
{
public:
    construct_ngon_center_p(gobject* target, edge* centre_link, edge* vertex_link);
    void reset() override;

protected:
    void place() override;

private:
    int32_t k = 0;
};

// The centre and the line of one side given.
class construct_ngon_center_side : public ngon_construction
{
public:
    construct_ngon_center_side(gobject* target, edge* centre_link, edge* side_link);
    void reset() override;

protected:
    void place() override;

private:
    int32_t k1 = 0;
    int32_t k2 = 0;
};

// The centre given: the n-gon keeps its first vertex and takes its size
// and orientation from it.
class construct_ngon_center : public ngon_construction
{
public:
    construct_ngon_center(gobject* target, edge* centre_link);

protected:
    void place() override;
};

// A vertex point of a determined n-gon, at the index its link carries.
class construct_c_ngon_special_point : public linked_construction
{
public:
    construct_c_ngon_special_point(gobject* target, edge* vertex_link, bool skip);

    void evaluate() override;
    void after_plan() override;
    // Binds the n-gon.
    void reset() override;

private:
    bool skip;
};
