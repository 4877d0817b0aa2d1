#include "algebra/simplify/RewritingFunctionals.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/Relations.h"
#include "algebra/simplify/ExpressionMorpher.h"
#include "algebra/tests/NodeTestSupport.h"
#include "algebra/tests/WalkerTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Rewrites x into the equally complex y, or into the more complex x + 1.
class Rename : public ExpressionMorpher
{
public:
    explicit Rename(const SymScalar& to) : to(to) {}

    SymScalar Morph(const SymScalar&) const override { return to; }

private:
    SymScalar to;
};

// Fails as an expansion past the operand limit does.
class Overflowing : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar&) const override
    {
        AlgebraException::CheckOperandCount(AlgebraException::MaximumOperandCount + 1);
        return SymScalar(0);
    }
};

// Applies to nothing.
class Declining : public UnwrapSines
{
public:
    bool Applies(const SymScalar&) const override { return false; }
};

// A node whose normal form is the integer 7.
class NormalFormProbe : public UnaryRValue
{
public:
    explicit NormalFormProbe(const SymScalar& operand) : UnaryRValue(operand) {}

    SymScalar Normalize() override { return SymScalar(7); }
    RValue* Rebuild(const SymScalar& operand) const override { return new NormalFormProbe(operand); }
    ZRReal Combine(const ZRReal& value) const override { return value; }
    std::wstring FunctionName() const override { return L"probe"; }
};

bool IsInert(const SymScalar& x)
{
    return x.Node()->TypeCode() == InertTypeCode;
}
} // namespace

// Expansion.

TEST(ExpandFunctional, DoesNotEnterTheArgumentsOfFunctions)
{
    const SymScalar a = NamedVariable(L"a", 1);
    const SymScalar b = NamedVariable(L"b", 2);
    SymScalar expression = sin(pow(a + b, SymScalar(2)));
    EXPECT_EQ(Text(expression.Expanded()), L"sin(((a+b))^(2))");
}

// Inert wrappers.

TEST(MakeInertFunctional, WrapsTheNonPolynomialPartsOfTheSkeleton)
{
    const SymScalar x = NamedVariable(L"x", 4);
    const SymScalar y = NamedVariable(L"y", 2);
    SymScalar expression = ProductOf({sqrt(x), Real(2.5), pow(x, SymScalar(2)), fabs(y), sin(sqrt(y))});
    const SymScalar original = expression;
    expression.ResolveNode();
    const int32_t tag = expression.MakeInert();
    EXPECT_EQ(Text(expression), L"(inert((x)^(1/2))*inert(2.5)*(x)^(2)*inert(abs(y))*sin((y)^(1/2)))");
    EXPECT_DOUBLE_EQ(expression.Node()->Evaluate().Value(), original.Value().Value());

    SymScalar other = expression;
    other.RemoveInert(tag + 1000);
    EXPECT_EQ(Text(other), Text(expression));
    expression.RemoveInert(tag);
    EXPECT_EQ(Text(expression), Text(original));
}

TEST(MakeInertFunctional, AWrappedNodeIsNotWrappedAgain)
{
    const SymScalar x = NamedVariable(L"x", 4);
    SymScalar expression = sqrt(x) + SymScalar(1);
    expression.ResolveNode();
    const int32_t first = expression.MakeInert();
    const int32_t second = expression.MakeInert();
    EXPECT_NE(first, second);
    EXPECT_TRUE(IsInert(expression.Node()->Operand1()));
    EXPECT_FALSE(IsInert(expression.Node()->Operand1().Node()->Operand1()));
}

// Choices and zero tests.

TEST(RemoveEitherOrFunctional, KeepsTheFormWithFewerNodesTheSecondOnATie)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar y = NamedVariable(L"y", 2);
    SymScalar expression = ProductOf({EitherOr(x + y, x), EitherOr(x, y)});
    RemoveEitherOrFunctional remove;
    remove.Walk(expression);
    EXPECT_EQ(Text(expression), L"(x*y)");
}

