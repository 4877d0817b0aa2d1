#include "geometry/engine/SymGNgon.h"

#include "geometry/constructions/null_construction.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/ImageMapRecord.h"
#include "geometry/engine/SymGPolygonSegment.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/solver/vertex_choice.h"
#include "geometry/symconstructions/SymNgonConstructions.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace vertex_choice;

namespace
{
int32_t FloorOf(const SymScalar& n)
{
    return static_cast<int32_t>(std::floor(n.Value().Value()));
}

SymScalar Half(const SymScalar& x)
{
    return SymScalarDivide(x, SymScalar(2));
}

// The area of one of the n triangles centre, vertex, next vertex.
SymScalar TriangleArea(const SymScalar& r, const SymScalar& n)
{
    return Half(r * r * sin(SymScalarDivide(SymScalar(2) * SymScalar::Pi(), n)));
}
} // namespace

SymGNgon::SymGNgon(SymGeometryFormulas* context, gobject* centre, gobject* first_vertex, const SymScalar& n)
    : gngon(centre, first_vertex, FloorOf(n)), SymGeomObj(context), n(n)
{
}

SymGNgon::SymGNgon(SymGeometryFormulas* context, gobject* centre, gobject* first_vertex, const SymScalar& n,
                   int32_t created, int32_t last, bool closed)
    : gngon(centre, first_vertex, FloorOf(n)), SymGeomObj(context), n(n), last(last), created(created),
      closed(closed)
{
}

bool SymGNgon::try_construct(std::unique_ptr<construction>& out, bool build)
{
    std::vector<edge*> e = pending_edges();
    e.resize(std::max<std::size_t>(e.size(), 3), nullptr);
    int32_t weight = pending_weight();
    // A count edge after the defining links adds its weight and nothing
    // else.
    if ((weight == 3 && category_of(e[1]) == graph_ce_type::gcount) ||
        (weight == 5 && category_of(e[2]) == graph_ce_type::gcount))
        --weight;
    else if (weight == 3 || weight == 5)
        return false;
    SymGeometryFormulas* context = Context();
    switch (weight)
    {
    case 0:
        return offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    case 2:
        if (category_of(e[0]) == NgonCenterCategory)
            return offer(out, build,
                         [&] { return std::make_unique<SymConstructNgonCenter>(context, this, e[0]); });
        return category_of(e[0]) == NgonPointCategory &&
               offer(out, build, [&] { return std::make_unique<SymConstructNgonP>(context, this, e[0]); });
    case 4:
        if (category_of(e[0]) == NgonCenterCategory && category_of(e[1]) == NgonPointCategory)
            return offer(out, build,
                         [&] { return std::make_unique<SymConstructNgonCenterP>(context, this, e[0], e[1]); });
        if (category_of(e[0]) == NgonCenterCategory && category_of(e[1]) == graph_ce_type::gngon_side)
            return offer(out, build, [&]
                         { return std::make_unique<SymConstructNgonCenterSide>(context, this, e[0], e[1]); });
        return category_of(e[0]) == NgonPointCategory && category_of(e[1]) == NgonPointCategory &&
               offer(out, build, [&] { return std::make_unique<SymConstructNgonPP>(context, this, e[0], e[1]); });
    default:
        return false;
    }
}

bool SymGNgon::propagate_delete_mark_from_edges()
{
    bool changed = gngon::propagate_delete_mark_from_edges();
    if (!has_flag(DeleteMark))
        return changed;
    for (gobject* point : VertexPointTable())
        if (point && !point->has_flag(DeleteMark))
        {
            point->set_flag(DeleteMark);
            changed = true;
        }
    return changed;
}

void SymGNgon::GetExplicitRange(int32_t& first_index, int32_t& last_index) const
{
    first_index = first;
    last_index = last;
}

bool SymGNgon::HasFixedCount() const
{
    return HoldsConstant(n);
}

bool SymGNgon::OpenRange(int32_t& first_index, int32_t& last_index) const
{
    if (HasFixedCount())
        return false;
    GetExplicitRange(first_index, last_index);
    return true;
}

bool SymGNgon::IsRemainderPair(int32_t p, int32_t q) const
{
    int32_t low = 0;
    int32_t high = 0;
    return OpenRange(low, high) && ((p == low && q == high) || (p == high && q == low));
}

