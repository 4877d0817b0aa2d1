#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/vertex.h"

#include <cstdint>
#include <memory>
#include <vector>

class ConstructionFormulas;

// The kind codes of the angle engine's own graph classes.
namespace ae_kind
{
constexpr int32_t segment = 90;
constexpr int32_t line = 91;
constexpr int32_t isosceles = 92;
constexpr int32_t bisector = 94;
constexpr int32_t same_direction = 95;
constexpr int32_t same_direction_ce = 43;
}

// The free direction variables an angle engine made while evaluating its
// plan, in the order they were made.
using DirectionVariables = std::vector<SymScalar>;

// One direction of the angle engine's graph: an exact angle in radians,
// counterclockwise from the positive x axis. A direction has one degree of
// freedom; the angle engine's constructions compute it exactly from others,
// and one that nothing determines becomes a fresh variable.
class AEVertex : public vertex
{
public:
    AEVertex(ConstructionFormulas* formulas, DirectionVariables* free_directions);

    // Weight 0: a free direction. Weight 1: from the one pending angle,
    // direction or same-direction edge.
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    SymScalar direction() const { return exact_direction; }
    void set_direction(const SymScalar& value) { exact_direction = value; }
    // This direction minus the other's.
    SymScalar direction_difference(const AEVertex& other) const;
    // Stores the angle turned by a half turn when it points against the
    // vertex's numeric vector, and brought into [0, 2 pi] by whole turns.
    void set_oriented_direction(const SymScalar& angle);

    ConstructionFormulas* formulas() const { return formulas_object; }
    DirectionVariables* free_directions() const { return free_list; }

    // Set on the two lines whose angle is asked and on what one pass of the
    // marks reaches from them: the stuck hook never drops a relation on them.
    bool measured = false;

protected:
    // The numeric angle of the vertex's vector, in [0, 2 pi), as the
    // starting direction.
    void start_from_vector();

private:
    ConstructionFormulas* formulas_object;
    DirectionVariables* free_list;
    SymScalar exact_direction;
};

// The normal direction of a line, segment or vector of the main graph.
class AELine : public AEVertex
{
public:
    AELine(ConstructionFormulas* formulas, DirectionVariables* free_directions, gobject* source);

    int32_t kind_code() const override { return ae_kind::line; }
    // A part of a relation whose relation computes it keeps that value.
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    // The normal (a, b) of the source's line.
    s_vector get_vector() const override;
    gobject* source() const { return as_gobject(source_object); }

private:
    RefCountPtr source_object;
};

// The direction from one point of the main graph to another.
class AESegment : public AEVertex
{
public:
    AESegment(ConstructionFormulas* formulas, DirectionVariables* free_directions, gobject* first, gobject* second);

    int32_t kind_code() const override { return ae_kind::segment; }
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    // The unit vector from the first point to the second; (1, 0) when they
    // coincide.
    s_vector get_vector() const override;

    gobject* first_point() const { return as_gobject(first_object); }
    gobject* second_point() const { return as_gobject(second_object); }
    bool joins(const gobject* p, const gobject* q) const;
    // This segment's first point when it is an end of the other, else its
    // second when it is, else null.
    gobject* common_endpoint(const AESegment& other) const;
    // The direction as seen from the point: reversed unless the point is the
    // first one.
    SymScalar direction_from(const gobject* point) const;

private:
    RefCountPtr first_object;
    RefCountPtr second_object;
};

// The dependency edge from a relation to one of its parts, with one degree
// of freedom: a direction is one number. The part it computes is its second
// end; after one part was peeled through its edge the relation turns its
// other edges round, so that no second part is computed by the same
// relation.
class AEDependency : public gdependency
{
public:
    AEDependency(gobject* relation, gobject* part) : gdependency(relation, part) { set_dof(1); }

    // The end that the relation computes through this edge.
    gobject* computed() const { return turned ? first() : second(); }
    void turn_round() { turned = !turned; }

private:
    bool turned = false;
};

// A relation among three directions: it is constructed when two of its parts
// have been peeled and computes one of them.
class AERelation : public AEVertex
{
public:
    AERelation(ConstructionFormulas* formulas, DirectionVariables* free_directions, AEVertex* first, AEVertex* second,
               AEVertex* third);

    // Adds a dependency edge to each part, in the order of the parts.
    void on_added(constraint_engine& engine) override;
    // Turns round every pending dependency edge.
    void on_edge_removed(edge* removed, constraint_engine& engine, bool commit) override;

    AEVertex* part(int index) const { return static_cast<AEVertex*>(as_gobject(parts[index])); }

private:
    RefCountPtr parts[3];
    RefCountPtr dependencies[3];
};

// Two equally long segments from a common apex: the base is perpendicular to
// the bisector of the legs.
class AEIsosceles : public AERelation
{
public:
    AEIsosceles(ConstructionFormulas* formulas, DirectionVariables* free_directions, AESegment* first_leg,
                AESegment* second_leg, AESegment* base);

    int32_t kind_code() const override { return ae_kind::isosceles; }
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    AESegment* first_leg() const { return static_cast<AESegment*>(part(0)); }
    AESegment* second_leg() const { return static_cast<AESegment*>(part(1)); }
    AESegment* base() const { return static_cast<AESegment*>(part(2)); }
};

// The mid line bisects the angle between the first and the second line.
class AEBisector : public AERelation
{
public:
    // The signs of the dot products of the numeric vectors: second and mid,
    // first and mid, first and second; +1 when positive, else -1.
    struct signs
    {
        int32_t second_mid;
        int32_t first_mid;
        int32_t first_second;
    };

    AEBisector(ConstructionFormulas* formulas, DirectionVariables* free_directions, AEVertex* first_line,
               AEVertex* second_line, AEVertex* mid_line, const signs& orientation);

    int32_t kind_code() const override { return ae_kind::bisector; }
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    AEVertex* first_line() const { return part(0); }
    AEVertex* second_line() const { return part(1); }
    AEVertex* mid_line() const { return part(2); }
    const signs& orientation() const { return sign_words; }

private:
    signs sign_words;
};

// The sign of the dot product of the two numeric vectors: +1 when positive,
// else -1.
int32_t dot_sign(const s_vector& a, const s_vector& b);
