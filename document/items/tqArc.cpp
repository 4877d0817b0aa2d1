#include "document/items/tqArc.h"

#include "algebra/nodes/RVVariable.h"
#include "document/items/EngineObjectQueries.h"
#include "numeric/SymScalarFunction.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPoint.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/solver/gcurve_approximation.h"

#include <numbers>

namespace
{
bool PointItemPosition(const tqItemWeakPtr& reference, s_point& out)
{
    const tqItemPtr item = reference.lock();
    if (dynamic_cast<tqPoint*>(item.get()) == nullptr)
        return false;
    out = item->Position();
    return true;
}
} // namespace

tqArc::tqArc(const RefCountPtr& engineObject, const tqItemWeakPtr& curve, const tqItemWeakPtr& point1,
             const tqItemWeakPtr& point2)
    : engineObject(engineObject), curve(curve), point1(point1), point2(point2)
{
}

void tqArc::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqArc::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    added = 0;
    kept = AllPropertyBits & ~tqPropertyBlock::SegmentArrowheads;
}

bool tqArc::GetPoint1Coordinates(s_point& out) const
{
    return PointItemPosition(point1, out);
}

bool tqArc::GetPoint2Coordinates(s_point& out) const
{
    return PointItemPosition(point2, out);
}

bool tqArc::GetParameterRange(ZRReal& t0, ZRReal& t1) const
{
    const auto* approximation =
        static_cast<const gcurve_approximation*>(gobject_ptr_as_gcurve_approximation(engineObject));
    const gobject* carrier = gobject_ptr_object(GetItemEngineObject(curve));
    const gobject* first = gobject_ptr_object(GetItemEngineObject(point1));
    const gobject* second = gobject_ptr_object(GetItemEngineObject(point2));
    if (approximation == nullptr || carrier == nullptr || first == nullptr || second == nullptr)
        return false;
    t0 = locate_point(*carrier, *first);
    t1 = locate_point(*carrier, *second);
    // A closed carrier runs on past its parameter's seam, and ends that
    // meet go once round it, as the engine fits them; on an open one the arc
    // runs the other way.
    if (approximation->is_periodic())
    {
        if (t1 < t0 + ZRReal(1e-8))
            t1 = t1 + ZRReal(2 * std::numbers::pi);
    }
    else if (t1 < t0)
        std::swap(t0, t1);
    return true;
}

std::unique_ptr<Graph> tqArc::BuildGraph(const SymScalar& parameter,
                                         const std::function<SymScalar(const SymScalar&)>& rewrite) const
{
    ZRReal t0{0};
    ZRReal t1{0};
    if (!GetParameterRange(t0, t1))
        return nullptr;
    // The engine's exact arcs answer their point through the approximation
    // they are, which in exact mode is the carrier's point at the parameter.
    const gobject* object = gobject_ptr_object(engineObject);
    SymPoint point;
    if (const auto* exact = dynamic_cast<const SymGCurve*>(object))
        point = exact->PointAt(parameter);
    else if (const auto* approximation = dynamic_cast<const SymGCurveApproximation*>(object);
             approximation && approximation->IsExactMode())
        point = approximation->PointAtIndex(parameter);
    else
        return nullptr;
    return std::make_unique<ParametricGraph>(std::make_unique<SymScalarFunction>(rewrite(point.X()), parameter),
                                             std::make_unique<SymScalarFunction>(rewrite(point.Y()), parameter),
                                             t0, t1);
}

std::unique_ptr<Graph> tqArc::CreateGraph() const
{
    return BuildGraph(SymScalar(std::wstring(L"T"), ZRReal(0)), [](const SymScalar& x) { return x; });
}

std::unique_ptr<Graph> tqArc::CreateGraphForValue(const SymScalar& variable, ZRReal value) const
{
    const auto* plain = dynamic_cast<const RVVariable*>(variable.Node());
    if (plain == nullptr || variable.Node()->TypeCode() != VariableTypeCode)
        return nullptr;
    // The variable is replaced by one of its name that carries the value.
    const SymScalar valued(plain->GetName(), value);
    return BuildGraph(SymScalar(std::wstring(L"__T"), ZRReal(0)), [&](const SymScalar& x) {
        return x.SubstitutedExpression(variable, valued, 0).Object()->ToScalar();
    });
}
