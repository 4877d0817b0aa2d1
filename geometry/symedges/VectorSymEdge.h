#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/numbers/ZRReal.h"
#include "geometry/symedges/SymEdge.h"

#include <cstdint>
#include <vector>

class SymScalarFunctional;
class VariableEngine;
class gexpression;

// An edge whose exact value has several scalar components (coordinates,
// equations). Each component that contains document variables gets its own
// expression vertex of the variable engine, through which numbers flow as
// for a scalar edge.
//
// Equations of lines and conics are homogeneous: the numeric edge keeps its
// coefficients normalised, so before its numbers are pushed they are scaled
// back to the scale of the exact coefficients.
class VectorSymEdge : public SymEdge
{
public:
    ~VectorSymEdge() override;

    virtual void SetComponent(int32_t index, SymScalar value) = 0;
    virtual SymScalar Component(int32_t index) const = 0;
    // One number per component: the numeric edge and the numbers cached in
    // the exact value take them.
    virtual void SetNumericValues(const std::vector<ZRReal>& values) = 0;
    // Component i of the numeric edge's current value.
    virtual ZRReal NumericComponent(int32_t index) const = 0;
    // Whether the components are defined only up to a common factor.
    virtual bool IsHomogeneous() const { return false; }

    int32_t ComponentCount() const { return static_cast<int32_t>(vertices.size()); }
    // A new count: every held vertex is let go.
    void Resize(int32_t count);
    // Lets every held vertex go and keeps the count, so that the next
    // registration builds new vertices.
    void ClearExpressionVertices();
    gexpression* ExpressionVertex(int32_t index) const;
    bool HasExpressionVertex() const;

    // Takes the engine's names into every component and holds a vertex on
    // each component with variables; pushes when one was made.
    void RegisterExpressions(VariableEngine& engine);
    // The factor k with exact = k * numeric, from the first usable component
    // without a vertex, else from any usable component; false (and k = 1)
    // when the value is not homogeneous or no component is usable.
    bool ScaleFactor(ZRReal& k) const;
    // Each held vertex takes its numeric component, rescaled when a factor
    // was found.
    void PushValues(VariableEngine& engine);
    // The numeric edge takes the held vertices' numbers and, for the other
    // components, the numbers cached in the exact value.
    void PullValues(VariableEngine& engine);
    void ReinsertExpressions(VariableEngine& engine);
    // Runs the functional on a fresh copy of each component.
    void WalkComponents(SymScalarFunctional& functional) const;

protected:
    explicit VectorSymEdge(int32_t count);

private:
    // The first component (held ones too when with_held is set) whose
    // exact and numeric numbers both count as nonzero gives the factor.
    bool FactorFrom(bool with_held, ZRReal& k) const;

    std::vector<RefCountPtr> vertices;
};
