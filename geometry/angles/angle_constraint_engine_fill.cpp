#include "algebra/scalar/FlaggedSymScalar.h"
#include "geometry/angles/AngleConstraintCreators.h"
#include "geometry/angles/angle_constraint_engine.h"
#include "geometry/angles/exact_forms.h"
#include "geometry/rewrite/ngon_view.h"
#include "geometry/solver/gcentral_transform.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcongruence3.h"
#include "geometry/solver/gcongruence4.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/SymDirection.h"

#include <cmath>

namespace
{
bool is_linear(const gobject* object)
{
    return object && object->ce_type() == graph_ce_type::gline;
}

bool is_line_or_segment(const gobject* object)
{
    return object && (object->kind_code() == graph_kind::gline || object->kind_code() == graph_kind::gsegment);
}

bool is_linear_kind(const gobject* object)
{
    return is_line_or_segment(object) || (object && object->kind_code() == graph_kind::gvector);
}

bool is_point(const gobject* object)
{
    return object && object->kind_code() == graph_kind::gpoint;
}

gobject* centre_of(const gobject& circle)
{
    const auto* exact = dynamic_cast<const gcircle*>(&circle);
    return exact ? exact->centre_object() : nullptr;
}

// The far end of the last live definition edge of a transformation.
gobject* defining_object(const gobject& transformation)
{
    gobject* found = nullptr;
    for (edge* link : transformation.live_edges())
        if (link->kind_code() == graph_kind::gtransform_definition)
            found = link->OtherEnd(&transformation);
    return found;
}

// A rotation's angle, exact when the rotation has an exact one.
SymScalar rotation_angle(const gobject& rotation)
{
    if (const auto* exact = dynamic_cast<const QuantitativeSymEdge*>(&rotation))
        return exact->ExactValue();
    const auto* numeric = dynamic_cast<const gcentral_transform*>(&rotation);
    return numeric ? SymScalar(numeric->parameter()) : SymScalar();
}
} // namespace

void angle_constraint_engine::fill_from(const constraint_engine& main)
{
    const std::vector<gobject*> live = main.objects().live();
    main_order.clear();
    for (size_t i = 0; i < live.size(); ++i)
        main_order[live[i]] = i;
    make_line_vertices(live);
    copy_angle_and_direction_edges(live);
    add_incidence_relations(live);
    add_tangent_radius_links(live);
    add_congruence_relations(live);
    add_equal_distance_isosceles(live);
    add_transformation_relations(live);
    add_tangent_pair_bisectors(live);
    add_ngon_relations(live);
}

void angle_constraint_engine::make_line_vertices(const std::vector<gobject*>& live)
{
    for (gobject* object : live)
        if (is_linear(object) && !object->is_edge())
        {
            auto* made = new AELine(formulas(), &free_list, object);
            lines[object] = made;
            register_object(made);
        }
}

void angle_constraint_engine::copy_angle_and_direction_edges(const std::vector<gobject*>& live)
{
    for (gobject* object : live)
    {
        if (object->kind_code() == graph_kind::gangle)
        {
            const auto* angle = static_cast<const gangle*>(object);
            add_angle_edge(find_line_vertex(angle->first()), find_line_vertex(angle->second()), ExactConstraintValue(*angle),
                           (angle->orientation() & gangle::HalfTurnBit) != 0,
                           (angle->orientation() & gangle::CounterclockwiseBit) != 0);
        }
        else if (object->kind_code() == graph_kind::gdirection)
        {
            const auto* direction = static_cast<const edge*>(object);
            const auto* exact = dynamic_cast<const SymDirection*>(direction);
            AELine* line = find_line_vertex(direction->first());
            if (!line || (exact && exact->is_slope_form()))
                continue;
            const SymScalar value = exact ? exact->ScalarValue() : SymScalar(direction->get_vector().angle());
            register_object(new SymDirection(line, FlaggedSymScalar(value, 0), false));
        }
    }
}

void angle_constraint_engine::add_incidence_relations(const std::vector<gobject*>& live)
{
    CircleIncidenceConstraintCreator on_circle;
    LineIncidenceConstraintCreator on_line;
    for (gobject* object : live)
    {
        if (object->kind_code() == graph_kind::gcircle)
            for_incident_pairs(object, on_circle, graph_kind::gincidence);
        else if (is_linear_kind(object))
            for_incident_pairs(object, on_line, graph_kind::gincidence);
    }
}

