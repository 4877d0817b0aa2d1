#include "geometry/angles/AEVertices.h"

#include "geometry/angles/AEConstructions.h"
#include "geometry/angles/AESameDirection.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/graph_kind.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double TwoPi = 2 * std::numbers::pi;

SymScalar exact_two_pi()
{
    return SymScalar(2) * SymScalar::Pi();
}

// Hands the construction out when asked to build; answers true either way.
bool offer(std::unique_ptr<construction>& out, bool build, std::unique_ptr<construction> made)
{
    if (build)
        out = std::move(made);
    return true;
}

edge* first_pending_edge(const gobject& object)
{
    const std::vector<edge*> pending = object.pending_edges();
    return pending.empty() ? nullptr : pending.front();
}
} // namespace

int32_t dot_sign(const s_vector& a, const s_vector& b)
{
    return s_vector_dot(a, b) > ZRReal(0) ? 1 : -1;
}

AEVertex::AEVertex(ConstructionFormulas* formulas, DirectionVariables* free_directions)
    : formulas_object(formulas), free_list(free_directions)
{
}

void AEVertex::start_from_vector()
{
    exact_direction = SymScalar(get_vector().angle());
}

SymScalar AEVertex::direction_difference(const AEVertex& other) const
{
    return exact_direction - other.exact_direction;
}

void AEVertex::set_oriented_direction(const SymScalar& angle)
{
    const double t = angle.Value().Value();
    SymScalar oriented = angle;
    if (s_vector_dot(get_vector(), s_vector(std::cos(t), std::sin(t))) < ZRReal(0))
        oriented = t < 0 ? angle + SymScalar::Pi() : angle - SymScalar::Pi();
    // A number that is not finite would never come into range.
    if (std::isfinite(oriented.Value().Value()))
    {
        while (oriented.Value().Value() > TwoPi)
            oriented = oriented - exact_two_pi();
        while (oriented.Value().Value() < 0)
            oriented = oriented + exact_two_pi();
    }
    exact_direction = oriented;
}

bool AEVertex::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (pending_weight() == 0)
        return offer(out, build, std::make_unique<AENullConstruction>(this));
    if (pending_weight() != 1)
        return false;
    edge* pending = first_pending_edge(*this);
    if (!pending)
        return false;
    auto* other = dynamic_cast<AEVertex*>(pending->OtherEnd(this));
    switch (pending->construction_category())
    {
    case graph_ce_type::gangle:
        return other && offer(out, build, std::make_unique<AEConstructFromAngle>(pending, other, this));
    case graph_ce_type::gdirection:
        return offer(out, build, std::make_unique<AEConstructFromDirection>(pending, this));
    case ae_kind::same_direction_ce:
    {
        const auto* link = dynamic_cast<const AESameDirection*>(pending);
        return link && other
               && offer(out, build, std::make_unique<AEConstructFromSameDirection>(link->perpendicular == 1, other, this));
    }
    default:
        return false;
    }
}

namespace
{
// A line or segment that a relation computes keeps the relation's value.
bool computed_by_relation(gobject& part, std::unique_ptr<construction>& out, bool build)
{
    if (part.pending_weight() != 1)
        return false;
    const auto* link = dynamic_cast<const AEDependency*>(first_pending_edge(part));
    if (!link || link->computed() != &part)
        return false;
    return offer(out, build, std::make_unique<null_construction>(&part));
}
} // namespace

AELine::AELine(ConstructionFormulas* formulas, DirectionVariables* free_directions, gobject* source)
    : AEVertex(formulas, free_directions), source_object(source)
{
    start_from_vector();
}

bool AELine::try_construct(std::unique_ptr<construction>& out, bool build)
{
    return computed_by_relation(*this, out, build) || AEVertex::try_construct(out, build);
}

s_vector AELine::get_vector() const
{
    return source()->get_line().normal;
}

AESegment::AESegment(ConstructionFormulas* formulas, DirectionVariables* free_directions, gobject* first,
                     gobject* second)
    : AEVertex(formulas, free_directions), first_object(first), second_object(second)
{
    start_from_vector();
}

bool AESegment::try_construct(std::unique_ptr<construction>& out, bool build)
{
    return computed_by_relation(*this, out, build) || AEVertex::try_construct(out, build);
}

s_vector AESegment::get_vector() const
{
    return s_vector_sub(second_point()->get_point(), first_point()->get_point()).unit();
}

bool AESegment::joins(const gobject* p, const gobject* q) const
{
    return (first_point() == p && second_point() == q) || (first_point() == q && second_point() == p);
}

gobject* AESegment::common_endpoint(const AESegment& other) const
{
    for (gobject* end : {first_point(), second_point()})
        if (end == other.first_point() || end == other.second_point())
            return end;
    return nullptr;
}

SymScalar AESegment::direction_from(const gobject* point) const
{
    if (point == first_point())
        return direction();
    return direction().Value().Value() > std::numbers::pi ? direction() - SymScalar::Pi()
                                                          : direction() + SymScalar::Pi();
}

AERelation::AERelation(ConstructionFormulas* formulas, DirectionVariables* free_directions, AEVertex* first,
                       AEVertex* second, AEVertex* third)
    : AEVertex(formulas, free_directions), parts{RefCountPtr(first), RefCountPtr(second), RefCountPtr(third)}
{
}

void AERelation::on_added(constraint_engine& engine)
{
    for (int i = 0; i < 3; ++i)
    {
        auto* link = new AEDependency(this, part(i));
        dependencies[i] = RefCountPtr(link);
        engine.add_object(link, true);
    }
}

void AERelation::on_edge_removed(edge*, constraint_engine&, bool)
{
    for (edge* incident : pending_edges())
        if (auto* link = dynamic_cast<AEDependency*>(incident))
            link->turn_round();
}

AEIsosceles::AEIsosceles(ConstructionFormulas* formulas, DirectionVariables* free_directions, AESegment* first_leg,
                         AESegment* second_leg, AESegment* base)
    : AERelation(formulas, free_directions, first_leg, second_leg, base)
{
}

bool AEIsosceles::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (static_cast<uint32_t>(pending_weight()) > 2)
        return false;
    if (first_leg()->is_done())
        return offer(out, build, std::make_unique<AEConstructIsoscelesSide>(second_leg(), base(), first_leg()));
    if (second_leg()->is_done())
        return offer(out, build, std::make_unique<AEConstructIsoscelesSide>(first_leg(), base(), second_leg()));
    return offer(out, build, std::make_unique<AEConstructIsoscelesBase>(first_leg(), second_leg(), base()));
}

AEBisector::AEBisector(ConstructionFormulas* formulas, DirectionVariables* free_directions, AEVertex* first_line,
                       AEVertex* second_line, AEVertex* mid_line, const signs& orientation)
    : AERelation(formulas, free_directions, first_line, second_line, mid_line), sign_words(orientation)
{
}

bool AEBisector::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (static_cast<uint32_t>(pending_weight()) > 2)
        return false;
    const signs& s = sign_words;
    if (first_line()->is_done())
        return offer(out, build,
                     std::make_unique<AEConstructBisectorEndline>(second_line(), mid_line(), first_line(),
                                                                  s.first_second, s.second_mid));
    if (second_line()->is_done())
        return offer(out, build,
                     std::make_unique<AEConstructBisectorEndline>(first_line(), mid_line(), second_line(),
                                                                  s.second_mid, s.first_mid));
    return offer(out, build,
                 std::make_unique<AEConstructBisectorMidline>(first_line(), second_line(), mid_line(), s.second_mid,
                                                              s.first_mid));
}
