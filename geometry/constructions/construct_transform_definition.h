#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"
#include "geometry/solver/gobject.h"

// The constructions that set a transformation's defining values from the
// objects that define it, and the one that places a centre point on a
// transformation's centre. Each is ready when its input holds a value.

// The common part of the definitions of a transformation: a failed step
// leaves the transformation undefined and writes nothing into the degrees
// of freedom.
class transform_definition_construction : public construction
{
public:
    transform_definition_construction(gobject* defining, gobject* transformation)
        : defining_object(defining), transformation_object(transformation)
    {
    }

    bool ready() const override;
    // Clears the transformation's defined flag and evaluated status; the
    // construction's own defined bytes stay.
    void carry_pending() override;
    gobject* target() const override { return as_gobject(transformation_object); }

protected:
    gobject* defining() const { return as_gobject(defining_object); }
    // The transformation rebuilds its transform from its new defining values.
    void finish();

private:
    RefCountPtr defining_object;
    RefCountPtr transformation_object;
};

// The reflection in a line.
class construct_reflection_l : public transform_definition_construction
{
public:
    construct_reflection_l(gobject* line, gobject* reflection) : transform_definition_construction(line, reflection) {}

    void evaluate() override;
};

// The rotation or dilatation about a point.
class construct_central_transform_p : public transform_definition_construction
{
public:
    construct_central_transform_p(gobject* point, gobject* transformation)
        : transform_definition_construction(point, transformation)
    {
    }

    void evaluate() override;
};

// The translation by a vector.
class construct_translation_v : public transform_definition_construction
{
public:
    construct_translation_v(gobject* vector, gobject* translation)
        : transform_definition_construction(vector, translation)
    {
    }

    void evaluate() override;
};

// The reflection that maps point A onto point B: the mirror is their
// perpendicular bisector.
class construct_reflection_p_p : public construction
{
public:
    construct_reflection_p_p(gobject* a, gobject* b, gobject* reflection);

    bool ready() const override;
    // Leaves the reflection undefined.
    void carry_pending() override;
    void evaluate() override;
    gobject* target() const override { return as_gobject(reflection_object); }

    // The point and its image.
    gobject* first_point() const { return as_gobject(a_object); }
    gobject* second_point() const { return as_gobject(b_object); }

private:
    RefCountPtr a_object;
    RefCountPtr b_object;
    RefCountPtr reflection_object;
};

// A point placed on the centre of a rotation or dilatation.
class construct_p_central_transform : public construction
{
public:
    construct_p_central_transform(gobject* transformation, gobject* point);

    bool ready() const override;
    // Clears the point's defined flag and evaluated status; the
    // construction's own defined bytes stay.
    void carry_pending() override;
    void evaluate() override;
    void after_plan() override;
    gobject* target() const override { return as_gobject(point_object); }

private:
    RefCountPtr transformation_object;
    RefCountPtr point_object;
};
