#include "algebra/simplify/SymScalarFunctional.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/simplify/BookkeepingFunctionals.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// A once-per-pass walker that records the nodes it visits and the nodes it
// meets again.
class RecordingOncePerPass : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override { visited.push_back(handle.Node()); }
    void AlreadySeen(SymScalar& handle) override { seenAgain.push_back(handle.Node()); }

    std::vector<RValue*> visited;
    std::vector<RValue*> seenAgain;
};
} // namespace

TEST(ConservativeRecurseFirst, VisitsEachSharedNodeOncePerPassChildrenFirst)
{
    const SymScalar x(L"x", ZRReal(1));
    const SymScalar shared = sin(x);
    SymScalar expression = shared * shared;

    RecordingOncePerPass first;
    first.Walk(expression);
    // A variable hands on its binding (the integer 0 while unbound) as its child.
    ASSERT_EQ(first.visited.size(), 4u);
    EXPECT_EQ(first.visited[0]->TypeCode(), IntegerTypeCode);
    EXPECT_EQ(std::vector<RValue*>(first.visited.begin() + 1, first.visited.end()),
              (std::vector<RValue*>{x.Node(), shared.Node(), expression.Node()}));
    EXPECT_EQ(first.seenAgain, (std::vector<RValue*>{shared.Node()}));

    RecordingOncePerPass second;
    second.Walk(expression);
    EXPECT_EQ(second.visited, first.visited);
}

TEST(ZeroIndexesFunctional, ClearsTheSequenceNumbersABlobLeftBehind)
{
    const SymScalar x(L"x", ZRReal(1));
    SymScalar expression = sin(x) + x;
    SymExpression(expression).WriteBlob();
    EXPECT_NE(x.Node()->SequenceNumber(), 0);
    expression.ZeroIndexes();
    EXPECT_EQ(x.Node()->SequenceNumber(), 0);
    EXPECT_EQ(expression.Node()->SequenceNumber(), 0);
}

TEST(ClearDependenciesFunctional, ResetsEveryDependenceState)
{
    const SymScalar x(L"x", ZRReal(1));
    SymScalar expression = sin(x) * SymScalar(2);
    expression.Node()->ComputeDependence(x);
    EXPECT_EQ(expression.Node()->GetDependenceState(), DependsOnVariable);
    ClearDependenciesFunctional clear;
    clear.Walk(expression);
    EXPECT_EQ(expression.Node()->GetDependenceState(), DependenceNotComputed);
    EXPECT_EQ(x.Node()->GetDependenceState(), DependenceNotComputed);
}
