#include "document/items/quantities/tqQuantity.h"

#include "algebra/expr/SymExpressionObject.h"
#include "document/items/EngineObjectQueries.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/VectorSymEdge.h"
#include "geometry/values/SymPoint.h"

SymExpression tqQuantity::GetValueExpression(int index) const
{
    if (index < 0 || index >= GetValueCount())
        return SymExpression();
    // Reading the result only polls a measure's evaluation.
    return const_cast<tqQuantity*>(this)->GetResult().value.GetExpression(0);
}

tqValueObjectPtr ReadEdgeValue(const RefCountPtr& edge)
{
    gobject* object = gobject_ptr_object(edge);
    if (auto* quantity = dynamic_cast<QuantitativeSymEdge*>(object))
        return tqValueObjectPtr(SymExpression(quantity->Value()), 0);
    if (auto* vector = dynamic_cast<VectorSymEdge*>(object);
        vector != nullptr && vector->ComponentCount() == 2)
        return tqValueObjectPtr(SymExpression(SymPoint(vector->Component(0), vector->Component(1))), 0);
    return tqValueObjectPtr();
}
