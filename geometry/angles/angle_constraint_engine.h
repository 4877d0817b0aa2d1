#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/angles/AEVertices.h"
#include "geometry/solver/constraint_engine.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

class ConstructionFormulas;
class IncidenceBasedConstraintCreator;
class TransformBasedConstraintCreator;

// A temporary constraint engine that decides whether the angle between two
// lines of a figure is fixed exactly by the constraints: it chases angles.
//
// Every line-like object becomes one unknown, its direction; every
// constraint that says something about directions (angles and directions,
// lines through constrained points, isosceles triangles, bisectors,
// transformations) becomes an edge or relation among those directions. The
// ordinary peeling solve and plan then give every direction an exact value,
// with a fresh variable for each direction that nothing determines. The
// angle asked for is accepted only when those free variables cancel from it.
//
// One engine serves one request: it is filled from the main graph, asked
// once and destroyed. The main graph is only read.
class angle_constraint_engine : public constraint_engine
{
public:
    // The formulas object (not owned) names the free variables.
    explicit angle_constraint_engine(ConstructionFormulas* formulas);
    ~angle_constraint_engine() override;

    // Builds the direction graph from the main engine's live objects.
    void fill_from(const constraint_engine& main);
    // Whether the angle from the first line to the second (the second's
    // direction minus the first's, valid up to a half turn) follows from the
    // constraints; the angle is then stored.
    bool angle_between(gobject* first, gobject* second, SymScalar& angle);

    // Drops an isosceles relation that over-determines the directions (the
    // one whose parts have the smallest pending weight, never one with a
    // measured part) and answers the next object of the queue.
    gobject* stuck_hook() override;

    AELine* find_line_vertex(const gobject* object) const;
    AESegment* find_segment_vertex(const gobject* p, const gobject* q) const;

    // Building blocks of the fill, for the creators. Each registers what it
    // makes at the front of the objects list, and does nothing with a
    // missing part.
    // The segment joining two points, made when there is none yet; null
    // unless both are distinct points.
    AESegment* segment_between(gobject* p, gobject* q);
    void add_isosceles(AESegment* first_leg, AESegment* second_leg, AESegment* base);
    void add_same_direction(AEVertex* a, AEVertex* b, int32_t perpendicular);
    void add_angle_edge(AEVertex* a, AEVertex* b, const SymScalar& angle, bool half_turn, bool counterclockwise);
    void add_bisector(AEVertex* first, AEVertex* second, AEVertex* mid);

    // The live incident edges of the host of the kind, in incident order,
    // and the far ends of those edges.
    static std::vector<edge*> collect_incident_edges(const gobject& host, int32_t kind);
    static std::vector<gobject*> collect_neighbours(const gobject& host, int32_t kind);
    // Calls the creator once for every unordered pair of the host's
    // neighbours over edges of the kind.
    void for_incident_pairs(gobject* host, IncidenceBasedConstraintCreator& creator, int32_t kind);
    // Calls the creator once for every two source-image pairs.
    void for_image_pairs(const std::vector<std::pair<gobject*, gobject*>>& pairs,
                         TransformBasedConstraintCreator& creator);

    // The angle with its pending operations carried out and expanded.
    static SymScalar simplify_angle(const SymScalar& angle);
    bool depends_on_free_direction(const SymScalar& angle) const;
    void spread_measured_marks();

    const DirectionVariables& free_directions() const { return free_list; }
    ConstructionFormulas* formulas() const { return formulas_object; }

private:
    // The steps of the fill, in order.
    void make_line_vertices(const std::vector<gobject*>& live);
    void copy_angle_and_direction_edges(const std::vector<gobject*>& live);
    void add_incidence_relations(const std::vector<gobject*>& live);
    void add_tangent_radius_links(const std::vector<gobject*>& live);
    void add_congruence_relations(const std::vector<gobject*>& live);
    void add_equal_distance_isosceles(const std::vector<gobject*>& live);
    void add_transformation_relations(const std::vector<gobject*>& live);
    void add_tangent_pair_bisectors(const std::vector<gobject*>& live);
    void add_ngon_relations(const std::vector<gobject*>& live);
    // Corner k of an n-gon lies 2 pi k / n clockwise of corner 0 about the
    // centre.
    void add_central_angle(const edge& link);

    bool is_parallelogram(const gobject& congruence) const;
    // The source-image pairs of a transformation's image links, each pair
    // once, with the source first.
    std::vector<std::pair<gobject*, gobject*>> image_pairs(const gobject& transformation) const;
    void add_translation_relations(gobject* transformation);
    void add_reflection_relations(gobject* transformation);
    void add_rotation_relations(gobject* transformation);
    void register_object(gobject* object);

    DirectionVariables free_list;
    ConstructionFormulas* formulas_object;
    std::unordered_map<const gobject*, AELine*> lines;
    std::map<std::pair<const gobject*, const gobject*>, AESegment*> segments;
    // The position of each main-graph object in its list: the fixed order
    // that picks one link of each image pair.
    std::unordered_map<const gobject*, size_t> main_order;
};
