#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRFunction.h"
#include "numeric/ZRRealPair.h"
#include "numeric/s_region.h"
#include "numeric/s_vector.h"

#include <cstdint>
#include <memory>

// The receiver of a drawn graph, implemented by the curve images and the plots: it takes one clipped
// segment at a time and tells the scale and the visible part of the model.
class GraphDrawTarget
{
public:
    virtual ~GraphDrawTarget() = default;
    // Appends the segment a-b, already clipped; ta and tb are the parameters of its unclipped ends.
    virtual void AddSegment(const s_point& a, const s_point& b, ZRReal ta, ZRReal tb) = 0;
    // The model length of one device pixel.
    virtual ZRReal PixelSize() = 0;
    virtual s_region VisibleRegion() = 0;
    // The model height of one device pixel; the width unless the target scales y on its own.
    virtual ZRReal PixelHeight() { return PixelSize(); }
};

// A plane curve given as functions of one parameter, drawn as a polyline sampled with an adaptive step
// that leaves gaps where the curve leaves its domain or runs off to infinity.
class Graph
{
public:
    Graph() = default;
    virtual ~Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // Coordinates at parameter t.
    virtual ZRReal X(ZRReal t);
    virtual ZRReal Y(ZRReal t);

    // Extents and the sampled parameter interval.
    ZRRealPair YRange() const { return yRange; }
    ZRRealPair XRange() const { return xRange; }
    virtual ZRRealPair ParameterInterval() const;
    // Whether the curve is y = f(x), sampled as a function rather than as a parametric curve.
    virtual bool IsFunctionGraph() const;
    // The rectangle the curve covers, each extent kept within [-100000, 100000].
    virtual void BoundingBox(ZRRealPair& xOut, ZRRealPair& yOut) = 0;
    // Widens a display interval so the curve does not touch the border.
    virtual void ExpandDisplayRange(ZRRealPair& interval);
    // Widens the interval 1.3 times about its centre.
    void ScaleRange(ZRRealPair& interval) const;
    virtual void SetXRange(ZRRealPair interval);
    // Brings the ranges up to date with the functions; the base keeps them.
    virtual void RefreshRange();

    // Drawing.
    // Samples the parameter interval and hands the clipped segments to the target; nothing is drawn when
    // the target's pixel is below 1e-8 in magnitude.
    void Draw(GraphDrawTarget& target);
    // Takes the ranges from the target's visible region, refreshes them and draws.
    void PlotIn(GraphDrawTarget& target);

    virtual std::unique_ptr<Graph> Clone() const = 0;
    // Copies the ranges, the step and the flags; not the pixel size.
    void CopySettingsFrom(const Graph& other);
    // The forward difference of the curve over a thousandth of the parameter interval, not divided by
    // the parameter step.
    s_vector Tangent(ZRReal t);

    // Settings read by the owning items.
    std::uint16_t Flags() const { return flags; }
    void SetFlags(std::uint16_t value) { flags = value; }
    // The initial sampling step and the pixel size of the last drawing.
    ZRReal Step() const { return step; }
    ZRReal PixelSize() const { return pixelSize; }

protected:
    // Keeps only the part of an extent within [-100000, 100000].
    static ZRRealPair Bounded(ZRRealPair extent);

    ZRRealPair xRange{-10.0, 10.0};
    ZRRealPair yRange{-10.0, 10.0};
    std::uint16_t flags = 1;
    ZRReal step = 0.001;
    ZRReal pixelSize = 0.0;
};

// The graph of y = f(x); its parameter is x.
class SimpleGraph : public Graph
{
public:
    explicit SimpleGraph(std::unique_ptr<ZRFunction> function);

    ZRReal Y(ZRReal t) override;
    void BoundingBox(ZRRealPair& xOut, ZRRealPair& yOut) override;
    // A function graph keeps its display interval.
    void ExpandDisplayRange(ZRRealPair& interval) override;
    std::unique_ptr<Graph> Clone() const override;
    // Restricts the x range to the part where the function is defined.
    void RefreshRange() override;

private:
    std::unique_ptr<ZRFunction> function;
};

// The curve (x(t), y(t)) over a parameter range.
class ParametricGraph : public Graph
{
public:
    ParametricGraph(std::unique_ptr<ZRFunction> xFunction, std::unique_ptr<ZRFunction> yFunction, ZRReal t0,
                    ZRReal t1);

    ZRReal X(ZRReal t) override;
    ZRReal Y(ZRReal t) override;
    ZRRealPair ParameterInterval() const override;
    bool IsFunctionGraph() const override;
    void BoundingBox(ZRRealPair& xOut, ZRRealPair& yOut) override;
    // Sets the parameter range.
    void SetXRange(ZRRealPair interval) override;
    // A new graph over clones of the functions and the same parameter range; settings are not copied.
    std::unique_ptr<Graph> Clone() const override;

protected:
    std::unique_ptr<ZRFunction> yFunction;
    std::unique_ptr<ZRFunction> xFunction;
    ZRRealPair parameterRange;
};

// y = f(x) written as the parametric curve (t, f(t)), so that it is sampled by the parametric rules; its
// parameter interval is kept within the x range.
class FunctionAsParametricGraph : public ParametricGraph
{
public:
    using ParametricGraph::ParametricGraph;

    ZRRealPair ParameterInterval() const override;
    std::unique_ptr<Graph> Clone() const override;
};

// Another graph moved a fixed distance along its normals: a positive distance lies to the right of the
// direction of travel, below the curve for y = f(x).
class OffsetGraph : public Graph
{
public:
    OffsetGraph(std::unique_ptr<Graph> base, ZRReal distance);

    ZRReal X(ZRReal t) override;
    ZRReal Y(ZRReal t) override;
    ZRRealPair ParameterInterval() const override;
    // The base graph's box, unchanged by the offset.
    void BoundingBox(ZRRealPair& xOut, ZRRealPair& yOut) override;
    std::unique_ptr<Graph> Clone() const override;
    void RefreshRange() override;

    // The base graph's point at t moved by the distance along its right-hand unit normal.
    s_point OffsetPoint(ZRReal t);

private:
    std::unique_ptr<Graph> base;
    ZRReal distance;
    // X and Y of the same parameter follow each other, so the last point is kept.
    s_point cachedPoint{0.0, 0.0};
    ZRReal cachedParameter;
};
