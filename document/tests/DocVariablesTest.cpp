// The document's variables and user functions: their texts and animation
// rate, the tables in which they pass to and from the engine, the two
// containers brought in step with the engine in both directions, and the
// angle variable range of degree mode.

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/AngleScalar.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocTestSupport.h"
#include "document/variables/SymFunctionArray.h"
#include "document/variables/SymVariableArray.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace
{
SymScalar Variable(const wchar_t* name, double value)
{
    return SymScalar(ZRName::FromText(name), ZRReal(value));
}

SymScalar RangedVariable(const wchar_t* name, double value, double lower, double upper)
{
    SymScalar variable = Variable(name, value);
    variable.SetVariableRange(ZRReal(lower), ZRReal(upper));
    return variable;
}

const RVVariable& VariableNode(const SymScalar& value)
{
    return static_cast<const RVVariable&>(*value.Node());
}

// The engine's variable of the name, or nothing.
std::optional<SymScalar> EngineVariable(EngineFacade& facade, const wchar_t* name)
{
    bool found = false;
    const SymScalar value = facade.DocumentVariables().Lookup(name, found);
    return found ? std::optional<SymScalar>(value) : std::nullopt;
}

// A named user function whose body is the given expression in X.
SymFunction UserFunction(const wchar_t* name, const SymScalar& body, const SymScalar& parameter)
{
    return SymFunction(new SymGenericFunction(ZRName::FromText(name),
                                              SymFunction(new SymFunctionBody(body, parameter)), true));
}

// The variable of the expression with the name, or nothing.
std::optional<SymScalar> VariableIn(const SymScalar& expression, const wchar_t* name)
{
    OrderedSymScalarList list;
    expression.CollectVariables(list);
    SymScalar variable;
    while (list.PopFront(variable))
        if (variable.Node()->IsVariable() && VariableNode(variable).GetName().Text() == name)
            return variable;
    return std::nullopt;
}

// The engine's function of the name applied to X.
SymScalar EngineBody(EngineFacade& facade, const wchar_t* name)
{
    for (const SymFunction& function : facade.GetFunctions())
        if (function->Name().Text() == name)
            return function->Definition()->Apply(Variable(L"X", 0));
    return SymScalar();
}

struct TextCase
{
    const char* what;
    double value;
    bool locked;
    const wchar_t* valueText;
    const wchar_t* lockedText;
};

class VariableTexts : public testing::TestWithParam<TextCase>
{
};

TEST_P(VariableTexts, ShowTheNumberAndTheLock)
{
    const tqVariable variable(ZRName::FromText(L"a"), Variable(L"a", GetParam().value), GetParam().locked);
    EXPECT_EQ(variable.GetValueText(), GetParam().valueText);
    EXPECT_EQ(variable.GetLockedText(), GetParam().lockedText);
    EXPECT_EQ(variable.GetNameText(), L"a");
}

INSTANTIATE_TEST_SUITE_P(Cases, VariableTexts,
                         testing::Values(TextCase{"unlocked", 3, false, L"3", L"-"},
                                         TextCase{"locked", 0.25, true, L"0.25", L"+"},
                                         TextCase{"eight digits", 1.0 / 3, false, L"0.33333333", L"-"}));

TEST(VariableTexts, BoundsUseTheVariablesDigits)
{
    tqVariable variable(ZRName::FromText(L"a"), Variable(L"a", 3), false);
    variable.SetMinimum(-2.5);
    variable.DisplayProperties().SetDecimalDigits(3);
    EXPECT_EQ(variable.GetMinimumText(), L"-2.5");
    EXPECT_EQ(variable.GetMaximumText(), L"6");
    variable.SetMaximum(2.0 / 3);
    EXPECT_EQ(variable.GetMaximumText(), L"0.667");
}

struct RateCase
{
    const char* what;
    double minimum;
    double maximum;
    int32_t duration;
    double rate;
};

class AnimationRate : public testing::TestWithParam<RateCase>
{
};

TEST_P(AnimationRate, CrossesTheRangeInTheDuration)
{
    tqVariable variable(ZRName::FromText(L"t"), Variable(L"t", 1), false);
    variable.SetMinimum(GetParam().minimum);
    variable.SetMaximum(GetParam().maximum);
    variable.SetAnimationDuration(GetParam().duration);
    EXPECT_DOUBLE_EQ(variable.GetAnimationRate(), GetParam().rate);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimationRate,
                         testing::Values(RateCase{"0 to 10 in 4 s", 0, 10, 4, 0.0025},
                                         RateCase{"downwards", 10, 0, 2, -0.005},
                                         RateCase{"no duration", 0, 10, 0, 0},
                                         RateCase{"negative duration", 0, 10, -3, 0}));

TEST(VariableTable, IndexesOutsideTheTableAreIgnored)
{
    SymVariableArray table;
    table.Resize(1);
    for (const int32_t i : {-1, 1, 7})
    {
        table.SetEntry(i, Variable(L"a", 1));
        table.SetValue(i, ZRReal(2));
        table.SetLocked(i, true);
        table.SetRange(i, ZRReal(0), ZRReal(1));
        ZRReal lower, upper;
        EXPECT_FALSE(table.GetRange(i, lower, upper));
        EXPECT_FALSE(table.IsLocked(i));
        EXPECT_TRUE(table.NameAt(i).Text().empty());
    }
    EXPECT_EQ(table.Count(), 1);
    EXPECT_TRUE(table.ScalarAt(0).IsZero());
    table.Resize(-2);
    EXPECT_EQ(table.Count(), 0);
}

TEST(VariableTable, WritesThroughToTheSharedVariable)
{
    const SymScalar shared = Variable(L"u", 1);
    SymVariableArray table;
    table.Resize(1);
    table.SetEntry(0, shared);
    table.SetValue(0, ZRReal(4));
    table.SetRange(0, ZRReal(-1), ZRReal(9));
    EXPECT_EQ(table.NameAt(0).Text(), L"u");
    EXPECT_EQ(table.IndexOf(L"u"), 0);
    EXPECT_EQ(table.IndexOf(L"v"), -1);
    EXPECT_DOUBLE_EQ(shared.Node()->Evaluate().Value(), 4);
    ZRReal lower, upper;
    ASSERT_TRUE(VariableNode(shared).GetRange(lower, upper));
    EXPECT_DOUBLE_EQ(lower.Value(), -1);
    EXPECT_DOUBLE_EQ(upper.Value(), 9);
}

TEST(FunctionTable, OnlyUserFunctionsTakeANewBody)
{
    const SymScalar x = Variable(L"X", 0);
    SymFunctionArray table;
    table.Resize(2);
    table.SetFunction(0, UserFunction(L"f", x, x));
    const SymFunction body(new SymFunctionBody(x * x, x));
    table.SetFunction(1, body);
    const SymFunction doubled(new SymFunctionBody(SymScalar(2) * x, x));
    table.SetDefinition(0, doubled);
    table.SetDefinition(1, doubled);
    table.SetDefinition(5, doubled);
    EXPECT_EQ(table.DefinitionAt(0).Get(), doubled.Get());
    EXPECT_EQ(table.DefinitionAt(1).Get(), body.Get());
    EXPECT_EQ(table.NameAt(0).Text(), L"f");
    EXPECT_EQ(table.IndexOf(L"f"), 0);
    EXPECT_FALSE(table.FunctionAt(2).Get());
}

TEST(VariableContainer, WithoutADocumentDoesNothing)
{
    tqVariableContainer variables;
    variables.Variables().emplace(L"a", tqVariable(ZRName::FromText(L"a"), Variable(L"a", 1), false));
    EXPECT_FALSE(variables.UpdateVariable(L"a"));
    variables.SyncAndPrune();
    EXPECT_EQ(variables.Variables().size(), 1u) << "nothing to compare with, nothing pruned";
    tqFunctionContainer functions;
    EXPECT_FALSE(functions.UpdateVariable(L"f"));
}

TEST(VariableContainer, AMissingNameGivesNothingToWriteThrough)
{
    TestDocument document;
    tqVariableContainer& variables = document->GetVariables();
    EXPECT_EQ(variables.GetVariableRef(L"a"), nullptr);
    EXPECT_EQ(document->GetFunctions().GetFunctionRef(L"f"), nullptr);
    EXPECT_FALSE(variables.UpdateVariable(L"a"));
    variables.Variables().emplace(L"a", tqVariable(ZRName::FromText(L"a"), Variable(L"a", 1), false));
    tqVariable* held = variables.GetVariableRef(L"a");
    ASSERT_NE(held, nullptr);
    held->SetMaximum(8);
    tqVariable copy;
    ASSERT_TRUE(variables.GetVariable(L"a", copy));
    EXPECT_DOUBLE_EQ(copy.GetMaximum().Value(), 8);
    EXPECT_EQ(variables.GetVariableRef(L"b"), nullptr);
}

struct SyncCase
{
    const char* what;
    double value;
    bool ranged;
    double minimum;
    double maximum;
};

class SyncFromEngine : public testing::TestWithParam<SyncCase>
{
};

// The engine reports its new variable through the document's handler, which
// takes it into the document.
TEST_P(SyncFromEngine, ANewVariableTakesTheEnginesRangeOrOneAroundItsValue)
{
    TestDocument document;
    const SyncCase& c = GetParam();
    const SymScalar a =
        c.ranged ? RangedVariable(L"a", c.value, c.minimum, c.maximum) : Variable(L"a", c.value);
    document->GetEngine()->SetVariables({a});
    tqVariable variable;
    ASSERT_TRUE(document->GetVariables().GetVariable(L"a", variable));
    EXPECT_DOUBLE_EQ(variable.GetMinimum().Value(), c.minimum);
    EXPECT_DOUBLE_EQ(variable.GetMaximum().Value(), c.maximum);
    EXPECT_EQ(variable.GetValue().Node(), a.Node()) << "the document holds the engine's variable";
    EXPECT_EQ(variable.GetAnimationMode(), tqVariable::AnimateOnce);
    EXPECT_EQ(variable.GetAnimationDuration(), 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, SyncFromEngine,
                         testing::Values(SyncCase{"positive", 3, false, 1.5, 6},
                                         SyncCase{"negative", -4, false, -8, -2},
                                         SyncCase{"zero", 0, false, 0, 1},
                                         SyncCase{"engine range", 3, true, -1, 1}));

TEST(VariableContainer, AKnownVariableKeepsItsRangeAndAnimation)
{
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    SymScalar a = Variable(L"a", 3);
    facade.SetVariables({a});
    tqVariable* variable = document->GetVariables().GetVariableRef(L"a");
    ASSERT_NE(variable, nullptr);
    variable->SetMinimum(-10);
    variable->SetAnimationMode(tqVariable::AnimateContinuousPingPong);
    static_cast<RVVariable*>(a.Node())->SetFixed(true);
    a.SetValue(ZRReal(20));
    facade.SetVariables({a});
    variable = document->GetVariables().GetVariableRef(L"a");
    ASSERT_NE(variable, nullptr);
    EXPECT_DOUBLE_EQ(variable->GetMinimum().Value(), -10);
    EXPECT_DOUBLE_EQ(variable->GetMaximum().Value(), 6);
    EXPECT_EQ(variable->GetAnimationMode(), tqVariable::AnimateContinuousPingPong);
    EXPECT_TRUE(variable->IsLocked());
    EXPECT_EQ(variable->GetValueText(), L"20");
}

TEST(VariableContainer, PruningDropsWhatTheEngineNoLongerHas)
{
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    const SymScalar a = Variable(L"a", 1);
    facade.SetVariables({a, Variable(L"b", 2)});
    EXPECT_EQ(document->GetVariables().Variables().size(), 2u);
    document->Modify(false);
    facade.SetVariables({a});
    EXPECT_EQ(document->GetVariables().GetVariableRef(L"b"), nullptr);
    EXPECT_NE(document->GetVariables().GetVariableRef(L"a"), nullptr);
    EXPECT_TRUE(document->IsModified());
}

TEST(VariableContainer, UpdateVariablePushesOneVariableAndKeepsTheOthers)
{
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    facade.SetVariables({Variable(L"a", 1), Variable(L"b", 2)});
    tqVariable* a = document->GetVariables().GetVariableRef(L"a");
    ASSERT_NE(a, nullptr);
    // The variables panel types a new value, a range and the lock.
    a->SetValue(Variable(L"a", 7));
    a->SetMinimum(-3);
    a->SetMaximum(30);
    a->SetLocked(true);
    document->Modify(false);
    ASSERT_TRUE(document->GetVariables().UpdateVariable(L"a"));
    EXPECT_TRUE(document->IsModified());

    const std::optional<SymScalar> engineA = EngineVariable(facade, L"a");
    ASSERT_TRUE(engineA);
    EXPECT_DOUBLE_EQ(engineA->Node()->Evaluate().Value(), 7);
    EXPECT_TRUE(VariableNode(*engineA).IsFixed());
    ZRReal lower, upper;
    ASSERT_TRUE(VariableNode(*engineA).GetRange(lower, upper));
    EXPECT_DOUBLE_EQ(lower.Value(), -3);
    EXPECT_DOUBLE_EQ(upper.Value(), 30);
    const std::optional<SymScalar> engineB = EngineVariable(facade, L"b");
    ASSERT_TRUE(engineB) << "a one-entry table leaves the engine's other variables";
    EXPECT_DOUBLE_EQ(engineB->Node()->Evaluate().Value(), 2);
    // The engine's report brings the document back in step.
    tqVariable after;
    ASSERT_TRUE(document->GetVariables().GetVariable(L"a", after));
    EXPECT_DOUBLE_EQ(after.GetMinimum().Value(), -3);
    EXPECT_TRUE(after.IsLocked());
}

TEST(VariableContainer, MergeIntoGivesTheEngineEntriesTheDocumentsValues)
{
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    facade.SetVariables({Variable(L"a", 1), Variable(L"c", 5)});
    // As a file reader leaves them: values of the document's own.
    auto& map = document->GetVariables().Variables();
    map.clear();
    map.emplace(L"a", tqVariable(ZRName::FromText(L"a"), SymScalar(ZRReal(9)), true));
    map.emplace(L"z", tqVariable(ZRName::FromText(L"z"), SymScalar(ZRReal(4)), false));
    SymVariableArray table;
    document->GetVariables().MergeInto(table);
    ASSERT_EQ(table.Count(), 2) << "the engine's entries only";
    const int32_t a = table.IndexOf(L"a");
    const int32_t c = table.IndexOf(L"c");
    ASSERT_GE(a, 0);
    ASSERT_GE(c, 0);
    EXPECT_DOUBLE_EQ(table.EvaluateAt(a).Value(), 9);
    EXPECT_TRUE(table.IsLocked(a));
    EXPECT_DOUBLE_EQ(table.EvaluateAt(c).Value(), 5);
    EXPECT_FALSE(table.IsLocked(c));
}

TEST(Document, WithoutAnEngineTheTablesStayAsTheyAre)
{
    TestDocument document;
    SymVariableArray variables;
    variables.Resize(2);
    document->GetEngineVariables(variables);
    EXPECT_EQ(variables.Count(), 2);
    SymFunctionArray functions;
    functions.Resize(1);
    document->GetEngineFunctions(functions);
    EXPECT_EQ(functions.Count(), 1);
    EXPECT_EQ(document->ExistingEngine(), nullptr) << "reading creates no engine";
}

TEST(Document, ApplyVariablesAndFunctionsHandsTheFilesValuesToTheEngine)
{
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    const SymScalar x = Variable(L"X", 0);
    facade.SetFunctions({UserFunction(L"f", x, x)});
    facade.SetVariables({Variable(L"a", 1), Variable(L"c", 5)});
    // What a file reader leaves: variables and a function of its own.
    auto& variables = document->GetVariables().Variables();
    variables.clear();
    variables.emplace(L"a", tqVariable(ZRName::FromText(L"a"), SymScalar(ZRReal(9)), true));
    tqFunctionVariable f(ZRName::FromText(L"f"), SymScalar());
    f.SetDefinition(UserFunction(L"f", SymScalar(3) * x, x)->Apply(x), nullptr);
    document->GetFunctions().Functions()[L"f"] = f;
    document->Modify(false);

    document->ApplyVariablesAndFunctions();
    const std::optional<SymScalar> a = EngineVariable(facade, L"a");
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->Node()->Evaluate().Value(), 9);
    EXPECT_TRUE(VariableNode(*a).IsFixed());
    const std::optional<SymScalar> c = EngineVariable(facade, L"c");
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->Node()->Evaluate().Value(), 5);
    EXPECT_EQ(EngineBody(facade, L"f").AsString(15), (SymScalar(3) * Variable(L"X", 0)).AsString(15));
    EXPECT_TRUE(document->IsModified());
    tqFunctionVariable synced;
    ASSERT_TRUE(document->GetFunctions().GetFunction(L"f", synced));
    EXPECT_EQ(synced.GetValueText(), f.GetValueText());
}

