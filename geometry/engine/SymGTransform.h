#pragma once

#include "geometry/engine/SymGeomObj.h"
#include "geometry/values/SymTransform.h"

class gobject;

// The symbolic part of a transformation vertex: the exact affine map computed
// from the transformation's exact data, which the exact image constructions
// apply. The numeric transform of the vertex is kept in step with it.
class SymGTransform : public SymGeomObj
{
public:
    explicit SymGTransform(SymGeometryFormulas* library) : SymGeomObj(library) {}

    // Recomputes the exact map from the exact data; nothing here.
    virtual void update_exact_transform() {}
    virtual bool is_translation() const { return false; }
    virtual bool is_dilation() const { return false; }
    virtual bool is_reflection() const { return false; }

    SymTransform ExactMap() const { return exact_map; }

    // The transformation part of a transformation vertex (kinds 29 to 33);
    // null for every other object and for null.
    static SymGTransform* FromGobject(gobject* object);

protected:
    void SetExactMap(const SymTransform& map) { exact_map = map; }

private:
    SymTransform exact_map;
};
