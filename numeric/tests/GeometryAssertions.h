#pragma once

#include "numeric/s_line.h"
#include "numeric/s_vector.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace
{
// Names a table case by its description in test output and test names.
template <typename Case>
requires requires(const Case& c)
{
    c.what;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}
} // namespace

// Assertions on numeric geometry values: finite coordinates within a tolerance.

inline ::testing::AssertionResult RealNear(ZRReal actual, double expected, double tolerance = 1e-9)
{
    if (actual.IsFinite() && std::fabs(actual.Value() - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << (actual.IsFinite() ? "" : "non-finite ")
                                         << actual.Value() << ", expected " << expected;
}

inline ::testing::AssertionResult VectorNear(const s_vector& v, double x, double y, double tolerance = 1e-9)
{
    if (RealNear(v.x, x, tolerance) && RealNear(v.y, y, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << v.x.Value() << ", " << v.y.Value() << "), expected (" << x << ", " << y << ")";
}

inline ::testing::AssertionResult LineNear(const s_line& line, double a, double b, double c,
                                           double tolerance = 1e-9)
{
    if (VectorNear(line.normal, a, b, tolerance) && RealNear(line.constant, c, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << line.normal.x.Value() << ", " << line.normal.y.Value() << ", "
           << line.constant.Value() << "), expected (" << a << ", " << b << ", " << c << ")";
}

// Finite and exactly the given double.
inline ::testing::AssertionResult RealIs(ZRReal actual, double expected)
{
    if (actual.IsFinite() && actual.Value() == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << actual.Value() << " of kind " << actual.GetKind() << ", expected finite " << expected;
}
