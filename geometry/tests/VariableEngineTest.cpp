#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RVVariable.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gvariable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct TargetCase
{
    double start;
    double target;
    bool fixed;
    double expected;
};

// 2a + 1 dragged to a target: the variable follows on the linear path, a
// target already met within the tolerance changes nothing, and a fixed
// variable is never computed.
class VariableTargetTest : public ::testing::TestWithParam<TargetCase>
{
};

TEST_P(VariableTargetTest, VariableFollowsTheExpression)
{
    const TargetCase& c = GetParam();
    VariableEngine engine;
    SymScalar a(L"a", ZRReal(c.start));
    static_cast<RVVariable*>(a.Node())->SetFixed(c.fixed);
    gexpression* expression = nullptr;
    ASSERT_TRUE(engine.MakeExpressionVertex(SymScalar(2) * a + SymScalar(1), expression));
    expression->set_numeric_value(ZRReal(c.target));
    EXPECT_EQ(engine.update(), 0);
    gvariable* vertex = engine.FindVariableVertex(a);
    ASSERT_NE(vertex, nullptr);
    EXPECT_NEAR(vertex->exact_value().Value().Value(), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, VariableTargetTest,
                         ::testing::Values(TargetCase{1, 7, false, 3}, TargetCase{0, 7, false, 3},
                                           TargetCase{3, 7 + 5e-9, false, 3}, TargetCase{1, 7, true, 1}));

TEST(VariableEngineTest, ExpressionWithoutVariablesMakesNoVertex)
{
    VariableEngine engine;
    gexpression* expression = nullptr;
    EXPECT_FALSE(engine.MakeExpressionVertex(SymScalar(5), expression));
    EXPECT_EQ(expression, nullptr);
}

struct SeedCase
{
    bool unset;
    bool predecessor;
    double expected;
};

// A variable without a value takes its predecessor's value or 1; a value of
// exactly 0 is kept like any other.
class VariableSeedTest : public ::testing::TestWithParam<SeedCase>
{
};

TEST_P(VariableSeedTest, NewVariableValue)
{
    const SeedCase& c = GetParam();
    VariableEngine engine;
    if (c.predecessor)
    {
        engine.VariableVertexFor(SymScalar(L"b", ZRReal(4.5)));
        engine.clear_variables();
    }
    const SymScalar b(L"b", c.unset ? VariableEngine::UnsetValue() : ZRReal(0));
    gvariable* vertex = engine.VariableVertexFor(b);
    EXPECT_EQ(vertex->exact_value().Value().Value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VariableSeedTest,
                         ::testing::Values(SeedCase{true, false, 1}, SeedCase{true, true, 4.5},
                                           SeedCase{false, false, 0}, SeedCase{false, true, 0}));

// a b dragged to 20: a is found by the root search, b keeps its value.
TEST(VariableEngineTest, NonlinearTargetMovesOneVariable)
{
    VariableEngine engine;
    SymScalar a(L"a", ZRReal(2));
    SymScalar b(L"b", ZRReal(5));
    gexpression* expression = nullptr;
    ASSERT_TRUE(engine.MakeExpressionVertex(a * b, expression));
    expression->set_numeric_value(ZRReal(20));
    EXPECT_EQ(engine.update(), 0);
    const double va = engine.FindVariableVertex(a)->exact_value().Value().Value();
    const double vb = engine.FindVariableVertex(b)->exact_value().Value().Value();
    EXPECT_NEAR(va, 4, 1e-3);
    EXPECT_EQ(vb, 5);
}

// Gives every freed variable one number and keeps the record it was shown.
class RecordingHandler : public ZRVariableAssignmentHandler
{
public:
    RecordingHandler(double value, std::vector<std::wstring>& names) : value(value), names(names) {}

    void assign(std::vector<VariableAssignmentEntry>& record) override
    {
        for (VariableAssignmentEntry& entry : record)
        {
            names.push_back(entry.value.AsString(15));
            entry.value.SetValue(ZRReal(value));
        }
    }

private:
    double value;
    std::vector<std::wstring>& names;
};

struct FreedCase
{
    bool handler;
    double expected_a;
};

// a + b held at 10 and a + 2b held at 14, both hard-fixed, share both
// variables: no vertex can be peeled, and the stuck hook frees every
// variable of the first expression but the one it keeps (the first whose
// dependency is solvable: b, whose edge is the newer one). The freed a is
// fixed, goes through the handler when there is one and keeps its number
// otherwise. The two equations are not solved together: the answer stays
// unsolved.
class FreedVariableTest : public ::testing::TestWithParam<FreedCase>
{
};

TEST_P(FreedVariableTest, StuckHookFreesAllButTheKeptVariable)
{
    const FreedCase& c = GetParam();
    VariableEngine engine;
    std::vector<std::wstring> shown;
    if (c.handler)
        engine.set_assignment_handler(std::make_unique<RecordingHandler>(6, shown));
    const SymScalar a(L"a", ZRReal(3));
    const SymScalar b(L"b", ZRReal(3));
    gexpression* first = nullptr;
    gexpression* second = nullptr;
    ASSERT_TRUE(engine.MakeExpressionVertex(a + b, first));
    ASSERT_TRUE(engine.MakeExpressionVertex(a + SymScalar(2) * b, second));
    for (gexpression* held : {first, second})
        held->set_lock(gobject::HardFixLock);
    first->set_numeric_value(ZRReal(10));
    second->set_numeric_value(ZRReal(14));

    EXPECT_EQ(engine.update(), 1);
    gvariable* va = engine.FindVariableVertex(a);
    gvariable* vb = engine.FindVariableVertex(b);
    ASSERT_NE(va, nullptr);
    ASSERT_NE(vb, nullptr);
    ASSERT_EQ(engine.freed_variables().Count(), 1);
    EXPECT_EQ(engine.freed_variables().all().front(), va);
    EXPECT_TRUE(va->is_fixed());
    EXPECT_FALSE(vb->is_fixed());
    EXPECT_EQ(va->exact_value().Value().Value(), c.expected_a);
    EXPECT_EQ(vb->exact_value().Value().Value(), 3);
    EXPECT_EQ(shown, c.handler ? std::vector<std::wstring>{L"a"} : std::vector<std::wstring>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, FreedVariableTest, ::testing::Values(FreedCase{false, 3}, FreedCase{true, 6}));

SymFunction NamedFunction(const wchar_t* name)
{
    return SymFunction(new SymGenericFunction(ZRName::FromText(name), SymFunction(), false));
}

SymFunction BodyFunction(const SymScalar& body, const SymScalar& variable)
{
    return SymFunction(new SymFunctionBody(body, variable));
}

// f(x) = left = right.
SymScalar Definition(const SymScalar& left, const SymScalar& right)
{
    return SymScalar(new FunctionDefinition(left, right));
}

double ValueAt(const SymFunction& function, double x)
{
    return function->EvaluateAt(ZRReal(x)).Value();
}

// f(x) = x^2 + 1 gives f that body and enters f; a second definition of f
// replaces the entry.
TEST(VariableEngineFunctionsTest, DefinitionRegistersNamedFunction)
{
    VariableEngine engine;
    const SymScalar x(L"x", ZRReal(0));
    const SymFunction f = NamedFunction(L"f");
    engine.RegisterFunctionDefinition(
        Definition(SymScalar(new FunctionApplication(x, f)), x * x + SymScalar(1)));
    ASSERT_EQ(engine.FunctionCount(), 1);
    bool found = false;
    const SymFunction held = engine.function_map().Lookup(L"f", found);
    ASSERT_TRUE(found);
    EXPECT_EQ(held.Get(), f.Get());
    EXPECT_EQ(ValueAt(held, 3), 10);

    const SymFunction other = NamedFunction(L"f");
    engine.RegisterFunctionDefinition(Definition(SymScalar(new FunctionApplication(x, other)), SymScalar(2) * x));
    EXPECT_EQ(engine.FunctionCount(), 1);
    EXPECT_EQ(engine.function_map().Lookup(L"f", found).Get(), other.Get());
    EXPECT_EQ(ValueAt(other, 3), 6);
}

// Definitions whose left side is not an application of a named function,
// and nodes that are no definition, leave the map alone.
TEST(VariableEngineFunctionsTest, OtherDefinitionsAreIgnored)
{
    VariableEngine engine;
    const SymScalar x(L"x", ZRReal(0));
    const SymScalar y(L"y", ZRReal(0));
    const SymFunction body = BodyFunction(x + SymScalar(1), x);
    engine.RegisterFunctionDefinition(Definition(SymScalar(new FunctionApplication(x, body)), x));
    engine.RegisterFunctionDefinition(Definition(y, x));
    engine.RegisterFunctionDefinition(x + SymScalar(1));
    EXPECT_EQ(engine.FunctionCount(), 0);
}

// A listed function whose name is held already gives the held function its
// body; new names are added; the list of all follows the map's name order.
TEST(VariableEngineFunctionsTest, RegisterListMergesByName)
{
    VariableEngine engine;
    const SymScalar x(L"x", ZRReal(0));
    const SymFunction g = NamedFunction(L"g");
    g->SetDefinition(BodyFunction(x + SymScalar(1), x));
    engine.RegisterFunctions({g});
    const SymFunction newer = NamedFunction(L"g");
    newer->SetDefinition(BodyFunction(SymScalar(3) * x, x));
    const SymFunction h = NamedFunction(L"h");
    h->SetDefinition(BodyFunction(x - SymScalar(1), x));
    engine.RegisterFunctions({h, newer});

    EXPECT_EQ(engine.FunctionCount(), 2);
    const std::vector<SymFunction> all = engine.AllFunctions();
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0].Get(), g.Get());
    EXPECT_EQ(all[1].Get(), h.Get());
    EXPECT_EQ(ValueAt(g, 2), 6);
    EXPECT_EQ(ValueAt(h, 2), 1);
}
} // namespace