void angle_constraint_engine::add_tangent_radius_links(const std::vector<gobject*>& live)
{
    for (gobject* object : live)
    {
        if (object->kind_code() != graph_kind::gtangency)
            continue;
        const auto* tangency = static_cast<const edge*>(object);
        gobject* linear = tangency->first();
        gobject* circle = tangency->second();
        if (!is_linear(linear) || !circle || circle->kind_code() != graph_kind::gcircle)
            continue;
        // The radius to the touching point is perpendicular to the tangent:
        // its direction is the tangent's normal, up to a half turn.
        for (gobject* p : collect_neighbours(*linear, graph_kind::gincidence))
            if (is_point(p) && p->is_joined_by(graph_kind::gincidence, circle))
                add_same_direction(find_line_vertex(linear), segment_between(centre_of(*circle), p), 0);
    }
}

bool angle_constraint_engine::is_parallelogram(const gobject& congruence) const
{
    const auto& c = static_cast<const gcongruence4&>(congruence);
    const gsegment* first = c.first_segment();
    const gsegment* second = c.second_segment();
    if (!first || !second)
        return false;
    gobject* a1 = first->first_end_point();
    gobject* a2 = first->second_end_point();
    gobject* b1 = second->first_end_point();
    gobject* b2 = second->second_end_point();
    const s_vector u = s_vector_sub(a2->get_point(), a1->get_point());
    const s_vector w = s_vector_sub(b2->get_point(), b1->get_point());
    // Along the boundary the opposite sides run against each other.
    if (s_vector_dot(u, w) > ZRReal(0))
        std::swap(b1, b2);
    if (std::fabs(s_vector_cross(u, w).Value()) >= 1e-8)
        return false;
    for (edge* link : collect_incident_edges(*a1, graph_kind::gdistance))
    {
        const gobject* other = link->OtherEnd(a1);
        if (other == &congruence || other->kind_code() != graph_kind::gcongruence4)
            continue;
        const auto* x = static_cast<const gcongruence4*>(other);
        if (x->joins_segment_end_points(a2, b1) && x->joins_segment_end_points(b2, a1))
            return true;
    }
    return false;
}

void angle_constraint_engine::add_congruence_relations(const std::vector<gobject*>& live)
{
    for (gobject* object : live)
    {
        if (object->kind_code() == graph_kind::gcongruence3)
        {
            const auto* c = static_cast<const gcongruence3*>(object);
            add_isosceles(segment_between(c->apex(), c->first_far_end()),
                          segment_between(c->apex(), c->second_far_end()),
                          segment_between(c->first_far_end(), c->second_far_end()));
        }
        else if (object->kind_code() == graph_kind::gcongruence4 && is_parallelogram(*object))
        {
            const auto* c = static_cast<const gcongruence4*>(object);
            add_same_direction(
                segment_between(c->first_segment()->first_end_point(), c->first_segment()->second_end_point()),
                segment_between(c->second_segment()->first_end_point(), c->second_segment()->second_end_point()), 0);
        }
    }
}

void angle_constraint_engine::add_equal_distance_isosceles(const std::vector<gobject*>& live)
{
    for (gobject* p : live)
    {
        if (!is_point(p))
            continue;
        const std::vector<edge*> distances = collect_incident_edges(*p, graph_kind::gdistance);
        for (size_t i = 0; i < distances.size(); ++i)
        {
            const edge* e = distances[i];
            gobject* a = e->OtherEnd(p);
            if (!is_point(a))
                continue;
            for (size_t j = i + 1; j < distances.size(); ++j)
            {
                const edge* f = distances[j];
                gobject* b = f->OtherEnd(p);
                // Equal in form only: no expansion, so that a costly
                // expression is not expanded for every pair.
                if (!is_point(b) || !PerformedForm(ExactConstraintValue(*e) - ExactConstraintValue(*f)).IsZero())
                    continue;
                add_isosceles(segment_between(e->first(), e->second()), segment_between(f->first(), f->second()),
                              segment_between(a, b));
            }
        }
    }
}

std::vector<std::pair<gobject*, gobject*>> angle_constraint_engine::image_pairs(const gobject& transformation) const
{
    std::vector<std::pair<gobject*, gobject*>> pairs;
    for (edge* incident : collect_incident_edges(transformation, graph_kind::gimage))
    {
        const auto* link = static_cast<const gimage*>(incident);
        const gimage* partner = link->partner();
        if (!partner || partner->is_deleted())
            continue;
        gobject* x = link->OtherEnd(&transformation);
        gobject* y = partner->OtherEnd(&transformation);
        auto x_at = main_order.find(x);
        auto y_at = main_order.find(y);
        if (x_at == main_order.end() || y_at == main_order.end() || !(x_at->second < y_at->second))
            continue;
        if (link->is_source())
            pairs.emplace_back(x, y);
        else
            pairs.emplace_back(y, x);
    }
    return pairs;
}

void angle_constraint_engine::add_transformation_relations(const std::vector<gobject*>& live)
{
    for (gobject* object : live)
    {
        switch (object->kind_code())
        {
        case graph_kind::gtranslation:
        case graph_kind::gdilatation:
            add_translation_relations(object);
            break;
        case graph_kind::greflection:
            add_reflection_relations(object);
            break;
        case graph_kind::grotation:
            add_rotation_relations(object);
            break;
        default:
            break;
        }
    }
}

