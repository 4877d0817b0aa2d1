#pragma once

#include "algebra/scalar/SymScalarList.h"

#include <initializer_list>

// A list of copies of the scalars, in this order.
inline SymScalarList ListOf(std::initializer_list<SymScalar> elements)
{
    SymScalarList list;
    for (const SymScalar& element : elements)
        list.AppendCopy(element);
    return list;
}
