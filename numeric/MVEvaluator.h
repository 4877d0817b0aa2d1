#pragma once

#include "algebra/numbers/ZRReal.h"

// An evaluator of n functions of n variables that gives their values and their Jacobian at a point; the
// interface through which the multi-variable root finder sees the system it solves.
class MVEvaluator
{
public:
    virtual ~MVEvaluator() = default;

    // Writes the n values F(point) and the n x n Jacobian entries, row after row: entry r * n + c is the
    // derivative of function r with respect to variable c.
    virtual void Evaluate(const ZRReal* point, ZRReal* values, ZRReal* jacobian) = 0;
    // The number n of variables, which is also the number of functions.
    virtual int Dimension() const = 0;
    // The number of functions; a square system has as many as it has variables.
    virtual int FunctionCount() const { return Dimension(); }
};
