#include "geometry/symedges/VectorSymEdge.h"

#include "algebra/simplify/SymScalarFunctional.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/gexpression.h"

namespace
{
// Below the tolerance counts as zero; an infinite or indeterminate number
// never does.
bool counts_as_zero(const ZRReal& x)
{
    return fabs(x) < ZRReal(1e-8);
}
} // namespace

VectorSymEdge::VectorSymEdge(int32_t count) : vertices(static_cast<size_t>(count < 0 ? 0 : count)) {}

VectorSymEdge::~VectorSymEdge() = default;

void VectorSymEdge::Resize(int32_t count)
{
    vertices.clear();
    vertices.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

void VectorSymEdge::ClearExpressionVertices()
{
    for (RefCountPtr& vertex : vertices)
        vertex.Release();
}

gexpression* VectorSymEdge::ExpressionVertex(int32_t index) const
{
    return static_cast<gexpression*>(vertices[static_cast<size_t>(index)].Get());
}

bool VectorSymEdge::HasExpressionVertex() const
{
    for (const RefCountPtr& vertex : vertices)
        if (vertex)
            return true;
    return false;
}

void VectorSymEdge::RegisterExpressions(VariableEngine& engine)
{
    bool created = false;
    for (int32_t i = 0; i < ComponentCount(); ++i)
    {
        SymScalar component = Component(i);
        engine.ConsolidateNames(component);
        gexpression* vertex = nullptr;
        if (engine.MakeExpressionVertex(component, vertex))
        {
            vertices[static_cast<size_t>(i)] = RefCountPtr(vertex);
            created = true;
        }
        SetComponent(i, component);
    }
    if (created)
        PushValues(engine);
}

bool VectorSymEdge::FactorFrom(bool with_held, ZRReal& k) const
{
    for (int32_t i = 0; i < ComponentCount(); ++i)
    {
        if (!with_held && ExpressionVertex(i))
            continue;
        const ZRReal exact = Component(i).Value();
        const ZRReal numeric = NumericComponent(i);
        if (counts_as_zero(numeric) || counts_as_zero(exact))
            continue;
        k = exact * numeric.Reciprocal();
        return true;
    }
    return false;
}

bool VectorSymEdge::ScaleFactor(ZRReal& k) const
{
    k = ZRReal(1);
    if (!IsHomogeneous())
        return false;
    return FactorFrom(false, k) || FactorFrom(true, k);
}

void VectorSymEdge::PushValues(VariableEngine&)
{
    ZRReal k;
    const bool found = ScaleFactor(k);
    for (int32_t i = 0; i < ComponentCount(); ++i)
        if (gexpression* vertex = ExpressionVertex(i))
        {
            const ZRReal numeric = NumericComponent(i);
            vertex->set_numeric_value(found ? numeric * k : numeric);
        }
}

void VectorSymEdge::PullValues(VariableEngine&)
{
    std::vector<ZRReal> values;
    values.reserve(vertices.size());
    for (int32_t i = 0; i < ComponentCount(); ++i)
    {
        const gexpression* vertex = ExpressionVertex(i);
        values.push_back(vertex ? VariableEngine::ExpressionVertexValue(vertex) : Component(i).Value());
    }
    SetNumericValues(values);
}

void VectorSymEdge::ReinsertExpressions(VariableEngine& engine)
{
    for (int32_t i = ComponentCount() - 1; i >= 0; --i)
        if (gexpression* vertex = ExpressionVertex(i))
            engine.ReinsertExpressionVertex(vertex);
}

void VectorSymEdge::WalkComponents(SymScalarFunctional& functional) const
{
    for (int32_t i = 0; i < ComponentCount(); ++i)
    {
        SymScalar copy = Component(i);
        functional.Walk(copy);
    }
}
