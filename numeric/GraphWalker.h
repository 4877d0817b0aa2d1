#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/Graph.h"
#include "numeric/VariableStepWalker.h"
#include "numeric/ZRFunction.h"

#include <memory>

// Samples a graph for drawing: a walker over the graph's parameter that carries both coordinates of its
// samples, refines where the curve bends or leaves its domain, grows on straight stretches, and emits
// each accepted window as a clipped segment, cutting the curve at domain ends and poles.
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
    // a pixel inwards first.
    void DrawSegment(GraphDrawTarget& target, ZRReal ta, s_point pa, ZRReal tb, s_point pb);
    s_point PointAt(ZRReal t);

    Graph* graph;
    std::unique_ptr<ZRGraphX> xOf;
    std::unique_ptr<ZRGraphY> yOf;
    bool isParametric;
    ZRReal featureTolerance;
    ZRReal tolerance;
    ZRReal flatThreshold;
    ZRReal bendThreshold;
    ZRReal x[3];
    ZRReal y[3];
    ZRReal savedX[3];
    ZRReal savedY[3];
};
