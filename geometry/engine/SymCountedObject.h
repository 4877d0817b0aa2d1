#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>

class EngineFacade;

// An object that owns a run of generated vertex points whose number follows
// a count edge (a curve approximation, a regular n-gon). Before every
// resolution the facade compares the object with its count edge and, when
// they are out of step, hands the edge's count over and lets the object
// make or drop points.
class SymCountedObject
{
public:
    virtual ~SymCountedObject() = default;

    // How many points the object has made.
    virtual int32_t ExplicitPointCount() const = 0;
    // The exact count the object was made for.
    virtual SymScalar CountExpression() const = 0;
    // The count edge holds the object's own count expression, whose number
    // changed: the object takes the number.
    virtual void SetCountFromValue(const ZRReal& value) = 0;
    // A new count expression; the integer count follows its number.
    virtual void SetCount(const SymScalar& n) = 0;
    // Makes or drops vertex points and sides to match the count.
    virtual void AdjustToCount(EngineFacade& facade) = 0;
};
