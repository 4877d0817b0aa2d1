#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"

// Keeps its target where it is: the construction of an object that nothing
// determines, which leaves it both of its degrees of freedom.
class null_construction : public construction
{
public:
    explicit null_construction(gobject* target);

    void after_plan() override;
    int32_t free_dof() const override { return 2; }
    // The target keeps its value, so it counts as evaluated and defined.
    void reset() override;
    gobject* target() const override;

private:
    RefCountPtr target_object;
};
