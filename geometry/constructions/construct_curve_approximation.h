#pragma once

#include "geometry/constructions/linked_construction.h"

class gcurve_approximation;

// The common part of the constructions that fit a curve approximation's
// start parameter t0 and step dt to its sample points, given by the links.
// A fit that finds too few samples leaves the approximation pending.
class curve_approximation_fit : public linked_construction
{
public:
    curve_approximation_fit(gobject* target, std::initializer_list<edge*> samples, int32_t dof_left)
        : linked_construction(target, samples), dof_left(dof_left)
    {
    }

    void evaluate() override;
    void after_plan() override { target()->set_dof(dof_left); }

protected:
    // The new t0 and dt; false when there is nothing to fit them to.
    virtual bool fit(ZRReal& t0, ZRReal& dt) const = 0;
    gcurve_approximation& approximation() const;
    // The curve parameter of the point.
    ZRReal parameter_of(const gobject& point) const;
    // The index of the sample link.
    int32_t index_of_link(std::size_t i) const;

private:
    int32_t dof_left;
};

// No sample given: the approximation stays on two of its current samples.
class construct_curve_approximation : public curve_approximation_fit
{
public:
    explicit construct_curve_approximation(gobject* target) : curve_approximation_fit(target, {}, 2) {}

protected:
    bool fit(ZRReal& t0, ZRReal& dt) const override;
};

// One sample given: a closed approximation spreads its samples evenly over
// the period; an open one keeps another current sample.
class construct_curve_approximation_p : public curve_approximation_fit
{
public:
    construct_curve_approximation_p(gobject* target, edge* sample) : curve_approximation_fit(target, {sample}, 1) {}

protected:
    bool fit(ZRReal& t0, ZRReal& dt) const override;
};

// Two samples given on an open approximation; on a periodic curve the
// parameter grows with the index, across the period where needed.
class construct_curve_approximation_p_p : public curve_approximation_fit
{
public:
    construct_curve_approximation_p_p(gobject* target, edge* first, edge* second)
        : curve_approximation_fit(target, {first, second}, 0)
    {
    }

protected:
    bool fit(ZRReal& t0, ZRReal& dt) const override;
};

// A sample point of a determined approximation.
class construct_c_curve_approximation_point : public linked_construction
{
public:
    construct_c_curve_approximation_point(gobject* target, edge* sample) : linked_construction(target, {sample}) {}

    void evaluate() override;
    void after_plan() override { target()->set_dof(0); }
    // Binds the approximation.
    void reset() override;
};
