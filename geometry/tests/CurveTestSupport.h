#pragma once

#include "algebra/names/NameSpaces.h"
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

    NameSpaceArray names{4};
    constraint_engine engine;
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
};
