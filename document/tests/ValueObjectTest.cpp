#include "algebra/names/ZRName.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "document/results/NameOfExpression.h"
#include "document/results/SizeNumberFunctional.h"
#include "document/results/tqResult.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/results/tqValueRecord.h"
#include "document/tests/ResultTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
struct SizeCase
{
    const char* what;
    const wchar_t* text;
    int32_t size;
};

class ExpressionSize : public testing::TestWithParam<SizeCase>
{
};

TEST_P(ExpressionSize, WeighsLeavesAndFunctionsNotOperators)
{
    EXPECT_EQ(SizeOfExpression(Parsed(GetParam().text)), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpressionSize,
                         testing::Values(SizeCase{"two variables", L"a+b", 2}, SizeCase{"a sine", L"sin(x)", 4},
                                         SizeCase{"a floating-point constant", L"2.5", 5},
                                         SizeCase{"pi weighs nothing", L"pi", 0},
                                         SizeCase{"a product and a power", L"a*b^2", 3},
                                         SizeCase{"an exponential of a logarithm", L"exp(ln(x))", 7}));

TEST(ExpressionSize, CountsAnIntermediateVariableDefinitionOnce)
{
    const SymScalar definition = ScalarIn(Parsed(L"a+b"));
    const SymScalar variable(new RVIntermediateVariable(L"t", definition));
    const SymScalar twice = variable + variable;
    EXPECT_EQ(SizeNumber(twice), 7 + SizeNumber(definition));
}

TEST(ExpressionSize, OfAVectorIsTheSumOfItsComponents)
{
    EXPECT_EQ(SizeOfExpression(VectorOfVariables(L"u", L"v")), 2);
    EXPECT_EQ(SizeOfExpression(SymExpression()), 0);
}

// The expression of a case: a lone variable when y is null, else the vector of
// the two variables. Built in the test, once the vector kind is registered.
struct NameCase
{
    const char* what;
    const wchar_t* x;
    const wchar_t* y;
    const wchar_t* name;
};

class NameOfExpressionCases : public testing::TestWithParam<NameCase>
{
};

TEST_P(NameOfExpressionCases, NamesOnlyVariablesAndCoordinatePairs)
{
    const NameCase& c = GetParam();
    const SymExpression expression =
        c.y ? VectorOfVariables(c.x, c.y) : SymExpression(SymScalar(c.x, ZRReal(1)));
    ASSERT_FALSE(expression.IsEmpty());
    ZRName name = ZRName::FromText(L"kept");
    NameOfExpression(name, expression);
    EXPECT_EQ(name.Text(), c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameOfExpressionCases,
                         testing::Values(NameCase{"a lone variable", L"d", nullptr, L"d"},
                                         NameCase{"a point's coordinates", L"P[x]", L"P[y]", L"P"},
                                         NameCase{"a subscripted point", L"P[1x]", L"P[1y]", L"P[1]"},
                                         NameCase{"two points' coordinates", L"P[x]", L"Q[y]", L"kept"},
                                         NameCase{"swapped coordinates", L"P[y]", L"P[x]", L"kept"},
                                         NameCase{"plain names", L"Px", L"Py", L"kept"}));

TEST(NameOfExpression, LeavesTheNameOfASum)
{
    ZRName name = ZRName::FromText(L"kept");
    NameOfExpression(name, Parsed(L"a+2"));
    EXPECT_EQ(name.Text(), L"kept");
}

TEST(ValueObjectPtr, EmptyHandleHasNoValue)
{
    const tqValueObjectPtr empty;
    EXPECT_EQ(empty.GetSerial(), -1);
    EXPECT_EQ(empty.GetSize(), 0);
    EXPECT_FALSE(empty.HasValue());
    EXPECT_FALSE(empty.GetAngleFlag());
    EXPECT_TRUE(empty.GetExpression(0).IsEmpty());
}

TEST(ValueObjectPtr, UnparsableTextGivesNoForms)
{
    const tqValueObjectPtr value(std::wstring(L"a+*"), 0);
    EXPECT_FALSE(value.HasValue());
    EXPECT_EQ(value.GetSerial(), -1);
    EXPECT_EQ(value.GetSize(), 0);
}

TEST(ValueObjectPtr, SerialNumbersIncrease)
{
    const tqValueObjectPtr first(Parsed(L"x"), 0);
    const tqValueObjectPtr second(Parsed(L"x"), 0);
    EXPECT_GE(first.GetSerial(), 0);
    EXPECT_GT(second.GetSerial(), first.GetSerial());
}

TEST(ValueObject, AngleDerivesTheDegreeFormOnceAndCachesIt)
{
    tqValueObjectPtr value(SymExpression(SymScalar(L"x", ZRReal(1))), 0);
    value.SetAngleFlag(true);
    const SymExpression degrees = value.GetExpression(1);
    ASSERT_FALSE(degrees.IsEmpty());
    EXPECT_NEAR(ScalarIn(degrees).Value().Value(), 180 / std::numbers::pi, 1e-12) << Printed(degrees);
    EXPECT_EQ(Printed(value.GetExpression(1)), Printed(degrees));
    SymExpression form0, form1;
    value.GetBoth(form0, form1);
    EXPECT_FALSE(form1.IsEmpty());
    EXPECT_TRUE(value.GetExpression(2).IsEmpty());
}

TEST(ValueObject, DegreeFormRewritesTrigonometricArguments)
{
    tqValueObjectPtr value(Parsed(L"sin(x)"), 0);
    const std::string degrees = Printed(value.GetExpression(1));
    EXPECT_NE(degrees, "sin(x)");
    EXPECT_NE(degrees.find("sin"), std::string::npos) << degrees;
}

TEST(ValueObject, ChangingTheAngleFlagDropsOnlyDerivedForms)
{
    tqValueObjectPtr value(SymExpression(SymScalar(L"x", ZRReal(1))), 0);
    value.SetAngleFlag(true);
    value.GetExpression(1);
    value.SetAngleFlag(true);
    SymExpression form0, form1;
    value.GetBoth(form0, form1);
    EXPECT_FALSE(form1.IsEmpty()) << "the same flag keeps the derived form";

    value.SetAngleFlag(false);
    value.GetBoth(form0, form1);
    EXPECT_TRUE(form1.IsEmpty());
    EXPECT_FALSE(form0.IsEmpty()) << "a given form stays";
    EXPECT_NEAR(ScalarIn(value.GetExpression(1)).Value().Value(), 1, 1e-12) << "no longer an angle";
}

TEST(ValueObject, DerivesTheRadianFormFromADegreeForm)
{
    const tqValueObject value(SymExpression(SymScalar(L"x", ZRReal(180))), true, 1);
    tqValueObject copy = value;
    EXPECT_NEAR(ScalarIn(copy.GetForm(0)).Value().Value(), std::numbers::pi, 1e-12);
}

TEST(ValueObject, SizeIsTheSmallerNonZeroOfBothForms)
{
    const tqValueObject both(Parsed(L"a+b+c"), Parsed(L"a"), false);
    EXPECT_EQ(both.GetSize(), 1);
    const tqValueObject oneEmpty(Parsed(L"a+b+c"), SymExpression(), false);
    EXPECT_EQ(oneEmpty.GetSize(), 3);
    const tqValueObject zeroSized(Parsed(L"pi"), Parsed(L"a+b"), false);
    EXPECT_EQ(zeroSized.GetSize(), 2);
}

class RecordingListener : public tqValueObjectListener
{
public:
    void OnValueDestroyed(int32_t serial) override { heard.push_back(serial); }
    std::vector<int32_t> heard;
};

TEST(ValueObject, TellsLiveListenersWhenItDies)
{
    auto listener = std::make_shared<RecordingListener>();
    int32_t serial = -1;
    {
        tqValueObjectPtr value(Parsed(L"x"), 0);
        serial = value.GetSerial();
        value.AddListener(listener);
        auto dead = std::make_shared<RecordingListener>();
        value.AddListener(dead);
    }
    EXPECT_EQ(listener->heard, std::vector<int32_t>{serial});
}

TEST(ValueObject, DropsEveryDeadListener)
{
    // Listeners that come and go must not pile up in a long-lived value,
    // wherever the dead ones stand in the list.
    auto survivor = std::make_shared<RecordingListener>();
    tqValueObject value(Parsed(L"x"), false, 0);
    value.AddListener(survivor);
    for (int i = 0; i < 50; ++i)
    {
        auto shortLived = std::make_shared<RecordingListener>();
        value.AddListener(shortLived);
    }
    auto last = std::make_shared<RecordingListener>();
    value.AddListener(last);
    EXPECT_EQ(value.ListenerCount(), 2u);
}

TEST(ValueObject, HearsEachListenerOnceHoweverOftenItIsAdded)
{
    auto listener = std::make_shared<RecordingListener>();
    {
        tqValueObject value(Parsed(L"x"), false, 0);
        for (int i = 0; i < 3; ++i)
            value.AddListener(listener);
        EXPECT_EQ(value.ListenerCount(), 1u);
    }
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST(ValueRecord, CarriesBothFormsAndTheFlagAcross)
{
    tqValueObjectPtr value(SymExpression(SymScalar(L"x", ZRReal(1))), 0);
    value.SetAngleFlag(true);
    value.GetExpression(1);
    tqValueRecord record = tqValueRecord::FromValue(value);
    record.MakeUnique();
    const tqValueObjectPtr back = tqValueObjectPtr::FromRecord(record);
    EXPECT_TRUE(back.GetAngleFlag());
    SymExpression form0, form1;
    back.GetBoth(form0, form1);
    EXPECT_EQ(Printed(form0), "x");
    EXPECT_EQ(Printed(form1), Printed(value.GetExpression(1)));
    EXPECT_NE(back.GetSerial(), value.GetSerial());
}

TEST(ValueRecord, OfAnEmptyHandleHasNoBlobs)
{
    const tqValueRecord record = tqValueRecord::FromValue(tqValueObjectPtr());
    EXPECT_FALSE(record.HasBlob());
    EXPECT_FALSE(tqValueObjectPtr::FromRecord(record).HasValue());
}

struct OptionsCase
{
    const char* what;
    bool tooBig;
    bool onDiagram;
    bool inWindow;
    bool shownOnDiagram;
    bool shownInWindow;
    bool nameShown;
};

class DisplayOptions : public testing::TestWithParam<OptionsCase>
{
};

TEST_P(DisplayOptions, AnswerFromTheirBytes)
{
    tqResultDisplayOptions options;
    options.Set(tqResultDisplayOptions::TooBig, GetParam().tooBig);
    options.Set(tqResultDisplayOptions::ShownOnDiagram, GetParam().onDiagram);
    options.Set(tqResultDisplayOptions::ShownInOutputWindow, GetParam().inWindow);
    options.Set(tqResultDisplayOptions::ShowName, false);
    EXPECT_EQ(options.IsShownOnDiagram(), GetParam().shownOnDiagram);
    EXPECT_EQ(options.IsShownInOutputWindow(), GetParam().shownInWindow);
    EXPECT_EQ(options.IsNameShown(), GetParam().nameShown);
    EXPECT_EQ(options.FitsLimit(), !GetParam().tooBig);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayOptions,
                         testing::Values(OptionsCase{"on the diagram only", false, true, false, true, false, false},
                                         OptionsCase{"too big", true, true, false, false, true, true},
                                         OptionsCase{"also in the window", false, true, true, true, true, true},
                                         OptionsCase{"hidden", false, false, false, false, false, true}));

TEST(DisplayOptions, NewRecordsCopyTheDefaults)
{
    const tqResultDisplayOptions options;
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::ShownOnDiagram));
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::ShownInOutputWindow));
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::ShownInOutputWindowIfTooBig));
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::UseAssumptions));
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::SubstituteIntermediate));
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::Symbolic));
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::TooBig));
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::KeepRequestedName));
    EXPECT_TRUE(options.GetRequestedName().Text().empty());
}

