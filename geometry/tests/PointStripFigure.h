#pragma once

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalarList.h"
#include "geometry/engine/EngineFacade.h"

#include <vector>

// Shared by the tests and the benchmarks, so it uses no test framework.

// The size of the exact value as printed with its definitions: the nodes of
// the expression and those of each named intermediate's definition, once.
inline int PrintedSize(const SymScalar& x)
{
    int size = x.NodeCount();
    SymScalarList named;
    x.CollectIntermediateVariables(named);
    named.ForEach([&size](const SymScalar& v) { size += v.Node()->Operand2().NodeCount(); });
    return size;
}

// A strip of triangles built through the facade as a document builds it: the
// first point free at the origin, the second 1 from it, and every later point
// 1 from each of the two before it. Each point refers to the two before it,
// so an exact value that repeated its inputs in place of naming them would
// double with every point. Nothing is solved yet.
class point_strip_figure
{
public:
    explicit point_strip_figure(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            RefCountPtr p;
            // Drawn near the solution, zigzagging so that each point is on
            // the side of the two before it where the strip goes on.
            const SymVector at(SymScalar(ZRReal(0.5 * i + 0.01)),
                               SymScalar(ZRReal(i % 2 == 0 ? 0.02 : 0.85)));
            facade.CreatePoint(p, i == 0 ? SymVector(SymScalar(0), SymScalar(0)) : at, true);
            points.push_back(p);
            bool added = false;
            for (int back = 1; back <= 2 && back <= i; ++back)
                facade.AddDistanceConstraint(points[i - back], p, SymScalar(1), added);
        }
    }

    // The printed size of the last point's measured coordinates.
    int MeasuredSizeOfLast()
    {
        SymScalar x, y;
        facade.MeasureCoordinates(points.back(), x, y);
        return PrintedSize(x) + PrintedSize(y);
    }

    EngineFacade facade;
    std::vector<RefCountPtr> points;
};
