#include "algebra/poly/SymScalarLookup.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/tests/NodeTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace
{
constexpr double Pi = 3.141592653589793;

SymScalar Root(int n)
{
    return sqrt(SymScalar(n));
}
} // namespace

TEST(SymScalarLookup, AMissLeavesTheValueAsItWas)
{
    const SymScalar marker(7);
    SymScalar value = marker;
    EXPECT_FALSE(ATanSymScalarLookup().Find(NamedVariable(L"x", 0.3), value));
    EXPECT_FALSE(ASinSymScalarLookup().Find(Real(0.7071067811865476), value));
    EXPECT_EQ(value.Node(), marker.Node());
}

TEST(SymScalarLookup, TheTabulatedArgumentsGiveTheirMultiplesOfPi)
{
    struct Case
    {
        const char* what;
        std::function<SymScalar()> function;
        double value;
    };
    const Case cases[] = {
        {"atan(2 - sqrt(3))", [] { return atan(SymScalar(2) - Root(3)); }, Pi / 12},
        {"atan(2 + sqrt(3))", [] { return atan(SymScalar(2) + Root(3)); }, 5 * Pi / 12},
        {"atan(sqrt(3))", [] { return atan(Root(3)); }, Pi / 3},
        {"atan(1/sqrt(3))", [] { return atan(SymScalarDivide(SymScalar(1), Root(3))); }, Pi / 6},
        {"acos(sqrt(3)/2)", [] { return acos(SymScalarDivide(Root(3), SymScalar(2))); }, Pi / 6},
        {"asin(sqrt(3)/2)", [] { return asin(SymScalarDivide(Root(3), SymScalar(2))); }, Pi / 3},
        {"acos(1/sqrt(2))", [] { return acos(SymScalarDivide(SymScalar(1), Root(2))); }, Pi / 4},
        {"asin(1/sqrt(2))", [] { return asin(SymScalarDivide(SymScalar(1), Root(2))); }, Pi / 4},
        {"asin(-sqrt(3)/2)", [] { return asin(-SymScalarDivide(Root(3), SymScalar(2))); }, -Pi / 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SymScalar performed = Performed(c.function());
        EXPECT_FALSE(performed.ContainsType(ATanTypeCode) || performed.ContainsType(ASinTypeCode) ||
                     performed.ContainsType(ACosTypeCode))
            << Narrow(Text(performed));
        EXPECT_NEAR(performed.Value().Value(), c.value, 1e-12);
    }
    const SymScalar twelfth = Performed(atan(SymScalar(2) - Root(3)));
    EXPECT_TRUE(CanonicallyEqual(twelfth, Performed(SymScalarDivide(SymScalar::Pi(), SymScalar(12)))));
}
