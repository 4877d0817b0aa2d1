#pragma once

#include "algebra/numbers/ZRReal.h"
#include "geometry/solver/gobject.h"

#include <cstdint>

// A constraint between two graph objects, or on one object alone (a radius,
// a direction, coordinates, an equation).
//
// The endpoints are plain pointers: the graph's counted handles keep them
// alive, and an endpoint's incident list holds a counted handle to the edge.
class edge : public gobject
{
public:
    // The edge removes one degree of freedom unless its class says otherwise.
    edge(gobject* first, gobject* second);

    bool is_edge() const override { return true; }

    // Attaching puts the edge into the incident lists of its endpoints;
    // detaching takes it out of both.
    void on_added(constraint_engine& engine) override;
    void attach() override;
    void on_removed() override;

    // The deletion protocol: an edge follows a deleted endpoint, and an edge
    // that survives keeps its endpoints.
    bool propagate_delete_mark() override;
    void release_orphans() override;
    void mark_orphan() override;

    // The endpoint that is not the given one: the second when the given
    // object is the first, else the first.
    gobject* OtherEnd(const gobject* end) const;

    gobject* first() const { return first_end; }
    gobject* second() const { return second_end; }

    int32_t auxiliary() const { return auxiliary_word; }
    void set_auxiliary(int32_t value) { auxiliary_word = value; }
    ZRReal value() const { return edge_value; }
    void set_value(ZRReal value) { edge_value = value; }
    int32_t hardness() const { return edge_hardness; }
    void set_hardness(int32_t value) { edge_hardness = value; }

    // The value as measured in the current drawing; 0 unless the class
    // measures it (distances, radii). The placement step compares it with
    // the given value.
    virtual ZRReal measured_value() const { return ZRReal(0); }

    // The edges that give an object by numbers (coordinates, equations):
    // whether some component is a numeric constant, so that the edge anchors
    // the figure; whether every component is one; and whether a line
    // equation fixes its line on its own.
    virtual bool has_constant_component() const { return false; }
    virtual bool all_components_constant() const { return false; }
    virtual bool fixes_line() const { return false; }

private:
    gobject* first_end;
    gobject* second_end;
    int32_t auxiliary_word = 0;
    ZRReal edge_value;
    int32_t edge_hardness = 0;
};
