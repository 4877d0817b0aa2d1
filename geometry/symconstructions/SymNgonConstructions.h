#pragma once

#include "geometry/constructions/construct_ngon.h"
#include "geometry/symconstructions/SymConstruction.h"

#include <utility>

class SymGNgon;

// The exact constructions of regular n-gons. Each runs its numeric
// construction first and then gives the n-gon's centre object and first
// vertex object their exact points (vertex k is the first vertex turned
// clockwise by 2 pi k' / n about the centre, k' counting back from n for a
// negative k). They record no relaxed constraints.

// The numeric construction with the symbolic part beside it; the library
// comes first, then the numeric construction's own arguments.
template <class Numeric>
class SymNgonConstruction : public Numeric, public SymConstruction
{
public:
    template <class... Arguments>
    explicit SymNgonConstruction(SymGeometryFormulas* library, Arguments&&... arguments)
        : Numeric(std::forward<Arguments>(arguments)...), SymConstruction(library)
    {
    }
};

// Two vertex points given.
class SymConstructNgonPP : public SymNgonConstruction<construct_ngon_p_p>
{
public:
    using SymNgonConstruction::SymNgonConstruction;
    void evaluate() override;
};

// One vertex point given: the centre is free, the first vertex follows.
class SymConstructNgonP : public SymNgonConstruction<construct_ngon_p>
{
public:
    using SymNgonConstruction::SymNgonConstruction;
    void evaluate() override;
};

// The centre and one vertex point given.
class SymConstructNgonCenterP : public SymNgonConstruction<construct_ngon_center_p>
{
public:
    using SymNgonConstruction::SymNgonConstruction;
    void evaluate() override;
};

// The centre given: the first vertex is free.
class SymConstructNgonCenter : public SymNgonConstruction<construct_ngon_center>
{
public:
    using SymNgonConstruction::SymNgonConstruction;
    void evaluate() override;
};

// The centre and the line of one side given.
class SymConstructNgonCenterSide : public SymNgonConstruction<construct_ngon_center_side>
{
public:
    using SymNgonConstruction::SymNgonConstruction;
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
