#include "document/results/SizeNumberFunctional.h"

#include "algebra/expr/SymExpression.h"
#include "geometry/values/SymVector.h"

namespace
{
constexpr int32_t RepeatedVariableWeight = 5;
} // namespace

int32_t SizeNumberFunctional::NodeWeight(int32_t typeCode)
{
    switch (typeCode)
    {
    case IntegerTypeCode:
    case RationalTypeCode:
    case InfinityTypeCode:
    case MinusInfinityTypeCode:
    case VariableTypeCode:
    case IntermediateVariableTypeCode:
    case EqualTypeCode:
    case UMinusTypeCode:
    case FabsTypeCode:
    case 51:
    case ScalarPlusCountTypeCode:
        return 1;
    case RealTypeCode:
    case DivideTypeCode:
    case EvaluateAtTypeCode:
    case AssumptionTypeCode:
        return 5;
    case DerivativeTypeCode:
    case SignumTypeCode:
    case SqrtTypeCode:
    case ATan2TypeCode:
        return 3;
    default:
        // The logarithm, the exponential and the trigonometric and hyperbolic
        // functions and their inverses weigh 3; every other kind nothing.
        return typeCode >= LogTypeCode && typeCode <= ATanhTypeCode ? 3 : 0;
    }
}

void SizeNumberFunctional::Walk(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!node)
        return;
    Visit(handle);
    if (node->TypeCode() == IntermediateVariableTypeCode)
    {
        // A shared definition counts once; each later use costs its own 1.
        if (!counted.Insert(handle))
            return;
        count += RepeatedVariableWeight;
    }
    node->VisitChildren(*this);
}

void SizeNumberFunctional::Visit(SymScalar& handle)
{
    count += NodeWeight(handle.Node()->TypeCode());
}

int32_t SizeNumber(const SymScalar& scalar)
{
    SizeNumberFunctional size;
    SymScalar walked = scalar;
    size.Walk(walked);
    return size.Count();
}

int32_t SizeOfExpression(const SymExpression& expression)
{
    if (expression.IsEmpty())
        return 0;
    const SymExpressionObject* object = expression.Object();
    switch (object->TypeCode())
    {
    case ScalarExpressionKind:
        return SizeNumber(*static_cast<const SymScalar*>(object));
    case VectorExpressionKind:
    case PointExpressionKind:
    {
        const auto* vector = static_cast<const SymVector*>(object);
        return SizeNumber(vector->X()) + SizeNumber(vector->Y());
    }
    default:
        return 0;
    }
}
