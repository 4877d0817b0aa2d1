#pragma once

#include <cairo.h>

// Whether the context's user space is its device space shifted by whole
// pixels: a picture composited there at a whole user position lands on the
// same pixels it was drawn on, so it looks as the drawing it was made from.
bool ShiftsByWholePixels(cairo_t* cairo);
