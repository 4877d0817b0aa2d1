#pragma once

#include "geometry/engine/SymGAbstractLocus.h"

// The curve that touches every circle of a one-parameter family: where the
// circle meets the derivative of its equation by the parameter, a line.
// Of the two meeting points the side sign picks one; the facade makes one
// envelope for each sign.
class SymGCircleEnvelope : public SymGAbstractLocus
{
public:
    SymGCircleEnvelope(SymGeometryFormulas* context, gobject* circle, int32_t side_sign, const SymScalar& t,
                       ZRReal lower, ZRReal upper);

    int32_t kind_code() const override { return 24; }
    // Visitors never see a circle envelope.
    void accept(gobjectVisitor&) override {}
    int32_t SideSign() const { return side_sign; }

    void DeriveCurve() override;
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;

protected:
    SymGAbstractLocus* NewAbout(gobject* image) const override;

private:
    int32_t side_sign;
};
