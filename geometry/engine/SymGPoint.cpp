#include "geometry/engine/SymGPoint.h"

#include "algebra/nodes/RValue.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/values/SymTransform.h"

SymGPoint::SymGPoint(SymGeometryFormulas* context, const SymPoint& position)
    : gpoint(position.ToNumericPoint()), SymGCirc(context, position)
{
    // The radius-given bit is set only while a radius construction runs;
    // the chooser must find it clear when the solver plans.
    clear_status(GivenValueStatus);
}

bool SymGPoint::try_construct(std::unique_ptr<construction>& out, bool build)
{
    return TryConstructPointOrCircle(*this, out, build);
}

void SymGPoint::accept(gobjectVisitor& visitor)
{
    visitor.visit_point(*this);
}

SymPoint SymGPoint::PointAt(const SymScalar&) const
{
    return GetPoint();
}

void SymGPoint::Transform(const SymTransform& map)
{
    apply_sym_transform(map);
}

void SymGPoint::apply_sym_transform(const SymTransform& map)
{
    ApplyTransform(map);
    apply_transform(map.ToNumeric());
}

void SymGPoint::on_value_changed()
{
    const s_point position = get_point();
    Slot0().SetValue(position.x);
    Slot1().SetValue(position.y);
}

void SymGPoint::translate(const s_vector& d)
{
    move_by(d);
    Slot0().SetValueIfFree(Slot0().Value() + d.x);
    Slot1().SetValueIfFree(Slot1().Value() + d.y);
}

void SymGPoint::assign_value(const SymGPoint& other)
{
    copy_value_from(other);
    SymBasicGeomObj::operator=(other);
}

RefCountPtr SymGPoint::clone() const
{
    return RefCountPtr(new SymGPoint(Context(), GetPoint()));
}

bool SymGPoint::is_fixed() const
{
    const SymPoint p = GetPoint();
    return has_lock(HardFixLock) && HoldsConstant(p.X()) && HoldsConstant(p.Y());
}

bool SymGPoint::EvaluateAtVariable(const SymScalar& variable, const ZRReal& value, s_point& out) const
{
    const SymPoint p = GetPoint();
    out = s_point(p.X().EvaluateAt(variable, value), p.Y().EvaluateAt(variable, value));
    return out.x.IsFinite() && out.y.IsFinite();
}
