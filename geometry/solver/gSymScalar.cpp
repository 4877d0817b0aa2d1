#include "geometry/solver/gSymScalar.h"

gSymScalar::gSymScalar(const SymScalar& value) : exact(value), numeric(value.Value()) {}
