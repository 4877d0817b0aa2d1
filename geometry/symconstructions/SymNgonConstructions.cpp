#include "geometry/symconstructions/SymNgonConstructions.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymTransform.h"

#include <algorithm>

namespace
{
SymGNgon* ExactNgon(gobject* target)
{
    return dynamic_cast<SymGNgon*>(target);
}

int32_t VertexIndexOf(const edge* link)
{
    return static_cast<const gngon_point*>(link)->index();
}

SymPoint ExactPoint(gobject* object)
{
    return SymGSegment::ExactPointOf(object);
}

void SetExactPoint(gobject* object, const SymPoint& p)
{
    if (SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object))
        exact->SetPoint(p);
}

// 2 pi k / n.
SymScalar VertexAngle(const SymScalar& k, const SymScalar& n)
{
    return SymScalarDivide(SymScalar(2) * SymScalar::Pi() * k, n);
}

// The first vertex, from the point at vertex k (normalised k'): the point
// turned back counter-clockwise by the vertex angle; vertex 0 is the point.
SymPoint FirstVertexFrom(const SymPoint& vertex, const SymScalar& k, bool is_first, const SymGNgon& ngon,
                         const SymPoint& centre)
{
    if (is_first)
        return vertex;
    return TransformPoint(MakeRotationAbout(centre, VertexAngle(k, ngon.Count())), vertex);
}
} // namespace

void SymConstructNgonPP::evaluate()
{
    construct_ngon_p_p::evaluate();
    SymGNgon* ngon = ExactNgon(target());
    if (!ngon)
        return;
    const SymScalar& n = ngon->Count();
    // 1. The clockwise count of sides from A to B.
    const SymPoint a = ExactPoint(far_end(0));
    const SymPoint b = ExactPoint(far_end(1));
    const SymScalar k2 = ngon->NormalizeIndex(VertexIndexOf(link(1)));
    SymScalar delta = k2 - ngon->NormalizeIndex(VertexIndexOf(link(0)));
    if (delta.Value() < ZRReal(0))
        delta = delta + n;
    // 2. The base angle of the isosceles triangle centre, A, B.
    const SymScalar alpha = SymScalarDivide(SymScalar::Pi() * delta, n);
    const SymScalar beta = SymScalarDivide(SymScalar::Pi(), SymScalar(2)) - alpha;
    // 3. The apex lies to the right of A -> B, at |h| tan(beta) from the
    // midpoint.
    const SymVector h = SymVector_Subtract(b, a) * SymScalarDivide(SymScalar(1), SymScalar(2));
    const SymVector u = h.UnitPerpendicular();
    const SymScalar t = SymScalarDivide(h.Length() * sin(beta), cos(beta));
    // 4. and 5. The centre, and the first vertex from B.
    const SymPoint centre(SymVector_Subtract(a + h, SymVector_Scale(t, u)));
    SetExactPoint(ngon->centre(), centre);
    SetExactPoint(ngon->first_vertex(),
                  TransformPoint(MakeRotationAbout(centre, VertexAngle(k2, n)), static_cast<const SymVector&>(b)));
    ngon->RecordSideLengths();
}

void SymConstructNgonP::evaluate()
{
    construct_ngon_p::evaluate();
    SymGNgon* ngon = ExactNgon(target());
    ConstructionFormulas* formulas = GetFormulas();
    if (!ngon || !formulas)
        return;
    // The centre stays where it is drawn, as a free point; the first vertex
    // is the given point turned back by its vertex angle.
    const SymPoint centre = formulas->FreePointValue(ngon->centre());
    const int32_t k = VertexIndexOf(link(0));
    SetExactPoint(ngon->first_vertex(),
                  FirstVertexFrom(ExactPoint(far_end(0)), ngon->NormalizeIndex(k), k == 0, *ngon, centre));
}

void SymConstructNgonCenterP::evaluate()
{
    construct_ngon_center_p::evaluate();
    SymGNgon* ngon = ExactNgon(target());
    if (!ngon)
        return;
    const SymPoint centre = ExactPoint(far_end(0));
    const int32_t k = VertexIndexOf(link(1));
    SetExactPoint(ngon->first_vertex(),
                  FirstVertexFrom(ExactPoint(far_end(1)), ngon->NormalizeIndex(k), k == 0, *ngon, centre));
    SetExactPoint(ngon->centre(), centre);
    ngon->RecordSideLengths();
}

void SymConstructNgonCenter::evaluate()
{
    construct_ngon_center::evaluate();
    SymGNgon* ngon = ExactNgon(target());
    ConstructionFormulas* formulas = GetFormulas();
    if (!ngon || !formulas)
        return;
    formulas->FreePointValue(ngon->first_vertex());
    SetExactPoint(ngon->centre(), ExactPoint(far_end(0)));
}

void SymConstructNgonCenterSide::evaluate()
{
    construct_ngon_center_side::evaluate();
    SymGNgon* ngon = ExactNgon(target());
    ConstructionFormulas* formulas = GetFormulas();
    const SymBasicGeomObj* side = SymBasicGeomObj::FromGobject(far_end(1));
    if (!ngon || !formulas || !side)
        return;
    const SymScalar& n = ngon->Count();
    const auto* side_link = static_cast<const gngon_side*>(link(1));
    const int32_t m = std::min(side_link->first_vertex(), side_link->second_vertex());
    // 1. to 4. The vertex at the counter-clockwise end of the side: on the
    // perpendicular from the centre turned by pi / n.
    const SymPoint centre = ExactPoint(far_end(0));
    const SymLine line = side->GetLine();
    const SymLine perpendicular =
        SymGeometryFormulas::LineAtAngle(line, SymScalarDivide(SymScalar::Pi(), SymScalar(2)), centre);
    const SymLine turned =
        TransformLine(MakeRotationAbout(centre, SymScalarDivide(SymScalar::Pi(), n)), perpendicular);
    const SymPoint vertex = Library()->IntersectLines(turned, line);
    // 5. and 6. The first vertex, as the numeric construction turns it.
    SetExactPoint(ngon->first_vertex(),
                  FirstVertexFrom(vertex, ngon->NormalizeIndex(m), m == 0, *ngon, centre));
    SetExactPoint(ngon->centre(), centre);
    // 7. The circumradius from the side's distance to the centre.
    const SymScalar d = formulas->CentreLineDistance(far_end(0), far_end(1));
    formulas->RecordDistance(ngon->first_vertex(), far_end(0),
                             fabs(SymScalarDivide(d, cos(SymScalarDivide(SymScalar::Pi(), n)))));
    ngon->RecordSideLengths();
}

void SymConstructCNgonSpecialPoint::evaluate()
{
    if (inactive)
        return;
    auto* ngon = dynamic_cast<SymGNgon*>(far_end(0));
    const int32_t k = VertexIndexOf(link(0));
    if (ngon && !ngon->is_valid_index(k))
    {
        carry_pending();
        return;
    }
    construct_c_ngon_special_point::evaluate();
    if (ngon)
        SetExactPoint(target(), ngon->VertexAt(SymScalar(k)));
}
