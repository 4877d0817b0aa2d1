#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRRealPair.h"

#include <memory>

class Graph;

// Operations on the closed interval [first, second].

// [mid - half, mid + half] with mid the centre of the interval and half its half-width times factor.
ZRRealPair ScaledAboutCentre(const ZRRealPair& interval, ZRReal factor);
// The common part of two intervals; intervals that do not meet give the single point at the later start.
ZRRealPair Intersection(const ZRRealPair& interval, const ZRRealPair& other);

// Verdicts of every numeric search: the search goes on, it ended without a result, or it ended with one.
inline constexpr int kSearchGoOn = 0;
inline constexpr int kSearchFailed = 1;
inline constexpr int kSearchFound = 2;

// A numeric function of one extended-real variable: what graphs, walkers, searches, interpolants and
// numeric derivatives sample.
//
// Evaluation never fails: where the function is not defined it answers an infinite or an indeterminate
// value. Evaluation is not const because some functions keep what their last evaluation found (an
// interpolant's error estimate, a cached point).
class ZRFunction
{
public:
    // The argument mapping: the first argument unchanged.
    virtual ZRReal PassThrough(ZRReal a, ZRReal b) const;
    virtual ZRReal Evaluate(ZRReal x) = 0;
    virtual ~ZRFunction() = default;
    // A new, independent function equal to this one.
    virtual std::unique_ptr<ZRFunction> Clone() const = 0;

    // Interval scans, used by the searches to prepare their intervals.

    // [minimum, maximum] of the finite values at lo, lo + h, ... up to hi (41 samples when |h| is below
    // 1e-8); [0, 0] when no sample is finite.
    ZRRealPair Range(ZRRealPair interval, ZRReal h);
    // The first of n evenly spaced interior points where the value is not indeterminate (status found),
    // or the last of them (status failed).
    ZRReal FirstDefined(ZRRealPair interval, int n, int& status);
    // The part of the interval on which the function is defined, assuming its domain is an interval;
    // the ends are found to within the (positive) tolerance.
    ZRRealPair DefinedSubinterval(ZRRealPair interval, ZRReal tolerance);

protected:
    ZRFunction() = default;
    ZRFunction(const ZRFunction&) = default;
    ZRFunction& operator=(const ZRFunction&) = default;
};

// The x coordinate of a graph as a function of the graph's parameter.
class ZRGraphX : public ZRFunction
{
public:
    explicit ZRGraphX(Graph& graph) : graph(&graph) {}
    ZRReal Evaluate(ZRReal t) override;
    std::unique_ptr<ZRFunction> Clone() const override;

private:
    Graph* graph;
};

// The y coordinate of a graph as a function of the graph's parameter.
class ZRGraphY : public ZRFunction
{
public:
    explicit ZRGraphY(Graph& graph) : graph(&graph) {}
    ZRReal Evaluate(ZRReal t) override;
    std::unique_ptr<ZRFunction> Clone() const override;

private:
    Graph* graph;
};
