#pragma once

#include "algebra/base/SmallObjectPool.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalar.h"
#include "numeric/s_vector.h"

#include <cstdint>
#include <memory>
#include <string>

class SymGeometryFormulas;
class OrderedSymScalarList;
class SymVector;

// The common base of the exact geometry values, whose coordinates and
// coefficients are symbolic scalars.
//
// A value may point to the formula context of the engine (not owned), through
// which the values that build new coefficients name them as intermediate
// variables. Vectors, points and 3-D vectors never carry one.
class SymGeometry
{
public:
    virtual ~SymGeometry();

    // The formula context, or null.
    SymGeometryFormulas* Context() const { return context; }

protected:
    explicit SymGeometry(SymGeometryFormulas* context = nullptr) : context(context) {}
    SymGeometry(const SymGeometry&) = default;
    SymGeometry& operator=(const SymGeometry&) = default;

private:
    SymGeometryFormulas* context;
};

// The representation kinds of an exact vector; the kind is the first integer
// of a vector's serialised form.
enum SymVectorKind : int32_t
{
    CartesianVectorKind = 0,
    UnitVectorKind = 1,
    PolarVectorKind = 2
};

// One representation of an exact vector: Cartesian (x, y), a unit direction
// (x, y) or polar (length, angle). Each answers the vector's questions with
// the formula that gives the smallest expression for its own form, so that
// the length of a polar vector is its stored length, not a root of squares.
//
// Every representation holds two scalars, its two parts; the operations that
// treat both parts alike (substitution, serialisation and the like) work on
// them here, in the order first, second.
class SymBaseVector
{
public:
    // Every exact vector holds one, and formulas make and drop them by the
    // thousand: they live in the engine's pool.
    QUORRIN_SMALL_OBJECT_ALLOCATION

    virtual ~SymBaseVector();

    // The vector's measures, as new expressions; nothing is simplified.
    virtual SymScalar X() const = 0;
    virtual SymScalar Y() const = 0;
    virtual SymScalar Length() const = 0;
    virtual SymScalar LengthSquared() const = 0;
    virtual SymScalar Angle() const = 0;
    // The vector turned a quarter turn counter-clockwise, and its opposite.
    virtual SymVector Perpendicular() const = 0;
    virtual SymVector Negated() const = 0;
    virtual int32_t Kind() const = 0;
    virtual std::unique_ptr<SymBaseVector> Clone() const = 0;

    // Changes in place.
    // Scales to length 1.
    virtual void Normalize() = 0;
    // Turns counter-clockwise by the angle (radians).
    virtual void Rotate(const SymScalar& angle) = 0;
    // Sets the cached values of the parts from the Cartesian values; the
    // expressions stay.
    virtual void SetValues(const ZRReal& x, const ZRReal& y) = 0;

    // Both parts alike.
    // The two parts (x and y, or length and angle); answers the kind.
    int32_t GetParts(SymScalar& firstPart, SymScalar& secondPart) const;
    void UseVariableInstance(const SymScalar& variable);
    void ResolveNodes();
    // Carries out the pending operations of each part.
    void Perform();
    void Substitute(const SymScalar& variable, const SymScalar& replacement, int option);
    // The two parts' payloads; the kind is written by the vector.
    void ReadFrom(ZRReadFile& file);
    void WriteTo(ZRWriteFile& file);
    void ZeroIndexes();
    // Adds the variables of the parts to the list: x, then y.
    virtual void CollectVariables(OrderedSymScalarList& variables) const;

protected:
    SymBaseVector(const SymScalar& first, const SymScalar& second) : first(first), second(second) {}
    SymBaseVector(const SymBaseVector&) = default;
    SymBaseVector& operator=(const SymBaseVector&) = default;

    SymScalar first;
    SymScalar second;
};

// The Cartesian representation (x, y).
class SymCartesianVector : public SymBaseVector
{
public:
    // (0, 0) with exact integers.
    SymCartesianVector() : SymCartesianVector(SymScalar(0), SymScalar(0)) {}
    SymCartesianVector(const SymScalar& x, const SymScalar& y) : SymBaseVector(x, y) {}

    SymScalar X() const override;
    SymScalar Y() const override;
    // sqrt(x*x + y*y).
    SymScalar Length() const override;
    // x*x + y*y.
    SymScalar LengthSquared() const override;
    // atan2(y, x).
    SymScalar Angle() const override;
    // The Cartesian vector (-y, x).
    SymVector Perpendicular() const override;
    // The Cartesian vector (-x, -y).
    SymVector Negated() const override;
    int32_t Kind() const override;
    std::unique_ptr<SymBaseVector> Clone() const override;
    // x / length, y / length.
    void Normalize() override;
    // The rotation matrix applied to (x, y); the kind stays.
    void Rotate(const SymScalar& angle) override;
    void SetValues(const ZRReal& x, const ZRReal& y) override;
};

