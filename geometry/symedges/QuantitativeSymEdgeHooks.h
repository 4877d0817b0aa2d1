#pragma once

#include "algebra/simplify/SymScalarFunctional.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "numeric/transform.h"

// A numeric edge class joined with the scalar exact-value protocol: the
// graph's variable hooks run the protocol's operations on the edge's own
// stored value. The concrete class supplies the stored value and its
// measured number.
template <class NumericEdge>
class QuantitativeSymEdgeHooks : public NumericEdge, public QuantitativeSymEdge
{
public:
    using NumericEdge::NumericEdge;

    void register_functions(VariableEngine& engine) override
    {
        if (TakesPartInVariables())
            RegisterFunctions(engine);
    }
    void register_expressions(VariableEngine& engine) override
    {
        if (TakesPartInVariables())
            RegisterExpression(engine);
    }
    void pull_variable_values(VariableEngine& engine) override
    {
        if (TakesPartInVariables())
            PullValue(engine);
    }
    void push_numeric_values(VariableEngine& engine) override
    {
        if (TakesPartInVariables())
            PushValue(engine);
    }
    void reinsert_expressions(VariableEngine& engine) override
    {
        if (TakesPartInVariables())
            ReinsertExpression(engine);
    }
    bool has_expression_vertex() const override { return TakesPartInVariables() && HasExpressionVertex(); }
    void walk_expressions(SymScalarFunctional& functional) override { functional.Walk(Value()); }
    // The walk that precedes it has re-evaluated the exact value already.
    void refresh_numeric_value() override { this->set_numeric_value(Value().Value()); }

    // As a rule the exact value's cache and the numeric edge take the number.
    void SetNumericValue(ZRReal value) override
    {
        Value().SetValue(value);
        this->set_numeric_value(value);
    }

protected:
    // An edge whose value is not given by the user (a congruence's distance)
    // stays out of the variable protocol.
    virtual bool TakesPartInVariables() const { return true; }

    // A numeric constant value with a numeric value of the edge's own.
    bool HasConstantNumericValue() const { return NumericEdge::has_numeric_value() && HoldsConstant(ExactValue()); }
    // Takes the measured value scaled by the transformation as the new number
    // everywhere: exact cache, numeric edge and held vertex.
    void TakeScaledMeasure(const transform& map)
    {
        const ZRReal value = this->measured_value() * map.get_scale();
        Value().SetValue(value);
        this->set_numeric_value(value);
        GiveExpressionVertex(value);
    }
};
