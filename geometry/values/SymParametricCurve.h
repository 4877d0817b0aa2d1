#pragma once

#include "algebra/names/NameGenerators.h"
#include "geometry/values/SymLine.h"

class SymTransform;

// A plane curve held exactly as two coordinate expressions x(t) and y(t) in
// one parameter variable t.
//
// Points, tangents and images are built by substitution and differentiation;
// nothing is simplified. Curves never carry a formula context: the engine
// objects that own a curve name their intermediate quantities through the
// curve's own generator of fresh names ("___0", "___1", ...).
class SymParametricCurve : public SymGeometry
{
public:
    // The parameter must be a variable.
    SymParametricCurve(const SymScalar& x, const SymScalar& y, const SymScalar& parameter);
    // Copies x, y and the parameter; the copy gets a fresh name generator.
    SymParametricCurve(const SymParametricCurve& other);
    // Replaces x, y and the parameter; the name generator stays.
    SymParametricCurve& operator=(const SymParametricCurve& other);

    const SymScalar& X() const { return x; }
    const SymScalar& Y() const { return y; }
    const SymScalar& Parameter() const { return parameter; }
    NameGenerator& Names() { return names; }

    // The point (x(t0), y(t0)); t0 may be any expression.
    SymPoint PointAtParameter(const SymScalar& t0) const;
    // The line through the point of parameter t0 with normal (-y'(t0),
    // x'(t0)). Where both derivatives vanish the line has zero coefficients.
    SymLine TangentAtParameter(const SymScalar& t0) const;
    // The image of the curve under the map, in the same parameter.
    SymParametricCurve Transformed(const SymTransform& t) const;

    // The implicit equation of the curve in two new variables "X" and "Y".
    // When t can be eliminated by a resultant the result is a polynomial
    // F(X, Y) that vanishes on the curve; otherwise, when one coordinate is
    // linear in t, it is the equation X = x(t(Y)) or Y = y(t(X)). Answers
    // false, leaving the result alone, when neither way applies. An
    // AlgebraException of an expansion past its operand limit while the
    // resultant is reduced reaches the caller.
    bool Implicitize(SymScalar& result) const;

private:
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    SimpleNameGenerator names;
};