TEST(Document, ApplyVariablesAndFunctionsKeepsAVariableTheEngineDoesNotKnowYet)
{
    // An opened file's variable: the engine exists (the file's items made
    // it) but has never heard of the name.
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    facade.SetVariables({Variable(L"a", 1)});
    tqVariable k(ZRName::FromText(L"k"), SymScalar(ZRReal(2.5)), true);
    k.SetBounds(ZRReal(-1), ZRReal(9));
    k.SetAnimationDuration(6);
    k.SetAnimationMode(tqVariable::AnimateOncePingPong);
    document->GetVariables().Variables().insert_or_assign(L"k", k);

    document->ApplyVariablesAndFunctions();
    const std::optional<SymScalar> engineK = EngineVariable(facade, L"k");
    ASSERT_TRUE(engineK);
    EXPECT_DOUBLE_EQ(engineK->Node()->Evaluate().Value(), 2.5);
    EXPECT_TRUE(VariableNode(*engineK).IsFixed());
    EXPECT_TRUE(EngineVariable(facade, L"a"));
    tqVariable kept;
    ASSERT_TRUE(document->GetVariables().GetVariable(L"k", kept));
    EXPECT_DOUBLE_EQ(kept.GetNumber().Value(), 2.5);
    EXPECT_DOUBLE_EQ(kept.GetMinimum().Value(), -1);
    EXPECT_DOUBLE_EQ(kept.GetMaximum().Value(), 9);
    EXPECT_TRUE(kept.IsLocked());
    EXPECT_EQ(kept.GetAnimationDuration(), 6);
    EXPECT_EQ(kept.GetAnimationMode(), tqVariable::AnimateOncePingPong);
}

