#include "render/context/CairoShift.h"

#include <cmath>

bool ShiftsByWholePixels(cairo_t* cairo)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    double scaleX = 1;
    double scaleY = 1;
    cairo_surface_get_device_scale(cairo_get_target(cairo), &scaleX, &scaleY);
    return matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0 &&
           matrix.x0 == std::floor(matrix.x0) && matrix.y0 == std::floor(matrix.y0) && scaleX == 1 &&
           scaleY == 1;
}
