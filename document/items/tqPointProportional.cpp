#include "document/items/tqPointProportional.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPointProportionalAttachment.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "numeric/s_ellipse.h"

#include <wx/intl.h>

namespace
{
// The unit normal of a line; (0, 0) for the degenerate line that answers a
// curve without a tangent there.
s_vector UnitNormal(const s_line& line)
{
    s_vector normal = line.normal;
    if (IsNearlyZero(normal.x) && IsNearlyZero(normal.y))
        return s_vector(0, 0);
    normal.normalize();
    return normal;
}

int32_t KindOf(const gobject* object)
{
    return object != nullptr ? object->kind_code() : -1;
}

// The curves that carry their own parameter domain.
bool HasParameterDomain(int32_t kind)
{
    switch (kind)
    {
    case graph_kind::polar_function:
    case graph_kind::locus:
    case graph_kind::envelope:
    case graph_kind::circle_envelope:
    case graph_kind::parametric_curve:
    case graph_kind::draggable_parametric_curve:
        return true;
    default:
        return false;
    }
}

const SymGAbstractParametricCurve* AsParametricCurve(const gobject* object)
{
    return dynamic_cast<const SymGAbstractParametricCurve*>(object);
}

// The unit normal of the path's tangent at the curve point of parameter t.
s_vector NormalAtParameter(const gobject& path, const ZRReal& t)
{
    s_line tangent;
    if (!path.tangent_line_at(path.numeric_point_at(t), t, tangent))
        return s_vector(0, 0);
    return UnitNormal(tangent);
}

// The unit normal of the path's tangent at its point nearest p.
s_vector NormalNear(const gobject& path, const s_point& p)
{
    s_point foot(0, 0);
    ZRReal t(0);
    if (!path.project_point(p, foot, t))
        return s_vector(0, 0);
    s_line tangent;
    if (!path.tangent_line_at(foot, t, tangent))
        return s_vector(0, 0);
    return UnitNormal(tangent);
}
} // namespace

tqPointProportional::tqPointProportional(const RefCountPtr& constraint, const tqItemWeakPtr& parent,
                                         const RefCountPtr& pointObject, const RefCountPtr& pathObject,
                                         const tqValueObjectPtr& value)
    : pointObject(pointObject), pathObject(pathObject)
{
    SetParent(parent, 0);
    SetEngineObject(constraint);
    SetBehavior(std::make_shared<tqPointProportionalAttachment>());
    if (value.HasValue())
        this->value = value;
}

void tqPointProportional::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqPointProportional::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqAttachedItem::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_HIDE_SYMBOL);
}

bool tqPointProportional::SetEngineObject(const RefCountPtr& handle)
{
    gobject* object = gobject_ptr_object(handle);
    const int32_t kind = KindOf(object);
    if (kind != graph_kind::ganimation && kind != graph_kind::gproportionalpoint)
        return true;
    engineObject = handle;
    // The value becomes the engine's parameter, resp. ratio.
    if (auto* exact = dynamic_cast<QuantitativeSymEdge*>(object))
        value.ResetFromScalar(exact->ExactValue());
    return true;
}

bool tqPointProportional::GetPosition(s_point& position) const
{
    position = GetPointPosition();
    return true;
}

wxString tqPointProportional::GetTypeName() const
{
    return wxGetTranslation("point proportional");
}

tqResult tqPointProportional::GetValueObject() const
{
    return tqResult(value, 3);
}

wxString tqPointProportional::GetValueText() const
{
    const SymExpression expression = GetValueObject().GetExpression().GetExpression(0);
    return expression.IsEmpty() ? wxString() : wxString(expression.Print(15));
}

s_point tqPointProportional::GetPointPosition() const
{
    const gobject* point =
        gobject_ptr_as_gpoint(pointObject) != nullptr ? gobject_ptr_object(pointObject) : nullptr;
    return point != nullptr ? point->get_point() : s_point(0, 0);
}

bool tqPointProportional::IsOn(const RefCountPtr& point, const RefCountPtr& path) const
{
    return point.Get() == pointObject.Get() && path.Get() == pathObject.Get();
}

s_point tqPointProportional::GetPathStart() const
{
    const gobject* path = gobject_ptr_object(pathObject);
    switch (KindOf(path))
    {
    case graph_kind::gcircle:
    {
        const auto* circle = static_cast<const gcircle*>(path);
        const s_point centre = circle->centre();
        return s_point(centre.x + circle->radius(), centre.y);
    }
    case graph_kind::gline:
        return path->numeric_point_at(ZRReal(0));
    case graph_kind::gsegment:
    case graph_kind::gvector:
    {
        const gobject* end = static_cast<const gsegment*>(path)->first_end_point();
        return end != nullptr ? end->get_point() : s_point(0, 0);
    }
    case graph_kind::function_graph:
    case graph_kind::gcentral_conic:
        return path->numeric_point_at(ZRReal(0));
    default:
        if (const auto* curve = HasParameterDomain(KindOf(path)) ? AsParametricCurve(path) : nullptr)
            return curve->numeric_point_at(curve->LowerEnd());
        return s_point(0, 0);
    }
}

