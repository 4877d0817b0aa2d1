#pragma once

#include <cstdint>

// The kind code and the ce type of every numeric graph class, by class name.
// The kind code says what an object is; the ce type orders the solver's
// queue and the incident lists. A symbolic subclass answers the codes of its
// numeric base.
namespace graph_kind
{
constexpr int32_t gellipse = 2;
// The curves given by exact expressions in a parameter; they have no numeric
// class.
constexpr int32_t function_graph = 18;
constexpr int32_t polar_function = 19;
constexpr int32_t locus = 22;
constexpr int32_t envelope = 23;
constexpr int32_t circle_envelope = 24;
constexpr int32_t parametric_curve = 25;
constexpr int32_t draggable_parametric_curve = 26;
constexpr int32_t gbasic_circle = 4;
constexpr int32_t gcircle = 5;
constexpr int32_t gpoint = 6;
constexpr int32_t gline = 7;
constexpr int32_t gcurvilinear_polygon = 9;
constexpr int32_t gsegment = 11;
constexpr int32_t gvector = 14;
constexpr int32_t gexpression = 16;
constexpr int32_t gcentral_conic = 27;
constexpr int32_t gcurve_approximation = 28;
constexpr int32_t gtransform = 29;
constexpr int32_t gtranslation = 30;
constexpr int32_t greflection = 31;
constexpr int32_t grotation = 32;
constexpr int32_t gdilatation = 33;
constexpr int32_t gpolygon_segment = 36;
// The exact polygon sides along a curve approximation and along an n-gon.
constexpr int32_t gcurve_approximation_polygon_segment = 37;
constexpr int32_t gngon_polygon_segment = 38;
constexpr int32_t gincidence = 39;
constexpr int32_t gtangency = 40;
constexpr int32_t gdistance = 41;
constexpr int32_t gcongruence3 = 43;
constexpr int32_t gcongruence4 = 44;
constexpr int32_t gangle = 50;
constexpr int32_t gdirection = 51;
constexpr int32_t gradius = 53;
constexpr int32_t gconcentric = 54;
constexpr int32_t gellipse_tangency = 58;
constexpr int32_t gconic_focus = 59;
constexpr int32_t gimage = 60;
constexpr int32_t gtransform_definition = 61;
constexpr int32_t gperpendicular_bisector = 62;
constexpr int32_t gintersection = 63;
constexpr int32_t gangle_bisector = 64;
constexpr int32_t gmidpoint = 65;
constexpr int32_t gdependency = 67;
constexpr int32_t gvector_difference = 69;
constexpr int32_t gon_curve = 70;
constexpr int32_t gcurve_tangent = 72;
constexpr int32_t gcount = 74;
constexpr int32_t ganimation = 75;
constexpr int32_t gngon = 76;
constexpr int32_t gngon_center = 77;
constexpr int32_t gngon_point = 78;
constexpr int32_t gngon_side = 79;
constexpr int32_t gvariable = 80;
constexpr int32_t gcoordinates = 81;
constexpr int32_t gline_equation = 82;
constexpr int32_t gcircle_equation = 83;
constexpr int32_t gellipse_equation = 84;
// The parameters of a function graph and of a parametric curve given by
// exact expressions; they have no numeric class.
constexpr int32_t function_equation = 86;
constexpr int32_t parametric_equations = 87;
constexpr int32_t gproportionalpoint = 88;
constexpr int32_t gcurve_approximation_point = 89;
// An exact direction from one object to another, recorded by an evaluation
// pass; it has no numeric class.
constexpr int32_t direction_between_points = 125;
}

namespace graph_ce_type
{
constexpr int32_t gellipse = 13;
constexpr int32_t gbasic_circle = 12;
constexpr int32_t gcircle = 12;
constexpr int32_t gpoint = 14;
constexpr int32_t gline = 11;
constexpr int32_t gcurvilinear_polygon = 0;
constexpr int32_t gsegment = 11;
constexpr int32_t gvector = 11;
constexpr int32_t gexpression = 0;
constexpr int32_t gcentral_conic = 13;
constexpr int32_t gcurve_approximation = 0;
constexpr int32_t gtransform = 0;
constexpr int32_t gtranslation = 0;
constexpr int32_t greflection = 0;
constexpr int32_t grotation = 9;
constexpr int32_t gdilatation = 8;
constexpr int32_t gpolygon_segment = 0;
constexpr int32_t gincidence = 25;
constexpr int32_t gtangency = 25;
constexpr int32_t gdistance = 25;
constexpr int32_t gcongruence3 = 3;
constexpr int32_t gcongruence4 = 3;
constexpr int32_t gangle = 26;
constexpr int32_t gdirection = 27;
constexpr int32_t gradius = 31;
constexpr int32_t gconcentric = 21;
constexpr int32_t gellipse_tangency = 24;
constexpr int32_t gconic_focus = 40;
constexpr int32_t gimage = 29;
constexpr int32_t gtransform_definition = 30;
constexpr int32_t gperpendicular_bisector = 0;
constexpr int32_t gintersection = 18;
constexpr int32_t gangle_bisector = 0;
constexpr int32_t gmidpoint = 0;
constexpr int32_t gdependency = 28;
constexpr int32_t gvector_difference = 33;
constexpr int32_t gon_curve = 34;
constexpr int32_t gcurve_tangent = 0;
constexpr int32_t gcount = 46;
constexpr int32_t ganimation = 35;
constexpr int32_t gngon = 16;
constexpr int32_t gngon_center = 37;
constexpr int32_t gngon_point = 38;
constexpr int32_t gngon_side = 39;
constexpr int32_t gvariable = 0;
constexpr int32_t gcoordinates = 41;
constexpr int32_t gline_equation = 42;
constexpr int32_t gcircle_equation = 42;
constexpr int32_t gellipse_equation = 42;
constexpr int32_t function_equation = 42;
constexpr int32_t parametric_equations = 42;
constexpr int32_t gproportionalpoint = 0;
constexpr int32_t gcurve_approximation_point = 45;
constexpr int32_t direction_between_points = 48;
}
