#include "geometry/mechanics/EdgeDirections.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/object_shape.h"

namespace
{
// A line a x + b y + c = 0 runs along (b, -a).
s_vector numeric_direction(const gobject& line_like)
{
    const s_line line = line_like.get_line();
    return s_vector(line.normal.y, line.normal.x.Negated()).unit();
}

SymVector exact_direction(gobject& line_like)
{
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(&line_like);
    if (!exact)
        return SymVector();
    const SymLine line = exact->GetLine();
    SymVector along(line.CoefficientY(), -line.CoefficientX());
    along.Representation().Normalize();
    return along;
}
} // namespace

s_vector EdgeDirections::LineDirectionAtFirst(const edge& link, const gobject* object)
{
    if (link.first() != object || !link.second() || !object_shape::is_line_like_kind(*link.second()))
        return s_vector(0, 0);
    return numeric_direction(*link.second());
}

SymVector EdgeDirections::ExactLineDirectionAtFirst(const edge& link, const gobject* object)
{
    if (link.first() != object || !link.second() || !object_shape::is_line_like_kind(*link.second()))
        return SymVector();
    return exact_direction(*link.second());
}

s_vector EdgeDirections::DirectionFrom(const edge& link, const gobject* object)
{
    const gobject* other = link.OtherEnd(object);
    if (!other)
        return s_vector(0, 0);
    if (object_shape::is_line_like_kind(*other))
        return numeric_direction(*other);
    if (other->kind_code() != graph_kind::gpoint)
        return s_vector(0, 0);
    s_vector towards = s_vector_sub(other->get_point(), object->get_point());
    towards.normalize();
    return towards;
}

SymVector EdgeDirections::ExactDirectionFrom(const edge& link, const gobject* object)
{
    gobject* other = link.OtherEnd(object);
    if (!other)
        return SymVector();
    if (object_shape::is_line_like_kind(*other))
        return exact_direction(*other);
    SymBasicGeomObj* far = SymBasicGeomObj::FromGobject(other);
    SymBasicGeomObj* near = SymBasicGeomObj::FromGobject(const_cast<gobject*>(object));
    if (other->kind_code() != graph_kind::gpoint || !far || !near)
        return SymVector();
    SymVector towards = far->GetPoint();
    towards -= near->GetPoint();
    towards.Representation().Normalize();
    return towards;
}
