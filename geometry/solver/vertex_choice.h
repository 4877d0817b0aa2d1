#pragma once

#include "geometry/constructions/construction.h"
#include "geometry/solver/edge.h"

#include <cstdint>
#include <memory>
#include <vector>

// What the vertices read when they choose their construction: the
// construction categories of the edges, and the first pending edges.
namespace vertex_choice
{
constexpr int32_t ConcentricCategory = 21;
constexpr int32_t DistanceCategory = 25;
constexpr int32_t AngleCategory = 26;
constexpr int32_t DirectionCategory = 27;
constexpr int32_t DependencyCategory = 28;
constexpr int32_t ImageCategory = 29;
constexpr int32_t TransformDefinitionCategory = 30;
constexpr int32_t RadiusCategory = 31;
constexpr int32_t DefinitionCategory = 32;
constexpr int32_t VectorDifferenceCategory = 33;
constexpr int32_t OnCurveCategory = 34;
constexpr int32_t AnimationCategory = 35;
constexpr int32_t NgonCenterCategory = 37;
constexpr int32_t NgonPointCategory = 38;
constexpr int32_t ConicFocusCategory = 40;
constexpr int32_t CoordinatesCategory = 41;
constexpr int32_t EquationCategory = 42;
constexpr int32_t CurveApproximationPointCategory = 45;

// The category of an edge; -1 for an absent one, so that no row matches.
inline int32_t category_of(const edge* e)
{
    return e ? e->construction_category() : -1;
}

// The first three pending edges of a vertex; absent ones are null.
struct pending_triple
{
    explicit pending_triple(const gobject& vertex)
    {
        const std::vector<edge*> pending = vertex.pending_edges();
        p = pending.size() > 0 ? pending[0] : nullptr;
        q = pending.size() > 1 ? pending[1] : nullptr;
        r = pending.size() > 2 ? pending[2] : nullptr;
    }

    edge* p;
    edge* q;
    edge* r;
};

// Answers true, building the construction only when asked to.
template <typename Make>
bool offer(std::unique_ptr<construction>& out, bool build, Make make)
{
    if (build)
        out = make();
    return true;
}
}
