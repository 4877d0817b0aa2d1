#include "document/items/tqLine.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/solver/gobject.h"
#include "numeric/intersections.h"


namespace
{
// Writes only the coordinates, so that the rest of the caller's record stays.
void CopyCoordinates(const s_point& from, s_point& out)
{
    out.x = from.x;
    out.y = from.y;
}

bool CoordinatesOf(const gobject* point, s_point& out)
{
    if (point == nullptr)
        return false;
    CopyCoordinates(point->get_point(), out);
    return true;
}
} // namespace

tqLine::tqLine(const RefCountPtr& engineObject) : engineObject(engineObject) {}

void tqLine::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqLine::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    added = 0;
    kept = AllPropertyBits & ~PropertySelector(DP_SHOW_ARROWHEADS);
}

bool tqLine::GetPosition(s_point& position) const
{
    const gobject* line = gobject_ptr_as_linear(engineObject);
    if (line == nullptr)
        return false;
    CopyCoordinates(line->reference_point(), position);
    return true;
}

gobject* tqLine::GetFirstPoint() const
{
    return nullptr;
}

gobject* tqLine::GetSecondPoint() const
{
    return nullptr;
}

bool tqLine::GetFirstPointCoordinates(s_point& out) const
{
    return CoordinatesOf(GetFirstPoint(), out);
}

bool tqLine::GetSecondPointCoordinates(s_point& out) const
{
    return CoordinatesOf(GetSecondPoint(), out);
}

s_line tqLine::GetNumericLine() const
{
    const gobject* line = gobject_ptr_as_linear(engineObject);
    return line != nullptr ? line->get_line() : s_line();
}

s_vector tqLine::GetDirection() const
{
    const s_line line = GetNumericLine();
    return s_vector(line.normal.y, ZRReal(0) - line.normal.x);
}

bool tqLine::GetCommonEndPoint(const tqLine& other, s_point& out) const
{
    const gobject* otherEnds[] = {other.GetFirstPoint(), other.GetSecondPoint()};
    const gobject* common = nullptr;
    int matches = 0;
    for (const gobject* end : {GetFirstPoint(), GetSecondPoint()})
    {
        if (end != nullptr && (end == otherEnds[0] || end == otherEnds[1]))
        {
            common = end;
            ++matches;
        }
    }
    return matches == 1 && CoordinatesOf(common, out);
}

bool tqLine::IntersectWith(const tqLine& other, s_point& out) const
{
    if (GetCommonEndPoint(other, out))
        return true;
    int parallel = 0;
    const s_point meeting = s_line_intersect(GetNumericLine(), other.GetNumericLine(), parallel, s_point(0, 0));
    if (parallel != 0)
        return false;
    CopyCoordinates(meeting, out);
    return true;
}

int tqLine::LocatePointAlong(const s_point& point, double tolerance) const
{
    s_point first(0, 0);
    s_point second(0, 0);
    const bool hasFirst = GetFirstPointCoordinates(first);
    const bool hasSecond = GetSecondPointCoordinates(second);
    const s_vector direction = GetDirection();
    int location = BetweenEnds;
    if (hasFirst)
    {
        const s_vector fromFirst = s_vector_sub(point, first);
        if (fromFirst.length().Value() <= tolerance)
            location = AtFirstEnd;
        else if (s_vector_dot(fromFirst, direction).Value() < 0)
            location = BeyondFirstEnd;
    }
    if (hasSecond)
    {
        const s_vector toSecond = s_vector_sub(second, point);
        if (toSecond.length().Value() <= tolerance)
            return AtSecondEnd;
        if (s_vector_dot(toSecond, direction).Value() < 0)
            return BeyondSecondEnd;
    }
    return location;
}
