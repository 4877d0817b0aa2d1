#include "geometry/engine/SymGVector.h"

#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/values/SymTransform.h"

SymGVector::SymGVector(SymGeometryFormulas* context, gobject* tail, gobject* head)
    : gvector(tail, head), SymGBasicLine(context)
{
}

bool SymGVector::try_construct(std::unique_ptr<construction>& out, bool build)
{
    return TryConstructLine(*this, out, build);
}

void SymGVector::accept(gobjectVisitor& visitor)
{
    visitor.visit_vector(*this);
}

gsegment* SymGVector::create_from_points(gobject* tail, gobject* head) const
{
    return new SymGVector(Context(), tail, head);
}

edge* SymGVector::create_incidence(gobject* end_point)
{
    return new SymIncidence(end_point, this);
}

SymPoint SymGVector::PointAt(const SymScalar& t) const
{
    return SymGSegment::ExactPointAt(*this, t);
}

void SymGVector::apply_sym_transform(const SymTransform& map)
{
    ApplyTransform(map);
    apply_transform(map.ToNumeric());
}

void SymGVector::assign_value(const SymGVector& other)
{
    copy_value_from(other);
    SymBasicGeomObj::operator=(other);
}

SymVector SymGVector::EndDifference() const
{
    return SymGSegment::ExactEndDifference(*this);
}

bool SymGVector::EvaluateAtVariable(const SymScalar& variable, const ZRReal& value, s_point& tail,
                                    s_point& head) const
{
    return SymGSegment::EvaluateEndsAtVariable(*this, variable, value, tail, head);
}