s_point tqPointProportional::GetPathEnd() const
{
    const gobject* path = gobject_ptr_object(pathObject);
    switch (KindOf(path))
    {
    case graph_kind::gcircle:
        return GetPathStart();
    case graph_kind::gline:
        return path->get_line().point_nearest_origin();
    case graph_kind::gsegment:
    case graph_kind::gvector:
    {
        const gobject* end = static_cast<const gsegment*>(path)->second_end_point();
        return end != nullptr ? end->get_point() : s_point(0, 0);
    }
    case graph_kind::gcentral_conic:
    {
        // The conic's own projection of its centre; an ellipse projects
        // along a ray from the centre, so it takes the ray towards +x.
        const s_ellipse conic = path->get_conic();
        if (conic.conicType == s_ellipse::ellipse)
            return conic.project_point(s_point(conic.centre.x + ZRReal(1), conic.centre.y));
        return conic.project_point(conic.centre);
    }
    default:
        if (const auto* curve = HasParameterDomain(KindOf(path)) ? AsParametricCurve(path) : nullptr)
            return curve->numeric_point_at(curve->UpperEnd());
        return s_point(0, 0);
    }
}

s_vector tqPointProportional::GetNormalAtPoint() const
{
    const gobject* path = gobject_ptr_object(pathObject);
    const int32_t kind = KindOf(path);
    switch (kind)
    {
    case graph_kind::gcircle:
    {
        s_vector outward = s_vector_sub(GetPointPosition(), static_cast<const gcircle*>(path)->centre());
        outward.normalize();
        return outward;
    }
    case graph_kind::gline:
    case graph_kind::gsegment:
    case graph_kind::gvector:
        return UnitNormal(path->get_line());
    case graph_kind::function_graph:
        return NormalNear(*path, GetPointPosition());
    case graph_kind::gcentral_conic:
    {
        const s_point point = GetPointPosition();
        s_vector normal = NormalNear(*path, point);
        const s_ellipse conic = path->get_conic();
        if (conic.conicType != s_ellipse::ellipse && conic.conicType != s_ellipse::hyperbola)
            return normal;
        // Away from the centre; on a hyperbola, the branch of the start
        // point keeps that direction and the other branch takes the
        // opposite, so that both branches point the same way.
        const s_vector fromCentre = s_vector_sub(point, conic.centre);
        if (s_vector_dot(fromCentre, normal) < ZRReal(0))
            normal = s_vector_scale_left(ZRReal(-1), normal);
        if (conic.conicType == s_ellipse::hyperbola &&
            s_vector_dot(s_vector_sub(GetPathStart(), conic.centre), fromCentre) < ZRReal(0))
            normal = s_vector_scale_left(ZRReal(-1), normal);
        return normal;
    }
    default:
        if (HasParameterDomain(kind) && gobject_ptr_as_gpoint(pointObject) != nullptr)
            return NormalNear(*path, GetPointPosition());
        return s_vector(0, 0);
    }
}

s_vector tqPointProportional::GetNormalAtStart() const
{
    const s_point start = GetPathStart();
    const gobject* path = gobject_ptr_object(pathObject);
    const int32_t kind = KindOf(path);
    switch (kind)
    {
    case graph_kind::gcircle:
        return s_vector(1, 0);
    case graph_kind::gline:
    case graph_kind::gsegment:
    case graph_kind::gvector:
        return UnitNormal(path->get_line());
    case graph_kind::function_graph:
        return NormalAtParameter(*path, ZRReal(0));
    case graph_kind::gcentral_conic:
    {
        const s_ellipse conic = path->get_conic();
        if (conic.conicType == s_ellipse::parabola)
            return NormalNear(*path, start);
        s_vector outward = s_vector_sub(start, conic.centre);
        if (IsNearlyZero(outward.x) && IsNearlyZero(outward.y))
            return s_vector(0, 0);
        outward.normalize();
        return outward;
    }
    default:
        if (const auto* curve = HasParameterDomain(kind) ? AsParametricCurve(path) : nullptr)
            return NormalAtParameter(*path, curve->LowerEnd());
        return s_vector(0, 0);
    }
}

void tqPointProportional::SetAttachmentValue(ZRReal distance)
{
    if (auto* attachment = dynamic_cast<tqPointProportionalAttachment*>(GetBehavior().get()))
        attachment->SetDefaultDistance(distance);
}
