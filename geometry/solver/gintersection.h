#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/vertex.h"

// Records that the third member is the intersection point of the first two.
// It joins no edges and is never constructed itself.
class gintersection : public vertex
{
public:
    gintersection(gobject* first, gobject* second, gobject* point);

    int32_t kind_code() const override { return graph_kind::gintersection; }
    int32_t ce_type() const override { return graph_ce_type::gintersection; }
    bool propagate_delete_mark() override;
    // An orphaned intersection is deleted at once.
    void mark_orphan() override { set_flag(DeleteMark); }

    // The third member when the two objects are the first two, in either
    // order; else null.
    gobject* intersection_of(const gobject* first, const gobject* second) const;
    // Replaces every member equal to the old object; whether any was.
    bool replace_member(gobject* old_member, gobject* new_member);
    gobject* member(int32_t index) const { return as_gobject(members[index]); }

private:
    RefCountPtr members[3];
};