TEST(FunctionContainer, TakesEveryEngineFunctionWithABody)
{
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    const SymScalar x = Variable(L"X", 0);
    facade.SetFunctions({UserFunction(L"f", x * x, x)});
    tqFunctionVariable f;
    ASSERT_TRUE(document->GetFunctions().GetFunction(L"f", f));
    EXPECT_EQ(f.GetNameText(), L"f");
    EXPECT_TRUE(HasType(f.GetValue(), FunctionApplicationTypeCode));
    EXPECT_EQ(f.GetValueText(), (Variable(L"X", 0) * Variable(L"X", 0)).AsString(8));
    facade.SetFunctions({});
    EXPECT_FALSE(document->GetFunctions().GetFunction(L"f", f)) << "pruned with the engine's";
}

TEST(FunctionVariable, AValueThatIsNoApplicationHasNoText)
{
    tqFunctionVariable f(ZRName::FromText(L"f"), Variable(L"a", 2));
    EXPECT_TRUE(f.GetValueText().empty());
    EXPECT_FALSE(f.GetFunction().Get());
    f.SetDefinition(Variable(L"x", 0) * SymScalar(2), nullptr);
    EXPECT_TRUE(f.GetValueText().empty()) << "without a document only an application is taken";
}

// f(x) = a·x in the engine; the user redefines it as a·x + b: the new body
// uses the engine's a, and the new b starts at 0.7.
TEST(FunctionContainer, RedefiningKeepsTheEnginesParametersAndStartsNewOnes)
{
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    const SymScalar a = Variable(L"a", 3);
    const SymScalar c = Variable(L"c", 5);
    facade.SetVariables({a, c});
    const SymScalar parameter = Variable(L"X", 0);
    facade.SetFunctions({UserFunction(L"f", a * parameter, parameter)});
    tqFunctionVariable* f = document->GetFunctions().GetFunctionRef(L"f");
    ASSERT_NE(f, nullptr);

    const SymScalar x = Variable(L"x", 0);
    f->SetDefinition(Variable(L"a", 1) * x + Variable(L"b", 1) + Variable(L"c", 1), document.Get());
    ASSERT_TRUE(document->GetFunctions().UpdateVariable(L"f"));

    const SymScalar body = EngineBody(facade, L"f");
    const std::optional<SymScalar> bodyA = VariableIn(body, L"a");
    const std::optional<SymScalar> bodyB = VariableIn(body, L"b");
    const std::optional<SymScalar> bodyC = VariableIn(body, L"c");
    ASSERT_TRUE(bodyA && bodyB && bodyC) << body.AsString(15);
    EXPECT_EQ(bodyA->Node(), a.Node()) << "the engine's a keeps its identity";
    EXPECT_DOUBLE_EQ(a.Node()->Evaluate().Value(), 3);
    EXPECT_DOUBLE_EQ(bodyB->Node()->Evaluate().Value(), 0.7);
    EXPECT_DOUBLE_EQ(c.Node()->Evaluate().Value(), 5) << "a document variable is no new parameter";
    EXPECT_EQ(bodyC->Node(), c.Node());
    EXPECT_FALSE(VariableIn(body, L"x")) << "the definition is in X";
}

