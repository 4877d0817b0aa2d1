// The trace item: its run of values, its parameters and its listeners.

#include "document/items/tqEnvelope.h"
#include "document/items/tqEnvelopeItemListener.h"
#include "document/results/ExpressionText.h"
#include "document/tests/DocumentTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace
{
SymScalar Variable(const wchar_t* name)
{
    SymScalar variable;
    EXPECT_TRUE(ParseScalarText(name, variable, 1));
    return variable;
}

class RecordingListener : public tqEnvelopeItemListener
{
public:
    void OnEnvelopeChanged(tqItem* item) override { told.push_back(item); }
    void OnEnvelopeDefinitionChanged(tqItem* item) override { told.push_back(item); }
    std::vector<tqItem*> told;
};

// The values the drawing loop runs through: start, start + step, ... while
// not beyond the end.
std::vector<double> RunValues(const tqEnvelope& envelope)
{
    std::vector<double> values;
    const double step = envelope.GetStep().Value();
    for (double value = envelope.GetStartValue().Value(); value <= envelope.GetEndValue().Value() + 1e-9;
         value += step)
        values.push_back(value);
    return values;
}

TEST(EnvelopeItem, StepCountGivesTheValuesDrawn)
{
    struct Case
    {
        double start, end, steps;
        std::vector<double> values;
    };
    const Case cases[] = {
        {2, 6, 1, {2}},
        {2, 6, 2, {2, 6}},
        {0, 1, 5, {0, 0.25, 0.5, 0.75, 1}},
        {3, 3, 1, {3}},
    };
    for (const Case& c : cases)
    {
        tqEnvelope envelope(Variable(L"t"), c.start, c.end, c.steps, {});
        const std::vector<double> values = RunValues(envelope);
        ASSERT_EQ(values.size(), c.values.size()) << c.start << " " << c.end << " " << c.steps;
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.values[i], 1e-12);
    }
}

TEST(EnvelopeItem, SetParametersAnswersWhetherAnythingChanged)
{
    tqEnvelope envelope(Variable(L"t"), 0, 1, 10, {});
    EXPECT_FALSE(envelope.SetParameters(Variable(L"t"), 0, 1, 10));
    EXPECT_TRUE(envelope.SetParameters(Variable(L"s"), 0, 1, 10));
    EXPECT_TRUE(envelope.SetParameters(Variable(L"s"), -1, 1, 10));
    EXPECT_TRUE(envelope.SetParameters(Variable(L"s"), -1, 2, 10));
    EXPECT_TRUE(envelope.SetParameters(Variable(L"s"), -1, 2, 3));
    SymScalar variable;
    ZRReal start, end, steps;
    envelope.GetParameters(variable, start, end, steps);
    EXPECT_EQ(variable.AsString(15), L"s");
    EXPECT_EQ(start.Value(), -1);
    EXPECT_EQ(end.Value(), 2);
    EXPECT_EQ(steps.Value(), 3);
}

TEST(EnvelopeItem, RefusesStepCountsThatAreNotWholeAndPositive)
{
    for (const double steps : {0.0, 2.5, -3.0, std::numeric_limits<double>::infinity()})
    {
        tqEnvelope envelope(Variable(L"t"), 0, 1, 10, {});
        EXPECT_FALSE(envelope.SetParameters(Variable(L"u"), 5, 6, steps)) << steps;
        EXPECT_EQ(envelope.GetVariable().AsString(15), L"t");
        EXPECT_EQ(envelope.GetStartValue().Value(), 0);
        EXPECT_EQ(envelope.GetStepCount().Value(), 10);
    }
}

TEST(EnvelopeItem, NotShownWhileHidden)
{
    tqEnvelope envelope(Variable(L"t"), 0, 1, 10, {});
    EXPECT_TRUE(envelope.IsShown(0, false));
    envelope.SetVisible(false);
    EXPECT_FALSE(envelope.IsShown(0, false));
    EXPECT_FALSE(envelope.IsShown(0, true));
}

TEST(EnvelopeItem, SelectionIsItsOwn)
{
    tqEnvelope envelope(Variable(L"t"), 0, 1, 10, {});
    EXPECT_FALSE(envelope.IsSelected());
    envelope.SetSelected(true);
    EXPECT_TRUE(envelope.IsSelected());
    EXPECT_EQ(envelope.GetCategory(), 21);
    EXPECT_EQ(envelope.GetKind(), 99);
}

TEST(EnvelopeItem, TellsLiveListenersInOrderAndDropsExpiredOnes)
{
    tqEnvelope envelope(Variable(L"t"), 0, 1, 10, {});
    auto first = std::make_shared<RecordingListener>();
    auto gone = std::make_shared<RecordingListener>();
    auto second = std::make_shared<RecordingListener>();
    auto alsoGone = std::make_shared<RecordingListener>();
    envelope.AddListener(first);
    envelope.AddListener(gone);
    envelope.AddListener(alsoGone);
    envelope.AddListener(second);
    const tqEnvelopeItemListener* goneAddress = gone.get();
    gone.reset();
    alsoGone.reset();
    EXPECT_TRUE(envelope.HasListener(first.get()));
    EXPECT_FALSE(envelope.HasListener(goneAddress));

    envelope.InvalidateEnvelope();
    EXPECT_EQ(first->told, std::vector<tqItem*>{&envelope});
    EXPECT_EQ(second->told, std::vector<tqItem*>{&envelope});

    // Registering again drops every expired entry, not only those in front.
    auto third = std::make_shared<RecordingListener>();
    envelope.AddListener(third);
    envelope.AddListener(std::weak_ptr<tqEnvelopeItemListener>());
    envelope.NotifyListeners();
    EXPECT_EQ(first->told.size(), 2u);
    EXPECT_EQ(third->told.size(), 1u);
    EXPECT_TRUE(envelope.HasListener(third.get()));
}
} // namespace
