// The page script library's pure functions, run by node's own test runner
// (common.test.js beside this file), with the powers the engine computes
// for the cases that safePow must agree on.

#include "algebra/numbers/ZRReal.h"
#include "export/tests/support/SupportConsumers.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::string JsonNumber(double value)
{
    if (std::isnan(value))
        return "null";
    if (std::isinf(value))
        return value > 0 ? "1e999" : "-1e999";
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The engine's numeric power, with its indeterminate value as NaN and its
// infinities as the doubles.
double EnginePower(double base, double exponent)
{
    const ZRReal power = pow(ZRReal(base), ZRReal(exponent));
    switch (power.GetKind())
    {
    case ZRReal::Finite:
        return power.Value();
    case ZRReal::PlusInfinity:
        return INFINITY;
    case ZRReal::MinusInfinity:
        return -INFINITY;
    default:
        return NAN;
    }
}

TEST(PageScriptLibrary, PureFunctionsPassNodesTests)
{
    ASSERT_TRUE(support::HasTools({"node"}));
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    folder.Write("common.js", support::Resource("common.js"));
    folder.Write("common.test.js", support::Fixture("common.test.js"));
    const std::vector<std::pair<double, double>> powers = {
        {2, 10}, {2, 0.5}, {-2, 3}, {-8, 1.0 / 3}, {-8, 0.5}, {0, 0}, {0, -1}, {1e-13, -2}, {-2, -3},
        {10, 400}, {1e-13, 0.5}, {-1.5, 2}};
    std::string json = "[";
    for (const auto& [base, exponent] : powers)
        json += (json.size() > 1 ? ",\n" : "\n") + std::string("{\"base\": ") + JsonNumber(base) +
                ", \"exponent\": " + JsonNumber(exponent) + ", \"value\": " +
                JsonNumber(EnginePower(base, exponent)) + "}";
    folder.Write("engine-powers.json", json + "\n]\n");
    const consumers::Run run = consumers::Execute({"node", "--test", "common.test.js"}, folder.Path(), 120);
    EXPECT_TRUE(run.Succeeded()) << run.output;
}
} // namespace