std::vector<gobject*> SymGNgon::VertexPointTable() const
{
    std::vector<gobject*> table;
    for (int32_t k = first; k <= created; ++k)
        table.push_back(PointAt(k));
    return table;
}

void SymGNgon::select_parts()
{
    if (!is_selected())
        return;
    SymGNgon_set_implied_selections_visitor implied;
    implied.Walk(*this);
}

void SymGNgonDependentGeometryVisitor::Walk(const SymGNgon& ngon)
{
    const std::vector<gobject*> table = ngon.VertexPointTable();
    for (gobject* point : table)
        if (point)
            Visit(*point);
    for (size_t i = 0; i + 1 < table.size(); ++i)
        if (table[i] && table[i + 1])
            if (gobject* side = segment_between(table[i], table[i + 1]))
                Visit(*side);
    if (table.size() > 2 && table.front() && table.back())
        if (gobject* closing = segment_between(table.front(), table.back()))
            Visit(*closing);
}

void SymGNgon_set_implied_selections_visitor::Visit(gobject& object)
{
    if (!object.is_selected())
        object.set_status(gobject::MovesWithSelectionStatus);
}

SymScalar SymGNgon::NormalizeIndex(int32_t k) const
{
    return k < 0 ? n + SymScalar(k) : SymScalar(k);
}

SymScalar SymGNgon::NormalizeExactIndex(const SymScalar& k) const
{
    return k.Value() < ZRReal(0) ? n + k : k;
}

SymPoint SymGNgon::VertexAt(const SymScalar& k) const
{
    const SymScalar theta = SymScalarDivide(SymScalar(2) * SymScalar::Pi() * NormalizeExactIndex(k), n);
    return TransformPoint(MakeRotationAbout(SymGSegment::ExactPointOf(centre()), -theta), SymGSegment::ExactPointOf(first_vertex()));
}

SymScalar SymGNgon::Circumradius() const
{
    ConstructionFormulas* formulas = Context() ? Context()->Formulas() : nullptr;
    if (formulas)
        if (const edge* known = formulas->FindDistance(centre(), first_vertex()))
            return ConstructionFormulas::ConstraintValue(*known);
    return SymPoint_Distance(SymGSegment::ExactPointOf(centre()), SymGSegment::ExactPointOf(first_vertex()));
}

SymScalar SymGNgon::SideLength() const
{
    return SymScalar(2) * Circumradius() * sin(SymScalarDivide(SymScalar::Pi(), n));
}

SymScalar SymGNgon::Area() const
{
    return n * TriangleArea(Circumradius(), n);
}

SymScalar SymGNgon::Perimeter() const
{
    return n * SideLength();
}

SymScalar SymGNgon::RemainderPerimeter(gobject*, gobject*, int32_t p, int32_t q) const
{
    const SymScalar s = SideLength();
    return n * s - SymScalar(std::abs(q - p)) * s;
}

SymScalar SymGNgon::RemainderArea(gobject* a, gobject* b, int32_t p, int32_t q) const
{
    const SymScalar t = TriangleArea(Circumradius(), n);
    SymScalar r = n * t - SymScalar(std::abs(q - p)) * t;
    if (q - p > 0)
        r = -r;
    const SymGPolygonSegment to_centre(Context(), a, centre());
    const SymGPolygonSegment from_centre(Context(), centre(), b);
    return r + to_centre.AreaContribution() + from_centre.AreaContribution();
}

void SymGNgon::RecordSideLengths()
{
    ConstructionFormulas* formulas = Context() ? Context()->Formulas() : nullptr;
    if (!formulas)
        return;
    const std::vector<gobject*> table = VertexPointTable();
    const int32_t pairs = std::min<int32_t>(last - first, static_cast<int32_t>(table.size()) - 1);
    SymScalar d = SideLength();
    for (int32_t i = 0; i < pairs; ++i)
        if (table[i] && table[i + 1])
            if (const edge* known = formulas->FindDistance(table[i], table[i + 1]))
                d = ConstructionFormulas::ConstraintValue(*known);
    for (int32_t i = 0; i < pairs; ++i)
        if (table[i] && table[i + 1] && !formulas->FindDistance(table[i], table[i + 1]))
            formulas->RecordDistance(table[i], table[i + 1], d);
    // The closing side of a fixed n, read only within the table.
    const int32_t closing = sides() - 1;
    if (!HasFixedCount() || table.empty() || !table[0] || closing < 1 || closing > created ||
        closing >= static_cast<int32_t>(table.size()) || !table[closing])
        return;
    formulas->RecordDistance(table[0], table[closing], d);
}

