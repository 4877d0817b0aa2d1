#pragma once

#include "algebra/scalar/SymScalar.h"

class SymCircle;
class SymEllipse;
class SymGeometryFormulas;
class SymLine;

// Reads an equation typed in the variables X and Y into the coefficients of
// a line, a circle or a conic. Every reader answers false, and leaves its
// out value as it was, for an equation of another form: the wrong degree, a
// coefficient that still holds X or Y, a degenerate line, or an expansion
// beyond the engine's operand limit.
class EquationVariables
{
public:
    // Exact conics are built for the given formula library (not owned).
    explicit EquationVariables(SymGeometryFormulas* owner);

    SymScalar X() const { return x; }
    SymScalar Y() const { return y; }

    // Of an equation its left side minus its right side; any other
    // expression as it is.
    SymScalar ImplicitForm(const SymScalar& equation) const;
    // expression = a X + b Y + c.
    bool LinearCoefficients(const SymScalar& expression, SymScalar& a, SymScalar& b, SymScalar& c) const;
    // expression = A X^2 + B X Y + C Y^2 + D X + E Y + F, of degree 1 or 2
    // in X.
    bool QuadraticCoefficients(const SymScalar& expression, SymScalar& A, SymScalar& C, SymScalar& B, SymScalar& D,
                               SymScalar& E, SymScalar& F) const;

    bool LineFromEquation(const SymScalar& equation, SymLine& line) const;
    // Only when X^2 and Y^2 have equal nonzero coefficients and X Y none;
    // the coefficients are divided by that of X^2.
    bool CircleFromEquation(const SymScalar& equation, SymCircle& circle) const;
    bool ConicFromEquation(const SymScalar& equation, SymEllipse& conic) const;

private:
    // The coefficients of the powers 0 to max_degree of the variable in the
    // expression; false when the degree is higher or a coefficient still
    // holds X or Y otherwise than as a power.
    bool Coefficients(const SymScalar& expression, const SymScalar& variable, int max_degree,
                      SymScalar* out) const;
    bool HoldsXOrY(const SymScalar& coefficient) const;

    SymScalar x;
    SymScalar y;
    SymGeometryFormulas* owner;
};
