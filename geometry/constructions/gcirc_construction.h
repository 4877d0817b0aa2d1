#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"
#include "geometry/solver/gbasic_geomobj.h"

// The common part of the constructions of a point or circle: the counted
// target, the undefined state a failed step leaves in it, and the degrees
// of freedom the step leaves free.
class gcirc_construction : public construction
{
public:
    gcirc_construction(gobject* target, int32_t dof_left) : target_object(target), dof_left(dof_left) {}

    // Clears the target's defined flag and evaluated status as well.
    void carry_pending() override;
    void after_plan() override { target()->set_dof(dof_left); }
    int32_t free_dof() const override { return dof_left; }
    gobject* target() const override { return as_gobject(target_object); }

protected:
    gbasic_geomobj& geometry() const { return *static_cast<gbasic_geomobj*>(target()); }
    // Stores a new centre and radius in a circle target.
    void write_circle(const s_circle& circle) const;

private:
    RefCountPtr target_object;
    int32_t dof_left;
};

// Whether an object held by a construction is defined (null is not).
bool is_defined_object(const gobject* object);
