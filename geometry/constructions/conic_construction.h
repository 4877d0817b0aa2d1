#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"
#include "geometry/solver/gobject.h"
#include "numeric/s_ellipse.h"

#include <initializer_list>
#include <vector>

class edge;
class gellipse;
class gobject;

// The common part of the constructions that compute a conic vertex from the
// objects at the far ends of its links: the counted target and links, the
// far ends found at reset, and the bookkeeping of success and failure.
//
// A computation that reports an error, a conic type outside the three
// known ones among them, leaves the target pending: no stale or default
// conic is ever reported as defined.
class conic_construction : public construction
{
public:
    // dof_left: the degrees of freedom the construction leaves in the
    // target.
    conic_construction(gobject* target, std::initializer_list<edge*> links, int32_t dof_left);

    bool ready() const override;
    // Clears the target's defined flag and evaluated status, and records
    // the failure.
    void carry_pending() override;
    void evaluate() override;
    bool trial() override;
    void after_plan() override;
    void reset() override;
    gobject* target() const override { return as_gobject(target_object); }

protected:
    // The new conic from the far ends and the target's current conic;
    // false when it cannot be computed.
    virtual bool compute(s_ellipse& out) const = 0;

    s_ellipse current() const;
    edge* link(std::size_t i) const;
    gobject* far_end(std::size_t i) const { return far_ends[i]; }
    s_point far_point(std::size_t i) const;

private:
    RefCountPtr target_object;
    std::vector<RefCountPtr> links;
    std::vector<gobject*> far_ends;
    int32_t dof_left;
};

// The semi-axis of a central conic perpendicular to its focal axis: the
// second one of a hyperbola, the shorter one of an ellipse.
ZRReal minor_semi_axis(const s_ellipse& conic);
