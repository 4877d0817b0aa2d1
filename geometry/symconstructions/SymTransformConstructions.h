#pragma once

// The symbolic twins of the reflection, of the constructions that define a
// transformation from determined objects and of transformation images.
// Each plans and evaluates as its numeric construction and keeps its
// target's relaxed constraints after each evaluation. None of them gives
// its target the symbolic-pass flag: a transformation has no exact value of
// its own that later steps read through it, and an image's exact value is
// used only through the transformation.

#include "geometry/constructions/construct_reflection.h"
#include "geometry/constructions/construct_transform_definition.h"
#include "geometry/constructions/construct_transformation_image.h"
#include "geometry/symconstructions/SymConstructionTwin.h"

class SymGFunction;
class SymBasicGeomObj;
class SymTransform;

// The mirror image of an object in a determined line.
class SymConstructReflection : public SymConstructionTwin<construct_reflection>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // A point's or line's exact image in the mirror's exact line; a line
    // image with orientation -1 takes all three coefficients negated. Any
    // other source stores nothing.
    void evaluate() override;
};

// A reflection defined by two points, one the mirror image of the other.
class SymConstructReflectionPP : public SymConstructionTwin<construct_reflection_p_p>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The exact axis is the perpendicular bisector of the two exact points:
    // through (P + Q) / 2 with normal Q - P.
    void evaluate() override;
};

// A reflection defined by its axis line.
class SymConstructReflectionL : public SymConstructionTwin<construct_reflection_l>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The exact axis is the line's exact line.
    void evaluate() override;
};

// A rotation or dilatation defined by its centre point.
class SymConstructCentralTransformP : public SymConstructionTwin<construct_central_transform_p>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The exact centre is the point's exact point.
    void evaluate() override;
};

// A translation defined by its vector.
class SymConstructTranslationV : public SymConstructionTwin<construct_translation_v>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The exact vector is the vector's or segment's exact end difference,
    // head minus tail.
    void evaluate() override;
};

// The image of an object under a determined transformation.
class SymConstructTransformationImage : public SymConstructionTwin<construct_transformation_image>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The source's exact value mapped by the transformation's exact map, by
    // its inverse when the target is the source of the image pair: points,
    // lines, segments, vectors and circles through their stored exact
    // values, curves through their parametric equations.
    void evaluate() override;

private:
    // The curve target takes the source curve's image: a function graph's
    // by its translation, dilatation or general image, a parametric curve's
    // by its own image, any other curve's parametric equations mapped point
    // by point. False when the target cannot hold the image.
    bool EvaluateCurveImage(const SymTransform& map, bool inverse) const;
    bool EvaluateFunctionImage(const SymGFunction& function, const SymTransform& map, bool inverse) const;
};
