#include "geometry/solver/gcircle_equation.h"

gline_equation::gline_equation(gobject* line, ZRReal a, ZRReal b, ZRReal c) : edge(line, nullptr), given(a, b, c)
{
    set_dof(2);
}

bool gline_equation::is_satisfied(double tolerance) const
{
    s_line expected = given;
    expected.normalize();
    s_line current = first()->get_line();
    current.normalize();
    const ZRReal limit(tolerance);
    return fabs(expected.normal.x - current.normal.x) <= limit && fabs(expected.normal.y - current.normal.y) <= limit &&
           fabs(expected.constant - current.constant) <= limit;
}

gcircle_equation::gcircle_equation(gobject* circle, ZRReal d, ZRReal e, ZRReal f) : edge(circle, nullptr)
{
    set_dof(3);
    set_equation(d, e, f);
}

void gcircle_equation::set_equation(ZRReal d, ZRReal e, ZRReal f)
{
    const ZRReal half(-0.5);
    const ZRReal x0 = d * half;
    const ZRReal y0 = e * half;
    const ZRReal square = x0 * x0 + y0 * y0 - f;
    real = !(square < ZRReal(0)) && square.IsFinite();
    given = s_circle(s_point(x0, y0), real && square.Value() > 0 ? sqrt(square) : ZRReal(0));
}

gellipse_equation::gellipse_equation(gobject* conic, const s_ellipse& ellipse) : edge(conic, nullptr), given(ellipse)
{
    set_dof(5);
}
