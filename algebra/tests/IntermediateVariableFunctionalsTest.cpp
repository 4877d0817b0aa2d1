#include "algebra/simplify/IntermediateVariableFunctionals.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/poly/SymFunction.h"
#include "algebra/simplify/SearchFunctionals.h"
#include "algebra/tests/NodeTestSupport.h"
#include "algebra/tests/WalkerTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Records the variables it leaves in place.
class SubstituteOne : public SimplifyAndSubstituteSpecificIVFunctional
{
public:
    using SimplifyAndSubstituteSpecificIVFunctional::SimplifyAndSubstituteSpecificIVFunctional;

    void NotSubstituted(SymScalar& handle) override { left.push_back(Text(handle)); }

    std::vector<std::wstring> left;
};

// Leaves every expression as it is.
class Unchanged : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override { return x; }
};

// A named user function f applied by FunctionApplication nodes.
class NamedFunction : public SymBaseFunction
{
public:
    explicit NamedFunction(const wchar_t* name) : name(name) {}

    int32_t Kind() const override { return 3; }
    SymScalar Apply(const SymScalar& argument) override { return argument; }
    ZRReal EvaluateAt(const ZRReal& x) override { return x; }
    SymFunction Differentiate() override { return SymFunction(); }
    ZRName Name() const override { return ZRName::FromText(name); }

private:
    std::wstring name;
};

SymScalar Apply(SymBaseFunction* function, const SymScalar& argument)
{
    return SymScalar(new FunctionApplication(argument, SymFunction(function)));
}

std::wstring DefinitionText(const SymScalar& variable)
{
    return Text(variable.Node()->Operand2());
}
} // namespace

// Substitution.

TEST(SubstituteIVFunctional, ReplacesEveryOccurrenceOfAVariableNotKept)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar u = Intermediate(L"u", x + SymScalar(1));
    const SymScalar kept = Intermediate(L"k", x * SymScalar(3), 100);
    SymScalar expression = ProductOf({u, kept, u});
    SubstituteIVFunctional substitute;
    substitute.Walk(expression);
    EXPECT_EQ(Text(expression), L"((x+1)*k*(x+1))");
    EXPECT_EQ(substitute.Count(), 2);
}

TEST(SubstituteIVFunctional, EntersDefinitionsUnlessNonRecursive)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar inner = Intermediate(L"u", x + SymScalar(1));
    SymScalar shallow = Intermediate(L"v", inner * SymScalar(2)) + SymScalar(1);
    NonRecursiveSubstituteIVFunctional substituteHere;
    substituteHere.Walk(shallow);
    EXPECT_EQ(Text(shallow), L"((u*2)+1)");

    const SymScalar outer = Intermediate(L"w", Intermediate(L"t", x * x) * SymScalar(2));
    SymScalar deep = outer + SymScalar(1);
    SubstituteIVFunctional substitute;
    substitute.Walk(deep);
    EXPECT_EQ(Text(deep), L"(((x*x)*2)+1)");
    // The definition is shared: it changed for every user of w.
    EXPECT_EQ(DefinitionText(outer), L"((x*x)*2)");
}

TEST(SubstituteIVFunctional, TheSelectiveFormsTestTheirOwnCondition)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar y = NamedVariable(L"y", 3);
    const SymScalar single = Intermediate(L"a", x);
    const SymScalar inX = Intermediate(L"b", x + SymScalar(1));
    const SymScalar inY = Intermediate(L"c", y * SymScalar(2));

    SymScalar containing = ProductOf({single, inX, inY});
    SubstituteIVContainingFunctional byContent(y);
    byContent.Walk(containing);
    EXPECT_EQ(Text(containing), L"(a*b*(y*2))");

    SymScalar simple = ProductOf({single, inX, inY});
    SubstituteSimpleIVFunctional bySize(1);
    bySize.Walk(simple);
    EXPECT_EQ(Text(simple), L"(x*b*c)");

    SymScalarList listed;
    listed.AppendCopy(inX);
    SymScalar chosen = ProductOf({single, inX, inY});
    SubstituteIVListFunctional byList(listed);
    byList.Walk(chosen);
    EXPECT_EQ(Text(chosen), L"(a*(x+1)*c)");
}

