// Releasing the last handle on a tree frees every node that no one else
// holds, however wide or high the tree, and leaves the nodes held elsewhere
// alive with one holder fewer.

#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/SymScalar.h"

#include <gtest/gtest.h>

namespace
{
int liveLeaves = 0;

// An integer node that counts the instances alive.
class CountedLeaf : public RVInteger
{
public:
    explicit CountedLeaf(int value) : RVInteger(value) { ++liveLeaves; }
    ~CountedLeaf() override { --liveLeaves; }
};

SymScalar Leaf(int value)
{
    return SymScalar(new CountedLeaf(value));
}

// A sum of count products, each of a fresh leaf and the shared operand.
SymScalar WideSum(int count, const SymScalar& shared)
{
    SymScalarList terms;
    for (int i = 0; i < count; ++i)
        terms.AppendCopy(SymScalar(new ProductRValue(Leaf(i), shared)));
    return SymScalar(new SumRValue(terms));
}

// count sums, each of the one before and a fresh leaf.
SymScalar HighSum(int count, const SymScalar& shared)
{
    SymScalar sum = shared;
    for (int level = 0; level < count; ++level)
        sum = SymScalar(new SumRValue(sum, Leaf(level)));
    return sum;
}

struct ReleaseCase
{
    const char* what;
    SymScalar (*build)(int count, const SymScalar& shared);
    int count;
};

class ReleasedTrees : public ::testing::TestWithParam<ReleaseCase>
{
};

TEST_P(ReleasedTrees, FreeTheirOwnNodesAndKeepTheSharedOne)
{
    const ReleaseCase& c = GetParam();
    liveLeaves = 0;
    const SymScalar shared = Leaf(-1);
    {
        SymScalar tree = c.build(c.count, shared);
        EXPECT_EQ(liveLeaves, c.count + 1);
        EXPECT_GT(shared.Node()->ReferenceCount(), 1);
    }
    EXPECT_EQ(liveLeaves, 1);
    EXPECT_EQ(shared.Node()->ReferenceCount(), 1);
    EXPECT_EQ(shared.Value(), ZRReal(-1));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleasedTrees,
                         ::testing::Values(ReleaseCase{"one_operand", WideSum, 1},
                                           ReleaseCase{"a_few_operands", WideSum, 5},
                                           ReleaseCase{"many_operands", WideSum, 1000},
                                           ReleaseCase{"one_level", HighSum, 1},
                                           ReleaseCase{"high", HighSum, 200000}),
                         [](const auto& info) { return std::string(info.param.what); });
} // namespace
