#pragma once

#include "algebra/expr/SymExpression.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>

class EngineFacade;
class tqDoc;

// The starting values of new valued constraints: variables with the first
// free names of the engine's name generators, each worth 0, which the user
// then replaces by the wanted value.
namespace FreshValues
{
// Name kinds of the engine's generators.
constexpr int32_t DistanceNames = 0;
constexpr int32_t AngleNames = 1;
constexpr int32_t RadiusNames = 2;
constexpr int32_t SlopeNames = 3;
constexpr int32_t CoordinateNames = 4;
constexpr int32_t VectorNames = 5;
constexpr int32_t ProportionNames = 9;

// A plain variable with the first free name of the kind.
SymScalar Variable(tqDoc& document, int32_t kind);
// The same of the facade's series without restarting it, worth 1: the
// start of a mechanics value.
SymScalar UnitVariable(EngineFacade& facade, int32_t kind);
// A point of two variables with a common free subscript from "xy"; empty
// when the engine has no such names.
SymExpression Point(tqDoc& document);
// The same as a vector, from "uv".
SymExpression Vector(tqDoc& document);
} // namespace FreshValues
