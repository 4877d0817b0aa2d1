#pragma once

#include "algebra/scalar/SymScalar.h"

class SymScalarList;

// The steps by which SymParametricCurve::Implicitize eliminates the parameter
// t of a curve x = x(t), y = y(t). The engine's pending implicitizations
// reach them through the curve implicitizer that this library installs.

// Turns the equation Z = e(t) into the polynomial equation N - D·Z = 0 in one
// quantity u that depends on t (t itself, tan(t/2), e^t, ...). Sines, cosines
// and their hyperbolic kin of t are first written through the tangent of the
// half angle; an even root or an absolute value is removed by squaring both
// sides. On success e is N - D·Z and u, which enters as t, is the quantity
// (left as it was when N and D are free of t). Fails when more than one
// quantity remains or an expansion grows past its operand limit; e may then
// be changed already.
bool PrepareImplicitPolynomial(SymScalar& e, SymScalar Z, SymScalar& u);

// Some element is a power with an exact rational exponent of even
// denominator (a square root, say) or an absolute value.
bool HasEvenRootOrAbsoluteValue(const SymScalarList& elements);

// e with the sines and cosines of sums and multiples of t expanded and then
// written through the tangent of the half angle, expanded and brought over
// one denominator.
SymScalar TanHalfAngleForm(const SymScalar& e, const SymScalar& t);

// The resultant of the two polynomials in u, each first divided by the
// lowest power of u it holds, as the expanded determinant of their Bézout
// matrix: an expression free of u that vanishes wherever both have a common
// root. Throws AlgebraException past the operand limit.
SymScalar ParameterResultant(const SymScalar& p, const SymScalar& q, const SymScalar& u);

// When v is linear in t with coefficients free of t, t is solved from V = v(t)
// and substituted into w: result becomes the equation W = w(t(V)).
// Otherwise answers false and leaves result alone.
bool SolveLinearParameterAndSubstitute(const SymScalar& V, const SymScalar& v, const SymScalar& W,
                                       const SymScalar& w, const SymScalar& t, SymScalar& result);

// F freed of the factors that do not describe the curve: its content in X
// when that is free of Y, repeated factors and factors free of X and Y.
// Throws AlgebraException past the operand limit.
SymScalar ReduceImplicitEquation(const SymScalar& F, const SymScalar& X, const SymScalar& Y);

// Installs one process-wide implicitizer that carries out the engine's pending
// implicitizations by SymParametricCurve::Implicitize; InitializeGeometryLibrary
// calls it. Calling it again installs the same one.
void InstallCurveImplicitizer();
