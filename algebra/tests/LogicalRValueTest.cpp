#include "algebra/nodes/LogicalRValue.h"

#include "algebra/nodes/Relations.h"
#include "algebra/tests/ConditionTestSupport.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{
struct ConnectiveCase
{
    const char* what;
    std::function<SymScalar()> build;
    int truth;
    double value;
};

// The cases over x (1) and y (2); 1 < 2 is true, 3 > 5 and 2 < 1 false,
// x < y and x = x cannot be told from the values alone or can.
std::vector<ConnectiveCase> ConnectiveCases()
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    return {
        {"(1 < 2) and (x = x)", [=] { return And(Less(1, 2), Equation(x, x)); }, TruthTrue, 1.0},
        {"(1 < 2) and (3 > 5)", [=] { return And(Less(1, 2), Greater(3, 5)); }, TruthFalse, 0.0},
        {"(1 < 2) and (x < y)", [=] { return And(Less(1, 2), Less(x, y)); }, TruthUnknown, 1.0},
        {"(x < y) and (3 > 5)", [=] { return And(Less(x, y), Greater(3, 5)); }, TruthFalse, 0.0},
        {"(3 > 5) or (x < y)", [=] { return Or(Greater(3, 5), Less(x, y)); }, TruthUnknown, 1.0},
        {"(3 > 5) or (1 < 2)", [=] { return Or(Greater(3, 5), Less(1, 2)); }, TruthTrue, 1.0},
        {"(3 > 5) or (2 < 1)", [=] { return Or(Greater(3, 5), Less(2, 1)); }, TruthFalse, 0.0},
        {"(x < y) or (1 < 2)", [=] { return Or(Less(x, y), Less(1, 2)); }, TruthTrue, 1.0},
        {"not (x < y)", [=] { return Not(Less(x, y)); }, TruthUnknown, 0.0},
        {"not (1 < 2)", [=] { return Not(Less(1, 2)); }, TruthFalse, 0.0},
        {"not (3 > 5)", [=] { return Not(Greater(3, 5)); }, TruthTrue, 1.0},
        {"not ((3 > 5) or (2 < 1))", [=] { return Not(Or(Greater(3, 5), Less(2, 1))); }, TruthTrue, 1.0},
        {"x and (1 < 2): x is no condition", [=] { return And(x, Less(1, 2)); }, TruthUnknown, 1.0},
        {"not x: x is no condition", [=] { return Not(x); }, TruthUnknown, 0.0},
    };
}
} // namespace

TEST(LogicalTruth, CombinesTheOperandsTruthValues)
{
    for (const ConnectiveCase& c : ConnectiveCases())
    {
        SCOPED_TRACE(c.what);
        const SymScalar connective = c.build();
        EXPECT_EQ(connective.Node()->TruthValue(), c.truth);
        EXPECT_EQ(connective.Value(), ZRReal(c.value));
        EXPECT_TRUE(connective.Node()->IsBoolean());
    }
}

TEST(LogicalValue, CountsOnlyExactlyOneAsTrueAndExactlyZeroAsFalse)
{
    struct ValueCase
    {
        const char* what;
        std::function<SymScalar()> build;
        double value;
    };
    const std::vector<ValueCase> cases = {
        {"1.0 and 0.5", [] { return And(Real(1.0), Real(0.5)); }, 0.0},
        {"1.0 and 1.0", [] { return And(Real(1.0), Real(1.0)); }, 1.0},
        {"2.0 and 1.0", [] { return And(Real(2.0), Real(1.0)); }, 0.0},
        {"0.5 or 1.0", [] { return Or(Real(0.5), Real(1.0)); }, 1.0},
        {"0.5 or 2.0", [] { return Or(Real(0.5), Real(2.0)); }, 0.0},
        {"not 1e-20", [] { return Not(Real(1e-20)); }, 0.0},
        {"not 0", [] { return Not(0); }, 1.0},
        {"not indeterminate", [] { return Not(Indeterminate()); }, 0.0},
    };
    for (const ValueCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.build().Value(), ZRReal(c.value));
    }
}

TEST(LogicalDerivative, IsTheConditionOnTheDerivatives)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar condition = And(Less(x, y), Not(Or(Equation(x, 1), Greater(y, x))));
    EXPECT_EQ(Text(condition.Node()->Differentiate(x)), L"(1<0) and ( not ((1=0) or (0>1)))");
}

TEST(LogicalPrint, BracketsEachOperand)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    EXPECT_EQ(Text(And(Less(x, y), Equation(x, 1))), L"(x<y) and (x=1)");
    EXPECT_EQ(Text(Or(Less(x, y), SymScalar(-3))), L"(x<y) or ((-3))");
    EXPECT_EQ(Text(Not(Less(x, y))), L" not (x<y)");
}

TEST(LogicalNames, AreTheContentMathMLElements)
{
    EXPECT_EQ(LogicalAndRValue().OperatorName(), L"and");
    EXPECT_EQ(LogicalOrRValue().OperatorName(), L"or");
    EXPECT_EQ(LogicalNotRValue().MathMLName(), L"not");
    EXPECT_EQ(LogicalNotRValue().FunctionName(), L"");
}

TEST(LogicalBlob, EveryConnectiveReadsBack)
{
    for (const ConnectiveCase& c : ConnectiveCases())
    {
        SCOPED_TRACE(c.what);
        const SymScalar original = c.build();
        const SymScalar read = ThroughBlob(original);
        EXPECT_EQ(read.Node()->TypeCode(), original.Node()->TypeCode());
        EXPECT_EQ(Text(read), Text(original));
        EXPECT_EQ(read.Value(), original.Value());
        EXPECT_EQ(read.Node()->TruthValue(), c.truth);
    }
}