void angle_constraint_engine::add_translation_relations(gobject* transformation)
{
    std::vector<std::pair<gobject*, gobject*>> points;
    for (const auto& [source, image] : image_pairs(*transformation))
    {
        if (is_point(source))
            points.emplace_back(source, image);
        else if (is_line_or_segment(source))
            add_same_direction(find_line_vertex(source), find_line_vertex(image), 0);
    }
    TranslationBasedConstraintCreator creator;
    for_image_pairs(points, creator);
}

void angle_constraint_engine::add_reflection_relations(gobject* transformation)
{
    gobject* mirror = defining_object(*transformation);
    if (!mirror)
        return;
    std::vector<std::pair<gobject*, gobject*>> points;
    for (const auto& [source, image] : image_pairs(*transformation))
    {
        if (is_point(source))
        {
            // A point and its image lie on a perpendicular of the mirror.
            add_same_direction(segment_between(source, image), find_line_vertex(mirror), 0);
            points.emplace_back(source, image);
        }
        else if (is_line_or_segment(source))
            add_bisector(find_line_vertex(source), find_line_vertex(image), find_line_vertex(mirror));
    }
    ReflectionBasedConstraintCreator creator(mirror);
    for_image_pairs(points, creator);
}

void angle_constraint_engine::add_rotation_relations(gobject* transformation)
{
    gobject* centre = defining_object(*transformation);
    const SymScalar angle = rotation_angle(*transformation);
    std::vector<std::pair<gobject*, gobject*>> points;
    for (const auto& [source, image] : image_pairs(*transformation))
    {
        if (is_point(source))
        {
            AESegment* from = segment_between(centre, source);
            AESegment* to = segment_between(centre, image);
            if (from && to)
            {
                const bool reversed = (from->first_point() != centre) != (to->first_point() != centre);
                add_angle_edge(from, to, reversed ? angle - SymScalar::Pi() : angle, false, true);
            }
            points.emplace_back(source, image);
        }
        else if (is_line_or_segment(source))
            add_angle_edge(find_line_vertex(source), find_line_vertex(image), angle, false, true);
    }
    RotationBasedConstraintCreator creator(angle);
    for_image_pairs(points, creator);
}

void angle_constraint_engine::add_tangent_pair_bisectors(const std::vector<gobject*>& live)
{
    for (gobject* circle : live)
    {
        if (circle->kind_code() != graph_kind::gcircle)
            continue;
        const std::vector<gobject*> tangents = collect_neighbours(*circle, graph_kind::gtangency);
        for (size_t i = 0; i < tangents.size(); ++i)
        {
            const auto* first = dynamic_cast<const gline*>(tangents[i]);
            if (!first || !is_linear_kind(first))
                continue;
            for (size_t j = i + 1; j < tangents.size(); ++j)
            {
                if (!is_linear_kind(tangents[j]))
                    continue;
                gobject* corner = first->common_point(tangents[j]);
                if (corner)
                    add_bisector(find_line_vertex(tangents[i]), find_line_vertex(tangents[j]),
                                 segment_between(corner, centre_of(*circle)));
            }
        }
    }
}

void angle_constraint_engine::add_ngon_relations(const std::vector<gobject*>& live)
{
    if (!ngon_view::installed())
        return;
    NgonIncidenceConstraintCreator corners;
    for (gobject* object : live)
        if (object->kind_code() == graph_kind::gngon)
            for_incident_pairs(object, corners, graph_kind::gngon_point);
    for (gobject* object : live)
        if (object->kind_code() == graph_kind::gngon_point)
            add_central_angle(*static_cast<const edge*>(object));
}

void angle_constraint_engine::add_central_angle(const edge& link)
{
    const ngon_view* view = ngon_view::installed();
    gobject* ngon = link.first();
    gobject* corner = link.second();
    if (ngon && ngon->kind_code() != graph_kind::gngon)
        std::swap(ngon, corner);
    const int32_t k = view->vertex_index(link);
    const int32_t n = ngon ? view->side_count(*ngon) : 0;
    if (k == 0 || n <= 0)
        return;
    gobject* centre = view->centre(*ngon);
    AESegment* first = segment_between(centre, view->first_corner(*ngon));
    AESegment* kth = segment_between(centre, corner);
    if (!first || !kth)
        return;
    SymScalar alpha = SymScalarDivide(SymScalar::Pi() * SymScalar(2) * SymScalar(k), SymScalar(n));
    if ((first->first_point() != centre) != (kth->first_point() != centre))
        alpha = alpha - SymScalar::Pi();
    add_angle_edge(first, kth, alpha, false, false);
}
