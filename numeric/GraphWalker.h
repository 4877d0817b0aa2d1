#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/Graph.h"
#include "numeric/VariableStepWalker.h"
#include "numeric/ZRFunction.h"

#include <memory>

// Samples a graph for drawing: a walker over the graph's parameter that carries both coordinates of its
// samples, refines where the curve bends or leaves its domain, grows on straight stretches, and emits
// each accepted window as clipped segments that follow the curve to within a pixel, cutting the curve
// at domain ends and poles.
class GraphWalker : public VariableStepWalker
{
public:
    // Walks [lo, hi] from the given initial step; tolerance is half a pixel in model units.
    GraphWalker(Graph& graph, ZRReal lo, ZRReal hi, ZRReal step, ZRReal tolerance, GraphDrawTarget& target);

    // Draws the current window: up to a domain boundary or around a pole found in it, else its first
    // chord.
    void Emit(GraphDrawTarget& target);

protected:
    // Too coarse when a sample is undefined or the middle sample lies far from the chord, too fine when
    // it lies very near it or no sample is defined.
    int Judge() override;
    void CopySample(int from, int to) override;
    void SetSample(int i, ZRReal value) override;
    void Save() override;
    void Restore() override;

private:
    // What a window may hide.
    enum class Feature
    {
        None,
        Asymptote,
        DomainBoundary
    };

    bool IsValidSample(int i) const;
    s_point SamplePoint(int i) const { return s_point(x[i], y[i]); }
    // Looks for a domain boundary or a pole in the window, in y and then, for a parametric walk, in x.
    Feature FindFeature(ZRReal& location);
    Feature FindFeatureOf(ZRFunction& coordinate, const ZRReal (&v)[3], ZRReal& location);
    void HandleFeature(GraphDrawTarget& target, ZRReal location, Feature kind);
    // Draws from the sample at ta to the one at tb, moving an end whose coordinates are not finite half
    // a pixel inwards first; the curve between them is followed.
    void DrawSegment(GraphDrawTarget& target, ZRReal ta, s_point pa, ZRReal tb, s_point pb);
    // Draws the curve from ta to tb, whose middle point is at tm, as pieces that each lie within half a
    // pixel of the curve: a piece is halved while the curve at its quarter points or its middle lies
    // farther from it or bends sharply between them, down to a depth and within a budget of evaluations for
    // the whole drawing.
    void Follow(GraphDrawTarget& target, ZRReal ta, const s_point& pa, ZRReal tm, const s_point& pm,
                ZRReal tb, const s_point& pb, int depth);
    // Whether the curve from ta to tb, between the samples pa and pb, stays within half a pixel of the
    // chord from ca to cb, seen at points at most a few pixels apart.
    bool StaysNearChord(ZRReal ta, const s_point& pa, ZRReal tb, const s_point& pb, const s_point& ca,
                        const s_point& cb);
    // The distance in pixels from q to the chord from a to b.
    double PixelsFromChord(const s_point& q, const s_point& a, const s_point& b) const;
    // Whether the second difference a - 2b + c of three evenly spaced samples is too large, in pixels,
    // for the curve between them to stay near the lines joining them.
    bool BendsBetween(const s_point& a, const s_point& b, const s_point& c) const;
    // Hands the target the part of the piece inside the visible region.
    void AddPiece(GraphDrawTarget& target, ZRReal ta, const s_point& pa, ZRReal tb, const s_point& pb);
    s_point PointAt(ZRReal t);

    Graph* graph;
    std::unique_ptr<ZRGraphX> xOf;
    std::unique_ptr<ZRGraphY> yOf;
    bool isParametric;
    ZRReal featureTolerance;
    ZRReal tolerance;
    s_region region;
    ZRReal flatThreshold;
    ZRReal bendThreshold;
    // The model width and height of a pixel, and the evaluations left for following the curve.
    double pixelWidth;
    double pixelHeight;
    double followBudget;
    ZRReal x[3];
    ZRReal y[3];
    ZRReal savedX[3];
    ZRReal savedY[3];
};
