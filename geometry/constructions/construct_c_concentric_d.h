#pragma once

#include "geometry/constructions/gcirc_construction.h"

class edge;

// A circle concentric with one object and at a distance-type constraint
// from another: the centre is given, the constraint fixes the radius.
class construct_c_concentric_d : public gcirc_construction
{
public:
    construct_c_concentric_d(gobject* target, edge* concentricity, edge* constraint);

    bool ready() const override;
    void evaluate() override;
    void reset() override;

protected:
    // The object whose centre is taken, the constraint and its side code,
    // and the object at the constraint's other end.
    gobject* partner() const { return concentric; }
    edge& constraint() const;
    int32_t constraint_side() const { return side; }
    gobject* distant_object() const { return distant; }

private:
    int32_t side = -1;
    RefCountPtr concentricity_edge;
    RefCountPtr constraint_edge;
    gobject* concentric = nullptr;
    gobject* distant = nullptr;
};