TEST(VariableContainer, UpdateAllPushesEveryVariableTheEngineKnows)
{
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    facade.SetVariables({Variable(L"a", 1), Variable(L"b", 2)});
    auto& map = document->GetVariables().Variables();
    map.at(L"a").SetValue(Variable(L"a", 12));
    map.at(L"b").SetLocked(true);
    map.emplace(L"q", tqVariable(ZRName::FromText(L"q"), Variable(L"q", 4), false));
    document->GetVariables().UpdateAll();
    const std::optional<SymScalar> a = EngineVariable(facade, L"a");
    const std::optional<SymScalar> b = EngineVariable(facade, L"b");
    ASSERT_TRUE(a && b);
    EXPECT_DOUBLE_EQ(a->Node()->Evaluate().Value(), 12);
    EXPECT_TRUE(VariableNode(*b).IsFixed());
    EXPECT_FALSE(EngineVariable(facade, L"q")) << "the engine takes only the variables it has";
}

// A function the user defines that the engine lacks joins the engine; its
// new parameter keeps the value it was typed with, as nothing is replaced.
TEST(FunctionContainer, ANewFunctionJoinsTheEngine)
{
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
    const SymScalar x = Variable(L"x", 0);
    tqFunctionVariable g(ZRName::FromText(L"g"), SymScalar());
    g.SetDefinition(x * x + Variable(L"k", 2), document.Get());
    document->GetFunctions().Functions()[L"g"] = g;
    ASSERT_TRUE(document->GetFunctions().UpdateVariable(L"g"));
    const SymScalar body = EngineBody(facade, L"g");
    const std::optional<SymScalar> k = VariableIn(body, L"k");
    ASSERT_TRUE(k) << body.AsString(15);
    EXPECT_DOUBLE_EQ(k->Node()->Evaluate().Value(), 2);
    tqFunctionVariable synced;
    ASSERT_TRUE(document->GetFunctions().GetFunction(L"g", synced));
    EXPECT_EQ(synced.GetValueText(), g.GetValueText());
}

