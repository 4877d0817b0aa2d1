#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"
#include "geometry/symconstructions/SymConstruction.h"

class SymGAbstractLocus;
class edge;

// A locus or envelope, determined once the object it depends on is: its
// curve is rebuilt from that object's exact value. There is no numeric
// value to compute; while the object has none the locus has none either and
// is not drawn.
class SymConstructLocus : public construction, public SymConstruction
{
public:
    SymConstructLocus(SymGeometryFormulas* library, SymGAbstractLocus* locus, edge* dependency);

    bool ready() const override;
    // Leaves the locus without a value and undetermined for this pass.
    void carry_pending() override;
    void evaluate() override;
    void post_evaluate() override;
    void after_plan() override;
    // Binds the traced object: the dependency's other end.
    void reset() override;
    gobject* target() const override;

private:
    RefCountPtr dependency_edge;
    RefCountPtr locus_object;
    gobject* traced = nullptr;
};
