#include "document/core/tqDocPointServices.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/values/SymPoint.h"
#include "numeric/intersections.h"
#include "numeric/s_region.h"

namespace
{
// The snap modes of the view's hits.
constexpr int OntoObjectModes[] = {1, 3, 5};
constexpr int IntersectionMode = 4;

const SymScalar* ScalarOf(const SymExpression& expression)
{
    const SymExpressionObject* object = expression.Object();
    if (object == nullptr || object->TypeCode() != ScalarExpressionKind)
        return nullptr;
    return static_cast<const SymScalar*>(object);
}

bool IsOntoObjectMode(int mode)
{
    for (const int onto : OntoObjectModes)
        if (mode == onto)
            return true;
    return false;
}

// The object's point nearest to the position, with no tolerance; a point
// object is its own nearest point.
s_point NearestPoint(const gobject& object, const s_point& position)
{
    s_point nearest = position;
    ZRReal parameter(0);
    if (object.project_point(position, nearest, parameter))
        return nearest;
    return object.kind_code() == graph_kind::gpoint ? object.get_point() : position;
}

s_point SnapToIntersection(const s_point& position, const s_region& region, const gobject& first,
                           const gobject& second)
{
    int parallel = 0;
    const s_point meeting = s_line_intersect(first.get_line(), second.get_line(), parallel, position);
    if (parallel != 0 || !region.contains(meeting))
        return position;
    return meeting;
}
} // namespace

SymExpression MakePointExpression(const SymScalar& x, const SymScalar& y)
{
    return SymExpression(SymPoint(x, y));
}

SymExpression MakePointExpression(const SymExpression& x, const SymExpression& y)
{
    const SymScalar* xScalar = ScalarOf(x);
    const SymScalar* yScalar = ScalarOf(y);
    if (xScalar == nullptr || yScalar == nullptr)
        return SymExpression();
    return MakePointExpression(*xScalar, *yScalar);
}

bool SplitPointExpression(const SymExpression& expression, SymScalar& x, SymScalar& y)
{
    const SymExpressionObject* object = expression.Object();
    if (object == nullptr)
        return false;
    const int32_t type = object->TypeCode();
    if (type != VectorExpressionKind && type != PointExpressionKind)
        return false;
    const auto* vector = dynamic_cast<const SymVector*>(object);
    if (vector == nullptr)
        return false;
    x = vector->X();
    y = vector->Y();
    return true;
}

s_point tqDoc::SnapPoint(const s_point& position, const s_region& region, int mode, const RefCountPtr& first,
                         const RefCountPtr& second)
{
    const gobject* firstObject = gobject_ptr_object(first);
    const gobject* secondObject = gobject_ptr_object(second);
    if (IsOntoObjectMode(mode) && firstObject != nullptr)
        return NearestPoint(*firstObject, position);
    if (mode == IntersectionMode && firstObject != nullptr && secondObject != nullptr)
        return SnapToIntersection(position, region, *firstObject, *secondObject);
    return position;
}