TEST(SubstituteIVFunctional, ScalarOperationsRunTheSubstitution)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar y = NamedVariable(L"y", 3);
    SymScalar expression = Intermediate(L"u", sin(y)) * Intermediate(L"v", x);
    const SymScalar substituted = expression.SubstituteIVContaining(y);
    EXPECT_TRUE(substituted.Contains(sin(y), false));
    EXPECT_FALSE(substituted.Contains(x, false));
}

// Rewriting definitions.

TEST(EvaluateIVFunctional, CarriesOutEachDefinitionOnce)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar u = Intermediate(L"u", x + x);
    const SymScalar performed = (u * u).PerformedWithEvaluatedIVs();
    EXPECT_EQ(DefinitionText(u), Text(Performed(x + x)));
    EXPECT_TRUE(performed.ContainsType(IntermediateVariableTypeCode));
}

TEST(SimplifyIVFunctional, RewritesEachDefinitionOnce)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar u = Intermediate(L"u", sin(x));
    SymScalar expression = ProductOf({u, u, cos(u)});
    UnwrapSines unwrap;
    SimplifyIVFunctional simplify(unwrap);
    simplify.Walk(expression);
    EXPECT_EQ(DefinitionText(u), L"x");
    EXPECT_EQ(unwrap.asked, (std::vector<std::wstring>{L"sin(x)"}));
    EXPECT_EQ(Text(expression), L"(u*u*cos(u))");
}

TEST(SimplifyAndSubstituteIVFunctional, SubstitutesTheRewrittenDefinitionOfVariablesNotKept)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar y = NamedVariable(L"y", 3);
    const SymScalar u = Intermediate(L"u", sin(x));
    const SymScalar kept = Intermediate(L"k", sin(y), 100);
    SymScalar expression = ProductOf({u, kept, u});
    UnwrapSines unwrap;
    SimplifyAndSubstituteIVFunctional substitute(unwrap);
    substitute.Walk(expression);
    EXPECT_EQ(Text(expression), L"(x*k*x)");
    EXPECT_EQ(unwrap.asked, (std::vector<std::wstring>{L"sin(x)"}));
    EXPECT_EQ(DefinitionText(kept), L"sin(y)");
}

TEST(SimplifyAndSubstituteSpecificIVFunctional, SubstitutesOneVariableAndReportsTheOthers)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar u = Intermediate(L"u", sin(x));
    const SymScalar v = Intermediate(L"v", x * SymScalar(2));
    SymScalar expression = ProductOf({u, v, u});
    UnwrapSines unwrap;
    SubstituteOne substitute(unwrap, u);
    substitute.Walk(expression);
    EXPECT_EQ(Text(expression), L"(x*v*x)");
    EXPECT_EQ(substitute.left, (std::vector<std::wstring>{L"v"}));
    EXPECT_EQ(unwrap.asked, (std::vector<std::wstring>{L"sin(x)"}));
}

TEST(SubstituteIntoTooSimpleIVFunctional, PutsTheVariablesIntoDefinitionsThatAreTooSmall)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar y = NamedVariable(L"y", 3);
    const SymScalar base = Intermediate(L"b", x * y);
    const SymScalar small = Intermediate(L"s", base + SymScalar(1));
    const SymScalar large = Intermediate(L"l", base * sin(x) * cos(y) + base);
    SymScalar expression = small + large;
    const Unchanged unchanged;
    SubstituteIntoTooSimpleIVFunctional substitute(unchanged, 5);
    substitute.Walk(expression);
    EXPECT_EQ(DefinitionText(small), L"((x*y)+1)");
    EXPECT_TRUE(large.Node()->Operand2().ContainsType(IntermediateVariableTypeCode));

    // Called on a whole scalar, the same test decides.
    const SymScalar direct = substitute.SubstituteInto(Intermediate(L"c", x) + SymScalar(2));
    EXPECT_EQ(Text(direct), L"(x+2)");
    const SymScalar big = ProductOf({large, x, y, sin(x), cos(y)});
    EXPECT_EQ(substitute.SubstituteInto(big).Node(), big.Node());
}

// Unifying.

