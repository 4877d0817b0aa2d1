#include "geometry/symedges/QuantitativeSymEdge.h"

#include "algebra/nodes/RValue.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/gexpression.h"

gexpression* QuantitativeSymEdge::ExpressionVertex() const
{
    return static_cast<gexpression*>(expression_vertex.Get());
}

void QuantitativeSymEdge::GiveExpressionVertex(ZRReal value)
{
    if (gexpression* vertex = ExpressionVertex())
        vertex->set_numeric_value(value);
}

void QuantitativeSymEdge::RegisterExpression(VariableEngine& engine)
{
    // A vertex held on an earlier value no longer speaks for this one.
    expression_vertex = RefCountPtr();
    engine.ConsolidateNames(Value());
    gexpression* vertex = nullptr;
    if (!engine.MakeExpressionVertex(Value(), vertex))
        return;
    expression_vertex = RefCountPtr(vertex);
    PushValue(engine);
}

void QuantitativeSymEdge::RegisterFunctions(VariableEngine& engine)
{
    const SymScalar value = Value();
    if (HasType(value, FunctionDefinitionTypeCode))
        engine.RegisterFunctionDefinition(value);
}

void QuantitativeSymEdge::PushValue(VariableEngine&)
{
    if (HasExpressionVertex())
        GiveExpressionVertex(NumericValue());
}

void QuantitativeSymEdge::PushInitialValue(VariableEngine&, ZRReal value)
{
    GiveExpressionVertex(value);
}

void QuantitativeSymEdge::PullValue(VariableEngine&)
{
    if (gexpression* vertex = ExpressionVertex())
        SetNumericValue(VariableEngine::ExpressionVertexValue(vertex));
    else
        RefreshFromExact();
}

void QuantitativeSymEdge::RefreshFromExact()
{
    SymScalar copy = Value();
    copy.Reevaluate();
    SetNumericValue(copy.Value());
}

void QuantitativeSymEdge::ReinsertExpression(VariableEngine& engine)
{
    if (gexpression* vertex = ExpressionVertex())
        engine.ReinsertExpressionVertex(vertex);
}
