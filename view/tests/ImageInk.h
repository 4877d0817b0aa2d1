#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

// Whether a pixel of the square of the radius about the point is darker
// than the threshold (the sum of its three samples); outside the image
// counts as nothing.
inline bool HasInkNear(const wxImage& image, const wxPoint& centre, int radius, int threshold = 3 * 128)
{
    for (int y = centre.y - radius; y <= centre.y + radius; ++y)
        for (int x = centre.x - radius; x <= centre.x + radius; ++x)
            if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
                image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < threshold)
                return true;
    return false;
}
