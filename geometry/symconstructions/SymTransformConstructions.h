#pragma once

// The symbolic twins of the reflection, of the constructions that define a
// transformation from determined objects and of transformation images.
// Each plans and evaluates as its numeric construction and keeps its
// target's relaxed constraints after each evaluation.

#include "geometry/constructions/construct_reflection.h"
#include "geometry/constructions/construct_transform_definition.h"
#include "geometry/constructions/construct_transformation_image.h"
#include "geometry/symconstructions/SymConstructionTwin.h"

// The mirror image of an object in a determined line.
class SymConstructReflection : public SymConstructionTwin<construct_reflection>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A reflection defined by two points, one the mirror image of the other.
class SymConstructReflectionPP : public SymConstructionTwin<construct_reflection_p_p>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A reflection defined by its axis line.
class SymConstructReflectionL : public SymConstructionTwin<construct_reflection_l>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A rotation or dilatation defined by its centre point.
class SymConstructCentralTransformP : public SymConstructionTwin<construct_central_transform_p>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A translation defined by its vector.
class SymConstructTranslationV : public SymConstructionTwin<construct_translation_v>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// The image of an object under a determined transformation.
class SymConstructTransformationImage : public SymConstructionTwin<construct_transformation_image>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};
