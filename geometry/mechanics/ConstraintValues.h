#pragma once

#include <cstdint>

class QuantitativeSymEdge;
class VectorSymEdge;
class gobject;

// The value interfaces of the constraints that prescribed motions, free
// constraints and reactions read and replace: one scalar for distances,
// angles, directions, radii and animation parameters; two components for
// vector differences and coordinates. Every other object has neither.
class ConstraintValues
{
public:
    // Distance (41), angle (50), direction (51), radius (53), animation (75).
    static bool IsScalarKind(int32_t kind);
    // Vector difference (69), coordinates (81).
    static bool IsVectorKind(int32_t kind);
    // The object's scalar or vector value interface; null when it has none.
    static QuantitativeSymEdge* Scalar(gobject* constraint);
    static VectorSymEdge* Vector(gobject* constraint);
};
