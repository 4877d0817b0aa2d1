#include "geometry/engine/SymGSegment.h"

#include "geometry/engine/gobjectVisitor.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymTransform.h"

SymGSegment::SymGSegment(SymGeometryFormulas* context, gobject* first_end_point, gobject* second_end_point)
    : gsegment(first_end_point, second_end_point), SymGBasicLine(context)
{
    // The evaluation makes the line again and overwrites this one; a figure
    // read whole makes every segment between points drawn at numbers, and
    // making each line once, when something reads it first, costs less.
    const SymBasicGeomObj* first = SymBasicGeomObj::FromGobject(first_end_point);
    const SymBasicGeomObj* second = SymBasicGeomObj::FromGobject(second_end_point);
    if (first && second && SetLineThroughWhenRead(*first, *second))
        return;
    SetLine(SymGeometryFormulas::LineThroughPoints(ExactPointOf(first_end_point), ExactPointOf(second_end_point)));
}

bool SymGSegment::try_construct(std::unique_ptr<construction>& out, bool build)
{
    return TryConstructLine(*this, out, build);
}

void SymGSegment::accept(gobjectVisitor& visitor)
{
    visitor.visit_segment(*this);
}

gsegment* SymGSegment::create_from_points(gobject* first_end_point, gobject* second_end_point) const
{
    return new SymGSegment(Context(), first_end_point, second_end_point);
}

edge* SymGSegment::create_incidence(gobject* end_point)
{
    return new SymIncidence(end_point, this);
}

SymPoint SymGSegment::PointAt(const SymScalar& t) const
{
    return ExactPointAt(*this, t);
}

void SymGSegment::apply_sym_transform(const SymTransform& map)
{
    ApplyTransform(map);
    apply_transform(map.ToNumeric());
}

void SymGSegment::assign_value(const SymGSegment& other)
{
    copy_value_from(other);
    SymBasicGeomObj::operator=(other);
}

SymVector SymGSegment::EndDifference() const
{
    return ExactEndDifference(*this);
}

bool SymGSegment::EvaluateAtVariable(const SymScalar& variable, const ZRReal& value, s_point& first,
                                     s_point& second) const
{
    return EvaluateEndsAtVariable(*this, variable, value, first, second);
}

SymPoint SymGSegment::ExactPointAt(const gsegment& segment, const SymScalar& t)
{
    const SymPoint a = ExactPointOf(segment.first_end_point());
    const SymPoint b = ExactPointOf(segment.second_end_point());
    return SymPoint(SymVector_Subtract(a + SymVector_Scale(t, b), SymVector_Scale(t, a)));
}

SymVector SymGSegment::ExactEndDifference(const gsegment& segment)
{
    return SymVector_Subtract(ExactPointOf(segment.second_end_point()), ExactPointOf(segment.first_end_point()));
}

bool SymGSegment::EvaluateEndsAtVariable(const gsegment& segment, const SymScalar& variable, const ZRReal& value,
                                         s_point& first, s_point& second)
{
    const bool first_finite = EvaluatePointAtVariable(segment.first_end_point(), variable, value, first);
    return EvaluatePointAtVariable(segment.second_end_point(), variable, value, second) && first_finite;
}

bool SymGSegment::EvaluatePointAtVariable(gobject* point, const SymScalar& variable, const ZRReal& value,
                                          s_point& out)
{
    const SymPoint p = ExactPointOf(point);
    out = s_point(p.X().EvaluateAt(variable, value), p.Y().EvaluateAt(variable, value));
    return out.x.IsFinite() && out.y.IsFinite();
}

SymPoint SymGSegment::ExactPointOf(gobject* point)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(point);
    return exact ? exact->GetPoint() : SymPoint();
}
