#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/calculus/AssumptionSimplifier.h"
#include "algebra/nodes/Relations.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/simplify/SearchFunctionals.h"
#include "algebra/tests/ConditionTestSupport.h"
#include "algebra/tests/NodeTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// The expression, then each assumption with its sign; conditions as they are.
std::wstring Described(const SymScalar& x)
{
    if (x.Node()->TypeCode() != ExpressionWithAssumptionsTypeCode)
        return Text(x);
    std::wstring text = Text(x.Node()->Operand1());
    static_cast<const RVExpressionWithAssumptions&>(*x.Node()).Assumptions().ForEach(
        [&](const SymScalar& assumption)
        {
            text += L" | " + Text(assumption);
            if (assumption.Node()->TypeCode() == AssumptionTypeCode)
            {
                const int32_t kind = static_cast<const RVAssumption&>(*assumption.Node()).GetKind();
                text += L" " + InequalityRValue::KindCodeOperatorText(RVAssumption::InequalityKind(kind)) + L" 0";
            }
        });
    return text;
}

SymScalar Assumption(const SymScalar& u, int32_t kind)
{
    return SymScalar(new RVAssumption(u, kind));
}

SymScalar WithAssumptions(const SymScalar& expression, std::initializer_list<SymScalar> assumptions)
{
    SymScalarList list;
    for (const SymScalar& assumption : assumptions)
        list.AppendCopy(assumption);
    return SymScalar(new RVExpressionWithAssumptions(expression, list));
}

// A pending definite integral of its operand, as the assumption walk sees it.
class IntegralStandIn : public UnaryRValue
{
public:
    explicit IntegralStandIn(const SymScalar& integrand) : UnaryRValue(integrand) {}

    RValue* Rebuild(const SymScalar& operand) const override { return new IntegralStandIn(operand); }
    ZRReal Combine(const ZRReal& value) const override { return value; }
    std::wstring FunctionName() const override { return L"integral"; }

private:
    [[no_unique_address]] KindCode<IntegralTypeCode> kindCode{this};
};

struct SimplifyCase
{
    const char* what;
    std::function<SymScalar()> build;
    const wchar_t* simplified;
    bool used;
};

class AssumptionSimplification : public ::testing::TestWithParam<SimplifyCase>
{
};

TEST_P(AssumptionSimplification, TakesTheBranchOfTheFigureAndRecordsIt)
{
    const SymScalar original = GetParam().build();
    AssumptionSimplifier simplifier;
    const SymScalar simplified = simplifier.Simplify(original);
    EXPECT_EQ(Described(simplified), GetParam().simplified);
    EXPECT_EQ(simplifier.AssumptionsUsed(), GetParam().used);
    EXPECT_NEAR(simplified.Node()->Evaluate().Value(), original.Value().Value(), 1e-12);
}

SymScalar X(double value)
{
    return NamedVariable(L"x", value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssumptionSimplification,
    ::testing::Values(
        SimplifyCase{"|x - 1| at x = 3", [] { return fabs(X(3) - SymScalar(1)); },
                     L"((-1)+x) | ((x+(-1))) > 0", true},
        SimplifyCase{"|x - 1| at x = 0", [] { return fabs(X(0) - SymScalar(1)); },
                     L"(1+(x*(-1))) | ((x+(-1))) < 0", true},
        SimplifyCase{"|x| at x = 0", [] { return fabs(X(0)); }, L"x | (x) > 0", true},
        SimplifyCase{"signum(x) at x = -2", [] { return signum(X(-2)); }, L"(-1) | (x) < 0", true},
        // signum(0) is 1, so the value 1 holds for x = 0 too.
        SimplifyCase{"signum(x) at x = 2", [] { return signum(X(2)); }, L"1 | (x) >= 0", true},
        SimplifyCase{"signum(x) at x = 0", [] { return signum(X(0)); }, L"1 | (x) >= 0", true},
        SimplifyCase{"-2*x >= 0 reduces to x <= 0", [] { return signum(SymScalar(-2) * X(-1)); },
                     L"1 | (x) <= 0", true},
        SimplifyCase{"0^t at t = 2", [] { return pow(SymScalar(0), NamedVariable(L"t", 2)); }, L"0 | (t) > 0",
                     true},
        SimplifyCase{"0^t at t = -1 stays", [] { return pow(SymScalar(0), NamedVariable(L"t", -1)); },
                     L"(0)^(t)", false},
        SimplifyCase{"atan(tan(w)) at w = 2", [] { return atan(tan(NamedVariable(L"w", 2))); },
                     L"((\u03c0*(-1))+w) | (((\u03c0*(-3))+(w*2))) < 0 | ((\u03c0+(w*(-2)))) < 0", true},
        SimplifyCase{"atan(tan(w)) at w = 5 stays", [] { return atan(tan(NamedVariable(L"w", 5))); },
                     L"arctan(tan(w))", false},
        SimplifyCase{"a quotient of sine and cosine is a tangent",
                     []
                     {
                         const SymScalar w = NamedVariable(L"w", -2);
                         return atan(SymScalarDivide(sin(w), cos(w)));
                     },
                     L"(\u03c0+w) | ((\u03c0+(w*2))) < 0 | (((\u03c0*3)+(w*2))) > 0", true},
        SimplifyCase{"3*x > 0 reduces to x > 0", [] { return fabs(SymScalar(3) * X(3)); }, L"(x*3) | (x) > 0",
                     true},
        SimplifyCase{"-2*x > 0 reduces to x < 0", [] { return fabs(SymScalar(-2) * X(-2)); },
                     L"(x*(-2)) | (x) < 0", true},
        SimplifyCase{"x^-1 > 0 reduces to x > 0", [] { return fabs(pow(X(3), SymScalar(-1))); },
                     L"(x)^((-1)) | (x) > 0", true},
        SimplifyCase{"a sum of two terms reduces over its denominator",
                     [] { return fabs(SymScalarDivide(X(3), NamedVariable(L"y", 1)) + SymScalar(1)); },
                     L"(1+((y)^((-1))*x)) | ((x+y)) > 0", true},
        SimplifyCase{"two identical assumptions give one", [] { return fabs(X(3)) + fabs(X(3)); },
                     L"(x*2) | (x) > 0", true},
        SimplifyCase{"an assumption on a constant is dropped", [] { return fabs(SymScalar(-3)) * X(3); },
                     L"(x*3)", false},
        SimplifyCase{"a piecewise expression gives its active piece",
                     []
                     {
                         const SymScalar y = NamedVariable(L"y", 1);
                         return Piecewise({Piece(X(3), Less(X(3), y)), Otherwise(y)});
                     },
                     L"y |  not (x<y)", true},
        SimplifyCase{"old assumptions are merged",
                     [] {
                         return WithAssumptions(fabs(X(3)),
                                                {Assumption(NamedVariable(L"y", 1), RVAssumption::Positive)});
                     },
                     L"x | (y) > 0 | (x) > 0", true},
        SimplifyCase{"integrals are not entered", [] { return SymScalar(new IntegralStandIn(fabs(X(-3)))); },
                     L"integral(abs(x))", false}),
    [](const ::testing::TestParamInfo<SimplifyCase>& info) { return std::to_string(info.index); });
} // namespace