TEST(DisplayOptions, SwitchingTheWindowOnAlsoShowsItWhenTooBig)
{
    tqResultDisplayOptions options;
    options.Set(tqResultDisplayOptions::ShownInOutputWindowIfTooBig, false);
    options.SetShownInOutputWindow(true);
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::ShownInOutputWindow));
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::ShownInOutputWindowIfTooBig));

    options.Set(tqResultDisplayOptions::TooBig, true);
    options.SetShownInOutputWindow(false);
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::ShownInOutputWindow)) << "too big sets only byte 2";
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::ShownInOutputWindowIfTooBig));
}

TEST(DisplayOptions, CompareWhatMattersForShowingAndEvaluating)
{
    const tqResultDisplayOptions base;
    tqResultDisplayOptions other = base;
    other.Set(tqResultDisplayOptions::Symbolic, false);
    other.SetRequestedName(ZRName::FromText(L"r"));
    EXPECT_TRUE(base.Equals(other));
    other.Set(tqResultDisplayOptions::ShowName, false);
    EXPECT_FALSE(base.Equals(other));
    EXPECT_FALSE(base.EvaluationDiffers(other));
    other.Set(tqResultDisplayOptions::UseAssumptions, true);
    EXPECT_TRUE(base.EvaluationDiffers(other));
}

TEST(Result, MadeFromAValueHoldsItAsInputAndValue)
{
    const tqValueObjectPtr value(Parsed(L"x"), 0);
    const tqResult result(value, ResultComplete);
    EXPECT_TRUE(result.GetExpression().SameObject(value));
    EXPECT_TRUE(result.GetInputExpression().SameObject(value));
    EXPECT_EQ(result.index, -1);
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_TRUE(result.text.empty());
}
} // namespace