void SymGNgon::SetCountFromValue(const ZRReal& value)
{
    const int32_t m = std::max(3, static_cast<int32_t>(std::floor(value.Value())));
    // The cached value of an expression in variables is theirs to give; only
    // a fixed count takes the whole number it stands for.
    if (HasFixedCount())
        n.SetCachedValue(ZRReal(m));
    set_sides(m);
}

void SymGNgon::SetCount(const SymScalar& count)
{
    n = count;
    set_sides(FloorOf(n));
}

void SymGNgon::SetCreatedRange(int32_t to)
{
    last = to;
    created = to;
}

void SymGNgon::AdjustToCount(EngineFacade& facade)
{
    const int32_t m = sides();
    const int32_t explicit_count = last - first + 1;
    const bool fixed = HasFixedCount();
    if (m < explicit_count)
    {
        last = m - 1;
        if (fixed)
        {
            // The closing side ended at a removed vertex and went with it.
            RemoveVerticesBeyondLast(facade);
            closed = false;
        }
    }
    else if (m > explicit_count)
    {
        if (closed)
        {
            RemoveClosingSegment(facade);
            closed = false;
        }
        if (created < m - 1)
            ExtendVertices(facade, m - 1);
        else
            last = m - 1;
    }
    // A fixed n is drawn closed, a symbolic one open.
    if (fixed && !closed)
        AddClosingSegment(facade);
    else if (!fixed && closed)
        RemoveClosingSegment(facade);
    closed = fixed;
}

void SymGNgon::AddClosingSegment(EngineFacade& facade)
{
    facade.CloseNgon(RefCountPtr(this));
}

void SymGNgon::RemoveClosingSegment(EngineFacade& facade)
{
    facade.RemoveSegmentBetween(PointAt(first), PointAt(last));
}

void SymGNgon::RemoveVerticesBeyondLast(EngineFacade& facade)
{
    // Points beyond the last are removed whether or not an owner hears of
    // it: left in the graph they would hold indices the n-gon no longer has.
    std::vector<gobject*> beyond;
    for (int32_t k = last + 1; k <= created; ++k)
        beyond.push_back(PointAt(k));
    facade.RemoveCountedPoints(beyond);
    created = last;
}

void SymGNgon::ExtendVertices(EngineFacade& facade, int32_t to)
{
    facade.AddNgonPoints(RefCountPtr(this), created + 1, to);
}

gobject* SymGNgon::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    gobject* centre_image = engine.make_image(transformation, centre(), listener, true);
    gobject* first_image = engine.make_image(transformation, first_vertex(), listener, true);
    if (!centre_image || !first_image)
        return nullptr;
    for (edge* link : centre_image->live_edges())
    {
        if (link->kind_code() != graph_kind::gngon_center)
            continue;
        auto* held = dynamic_cast<SymGNgon*>(link->second());
        if (held && held != this && held->first_vertex() == first_image && !held->is_deleted())
            return held;
    }
    const bool fixed = HasFixedCount();
    auto* image = new SymGNgon(Context(), centre_image, first_image, n, 1, 0, fixed);
    const RefCountPtr keep(image);
    image->copy_display_state(*this);
    image->SetCountFromValue(n.Value());
    if (!engine.add_object_if_new(image, true))
        return nullptr;
    engine.add_object(new gngon_center(centre_image, image), true);
    engine.add_object(new gngon_point(first_image, image, 0), true);
    if (listener)
        listener->image_made(this, image, 1);
    auto* record = dynamic_cast<ImageMapRecord*>(listener);
    if (EngineFacade* facade = record ? record->Facade() : nullptr)
    {
        facade->AddNgonPoints(keep, 1, image->sides() - 1);
        if (fixed)
            facade->CloseNgon(keep);
    }
    return image;
}
