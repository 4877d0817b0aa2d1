#include "algebra/expr/LookupMaps.h"

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/poly/DefaultFunctionDefinitions.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
SymScalar Variable(const std::wstring& name)
{
    return SymScalar(name, ZRReal(0.0));
}

SymFunction Generic(const std::wstring& name)
{
    return SymFunction(new SymGenericFunction(ZRName::FromText(name), SymFunction(), false));
}

// The variables of an expression, registered in a new map.
SymScalarLookupMap VariablesOf(SymScalar expression)
{
    SymScalarLookupMap map;
    VariableConsolidationFunctional(map).Walk(expression);
    return map;
}

double ValueOf(const SymScalarLookupMap& map, const std::wstring& name)
{
    bool found = false;
    const SymScalar variable = map.Lookup(name, found);
    EXPECT_TRUE(found) << Narrow(name);
    return variable.Value().Value();
}
} // namespace

TEST(VariableConsolidation, MakesEqualNamesOneNode)
{
    const SymScalar x1 = Variable(L"x");
    const SymScalar x2 = Variable(L"x");
    SymScalar expression = x1 + x2 * Variable(L"y");
    ASSERT_NE(x1.Node(), x2.Node());

    SymScalarLookupMap map;
    VariableConsolidationFunctional(map).Walk(expression);

    const auto& terms = static_cast<const SumRValue&>(*expression.Node()).OperandList();
    const SymScalar product = *terms.Second();
    EXPECT_EQ(terms.FirstScalar()->Node(), product.Node()->Operand1().Node());
    EXPECT_EQ(map.Count(), 2);
    bool found = false;
    EXPECT_EQ(map.Lookup(L"x", found).Node(), x1.Node());
    EXPECT_TRUE(found);
    map.Lookup(L"y", found);
    EXPECT_TRUE(found);
}

TEST(VariableConsolidation, UsesTheRegisteredVariableAndGivesItTheNodeWord)
{
    SymScalarLookupMap map;
    const SymScalar registered = Variable(L"t");
    map.Insert(registered);
    SymScalar other = Variable(L"t");
    other.Node()->SetSignCode(SignNonNegative);
    SymScalar expression = sin(other);

    VariableConsolidationFunctional(map).Walk(expression);

    EXPECT_EQ(expression.Node()->Operand1().Node(), registered.Node());
    EXPECT_EQ(registered.Node()->StoredSignCode(), SignNonNegative);
}

TEST(SymScalarLookupMap, KeepsTheFirstValueOfAKey)
{
    SymScalarLookupMap map;
    const SymScalar first = Variable(L"x");
    EXPECT_TRUE(map.Insert(first));
    EXPECT_FALSE(map.Insert(Variable(L"x")));
    EXPECT_TRUE(map.Insert(Variable(L"x[1]")));
    EXPECT_TRUE(map.Insert(Variable(L"x_1")));
    const SymScalar sum = SymScalar(2) + Variable(L"x");
    EXPECT_TRUE(map.Insert(sum));
    EXPECT_EQ(map.Count(), 4);

    bool found = false;
    EXPECT_EQ(map.Lookup(L"x", found).Node(), first.Node());
    EXPECT_TRUE(found);
    const SymScalar missing = map.Lookup(L"y", found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(missing.IsZero());
    map.Lookup(Text(sum), found);
    EXPECT_TRUE(found);
}

TEST(SymScalarLookupMap, KeysABoundVariableByItsName)
{
    const SymScalar x = Variable(L"x");
    x.Node()->Bind(SymScalar(2) * Variable(L"y"));
    SymScalarLookupMap map;
    map.Insert(x);
    bool found = false;
    map.Lookup(L"x", found);
    EXPECT_TRUE(found);
}

TEST(SymFunctionLookupMap, GivesNewGenericFunctionsTheirDefaultDefinition)
{
    SymFunctionLookupMap map;
    const SymFunction f = Generic(L"f");
    const SymFunction g = Generic(L"g");
    EXPECT_TRUE(map.Insert(g));
    EXPECT_TRUE(map.Insert(f));
    EXPECT_FALSE(map.Insert(Generic(L"f")));

    const auto& generic = static_cast<const SymGenericFunction&>(*f.Get());
    EXPECT_TRUE(generic.IsDefined());
    EXPECT_EQ(generic.Version(), 1);
    ASSERT_EQ(f->Definition()->Kind(), SymFunction::FunctionBodyKind);
    // f came second: it is the running number 1, whose bump is turned down.
    const auto& body = static_cast<const SymFunctionBody&>(*f->Definition().Get());
    const SymScalarLookupMap parameters = VariablesOf(body.Body());
    EXPECT_NEAR(ValueOf(parameters, L"f[u]"), std::cos(2 * 1.2 - 1), 1e-12);

    const auto all = map.CopyAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Get(), f.Get());
    EXPECT_EQ(all[1].Get(), g.Get());
    bool found = false;
    EXPECT_EQ(map.Lookup(L"g", found).Get(), g.Get());
    EXPECT_EQ(map.Lookup(L"h", found).Get(), nullptr);
    EXPECT_FALSE(found);
}

