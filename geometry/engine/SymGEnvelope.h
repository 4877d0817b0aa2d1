#pragma once

#include "geometry/engine/SymGAbstractLocus.h"

// The curve that touches every line of a one-parameter family: the meeting
// point of the line a*x + b*y + c = 0 with its derivative line
// a'*x + b'*y + c' = 0 by the parameter.
class SymGEnvelope : public SymGAbstractLocus
{
public:
    using SymGAbstractLocus::SymGAbstractLocus;

    int32_t kind_code() const override { return 23; }
    void accept(gobjectVisitor& visitor) override;

    void DeriveCurve() override;
    // The envelope of the image of the line, depending on it; no image edges.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;

protected:
    SymGAbstractLocus* NewAbout(gobject* image) const override;
};
