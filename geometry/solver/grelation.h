#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/vertex.h"

#include <memory>

// A relation among three members (a midpoint and its two ends, a bisector
// and its two points or lines, a tangent with its curve and point): a
// vertex with no value of its own, joined to each member by a dependency
// edge of weight 2. Once the solver has peeled one member, the relation
// stands at pending weight 4 and its construction computes that member
// from the two others.
class grelation : public vertex
{
public:
    grelation(gobject* first, gobject* second, gobject* third);

    int32_t construction_category() const override { return 4; }
    // Follows a deleted member.
    bool propagate_delete_mark() override;
    // Creates the three dependency edges in member order, each added at the
    // front.
    void on_added(constraint_engine& engine) override;
    void on_removed() override;
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    gobject* member(int32_t index) const { return as_gobject(members[index]); }
    edge* dependency(int32_t index) const;

protected:
    // The construction of the member whose dependency edge is done.
    virtual std::unique_ptr<construction> construction_for(int32_t peeled) = 0;
    // Whether the edge to the member runs from the member to the relation.
    virtual bool member_leads(int32_t) const { return false; }
    void set_member(int32_t index, gobject* object) { members[index] = RefCountPtr(object); }

private:
    RefCountPtr members[3];
    RefCountPtr dependencies[3];
};

// The delete mark follows a member: an object that is not marked yet takes
// the mark when one of the three carries it, and answers whether it did.
bool follow_deleted_member(gobject& object, const RefCountPtr (&members)[3]);
