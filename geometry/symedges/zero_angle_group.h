#pragma once

#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject.h"

class constraint_engine;

// A chain of edges whose far ends (second end points: lines, segments,
// vectors) are kept parallel by exact zero angles between consecutive
// members. The engine facade keeps its groups in a list of its own and walks
// it around deletions and rebuilds.
class zero_angle_group : public gobject
{
public:
    gob_list& members() { return member_edges; }
    gob_list& zero_angles() { return angles; }

    // Whether some zero angle has the object as an end point.
    bool touches(const gobject* object) const;
    // Selects every zero angle with the object as an end point.
    void select_zero_angles_at(const gobject* object);
    // Before the selection is deleted: a selected group takes its members
    // along and is tagged itself; a selected member is tagged, and the zero
    // angles at its far end are selected with it.
    void mark_selected(constraint_engine& engine);
    // Orphaned members are tagged, tagged members deleted, and the deleted
    // members and zero angles leave the lists.
    void purge();
    // A zero angle between the far ends of each pair of consecutive members
    // whose later end no zero angle touches yet; after one angle the engine
    // refuses, the rest of the walk makes none.
    void build_zero_angles(constraint_engine& engine);

    // The walks over the facade's list: marking, purging (the members of
    // every group, then the groups themselves), building.
    static void mark_all(gob_list& groups, constraint_engine& engine);
    static void purge_all(gob_list& groups);
    static void build_all(gob_list& groups, constraint_engine& engine);

private:
    gob_list member_edges;
    gob_list angles;
};
