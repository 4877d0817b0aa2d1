#pragma once

#include "geometry/engine/SymGTransform.h"
#include "geometry/solver/gtranslation.h"
#include "geometry/values/SymVector.h"

// The translation by an exact vector.
class SymGTranslation : public gtranslation, public SymGTransform
{
public:
    SymGTranslation(SymGeometryFormulas* library, const SymVector& vector);

    bool is_translation() const override { return true; }
    // The numeric transform, then the exact map, from the vectors.
    void compute_transform() override;
    // Kept as it is with nothing pending; with three pending definition
    // edges, from the first of their far ends that is a vector.
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    SymVector Vector() const { return vector; }

private:
    SymVector vector;
};
