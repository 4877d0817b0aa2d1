#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/numbers/ZRReal.h"

class SymScalar;
class VariableEngine;

// The tie of one exact parameter of a mechanics object (a mass, a stiffness,
// a velocity component) to the variable engine: the expression vertex that
// carries its number while the document's variables are solved. Empty for a
// parameter without variables, which no solve can change.
class MechanicsBinding
{
public:
    // Takes the engine's names into the expression and holds a new vertex
    // on it when it has variables; an earlier vertex is let go.
    void Bind(VariableEngine& engine, SymScalar& expression);
    // The vertex takes the number; nothing without a vertex.
    void Push(const ZRReal& value) const;
    // The vertex's number; false (value untouched) without a vertex.
    bool Pull(ZRReal& value) const;
    bool IsBound() const { return static_cast<bool>(vertex); }
    void Release() { vertex = RefCountPtr(); }

private:
    RefCountPtr vertex;
};