// A Cartesian representation known to have length 1 (the maker of the vector
// guarantees x*x + y*y = 1): its length is the integer 1 and normalizing it
// changes nothing.
class SymUnitVector : public SymCartesianVector
{
public:
    SymUnitVector() = default;
    SymUnitVector(const SymScalar& x, const SymScalar& y) : SymCartesianVector(x, y) {}

    SymScalar Length() const override;
    SymScalar LengthSquared() const override;
    int32_t Kind() const override;
    std::unique_ptr<SymBaseVector> Clone() const override;
    void Normalize() override;
};

// The polar representation: a length and an angle in radians, counter-clockwise
// from the positive x axis.
class SymPolarVector : public SymBaseVector
{
public:
    // Length 0 and angle 0, exact integers.
    SymPolarVector() : SymPolarVector(SymScalar(0), SymScalar(0)) {}
    SymPolarVector(const SymScalar& length, const SymScalar& angle) : SymBaseVector(length, angle) {}

    // length * cos(angle).
    SymScalar X() const override;
    // length * sin(angle).
    SymScalar Y() const override;
    SymScalar Length() const override;
    // length^2.
    SymScalar LengthSquared() const override;
    SymScalar Angle() const override;
    // (length, angle + pi/2).
    SymVector Perpendicular() const override;
    // (length, angle - pi) when the angle's value exceeds pi, else
    // (length, angle + pi): the angle stays within one turn of its range.
    SymVector Negated() const override;
    int32_t Kind() const override;
    std::unique_ptr<SymBaseVector> Clone() const override;
    // The length becomes the integer 1.
    void Normalize() override;
    // The angle grows by the given one.
    void Rotate(const SymScalar& angle) override;
    // The numeric length and polar angle in [0, 2*pi) of (x, y).
    void SetValues(const ZRReal& x, const ZRReal& y) override;
    // Angle, then length.
    void CollectVariables(OrderedSymScalarList& variables) const override;
};

// An exact planar vector: the value type of directions, offsets and (as the
// base of SymPoint) positions of the geometry engine, and a value that an
// expression holder can carry.
//
// It owns one representation, cloned on copy (the expression nodes inside are
// shared through their counts). Arithmetic builds nodes through the scalar
// operators and gives Cartesian vectors; nothing simplifies but the explicit
// FullSubstituteAndSimplify.
class SymVector : public SymGeometry, public SymExpressionObject
{
public:
    // Construction and assignment.
    // (0, 0) with exact integers.
    SymVector();
    // The Cartesian vector (x, y), or the unit vector (x, y) when unit is set.
    SymVector(const SymScalar& x, const SymScalar& y, bool unit = false);
    // Takes the representation (a null one gives (0, 0)).
    explicit SymVector(std::unique_ptr<SymBaseVector> representation);
    SymVector(const SymVector& other);
    // Clones the other's representation before letting its own go.
    SymVector& operator=(const SymVector& other);
    ~SymVector() override;

    // Makes the vector the Cartesian (x, y), whatever its kind was.
    void SetXY(const SymScalar& x, const SymScalar& y);
    const SymBaseVector& Representation() const { return *representation; }
    SymBaseVector& Representation() { return *representation; }

    // Measures and derived vectors, as the representation gives them.
    SymScalar X() const;
    SymScalar Y() const;
    SymScalar Length() const;
    SymScalar Angle() const;
    SymVector Perpendicular() const;
    SymVector Negated() const;
    // X for 0, Y for 1, the integer 0 for any other index.
    SymScalar Component(int index) const;
    // Turns the vector counter-clockwise by the angle in place, keeping its
    // representation: a polar vector adds the angle, the others rotate their
    // components.
    void RotateBy(const SymScalar& angle) { representation->Rotate(angle); }
    // The perpendicular normalized.
    SymVector UnitPerpendicular() const;
    // |X|, or |Y| when its value is greater (the stored doubles decide).
    SymScalar MaxAbsComponent() const;
    // The numeric vector and point of the cached values.
    s_vector ToNumericVector() const;
    s_point ToNumericPoint() const;

    // Arithmetic in place; the result is Cartesian.
    SymVector& operator+=(const SymVector& other);
    SymVector& operator-=(const SymVector& other);

    // New heap values of this value's class (a point makes points), for the
    // operations that must keep the class.
    virtual std::unique_ptr<SymExpressionObject>
    NewFromRepresentation(std::unique_ptr<SymBaseVector> newRepresentation) const;
    virtual std::unique_ptr<SymExpressionObject> NewFromXY(const SymScalar& x, const SymScalar& y) const;