struct AngleRangeCase
{
    const char* what;
    int angleMode;
    bool doubled;
    bool alreadyHeld;
    bool enters;
    double minimum;
    double maximum;
};

class AngleVariableRange : public testing::TestWithParam<AngleRangeCase>
{
};

// The engine knows t; the document may not hold it yet. The angle handed
// over is in radians.
TEST_P(AngleVariableRange, GivesALoneDegreeVariableAFullTurn)
{
    const AngleRangeCase& c = GetParam();
    DefaultTableScope table;
    InitCategoryDefaults();
    SetCurrentAngleMode(c.angleMode);
    TestDocument document;
    const SymScalar t = Variable(L"t", 30);
    document->GetEngine()->SetVariables({t});
    if (!c.alreadyHeld)
        document->GetVariables().Variables().erase(L"t");
    const SymScalar degrees = c.doubled ? SymScalar(2) * t : t;
    document->SetAngleVariableRange(DegreesToRadians(degrees));
    SetCurrentAngleMode(0);

    tqVariable variable;
    ASSERT_EQ(document->GetVariables().GetVariable(L"t", variable), c.enters);
    if (!c.enters)
        return;
    EXPECT_DOUBLE_EQ(variable.GetMinimum().Value(), c.minimum);
    EXPECT_DOUBLE_EQ(variable.GetMaximum().Value(), c.maximum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleVariableRange,
    testing::Values(AngleRangeCase{"degrees, new t", 1, false, false, true, 0, 360},
                    AngleRangeCase{"degrees, 2t: no range", 1, true, false, true, 15, 60},
                    AngleRangeCase{"degrees, t held: keeps its bounds", 1, false, true, true, 15, 60},
                    AngleRangeCase{"radians: nothing, no synchronisation", 0, false, false, false, 0, 0}));
} // namespace
