#pragma once

// A figure with curves traced from others and the quantities of points,
// lines, vectors and regions: a point driven along a circle by t with its
// locus, a trace of a segment, an approximation of a graph, a distance
// constraint on a variable, and coordinate, slope, vector-coefficient,
// area, perimeter and implicit-equation measures. The measures are real
// ones, whose values do not wait for a background evaluation.

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymPoint.h"

#include <string>

struct TracedFigure
{
    tqItemPtr driven;
    tqItemPtr segment;
    tqItemPtr distance;
    tqItemPtr slope;
};

inline TracedFigure BuildTracedFigure(tqDoc& d)
{
    const auto point = [&d](double x, double y)
    { return tqItemPtr(d.AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock()); };
    const SymScalar t(std::wstring(L"t"), ZRReal(0));
    const SymScalar n(std::wstring(L"n"), ZRReal(4));
    const SymScalar length(std::wstring(L"d"), ZRReal(5));
    d.GetEngine()->SetVariables({t, n, length});
    TracedFigure figure;

    // A point on the circle of radius 2 about the origin, at the angle t,
    // and its path.
    figure.driven = point(2, 0);
    d.AddCoordinateConstraint(
        figure.driven,
        tqValueObjectPtr(SymExpression(SymPoint(cos(t) * SymScalar(2), sin(t) * SymScalar(2))), 0));
    d.AddLocus(figure.driven, t, ZRReal(0), ZRReal(6), false);

    // A segment of length d, traced over t, with its slope.
    const tqItemPtr a = point(4, 0);
    const tqItemPtr b = point(7, 4);
    figure.segment = d.AddLineSegment(a, b).lock();
    figure.distance = d.AddDistanceConstraint(a, b, tqValueObjectPtr(SymExpression(length), 0)).lock();
    d.AddTrace(t, ZRReal(0), ZRReal(1), ZRReal(5), {figure.segment}, false);
    figure.slope = d.AddDirectionMeasure(figure.segment, 0, 1, nullptr, nullptr, false).lock();
    d.AddCoordinateMeasure(a, 1, nullptr, nullptr, false);

    // A vector's components; a circle's area, perimeter and equation.
    d.AddVectorCoefficientMeasure(d.AddVector(b, point(8, 6)), 1, nullptr, nullptr, false);
    const tqItemPtr circle = d.AddCircle(point(10, 0), point(12, 0)).lock();
    d.AddAreaMeasure(circle, 1, nullptr, nullptr, false);
    d.AddPerimeterMeasure(circle, 1, nullptr, nullptr, false);
    d.AddEquationMeasure(circle, 1, 1, nullptr, nullptr, 0, false);

    // A graph and an approximation of it by n points.
    const SymScalar x(std::wstring(L"x"), ZRReal(0));
    const auto graph = d.AddFunction(x, sin(x), x, 0, ZRReal(-3), ZRReal(3)).lock();
    d.AddCurveApproximation(graph, ZRReal(-1), ZRReal(1), n, tqItemWeakPtr(), tqItemWeakPtr());
    return figure;
}
