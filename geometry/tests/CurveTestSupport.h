#pragma once

#include "algebra/names/NameSpaces.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/solver/ganimation.h"
#include "geometry/symconstructions/SymConstructPOnCurve.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <gtest/gtest.h>

#include <numbers>

// An engine with its naming record and formula library, the context of the
// curve objects under test.
class CurveTest : public ::testing::Test
{
protected:
    CurveTest() { formulas.SetEngine(&engine); }

    // The numeric value of the expression with the variable at x.
    static double At(const SymScalar& expression, const SymScalar& variable, double x)
    {
        return expression.EvaluateAt(variable, ZRReal(x)).Value();
    }

    // The same with the variable found by name, for copied expressions.
    static double ValueWith(const SymScalar& expression, const SymScalar& variable, double x)
    {
        return SymScalar(expression.Substitute(variable, SymScalar(ZRReal(x)), 1).Node()).Value().Value();
    }

    SymGPoint* NewPoint(double x, double y)
    {
        auto* point = new SymGPoint(&library, Point(x, y));
        engine.add_object(point);
        return point;
    }

    // The circle about (cx, cy) through (x, y), and its two points.
    SymGCircle* NewCircle(double cx, double cy, double x, double y)
    {
        auto* circle = new SymGCircle(&library, NewPoint(cx, cy), NewPoint(x, y));
        engine.add_object(circle);
        return circle;
    }

    // A point drawn at (x, y) placed on the curve by the edge code, exact
    // value included.
    SymGPoint* PlaceOn(gobject* curve, double x, double y, int32_t code = gon_curve::NearestPointCode)
    {
        SymGPoint* point = NewPoint(x, y);
        auto* on_curve = new gon_curve(point, curve, code);
        engine.add_object(on_curve);
        SymConstructPOnCurve place(&library, point, on_curve);
        place.reset();
        place.evaluate();
        return point;
    }

    NameSpaceArray names{4};
    constraint_engine engine;
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
};