    // Printing for the algebra systems and as program code (points print as
    // vectors). The algebra systems get the inline list of X and Y unless a
    // component holds an intermediate variable: then the system's code
    // generator writes the definitions and the list. The languages get the
    // vector code of their generator: the assignments of name_x and name_y,
    // or a procedure computing them. Empty while no generator is registered.
    std::wstring PrintMathematica() const override;
    std::wstring PrintMaple() const override;
    std::wstring PrintMuPAD() const override;
    std::wstring PrintDerive() const override;
    std::wstring PrintMaxima() const override;
    std::wstring PrintNSpire() const override;
    std::wstring PrintC(const std::wstring& name) const override;
    // The C code with the components named "_x" and "_y".
    std::wstring PrintCDefault() const override;
    std::wstring PrintJava(const std::wstring& name) const override;
    std::wstring PrintJavaDefault() const override;
    std::wstring PrintCpp(const std::wstring& name) const override;
    std::wstring PrintCSharp(const std::wstring& name) const override;
    // Dialect 1 is VBA, any other Visual Basic .NET.
    std::wstring PrintVB(const std::wstring& name, int dialect) const override;
    std::wstring PrintJavaScript(const std::wstring& name) const override;
    std::wstring PrintActionScript(const std::wstring& name) const override;

    // The expression-object interface.
    int32_t TypeCode() const override;
    SymExpression PerformedExpression() const override;
    void CollectVariables(OrderedSymScalarList& variables) const override;
    SymExpression SubstitutedExpression(const SymScalar& variable, const SymScalar& replacement,
                                        int option) const override;
    // Always a plain vector of floating constants, Cartesian.
    SymExpression NumericExpression() const override;
    // A copy as a plain vector.
    SymExpression ToVector() const override;
    // "(x,y)" with the parts' plain texts.
    std::wstring AsString(int digits) const override;
    // A vector element of the contents of X and Y.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    // The content completed with the definitions of the intermediate
    // variables that X and Y use.
    std::wstring PrintMathMLList(const std::wstring& content,
                                 const MathMLContentOptions& options) const override;
    // The components' layout (BuildComponentsLayout), above the definitions
    // of their intermediate variables when the options ask for them and
    // there are any.
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    SymExpressionObject* Clone() const override;
    void ResolveNode() override;
    // The conversions go through X and Y, so a polar vector comes out
    // Cartesian.
    SymExpressionObject* CloneRadianTrigsToDegreeTrigs() const override;
    SymExpressionObject* CloneDegreeTrigsToRadianTrigs() const override;
    // X and Y simplified each as a scalar is; AlgebraException passes on.
    SymExpressionObject* FullSubstituteAndSimplify(const SimplifyOptions& options) const override;
    void UseVariableInstance(const SymScalar& variable) override;
    // The int32 kind, then the two parts. A kind read that is not one of the
    // three keeps the current representation, which reads the parts.
    void ReadFrom(ZRReadFile& file) override;
    void WriteTo(ZRWriteFile& file) override;
    void ZeroIndexes() override;

protected:
    // The layout of X and Y with the options (which show no definitions): a
    // column of X above Y in brackets.
    virtual RefCountPtr BuildComponentsLayout(const LayoutOptions& options) const;

private:
    std::unique_ptr<SymBaseVector> representation;
};

// Arithmetic of vectors (and points, which give vectors); every result is a
// new Cartesian vector, the scalar factor the left operand of each product.
SymVector operator+(const SymVector& a, const SymVector& b);
SymVector SymVector_Subtract(const SymVector& a, const SymVector& b);
SymVector SymVector_Scale(const SymScalar& k, const SymVector& v);
SymVector operator*(const SymVector& v, const SymScalar& k);
SymVector operator/(const SymVector& v, const SymScalar& k);
// Of two polar vectors, the products of the lengths with the cosine or sine
// of the angle difference; otherwise the Cartesian formulas.
SymScalar Dot(const SymVector& a, const SymVector& b);
SymScalar Cross(const SymVector& a, const SymVector& b);

// The value as a vector (SymExpressionObject::ToVector): a copy of a vector,
// (0, 0) for any other kind.
SymVector ToSymVector(const SymExpressionObject& value);

// An exact three-component vector, used by the exact constructions for small
// systems and for circles written as (x, y, r). Holders cannot carry it.
class SymVector3D : public SymGeometry
{
public:
    SymVector3D(const SymScalar& x, const SymScalar& y, const SymScalar& z) : x(x), y(y), z(z) {}

    const SymScalar& X() const { return x; }
    const SymScalar& Y() const { return y; }
    const SymScalar& Z() const { return z; }
    void SetX(const SymScalar& value) { x = value; }
    void SetY(const SymScalar& value) { y = value; }
    void SetZ(const SymScalar& value) { z = value; }

private:
    SymScalar x;
    SymScalar y;
    SymScalar z;
};

// The value as a three-component vector, for a caller that asks any value
// without testing its kind: (0, 0, 0) with exact integer components for every
// kind, since no value that a holder carries is one. It stands beside the
// expression-object interface, which cannot name this type from below.
SymVector3D ToVector3D(const SymExpressionObject& value);

// x for 0, y for 1, z for 2, the integer 0 for any other index.
SymScalar SymVector3D_Component(const SymVector3D& v, int index);
SymScalar Dot(const SymVector3D& a, const SymVector3D& b);
SymVector3D operator+(const SymVector3D& a, const SymVector3D& b);
SymVector3D Cross(const SymVector3D& a, const SymVector3D& b);
SymVector3D operator*(const SymScalar& k, const SymVector3D& v);
