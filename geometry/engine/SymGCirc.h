#pragma once

#include "geometry/engine/SymBasicGeomObj.h"

#include <memory>

class construction;
class gobject;

// The stored exact value of a point or circle, with the choice of the
// construction that determines either.
class SymGCirc : public SymBasicGeomObj
{
public:
    using SymBasicGeomObj::SymBasicGeomObj;

    // Applies an exact transformation to the stored value; points and
    // circles route it through their graph part so the numeric value follows.
    virtual void Transform(const SymTransform& map);

protected:
    // The point and circle chooser on the owning vertex.
    bool TryConstructPointOrCircle(gobject& v, std::unique_ptr<construction>& out, bool build) const;
};
