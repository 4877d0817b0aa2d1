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

    SymVector Vector() const { return vector; }
    // A new exact vector; the exact map follows it, the numeric one stays.
    void SetVector(const SymVector& value);

protected:
    std::unique_ptr<construction> make_vector_construction(gobject* by) override;

private:
    SymVector vector;
};
