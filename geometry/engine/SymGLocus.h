#pragma once

#include "geometry/engine/SymGAbstractLocus.h"

// The curve a point traces: its exact coordinates read as functions of the
// parameter variable.
class SymGLocus : public SymGAbstractLocus
{
public:
    using SymGAbstractLocus::SymGAbstractLocus;

    int32_t kind_code() const override { return 22; }
    void accept(gobjectVisitor& visitor) override;
    // A point may lie on the locus, but not the point that traces it.
    bool accepts_incident_object(const gobject* object) const { return object != Traced(); }

    void DeriveCurve() override;
    // The locus of the traced point's image, linked as the image of this
    // locus.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;

protected:
    SymGAbstractLocus* NewAbout(gobject* image) const override;
};