TEST(ReduceAssumption, LeavesOtherScalarsAlone)
{
    const SymScalar condition = Less(X(1), SymScalar(2));
    EXPECT_EQ(ReduceAssumption(condition).Node(), condition.Node());
}

TEST(RVAssumption, OrdersByKindThenOperand)
{
    const SymScalar x = X(1);
    const SymScalar y = NamedVariable(L"y", 1);
    const CanonicalComparison order;
    EXPECT_EQ(order.Compare(*Assumption(y, 0).Node(), *Assumption(x, 1).Node()), 2);
    EXPECT_EQ(order.Compare(*Assumption(x, 1).Node(), *Assumption(y, 0).Node()), 1);
    EXPECT_EQ(order.Compare(*Assumption(x, 0).Node(), *Assumption(y, 0).Node()),
              order.Compare(*x.Node(), *y.Node()));
    EXPECT_EQ(Assumption(x, 0).Value().Value(), 0.0);
}

TEST(RVExpressionWithAssumptions, ReadsBackFromABlob)
{
    const SymScalar x = X(3);
    const SymScalar original =
        WithAssumptions(x + SymScalar(1), {Assumption(x, RVAssumption::Negative), Less(x, SymScalar(5))});
    const SymScalar read = ThroughBlob(original);
    ASSERT_EQ(read.Node()->TypeCode(), ExpressionWithAssumptionsTypeCode);
    EXPECT_EQ(Described(read), Described(original));
    EXPECT_EQ(Described(read), L"(x+1) | (x) < 0 | x<5");
    EXPECT_DOUBLE_EQ(read.Value().Value(), 4.0);
}

TEST(RVExpressionWithAssumptions, PassesThroughToItsExpression)
{
    const SymScalar x = X(3);
    const SymScalar carrier = WithAssumptions(pow(x, SymScalar(2)), {Assumption(x, 0)});
    EXPECT_DOUBLE_EQ(carrier.Value().Value(), 9.0);
    EXPECT_EQ(Described(Performed(carrier)), L"(x)^(2) | (x) > 0");
    EXPECT_EQ(carrier.NodeCount(), 3);

    // The derivative keeps the assumptions rather than treating the result as
    // a constant.
    const SymScalar derivative = DerivativeOf(carrier, x);
    ASSERT_EQ(derivative.Node()->TypeCode(), ExpressionWithAssumptionsTypeCode);
    EXPECT_DOUBLE_EQ(derivative.Node()->Evaluate().Value(), 6.0);
    EXPECT_EQ(Described(derivative).substr(Described(derivative).find(L" | ")), L" | (x) > 0");
}

TEST(RVExpressionWithAssumptions, AResolvedCopySharesNoAssumption)
{
    const SymScalar x = X(3);
    const SymScalar carrier = WithAssumptions(fabs(x), {Assumption(x + SymScalar(1), 0)});
    const RVExpressionWithAssumptions& original =
        static_cast<const RVExpressionWithAssumptions&>(*carrier.Node());
    SymScalar copy = carrier;
    copy.ResolveNode();
    const auto& resolved = static_cast<const RVExpressionWithAssumptions&>(*copy.Node());
    EXPECT_NE(resolved.Assumptions().FirstScalar()->Node(), original.Assumptions().FirstScalar()->Node());
    EXPECT_NE(resolved.Operand1().Node(), original.Operand1().Node());
}

TEST(SymScalar, StripAssumptionsGivesTheExpressionAndCollectsTheAssumptions)
{
    const SymScalar x = X(3);
    const SymScalar carrier = WithAssumptions(x + SymScalar(1), {Assumption(x, 0), Assumption(x, 0)});
    OrderedSymScalarSet assumptions;
    EXPECT_EQ(Text(carrier.StripAssumptions(assumptions)), L"(x+1)");
    EXPECT_EQ(assumptions.Count(), 1);
    OrderedSymScalarSet none;
    EXPECT_EQ(x.StripAssumptions(none).Node(), x.Node());
    EXPECT_EQ(none.Count(), 0);
}