TEST(RemoveIfZeroFunctional, KeepsTheValueForANonZeroTest)
{
    const SymScalar x = NamedVariable(L"x", 1);
    SymScalar expression = sin(IfZero(x, SymScalar(0), x + SymScalar(1)));
    RemoveIfZeroFunctional remove;
    remove.Walk(expression);
    EXPECT_EQ(Text(expression), L"sin((x+1))");
}

TEST(RationalSimplifyFunctional, NormalisesEveryNodeButLeavesEquationsThatKeepTheirDenominators)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar y = NamedVariable(L"y", 2);
    SymScalar expression =
        ProductOf({sin(SymScalar(new NormalFormProbe(x))),
                   SymScalar(new EqualRValue(SymScalar(new NormalFormProbe(y)), x, 0, 0))});
    RationalSimplifyFunctional normalise;
    normalise.Walk(expression);
    EXPECT_EQ(Text(expression), L"(sin(7)*probe(y)=x)");
}

// Degrees and radians.

TEST(DegreeRadianFunctionals, RewriteEveryTrigonometricFunctionAndKeepTheValue)
{
    const SymScalar x = NamedVariable(L"x", 0.3);
    const SymScalar expression = sin(x) * cos(tan(x));
    const SymScalar degrees = expression.RadianTrigsToDegreeTrigs();
    EXPECT_NEAR(degrees.Node()->Evaluate().Value(), expression.Value().Value(), 1e-12);
    EXPECT_NE(Text(degrees), Text(expression));
    const SymScalar radians = degrees.DegreeTrigsToRadianTrigs();
    EXPECT_NEAR(radians.Node()->Evaluate().Value(), expression.Value().Value(), 1e-12);
    EXPECT_EQ(Text(expression), L"(sin(x)*cos(tan(x)))");
}

// Numbers for variables.

TEST(ZRReplaceVariablesExceptFunctional, LeavesOnlyTheKeptVariable)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar y = NamedVariable(L"y", 1.5);
    const SymScalar u = Intermediate(L"u", sin(y));
    SymScalar expression = x * y + u;
    expression.ResolveNode();
    ZRReplaceVariablesExceptFunctional replace(NamedVariable(L"x", 7));
    replace.Walk(expression);
    EXPECT_EQ(Text(expression), L"((x*1.5)+u)");
    EXPECT_EQ(Text(u.Node()->Operand2()), L"sin(1.5)");
}

// Suffixes for intermediate variables.

TEST(AppendToJavaIVNameFunctional, RenamesEachIntermediateVariableOnceAndKeepsDefinitions)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar u = Intermediate(L"u", x * x);
    const SymScalar v = Intermediate(L"v", u + x);
    // u is reached twice: directly and through v's definition.
    SymScalar expression = u * v;
    expression.ResolveNode();
    AppendToJavaIVNameFunctional rename(L"_OUT0");
    rename.Walk(expression);
    EXPECT_EQ(u.PrintJavaDefault(), L"u_OUT0");
    EXPECT_EQ(v.PrintJavaDefault(), L"v_OUT0");
    // Mathematica would read "_" as a pattern.
    EXPECT_EQ(u.Node()->PrintMathematica(0), L"u$$OUT0");
    EXPECT_EQ(Text(x), L"x");
    EXPECT_EQ(Text(u.Node()->Operand2()), L"(x*x)");
    EXPECT_DOUBLE_EQ(u.Node()->Operand1().Value().Value(), 0);
}

// Arithmetic on each handle.

TEST(PowerAndDistributeFunctionals, WorkOnTheHandlesTheyAreGiven)
{
    const SymScalar x = NamedVariable(L"x", 3);
    const SymScalar y = NamedVariable(L"y", 2);
    SymScalar product = ProductOf({x, SymScalar(2), pow(y, SymScalar(3))});
    PowerFunctional square(SymScalar(2));
    product.VisitChildren(square);
    EXPECT_EQ(Text(product), L"((x)^(2)*4*(y)^(6))");
    SymScalar factor = x;
    DistributeFunctional distribute(SymScalar(5));
    distribute.Visit(factor);
    EXPECT_DOUBLE_EQ(factor.Value().Value(), 15);
}

