#pragma once

#include "geometry/constructions/construct_ngon.h"
#include "geometry/symconstructions/SymConstruction.h"

class SymGNgon;

// The exact constructions of regular n-gons. Each runs its numeric
// construction first and then gives the n-gon's centre object and first
// vertex object their exact points (vertex k is the first vertex turned
// clockwise by 2 pi k' / n about the centre, k' counting back from n for a
// negative k). They record no relaxed constraints.

// Two vertex points given.
class SymConstructNgonPP : public construct_ngon_p_p, public SymConstruction
{
public:
    SymConstructNgonPP(SymGeometryFormulas* library, gobject* target, edge* first, edge* second)
        : construct_ngon_p_p(target, first, second), SymConstruction(library)
    {
    }
    void evaluate() override;
};

// One vertex point given: the centre is free, the first vertex follows.
class SymConstructNgonP : public construct_ngon_p, public SymConstruction
{
public:
    SymConstructNgonP(SymGeometryFormulas* library, gobject* target, edge* vertex_link)
        : construct_ngon_p(target, vertex_link), SymConstruction(library)
    {
    }
    void evaluate() override;
};

// The centre and one vertex point given.
class SymConstructNgonCenterP : public construct_ngon_center_p, public SymConstruction
{
public:
    SymConstructNgonCenterP(SymGeometryFormulas* library, gobject* target, edge* centre_link, edge* vertex_link)
        : construct_ngon_center_p(target, centre_link, vertex_link), SymConstruction(library)
    {
    }
    void evaluate() override;
};

// The centre given: the first vertex is free.
class SymConstructNgonCenter : public construct_ngon_center, public SymConstruction
{
public:
    SymConstructNgonCenter(SymGeometryFormulas* library, gobject* target, edge* centre_link)
        : construct_ngon_center(target, centre_link), SymConstruction(library)
    {
    }
    void evaluate() override;
};

// The centre and the line of one side given.
class SymConstructNgonCenterSide : public construct_ngon_center_side, public SymConstruction
{
public:
    SymConstructNgonCenterSide(SymGeometryFormulas* library, gobject* target, edge* centre_link, edge* side_link)
        : construct_ngon_center_side(target, centre_link, side_link), SymConstruction(library)
    {
    }
    void evaluate() override;
};

// A vertex point of a determined n-gon; an index outside the n-gon's
// explicit vertices leaves the point pending.
class SymConstructCNgonSpecialPoint : public construct_c_ngon_special_point, public SymConstruction
{
public:
    SymConstructCNgonSpecialPoint(SymGeometryFormulas* library, gobject* target, edge* vertex_link, bool inactive)
        : construct_c_ngon_special_point(target, vertex_link, inactive), SymConstruction(library),
          inactive(inactive)
    {
    }
    void evaluate() override;

private:
    bool inactive;
};