TEST(SymGenericFunction, ConsolidatesIntoTheFunctionOfItsName)
{
    SymFunctionLookupMap map;
    const SymFunction first = Generic(L"f");
    EXPECT_EQ(first->Consolidate(map).Get(), first.Get());
    EXPECT_EQ(Generic(L"f")->Consolidate(map).Get(), first.Get());
    const SymFunction derivative(new SymDerivativeFunction(Generic(L"f")));
    const SymFunction consolidated = derivative->Consolidate(map);
    EXPECT_EQ(static_cast<const SymDerivativeFunction&>(*consolidated.Get()).Function().Get(), first.Get());
    EXPECT_EQ(consolidated->Name().Text(), L"f'");
}

TEST(SymDerivativeFunction, FollowsTheDefinitionOfItsFunction)
{
    const SymScalar x = Variable(L"X");
    const SymFunction f(new SymGenericFunction(ZRName::FromText(L"f"), SymFunction(), false));
    f->SetDefinition(SymFunction(new SymFunctionBody(pow(x, SymScalar(2)), x)));
    const SymFunction derivative = f->Differentiate();
    const SymBaseFunction* cached = derivative->Definition().Get();
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(derivative->Definition().Get(), cached);
    f->SetDefinition(SymFunction(new SymFunctionBody(pow(x, SymScalar(3)), x)));
    EXPECT_NE(derivative->Definition().Get(), cached);
    EXPECT_EQ(derivative->Version(), 2);
    EXPECT_EQ(derivative->Differentiate()->Name().Text(), L"f''");
}

