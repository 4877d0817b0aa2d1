#include "geometry/solver/geometry_snapshot.h"

void geometry_snapshot::set_point(const s_point& p)
{
    kind = PointKind;
    values[0] = p.x;
    values[1] = p.y;
}

void geometry_snapshot::set_vector(const s_vector& v)
{
    kind = VectorKind;
    values[0] = v.x;
    values[1] = v.y;
}

void geometry_snapshot::set_line(const s_line& line)
{
    kind = LineKind;
    values[0] = line.normal.x;
    values[1] = line.normal.y;
    values[2] = line.constant;
}

void geometry_snapshot::set_circle(const s_circle& circle)
{
    kind = CircleKind;
    values[0] = circle.centre.x;
    values[1] = circle.centre.y;
    values[2] = circle.radius;
}

bool geometry_snapshot::equals(const geometry_snapshot& other) const
{
    if (kind != other.kind)
        return false;
    int32_t compared = 0;
    if (kind == PointKind || kind == VectorKind)
        compared = 2;
    else if (kind == CircleKind || kind == LineKind)
        compared = 3;
    else
        return false;
    for (int32_t i = 0; i < compared; ++i)
        if (!(values[i] == other.values[i]))
            return false;
    return true;
}

void geometry_snapshot::apply(const transform& map)
{
    switch (kind)
    {
    case PointKind:
        set_point(map.apply_to_point(point()));
        break;
    case VectorKind:
        set_vector(map.apply_to_vector(vector()));
        break;
    case LineKind:
        set_line(map.apply_to_line(line()));
        break;
    case CircleKind:
        set_circle(map.apply_to_circle(circle()));
        break;
    default:
        break;
    }
}
