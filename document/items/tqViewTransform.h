#pragma once

#include "numeric/s_vector.h"

// The transforms between model coordinates and page coordinates of one
// drawing view, as items that keep a place of their own on the page need
// them. The view's transform implements it.
class tqViewTransform
{
public:
    virtual ~tqViewTransform() = default;

    virtual s_point ModelToPage(const s_point& p) const = 0;
    virtual s_point PageToModel(const s_point& p) const = 0;
};