TEST(DefaultFunctionDefinitions, PlaceTheCurveInTheDefaultBox)
{
    const SymFunction sine =
        MakeDefaultSineDefinition(L"g", 0, ZRReal(-6.0), ZRReal(6.0), ZRReal(0.0), ZRReal(5.0));
    const auto& periodic = static_cast<const SymFunctionBody&>(*sine.Get());
    const SymScalarLookupMap sineParameters = VariablesOf(periodic.Body());
    EXPECT_NEAR(ValueOf(sineParameters, L"g[a]"), 2.5, 1e-12);
    EXPECT_NEAR(ValueOf(sineParameters, L"g[b]"), (std::sin(-2.0) + 2) / 3, 1e-12);
    EXPECT_NEAR(ValueOf(sineParameters, L"g[c]"), -2.0, 1e-12);
    EXPECT_NEAR(ValueOf(sineParameters, L"g[d]"), 5 * std::sin(-2.0) / 2 + 2.5, 1e-12);
    EXPECT_EQ(Text(periodic.Variable()), L"X");

    const SymFunction bump =
        MakeDefaultBumpDefinition(L"g", 0, ZRReal(-6.0), ZRReal(6.0), ZRReal(0.0), ZRReal(5.0));
    const SymScalarLookupMap bumpParameters =
        VariablesOf(static_cast<const SymFunctionBody&>(*bump.Get()).Body());
    EXPECT_NEAR(ValueOf(bumpParameters, L"g[a]"), 0.0, 1e-12);
    EXPECT_NEAR(ValueOf(bumpParameters, L"g[b]"), 2.5, 1e-12);
    EXPECT_NEAR(ValueOf(bumpParameters, L"g[k]"), 0.5 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(ValueOf(bumpParameters, L"g[u]"), std::cos(-1.0), 1e-12);
    EXPECT_NEAR(ValueOf(bumpParameters, L"g[v]"), 2.5 * std::sin(-5.0), 1e-12);
}

namespace
{
const SymFunction& FunctionOf(const SymScalar& application)
{
    return static_cast<const FunctionApplication&>(*application.Node()).Function();
}

SymScalar Apply(const SymFunction& function, const SymScalar& argument)
{
    return SymScalar(new FunctionApplication(argument, function));
}
} // namespace

TEST(FunctionConsolidation, MakesApplicationsOfOneNameApplyOneFunction)
{
    const SymFunction first = Generic(L"f");
    SymScalar expression = Apply(first, Variable(L"x")) + sin(Apply(Generic(L"f"), Variable(L"y")));
    SymFunctionLookupMap map;
    FunctionConsolidationFunctional(map).Walk(expression);

    EXPECT_EQ(FunctionOf(expression.Node()->Operand1()).Get(), first.Get());
    EXPECT_EQ(FunctionOf(expression.Node()->Operand2().Node()->Operand1()).Get(), first.Get());
    bool found = false;
    EXPECT_EQ(map.Lookup(L"f", found).Get(), first.Get());
    // Registration gave the undefined function its default definition.
    EXPECT_TRUE(static_cast<const SymGenericFunction&>(*first.Get()).IsDefined());
}

TEST(FunctionConsolidation, DifferentiatesTheRegisteredFunction)
{
    SymFunctionLookupMap map;
    const SymFunction registered = Generic(L"f");
    map.Insert(registered);
    SymScalar expression = Apply(Generic(L"f")->Differentiate(), Variable(L"x"));
    FunctionConsolidationFunctional(map).Walk(expression);
    const SymFunction& derivative = FunctionOf(expression);
    ASSERT_EQ(derivative->Kind(), SymFunction::DerivativeFunctionKind);
    EXPECT_EQ(static_cast<const SymDerivativeFunction&>(*derivative.Get()).Function().Get(),
              registered.Get());
}

TEST(FunctionConsolidation, RebuildsDefinitionsFromTheCurrentBody)
{
    const SymScalar x = Variable(L"x");
    const SymFunction f = Generic(L"f");
    f->SetDefinition(SymFunction(new SymFunctionBody(x * x, x)));
    const SymScalar head = Apply(f, x);
    SymScalar definition(new FunctionDefinition(head, Apply(f, x)));
    SymFunctionLookupMap map;
    FunctionConsolidationFunctional(map).Walk(definition);
    ASSERT_EQ(definition.Node()->TypeCode(), FunctionDefinitionTypeCode);
    EXPECT_EQ(definition.Node()->Operand1().Node(), head.Node());
    EXPECT_EQ(Text(definition.Node()->Operand2()), Text(x * x));
}

TEST(SymGenericFunction, ReadsBackFromABlobWithItsDerivatives)
{
    const SymScalar x = Variable(L"X");
    const SymFunction f = Generic(L"f");
    f->SetDefinition(SymFunction(new SymFunctionBody(x * x, x)));
    const SymScalar application =
        Apply(f->Differentiate()->Differentiate(), Variable(L"t")) + Apply(Generic(L"g"), x);

    const SymScalar read = ThroughBlob(application);
    const SymFunction& second = FunctionOf(read.Node()->Operand1());
    ASSERT_EQ(second->Kind(), SymFunction::DerivativeFunctionKind);
    EXPECT_EQ(second->Name().Text(), L"f''");
    EXPECT_EQ(second->MapleName(), L"D(D(f))");
    EXPECT_NE(second->Definition().Get(), nullptr);
    auto& readF = static_cast<SymGenericFunction&>(
        *static_cast<const SymDerivativeFunction&>(
             *static_cast<const SymDerivativeFunction&>(*second.Get()).Function().Get())
             .Function()
             .Get());
    EXPECT_TRUE(readF.IsDefined());
    EXPECT_EQ(readF.Version(), 0);
    EXPECT_NE(readF.Definition().Get(), nullptr);
    const auto& g = static_cast<const SymGenericFunction&>(*FunctionOf(read.Node()->Operand2()).Get());
    EXPECT_FALSE(g.IsDefined());
    EXPECT_EQ(g.Name().Text(), L"g");
    EXPECT_EQ(g.Compare(static_cast<const SymGenericFunction&>(*Generic(L"g").Get())), 0);
}
