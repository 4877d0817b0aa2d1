#pragma once

#include "algebra/scalar/SymScalar.h"

class angle_constraint_engine;
class gobject;

// The creators carry the repeated part of the angle engine's fill: given a
// host object and two of its incident objects, or two source-image pairs of
// a transformation, they add the direction relation the situation implies.
// None holds a graph object by counted handle, and none outlives the fill
// step that uses it.

// A relation between two objects incident to one host.
class IncidenceBasedConstraintCreator
{
public:
    virtual ~IncidenceBasedConstraintCreator() = default;
    virtual void create(angle_constraint_engine& engine, gobject* host, gobject* p, gobject* q) = 0;
};

// Two points on a circle make an isosceles triangle with its centre.
class CircleIncidenceConstraintCreator : public IncidenceBasedConstraintCreator
{
public:
    void create(angle_constraint_engine& engine, gobject* host, gobject* p, gobject* q) override;
};

// Two points on a line: their segment runs along the line, a quarter turn
// from the line's normal.
class LineIncidenceConstraintCreator : public IncidenceBasedConstraintCreator
{
public:
    void create(angle_constraint_engine& engine, gobject* host, gobject* p, gobject* q) override;
};

// Two corners of a regular n-gon make an isosceles triangle with its
// centre.
class NgonIncidenceConstraintCreator : public IncidenceBasedConstraintCreator
{
public:
    void create(angle_constraint_engine& engine, gobject* host, gobject* p, gobject* q) override;
};

// A relation between two objects and their images, given in the same order:
// a and b on one side of the transformation, a2 and b2 their images.
class TransformBasedConstraintCreator
{
public:
    virtual ~TransformBasedConstraintCreator() = default;
    virtual void create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a2, gobject* b2) = 0;
};

// A translation or dilation keeps directions.
class TranslationBasedConstraintCreator : public TransformBasedConstraintCreator
{
public:
    void create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a2, gobject* b2) override;
};

// A reflection's mirror bisects a segment and its image.
class ReflectionBasedConstraintCreator : public TransformBasedConstraintCreator
{
public:
    explicit ReflectionBasedConstraintCreator(gobject* mirror) : mirror(mirror) {}
    void create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a2, gobject* b2) override;

private:
    gobject* mirror;
};

// A rotation turns every segment by its angle.
class RotationBasedConstraintCreator : public TransformBasedConstraintCreator
{
public:
    explicit RotationBasedConstraintCreator(const SymScalar& angle) : angle(angle) {}
    void create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a2, gobject* b2) override;

private:
    SymScalar angle;
};
