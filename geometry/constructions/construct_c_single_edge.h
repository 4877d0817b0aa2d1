#pragma once

#include "geometry/constructions/gcirc_construction.h"

#include "geometry/solver/edge.h"

// The constructions that read a single constraint on the target alone.

// Gives a circle the radius of its radius constraint; the centre stays free.
class construct_c_radius : public gcirc_construction
{
public:
    construct_c_radius(gobject* target, edge* radius) : gcirc_construction(target, 2), radius_edge(radius) {}

    bool ready() const override { return as_gobject(radius_edge)->is_defined(); }
    void evaluate() override;

private:
    RefCountPtr radius_edge;
};

// Puts a point at its given coordinates.
class construct_c_coordinates : public gcirc_construction
{
public:
    construct_c_coordinates(gobject* target, edge* coordinates)
        : gcirc_construction(target, 0), coordinates_edge(coordinates)
    {
    }

    void evaluate() override;

protected:
    edge& coordinates() const { return *static_cast<edge*>(coordinates_edge.Get()); }

private:
    RefCountPtr coordinates_edge;
};

// Makes a circle the circle of its equation. An equation without a real
// circle leaves the circle undefined.
class construct_c_equation : public gcirc_construction
{
public:
    construct_c_equation(gobject* target, edge* equation) : gcirc_construction(target, 0), equation_edge(equation) {}

    void evaluate() override;

protected:
    edge& equation() const { return *static_cast<edge*>(equation_edge.Get()); }

private:
    RefCountPtr equation_edge;
};
