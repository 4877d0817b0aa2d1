#pragma once

#include "numeric/s_vector.h"

#include <wx/gdicmn.h>

// The transforms between model coordinates, page coordinates and device
// pixels of one drawing view, as items that keep a place of their own on the
// page need them. The view's transform implements it.
class tqViewTransform
{
public:
    virtual ~tqViewTransform() = default;

    virtual s_point ModelToPage(const s_point& p) const = 0;
    virtual s_point PageToModel(const s_point& p) const = 0;
    // Each coordinate rounded to a whole device pixel.
    virtual wxPoint PageToDevicePixel(const s_point& p) const = 0;
};
