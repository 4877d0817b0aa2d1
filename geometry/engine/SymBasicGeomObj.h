#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/engine/SymGeomObj.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymPoint.h"

#include <cstdint>

class SymTransform;
class gobject;

// The stored exact value of a point, line, segment, vector, circle or
// congruence: four scalar slots, the symbolic type that says which geometry
// they hold and a representation code that says how.
//
//   point (6):   s0, s1 = x, y; s2 = 0
//   line (7):    s0, s1 = the coefficient vector; s2 = the constant
//   vector (14): s0, s1 = the vector
//   circle (5):  s0, s1 = the centre; s2 = the circle measure
//
// For lines and vectors the code is the vector representation (Cartesian,
// unit, polar); for a circle it is the form of s2 (radius, area or
// circumference). s3 holds the curve parameter of a point on a curve.
// Every getter builds new values that share the stored expression nodes.
class SymBasicGeomObj : public SymGeomObj
{
public:
    // Symbolic types: the kind codes of the matching graph classes.
    static constexpr int32_t CircleType = 5;
    static constexpr int32_t PointType = 6;
    static constexpr int32_t LineType = 7;
    static constexpr int32_t VectorType = 14;

    // Circle forms of s2. Every form but area and circumference reads s2 as
    // the radius; 0 is the form of a circle that was never given one.
    static constexpr int32_t RadiusForm = 1;
    static constexpr int32_t AreaForm = 2;
    static constexpr int32_t CircumferenceForm = 3;

    // Four exact zeros, representation code 0.
    SymBasicGeomObj(SymGeometryFormulas* context, int32_t type);
    // The point, stored as SetPoint stores it, without first making the
    // zeros it would overwrite.
    SymBasicGeomObj(SymGeometryFormulas* context, const SymPoint& p);
    SymBasicGeomObj(const SymBasicGeomObj& other) = default;
    // Copies type, code and slots; the formula context stays. Safe on itself.
    SymBasicGeomObj& operator=(const SymBasicGeomObj& other);
    ~SymBasicGeomObj() override = default;

    // The stored value as a vector, in the stored representation: code 1 a
    // unit vector (s0, s1), code 2 the polar vector of length s0 and angle
    // s1, any other code Cartesian (s0, s1).
    virtual SymVector GetVector() const;
    // The point of the object at parameter t; the base gives (t, 0).
    virtual SymPoint PointAt(const SymScalar& t) const;

    // Points (and a circle's centre).
    SymPoint GetPoint() const;
    void SetPoint(const SymPoint& p);
    void SetCenter(const SymVector& p);

    // Lines and vectors.
    SymLine GetLine() const;
    void SetVector(const SymVector& v);
    void SetLine(const SymLine& line);

    void SetCurveParameter(const SymScalar& t)
    {
        Settle();
        s3 = t;
    }
    const SymScalar& CurveParameter() const
    {
        Settle();
        return s3;
    }

    // Makes the value the line through the points of the two objects (their
    // s0, s1), as SetLine of SymGeometryFormulas::LineThroughPoints would,
    // but only when first read: most such lines are overwritten by the
    // evaluation before anything reads them. It is done only when the four
    // coordinates are floating-point constants, whose nodes no later change
    // of a variable's value or binding reaches, so that the line made later
    // is the one made now; else false, and nothing changed.
    bool SetLineThroughWhenRead(const SymBasicGeomObj& first, const SymBasicGeomObj& second);

    // Circles. The radius, area and circumference read s2 by its form.
    SymScalar GetRadius() const;
    SymScalar GetArea() const;
    SymScalar GetCircumference() const;
    // s2 := the measure, in the given form; type and centre stay.
    void SetRadius(const SymScalar& measure, int32_t form = RadiusForm);
    SymCircle GetCircle() const;
    // Stores the centre and the radius and puts the circle in radius form,
    // so that a radius is never read back as an area or circumference.
    void SetCircle(const SymCircle& circle);

    // Maps the stored geometry through the transformation in place; a
    // circle's measure becomes its scaled radius.
    void ApplyTransform(const SymTransform& map);
    // Stores into the target the image of this value under the map (its
    // inverse when inverse is set). With orientation -1 the image is stored
    // as a line with all three coefficients negated, whatever the type.
    void EvaluateImage(SymBasicGeomObj& target, const SymTransform& map, bool inverse,
                       int32_t orientation) const;

    // The stored value of a point, circle, line, segment, vector or
    // congruence vertex; null for every other object.
    static SymBasicGeomObj* FromGobject(gobject* object);

    // A line owed by SetLineThroughWhenRead is of line type already.
    int32_t SymbolicType() const { return type; }
    int32_t RepresentationCode() const
    {
        Settle();
        return representation;
    }

protected:
    // Slot access for the owning classes that push numeric values into the
    // cached values of their expressions.
    SymScalar& Slot0()
    {
        Settle();
        return s0;
    }
    SymScalar& Slot1()
    {
        Settle();
        return s1;
    }
    SymScalar& Slot2()
    {
        Settle();
        return s2;
    }

private:
    // Every access to the slots goes through it first.
    void Settle() const
    {
        if (lineOwed)
            MakeOwedLine();
    }
    void MakeOwedLine() const;

    // While set, s0, s1 and s2, s3 hold the coordinates of the two points
    // whose line is the value.
    bool lineOwed = false;
    int32_t type;
    SymScalar s0;
    SymScalar s1;
    SymScalar s2;
    SymScalar s3;
    int32_t representation = 0;
};
