#pragma once

#include "geometry/constructions/linked_construction.h"
#include "numeric/s_ellipse.h"

// The common part of the constructions that compute a conic vertex from the
// objects at the far ends of its links.
//
// A computation that reports an error, a conic type outside the three
// known ones among them, leaves the target pending: no stale or default
// conic is ever reported as defined.
class conic_construction : public linked_construction
{
public:
    // dof_left: the degrees of freedom the construction leaves in the
    // target.
    conic_construction(gobject* target, std::initializer_list<edge*> links, int32_t dof_left);

    void evaluate() override;
    bool trial() override;
    void after_plan() override;

protected:
    // The new conic from the far ends and the target's current conic;
    // false when it cannot be computed.
    virtual bool compute(s_ellipse& out) const = 0;

    s_ellipse current() const;

private:
    int32_t dof_left;
};

// The semi-axis of a central conic perpendicular to its focal axis: the
// second one of a hyperbola, the shorter one of an ellipse.
ZRReal minor_semi_axis(const s_ellipse& conic);
