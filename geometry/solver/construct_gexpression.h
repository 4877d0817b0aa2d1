#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"

class gexpression;

// Recomputes an expression from the current values of its variables.
class construct_gexpression : public construction
{
public:
    explicit construct_gexpression(gexpression* target);

    // A bare variable goes behind the real expressions.
    bool queue_at_front() const override;
    void evaluate() override;
    gobject* target() const override;

private:
    gexpression* expression() const;

    RefCountPtr target_object;
};
