#pragma once

#include <string>

// A point's name as the program gives it: A to Z, then AA, AB and so on.
inline std::wstring PointName(int position)
{
    if (position < 26)
        return std::wstring(1, static_cast<wchar_t>(L'A' + position));
    int quotient = position / 26;
    if (quotient < 26)
        --quotient;
    return PointName(quotient) + PointName(position % 26);
}
