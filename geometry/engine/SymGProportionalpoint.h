#pragma once

#include "geometry/engine/SymGeomObj.h"
#include "geometry/solver/gmidpoint.h"
#include "geometry/symedges/QuantitativeSymEdge.h"

// The point dividing two others in an exact ratio k: X = (1 - k)P + kQ.
// Its ratio is an exact value like a constraint's, which the document may
// bind to variables.
class SymGProportionalpoint : public gproportionalpoint, public SymGeomObj, public QuantitativeSymEdge
{
public:
    // The numeric ratio is the cached value of k.
    SymGProportionalpoint(SymGeometryFormulas* context, gobject* first, gobject* second, gobject* dividing,
                          const SymScalar& k);

    void accept(gobjectVisitor& visitor) override;

    SymScalar ScalarValue() const override { return k; }
    SymScalar& Value() override { return k; }
    void SetValue(SymScalar given) override { k = std::move(given); }
    // k's cached value and the numeric ratio take the number.
    void SetNumericValue(ZRReal value) override;
    // The ratio in which the dividing point's position now divides the two
    // others: d1 / (d1 + d2) with d1 = PX . PQ and d2 = XQ . PQ; 0 when
    // the two coincide (|d1 + d2| below 1e-8).
    ZRReal NumericValue() const override;

protected:
    std::unique_ptr<construction> construction_for(int32_t peeled) override;

private:
    SymScalar k;
};
