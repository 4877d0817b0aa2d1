#include "document/items/tqSystemVariableItems.h"

#include "algebra/expr/SymExpression.h"

namespace
{
tqResult CompleteResult(const SymExpression& value, bool angle)
{
    tqValueObjectPtr object(value, 0);
    if (angle)
        object.SetAngleFlag(true);
    return tqResult(object, ResultComplete);
}
} // namespace

tqSystemVariableCoordinate::tqSystemVariableCoordinate(const tqItemWeakPtr& point, const SymVector& value)
    : tqCoordinate(point), value(value)
{
}

tqResult tqSystemVariableCoordinate::GetResult()
{
    return CompleteResult(SymExpression(value), false);
}

tqSystemVariableDistance::tqSystemVariableDistance(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                                   const SymScalar& value)
    : tqDistance(first, second), value(value)
{
}

tqResult tqSystemVariableDistance::GetResult()
{
    return CompleteResult(SymExpression(value), false);
}

tqSystemVariableCircleRadius::tqSystemVariableCircleRadius(const tqItemWeakPtr& circle,
                                                           const SymScalar& value)
    : tqCircleRadius(circle), value(value)
{
}

tqResult tqSystemVariableCircleRadius::GetResult()
{
    return CompleteResult(SymExpression(value), false);
}

tqSystemVariableDirection::tqSystemVariableDirection(const tqItemWeakPtr& line, const SymScalar& value)
    : tqDirection(line, Direction), value(value)
{
}

tqResult tqSystemVariableDirection::GetResult()
{
    return CompleteResult(SymExpression(value), HasAngleValue());
}
