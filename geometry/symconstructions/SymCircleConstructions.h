#pragma once

// The symbolic twins of the point and circle constructions. Each plans and
// evaluates as its numeric construction and keeps its target's relaxed
// constraints after each evaluation.

#include "geometry/constructions/construct_c_concentric.h"
#include "geometry/constructions/construct_c_concentric_d.h"
#include "geometry/constructions/construct_c_d.h"
#include "geometry/constructions/construct_c_d_d.h"
#include "geometry/constructions/construct_c_d_d_d.h"
#include "geometry/constructions/construct_c_single_edge.h"
#include "geometry/symconstructions/SymConstructionTwin.h"

// A circle from three distance-type constraints to determined objects.
class SymConstructCDDD : public SymConstructionTwin<construct_c_d_d_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A point or circle from two distance-type constraints.
class SymConstructCDD : public SymConstructionTwin<construct_c_d_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A circle from two distance-type constraints, its radius left free.
class SymConstructCDDFreeRadius : public SymConstructionTwin<construct_c_d_d_free_radius>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A point or circle from one distance-type constraint.
class SymConstructCD : public SymConstructionTwin<construct_c_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A circle concentric with a determined object and bound by one
// distance-type constraint.
class SymConstructCConcentricD : public SymConstructionTwin<construct_c_concentric_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A point or circle concentric with a determined object.
class SymConstructCConcentric : public SymConstructionTwin<construct_c_concentric>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A point from its coordinates constraint.
class SymConstructCCoordinates : public SymConstructionTwin<construct_c_coordinates>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A circle from its equation constraint.
class SymConstructCEquation : public SymConstructionTwin<construct_c_equation>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};
