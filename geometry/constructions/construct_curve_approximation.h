#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"
#include "geometry/solver/gobject.h"

class edge;
class gcurve_approximation;

// The common part of the constructions that fit a curve approximation's
// start parameter t0 and step dt to its sample points. A fit that finds
// too few samples leaves the approximation pending.
class curve_approximation_fit : public construction
{
public:
    curve_approximation_fit(gobject* target, int32_t dof_left) : target_object(target), dof_left(dof_left) {}

    void carry_pending() override;
    void evaluate() override;
    void after_plan() override { target()->set_dof(dof_left); }
    gobject* target() const override { return as_gobject(target_object); }

protected:
    // The new t0 and dt; false when there is nothing to fit them to.
    virtual bool fit(ZRReal& t0, ZRReal& dt) const = 0;
    gcurve_approximation& approximation() const;
    // The curve parameter of the point standing on sample link's first end.
    ZRReal parameter_of(const gobject& point) const;

private:
    RefCountPtr target_object;
    int32_t dof_left;
};

// No sample given: the approximation stays on two of its current samples.
class construct_curve_approximation : public curve_approximation_fit
{
public:
    explicit construct_curve_approximation(gobject* target) : curve_approximation_fit(target, 2) {}

protected:
    bool fit(ZRReal& t0, ZRReal& dt) const override;
};

// One sample given: a closed approximation spreads its samples evenly over
// the period; an open one keeps another current sample.
class construct_curve_approximation_p : public curve_approximation_fit
{
public:
    construct_curve_approximation_p(gobject* target, edge* sample);

    bool ready() const override;
    void reset() override;

protected:
    bool fit(ZRReal& t0, ZRReal& dt) const override;

private:
    RefCountPtr sample_link;
    gobject* point = nullptr;
    int32_t index = 0;
};

// Two samples given on an open approximation; on a periodic curve the
// parameter grows with the index, across the period where needed.
class construct_curve_approximation_p_p : public curve_approximation_fit
{
public:
    construct_curve_approximation_p_p(gobject* target, edge* first, edge* second);

    bool ready() const override;
    void reset() override;

protected:
    bool fit(ZRReal& t0, ZRReal& dt) const override;

private:
    RefCountPtr first_link;
    RefCountPtr second_link;
    gobject* first_point = nullptr;
    gobject* second_point = nullptr;
    int32_t i1 = 0;
    int32_t i2 = 0;
};

// A sample point of a determined approximation.
class construct_c_curve_approximation_point : public construction
{
public:
    construct_c_curve_approximation_point(gobject* target, edge* sample);

    bool ready() const override;
    void carry_pending() override;
    void evaluate() override;
    void after_plan() override { target()->set_dof(0); }
    void reset() override;
    gobject* target() const override { return as_gobject(target_object); }

private:
    RefCountPtr sample_link;
    gobject* approximation = nullptr;
    RefCountPtr target_object;
};
