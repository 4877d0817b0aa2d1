#pragma once

#include "algebra/names/NameSpaces.h"
#include "geometry/constructions/construction.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCentralConic.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/solver/edge.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/GraphBuilder.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <cmath>
#include <vector>

// A figure of exact objects around conics, held without an engine: edges
// are attached to their ends directly.
class ConicFigure
{
public:
    template <typename T> T* Hold(T* object) { return graph.hold(object); }

    // Holds the edge and puts it into its ends' incident lists.
    template <typename T> T* Link(T* joining) { return graph.link(joining); }

    // A defined point with the exact value (x, y) of floating constants.
    SymGPoint* AddPoint(double x, double y)
    {
        SymGPoint* p = Hold(new SymGPoint(&library, Point(x, y)));
        p->set_flag(gobject::DefinedFlag);
        return p;
    }

    // A defined line a x + b y + c = 0.
    SymGLine* AddLine(double a, double b, double c)
    {
        SymGLine* line = Hold(new SymGLine(&library, SymLine(SymVector(Number(a), Number(b)), Number(c))));
        line->set_flag(gobject::DefinedFlag);
        return line;
    }

    // A defined conic object whose exact and drawn value is the conic.
    SymGCentralConic* AddConic(const SymEllipse& value)
    {
        auto* conic =
            Hold(new SymGCentralConic(&library, AddPoint(-1, 0), AddPoint(1, 0), AddPoint(0, 1), 0));
        conic->SetValue(value);
        conic->set_conic(value.ToNumeric());
        return conic;
    }

    // The ellipse about (cx, cy) with semi-axes a along the angle and b.
    SymEllipse Ellipse(double cx, double cy, double a, double b, double angle = 0)
    {
        return SymEllipse(&library, Point(cx, cy), Point(cx + a * std::cos(angle), cy + a * std::sin(angle)),
                          Number(b * b), SymEllipse::Ellipse);
    }

    SymEllipse Hyperbola(double cx, double cy, double a, double b)
    {
        return SymEllipse(&library, Point(cx, cy), Point(cx + a, cy), Number(-b * b), SymEllipse::Hyperbola);
    }

    SymEllipse Parabola(double fx, double fy, double vx, double vy)
    {
        return SymEllipse::ConstructParabola(&library, Point(fx, fy), Point(vx, vy));
    }

    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};

private:
    GraphBuilder graph;
};

inline SymPoint ExactPoint(gobject* object)
{
    return SymBasicGeomObj::FromGobject(object)->GetPoint();
}

inline SymLine ExactLine(gobject* object)
{
    return SymBasicGeomObj::FromGobject(object)->GetLine();
}

// The value of the conic's left side at (x, y).
inline double ConicValue(const SymEllipse& conic, double x, double y)
{
    SymScalar c[6];
    conic.GetCoefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
    return ValueOf(c[0]) * x * x + ValueOf(c[1]) * y * y + 2 * ValueOf(c[2]) * x * y + 2 * ValueOf(c[3]) * x +
           2 * ValueOf(c[4]) * y + ValueOf(c[5]);
}