// Rewriters.

TEST(ExpressionMorpher, AcceptsOnlyARewriteThatIsLessComplex)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar y = NamedVariable(L"y", 2);
    SymScalar scalar = sin(x);
    EXPECT_TRUE(UnwrapSines().TryApply(scalar));
    EXPECT_EQ(scalar.Node(), x.Node());

    SymScalar same = x;
    EXPECT_FALSE(Rename(y).TryApply(same));
    EXPECT_EQ(same.Node(), x.Node());
    EXPECT_FALSE(Rename(x + SymScalar(1)).TryApply(same));
    EXPECT_FALSE(Overflowing().TryApply(same));
    EXPECT_EQ(same.Node(), x.Node());
    SymScalar declined = sin(x);
    EXPECT_FALSE(Declining().TryApply(declined));
    EXPECT_EQ(Text(declined), L"sin(x)");
    EXPECT_EQ(UnwrapSines().Complexity(ProductOf({x, SymScalar(-1)})), 2);
    EXPECT_FALSE(UnwrapSines().Expands());
}

TEST(ExpressionMorpher, TriesTheSecondFormOfAChoiceOnlyWhenTheFirstStays)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar y = NamedVariable(L"y", 2);
    UnwrapSines unwrap;
    SymScalar choice = EitherOr(sin(x), sin(y));
    EXPECT_TRUE(unwrap.TryApply(choice));
    EXPECT_EQ(choice.Node()->TypeCode(), EitherOrTypeCode);
    EXPECT_EQ(Text(choice.Node()->Operand1()), L"x");
    EXPECT_EQ(Text(choice.Node()->Operand2()), L"sin(y)");
    EXPECT_EQ(unwrap.asked, (std::vector<std::wstring>{L"sin(x)"}));

    SymScalar second = EitherOr(x, sin(y));
    EXPECT_TRUE(unwrap.TryApply(second));
    EXPECT_EQ(Text(second.Node()->Operand2()), L"y");
}

TEST(ExpressionMorpher, RecursivelyTriesTheOperandsOutsideTheSkeletonInnermostFirst)
{
    const SymScalar a = NamedVariable(L"a", 1);
    const SymScalar b = NamedVariable(L"b", 2);
    SymScalar expression = sin(sin(b)) + sin(a) * b;
    UnwrapSines unwrap;
    EXPECT_FALSE(unwrap.ApplyRecursively(expression));
    // Arguments of functions are tried, innermost first; terms and factors
    // are not tried alone, so sin(a) stays.
    EXPECT_EQ(unwrap.asked, (std::vector<std::wstring>{L"b", L"sin(b)", L"a", L"(sin(b)+(sin(a)*b))"}));
    EXPECT_EQ(Text(expression), L"(sin(b)+(sin(a)*b))");

    Declining declining;
    SymScalar untouched = sin(a);
    declining.ApplyRecursively(untouched);
    EXPECT_TRUE(declining.asked.empty());
}

TEST(RecursiveApplyMorpherFunctional, RewritesEveryNodeBottomUp)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar u = Intermediate(L"u", sin(sin(x)));
    SymScalar expression = sin(u) * sin(x);
    expression.ResolveNode();
    UnwrapSines unwrap;
    RecursiveApplyMorpherFunctional outside(unwrap, false);
    outside.Walk(expression);
    EXPECT_EQ(Text(expression), L"(u*x)");
    EXPECT_EQ(Text(u.Node()->Operand2()), L"sin(sin(x))");
    RecursiveApplyMorpherFunctional inside(unwrap, true);
    inside.Walk(expression);
    EXPECT_EQ(Text(u.Node()->Operand2()), L"x");
}
