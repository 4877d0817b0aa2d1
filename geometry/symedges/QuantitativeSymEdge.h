#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/numbers/ZRReal.h"
#include "geometry/symedges/SymEdge.h"

class VariableEngine;
class gexpression;

// An edge whose exact value is one scalar (a distance, an angle, a radius, a
// direction, a count, an animation parameter, a transformation parameter).
//
// When the value contains document variables, the edge holds one expression
// vertex of the variable engine on it. Numbers flow through that vertex both
// ways: after a drag the edge pushes its measured number into the vertex, so
// that the variable engine solves the variables for it; after the variables
// changed the edge pulls the vertex's recomputed number back.
class QuantitativeSymEdge : public SymEdge
{
public:
    // The stored exact value (the scalar part of a flagged angle).
    virtual SymScalar& Value() = 0;
    const SymScalar& ExactValue() const { return const_cast<QuantitativeSymEdge*>(this)->Value(); }
    // Replaces the stored exact value; an edge whose value is fixed by its
    // class ignores it.
    virtual void SetValue(SymScalar) {}
    // Makes the number the edge's current number, in the exact value's cache
    // and in the numeric edge.
    virtual void SetNumericValue(ZRReal value) = 0;
    // The edge's current number, as a rule measured in the figure.
    virtual ZRReal NumericValue() const = 0;

    // Takes the engine's names into the value and, when it has variables,
    // holds a new expression vertex on it and pushes the current number.
    void RegisterExpression(VariableEngine& engine);
    // A value that defines a function gives the engine that function.
    void RegisterFunctions(VariableEngine& engine);
    // The held vertex takes the edge's current number.
    void PushValue(VariableEngine& engine);
    // The held vertex takes the number (a starting value for a new object).
    void PushInitialValue(VariableEngine& engine, ZRReal value);
    // The edge takes the held vertex's number, or else the number of its
    // exact value re-evaluated from the variables' current numbers.
    void PullValue(VariableEngine& engine);
    void RefreshFromExact();
    // The engine solves the held vertex again.
    void ReinsertExpression(VariableEngine& engine);
    bool HasExpressionVertex() const { return static_cast<bool>(expression_vertex); }
    gexpression* ExpressionVertex() const;

protected:
    QuantitativeSymEdge() = default;
    // Gives the held vertex, if any, the number.
    void GiveExpressionVertex(ZRReal value);

private:
    RefCountPtr expression_vertex;
};
