#include "geometry/engine/SymbolicEdgeReplacer.h"

bool SymbolicEdgeReplacer::replace(constraint_engine&)
{
    return false;
}