TEST(FindIdenticalIVsFunctional, GivesEqualDefinitionsOneNodeAndListsTheVariables)
{
    const SymScalar x = NamedVariable(L"x", 2);
    const SymScalar u = Intermediate(L"u", x + SymScalar(1));
    const SymScalar v = Intermediate(L"v", x + SymScalar(1));
    const SymScalar w = Intermediate(L"w", x + SymScalar(2));
    SymScalar expression = ProductOf({u, v, w, v});
    SymScalarList unified;
    FindIdenticalIVsFunctional find(unified);
    find.Walk(expression);
    EXPECT_EQ(unified.Text(15), L"{v}");
    EXPECT_EQ(v.Node()->Operand2().Node(), u.Node()->Operand2().Node());
    SubstituteIVListFunctional substitute(unified);
    substitute.Walk(expression);
    EXPECT_EQ(Text(expression), L"(u*(x+1)*w*(x+1))");
}

TEST(UseVariableInstanceFunctional, PutsOneInstanceEverywhereDefinitionsIncluded)
{
    const SymScalar instance = NamedVariable(L"x", 2);
    const SymScalar other = NamedVariable(L"x", 2);
    const SymScalar u = Intermediate(L"u", other * SymScalar(2));
    SymScalar expression = sin(other) + u;
    expression.UseVariableInstance(instance);
    EXPECT_EQ(expression.Node()->Operand1().Node()->Operand1().Node(), instance.Node());
    EXPECT_EQ(u.Node()->Operand2().Node()->Operand1().Node(), instance.Node());

    SymScalar alone = other;
    alone.UseVariableInstance(instance);
    EXPECT_EQ(alone.Node(), instance.Node());
}

// Collecting.

TEST(VarListFunctional, CollectsTheVariablesInCanonicalOrderOnce)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar y = NamedVariable(L"y", 2);
    const SymScalar z = NamedVariable(L"z", 3);
    const SymScalar u = Intermediate(L"u", NamedVariable(L"w", 4));
    const SymScalar expression = ProductOf({y, sin(z), x, u, y});
    OrderedSymScalarList variables;
    expression.CollectVariables(variables);
    EXPECT_EQ(variables.Text(15), L"{x,y,z,u}");
    OrderedSymScalarList others;
    expression.CollectVariablesExcept(others, NamedVariable(L"y", 0));
    EXPECT_EQ(others.Text(15), L"{x,z,u}");
    SymScalarList deep;
    expression.CollectVariablesDeep(deep, 0);
    EXPECT_EQ(deep.Text(15), L"{y,z,x,w}");
}

TEST(PolyVarListFunctional, CollectsTheAtomsOfThePolynomialSkeleton)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar y = NamedVariable(L"y", 2);
    const SymScalar expression = (pow(x, SymScalar(2)) + sin(y)) * x;
    OrderedSymScalarList atoms;
    expression.CollectPolynomialVariables(atoms);
    EXPECT_EQ(atoms.Text(15), L"{x,sin(y)}");
    OrderedSymScalarList containing;
    expression.CollectPolynomialVariablesContaining(containing, y);
    EXPECT_EQ(containing.Text(15), L"{sin(y)}");
}

TEST(IntermediateVarListNoDupsFunctional, CollectsEachVariableOnceDefinitionsIncluded)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar v = Intermediate(L"v", x * SymScalar(2));
    const SymScalar u = Intermediate(L"u", v + SymScalar(1));
    SymScalarList variables;
    ProductOf({u, v, u}).CollectIntermediateVariables(variables);
    EXPECT_EQ(variables.Text(15), L"{v,u}");
}

TEST(FunctionNameListFunctional, CollectsTheNamesOfUserFunctionsOnce)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar y = NamedVariable(L"y", 2);
    SymScalar expression =
        ProductOf({Apply(new NamedFunction(L"f"), x), Apply(new NamedFunction(L"g"), y),
                   Apply(new NamedFunction(L"f"), y), Apply(new SymFunctionBody(x * x, x), y)});
    CEStringList names;
    FunctionNameListFunctional collect(names);
    collect.Walk(expression);
    EXPECT_EQ(names.Count(), 2);
    EXPECT_TRUE(names.Contains(L"f"));
    EXPECT_TRUE(names.Contains(L"g"));
}
