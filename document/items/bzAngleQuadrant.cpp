#include "document/items/bzAngleQuadrant.h"

#include <cmath>

bool bzAngleQuadrant::SameSide(const s_line& a, const s_line& b)
{
    const int comparison = CompareAngles(s_line_angle(a), s_line_angle(b));
    return comparison == 0 || comparison == 1;
}

s_vector bzAngleQuadrant::Direction(const s_line& line)
{
    s_vector direction(line.normal.y, line.normal.x.Negated());
    direction.normalize();
    return direction;
}

void bzAngleQuadrant::GetSigns(int& first, int& second) const
{
    first = firstDirection ? 1 : -1;
    second = secondDirection ? 1 : -1;
}

void bzAngleQuadrant::GetLineSides(const s_line& a, const s_line& b, int& first, int& second) const
{
    first = secondDirection ? -1 : 1;
    second = firstDirection ? 1 : -1;
    if (!SameSide(a, b))
    {
        first = -first;
        second = -second;
    }
}

void bzAngleQuadrant::SetFromLineSides(const s_line& a, const s_line& b, int first, int second)
{
    const bool sameSide = SameSide(a, b);
    secondDirection = (sameSide ? first : -first) < 0;
    firstDirection = (sameSide ? second : -second) > 0;
}

int bzAngleQuadrant::GetIndex() const
{
    return (secondDirection ? 2 : 0) + (firstDirection ? 1 : 0);
}

void bzAngleQuadrant::SetIndex(int index)
{
    firstDirection = (index & 1) != 0;
    secondDirection = (index & 2) != 0;
}

ZRReal bzAngleQuadrant::AngleOffset(const s_line& a, const s_line& b) const
{
    if (firstDirection && secondDirection)
        return ZRReal(0);
    if (!firstDirection && !secondDirection)
        return ZRReal(M_PI);
    const bool positive = SameSide(a, b) == firstDirection;
    return ZRReal(positive ? M_PI / 2 : -M_PI / 2);
}

void bzAngleQuadrant::OrderedRays(const s_line& a, const s_line& b, s_vector& first, s_vector& second) const
{
    const s_vector u = firstDirection ? Direction(a) : Direction(a).negated();
    const s_vector v = secondDirection ? Direction(b) : Direction(b).negated();
    bool flipped = SameSide(a, b);
    if (!firstDirection)
        flipped = !flipped;
    if (!secondDirection)
        flipped = !flipped;
    first = flipped ? v : u;
    second = flipped ? u : v;
}
