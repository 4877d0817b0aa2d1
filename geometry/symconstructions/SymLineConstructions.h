#pragma once

// The symbolic twins of the line constructions. Each plans and evaluates as
// its numeric construction and keeps its target's relaxed constraints after
// each evaluation.

#include "geometry/constructions/construct_l_single_edge.h"
#include "geometry/constructions/construct_l_two_edges.h"
#include "geometry/symconstructions/SymConstructionTwin.h"

// A line from two distance-type constraints.
class SymConstructLDD : public SymConstructionTwin<construct_l_d_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A line from one distance-type constraint.
class SymConstructLD : public SymConstructionTwin<construct_l_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A line parallel to a determined line and bound by a distance-type
// constraint.
class SymConstructLParallelD : public SymConstructionTwin<construct_l_parallel_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A line from an angle to a determined line and a distance-type constraint.
class SymConstructLAD : public SymConstructionTwin<construct_l_a_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A line from an angle to a determined line.
class SymConstructLA : public SymConstructionTwin<construct_l_a>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A line from a direction and a distance-type constraint.
class SymConstructLDirD : public SymConstructionTwin<construct_l_dir_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A line from a direction.
class SymConstructLDir : public SymConstructionTwin<construct_l_dir>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A line from its equation constraint.
class SymConstructLEquation : public SymConstructionTwin<construct_l_equation>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};
